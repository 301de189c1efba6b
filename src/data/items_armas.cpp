// The weapons: stabbing weapons, other melee weapons, staffs and bows, all of type "arma".
#include <array>

#include "data/items.h"

namespace data::tablas {

namespace {

// Skill numbers, with the same values as kSkillApunalar, kSkillArmas, kSkillMagia and
// kSkillArqueria. In this namespace kApunalar hides data::kApunalar, the trait bit of value 1, so
// the rows below get skill 4.
constexpr int kApunalar = 4, kCombateConArmas = 2, kMagia = 0, kArqueria = 12;

// The race codes are those razaAdmitida reads, with -1 for any race and 5 to 10 for groups. A
// nivel of 0 sets no requirement, whatever skill the row names.
struct FilaArma {
  int indice;
  const char* nombre;
  int raza;
  int skill;
  int nivel;
  unsigned clases;
};

// Each row carries its own index, so the rows need not be in order: 227 stands among the staffs.
// Item 4, for example, is for races 0, 3 and 4 (group 9) and classes 1 and 2, and asks for 55 in
// skill 4.
constexpr FilaArma kArmas[] = {
    {0, "Daga", -1, kApunalar, 0, kTodas},
    {1, "Daga +1", -1, kApunalar, 20, todasMenos({7})},
    {2, "Daga +2", -1, kApunalar, 35, todasMenos({7})},
    {3, "Daga +3", -1, kApunalar, 50, clases({1, 2, 4})},
    {4, "Daga +4", 9, kApunalar, 55, clases({1, 2})},
    {5, "Daga Templaria", 8, kApunalar, 80, clases({2})},
    {6, "Daga Infernal", 8, kApunalar, 87, clases({1})},
    {7, "Espada Corta", -1, kApunalar, 15, todasMenos({5, 7})},
    {8, "Espada Larga", -1, kCombateConArmas, 10, todasMenos({5, 7})},
    {9, "Hacha Orca", -1, kCombateConArmas, 20, todasMenos({1, 2, 5, 7})},
    {10, "Hacha Larga", -1, kCombateConArmas, 25, todasMenos({5, 7})},
    {11, "Sable", -1, kCombateConArmas, 37, todasMenos({5, 7})},
    {12, "Hacha Bárbara", -1, kCombateConArmas, 37, clases({4, 6, 8})},
    {13, "Hacha Doble Filo", -1, kCombateConArmas, 60, clases({4, 6, 8})},
    {14, "Cimitarra", -1, kCombateConArmas, 55, clases({2, 4, 6})},
    {15, "Espada de Plata", -1, kCombateConArmas, 70, clases({4, 6, 8})},
    {16, "Espada de Plata +1", -1, kCombateConArmas, 83, clases({4, 6, 8})},
    {17, "Espada Neithan", -1, kCombateConArmas, 97, clases({6, 8})},
    {18, "Vara de Fresno", -1, kMagia, 50, clases({7})},
    {19, "Bastón Nudoso", -1, kMagia, 60, clases({7})},
    {20, "Báculo Engarzado", -1, kMagia, 100, clases({7})},
    {227, "Báculo Delideral", -1, kMagia, 100, clases({5})},
    {21, "Arco Simple", -1, kArqueria, 0, todasMenos({5, 7})},
    {22, "Arco Simple Reforzado", -1, kArqueria, 30, todasMenos({5, 7})},
    {23, "Arco Compuesto", -1, kArqueria, 60, todasMenos({2, 4, 5, 7})},
    {24, "Arco de las Tinieblas", 8, kArqueria, 70, clases({3})},
    {25, "Arco de la Marca", -1, kArqueria, 90, clases({0, 3})},
    {26, "Arco Largo Engarzado", 7, kArqueria, 90, clases({0, 3})},
    {27, "Arco Élfico", 1, kArqueria, 100, clases({0})},
};

}  // namespace

// Touches only the records its rows name, and does not set their gender. The index goes into c
// without a check here, so c has to accept indices up to 227.
void ponerArmas(Catalogo& c) {
  for (const FilaArma& f : kArmas) {
    DatosItem& item = c[f.indice];
    item.tipoItem = "arma";
    item.razaItem = f.raza;
    item.nroSkillItem = f.skill;
    item.skillRequeridoItem = f.nivel;
    ponerClases(item, f.clases);
    item.nombreMostradoItem = f.nombre;
  }
}

}  // namespace data::tablas
