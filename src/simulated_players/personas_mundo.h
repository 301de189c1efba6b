// The simulated players' side of the play set: the world record of the five players and the
// clock that brings them back.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/kind_numbers.h"
#include "game/persona.h"
#include "runtime/instance.h"

namespace game {

inline constexpr int kTotalMultiIA = 5;
inline constexpr int kCamposDatosIA = 46;
// Record fields by number.
inline constexpr int kXIA = 0, kYIA = 1, kEnemigoIA = 2, kDireccionIA = 3, kNombreIA = 14,
                     kPkIA = 23, kInmovilizadoIA = 26, kAgitandoIA = 27, kYaHabloIA = 28,
                     kTiempoInmoIA = 30, kTiempoHechizoIA = 31, kTiempoLejosPJIA = 32,
                     kTPCercaIA = 33, kDistanciaTPIA = 34, kXTPCercaIA = 35, kYTPCercaIA = 36,
                     kXTPIA = 37, kYTPIA = 38, kVisibleTPIA = 39, kRoomIA = 40,
                     kIndiceGlobalIA = 41, kTiempoRemoverIA = 42, kCreaIA = 43, kSigueIA = 44,
                     kRangoFaccionIA = 45;
inline constexpr int kEnojado1IA = 4, kEnojado2IA = 5, kEnojado3IA = 6, kGeneroIA = 7, kClaseIA = 8,
                     kRazaIA = 9, kSaludMaxIA = 10, kSaludIA = 11, kManaMaxIA = 12, kManaIA = 13,
                     kDanoMinIA = 15, kDanoMaxIA = 16, kEvasionIA = 17, kArmaIA = 18, kRopaIA = 19,
                     kCascoIA = 20, kEscudoIA = 21, kFlechasIA = 22, kEnBarcaIA = 24,
                     kCabezaIA = 25, kTiempoEnViewIA = 29;

// The record fields that mirror a member of the simulated player, one call of `campo(number,
// member)` each, so that storing and re-creating read one list. The position, the name, the
// boat and the record's own bookkeeping are written by hand.
template <class P, class F>
void camposPersonaEnRegistro(P& ia, F&& campo) {
  campo(kEnemigoIA, ia.enemigo);
  campo(kDireccionIA, ia.direccion);
  campo(kEnojado1IA, ia.yaHabloEnojado1);
  campo(kEnojado2IA, ia.yaHabloEnojado2);
  campo(kEnojado3IA, ia.yaHabloEnojado3);
  campo(kGeneroIA, ia.genero);
  campo(kClaseIA, ia.clase);
  campo(kRazaIA, ia.nroRaza);
  campo(kSaludMaxIA, ia.saludMax);
  campo(kSaludIA, ia.salud);
  campo(kManaMaxIA, ia.manaMax);
  campo(kManaIA, ia.mana);
  campo(kDanoMinIA, ia.danoMeleeMin);
  campo(kDanoMaxIA, ia.danoMeleeMax);
  campo(kEvasionIA, ia.evasion);
  campo(kArmaIA, ia.eqArma);
  campo(kRopaIA, ia.eqRopa);
  campo(kCascoIA, ia.eqCascoGorro);
  campo(kEscudoIA, ia.eqEscudo);
  campo(kFlechasIA, ia.eqFlechas);
  campo(kPkIA, ia.pk);
  campo(kCabezaIA, ia.sprCabeza);
  campo(kInmovilizadoIA, ia.inmovilizado);
  campo(kAgitandoIA, ia.agitando);
  campo(kYaHabloIA, ia.yaHablo);
  campo(kTiempoEnViewIA, ia.tiempoEnView);
  campo(kTiempoInmoIA, ia.alarm[kAlarmaLiberarPersona]);
  campo(kTiempoHechizoIA, ia.alarm[kAlarmaHechizoPersona]);
  campo(kTiempoLejosPJIA, ia.tiempoLejosPJ);
  campo(kTiempoRemoverIA, ia.alarm[kAlarmaPuedeRemoverse]);
  campo(kRangoFaccionIA, ia.rangoFaccion);
}

class personas_mundo : public rt::Instance {
  RT_KIND(personas_mundo, rt::Instance, kinds::personas_mundo)
 public:
  double totalRooms = 0, primerRoomDeMapa = 0;
  double totalMultiIA = kTotalMultiIA;
  // The five records; a free one is the single field -1. Field 14, the name, is a text and is
  // kept beside the numbers in nombresGlobalIA (its number stays 0).
  std::array<std::vector<double>, kTotalMultiIA> globalIA;
  std::array<std::string, kTotalMultiIA> nombresGlobalIA;
  std::array<std::array<double, kRanurasBolsaIA>, kTotalMultiIA> itemsGlobalIA{},
      cantItemsGlobalIA{};
  double roomAnterior = -1, direccionPJ = 0, PJInvi = 0;
  bool crea = false;

