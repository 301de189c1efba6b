// The creature catalogue: sample rows of every family typed out here independently, the melee
// bounds where an exact half decides them, the gold piles, the dropped items against the item
// catalogue, the flags each family alone carries, and the kind numbers saves depend on.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "data/criaturas.h"
#include "data/items.h"
#include "data/kind_numbers.h"

namespace {

using data::Familia;
using data::FilaCriatura;

// A missing row is recorded as a failure, but the test goes on with an empty row instead of
// reading through null. The empty row is static, so the reference returned stays valid after the
// call.
const FilaCriatura& fila(int kind) {
  const FilaCriatura* f = data::filaCriatura(kind);
  EXPECT_NE(f, nullptr) << kind;
  static const FilaCriatura vacia{};
  return f ? *f : vacia;
}

// The fields stand in the order of the columns below, so a column added or moved must change in
// both places. An item of -1 means the creature drops none.
struct Muestra {
  int kind;
  const char* nombre;
  double salud, ataque, evasion, experiencia, factorOro;
  int item, frames, framesCaminata;
  double periodo;
  Familia familia;
};

// clang-format off
const Muestra kMuestras[] = {
    {kinds::npc_murcielago,       "Murciélago",          10,    15,  10,  15,     1,    -1,  2,  2,  3.125, Familia::Melee},
    {kinds::npc_serpiente,        "Serpiente",           22,    10,  1,   20,     3,    -1,  3,  3,  2.083, Familia::Melee},
    {kinds::npc_bandido,          "Bandido",             200,   70,  50,  300,    80,   53,  5,  5,  6.25,  Familia::Melee},
    {kinds::npc_goblin,           "Goblin",              600,   70,  40,  95,     0,    93,  8,  8,  6.25,  Familia::Melee},
    {kinds::npc_orco,             "Orco",                350,   100, 75,  395,    0,    9,   8,  8,  12.5,  Familia::Melee},
    {kinds::npc_dragon_pequenio,  "Pequeño Dragón Rojo", 3000,  380, 250, 4500,   1500, -1,  6,  6,  6.25,  Familia::Melee},
    {kinds::npc_escorpion,        "Escorpión",           32,    30,  10,  35,     6,    -1,  4,  4,  6.25,  Familia::Venenosa},
    {kinds::npc_arania,           "Araña",               1000,  150, 70,  1500,   200,  -1,  4,  4,  6.25,  Familia::Venenosa},
    {kinds::npc_viuda_negra,      "Viuda Negra",         4000,  150, 90,  6000,   1000, -1,  4,  4,  6.25,  Familia::Venenosa},
    {kinds::npc_duende_molesto,   "Duende Molesto",      310,   80,  60,  100,    80,   -1,  8,  8,  6.25,  Familia::Hechicera},
    {kinds::npc_orco_brujo,       "Orco Brujo",          1200,  150, 160, 1500,   800,  -1,  8,  8,  6.25,  Familia::Hechicera},
    {kinds::npc_mago_malvado,     "Mago Malvado",        3000,  200, 150, 4000,   1500, -1,  5,  5,  6.25,  Familia::Hechicera},
    {kinds::npc_bruja,            "Bruja",               4200,  200, 250, 6000,   2200, -1,  5,  5,  6.25,  Familia::Hechicera},
    {kinds::npc_medusa,           "Medusa",              6500,  220, 160, 15000,  2500, -1,  9,  9,  6.25,  Familia::Hechicera},
    {kinds::npc_reina_medusa,     "Reina Medusa",        10000, 300, 160, 30000,  3000, -1,  9,  9,  6.25,  Familia::Hechicera},
    {kinds::npc_ozgarth,          "Ozgarth",             50000, 400, 320, 350000, 8000, 163, 12, 12, 6.25,  Familia::Hechicera},
    {kinds::npc_lobo_invernal,    "Lobo Invernal",       6000,  150, 70,  1000,   2500, 162, 4,  4,  6.25,  Familia::Fria},
    {kinds::npc_oso_polar,        "Oso Polar",           15000, 200, 100, 2000,   7000, 161, 8,  8,  6.25,  Familia::Fria},
    {kinds::npc_yeti,             "Yeti",                17500, 210, 125, 3200,   8000, -1,  8,  4,  6.25,  Familia::Fria},
    {kinds::npc_golem_hielo,      "Golem de Hielo",      20000, 220, 150, 4000,   10000,-1,  5,  4,  6.25,  Familia::Fria},
    {kinds::npc_calamar,          "Calamar Gigante",     1300,  100, 150, 3000,   0,    -1,  5,  4,  6.25,  Familia::Marina},
    {kinds::npc_galeon_fantasmal, "Galeón Fantasmal",    6000,  150, 425, 11000,  0,    -1,  5,  4,  6.25,  Familia::Marina},
    {kinds::npc_leviatan,         "Leviatán",            6000,  220, 180, 10000,  0,    -1,  5,  4,  6.25,  Familia::Marina},
    {kinds::npc_hormiga,          "Hormiga",             5,     5,   3,   5,      0,    -1,  3,  3,  2.083, Familia::Animal},
    {kinds::npc_aguila,           "Águila",              10,    15,  30,  10,     0,    -1,  2,  2,  3.125, Familia::Animal},
    {kinds::npc_gallo,            "Gallo",               15,    3,   3,   10,     0,    107, 8,  8,  6.25,  Familia::Animal},
    {kinds::npc_jabali,           "Jabalí",              515,   130, 70,  850,    0,    108, 8,  8,  6.25,  Familia::Animal},
};
// clang-format on

TEST(Criaturas, SampleRowsOfEveryFamilyHoldTheirNumbers) {
  // The doubles are compared exactly, which works because the numbers are typed as plain literals
  // and not computed: 3.125 or 2.083 must be the same value in the catalogue. A mismatch does not
  // stop the loop, so one run reports the wrong fields of every sample.
  for (const Muestra& m : kMuestras) {
    SCOPED_TRACE(m.nombre);
    const FilaCriatura& f = fila(m.kind);
    // Compares the characters; a plain equality would compare the two pointers.
    EXPECT_STREQ(f.nombre, m.nombre);
    EXPECT_EQ(f.saludMax, m.salud);
    EXPECT_EQ(f.ataque, m.ataque);
    EXPECT_EQ(f.evasion, m.evasion);
    EXPECT_EQ(f.experiencia, m.experiencia);
    EXPECT_EQ(f.factorOro, m.factorOro);
    EXPECT_EQ(f.itemDrop, m.item);
    EXPECT_EQ(f.frames, m.frames);
    EXPECT_EQ(f.framesCaminata, m.framesCaminata);
    EXPECT_EQ(f.periodo, m.periodo);
    EXPECT_EQ(f.familia, m.familia);
  }
}

// The lower bound is half the attack and the upper one 0.65 of it, each rounded to the nearest
// whole number, with an exact half going to the even side. For the snake's attack of 10 that gives
// 5 and 6.5, which becomes 6; for the spider's 150 it gives 75 and 97.5, which becomes 98.
// Rounding halves upward would turn the snake's 6 into 7, and rounding them downward would turn
// the spider's 98 into 97, so both directions are needed here.
TEST(Criaturas, MeleeBoundsSendExactHalvesToTheEvenNeighbour) {
  struct Caso {
    int kind;
    double min, max;
  };
  const Caso casos[] = {
      {kinds::npc_serpiente, 5, 6},      // 6.5 -> 6
      {kinds::npc_lord_orco, 85, 110},   // 110.5 -> 110
      {kinds::npc_tortuga, 45, 58},      // 58.5 -> 58
      {kinds::npc_jabali, 65, 84},       // 84.5 -> 84
      {kinds::npc_oso_pardo, 125, 162},  // 162.5 -> 162
      {kinds::npc_arania, 75, 98},       // 97.5 -> 98
      {kinds::npc_escorpion, 15, 20},    // 19.5 -> 20
      {kinds::npc_murcielago, 8, 10},    // 7.5 -> 8
      {kinds::npc_hormiga, 2, 3},        // 2.5 -> 2 on the lower bound
      {kinds::npc_gallo, 2, 2},          // 1.5 -> 2 and 1.95 -> 2
      {kinds::npc_yeti, 105, 136},       // 136.5 -> 136
      {kinds::npc_reina_medusa, 150, 195},
      {kinds::npc_lobo_invernal, 75, 98},  // 97.5 -> 98
      {kinds::npc_galeon_fantasmal, 75, 98},
      {kinds::npc_golem_hielo, 110, 143},
      {kinds::npc_ozgarth, 200, 260},
  };
  for (const Caso& c : casos) {
    const FilaCriatura& f = fila(c.kind);
    // The empty row that stands in for a missing kind has a null name, hence the fallback text.
    SCOPED_TRACE(f.objeto ? f.objeto : "?");
    EXPECT_EQ(data::danoMeleeMin(f), c.min);
    EXPECT_EQ(data::danoMeleeMax(f), c.max);
  }
}

TEST(Criaturas, GoldPileIsTheFactorTimesTwenty) {
  const std::pair<int, double> casos[] = {
      {kinds::npc_murcielago, 20},     {kinds::npc_esqueleto, 600},
      {kinds::npc_golem, 84000},       {kinds::npc_escorpion, 120},
      {kinds::npc_viuda_negra, 20000}, {kinds::npc_reina_medusa, 60000},
      {kinds::npc_goblin, 0},          {kinds::npc_orco, 0},
      {kinds::npc_leviatan, 0},        {kinds::npc_tigre, 0},
  };
  // The multiplication by twenty is done here, so what the catalogue must get right is the factor:
  // the scorpion's 6 gives 120 and the black widow's 1000 gives 20000. A factor of 0 stands for a
  // creature without gold.
  for (auto [kind, oro] : casos) EXPECT_EQ(fila(kind).factorOro * 20, oro) << kind;
}

// The item index is the part most easily mistyped; the item catalogue holds the names.
TEST(Criaturas, ExactlyTheseKindsDropTheseItems) {
  const std::map<int, std::string> esperados = {
      {kinds::npc_bandido, "Ropa de Pordiosero (H/E)"},
      {kinds::npc_goblin, "Casco de Hierro"},
      {kinds::npc_orco, "Hacha Orca"},
      {kinds::npc_asesino, "Daga +1"},
      {kinds::npc_ozgarth, "Escamas de Ozgarth"},
      {kinds::npc_lobo_invernal, "Piel de Lobo Invernal"},
      {kinds::npc_oso_polar, "Piel de Oso Polar"},
      {kinds::npc_gallo, "Pollo"},
      {kinds::npc_lobo, "Piel de Lobo"},
      {kinds::npc_tortuga, "Escudo de Tortuga"},
      {kinds::npc_jabali, "Chuleta"},
      {kinds::npc_oso_pardo, "Piel de Oso Pardo"},
  };
  // Collected from the whole catalogue and then compared as a map, so the check works both ways: a
  // listed creature that drops nothing fails, and so does an unlisted one that drops something.
  // Going through the item's name also catches an index that is off by one but still points at a
  // real item.
  std::map<int, std::string> hallados;
  for (const FilaCriatura& f : data::catalogoCriaturas())
    if (f.itemDrop != -1) hallados[f.kind] = data::nombreItem(f.itemDrop);
  EXPECT_EQ(hallados, esperados);
}

TEST(Criaturas, EachFamilyAloneCarriesItsOwnFields) {
  std::map<Familia, int> porFamilia;
  for (const FilaCriatura& f : data::catalogoCriaturas()) {
    SCOPED_TRACE(f.objeto);
    ++porFamilia[f.familia];
    // Comparing two booleans for equality demands both directions: a creature of the family must
    // have the flag, and a creature of another family must not.
    EXPECT_EQ(f.marina, f.familia == Familia::Marina);
    EXPECT_EQ(f.domable, f.familia == Familia::Animal);
    // The tameable kinds fill the ten numbers from 181 to 190 without a gap, which agrees with the
    // ten animals counted at the end.
    EXPECT_EQ(f.domable, f.kind >= 181 && f.kind <= 190);
    EXPECT_EQ(f.puntosDoma > 0, f.domable);
    // The 2 is the strength that the blow tests expect on a freshly poisoned player; a change here
    // must be made there too.
    EXPECT_EQ(f.veneno, f.familia == Familia::Venenosa ? 2 : 0);
    if (f.familia == Familia::Hechicera) {
      // A caster's spell needs a true range, so the lower bound is strictly below the upper one;
      // the other families hold 0 in both fields.
      EXPECT_GT(f.danoHechizoMin, 0);
      EXPECT_LT(f.danoHechizoMin, f.danoHechizoMax);
    } else {
      EXPECT_EQ(f.danoHechizoMin, 0);
      EXPECT_EQ(f.danoHechizoMax, 0);
    }
    // Animals and sea creatures never carry gold; every other kind but two does.
    const bool sinOro = f.familia == Familia::Marina || f.familia == Familia::Animal ||
                        f.kind == kinds::npc_goblin || f.kind == kinds::npc_orco;
    // Three sea creatures, ten animals and the two named kinds make fifteen rows with a factor of
    // 0; the other thirty must have some gold.
    EXPECT_EQ(f.factorOro == 0, sinOro);
    // The walk may use fewer frames than the whole strip, as the yeti's 4 of 8 do, but never more,
    // and it needs at least two frames.
    EXPECT_GE(f.frames, f.framesCaminata);
    EXPECT_GE(f.framesCaminata, 2);
  }
  // The counts add up to 45, the same as the kinds numbered further down. A creature added to the
  // catalogue must be entered in both lists, or one of the two tests fails.
  const std::map<Familia, int> esperado = {{Familia::Melee, 18},    {Familia::Venenosa, 3},
                                           {Familia::Hechicera, 7}, {Familia::Fria, 4},
                                           {Familia::Marina, 3},    {Familia::Animal, 10}};
  EXPECT_EQ(porFamilia, esperado);
}

// The spell a caster casts, as its own attack knows it; only the seven casters have one.
TEST(Criaturas, EachCasterCastsItsOwnSpell) {
  // The damage bounds come from the creature's row, while the animation, the sound and the
  // paralysis come from the separate spell lookup. Holding them side by side in one case keeps the
  // two tables in step for each caster.
  struct Caso {
    int kind;
    double min, max;
    int animacion, sonido;
    bool paraliza;
  };
  // clang-format off
  const Caso casos[] = {
      {kinds::npc_duende_molesto, 6,  12, kinds::dardo_magico,       26, false},
      {kinds::npc_orco_brujo,     25, 35, kinds::misil_magico,       31, false},
      {kinds::npc_mago_malvado,   40, 60, kinds::tormenta_de_fuego,  34, false},
      {kinds::npc_ozgarth,        87, 98, kinds::apocalipsis,        35, false},
      {kinds::npc_bruja,          63, 85, kinds::descarga_electrica, 28, true},
      {kinds::npc_medusa,         87, 98, kinds::descarga_electrica, 28, true},
      {kinds::npc_reina_medusa,   87, 98, kinds::descarga_electrica, 28, true},
  };
  // clang-format on
  std::set<int> casters;
  for (const Caso& c : casos) {
    const FilaCriatura& f = fila(c.kind);
    SCOPED_TRACE(f.objeto ? f.objeto : "?");
    // Remembers the casters seen here, so that the loop at the end can ask the rest of the
    // catalogue to have no spell.
    casters.insert(c.kind);
    EXPECT_EQ(f.danoHechizoMin, c.min);
    EXPECT_EQ(f.danoHechizoMax, c.max);
    const data::HechizoCriatura* h = data::hechizoCriatura(c.kind);
    // Stops the test at once when there is no spell, because the next lines read through the
    // pointer.
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->animacion, c.animacion);
    EXPECT_EQ(h->sonido, c.sonido);
    EXPECT_EQ(h->paraliza, c.paraliza);
  }
  // Asks for a spell exactly when the kind was among the cases above: a caster without one fails,
  // and so does any other creature with one.
  for (const FilaCriatura& f : data::catalogoCriaturas())
    EXPECT_EQ(data::hechizoCriatura(f.kind) != nullptr, casters.count(f.kind) == 1) << f.objeto;
}

