// The faction garments 164 to 211: four sets of twelve, one per class group. Each set holds six
// pairs (one per faction rank); the first of a pair fits Humano, Elfo and Elfo Oscuro, the
// second Enano and Gnomo and says so in its name.
#include <array>
#include <string>

#include "data/items.h"

namespace data::tablas {

namespace {

struct FilaSet {
  int primero;
  const char* prenda;  // the word the garments' names start with
  unsigned clases;
};

constexpr FilaSet kSets[] = {
    {164, "Armadura ", clases({2, 4, 5})},
    {176, "Armadura ", clases({0, 6})},
    {188, "Túnica ", clases({7})},
    {200, "Armadura ", clases({1, 3, 8})},
};

// From the lowest rank to the highest; "3°" is the first rank.
constexpr const char* kRangos[] = {
    "Imperial 3° Jerarquía",   "Imperial 2° Jerarquía",   "Imperial 1° Jerarquía",
    "Legionaria 3° Jerarquía", "Legionaria 2° Jerarquía", "Legionaria 1° Jerarquía"};

}  // namespace

void ponerPrendasFaccion(Catalogo& c) {
  for (const FilaSet& s : kSets) {
    for (int par = 0; par < static_cast<int>(std::size(kRangos)); ++par) {
      for (int enanoGnomo = 0; enanoGnomo < 2; ++enanoGnomo) {
        DatosItem& item = c[s.primero + 2 * par + enanoGnomo];
        item.tipoItem = "ropa";
        item.razaItem = enanoGnomo ? 6 : 5;
        ponerClases(item, s.clases);
        item.nombreMostradoItem =
            std::string(s.prenda) + kRangos[par] + (enanoGnomo ? " (E/G)" : "");
      }
    }
  }
}

}  // namespace data::tablas
