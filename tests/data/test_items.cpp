// The item catalogue: the first and last record of every band against rows typed out
// independently here (item-facts.tsv pins every row), the table's invariants, the usability
// test's order of failures, the legendary armour choice, the sellable rule, the index bands,
// and the empty record for indices outside the catalogue.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <string>
#include <vector>

#include "data/items.h"

namespace {

using data::DatosItem;
using data::Usabilidad;

// The value -1 admits everyone, while 0 and up name a single gender, race or race group.
constexpr int X = -1;  // any gender / any race
constexpr int H = 0, M = 1;

// Classes: "*" every class, "2457" exactly those, "-57" every class but those.
std::array<int, 9> flags(const std::string& c) {
  std::array<int, 9> f{};
  if (c == "*") f.fill(1);
  // The leading minus turns the meaning round: the array starts full of ones and the digits listed
  // are cleared. For "-57" slots 5 and 7 become 0 and the other seven stay 1; for "2457" the array
  // starts at zero and four slots become 1.
  const bool menos = !c.empty() && c[0] == '-';
  if (menos) f.fill(1);
  // Characters that are not digits from 0 to 8 are skipped, which covers the minus and the star
  // and keeps the index within the nine slots.
  for (char ch : c)
    if (ch >= '0' && ch <= '8') f[ch - '0'] = menos ? 0 : 1;
  return f;
}

// The skill field is the index of the skill asked for and the level field is how much of it is
// needed; a level of 0 is met by anyone. The classes are written in the short notation that flags
// expands.
struct Fila {
  int i;
  const char* nombre;
  const char* tipo;
  int genero, raza, skill, nivel;
  const char* clases;
};

// clang-format off
const Fila kEsperado[] = {
  {0, "Daga", "arma", X, X, 4, 0, "*"},
  {7, "Espada Corta", "arma", X, X, 4, 15, "-57"},
  {8, "Espada Larga", "arma", X, X, 2, 10, "-57"},
  {17, "Espada Neithan", "arma", X, X, 2, 97, "68"},
  {18, "Vara de Fresno", "arma", X, X, 0, 50, "7"},
  {20, "Báculo Engarzado", "arma", X, X, 0, 100, "7"},
  {21, "Arco Simple", "arma", X, X, 12, 0, "-57"},
  {27, "Arco Élfico", "arma", X, 1, 12, 100, "0"},
  {28, "Piel de Lobo", "recogible", X, X, 0, 0, "*"},
  {29, "Flecha", "flecha", X, X, 0, 0, "*"},
  {32, "Flecha Incendiaria", "flecha", X, X, 0, 0, "*"},
  {33, "Túnica Roja", "ropa", X, 5, 1, 0, "2457"},
  {44, "Túnica de Druida (E/G)", "ropa", X, 6, 1, 63, "2457"},
  {45, "Ropa Común", "ropa", X, 5, 1, 0, "*"},
  {71, "Ropa Común (M-EO)", "ropa", M, 2, 1, 0, "*"},
  {72, "Armadura de Cuero (H/E)", "ropa", H, 7, 1, 20, "-257"},
  {92, "Armadura Legendaria", "ropa", X, 5, 1, 100, "68"},
  {93, "Casco de Hierro", "casco", X, X, 1, 15, "-57"},
  {97, "Sombrero de Hechicero", "casco", X, X, 17, 100, "7"},
  {98, "Escudo de Tortuga", "escudo", X, X, 6, 0, "-037"},
  {100, "Escudo Imperial", "escudo", X, X, 6, 63, "468"},
  {101, "Manzana", "comida", X, X, 0, 0, "*"},
  {115, "Caballito de Mar", "comida", X, X, 0, 0, "*"},
  {116, "Agua", "bebida", X, X, 0, 0, "*"},
  {119, "Jugo de Frutas", "bebida", X, X, 0, 0, "*"},
  {120, "Curar Veneno", "hechizo", X, X, 0, 0, "-06"},
  {139, "Invocar Mascotas", "hechizo", X, X, 0, 0, "5"},
  {140, "Laúd", "laud", X, X, 0, 0, "2"},
  {143, "Poción Violeta", "pocion", X, X, 0, 0, "*"},
  {144, "Barca", "barca", X, X, 14, 70, "*"},
  {145, "Runa de Resurrección", "runa", X, X, 0, 0, "*"},
  {159, "Costurero", "trabajo", X, X, 0, 0, "*"},
  {160, "Piel de Oso Pardo", "recogible", X, X, 0, 0, "*"},
  {163, "Escamas de Ozgarth", "recogible", X, X, 0, 0, "*"},
  {164, "Armadura Imperial 3° Jerarquía", "ropa", X, 5, 0, 0, "245"},
  {175, "Armadura Legionaria 1° Jerarquía (E/G)", "ropa", X, 6, 0, 0, "245"},
  {176, "Armadura Imperial 3° Jerarquía", "ropa", X, 5, 0, 0, "06"},
  {188, "Túnica Imperial 3° Jerarquía", "ropa", X, 5, 0, 0, "7"},
  {199, "Túnica Legionaria 1° Jerarquía (E/G)", "ropa", X, 6, 0, 0, "7"},
  {200, "Armadura Imperial 3° Jerarquía", "ropa", X, 5, 0, 0, "138"},
  {211, "Armadura Legionaria 1° Jerarquía (E/G)", "ropa", X, 6, 0, 0, "138"},
  {212, "Armadura de Cuero (EO)", "ropa", H, 2, 1, 20, "-257"},
  {216, "Armadura de Placas Roja (M-EO)", "ropa", M, 2, 1, 75, "48"},
  {217, "Flecha Paralizante", "flecha", X, X, 0, 0, "*"},
  {218, "Poción Amarilla", "pocion", X, X, 0, 0, "*"},
  {221, "Poción Blanca", "pocion", X, X, 0, 0, "06"},
  {222, "Armadura Ozgarth", "ropa", H, 5, 1, 100, "-257"},
  {226, "Túnica Ozgarth (E/G)", "ropa", X, 6, 1, 100, "257"},
  {227, "Báculo Delideral", "arma", X, X, 0, 100, "5"},
};
// clang-format on

void esperarRegistroVacio(const DatosItem& d) {
  // The empty record refuses nobody: any gender, any race, all nine classes and a skill level of
  // 0. Code that must reject an empty slot therefore has to look at the type and not at usability.
  EXPECT_EQ(d.tipoItem, data::TipoItem::Ninguno);
  EXPECT_EQ(d.generoItem, -1);
  EXPECT_EQ(d.razaItem, -1);
  EXPECT_EQ(d.nroSkillItem, 0);
  EXPECT_EQ(d.skillRequeridoItem, 0);
  EXPECT_EQ(d.claseValida, flags("*"));
  EXPECT_EQ(d.nombreMostradoItem, "Vacío");
}

TEST(ItemsCatalogo, TheEndsOfEveryBandMatchTheirRows) {
  for (const Fila& f : kEsperado) {
    const int k = f.i;
    SCOPED_TRACE("item " + std::to_string(k));
    // The record is built from the index alone and compared field by field; the name is then asked
    // for a second time through the direct lookup, so the two ways to it must agree.
    const DatosItem d = data::configurarItem(k);
    EXPECT_EQ(data::palabraTipo(d.tipoItem), f.tipo);
    EXPECT_EQ(d.generoItem, f.genero);
    EXPECT_EQ(d.razaItem, f.raza);
    EXPECT_EQ(d.nroSkillItem, f.skill);
    EXPECT_EQ(d.skillRequeridoItem, f.nivel);
    EXPECT_EQ(d.claseValida, flags(f.clases));
    EXPECT_EQ(d.nombreMostradoItem, f.nombre);
    EXPECT_EQ(data::nombreItem(k), f.nombre);
  }
}

// What every row of the table holds, whatever its item: each row at its own index, with a type,
// a name, a description and a picture; each trait and range on the type it belongs to.
TEST(ItemsCatalogo, EveryRowKeepsTheTableInvariants) {
  using T = data::TipoItem;
  // Runs over the whole table rather than the samples above, so a row added later is held to the
  // same rules without touching this test.
  for (int i = 0; i < data::kItems; ++i) {
    SCOPED_TRACE("item " + std::to_string(i));
    const data::FilaItem& f = data::filaItem(i);
    // Lookups go by position, so a row inserted or moved without renumbering would hand out
    // another item's data.
    EXPECT_EQ(f.indice, i);
    EXPECT_NE(f.tipo, T::Ninguno);
    EXPECT_NE(std::string(f.nombre), "");
    EXPECT_NE(std::string(f.descripcion), "");
    EXPECT_NE(f.familia, data::FamiliaDibujo::Ninguna);
    // Traits that make sense on a weapon only. The check runs one way: a row with one of them must
    // be a weapon, but a weapon may have none.
    const unsigned deArma =
        data::kApunalar | data::kCuerpoACuerpo | data::kBaculo | data::kArco | data::kArmaDePersona;
    if (f.rasgos & deArma) {
      EXPECT_EQ(f.tipo, T::Arma);
    }
    // Unlike the weapon traits this one holds both ways: each spell item has the scroll trait and
    // nothing else does.
    EXPECT_EQ((f.rasgos & data::kPergamino) != 0, f.tipo == T::Hechizo);
    const unsigned deRopa =
        data::kPrendaDeFaccion | data::kArmaduraLegendaria | data::kCuentaContraIA;
    if (f.rasgos & deRopa) {
      EXPECT_EQ(f.tipo, T::Ropa);
    }
    // A weapon is one kind of weapon at most.
    const unsigned clases =
        f.rasgos & (data::kApunalar | data::kCuerpoACuerpo | data::kBaculo | data::kArco);
    // Taking 1 away and masking clears the lowest bit that is set, so the result is 0 when there
    // is at most one bit. With a single bit, 4 & 3 is 0; with two, 5 & 4 leaves 4 and the check
    // fails. The trait kArmaDePersona is left out of the mask, as it may stand beside one of these
    // four.
    EXPECT_EQ(clases & (clases - 1), 0u);
    // The four picture names are filled in exactly on their own type: a garment must have a body
    // and nothing else may, and the same goes for weapon, shield and helmet.
    EXPECT_EQ(std::string(f.cuerpo) != "", f.tipo == T::Ropa);
    EXPECT_EQ(std::string(f.arma) != "", f.tipo == T::Arma);
    EXPECT_EQ(std::string(f.escudo) != "", f.tipo == T::Escudo);
    EXPECT_EQ(std::string(f.casco) != "", f.tipo == T::Casco);
    // The flag hay tells whether the range is present at all. An absent range says nothing about
    // the type, so garments and helmets without one are allowed.
    if (f.defensaRopa.hay) {
      EXPECT_EQ(f.tipo, T::Ropa);
    }
    if (f.defensaCasco.hay) {
      EXPECT_EQ(f.tipo, T::Casco);
    }
    if (f.armaPJ.hay || f.armaIA.hay || f.arcoIA.hay) {
      EXPECT_EQ(f.tipo, T::Arma);
    }
    if (f.flechaPJ.hay || f.flechaIA.hay) {
      EXPECT_EQ(f.tipo, T::Flecha);
    }
    for (const data::RangoItem* r : {&f.defensaRopa, &f.defensaCasco, &f.armaPJ, &f.flechaPJ,
                                     &f.armaIA, &f.arcoIA, &f.flechaIA})
      if (r->hay) {
        // Equal ends are allowed and stand for a fixed value; reversed ends would leave an empty
        // range to draw from.
        EXPECT_LE(r->desde, r->hasta);
      }
    // Food and drink must restore something, and no other type may have points.
    EXPECT_EQ(f.puntos > 0, f.tipo == T::Comida || f.tipo == T::Bebida);
    // Garments handed out on enlisting are worth nothing; everything else has a price.
    EXPECT_EQ(f.valor == 0, data::esPrendaDeFaccion(i));
  }
}

TEST(ItemsCatalogo, IndicesOutsideTheCatalogueGiveTheEmptyRecord) {
  // The last item is 227, so 228 is the first index past the end and -1 the first before the
  // start. The two extremes of int would expose any arithmetic done on the index before its range
  // is checked.
  for (int i : {-1, 228, 229, -2, 1000, INT_MIN, INT_MAX}) {
    SCOPED_TRACE("index " + std::to_string(i));
    esperarRegistroVacio(data::configurarItem(i));
    EXPECT_EQ(data::nombreItem(i), "");
    // An index with no item still counts as sellable, because the rule refuses the faction
    // garments alone. A true answer therefore does not show that the item exists.
    EXPECT_TRUE(data::itemVendible(i));
    const data::datosDescripcion d = data::descripcionItem(i);
    EXPECT_EQ(d.textoDescripcion, "");
    EXPECT_EQ(d.valorItem, 0);
  }
  // A default slot reads as empty too: the record's own defaults are the empty record.
  esperarRegistroVacio(DatosItem{});
}

TEST(ItemsCatalogo, MerchantsBuyEverythingButTheFactionGarments) {
  // The range starts below 0 and runs past 227 on purpose, so the answer for indices without an
  // item is pinned as well.
  for (int i = -5; i <= 235; ++i)
    EXPECT_EQ(data::itemVendible(i), !(i >= 164 && i <= 211)) << "item " << i;
}

// Saves and the driver hold an item's type as its word; every type goes there and back, and a
// word that names no type is the empty slot's.
TEST(ItemsTipo, EveryTypeGoesToItsWordAndBack) {
  using T = data::TipoItem;
  // One list serves both directions, so a new type needs its word here once. If two types shared a
  // word, the way back could return only one of them and the other's row would fail.
  const struct {
    T tipo;
    const char* palabra;
  } kCasos[] = {{T::Ninguno, ""},        {T::Arma, "arma"},     {T::Barca, "barca"},
                {T::Bebida, "bebida"},   {T::Casco, "casco"},   {T::Comida, "comida"},
                {T::Escudo, "escudo"},   {T::Flecha, "flecha"}, {T::Hechizo, "hechizo"},
                {T::Laud, "laud"},       {T::Lena, "lena"},     {T::Lingote, "lingote"},
                {T::Mineral, "mineral"}, {T::Pocion, "pocion"}, {T::Recogible, "recogible"},
                {T::Ropa, "ropa"},       {T::Runa, "runa"},     {T::Trabajo, "trabajo"}};
  for (const auto& c : kCasos) {
    SCOPED_TRACE(c.palabra);
    EXPECT_EQ(data::palabraTipo(c.tipo), c.palabra);
    EXPECT_EQ(data::tipoDePalabra(c.palabra), c.tipo);
  }
  // Only an exact match counts: a capital, a trailing space, a plural or an accented spelling
  // gives no type. The words in use are written without accents, so "lena" is known and "leña" is
  // not.
  for (const char* w : {"Arma", "arma ", "armas", "leña", "poción", "?", "vacio"})
    EXPECT_EQ(data::tipoDePalabra(w), T::Ninguno) << w;
  // A number that matches none of the types gets the empty word instead of reading past the end of
  // a table.
  EXPECT_EQ(data::palabraTipo(static_cast<T>(200)), "");
}

TEST(ItemsBandas, EachBandHoldsExactlyItsIndices) {
  struct Banda {
    const char* nombre;
    // Each band is tested through a pointer to its own predicate, which lets one loop cover all
    // seven.
    bool (*enBanda)(int);
    // A list of inclusive ranges, because a band may be split: the staffs are 18 to 20 and then
    // 227 alone.
    std::vector<std::pair<int, int>> rangos;
  };
  const Banda bandas[] = {
      {"stabbing", data::esArmaApunalar, {{0, 7}}},
      {"melee", data::esArmaCuerpoACuerpo, {{8, 17}}},
      {"staff", data::esBaculo, {{18, 20}, {227, 227}}},
      {"bow", data::esArco, {{21, 27}}},
      {"scroll", data::esPergamino, {{120, 139}}},
      {"faction garment", data::esPrendaDeFaccion, {{164, 211}}},
      {"legendary armour", data::esArmaduraLegendaria, {{222, 226}}},
  };
  for (const Banda& b : bandas) {
    // Each index from -3 to 231 is tried on each band, so the neighbours of both ends and the
    // indices outside the catalogue must be refused too.
    for (int i = -3; i <= 231; ++i) {
      bool esperado = false;
      for (auto [desde, hasta] : b.rangos) esperado = esperado || (i >= desde && i <= hasta);
      EXPECT_EQ(b.enBanda(i), esperado) << b.nombre << " " << i;
    }
  }
}

// Every skill at 0 but one.
std::array<double, 18> conSkill(int skill, double nivel) {
  // The skill must be an index from 0 to 17. The braces set the remaining skills to zero, so a
  // case fails for want of skill unless it raises the right one.
  std::array<double, 18> s{};
  s[skill] = nivel;
  return s;
}

TEST(ItemsUsabilidad, FirstFailingConditionInOrderRaceGenderClassSkill) {
  // One wearer against one item: the skill and level fill a single slot, and the expected answer
  // is the first condition that fails.
  struct Caso {
    const char* que;
    int item, raza, genero, clase, skill;
    double nivel;
    Usabilidad esperado;
  };
  // The witch dress cases show the order by repairing one failure at a time: with all four wrong
  // the answer is race, with the race right it is gender, then class, then skill at 44, and at 45
  // the dress is usable. The pairs 49 and 50, and 69 and 70, show that the required level itself
  // is enough. A class of 9 must come back as refused, without reading beyond the nine class
  // flags.
  const Caso casos[] = {
      {"dagger asks Apuñalar 0: met by 0", 0, 0, H, 7, 4, 0, Usabilidad::Usable},
      {"Daga +1 refuses the Mago", 1, 0, H, 7, 4, 100, Usabilidad::Clase},
      {"Daga +3 below its level", 3, 0, H, 2, 4, 49, Usabilidad::Skill},
      {"Daga +3 at its level", 3, 0, H, 2, 4, 50, Usabilidad::Usable},
      {"the wrong skill high does not help", 144, 0, H, 0, 1, 100, Usabilidad::Skill},
      {"boat below Navegación 70", 144, 0, H, 0, 14, 69, Usabilidad::Skill},
      {"boat at Navegación 70", 144, 0, H, 0, 14, 70, Usabilidad::Usable},
      {"EO bride dress, EO woman", 65, 2, M, 0, 0, 0, Usabilidad::Usable},
      {"H/E bride dress, EO woman", 64, 2, M, 0, 0, 0, Usabilidad::Raza},
      {"H/E bride dress, Humano man", 64, 0, H, 0, 0, 0, Usabilidad::Genero},
      {"EO bride dress, Humano man: race first", 65, 0, H, 0, 0, 0, Usabilidad::Raza},
      {"witch dress, all four fail", 66, 2, H, 6, 1, 0, Usabilidad::Raza},
      {"witch dress, gender class skill fail", 66, 0, H, 6, 1, 0, Usabilidad::Genero},
      {"witch dress, class and skill fail", 66, 0, M, 6, 1, 0, Usabilidad::Clase},
      {"witch dress, skill fails", 66, 1, M, 7, 1, 44, Usabilidad::Skill},
      {"witch dress, all met", 66, 1, M, 7, 1, 45, Usabilidad::Usable},
      {"group 9 refuses Elfo", 4, 1, H, 1, 4, 100, Usabilidad::Raza},
      {"group 9 admits Enano", 4, 3, M, 1, 4, 55, Usabilidad::Usable},
      {"group 8 refuses Humano", 5, 0, H, 2, 4, 100, Usabilidad::Raza},
      {"Elfo only refuses Elfo Oscuro", 27, 2, H, 0, 12, 100, Usabilidad::Raza},
      {"Gnomo Clérigo, E/G garment", 165, 4, M, 4, 0, 0, Usabilidad::Usable},
      {"Gnomo Clérigo, plain garment", 164, 4, M, 4, 0, 0, Usabilidad::Raza},
      {"Humano Mago, tunic", 188, 0, H, 7, 0, 0, Usabilidad::Usable},
      {"Humano Mago, E/G tunic", 189, 0, H, 7, 0, 0, Usabilidad::Raza},
      {"Humano Mago, set 164", 164, 0, H, 7, 0, 0, Usabilidad::Clase},
      {"Humano Mago, set 176", 176, 0, H, 7, 0, 0, Usabilidad::Clase},
      {"Humano Mago, set 200", 200, 0, H, 7, 0, 0, Usabilidad::Clase},
      {"Elfo Oscuro Guerrero, 176", 176, 2, H, 6, 0, 0, Usabilidad::Usable},
      {"Enano Guerrero, 177", 177, 3, H, 6, 0, 0, Usabilidad::Usable},
      {"Elfo Guerrero, 188", 188, 1, H, 6, 0, 0, Usabilidad::Clase},
      {"Elfo Guerrero, 200", 200, 1, H, 6, 0, 0, Usabilidad::Clase},
      {"class outside 0 to 8", 0, 0, H, 9, 4, 0, Usabilidad::Clase},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(data::puedeUsarItem(data::configurarItem(c.item), c.raza, c.genero, c.clase,
                                  conSkill(c.skill, c.nivel)),
              c.esperado)
        << c.que;
  }
}

TEST(ItemsUsabilidad, RaceValuesAndGroupsAdmitTheirRaces) {
  struct Caso {
    int raza;
    const char* admitidas;
  };
  // The values 0 to 4 admit one race each, 5 to 10 are groups such as 5 for races 0, 1 and 2 or 6
  // for races 3 and 4, and -1 admits all. An unknown value such as 11 or -2 admits nobody rather
  // than everybody.
  const Caso casos[] = {{-1, "01234"}, {0, "0"},     {1, "1"},  {2, "2"},  {3, "3"},
                        {4, "4"},      {5, "012"},   {6, "34"}, {7, "01"}, {8, "12"},
                        {9, "034"},    {10, "0134"}, {11, ""},  {-2, ""}};
  for (const Caso& c : casos) {
    // A default record has any gender, all classes and no skill level, so race is the one
    // condition left that can refuse the wearer.
    DatosItem d;
    d.razaItem = c.raza;
    for (int r = 0; r < 5; ++r) {
      const bool admitida = std::string(c.admitidas).find(char('0' + r)) != std::string::npos;
      EXPECT_EQ(data::puedeUsarItem(d, r, H, 0, {}),
                admitida ? Usabilidad::Usable : Usabilidad::Raza)
          << "race value " << c.raza << ", race " << r;
    }
  }
}

TEST(ItemsUsabilidad, FactionGarmentsFitOnlyTheirSetAndRaceGroup) {
  struct Set {
    int primero;
    const char* clases;
  };
  // Each set is named by its first index and is twelve items long: 164 to 175, 176 to 187, 188 to
  // 199 and 200 to 211. Together they fill the faction band exactly.
  const Set sets[] = {{164, "245"}, {176, "06"}, {188, "7"}, {200, "138"}};
  for (const Set& s : sets) {
    for (int k = 0; k < 12; ++k) {
      const int item = s.primero + k;
      const DatosItem d = data::configurarItem(item);
      // Within a set the garments alternate, the even places for races 0 to 2 and the odd ones for
      // races 3 and 4. Item 165 is place 1, so it fits the Enano and the Gnomo.
      const bool enanoGnomo = k % 2 == 1;
      for (int clase = 0; clase < 9; ++clase)
        for (int raza = 0; raza < 5; ++raza)
          for (int genero : {H, M}) {
            const bool claseOk = std::string(s.clases).find(char('0' + clase)) != std::string::npos;
            // True when garment and wearer fall on the same side: an odd place with race 3 or 4,
            // or an even place with a lower race.
            const bool razaOk = enanoGnomo == (raza >= 3);
            // Race is asked before class, so a wearer wrong on both counts must get the answer for
            // race. Gender does not enter, which is why both genders share one expectation, and
            // the all-zero skills pass because these garments ask for no level.
            const Usabilidad esperado = !razaOk    ? Usabilidad::Raza
                                        : !claseOk ? Usabilidad::Clase
                                                   : Usabilidad::Usable;
            EXPECT_EQ(data::puedeUsarItem(d, raza, genero, clase, {}), esperado)
                << "item " << item << " class " << clase << " race " << raza;
          }
    }
  }
}

TEST(ItemsOzgarth, TheSmithMakesTheArmourOfClassRaceAndGender) {
  struct Caso {
    int clase, raza, genero, esperado;
  };
  // Classes 2, 5 and 7 get 225 or 226, and with races 3 and 4 it is 226 for men and women alike.
  // The other classes with races 0 to 2 get 222 for a man and 223 for a woman, and the women of
  // races 3 and 4 get 224.
  const Caso casos[] = {
      {4, 4, M, 224},  // Clérigo Gnomo woman
      {2, 0, M, 225},  // Bardo Humano woman
      {8, 1, M, 223},  // Paladín Elfo woman
      {7, 3, H, 226},  // Mago Enano
      {6, 0, H, 222},  // Guerrero Humano man
      {0, 2, M, 223},  // Arquero Elfo Oscuro woman
      {1, 2, H, 222},  // Asesino Elfo Oscuro man
      {3, 3, M, 224},  // Cazador Enano woman
      {5, 4, H, 226},  // Druida Gnomo man
      {5, 1, M, 225},  // Druida Elfo woman
      {7, 2, M, 225},  // Mago Elfo Oscuro woman
      {2, 4, M, 226},  // Bardo Gnomo woman
  };
  for (const Caso& c : casos)
    EXPECT_EQ(data::elegirArmaduraOzgarth(c.clase, c.raza, c.genero), c.esperado)
        << "class " << c.clase << " race " << c.raza << " gender " << c.genero;
}

TEST(ItemsOzgarth, TheChosenArmourAlwaysFitsItsWearerButForTheSkill) {
  // All 90 combinations of nine classes, five races and two genders are tried, so no wearer is
  // left without a fitting armour.
  for (int clase = 0; clase < 9; ++clase)
    for (int raza = 0; raza < 5; ++raza)
      for (int genero : {H, M}) {
        const int item = data::elegirArmaduraOzgarth(clase, raza, genero);
        // Stops here if the choice is not a legendary armour, since the checks after it would then
        // speak of some other item.
        ASSERT_TRUE(data::esArmaduraLegendaria(item));
        const DatosItem d = data::configurarItem(item);
        // Skill is the last condition asked, so getting that answer at 99 proves that race, gender
        // and class have already passed. One more point, 100, must then make the same armour
        // usable.
        EXPECT_EQ(data::puedeUsarItem(d, raza, genero, clase, conSkill(1, 99)), Usabilidad::Skill)
            << "class " << clase << " race " << raza << " gender " << genero;
        EXPECT_EQ(data::puedeUsarItem(d, raza, genero, clase, conSkill(1, 100)),
                  Usabilidad::Usable);
      }
}

}  // namespace
