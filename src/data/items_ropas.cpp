// Clothes and armours of type "ropa", all tested on "Tácticas de Combate"; the faction garments
// are built by their own rule elsewhere.
#include <array>

#include "data/items.h"

namespace data::tablas {

namespace {

// The number of "Tácticas de Combate", shared by the whole table, which is why the rows have no
// skill column.
constexpr int kTacticas = 1;
// Values of the gender column. kCualquiera is -1 because 0 already means a man.
constexpr int kCualquiera = -1, kHombre = 0, kMujer = 1;

// "Peleadores" are the classes that may wear mail: all but Bardo, Druida and Mago.
constexpr unsigned kMagos = clases({2, 4, 5, 7});
// Not the complement of kMagos: class 4 is in both sets, so it may wear the robes marked kMagos as
// well as mail. Changing one set does not adjust the other.
constexpr unsigned kPeleadores = todasMenos({2, 5, 7});

// No member has a default, so every row spells out all six. Gender, race and level are plain ints
// side by side; swapping two of them still compiles and gives a wrong garment.
struct FilaRopa {
  int indice;
  const char* nombre;
  int genero;
  // A race group, not always a single race. 5 covers Humano, Elfo and Elfo Oscuro, and 6 covers
  // Enano and Gnomo. 7 goes with the names marked H/E, and 2 is Elfo Oscuro alone, so a 7 and a 2
  // together cover what one 5 does.
  int raza;
  // The skill level the wearer needs, from 0 to 100 in this table.
  int nivel;
  unsigned clases;
};

// One garment may be spread over several rows that have to agree. "Cota de Mallas" is 75 for men
// of group 5, 76 for women of group 7, 214 for Elfo Oscuro women and 77 for both genders of group
// 6, all at level 30 with kPeleadores; a new level has to go into all four. The marks in the names
// are only text: the gender and race columns decide, and 54 is of group 6 with no mark at all.
constexpr FilaRopa kRopas[] = {
    {33, "Túnica Roja", kCualquiera, 5, 0, kMagos},
    {34, "Túnica Roja (E/G)", kCualquiera, 6, 0, kMagos},
    {35, "Túnica de Monje", kCualquiera, 5, 0, kMagos},
    {36, "Túnica de Mago", kCualquiera, 5, 0, kMagos},
    {37, "Túnica Morghai", kCualquiera, 5, 53, kMagos},
    {38, "Túnica Morghai (E/G)", kCualquiera, 6, 53, kMagos},
    {39, "Túnica de la Cruz", kCualquiera, 5, 0, kTodas},
    {40, "Túnica Azul", kCualquiera, 5, 0, kMagos},
    {41, "Túnica Legendaria", kCualquiera, 5, 85, clases({2, 7})},
    {42, "Túnica Legendaria (E/G)", kCualquiera, 6, 85, clases({2, 7})},
    {43, "Túnica de Druida", kCualquiera, 5, 63, kMagos},
    {44, "Túnica de Druida (E/G)", kCualquiera, 6, 63, kMagos},
    // 45 to 47 differ only in their picture.
    {45, "Ropa Común", kCualquiera, 5, 0, kTodas},
    {46, "Ropa Común", kCualquiera, 5, 0, kTodas},
    {47, "Ropa Común", kCualquiera, 5, 0, kTodas},
    {48, "Ropa Común (M-H/E)", kMujer, 7, 0, kTodas},
    {49, "Ropa Común (E/G)", kHombre, 6, 0, kTodas},
    {50, "Ropa Común (M-E/G)", kMujer, 6, 0, kTodas},
    {51, "Ropa de Clan (H/E)", kCualquiera, 7, 0, kTodas},
    {52, "Vestido Azul (M-H/E)", kMujer, 7, 0, kTodas},
    {53, "Ropa de Pordiosero (H/E)", kCualquiera, 7, 0, kTodas},
    {54, "Ropa de Obispo", kCualquiera, 6, 0, kTodas},
    {55, "Ropa de Campesino", kCualquiera, 5, 25, kTodas},
    {56, "Ropa de Campesino (E/G)", kCualquiera, 6, 25, kTodas},
    {57, "Ropa de Carpintero", kCualquiera, 5, 0, kTodas},
    {58, "Ropa de Minero", kCualquiera, 5, 43, kTodas},
    {59, "Ropa de Minero (E/G)", kCualquiera, 6, 43, kTodas},
    {60, "Vestido Negro (M-E/G)", kMujer, 6, 0, kTodas},
    {61, "Vestido Indulgente (M-H/E)", kMujer, 7, 45, kTodas},
    {62, "Ropa Estuario (M-H/E)", kMujer, 7, 25, kTodas},
    {63, "White Lady (M-H/E)", kMujer, 7, 37, kTodas},
    {64, "Vestido de Novia Sensual (M-H/E)", kMujer, 7, 0, kTodas},
    {65, "Vestido de Novia Sensual (M-EO)", kMujer, 2, 0, kTodas},
    {66, "Vestido de Bruja (M-H/E)", kMujer, 7, 45, clases({7})},
    {67, "Vestido de Bruja (M-EO)", kMujer, 2, 45, clases({7})},
    {68, "Ropa Invernal", kHombre, 5, 45, kTodas},
    {69, "Ropa Invernal (M)", kMujer, 5, 45, kTodas},
    {70, "Ropa Invernal (E/G)", kCualquiera, 6, 45, kTodas},
    {71, "Ropa Común (M-EO)", kMujer, 2, 0, kTodas},
    {72, "Armadura de Cuero (H/E)", kHombre, 7, 20, kPeleadores},
    {73, "Armadura de Cuero (M-H/E)", kMujer, 7, 20, kPeleadores},
    {74, "Armadura de Cuero (E/G)", kCualquiera, 6, 20, kPeleadores},
    {75, "Cota de Mallas", kHombre, 5, 30, kPeleadores},
    {76, "Cota de Mallas (M-H/E)", kMujer, 7, 30, kPeleadores},
    {77, "Cota de Mallas (E/G)", kCualquiera, 6, 30, kPeleadores},
    {78, "Armadura de las Sombras", kCualquiera, 5, 60, clases({1})},
    {79, "Armadura de Placas", kCualquiera, 5, 63, clases({4, 6, 8})},
    {80, "Armadura de Placas (E/G)", kCualquiera, 6, 63, clases({4, 6, 8})},
    {81, "Armadura de Placas Azul (M)", kMujer, 5, 75, clases({4, 8})},
    {82, "Armadura de Placas Roja (M-H/E)", kMujer, 7, 75, clases({4, 8})},
    {83, "Armadura de Cazador (H/E)", kCualquiera, 7, 63, clases({0, 3})},
    {84, "Armadura de Cazador (E/G)", kCualquiera, 6, 63, clases({0, 3})},
    {85, "Armadura de Herrero", kCualquiera, 5, 0, kTodas},
    {86, "Armadura de la Ciénaga", kCualquiera, 5, 80, clases({3, 4, 6, 8})},
    {87, "Trampa Visual (M-E/H)", kMujer, 7, 75, clases({4, 8})},
    {88, "Armadura de Placas +1", kCualquiera, 5, 80, clases({4, 6, 8})},
    {89, "Armadura Bruñida", kCualquiera, 6, 85, clases({4, 6, 8})},
    {90, "Armadura de Placas +2", kCualquiera, 5, 85, clases({0, 3})},
    {91, "Armadura Escarlata", kCualquiera, 5, 100, clases({6, 8})},
    {92, "Armadura Legendaria", kCualquiera, 5, 100, clases({6, 8})},
    // The Elfo Oscuro variants of 72, 73, 76, 83 and 82.
    {212, "Armadura de Cuero (EO)", kHombre, 2, 20, kPeleadores},
    {213, "Armadura de Cuero (M-EO)", kMujer, 2, 20, kPeleadores},
    {214, "Cota de Mallas (M-EO)", kMujer, 2, 30, kPeleadores},
    {215, "Armadura de Cazador (EO)", kCualquiera, 2, 63, clases({0, 3})},
    {216, "Armadura de Placas Roja (M-EO)", kMujer, 2, 75, clases({4, 8})},
    // The legendary armours the expert smith makes.
    {222, "Armadura Ozgarth", kHombre, 5, 100, kPeleadores},
    {223, "Armadura Ozgarth (M)", kMujer, 5, 100, kPeleadores},
    {224, "Armadura Ozgarth (E/G)", kCualquiera, 6, 100, kPeleadores},
    {225, "Túnica Ozgarth", kCualquiera, 5, 100, clases({2, 5, 7})},
    {226, "Túnica Ozgarth (E/G)", kCualquiera, 6, 100, clases({2, 5, 7})},
};

}  // namespace

// The rows use 33 to 92, 212 to 216 and 222 to 226. ponerPrendasFaccion, ponerOtros and
// ponerPergaminos write other indices, so the order in which these four run does not change the
// result.
void ponerRopas(Catalogo& c) {
  for (const FilaRopa& f : kRopas) {
    // It has to be a reference; with a copy, the assignments below would never reach the
    // catalogue.
    DatosItem& item = c[f.indice];
    item.tipoItem = "ropa";
    item.generoItem = f.genero;
    item.razaItem = f.raza;
    // Set even for rows of level 0, so common clothes also carry skill number 1, with 0 as the
    // level required.
    item.nroSkillItem = kTacticas;
    item.skillRequeridoItem = f.nivel;
    ponerClases(item, f.clases);
    item.nombreMostradoItem = f.nombre;
  }
}

}  // namespace data::tablas
