// The creature catalogue: one row of fixed numbers for every hostile creature and tameable
// animal kind. The shared creature code reads its kind's row at creation; nothing here changes
// at run time.
#pragma once

#include <span>

namespace data {

enum class Familia { Melee, Venenosa, Hechicera, Fria, Marina, Animal };

struct FilaCriatura {
  int kind;            // kinds::npc_...
  const char* objeto;  // the kind's name, "npc_murcielago"
  const char* nombre;  // the display name, "Murciélago"
  double saludMax, ataque, evasion, experiencia;
  double factorOro;    // the gold pile is pj.modOro x this; 0 drops no gold
  int itemDrop;        // the one item left on death (quantity 1); -1 none
  int frames;          // images per direction in the sprite: image frames * d + f
  int framesCaminata;  // how many of them the walk cycle shows
  double periodo;      // walk-frame timer re-arm count
  const char* cabeza;  // head sprite drawn over the body, nullptr for none
  double altoCabeza;   // how far above the position the head is drawn; 0 without a head
  bool marina;         // lives, walks and respawns on open water
  bool domable;        // a druid may tame it
  double puntosDoma;   // taming threshold; 0 when not tameable
  double veneno;       // health lost per poison tick it hands out; 0 when it does not poison
  double danoHechizoMin, danoHechizoMax;  // spell damage draw; both 0 for non-casters
  Familia familia;
};

// The row of a kind; nullptr for a kind outside the catalogue.
const FilaCriatura* filaCriatura(int kind);
std::span<const FilaCriatura> catalogoCriaturas();

// What a spell-casting kind casts: the animation made on its victim and the sound of the cast;
// a paralyser casts these for its discharge and paralyses instead on some casts.
struct HechizoCriatura {
  int kind;
  int animacion;  // kinds::... of the animation on the victim
  int sonido;
  bool paraliza;
};

// The spell of a casting kind; nullptr for every other kind.
const HechizoCriatura* hechizoCriatura(int kind);

// The melee damage bounds: ataque x 0.5 and x 0.65, an exact half going to the even neighbour.
double danoMeleeMin(const FilaCriatura& fila);
double danoMeleeMax(const FilaCriatura& fila);

}  // namespace data
