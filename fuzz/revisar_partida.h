// What both save-slot fuzz targets check once a slot is loaded: one player, and every loaded
// value inside its domain. A failed check names itself and aborts, so the report says which.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "data/items.h"
#include "data/kind_numbers.h"
#include "data/niveles.h"
#include "data/room_table.h"
#include "game/hechizos.h"
#include "game/ini_access.h"
#include "game/inventario.h"
#include "game/pj.h"
#include "runtime/runtime.h"
#include "towns/banco.h"

namespace fuzz {

#define check(ok) ::fuzz::comprobar((ok), #ok)
inline void comprobar(bool ok, const char* que) {
  if (ok) return;
  std::fprintf(stderr, "fuera de su dominio: %s\n", que);
  std::abort();
}

inline bool entre(double v, double a, double b) { return std::isfinite(v) && v >= a && v <= b; }
inline bool entero(double v) { return std::isfinite(v) && v == std::floor(v); }

// The slot file an input stands for. An even first byte: the rest is the slot's text, stored
// encoded as the game stores it; odd: the input is the file itself, as damage or an editor may
// leave it.
inline std::string archivoDeLaEntrada(const uint8_t* data, size_t size) {
  std::string_view entrada(reinterpret_cast<const char*>(data), size);
  if (size > 0 && (data[0] & 1)) return std::string(entrada);
  return game::codificarLineas(entrada.substr(size > 0 ? 1 : 0));
}

// `enSuRoom`: the game went on into the saved room, so the room and the player's place in it
// are checked too.
inline void revisarPartida(rt::Runtime& r, bool enSuRoom) {
  check(r.countKind(kinds::pj) == 1);
  auto* p = r.the<game::pj>();
  if (enSuRoom) {
    check(entre(r.room(), data::kPrimerRoomDeMapa, data::kTotalRooms));
    check(entre(p->x, 0, r.roomWidth()) && entre(p->y, 0, r.roomHeight()));
  }
  check(entre(p->clase, 0, 8) && entero(p->clase));
  check(entre(p->nroRaza, 0, 4) && entero(p->nroRaza));
  check(entre(p->nivel, 1, data::kNivelMax) && entero(p->nivel));
  check(entre(p->salud, -1e6, p->saludMax));
  for (double s : p->skills) check(entre(s, 0, 100));
  for (double i : {p->armaActual, p->escudoActual, p->cascoActual, p->ropaActual, p->flechaActual})
    check(i == -1 || (entre(i, 0, data::kItems - 1) && entero(i)));
  for (double s : {p->armaEnInv, p->escudoEnInv, p->cascoEnInv, p->ropaEnInv, p->flechaEnInv})
    check(entre(s, -1, 19) && entero(s));
  const auto* inv = r.the<game::inventario>();
  for (int k = 0; k < game::kSlotsInv; ++k) {
    double i = inv->indiceInv[k];
    check(i == -1 || (entre(i, 0, data::kItems - 1) && inv->cantInv[k] >= 1));
  }
  for (double h : r.the<game::hechizos>()->indiceHechizos) check(h == -1 || entre(h, 0, 19));
  for (double b : r.the<game::banco>()->indiceNpc) check(b == -1 || entre(b, 0, data::kItems - 1));
}

}  // namespace fuzz
