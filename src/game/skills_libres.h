// The free skill points panel and its buttons, one pair per skill row, that spend the points
// and take them back.
//
// `skills_libres` is the overlay's button near the view's top-left corner: a tap shows or hides
// the panel. Plus moves one free point into its row's skill, up to 100; minus gives points
// back, but only those added since the panel was last opened, so spending is final once it
// closes. Every skill rise by use, level-up, job start, tool use and equipping closes it (they
// set `mostrado` to 0). The overlay draws all of it, in its own order, with
// dibujarSkillsLibres(); the instances themselves draw nothing.
#pragma once

#include "data/kind_numbers.h"
#include "runtime/instance.h"
#include "runtime/runtime.h"

namespace game {

class skills_libres : public rt::Instance {
  RT_KIND(skills_libres, rt::Instance, kinds::skills_libres)
 public:
  bool mostrado = false;
  void onCreate() override;
  void onStep() override;
  void onDraw() override {}
  void fields(rt::Fields& f) override { f("mostrado", mostrado); }

  // Showing records every row's level as it stands, the floor for taking points back.
  void abrir();
  void cerrar() { mostrado = false; }
  bool abierto() const { return mostrado; }
};

// Hides the panel, when there is one: a level-up, the spell book and the use key close it.
inline void cerrarSkillsLibres(rt::Runtime& r) {
  if (auto* s = r.the<skills_libres>()) s->cerrar();
}

class boton_panel_skills : public rt::Instance {
 public:
  double indice = 0;  // the skill row, 0 to 17
  void onCreate() override;
  void onStep() override;
  void onDraw() override {}
  void fields(rt::Fields& f) override { f("indice", indice); }

  // The row's skill number, clamped to the eighteen skills.
  int fila() const;
  // Whether a press now would change anything; the overlay dims the button otherwise.
  virtual bool puedeActuar() const = 0;
  // The button's column from the view's centre, and its picture.
  virtual double desplazamientoX() const = 0;
  virtual int dibujo() const = 0;

 protected:
  virtual void actuar() = 0;
};

// Minus: gives one point back, never below the level the row had when the panel opened.
class boton_panel_skills_izq : public boton_panel_skills {
  RT_KIND(boton_panel_skills_izq, rt::Instance, kinds::boton_panel_skills_izq)
 public:
  double skillsIniciales = 0;  // the row's level when the panel was last opened
  void fields(rt::Fields& f) override {
    boton_panel_skills::fields(f);
    f("skillsIniciales", skillsIniciales);
  }
  bool puedeActuar() const override;
  double desplazamientoX() const override;
  int dibujo() const override;

 protected:
  void actuar() override;
};

// Plus: spends one free point on the row's skill, up to 100.
class boton_panel_skills_der : public boton_panel_skills {
  RT_KIND(boton_panel_skills_der, rt::Instance, kinds::boton_panel_skills_der)
 public:
  bool puedeActuar() const override;
  double desplazamientoX() const override;
  int dibujo() const override;

 protected:
  void actuar() override;
};

// Shows the panel, as a tap on its button does when it is hidden.
void abrirSkillsLibres();
// The overlay's drawing of the button and, while shown, the panel with its levels, names and
// buttons, at the places measured from the current view. It leaves the canvas' colour, alpha
// and font as it found them and the alignment at left and top.
void dibujarSkillsLibres();

}  // namespace game
