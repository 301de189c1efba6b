// The defence ranges the faction garments' descriptions show. The garments are handed out on
// enlisting and cannot be sold, so their value is 0 and the text says so.
#include <array>
#include <string>

#include "data/items.h"

namespace data::tablas {

namespace {

// Per set, the ranges of its three ranks; both factions' garments of a rank share the range.
struct FilaDefensa {
  int primero;
  std::array<const char*, 3> rangoPorJerarquia;  // 3°, 2°, 1°
};

constexpr FilaDefensa kDefensas[] = {
    {164, {"12/17", "20/25", "25/30"}},
    {176, {"12/24", "25/32", "35/40"}},
    {188, {"12/17", "20/25", "25/30"}},
    {200, {"12/17", "15/26", "27/35"}},
};

}  // namespace

void ponerDefensaFaccion(Descripciones& d) {
  for (const FilaDefensa& f : kDefensas) {
    for (int k = 0; k < 12; ++k) {
      ParteDescripcion& p = d[f.primero + k];
      p.definida = true;
      p.parte = std::string(f.rangoPorJerarquia[(k / 2) % 3]) + " (No vendible)";
      p.valor = 0;
    }
  }
}

}  // namespace data::tablas
