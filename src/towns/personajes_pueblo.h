// The town characters: the fourteen merchants and the banker. Each stands where it is put,
// never hostile, and answers taps by one rule that every town character shares: a tap shows
// its greeting in a bubble and opens a short window in which a further tap is its action.
#pragma once

#include <array>
#include <string>

#include "data/comerciantes.h"
#include "game/npc_basic.h"
#include "towns/tienda.h"

namespace game {

// How long the double-tap window stays open after a single tap, in frames.
constexpr double kVentanaDobleClic = 15;

// Whether a room point lies on a town character: its body's box.
bool enCajaDelPersonaje(const rt::Instance& i, double px, double py);

class personaje_pueblo : public npc_basic {
 public:
  std::string desc;        // the greeting of its bubble
  bool dobleClic = false;  // while a further tap is the action

  void onCreate() override;
  void onStep() override;
  void onAlarm(int t) override;
  void onDraw() override;
  void fields(rt::Fields& f) override;

 protected:
  // The body sprite's name, and the head drawn over it ("" for none) at its offset.
  struct Figura {
    const char* cuerpo;
    const char* cabeza;
    double dx, dy;
  };
  virtual Figura figura() const = 0;
  virtual std::string saludo() const = 0;
  // What a tap in the window does for a living player (or a dead one, where allowed).
  virtual void accion() = 0;
  // The text of the single tap's bubble.
  virtual std::string textoToque() const { return desc; }
  // Whether the action also runs for a dead player, instead of the refusal.
  virtual bool actuaConMuerto() const { return false; }
  // The timer that closes the window.
  virtual int timerVentana() const { return 0; }
  // Told of every tap, single or double, before it is handled, with its touch point.
  virtual void tocado(int /*device*/) {}

 private:
  int cabeza_ = -1;
  void toque(int device);
};

// A merchant: its look, greeting and stock come from its row of the merchants' table. The
// stock never changes, however much is bought or sold.
class comerciante : public personaje_pueblo, public SlotsTienda {
 public:
  int nroIndices = 0;
  std::array<int, kSlotsBanco> vecIndices{};

  void onCreate() override;
  void fields(rt::Fields& f) override;

 protected:
  Figura figura() const override;
  std::string saludo() const override;
  void accion() override;

 private:
  const data::FilaComerciante& fila() const;
};

#define REINOS_COMERCIANTE(Kind)          \
  class Kind : public comerciante {       \
    RT_KIND(Kind, npc_basic, kinds::Kind) \
  };

REINOS_COMERCIANTE(npc_mago)
REINOS_COMERCIANTE(npc_hechizos)
REINOS_COMERCIANTE(npc_carpintero)
REINOS_COMERCIANTE(npc_armas)
REINOS_COMERCIANTE(npc_armaduras)
REINOS_COMERCIANTE(npc_cascos_escudos)
REINOS_COMERCIANTE(npc_sastre)
REINOS_COMERCIANTE(npc_sastre_tunicas)
REINOS_COMERCIANTE(npc_sastre_bajos)
REINOS_COMERCIANTE(npc_comidas)
REINOS_COMERCIANTE(npc_bebidas)
REINOS_COMERCIANTE(npc_pociones)
REINOS_COMERCIANTE(npc_herrero)
REINOS_COMERCIANTE(npc_pescador)

#undef REINOS_COMERCIANTE

// The banker: every banker opens the one bank, so what is left in one town is taken in another.
class npc_banquero : public personaje_pueblo {
  RT_KIND(npc_banquero, npc_basic, kinds::npc_banquero)
 protected:
  Figura figura() const override { return {"spr_cuerpo_banquero", "", 0, 0}; }
  std::string saludo() const override;
  void accion() override;
};

}  // namespace game