TEST(Criaturas, OnlyFourKindsWearAHead) {
  // Each entry pairs the head's sprite with the height it is drawn at. The sprite is held as a
  // string, so the final comparison goes by text and not by pointer.
  const std::map<int, std::pair<std::string, double>> esperadas = {
      {kinds::npc_bandido, {"spr_cabeza_comerciantes", 36}},
      {kinds::npc_asesino, {"spr_cabeza_33", 36}},
      {kinds::npc_mago_malvado, {"spr_cabeza_53", 27}},
      {kinds::npc_bruja, {"spr_cabeza_47", 36}},
  };
  std::map<int, std::pair<std::string, double>> halladas;
  for (const FilaCriatura& f : data::catalogoCriaturas()) {
    // A null sprite means the creature has no separate head, and its height must then be 0, so
    // that no row keeps a height that belongs to nothing.
    if (f.cabeza)
      halladas[f.kind] = {f.cabeza, f.altoCabeza};
    else
      EXPECT_EQ(f.altoCabeza, 0) << f.objeto;
  }
  EXPECT_EQ(halladas, esperadas);
}

// Saves and room records store kinds by number, so every number is pinned here.
TEST(Criaturas, KindNumbersAreFixedAndMatchTheirNames) {
  // clang-format off
  const std::map<std::string, int> numeros = {
      {"npc_hormiga", 181}, {"npc_rata", 182}, {"npc_cuervo", 183}, {"npc_aguila", 184},
      {"npc_gallo", 185}, {"npc_lobo", 186}, {"npc_tortuga", 187}, {"npc_jabali", 188},
      {"npc_oso_pardo", 189}, {"npc_tigre", 190},
      {"npc_mago_malvado", 196}, {"npc_bruja", 197}, {"npc_medusa", 198}, {"npc_ozgarth", 199},
      {"npc_lobo_invernal", 200}, {"npc_oso_polar", 201}, {"npc_yeti", 202},
      {"npc_golem_hielo", 203}, {"npc_calamar", 204}, {"npc_galeon_fantasmal", 205},
      {"npc_leviatan", 206},
      {"npc_murcielago", 800}, {"npc_serpiente", 801}, {"npc_esqueleto", 802},
      {"npc_bandido", 803}, {"npc_esqueleto_guerrero", 804}, {"npc_zombie", 805},
      {"npc_lord_zombie", 806}, {"npc_goblin", 807}, {"npc_duende", 808}, {"npc_orco", 809},
      {"npc_hormiga_gigante", 810}, {"npc_asesino", 811}, {"npc_ogro", 812},
      {"npc_beholder", 813}, {"npc_liche", 814}, {"npc_lord_orco", 815},
      {"npc_dragon_pequenio", 816}, {"npc_golem", 817},
      {"npc_escorpion", 818}, {"npc_arania", 819}, {"npc_viuda_negra", 820},
      {"npc_duende_molesto", 821}, {"npc_orco_brujo", 822}, {"npc_reina_medusa", 823},
  };
  // clang-format on
  std::map<std::string, int> hallados;
  // A set swallows duplicates, so if two rows shared a kind number it would end up smaller than
  // the catalogue and the size check at the end would fail.
  std::set<int> distintos;
  for (const FilaCriatura& f : data::catalogoCriaturas()) {
    hallados[f.objeto] = f.kind;
    distintos.insert(f.kind);
    // Compares addresses, not contents: the lookup must lead back to this very row. With a number
    // used twice, at least one of the two rows would get the other's address.
    EXPECT_EQ(data::filaCriatura(f.kind), &f) << f.objeto;
  }
  // Works in both directions, so a renumbered, renamed, missing or added creature fails here.
  EXPECT_EQ(hallados, numeros);
  EXPECT_EQ(distintos.size(), data::catalogoCriaturas().size());
}

TEST(Criaturas, KindsOutsideTheCatalogueHaveNoRow) {
  // The values 180, 191, 195, 207, 799 and 824 lie right against the ends of the three runs in
  // use, 181 to 190, 196 to 206 and 800 to 823, where an off-by-one in the lookup would show. The
  // rest are kinds that exist but are no catalogue creatures, and numbers below the runs.
  for (int kind : {-1, 0, kinds::pj, 180, 191, 195, 207, kinds::npc_basic, kinds::persona,
                   kinds::npc_banquero, 799, 824, kinds::npc_prueba})
    EXPECT_EQ(data::filaCriatura(kind), nullptr) << kind;
}

}  // namespace
