#include "simulated_players/personas_mundo.h"

#include "game/control_opciones.h"
#include "runtime/runtime.h"
#include "map/memoria_mundo.h"

namespace game {

void personas_mundo::onCreate() { copiarCuentasDeRooms(*this, totalRooms, primerRoomDeMapa); }

bool personas_mundo::nombreEnUso(const std::string& nombre) const {
  for (int i = 0; i < kTotalMultiIA; ++i)
    if (!libre(i) && nombresGlobalIA[static_cast<size_t>(i)] == nombre) return true;
  return false;
}

int personas_mundo::ranuraLibre() const {
  for (int i = 0; i < kTotalMultiIA; ++i)
    if (libre(i)) return i;
  return -1;
}

namespace {

// Fields 0 to 32 of a record, from the simulated player.
void copiarCampos(const persona& ia, std::vector<double>& d) {
  const double v[] = {ia.x,
                      ia.y,
                      ia.enemigo ? 1.0 : 0.0,
                      ia.direccion,
                      ia.yaHabloEnojado1 ? 1.0 : 0.0,
                      ia.yaHabloEnojado2 ? 1.0 : 0.0,
                      ia.yaHabloEnojado3 ? 1.0 : 0.0,
                      ia.genero,
                      ia.clase,
                      ia.nroRaza,
                      ia.saludMax,
                      ia.salud,
                      ia.manaMax,
                      ia.mana,
                      0,  // the name, kept as a text beside
                      ia.danoMeleeMin,
                      ia.danoMeleeMax,
                      ia.evasion,
                      static_cast<double>(ia.eqArma),
                      static_cast<double>(ia.eqRopa),
                      static_cast<double>(ia.eqCascoGorro),
                      static_cast<double>(ia.eqEscudo),
                      static_cast<double>(ia.eqFlechas),
                      ia.pk ? 1.0 : 0.0,
                      ia.enBarca ? 1.0 : 0.0,
                      ia.sprCabeza,
                      ia.inmovilizado ? 1.0 : 0.0,
                      ia.agitando ? 1.0 : 0.0,
                      ia.yaHablo ? 1.0 : 0.0,
                      ia.tiempoEnView,
                      ia.alarm[kAlarmaLiberarPersona],
                      ia.alarm[kAlarmaHechizoPersona],
                      ia.tiempoLejosPJ};
  for (size_t i = 0; i < std::size(v); ++i) d[i] = v[i];
}

}  // namespace

void guardarDatosIAEnGlobalIA(persona& ia) {
  auto* m = ia.rt().the<personas_mundo>();
  const int slot = m ? m->ranuraLibre() : -1;
  if (slot >= 0) guardarDatosIAEnGlobalIA(ia, slot);
}

void guardarDatosIAEnGlobalIA(persona& ia, int slot) {
  rt::Runtime& r = ia.rt();
  auto* m = r.the<personas_mundo>();
  if (!m || slot < 0 || slot >= kTotalMultiIA) return;
  std::vector<double> d(kCamposDatosIA, -1);
  copiarCampos(ia, d);
  d[kVisibleTPIA] = 0;
  d[kRoomIA] = r.room();
  d[kIndiceGlobalIA] = slot;
  d[kTiempoRemoverIA] = ia.alarm[kAlarmaPuedeRemoverse];
  d[kCreaIA] = 0;
  d[kSigueIA] = 1;
  d[kRangoFaccionIA] = ia.rangoFaccion;
  const auto s = static_cast<size_t>(slot);
  m->globalIA[s] = std::move(d);
  m->nombresGlobalIA[s] = ia.nombre;
  m->itemsGlobalIA[s] = ia.vecItems;
  m->cantItemsGlobalIA[s] = ia.cantItems;
}

void respawn_personas::onCreate() {
  roomCreacion = rt().room();
  if (auto* c = rt().the<control_opciones>()) simularHorarios = c->simularHorarios;
}

}  // namespace game
