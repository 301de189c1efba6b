// What keeps a simulated player going: its potions, the end of an immobilisation by time or by
// its own spell, and the end of the words it speaks.
#pragma once

#include "data/hechizos_tabla.h"

namespace game {

class persona;

// From this level of the player on, a held simulated player frees itself by its spell and pays
// its mana instead of being freed with a text.
inline constexpr int kNivelRemoverIA = 16;
inline constexpr double kManaRemoverIA = data::kTablaHechizos[data::hechizoRemoverParalisis].mana;
inline constexpr const char* kPalabrasRemoverIA =
    data::kTablaHechizos[data::hechizoRemoverParalisis].palabras;

// The spell timer's usual wait: shorter while it fights.
double esperaHechizoIA(persona& ia);

// Timer 6: health first, then mana; the next check comes sooner after a drink.
void pocionPersona(persona& ia);
// Timer 7: it may free itself now, and its spell timer comes at half its wait.
void puedeRemoversePersona(persona& ia);
// Timer 4: the end of an immobilisation.
void liberarPersona(persona& ia);
// Timer 9: the spoken words end.
void finPalabrasPersona(persona& ia);

}  // namespace game