  personas_mundo() {
    for (auto& r : globalIA) r = {-1};
  }
  bool libre(int slot) const { return globalIA[slot].empty() || globalIA[slot][kXIA] == -1; }
  void liberar(int slot) {
    globalIA[slot] = {-1};
    nombresGlobalIA[slot].clear();
  }
  // The first occupied record that bears the name, -1 none.
  int ranuraDeNombre(const std::string& nombre) const;
  bool nombreEnUso(const std::string& nombre) const { return ranuraDeNombre(nombre) >= 0; }
  // Frees the first occupied record that bears the name; when none bears it nothing changes.
  void liberarNombre(const std::string& nombre) {
    if (int i = ranuraDeNombre(nombre); i >= 0) liberar(i);
  }
  // The lowest free slot, -1 when all five are taken.
  int ranuraLibre() const;
  void onCreate() override;
  void onStep() override;        // the off-screen life of the away records
  void onAlarm(int t) override;  // timer 0: winter clothes
  void onRoomStart() override;   // the records of this room come back
  void fields(rt::Fields& f) override {
    f("totalRooms", totalRooms)("primerRoomDeMapa", primerRoomDeMapa)("totalMultiIA", totalMultiIA)(
        "globalIA", globalIA)("nombresGlobalIA", nombresGlobalIA)("itemsGlobalIA", itemsGlobalIA)(
        "cantItemsGlobalIA", cantItemsGlobalIA)("roomAnterior", roomAnterior)(
        "direccionPJ", direccionPJ)("PJInvi", PJInvi)("crea", crea);
  }
};

// The spawner: two timers that, on running out, log in a small group of new simulated players
// on random free cells of the player's room. Timer 0 is the main wave (2 to 4), timer 1 the
// smaller one (1 to 3). Notes, when it is made, whether the players keep their hours and the
// room that asked for the play set.
class respawn_personas : public rt::Instance {
  RT_KIND(respawn_personas, rt::Instance, kinds::respawn_personas)
 public:
  bool simularHorarios = false;
  double roomCreacion = -1;
  double intervaloMin = 0, intervaloMax = 0;
  void onCreate() override;
  void onAlarm(int t) override;
  // The bounds of the wait for the room current now.
  void setearIntervalos();
  void fields(rt::Fields& f) override {
    f("simularHorarios", simularHorarios)("roomCreacion", roomCreacion)(
        "intervaloMin", intervaloMin)("intervaloMax", intervaloMax);
  }
};
inline constexpr int kAlarmaOleada = 0, kAlarmaOleadaMenor = 1;
inline constexpr int kAlarmaAbrigo = 0;  // of personas_mundo

// A random free cell for a newcomer in the current room; false when none was found.
bool celdaParaIA(rt::Runtime& r, double& x, double& y);

// What a newcomer's arrival shows: the login effect on it, its record, and sound 30 played as
// it, so that one logging in far beyond the view is silent.
void anunciarIngresoIA(persona& ia);

// Stores the simulated player just made into the lowest free slot; the caller makes sure one
// is free.
void guardarDatosIAEnGlobalIA(persona& ia);
// Writes its record into the given slot, as at its creation.
void guardarDatosIAEnGlobalIA(persona& ia, int slot);

}  // namespace game
