// The in-game manual: its pages, the two arrows that turn them, the index button and the
// twelve index entries. It is shown while the help button's `mostrado` is 1; every control
// follows the main view and acts on a new touch on the lowest free touch point.
#pragma once

#include "data/kind_numbers.h"
#include "data/manual_texto.h"
#include "runtime/instance.h"

namespace game {

// The book itself: page `pagina` (frame `pagina` of its picture), drawn over the play view.
class manual : public rt::Instance {
  RT_KIND(manual, rt::Instance, kinds::manual)
 public:
  double pagina = 0;
  double totalPaginas = data::kUltimaPaginaManual;  // the last page's number
  void onCreate() override;
  void onStep() override;
  void onDraw() override;
  void fields(rt::Fields& f) override { f("pagina", pagina)("totalPaginas", totalPaginas); }
};

// What the arrows and the index button share: a picture at a place relative to the view's
// centre, drawn at alpha 0.75, and one action on a new touch on it.
class control_manual : public rt::Instance {
 public:
  void onCreate() override;
  void onStep() override;
  void onDraw() override;

 protected:
  virtual int dibujo() const = 0;
  virtual void lugar(double& dx, double& dy) const = 0;  // from the view's centre
  virtual void accion(manual& m) = 0;
};

// Next page; from the last it wraps to the index.
class flecha_der_manual : public control_manual {
  RT_KIND(flecha_der_manual, rt::Instance, kinds::flecha_der_manual)
 protected:
  int dibujo() const override;
  void lugar(double& dx, double& dy) const override;
  void accion(manual& m) override;
};
// Previous page; from the index it wraps to the last.
class flecha_izq_manual : public control_manual {
  RT_KIND(flecha_izq_manual, rt::Instance, kinds::flecha_izq_manual)
 protected:
  int dibujo() const override;
  void lugar(double& dx, double& dy) const override;
  void accion(manual& m) override;
};
// Back to the index.
class indice_manual : public control_manual {
  RT_KIND(indice_manual, rt::Instance, kinds::indice_manual)
 protected:
  int dibujo() const override;
  void lugar(double& dx, double& dy) const override;
  void accion(manual& m) override;
};

// An index entry: an invisible press area over its line of the index page (the play set
// stretches the entry's picture 5 x 0.5); on the index it opens its chapter's first page.
class entrada_indice_manual : public rt::Instance {
 public:
  void onCreate() override;
  void onStep() override;
  void onDraw() override {}
  // 1 to 12.
  virtual int numero() const = 0;
  // Where it sits, from the view's top-left corner.
  void lugar(double& dx, double& dy) const;
  // The page it opens.
  int paginaDestino() const;
};

#define GAME_ENTRADA_INDICE_MANUAL(N)                                  \
  class indice_manual_##N : public entrada_indice_manual {             \
    RT_KIND(indice_manual_##N, rt::Instance, kinds::indice_manual_##N) \
   public:                                                             \
    int numero() const override { return N; }                          \
  };
GAME_ENTRADA_INDICE_MANUAL(1)
GAME_ENTRADA_INDICE_MANUAL(2)
GAME_ENTRADA_INDICE_MANUAL(3)
GAME_ENTRADA_INDICE_MANUAL(4)
GAME_ENTRADA_INDICE_MANUAL(5)
GAME_ENTRADA_INDICE_MANUAL(6)
GAME_ENTRADA_INDICE_MANUAL(7)
GAME_ENTRADA_INDICE_MANUAL(8)
GAME_ENTRADA_INDICE_MANUAL(9)
GAME_ENTRADA_INDICE_MANUAL(10)
GAME_ENTRADA_INDICE_MANUAL(11)
GAME_ENTRADA_INDICE_MANUAL(12)
#undef GAME_ENTRADA_INDICE_MANUAL

// Whether the manual is shown: the help button's `mostrado`.
bool manualMostrado();
// Shows the manual on its index (the help button calls it when it opens the book).
void abrirManual();

// The places of the controls, in room pixels from the view's centre (arrows and index button)
// or from its top-left corner (the index entries).
constexpr double kFlechaDerManualDx = 190, kFlechaDerManualDy = 106;
constexpr double kFlechaIzqManualDx = 162, kFlechaIzqManualDy = 106;
constexpr double kIndiceManualDx = -192, kIndiceManualDy = 108;
constexpr double kAlfaPagina = 0.85, kAlfaControlesManual = 0.75;
// In front of the play view and the HUD's overlay, the controls in front of the page.
constexpr double kProfundidadManual = -9600;

struct LugarEntradaIndice {
  double dx, dy;
};
inline constexpr LugarEntradaIndice kLugaresIndice[12] = {
    {132, 72}, {132, 101}, {132, 130}, {132, 159}, {132, 188}, {132, 217},
    {322, 71}, {322, 100}, {322, 129}, {322, 158}, {322, 187}, {322, 216},
};

}  // namespace game
