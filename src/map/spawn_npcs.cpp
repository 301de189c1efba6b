/*
 * Picks random cell centres in the current room and puts creatures on them. Room population asks
 * for one cell per creature and creates it there before searching again, so each search sees the
 * room as the last creation left it. That search and the move off a teleport share one draw loop
 * and differ in the test they pass in: a point probe for creatures not yet made, the creature's
 * own shape for one that exists.
 */
#include "map/spawn_npcs.h"

#include <cmath>
#include <vector>

#include "data/criaturas.h"
#include "data/kind_numbers.h"
#include "data/tabla_spawn.h"
#include "game/celda.h"
#include "runtime/runtime.h"
#include "map/capas.h"

namespace game {

namespace {

constexpr long kMaxSorteos = 100000;
constexpr double kMedia = 16;

// The exact comparison holds because candidates are whole multiples of 16: 48 passes, while 64
// lies on a cell border and fails.
bool esCentroDeCelda(double v) { return std::fmod(v, kCelda) == kMedia; }

// Water means no tile on any of the three layers; the other two variants both need a ground tile.
bool terrenoValido(const rt::Runtime& r, VarianteCelda v, double x, double y) {
  if (v == VarianteCelda::Agua)
    return !r.tileAt(x, y, kCapaSuelo) && !r.tileAt(x, y, kCapaCosta) &&
           !r.tileAt(x, y, kCapaPisos);
  return r.tileAt(x, y, kCapaSuelo);
}

bool libreEnPunto(const rt::Runtime& r, VarianteCelda v, double x, double y) {
  for (int k : {kinds::pj, kinds::bloque_basic, kinds::bloque, kinds::npc_basic})
    if (r.instancePosition(x, y - kMedia, k)) return false;
  return v == VarianteCelda::Reemplazo || !r.instancePosition(x, y - kMedia, kinds::telep);
}

// Both ends of the draw: m in [2, W/16 − 32) and n in [1, H/16 − 32), in sixteenths.
struct Rango {
  double mMax, nMax;
};
// A room 1600 wide gives 100 − 32 = 68, so m stops at 67 and x at 1072.
Rango rangoDe(const rt::Runtime& r) {
  return {r.currentRoom().width / kMedia - 32, r.currentRoom().height / kMedia - 32};
}

}  // namespace

// Starts at m = 3, the first odd value in range, since even multiples of 16 are never centres.
std::vector<std::pair<double, double>> celdasDelSorteo() {
  const rt::Runtime& r = rt::Runtime::current();
  Rango g = rangoDe(r);
  std::vector<std::pair<double, double>> celdas;
  for (double m = 3; m < g.mMax; m += 2)
    for (double n = 1; n < g.nMax; n += 2) celdas.emplace_back(kMedia * m, kMedia * n);
  return celdas;
}

int contarCeldasLibres(VarianteCelda v) {
  const rt::Runtime& r = rt::Runtime::current();
  int n = 0;
  for (auto [x, y] : celdasDelSorteo()) n += terrenoValido(r, v, x, y) && libreEnPunto(r, v, x, y);
  return n;
}

namespace {

// Leaves x and y untouched unless it returns true. Every try takes two numbers from the runtime's
// shared generator, even when the cell is rejected.
template <class Acepta>
bool sortearCelda(Acepta&& acepta, double& x, double& y) {
  rt::Runtime& r = rt::Runtime::current();
  Rango g = rangoDe(r);
  if (g.mMax <= 2 || g.nMax <= 1) return false;
  rt::Random& azar = r.random();
  for (long i = 0; i < kMaxSorteos; ++i) {
    double cx = kMedia * std::floor(azar.uniform(2, g.mMax));
    double cy = kMedia * std::floor(azar.uniform(1, g.nMax));
    if (esCentroDeCelda(cx) && esCentroDeCelda(cy) && acepta(cx, cy)) {
      x = cx;
      y = cy;
      return true;
    }
  }
  // The bound is never reached in the shipped rooms; should it be, every allowed cell is tried
  // once, from a random one on.
  std::vector<std::pair<double, double>> celdas = celdasDelSorteo();
  // An mMax between 2 and 3 passes the first check yet holds no centre; returning here also avoids
  // a modulo by zero.
  if (celdas.empty()) return false;
  size_t inicio = static_cast<size_t>(azar.integer(0, static_cast<long long>(celdas.size()) - 1));
  // Wraps round: with 5 cells and start 3 the order is 3, 4, 0, 1, 2.
  for (size_t k = 0; k < celdas.size(); ++k) {
    auto [cx, cy] = celdas[(inicio + k) % celdas.size()];
    if (acepta(cx, cy)) {
      x = cx;
      y = cy;
      return true;
    }
  }
  return false;
}

}  // namespace

bool buscarCeldaLibreAlAzar(VarianteCelda v, double& x, double& y) {
  const rt::Runtime& r = rt::Runtime::current();
  return sortearCelda(
      [&](double cx, double cy) {
        return terrenoValido(r, v, cx, cy) && libreEnPunto(r, v, cx, cy);
      },
      x, y);
}

void corregirPosNPCEnTelep(rt::Instance& c, bool marina) {
  rt::Runtime& r = c.rt();
  // Off a teleport it returns before drawing, so the random sequence does not advance.
  if (!r.placeMeeting(c, c.x, c.y, kinds::telep)) return;
  VarianteCelda v = marina ? VarianteCelda::Agua : VarianteCelda::Tierra;
  double x = c.x, y = c.y;
  bool hallada = sortearCelda(
      [&](double cx, double cy) {
        if (!terrenoValido(r, v, cx, cy)) return false;
        for (int k :
             {kinds::pj, kinds::bloque_basic, kinds::bloque, kinds::telep, kinds::npc_basic})
          if (r.placeMeeting(c, cx, cy, k)) return false;
        return true;
      },
      x, y);
  if (!hallada) return;  // no cell anywhere: it stays, as a room without room leaves it
  c.x = x;
  c.y = y;
}

void crearNPCsRoom(int indiceRoom) {
  rt::Runtime& r = rt::Runtime::current();
  for (const data::EntradaSpawn& e : data::filaSpawn(indiceRoom)) {
    const data::FilaCriatura* fila = data::filaCriatura(e.kind);
    VarianteCelda v = fila && fila->marina ? VarianteCelda::Agua : VarianteCelda::Tierra;
    int n = data::cantidadSpawn(e.cantidad);
    for (int i = 0; i < n; ++i) {
      double x, y;
      // Stops only this entry, as later ones may need other terrain; x and y are still unset here.
      if (!buscarCeldaLibreAlAzar(v, x, y)) break;
      r.createKind(e.kind, x, y);
    }
  }
}

}  // namespace game
