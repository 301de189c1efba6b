// The town characters the houses place: the banker and the fourteen merchants. For now they
// stand where they are put, never hostile, blocking the walk with their cell box, and sort
// against the player; greetings, taps and stock come with the trade.
#pragma once

#include "game/npc_basic.h"

namespace game {

// The shared behaviour of every town character: its body and head pictures and its depth.
class personaje_pueblo : public npc_basic {
 public:
  void onCreate() override;
  void onStep() override;
  void onDraw() override;

 protected:
  // The body sprite's name, and the head drawn over it ("" for none) at its offset.
  struct Figura {
    const char* cuerpo;
    const char* cabeza;
    double dx, dy;
  };
  virtual Figura figura() const = 0;

 private:
  int cabeza_ = -1;
};

#define REINOS_PERSONAJE_PUEBLO(Kind, Cuerpo, Cabeza, Dx, Dy)           \
  class Kind : public personaje_pueblo {                                \
    RT_KIND(Kind, npc_basic, kinds::Kind)                               \
   protected:                                                           \
    Figura figura() const override { return {Cuerpo, Cabeza, Dx, Dy}; } \
  };

REINOS_PERSONAJE_PUEBLO(npc_banquero, "spr_cuerpo_banquero", "", 0, 0)
REINOS_PERSONAJE_PUEBLO(npc_mago, "spr_cuerpo_mago", "spr_cabeza_19", 1, -36)
REINOS_PERSONAJE_PUEBLO(npc_hechizos, "spr_cuerpo_hechizos", "spr_cabeza_19", 1, -36)
REINOS_PERSONAJE_PUEBLO(npc_carpintero, "spr_cuerpo_carpintero", "spr_cabeza_comerciantes", 1, -36)
REINOS_PERSONAJE_PUEBLO(npc_armas, "spr_cuerpo_armas", "", 0, 0)
REINOS_PERSONAJE_PUEBLO(npc_armaduras, "spr_cuerpo_armaduras", "spr_cabeza_19", 0, -35)
REINOS_PERSONAJE_PUEBLO(npc_cascos_escudos, "spr_cuerpo_cascos_escudos", "spr_cabeza_19", 0, -35)
REINOS_PERSONAJE_PUEBLO(npc_sastre, "spr_cuerpo_sastre", "spr_cabeza_26", 0, -36)
REINOS_PERSONAJE_PUEBLO(npc_sastre_tunicas, "spr_cuerpo_sastre_tunicas", "spr_cabeza_28", 0, -36)
REINOS_PERSONAJE_PUEBLO(npc_sastre_bajos, "spr_cuerpo_sastre_bajos", "spr_cabeza_59", 1, -27)
REINOS_PERSONAJE_PUEBLO(npc_comidas, "spr_cuerpo_comidas", "spr_cabeza_16", 0, -36)
REINOS_PERSONAJE_PUEBLO(npc_bebidas, "spr_cuerpo_bebidas", "", 0, 0)
REINOS_PERSONAJE_PUEBLO(npc_pociones, "spr_cuerpo_pociones", "", 0, 0)
REINOS_PERSONAJE_PUEBLO(npc_herrero, "spr_cuerpo_herrero", "spr_cabeza_comerciantes", 1, -36)
REINOS_PERSONAJE_PUEBLO(npc_pescador, "spr_cuerpo_pescador", "spr_cabeza_16", 0, -36)

#undef REINOS_PERSONAJE_PUEBLO

}  // namespace game
