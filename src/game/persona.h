// A simulated player: its look, name, stats scaled to the player's level, alignment and faction,
// gear and bag, and the state and timers its step and fights drive. It is made whole by its
// creation handler; the room hand-over then overwrites most of it from its record.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/npc_basic.h"
#include "data/kind_numbers.h"

namespace game {

// Its classes: only the fighter strikes in melee, only the archer shoots.
inline constexpr int kGuerreroIA = 0, kMagoIA = 1, kArqueroIA = 2;
inline constexpr int kRanurasBolsaIA = 20;    // bag slots
inline constexpr double kTopePilaIA = 10000;  // units a bag slot holds at most

class persona : public npc_basic {
  RT_KIND(persona, npc_basic, kinds::persona)
 public:
  // Identity and look.
  double genero = 0;  // 0 man, 1 woman
  double clase = 0;   // 0 fighter, 1 caster, 2 archer
  double nroRaza = 0;
  double sprCabeza = 403;  // head sprite, 402 + head number
  double frame = 0;
  rt::InstanceId graficoArma = rt::kNoone, graficoEscudo = rt::kNoone;
  // Combat.
  double manaMax = 0, mana = 0, danoMeleeMin = 0, danoMeleeMax = 0;
  double intervaloAtaque = 240, gradoIA = 0.65;
  bool puedeRemoverse = false;
  bool muerto = false;  // while dying: no longer a target
  // Alignment.
  bool pk = false;  // a criminal, else a citizen
  bool enemigo = false;
  double rangoFaccion = 0;
  // Movement.
  double spd = 2.35, spdUltimoPaso = 1.46, pasos = 0, pasosMax = 13;
  double xObjetivo = 0, yObjetivo = 0, ordenMovimientos = 0;
  bool navega = false, enBarca = false, lukea = true, yaEncontroItem = false;
  rt::InstanceId TPCerca = rt::kNoone;
  bool sigue = true;
  int roomOrigen = -1;  // the room it was made in
  // Talk and fight.
  bool agitando = false, yaHablo = false;
  bool yaHabloEnojado1 = false, yaHabloEnojado2 = false, yaHabloEnojado3 = false;
  double tiempoEnView = 0, tiempoLejosPJ = 0;
  bool gano = false, yaTiroHechizo = false, poteando = false, dicePalabrasMagicas = false;
  std::string palabrasMagicas;
  double indiceTirarItems = 0;
  // Bag and equipment.
  std::array<double, kRanurasBolsaIA> vecItems{}, cantItems{};
  int eqArma = -1, eqRopa = -1, eqCascoGorro = -1, eqEscudo = -1, eqFlechas = -1;
  // Filled by the choice of targets.
  std::array<double, 20> NPCsEnView{};
  std::array<double, 10> inmovilizados{};
  // The body picture chosen from the clothes or the boat; -1 before the first choice.
  double sprCuerpo = -1;

  persona() {
    vecItems.fill(-1);
    cantItems.fill(1);
    NPCsEnView.fill(-1);
    inmovilizados.fill(-1);
  }
  void onCreate() override;
  void onStep() override;
  void onAlarm(int t) override;
  void onDraw() override;
  void onCollision(rt::Instance& otro) override;  // ground loot goes into the bag
  const std::vector<int>& collisionKinds() const override;
  void fields(rt::Fields& f) override;
};

// The simulated player nearest to a creature by the gap between their boxes, dying ones
// included; nullptr when the room holds none.
persona* elegirIAObjetivoNPCs(const rt::Instance& criatura);

// Timers of a simulated player that others set.
constexpr int kAlarmaFinPasoPersona = 0, kAlarmaAnimacionPersona = 1;
constexpr int kAlarmaAtaquePersona = 2, kAlarmaLiberarPersona = 4, kAlarmaObjetivoPersona = 5,
              kAlarmaPocionPersona = 6, kAlarmaPuedeRemoverse = 7, kAlarmaHechizoPersona = 8,
              kAlarmaPalabrasPersona = 9, kAlarmaMuertePersona = 10, kAlarmaTirarItemsPersona = 11;

// Held by a paralysing attack: it may try to free itself after 170 frames and is freed after
// 1800.
inline void paralizarPersona(persona& ia) {
  ia.alarm[kAlarmaPuedeRemoverse] = 170;
  ia.inmovilizado = true;
  ia.alarm[kAlarmaLiberarPersona] = 1800;
}

}  // namespace game
