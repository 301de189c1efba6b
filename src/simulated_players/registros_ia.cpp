/*
 * Carries simulated players between rooms as records held by personas_mundo. On leaving, each
 * living one with a slot in its name is written there and destroyed; creation later copies a
 * matching record, frees its slot and builds a live player that is stored anew. The store copies
 * sigue, so that flag must be settled first, while roomAnterior and the player's facing wait in
 * personas_mundo for the creation.
 */
#include "simulated_players/registros_ia.h"

#include <cmath>
#include <type_traits>
#include <vector>

#include "data/kind_numbers.h"
#include "data/room_table.h"
#include "game/efectos.h"
#include "game/persona.h"
#include "game/pj.h"
#include "game/sonido.h"
#include "map/anillos.h"
#include "map/mapas_mundo.h"
#include "map/obstacles.h"
#include "runtime/runtime.h"
#include "simulated_players/creacion_persona.h"
#include "simulated_players/personas_mundo.h"

namespace game {

namespace {

constexpr double kAlcanceCiudadano = 250;
constexpr double kCeldaIA = 32, kMediaCeldaIA = 16;
constexpr int kAnillosMaximosIA = 15;

bool esCeldaPosicionIA(double v) {
  const long long n = static_cast<long long>(std::floor(v));
  return n == v && n % 16 == 0 && n % 32 != 0;
}

bool enFrontEndIA(const rt::Runtime& r) { return r.room() < data::kPrimerRoomDeMapa; }

// The point 16 above a cell holds the player, a wall or a character.
bool celdaOcupadaIA(rt::Runtime& r, double x, double y) {
  for (int k : {kinds::pj, kinds::bloque_basic, kinds::bloque, kinds::npc_basic})
    if (r.instancePosition(x, y - kMediaCeldaIA, k)) return true;
  return false;
}

// Moves 32 pixels on in d while the cell is taken; off the room's bounds it searches the rings
// around the first cell instead. False when no free cell was found.
bool buscarCeldaLibreIA(rt::Runtime& r, double& x, double& y, int d) {
  const double w = r.roomWidth(), h = r.roomHeight();
  const double x0 = x, y0 = y;
  const double dx[] = {0, 0, -kCeldaIA, kCeldaIA}, dy[] = {kCeldaIA, -kCeldaIA, 0, 0};
  while (x >= 0 && x < w && y >= 0 && y < h) {
    if (!celdaOcupadaIA(r, x, y)) return true;
    // A facing outside 0 to 3 has no entry in dx and dy, so the walk ends and the rings take over.
    if (d < 0 || d > 3) break;
    x += dx[d];
    y += dy[d];
  }
  // Rings are measured from the first cell, not from where the walk stopped. With x0 at 48, a cx
  // of -2 gives -16, which is skipped.
  for (int i = 1; i <= kAnillosMaximosIA; ++i)
    for (auto [cx, cy] : anilloDeBusqueda(i)) {
      const double nx = x0 + cx * kCeldaIA, ny = y0 + cy * kCeldaIA;
      if (nx < 0 || nx >= w || ny < 0 || ny >= h || celdaOcupadaIA(r, nx, ny)) continue;
      x = nx;
      y = ny;
      return true;
    }
  // The walk may have left x and y outside the room, so a failed search hands back the first cell.
  x = x0;
  y = y0;
  return false;
}

// Fields are indexed unchecked, so the caller must make sure that the record is long enough.
void restaurarDeRegistro(persona& ia, const std::vector<double>& d) {
  camposPersonaEnRegistro(ia, [&](int i, auto& v) {
    const double n = d[static_cast<size_t>(i)];
    using T = std::decay_t<decltype(v)>;
    if constexpr (std::is_same_v<T, bool>)
      v = n > 0.5;
    else
      v = static_cast<T>(n);
  });
}

}  // namespace

// Only the coordinate along d is floored and moved: an x of 70 becomes 80 with d 3 and 48 with d
// 2. An edge can stop it short of a cell position, as when 5 going left ends at 0.
void llevarACelda(double& x, double& y, int d, double anchoRoom, double altoRoom) {
  double& v = d == 2 || d == 3 ? x : y;
  const double paso = d == 0 || d == 3 ? 1 : -1;
  const double limite = d == 2 || d == 3 ? anchoRoom : altoRoom;
  v = std::floor(v);
  while (!esCeldaPosicionIA(v) && v + paso >= 0 && v + paso < limite) v += paso;
}

void IAsSiguenAlOtroMapa(rt::Runtime& r) {
  const pj* jugador = r.the<pj>();
  const bool pjCriminal = jugador && jugador->pk;
  std::vector<persona*> todas;
  r.forEach<persona>([&](persona& ia) { todas.push_back(&ia); });
  for (persona* ia : todas) {
    ia->sigue = true;
    if (pjCriminal || ia->pk) continue;
    // One held criminal within reach is enough: at a distance of 250 the citizen stays, at 251 it
    // follows.
    for (persona* otra : todas)
      if (otra != ia && otra->pk && otra->inmovilizado &&
          r.distanceBetween(*ia, *otra) <= kAlcanceCiudadano) {
        ia->sigue = false;
        break;
      }
  }
}

void actualizarIAs(rt::Runtime& r) {
  if (enFrontEndIA(r)) return;
  auto* m = r.the<personas_mundo>();
  const pj* jugador = r.the<pj>();
  // The living are listed first because the loop destroys them as it goes; the dead are neither
  // stored nor removed here.
  std::vector<persona*> vivas;
  r.forEach<persona>([&](persona& ia) {
    if (!ia.muerto) vivas.push_back(&ia);
  });
  for (persona* ia : vivas) {
    const int slot = m ? m->ranuraDeNombre(ia->nombre) : -1;
    if (slot < 0) {
      r.destroy(ia);  // no record bears its name: it goes unstored
      continue;
    }
    ia->x = std::floor(ia->x);
    ia->y = std::floor(ia->y);
    // The record as at creation, then what leaving adds.
    guardarDatosIAEnGlobalIA(*ia, slot);
    std::vector<double>& d = m->globalIA[static_cast<size_t>(slot)];
    // Creation takes -1 in kTPCercaIA to mean that no tp was involved, so these fields are reset
    // before the player's place is tested.
    for (int i = kTPCercaIA; i <= kVisibleTPIA; ++i) d[static_cast<size_t>(i)] = -1;
    if (jugador) {
      if (auto* t =
              static_cast<tp*>(r.instancePlace(*jugador, jugador->x, jugador->y, kinds::tp))) {
        d[kTPCercaIA] = t->id;
        d[kDistanciaTPIA] = r.distanceBetween(*ia, *t);
        d[kXTPCercaIA] = t->x;
        d[kYTPCercaIA] = t->y;
        d[kXTPIA] = t->xTP;
        d[kYTPIA] = t->yTP;
        d[kVisibleTPIA] = t->visible ? 1 : 0;
      }
    }
    // One that is moving or may move can stand between cells, so its stored position runs on in
    // its facing: going right at 70, it is stored at 80.
    if (ia->moviendose || ia->puedeMoverse) {
      double x = ia->x, y = ia->y;
      llevarACelda(x, y, static_cast<int>(ia->direccion), r.roomWidth(), r.roomHeight());
      d[kXIA] = x;
      d[kYIA] = y;
    }
    d[kSigueIA] = ia->sigue ? 1 : 0;
    r.destroy(ia);
  }
}

void guardarIAsAlSalir(rt::Runtime& r) {
  auto* m = r.the<personas_mundo>();
  const pj* jugador = r.the<pj>();
  bool hayViva = false;
  r.forEach<persona>([&](persona& ia) { hayViva = hayViva || ia.salud > 0; });
  if (!m || !hayViva) return;
  m->direccionPJ = jugador ? jugador->direccion : 0;
  // The draw is made only for an invisible player, and when it succeeds the flag stays 0.
  m->PJInvi = jugador && jugador->invisible && !r.random().chance(7.5) ? 1 : 0;
  actualizarIAs(r);
}

void guardarIAsPorRuna(rt::Runtime& r) {
  bool hayViva = false;
  r.forEach<persona>([&](persona& ia) {
    if (ia.salud <= 0) return;
    // This must come before the store, which copies sigue into the record.
    ia.sigue = false;
    hayViva = true;
  });
  auto* m = r.the<personas_mundo>();
  if (!m || !hayViva) return;
  m->roomAnterior = r.room();
  guardarIAsAlSalir(r);
}

void crearIADelMundo(personas_mundo& m) {
  rt::Runtime& r = m.rt();
  const int room = r.room();
  const int d = static_cast<int>(m.direccionPJ);
  const int nivel = [&] {
    const pj* p = r.the<pj>();
    return p ? p->nivel : 1;
  }();
  for (int slot = 0; slot < kTotalMultiIA; ++slot) {
    if (m.libre(slot)) continue;
    // A copy, since the slot is freed below while its values are still needed.
    const std::vector<double> rec = m.globalIA[static_cast<size_t>(slot)];
    if (rec.size() < static_cast<size_t>(kCamposDatosIA) || rec[kCreaIA] != 1) continue;
    const double roomBuscado = m.crea ? m.roomAnterior : room;
    if (rec[kRoomIA] != roomBuscado) continue;
    double x = rec[kXIA], y = rec[kYIA];
    bool conLogin = false;
    if (m.crea && rec[kTPCercaIA] != -1) {
      x = rec[kXTPIA];
      y = rec[kYTPIA];
      conLogin = rec[kVisibleTPIA] == 1;
    }
    llevarACelda(x, y, d, r.roomWidth(), r.roomHeight());
    buscarCeldaLibreIA(r, x, y, d);
    const bool enTierra = hayTierraIA(r, x, y);
    // Without ground at the final cell the player's level decides: at 24 the record is dropped and
    // nobody appears, at 25 the simulated player comes with enBarca set.
    if (!enTierra && nivel < 25) {
      m.liberar(slot);
      continue;
    }
    const std::string nombre = m.nombresGlobalIA[static_cast<size_t>(slot)];
    const auto items = m.itemsGlobalIA[static_cast<size_t>(slot)];
    const auto cantidades = m.cantItemsGlobalIA[static_cast<size_t>(slot)];
    // Freed first, so that the new player's name choice does not clash with its own record.
    m.liberar(slot);
    auto* ia = r.create<persona>(x, y);
    if (!ia) continue;
    // The record is laid down first, so that the assignments after it override what it held, such
    // as sigue.
    restaurarDeRegistro(*ia, rec);
    ia->nombre = nombre;
    ia->enBarca = !enTierra;
    if (esZonaSegura() && rec[kEnemigoIA] == 1) ia->yaHablo = false;
    ia->TPCerca = rt::kNoone;
    // Each facing takes five images, so facing 3 starts at image 15.
    ia->image_index = 5 * ia->direccion;
    ia->vecItems = items;
    ia->cantItems = cantidades;
    ia->sigue = true;
    dibujarIA(*ia);
    // Its slot was freed above, so it is stored again once name and items are set; without a
    // record in its name, the next departure would destroy it unstored.
    guardarDatosIAEnGlobalIA(*ia);
    if (conLogin) {
      crearAnimacion(kinds::efecto_login, *ia);
      sonar(*ia, kSndLogin);
    }
  }
  actualizarCiudas(m);
}

bool posicionLejosDePJ(rt::Runtime& r, double x, double y) {
  const pj* jugador = r.the<pj>();
  if (!jugador || r.distanceToPoint(*jugador, x, y) > kAlcanceCiudadano) return true;
  return r.random().chance(9);
}

void personas_mundo::onRoomStart() {
  for (int i = 0; i < kTotalMultiIA; ++i)
    if (!libre(i) && globalIA[static_cast<size_t>(i)][kRoomIA] == rt().room())
      globalIA[static_cast<size_t>(i)][kCreaIA] = 1;
  // With crea false, creation looks for this room instead of roomAnterior and uses the stored
  // position, not the tp's coordinates.
  crea = false;
  crearIADelMundo(*this);
}

}  // namespace game
