/*
 * Stores simulated players as records in five slots and brings new ones into the player's room.
 * When a spawner timer passes its roll, it finds a free cell, creates the player there and
 * announces it, which also writes its record. Storing does nothing when no slot is free, so the
 * spawner checks for one before each creation. Those records are what the away life in
 * personas_mundo later ages and moves.
 */
#include "simulated_players/personas_mundo.h"

#include <cmath>

#include "data/factores_ia.h"
#include "data/room_table.h"
#include "game/control_opciones.h"
#include "game/efectos.h"
#include "game/sonido.h"
#include "map/capas.h"
#include "simulated_players/creacion_persona.h"
#include "simulated_players/registros_ia.h"
#include "runtime/runtime.h"
#include "map/memoria_mundo.h"

namespace game {

void personas_mundo::onCreate() {
  copiarCuentasDeRooms(*this, totalRooms, primerRoomDeMapa);
  // Starts the winter clothes clock, which sets its own next wait from then on.
  alarm[kAlarmaAbrigo] = 1;
}

int personas_mundo::ranuraDeNombre(const std::string& nombre) const {
  for (int i = 0; i < kTotalMultiIA; ++i)
    if (!libre(i) && nombresGlobalIA[static_cast<size_t>(i)] == nombre) return i;
  return -1;
}

int personas_mundo::ranuraLibre() const {
  for (int i = 0; i < kTotalMultiIA; ++i)
    if (libre(i)) return i;
  return -1;
}

namespace {

// A record's fields from the simulated player (its name is kept as a text beside).
void copiarCampos(const persona& ia, std::vector<double>& d) {
  d[kXIA] = ia.x;
  d[kYIA] = ia.y;
  d[kNombreIA] = 0;
  d[kEnBarcaIA] = ia.enBarca ? 1 : 0;
  // Flags become 0 or 1 and running alarms are stored as plain counts, since a record holds only
  // numbers.
  camposPersonaEnRegistro(ia, [&](int i, const auto& v) { d[static_cast<size_t>(i)] = v; });
}

}  // namespace

void guardarDatosIAEnGlobalIA(persona& ia) {
  auto* m = ia.rt().the<personas_mundo>();
  // With no world record, or with all five slots taken, the player simply stays unrecorded.
  const int slot = m ? m->ranuraLibre() : -1;
  if (slot >= 0) guardarDatosIAEnGlobalIA(ia, slot);
}

void guardarDatosIAEnGlobalIA(persona& ia, int slot) {
  rt::Runtime& r = ia.rt();
  auto* m = r.the<personas_mundo>();
  if (!m || slot < 0 || slot >= kTotalMultiIA) return;
  // Fields not written below stay at -1. Among them is kTPCercaIA, where -1 makes a follower leave
  // by the edge and not by a teleport.
  std::vector<double> d(kCamposDatosIA, -1);
  copiarCampos(ia, d);
  d[kVisibleTPIA] = 0;
  d[kRoomIA] = r.room();
  d[kIndiceGlobalIA] = slot;
  d[kCreaIA] = 0;
  d[kSigueIA] = 1;
  const auto s = static_cast<size_t>(slot);
  // The old record is replaced whole; the name and the bag go beside it under the same slot number
  // and must be written together with it.
  m->globalIA[s] = std::move(d);
  m->nombresGlobalIA[s] = ia.nombre;
  m->itemsGlobalIA[s] = ia.vecItems;
  m->cantItemsGlobalIA[s] = ia.cantItems;
}

namespace {

constexpr int kMaxSorteosCeldaIA = 100000;

bool celdaValidaIA(rt::Runtime& r, double x, double y, int nivel) {
  // While the player is below level 25, newcomers appear only where the ground layer has a tile.
  if (nivel < 25 && !r.tileAt(x, y, kCapaSuelo)) return false;
  if (!posicionLejosDePJ(r, x, y - 16)) return false;
  // The spot 16 pixels above the point must be clear of blocks, teleports and other characters.
  for (int k : {kinds::bloque_basic, kinds::bloque, kinds::telep, kinds::npc_basic})
    if (r.instancePosition(x, y - 16, k)) return false;
  return true;
}

}  // namespace

bool celdaParaIA(rt::Runtime& r, double& x, double& y) {
  rt::Random& rnd = r.random();
  const int nivel = leerNivelPJ(r);
  // Counted in units of 16 pixels, keeping 512 pixels free at the right and bottom: a room 1600
  // wide gives 100 - 32 = 68.
  const double kMax = r.roomWidth() / 16.0 - 32, mMax = r.roomHeight() / 16.0 - 32;
  if (kMax <= 2 || mMax <= 1) return false;
  for (int i = 0; i < kMaxSorteosCeldaIA; ++i) {
    const long long k = rnd.amount(2, kMax), m = rnd.amount(1, mMax);
    // Only odd multiples of 16 are centres of 32-pixel cells: 3 gives 48, the middle of the second
    // cell.
    if (k % 2 == 0 || m % 2 == 0) continue;
    x = 16.0 * static_cast<double>(k);
    y = 16.0 * static_cast<double>(m);
    if (celdaValidaIA(r, x, y, nivel)) return true;
  }
  // Past the bound, the allowed cells in turn from a random one.
  const long long ks = (static_cast<long long>(kMax) - 2) / 2,
                  ms = (static_cast<long long>(mMax)) / 2;
  // With both limits at 68 there are 33 columns (3 to 67) and 34 rows (1 to 67), so 1122 cells.
  const long long total = ks * ms;
  if (total <= 0) return false;
  const long long inicio = rnd.integer(0, total - 1);
  for (long long j = 0; j < total; ++j) {
    // Wrapping round from the random start tries each cell once, so false here means that none
    // passed.
    const long long c = (inicio + j) % total;
    x = 16.0 * static_cast<double>(3 + 2 * (c % ks));
    y = 16.0 * static_cast<double>(1 + 2 * (c / ks));
    if (celdaValidaIA(r, x, y, nivel)) return true;
  }
  return false;
}

void anunciarIngresoIA(persona& ia) {
  rt::Runtime& r = ia.rt();
  crearAnimacion(kinds::efecto_login, ia);
  r.runAs(&ia, [&] {
    guardarDatosIAEnGlobalIA(ia);
    sonar(ia, kSndLogin);
  });
}

void respawn_personas::setearIntervalos() {
  rt::Runtime& r = rt();
  const double base = simularHorarios
                          ? data::kEsperaPorHora[static_cast<size_t>(r.clock().hourOfDay() % 24)]
                          : data::kEsperaBaseIA;
  // A larger room factor shortens the wait. The upper bound is 1.4 times the lower: 1000 gives
  // 1400.
  intervaloMin =
      r.room() >= data::kPrimerRoomDeMapa ? base / data::setearIntervaloCreacionIA(r.room()) : base;
  intervaloMax = intervaloMin + intervaloMin / 2.5;
}

void respawn_personas::onCreate() {
  roomCreacion = rt().room();
  // Read before the base is chosen, because it decides between the hourly table and the fixed
  // wait.
  if (auto* c = rt().the<control_opciones>()) simularHorarios = c->simularHorarios;
  // The first waits are half as long and take no room's factor.
  const double base = simularHorarios
                          ? data::kEsperaPorHora[static_cast<size_t>(rt().clock().hourOfDay() % 24)]
                          : data::kEsperaBaseIA;
  intervaloMin = base;
  intervaloMax = base + base / 2.5;
  rt::Random& rnd = rt().random();
  alarm[kAlarmaOleada] = std::floor(rnd.uniform(intervaloMin, intervaloMax) / 2);
  // The smaller wave starts at half to three quarters of the main one's wait, so it comes first:
  // 600 gives 300 to 450.
  alarm[kAlarmaOleadaMenor] = std::floor(alarm[kAlarmaOleada] * rnd.uniform(0.5, 0.75));
}

void respawn_personas::onAlarm(int t) {
  if (t != kAlarmaOleada && t != kAlarmaOleadaMenor) return;
  rt::Runtime& r = rt();
  rt::Random& rnd = r.random();
  // A failed roll, or a room before the first map, brings nobody and only starts the next wait.
  if (rnd.chance(2.5) && r.room() >= data::kPrimerRoomDeMapa) {
    // The smaller wave draws its upper limit first, 2 or 3, so a group of three comes up about one
    // time in six.
    const long long repetir =
        t == kAlarmaOleada ? rnd.integer(2, 4) : rnd.integer(1, rnd.integer(2, 3));
    auto* m = r.the<personas_mundo>();
    for (long long i = 0; i < repetir; ++i) {
      // Asked again on each turn, because every newcomer announced takes a slot.
      if (!m || m->ranuraLibre() < 0) continue;
      double cx, cy;
      // A failed search costs this newcomer only; the others still get their try.
      if (!celdaParaIA(r, cx, cy)) continue;
      if (auto* ia = r.create<persona>(cx, cy)) anunciarIngresoIA(*ia);
    }
  }
  // Taken afresh, so the next wait follows the room and hour of now, and only the timer that fired
  // is set again.
  setearIntervalos();
  if (t == kAlarmaOleada)
    alarm[kAlarmaOleada] = std::floor(rnd.uniform(intervaloMin, intervaloMax));
  else
    alarm[kAlarmaOleadaMenor] =
        std::floor(rnd.uniform(intervaloMin, intervaloMax) * rnd.uniform(0.5, 0.75));
}

}  // namespace game
