// Helmets, hats and shields: any gender, any race; the hats ask for "Resistencia Mágica".
#include <array>

#include "data/items.h"

namespace data::tablas {

namespace {

// The same numbers as kSkillTacticas, kSkillEscudos and kSkillResistenciaMagica; they end up as
// the index into the wearer's skills.
constexpr int kTacticas = 1, kDefensaEscudos = 6, kResistenciaMagica = 17;

// The type is held per row because helmets and shields share the table. There is no race field, as
// no row restricts it.
struct FilaEquipo {
  int indice;
  const char* nombre;
  const char* tipo;
  int skill;
  int nivel;
  unsigned clases;
};

constexpr FilaEquipo kEquipo[] = {
    {93, "Casco de Hierro", "casco", kTacticas, 15, todasMenos({5, 7})},
    {94, "Casco de Hierro Completo", "casco", kTacticas, 70, todasMenos({2, 5, 7})},
    {95, "Casco de Plata", "casco", kTacticas, 80, todasMenos({2, 3, 5, 7})},
    {96, "Sombrero de Principiante", "casco", kResistenciaMagica, 50, clases({7})},
    {97, "Sombrero de Hechicero", "casco", kResistenciaMagica, 100, clases({7})},
    {98, "Escudo de Tortuga", "escudo", kDefensaEscudos, 0, todasMenos({0, 3, 7})},
    {99, "Escudo de Hierro", "escudo", kDefensaEscudos, 50, clases({1, 4, 6, 8})},
    {100, "Escudo Imperial", "escudo", kDefensaEscudos, 63, clases({4, 6, 8})},
};

}  // namespace

// Race and gender are not written here, so "any" depends on the records already holding -1 in both
// fields when this runs.
void ponerCascosEscudos(Catalogo& c) {
  for (const FilaEquipo& f : kEquipo) {
    DatosItem& item = c[f.indice];
    item.tipoItem = f.tipo;
    item.nroSkillItem = f.skill;
    item.skillRequeridoItem = f.nivel;
    ponerClases(item, f.clases);
    item.nombreMostradoItem = f.nombre;
  }
}

}  // namespace data::tablas
