/*
 * Tests the creature's own cell first, then goes outward ring by ring and takes the first cell
 * that passes the same test, so a nearer ring wins over a farther one. The position changes only
 * on success, so each offset is measured from the starting cell.
 */
#include "creatures/reubicar.h"

#include <algorithm>

#include "creatures/criatura.h"
#include "data/kind_numbers.h"
#include "game/celda.h"
#include "game/efectos.h"
#include "map/anillos.h"
#include "map/capas.h"
#include "runtime/runtime.h"

namespace game {

namespace {

constexpr double kFraccionVista = 0.75;

}  // namespace

// The shared ring order names a few cells twice (a side's middle opens the run after it); a
// second try would give the same answer, so it is dropped.
std::vector<std::pair<int, int>> celdasDeAnillo(int i) {
  std::vector<std::pair<int, int>> unicas;
  for (auto c : anilloDeBusqueda(i))
    if (std::find(unicas.begin(), unicas.end(), c) == unicas.end()) unicas.push_back(c);
  return unicas;
}

// A view 20 cells wide gives a limit of 15 cells, so i climbs to 15; a view under two cells leaves
// it at 1.
int anillosProbados(double anchoVista) {
  int i = 1;
  while (kCelda * (i + 1) <= kFraccionVista * anchoVista) ++i;
  return i;
}

bool celdaLibreParaUbicar(const criatura& c, double x, double y) {
  const rt::Runtime& r = c.rt();
  for (int k : {kinds::pj, kinds::bloque_basic, kinds::bloqueo_agua, kinds::npc_basic, kinds::oro,
                kinds::item})
    if (r.placeMeeting(c, x, y, k)) return false;
  return r.tileAt(x, y, kCapaSuelo) || r.tileAt(x, y, kCapaCosta) || r.tileAt(x, y, kCapaPisos);
}

bool reubicarEnCeldaLibre(criatura& c) {
  rt::Runtime& r = c.rt();
  bool hallada = celdaLibreParaUbicar(c, c.x, c.y);
  int anillos = anillosProbados(r.view(0).w);
  for (int i = 1; !hallada && i <= anillos; ++i)
    for (auto [dx, dy] : celdasDeAnillo(i)) {
      double nx = c.x + dx * kCelda, ny = c.y + dy * kCelda;
      if (!celdaLibreParaUbicar(c, nx, ny)) continue;
      c.x = nx;
      c.y = ny;
      hallada = true;
      break;
    }
  if (!hallada) {
    c.domado = true;
    r.destroy(&c);
    return false;
  }
  // Reached whether the creature moved or stayed; the effect is made last, when c already holds
  // its final position.
  c.visible = true;
  crearAnimacion(kinds::efecto_login, c);
  return true;
}

}  // namespace game
