// The parent of every character but the player: creatures, animals, summons, town characters
// and simulated players. It has no behaviour of its own; what the game reads of any character
// lives here.
#pragma once

#include <array>
#include <string>

#include "data/kind_numbers.h"
#include "runtime/instance.h"

namespace game {

class npc_basic : public rt::Instance {
  RT_KIND(npc_basic, rt::Instance, kinds::npc_basic)
 public:
  bool hostil = false;  // the player's blows and spells may take it as a target
  double salud = 0, saludMax = 0, experiencia = 0, evasion = 0;
  bool domado = false, invocado = false;
  double roomInicial = -1;
  rt::InstanceId targetNPC = rt::kNoone;
  double direccion = 0;
  std::string nombre;
  bool inmovilizado = false;  // takes no steps
  bool paralizado = false;    // takes no steps and deals no blows
  bool moviendose = false;    // while a step runs
  bool puedeMoverse = true;   // while free to start a step
  // The walk-frame table: index[d][f] is the picture of walk frame f facing d; a kind with N
  // frames a direction fills f < N with N·d + f.
  static constexpr int kMaxCuadros = 12;
  std::array<std::array<double, kMaxCuadros>, 4> index = tablaDeCaminata(5);
  static std::array<std::array<double, kMaxCuadros>, 4> tablaDeCaminata(int n) {
    std::array<std::array<double, kMaxCuadros>, 4> t{};
    for (int d = 0; d < 4; ++d)
      for (int f = 0; f < n && f < kMaxCuadros; ++f) t[d][f] = n * d + f;
    return t;
  }
  void fields(rt::Fields& f) override {
    f("hostil", hostil)("salud", salud)("saludMax", saludMax)("experiencia", experiencia)(
        "evasion", evasion)("domado", domado)("invocado", invocado)("roomInicial", roomInicial)(
        "targetNPC", targetNPC)("direccion", direccion)("nombre", nombre)(
        "inmovilizado", inmovilizado)("paralizado", paralizado)("moviendose", moviendose)(
        "puedeMoverse", puedeMoverse)("index", index);
  }
};

// A character's drawing depth against the player: one cell or more below the player it is
// drawn over the player; on the player's row or above, under it.
double profundidadAnteJugador(const rt::Instance& personaje);

// Inside the view's width, and within half the view's width of its top edge, a walking
// character sorts against the player by height; elsewhere it keeps its last depth.
void actualizarProfundidadEnBanda(rt::Instance& personaje);

}  // namespace game
