// The player's character: one instance in the play set, holding every number that describes it
// (identity, attributes and skills, level tables, vitals, gold, combat modifiers, equipment,
// jobs, states, alignment, home point, pets, boosts and the walk's state). The defaults here are
// a new character's; its creation fills in only what the choices and the dice decide.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/kind_numbers.h"
#include "data/niveles.h"
#include "runtime/instance.h"

namespace game {

class telep;
class npc_basic;
}  // namespace game
namespace data {
struct FilaHechizo;
}
namespace game {

class pj : public rt::Instance {
  RT_KIND(pj, rt::Instance, kinds::pj)
 public:
  // Identity.
  std::string nombre = "Talvenor";
  double genero = 0, nroRaza = 0;
  std::string raza = "Humano";
  double clase = 5;
  double sprCabeza = 403;  // the head's sprite number; saved by the sprite's name
  // The save slot this game was loaded from or last saved to, 0 before its first save. Not a
  // saved field: it tells where the game is kept, and a save goes back there.
  int partidaPropia = 0;

  // Attributes and skills.
  std::array<double, 5> atributos{18, 18, 18, 18, 18};
  std::array<double, 18> skills{};
  int skillsLibres = 0;
  std::array<double, data::kNivelMax + 1> skillsNaturales{};

  // Level and experience.
  int nivel = 1;
  double nivelMax = data::kNivelMax, experiencia = 0, modExp = 5;
  std::array<double, data::kNivelMax + 1> expLvl{};

  // Vitals.
  double saludMax = 10, salud = 10, manaMax = 0, mana = 0, energiaMax = 250, energia = 250;
  double hambreMax = 100, sedMax = 100, hambre = 100, sed = 100;
  double intervaloHambreYSed = 10800;

  // Gold.
  double oro = 500, oroMax = 99999999, modOro = 20;

  // Combat.
  double danoMin = 12.8, danoMax = 14.5, modDanoLvl = 0.75;
  double modEvasion = 1, modEvasionEscu = 1, modProbCuerpoACuerpo = 1, modDanoCuerpoACuerpo = 1,
         modProbArco = 1, modDanoArco = 1;
  double intervaloGolpe = 50, intervaloHechizo = 42.5;
  bool puedeAtacar = true, atacaConArco = false, atacaConHechizo = false;
  bool defendidoConEscudo = false;  // the last swing was stopped by a shield

  // Equipment: the item equipped of each kind and the inventory slot that holds it.
  int armaActual = -1, armaEnInv = -1, flechaActual = -1, flechaEnInv = -1;
  int escudoActual = -1, escudoEnInv = -1, cascoActual = -1, cascoEnInv = -1;
  int laudActual = -1, laudEnInv = -1;
  bool laudEquipado = false;
  int ropaActual = -1, ropaEnInv = -1;
  bool ropaIndexada = false;
  int trabajoActual = -1, trabajoEnInv = -1;
  bool trabajoEquipado = false;

  // Jobs.
  bool trabajando = false, trabajaTala = false, trabajaMineria = false, trabajaFragua = false,
       trabajaPesca = false;
  int indiceMineral = -1;
  double posPescaX = 0, posPescaY = 0;

  // States.
  bool muerto = false, desnudo = true, invisible = false, meditando = false;
  double xMeditando = 0, yMeditando = 0;
  bool inmovilizado = false, envenenado = false;
  double veneno = 0;
  bool encerrado = false, navega = false;
  bool teletransporta = false, estaEnPolo = false, dicePalabrasMagicas = false;
  std::string palabrasMagicas;

  // Alignment, faction and badge.
  bool pk = false;  // a criminal
  int puntosPK = 0;
  int ciudadanosMatados = 0, criminalesMatados = 0;
  bool esArmada = false, esLegion = false;
  int rangoFaccion = 0;
  bool insigniaPionero = false;

  // Home point of the resurrection rune.
  double roomRuna = 83, xRuna = 1328, yRuna = 1232;

