// The recipe table: every recipe's row, level and amounts as the trades' lists show them, the
// rounding of the scaled figures, and the items without a recipe.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "data/items.h"
#include "data/recetas.h"

namespace {

using data::DatosTrabajo;
using data::Oficio;

// One expected line of a trade's list. The skill is left out because it is the same for a whole
// trade and goes to revisar once.
struct FilaReceta {
  int item, nivel, material1, material2, material3;
};

// Checks order and content together: row k of the trade's list must be the item of row k here, and
// that item's record must match in full.
void revisar(Oficio oficio, int skill, const std::vector<FilaReceta>& filas) {
  const auto lista = data::recetasDeOficio(oficio);
  // The sizes must agree before the loop, since a shorter list would be read past its end by
  // lista[k].
  ASSERT_EQ(lista.size(), filas.size());
  for (size_t k = 0; k < filas.size(); ++k) {
    const FilaReceta& f = filas[k];
    EXPECT_EQ(lista[k], f.item) << "row " << k;
    // The trade's skill joins the row's figures here: carpentry's {31, 50, 3, 0, 0} expects the
    // record {9, 50, 3, 0, 0} for item 31.
    EXPECT_EQ(data::datosTrabajo(f.item),
              (DatosTrabajo{skill, f.nivel, f.material1, f.material2, f.material3}))
        << "item " << f.item;
  }
}

TEST(Recetas, CarpentryRowsLevelsAndLena) {
  revisar(Oficio::Carpinteria, 9,
          {{29, 0, 1, 0, 0},
           {144, 35, 10000, 0, 0},
           {31, 50, 3, 0, 0},
           {32, 60, 4, 0, 0},
           {217, 80, 50, 0, 0},
           {140, 80, 1000, 0, 0},
           {24, 80, 2200, 0, 0},
           {25, 100, 3800, 0, 0},
           {26, 100, 4000, 0, 0},
           {27, 100, 5000, 0, 0},
           {20, 100, 5000, 0, 0},
           {227, 100, 3000, 0, 0}});
}

// The ingots are the stored figures over 4, halves to the even neighbour.
TEST(Recetas, SmithingRowsLevelsAndIngots) {
  // For instance, a figure of 250 gives 62.5 and so 62, while 350 gives 87.5 and so 88.
  revisar(Oficio::Herreria, 10,
          {{0, 0, 2, 0, 0},         {14, 40, 12, 0, 0},     {3, 50, 42, 75, 14},
           {13, 60, 25, 4, 0},      {86, 80, 119, 112, 62}, {87, 80, 119, 112, 62},
           {88, 80, 119, 112, 62},  {94, 80, 30, 0, 0},     {89, 85, 119, 112, 62},
           {90, 85, 119, 112, 62},  {100, 85, 95, 38, 22},  {91, 90, 119, 119, 62},
           {4, 100, 75, 38, 30},    {5, 100, 75, 38, 30},   {6, 100, 62, 62, 30},
           {15, 100, 68, 88, 4},    {16, 100, 68, 100, 9},  {17, 100, 75, 42, 38},
           {92, 100, 125, 119, 62}, {95, 100, 42, 34, 4}});
}

// The skins are the stored figures over 16, and never fewer than one.
TEST(Recetas, TailoringRowsLevelsAndSkins) {
  // A figure of 4 would give 0.25, which the minimum lifts to 1.
  revisar(Oficio::Sastreria, 15,
          {{45, 0, 1, 0, 0},
           {66, 60, 9, 0, 0},
           {67, 60, 9, 0, 0},
           {61, 65, 11, 0, 0},
           {43, 80, 18, 0, 0},
           {44, 80, 18, 0, 0},
           {68, 80, 18, 0, 0},
           {69, 80, 18, 0, 0},
           {70, 80, 18, 0, 0},
           {41, 85, 30, 0, 0},
           {42, 85, 30, 0, 0},
           {97, 100, 31, 0, 0}});
}

TEST(Recetas, EveryOtherItemHasTheDefaultRecord) {
  std::vector<int> conReceta;
  for (Oficio o : {Oficio::Carpinteria, Oficio::Herreria, Oficio::Sastreria})
    for (int i : data::recetasDeOficio(o)) conReceta.push_back(i);
  // 12 carpentry, 20 smithing and 12 tailoring rows.
  EXPECT_EQ(conReceta.size(), 44u);
  // Its first figure, 10, is also smithing's skill, so that figure alone doesn't tell whether an
  // item has a recipe.
  const DatosTrabajo porDefecto{10, 0, 0, 0, 0};
  int sinReceta = 0;
  // Two numbers on either side of the item range are tried as well, so the lookup must also answer
  // for items that don't exist.
  for (int i = -2; i < data::kItems + 2; ++i) {
    if (std::find(conReceta.begin(), conReceta.end(), i) != conReceta.end()) continue;
    EXPECT_EQ(data::datosTrabajo(i), porDefecto) << "item " << i;
    ++sinReceta;
  }
  // The loop visits kItems + 4 numbers. An item listed twice, or one outside the range, would skip
  // fewer than 44 of them and break this sum.
  EXPECT_EQ(sinReceta, data::kItems + 4 - 44);
  // The arrow +1 and the materials are among them.
  for (int i : {data::item::kFlechaMas1, data::item::kLena, data::item::kPielDeLobo,
                data::item::kLingoteDeHierro, 152, 153})
    EXPECT_EQ(data::datosTrabajo(i), porDefecto) << "item " << i;
}

}  // namespace
