// The spells a simulated player casts. They are the player's own spells (the cost, the words and
// the sound come from the player's spell table), cast from a player level on, with damage bases
// of their own by who is hit. Simulated players have no level: every gate reads the player's.
#pragma once

#include <array>

#include "data/hechizos_tabla.h"
#include "data/kind_numbers.h"

namespace data {

// A damage base: whole numbers from `desde` to `hasta`, both included; a `redondeado` one is a
// real in [desde, hasta) rounded to nearest. A base with `hasta` 0 is never cast at that victim.
struct BaseHechizoIA {
  double desde, hasta;
  bool redondeado;
};

struct FilaHechizoIA {
  int hechizo;      // the player's spell number, for its cost, words and sound
  int nivelMinimo;  // the player's level from which simulated players cast it
  int animacion;    // the kind of the animation made on the victim
  BaseHechizoIA criatura, rival, jugador;
};

constexpr BaseHechizoIA kSinBase{0, 0, false};

// The four attack spells, the strongest first, as the choice of a spell reads them.
constexpr int kAtaquesIA = 4;
constexpr int kApocalipsisIA = 0, kDescargaIA = 1, kTormentaIA = 2, kMisilIA = 3;
// clang-format off
inline constexpr std::array<FilaHechizoIA, kAtaquesIA> kAtaquesHechizoIA = {{
    {hechizoApocalipsis, 40, kinds::apocalipsis, kSinBase, {93, 97, false}, {200, 219, false}},
    {hechizoDescargaElectrica, 34, kinds::descarga_electrica, kSinBase, {81, 84, false}, {150, 184, false}},
    {hechizoTormentaDeFuego, 24, kinds::tormenta_de_fuego, {40, 60, true}, {55, 59, false}, {85, 114, false}},
    {hechizoMisilMagico, 1, kinds::misil_magico, {25, 35, true}, {27, 31, false}, {22, 31, false}},
}};
// clang-format on

inline constexpr FilaHechizoIA kInmovilizarIA{hechizoInmovilizar, 24,       kinds::inmovilizar,
                                              kSinBase,           kSinBase, kSinBase};

// Which of the four attack spells is the best that a level and an amount of mana reach (the
// mana maximum for the pass thresholds, the mana left for the cast); kAtaquesIA for none.
constexpr int mejorAtaqueIA(int nivel, double mana) {
  for (int i = 0; i < kAtaquesIA; ++i) {
    const FilaHechizoIA& f = kAtaquesHechizoIA[static_cast<size_t>(i)];
    if (nivel >= f.nivelMinimo && mana >= kTablaHechizos[static_cast<size_t>(f.hechizo)].mana)
      return i;
  }
  return kAtaquesIA;
}

// The thresholds a draw on [0, 10) must exceed for Descarga Eléctrica, Tormenta de Fuego and
// Misil Mágico to be cast, by the best spell the caster's mana maximum reaches (the last row:
// none but Misil Mágico). Apocalipsis, with its mana at hand, is always cast.
inline constexpr std::array<std::array<double, kAtaquesIA - 1>, kAtaquesIA> kUmbralesAtaqueIA = {{
    {2, 3.5, 10},
    {0, 2, 10},
    {0, 0, 3.5},
    {0, 0, 0},
}};

// The threshold a draw on [0, 10) must exceed for a simulated player to immobilise a rival or
// the player, by its class (fighter, caster, archer).
inline constexpr std::array<double, 3> kRandInmoIA = {6.5, 8.5, 7.5};

}  // namespace data
