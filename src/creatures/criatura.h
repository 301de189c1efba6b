// The hostile creature that every creature kind of the world is: its record, filled at creation
// from the kind's row of the catalogue; its walk on the grid towards the player or the nearest
// simulated player; its blow on a timer; its taps; and its end, which leaves gold and an item on
// its cell and, in its home room, puts a new creature of its kind in the world at once.
#pragma once

#include <string>

#include "game/npc_basic.h"

namespace data {
struct FilaCriatura;
}

namespace game {

class pj;
class persona;

// The creature's timers.
enum AlarmaCriatura {
  kAlarmaPausa = 0,
  kAlarmaAnimacionNPC = 1,
  kAlarmaGolpe = 2,
  kAlarmaMostrar = 3,
  kAlarmaLiberar = 4,
  kAlarmaDobleToque = 5,
  kAlarmaUbicar = 6,  // a called pet's or a summon's move onto a free cell
  kAlarmaBuscarPersona = 8,
};

// The pause after each step, in frames.
inline constexpr double kPausaPaso = 15.45;

class criatura : public npc_basic {
 public:
  bool siguiendo = false;  // a step towards the target runs
  double xInicio = 0, yInicio = 0, spd = 2;
  bool envenena = false;  // its blow poisons
  double veneno = 0;
  rt::InstanceOrPlayer target;              // whom it hunts: the player, a simulated player or none
  rt::InstanceId personaRoom = rt::kNoone;  // the nearest simulated player, none when none
  double frame = 0;
  double intervaloAtaque = 120, ataque = 0, danoMeleeMin = 0, danoMeleeMax = 0;
  double oro = 0;        // the gold it leaves; 0 leaves none
  double itemDrop = -1;  // the item it leaves, one unit; -1 none
  double xOro = 0, yOro = 0;
  bool dobleClic = false, domable = false;
  double puntosDomaNPC = 0;
  double danoHechizoMin = 0, danoHechizoMax = 0;

  void onCreate() override;
  void onRoomStart() override;
  void onStep() override;
  void onAlarm(int t) override;
  void onDestroy() override;
  void onDraw() override;
  void fields(rt::Fields& f) override;

  // The kind's row, or nullptr for a kind outside the catalogue.
  const data::FilaCriatura* fila() const;
  bool marina() const;

 protected:
  // The player, unless unavailable, or the nearest simulated player; the animals add the pets'
  // own rule.
  virtual void elegirObjetivo();
  // What the second tap of a double tap does.
  virtual void accionDobleToque();
  void empezarPaso();
  void seguirPaso();
  void revisarToques();
  // Whether the cell 32 pixels along direction d is free of the player, walls, teleports,
  // water (land, for a sea creature) and every other character.
  bool celdaLibre(int d) const;
  // The attack on its clock: a spell for a casting kind, else a blow; the animals add the
  // pets' bite.
  virtual void golpear();
  // The blow on the player on the faced cell, with the shield and dodge rolls and, for a
  // venomous kind, the poison; and the blow on the simulated player it hunts.
  void golpeMeleeNPCaPJ();
  void golpeMeleeNPCaIA();
  bool hechicera() const;
  // The end of a killed creature: its loot on its cell, and a new one in its home room.
  void soltarBotin();
  void reaparecer();
  // The end of the pause after a step: the next may start.
  virtual void finDePausa();
  // Timer 4: free again.
  virtual void liberar();
  virtual int cuadrosCaminata() const;
  virtual double periodoCaminata() const;
  // Whether a point lies along its facing, within 16 pixels of its line; anywhere while free.
  bool enLinea(double vx, double vy) const;
  // Whether the second tap of a double tap closes the window at once.
  virtual bool segundoToqueCierraVentana() const { return true; }

 private:
  void aplicarFila(const data::FilaCriatura& f);
  void envenenar(pj& p);
  bool alcanzaConGolpe(const rt::Instance& victima) const;
  // The casting kinds' attack: a spell at the player or the simulated player it hunts, a blow
  // at an invisible player on the faced cell.
  void lanzarHechizo();
  void hechizoAlJugador(pj& p);
  void hechizoAPersona(persona& ia);
  void animar();
  const data::FilaCriatura* fila_ = nullptr;  // looked up once, at creation
  int cabeza_ = -1;
  double altoCabeza_ = 36;
};

}  // namespace game
