// Any bytes as a save slot must show on the selection screen, be backed up and load without a
// crash, into a play set whose every value lies in its domain; the game then leaves to the menu
// and takes the next input.
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "data/items.h"
#include "data/kind_numbers.h"
#include "data/niveles.h"
#include "data/room_table.h"
#include "driver/headless_game.h"
#include "frontend/backups.h"
#include "frontend/cargas.h"
#include "game/ini_access.h"
#include "frontend/vista_previa.h"
#include "game/inventario.h"
#include "game/hechizos.h"
#include "game/pj.h"
#include "towns/banco.h"
#include "app/game.h"
#include "frontend/fin_partida.h"
#include "game/controladores_globales.h"

namespace {

// Names the failed check, so a crash report says which value left its domain.
#define check(ok) comprobar((ok), #ok)
void comprobar(bool ok, const char* que) {
  if (ok) return;
  std::fprintf(stderr, "fuera de su dominio: %s\n", que);
  std::abort();
}

bool entre(double v, double a, double b) { return std::isfinite(v) && v >= a && v <= b; }
bool entero(double v) { return std::isfinite(v) && v == std::floor(v); }

driver::HeadlessGame& juego() {
  static driver::HeadlessGame g;
  return g;
}

void revisarPartida(rt::Runtime& r) {
  check(r.countKind(kinds::pj) == 1);
  auto* p = r.the<game::pj>();
  check(entre(r.room(), data::kPrimerRoomDeMapa, data::kTotalRooms));
  check(entre(p->clase, 0, 8) && entero(p->clase));
  check(entre(p->nroRaza, 0, 4) && entero(p->nroRaza));
  check(entre(p->nivel, 1, data::kNivelMax) && entero(p->nivel));
  check(entre(p->x, 0, r.roomWidth()) && entre(p->y, 0, r.roomHeight()));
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  driver::HeadlessGame& g = juego();
  rt::Runtime& r = g.runtime();
  std::string_view entrada(reinterpret_cast<const char*>(data), size);
  // An even first byte: the input is the slot's text, stored encoded as the game stores it; odd:
  // the input is the file itself, as damage or an editor may leave it.
  bool crudo = size > 0 && (data[0] & 1);
  bool escrito = crudo ? r.storage().writeAtomic("partida1.ini", entrada)
                       : game::enc(r, "partida1.ini", entrada.substr(size > 0 ? 1 : 0));
  check(escrito);
  game::DatosPJ filas;
  game::cargarPJs(filas, 1);
  check(filas[1].llena && filas[1].nroRaza >= 0 && filas[1].nroRaza <= 4);
  check(filas[1].pk == 0 || filas[1].pk == 1);
  game::hacerBackUpPartidas();
  game::cargarPartida(1);
  r.settle();
  r.collect();
  g.frames(3);
  revisarPartida(r);
  game::terminarPartida();
  r.settle();
  r.collect();
  check(r.countKind(kinds::pj) == 0);
  return 0;
}
