// The summoned creatures: they serve the player for a while, following it, turning on whatever
// strikes at it, biting that (wolves, zombies, the water elemental) or casting at hostile
// simulated players (the earth and fire elementals), and leave when their life runs out or a
// double tap dismisses them.
#pragma once

#include <string>

#include "creatures/criatura.h"
#include "data/kind_numbers.h"

namespace data {
struct FilaInvocado;
}
namespace rt {
class KindRegistry;
}

// Every summoned kind, once.
#define REINOS_LISTA_INVOCADOS(X) \
  X(npc_lobo_invocado)            \
  X(npc_zombie_invocado)          \
  X(npc_ele_agua_invocado)        \
  X(npc_ele_tierra_invocado)      \
  X(npc_ele_fuego_invocado)

namespace game {

class persona;

enum AlarmaInvocado { kAlarmaVida = 7, kAlarmaPalabrasInvocado = 9 };

class invocado_basic : public criatura {
 public:
  bool guardando = false;  // dismissed by a double tap
  bool dicePalabrasMagicas = false;
  std::string palabrasMagicas;

  void onCreate() override;
  void onAlarm(int t) override;
  void onDestroy() override;
  void onDraw() override;
  void fields(rt::Fields& f) override;

  bool lanzador() const;
  // A semi-warrior's zombie: stronger, with the hostile Lord Zombie's look.
  void hacerLordZombie();

 protected:
  void elegirObjetivo() override;
  void accionDobleToque() override;
  void golpear() override;
  void finDePausa() override;
  void liberar() override;
  int cuadrosCaminata() const override;
  double periodoCaminata() const override;
  bool segundoToqueCierraVentana() const override { return false; }

 private:
  void irse();
  void lanzarAPersona();
  void castigar(persona& ia);
  const data::FilaInvocado* filaInv_ = nullptr;
};

#define REINOS_INVOCADO(Nombre)               \
  class Nombre : public invocado_basic {      \
    RT_KIND(Nombre, npc_basic, kinds::Nombre) \
  };
REINOS_LISTA_INVOCADOS(REINOS_INVOCADO)
#undef REINOS_INVOCADO

void registerInvocados(rt::KindRegistry& k);

}  // namespace game