  // Pets: [slot][0 live instance, 1 kind, 2 stored health, 3 home room]; live summons.
  std::array<std::array<double, 4>, 3> criaturasHijas{
      {{-1, -1, -1, -1}, {-1, -1, -1, -1}, {-1, -1, -1, -1}}};
  std::array<double, 3> criaturasInvocadas{-1, -1, -1};

  // Potion boosts.
  double maximoDopa = 4, dopaFuerza = 0, dopaAgilidad = 0, tiempoDopaMax = 90, tiempoDopa = 90;

  // The walk.
  double spd = 2.35, spdUltimoPaso = 1.46, pasosMax = 13, pasos = 0;
  bool puedeMoverse = true;
  double xInicio = 0, yInicio = 0, ultimaTecla = 0, direccion = 0, frame = 0;
  std::array<std::array<double, 5>, 4> index{};

  // Stored and loaded, never read by any rule.
  double idCuadroDestino = 0, alinear = 0;

  // The trees made half transparent over the player (neither stored nor loaded).
  std::vector<rt::InstanceId> arbolesVelados;

  void onCreate() override;
  void onStep() override;
  void onRoomStart() override;
  void onAlarm(int t) override;
  void onDraw() override;
  void onCollision(rt::Instance& otro) override;
  void onKeyPress(int key) override;
  const std::vector<int>& collisionKinds() const override;
  void fields(rt::Fields& f) override;

  // Removes the summoned creatures and the pets that are out; the pets' kinds, stored health
  // and home rooms stay, so they can be called back.
  void quitarCriaturasPresentes();
  // The melee swing of the attack key.
  void atacar();

  // Whether a step onto (tx, ty) is blocked: walls, characters, and water on foot or the shore
  // afloat.
  bool pasoBloqueado(double tx, double ty) const;

 private:
  void calcularTablas();
  void orientar();
  void empezarPaso();
  void seguirPaso();
  void actualizarTechos();
  void reubicar();
  void revisarEncierro();
  void completarPaso();
  void empezarMeditacion();
  void cortarTrabajo();
  void despertarAgitados();
  void tocarTeleport(telep& t);
  void recoger();
  void lanzarGolpe(npc_basic* objetivo);
  // The touch on the map: one a frame, at the end of the step.
  void atenderToque();
  void accionDeToque(int device, double tx, double ty, bool enVista, bool enFlechas);
  bool empezarPesca(double tx, double ty);
  void dispararArco(npc_basic* objetivo);
  void golpeDeArco(npc_basic& objetivo, int flecha);
  void lanzarHechizo(int device, double tx, double ty, npc_basic* objetivo, bool enFlechas);
  // False when the tap is ignored (on the arrow pad), so the aim stays.
  bool efectoDeHechizo(int n, const data::FilaHechizo& h, int device, double tx, double ty,
                       npc_basic* objetivo, bool enFlechas);
  void pagarHechizo(const data::FilaHechizo& h, bool palabras, bool cobrarMana = true);
  void romperInvisibilidad();
};

// The hit points and the mana a new character starts with.
double saludInicial(double constitucion);
double manaInicial(int clase, int nroRaza, double inteligencia);

// The columns of a pet's row in `criaturasHijas`.
constexpr int kMascotaId = 0, kMascotaObjeto = 1, kMascotaSalud = 2, kMascotaRoom = 3;

// The player's timers.
constexpr int kAlarmaAnimacion = 0, kAlarmaAtaque = 1, kAlarmaEnergia = 2, kAlarmaFinApuntar = 3,
              kAlarmaHambre = 4, kAlarmaFinInvisible = 5, kAlarmaPalabras = 6, kAlarmaVeneno = 7,
              kAlarmaEnvenenar = 8, kAlarmaReubicar = 9, kAlarmaEncerrado = 10, kAlarmaTrabajo = 11;

}  // namespace game
