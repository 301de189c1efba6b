// The five summoned kinds: what each brings to the fight and how it walks.
#pragma once

namespace data {

struct FilaInvocado {
  int kind;            // kinds::npc_..._invocado
  const char* objeto;  // the kind's name
  const char* nombre;  // the display name
  double saludMax, danoMeleeMin, danoMeleeMax, evasion, experiencia;
  double intervaloAtaque;                   // the attack clock's re-arm
  double primerAtaqueMin, primerAtaqueMax;  // the first attack's draw
  int frames;                               // walk frames per direction
  double periodo;                           // walk-frame timer re-arm count
  double danoHechizoMin, danoHechizoMax;    // the firestorm's draw; 0 for the rest
  bool lanza;                               // casts at simulated players instead of biting
};

// The row of a summoned kind; nullptr for any other kind.
const FilaInvocado* filaInvocado(int kind);

// The zombie a semi-warrior calls instead.
struct FilaLordZombie {
  const char* nombre;
  double salud, danoMeleeMin, danoMeleeMax, evasion, experiencia;
  const char* sprite;
};
inline constexpr FilaLordZombie kLordZombie{"Lord Zombie",        350, 45, 60, 80, 350,
                                            "spr_npc_lord_zombie"};

}  // namespace data
