// Item descriptions and base prices: every index against the lists typed out here, grouped
// the way the lists read (a run of items sharing a text and price is one row).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/items.h"

namespace {

// Compares what data::descripcionItem returns with expectations written out by hand. The first
// test walks the rows in index order and carries a running next index, so a gap or overlap between
// rows fails as surely as a wrong text or price. The second asks for indices outside the table.
// The third needs no rows: it goes through the items and checks that text, price and
// data::itemVendible agree with each other, then finds the highest price. The tests share only
// constants, so they can run in any order.
struct Tramo {
  // Both ends are inclusive: {33, 36} stands for four items, and a single item repeats its index,
  // as in {0, 0}.
  int desde, hasta;
  const char* texto;
  // Compared for exact equality, without a tolerance. That works because the prices listed are
  // whole numbers, which a double holds exactly.
  double precio;
};

// Shared by the rows from 120 to 139, where only the price tells the items apart, so an edit here
// changes what is expected of all twenty.
constexpr const char* kManual = "Descripción detallada en manual";
// Expected in full for items 68 to 70, including the remark in brackets after the figures.
constexpr const char* kFrio = "Defensa: 15/27 (Necesaria para soportar el frío)";

// clang-format off
const Tramo kTramosEsperados[] = {
  {0, 0, "Ataque: 1/3", 7}, {1, 1, "Ataque: 2/3", 333}, {2, 2, "Ataque: 3/5", 1333},
  {3, 3, "Ataque: 4/6", 667}, {4, 4, "Ataque: 6/8", 2300}, {5, 5, "Ataque: 7/9", 2133},
  {6, 6, "Ataque: 8/10", 4000}, {7, 7, "Ataque: 2/6", 333}, {8, 8, "Ataque: 1/8", 117},
  {9, 9, "Ataque: 2/10", 167}, {10, 10, "Ataque: 3/12", 667}, {11, 11, "Ataque: 5/12", 1667},
  {12, 12, "Ataque: 5/16", 2000}, {13, 13, "Ataque: 5/20", 6667},
  {14, 14, "Ataque: 8/14", 6667}, {15, 15, "Ataque: 15/20", 10000},
  {16, 16, "Ataque: 17/20", 11667}, {17, 17, "Ataque: 19/21", 12000},
  {18, 18, "Poder mágico: 1", 600}, {19, 19, "Poder mágico: 2", 1735},
  {20, 20, "Poder mágico: 3", 3333},
  {21, 21, "Ataque: 1/5", 200}, {22, 22, "Ataque: 3/8", 800}, {23, 23, "Ataque: 4/10", 1250},
  {24, 24, "Ataque: 6/12", 2666}, {25, 25, "Ataque: 9/12", 3000},
  {26, 26, "Ataque: 8/13", 3000}, {27, 27, "Ataque: 8/15", 3333},
  {28, 28, "Necesaria para fabricar objetos de sastrería", 30},
  {29, 29, "Ataque: 1/2", 2}, {30, 30, "Ataque: 3/4", 3}, {31, 31, "Ataque: 5/6", 4},
  {32, 32, "Ataque: 7/8", 5},
  {33, 36, "Defensa: 5/15", 1200}, {37, 38, "Defensa: 15/20", 5333},
  {39, 39, "Defensa: 5/5", 200}, {40, 40, "Defensa: 5/15", 1200},
  {41, 42, "Defensa: 25/30", 10666}, {43, 44, "Defensa: 20/25", 10000},
  {45, 50, "Defensa: 2/2", 50}, {51, 51, "Defensa: 3/3", 200}, {52, 52, "Defensa: 5/5", 433},
  {53, 53, "Defensa: 2/2", 200}, {54, 54, "Defensa: 5/5", 266},
  {55, 56, "Defensa: 5/10", 666}, {57, 57, "Defensa: 5/8", 666},
  {58, 59, "Defensa: 10/15", 750}, {60, 60, "Defensa: 5/10", 700},
  {61, 61, "Defensa: 15/25", 3000}, {62, 62, "Defensa: 10/15", 666},
  {63, 65, "Defensa: 10/15", 2666}, {66, 67, "Defensa: 15/20", 3333},
  {68, 70, kFrio, 3666}, {71, 71, "Defensa: 2/2", 50}, {72, 74, "Defensa: 10/15", 500},
  {75, 77, "Defensa: 12/17", 750}, {78, 78, "Defensa: 15/20", 2000},
  {79, 80, "Defensa: 10/25", 2500}, {81, 81, "Defensa: 10/27", 3000},
  {82, 82, "Defensa: 12/25", 3000}, {83, 84, "Defensa: 10/20", 1700},
  {85, 85, "Defensa: 8/12", 400}, {86, 88, "Defensa: 25/30", 8000},
  {89, 90, "Defensa: 27/35", 8333}, {91, 91, "Defensa: 30/37", 8666},
  {92, 92, "Defensa: 35/40", 9000},
  {93, 93, "Defensa: 3/8", 350}, {94, 94, "Defensa: 10/20", 1333},
  {95, 95, "Defensa: 20/25", 3666},
  {96, 96, "Defensa mágica: 5/5", 1333}, {97, 97, "Defensa mágica: 15/20", 3666},
  {98, 98, "Defensa: 1/1", 333}, {99, 99, "Defensa: 1/4", 1333},
  {100, 100, "Defensa: 4/8", 4666},
  {101, 101, "Puntos de hambre: 10", 1}, {102, 102, "Puntos de hambre: 15", 2},
  {103, 103, "Puntos de hambre: 15", 2}, {104, 104, "Puntos de hambre: 20", 3},
  {105, 105, "Puntos de hambre: 20", 3}, {106, 106, "Puntos de hambre: 25", 10},
  {107, 107, "Puntos de hambre: 75", 7}, {108, 108, "Puntos de hambre: 50", 10},
  {109, 109, "Puntos de hambre: 50", 5}, {110, 110, "Puntos de hambre: 25", 5},
  {111, 111, "Puntos de hambre: 50", 3}, {112, 112, "Puntos de hambre: 75", 25},
  {113, 113, "Puntos de hambre: 75", 50}, {114, 114, "Puntos de hambre: 75", 66},
  {115, 115, "Puntos de hambre: 100", 100},
  {116, 116, "Puntos de sed: 30", 3}, {117, 117, "Puntos de sed: 60", 7},
  {118, 118, "Puntos de sed: 90", 10}, {119, 119, "Puntos de sed: 100", 12},
  {120, 120, kManual, 100}, {121, 121, kManual, 250}, {122, 122, kManual, 17500},
  {123, 123, kManual, 16500}, {124, 124, kManual, 105000}, {125, 125, kManual, 250},
  {126, 126, kManual, 1250}, {127, 127, kManual, 2250}, {128, 128, kManual, 4500},
  {129, 129, kManual, 32000}, {130, 130, kManual, 600000}, {131, 131, kManual, 1200000},
  {132, 132, kManual, 25000}, {133, 133, kManual, 35000}, {134, 134, kManual, 7000},
  {135, 135, kManual, 10000}, {136, 136, kManual, 175000}, {137, 138, kManual, 750000},
  {139, 139, kManual, 500000},
  {140, 140, "Poder mágico: 4", 4333},
  {141, 141, "Restaura un 15% de vida", 5},
  {142, 142, "Restaura un 15% de maná", 6},
  {143, 143, "Cura el envenenamiento", 3},
  {144, 144, "Necesaria para poder navegar", 16666},
  {145, 145, "Permite teletransportarte a tu hogar al morir", 500},
  {146, 146, "Necesaria para fabricar objetos de carpintería", 1},
  {147, 147, "Herramienta de trabajo para la tala", 100},
  {148, 148, "Necesarios para fabricar lingotes de hierro", 2},
  {149, 149, "Necesarios para fabricar lingotes de plata", 3},
  {150, 150, "Necesarios para fabricar lingotes de oro", 4},
  {151, 151, "Necesario para fabricar objetos de herrería", 16},
  {152, 152, "Necesario para fabricar objetos de herrería", 54},
  {153, 153, "Necesario para fabricar objetos de herrería", 136},
  {154, 154, "Herramienta de trabajo para la minería", 100},
  {155, 155, "Herramienta de trabajo para la pesca", 100},
  {156, 156, "Herramienta de trabajo para la pesca", 250},
  {157, 157, "Herramienta de trabajo para la carpintería", 100},
  {158, 158, "Herramienta de trabajo para la herrería", 100},
  {159, 159, "Herramienta de trabajo para la sastrería", 100},
  {160, 160, "Piel obtenida de un Oso Pardo", 60},
  {161, 161, "Piel obtenida de un Oso Polar", 240},
  {162, 162, "Piel obtenida de un Lobo Invernal", 120},
  {163, 163, "Restos del legendario dragón. Premiten fabricar objetos", 500000},
  // Faction garments: by set, the three ranks of the first faction, then of the second.
  {164, 165, "Defensa: 12/17 (No vendible)", 0}, {166, 167, "Defensa: 20/25 (No vendible)", 0},
  {168, 169, "Defensa: 25/30 (No vendible)", 0}, {170, 171, "Defensa: 12/17 (No vendible)", 0},
  {172, 173, "Defensa: 20/25 (No vendible)", 0}, {174, 175, "Defensa: 25/30 (No vendible)", 0},
  {176, 177, "Defensa: 12/24 (No vendible)", 0}, {178, 179, "Defensa: 25/32 (No vendible)", 0},
  {180, 181, "Defensa: 35/40 (No vendible)", 0}, {182, 183, "Defensa: 12/24 (No vendible)", 0},
  {184, 185, "Defensa: 25/32 (No vendible)", 0}, {186, 187, "Defensa: 35/40 (No vendible)", 0},
  {188, 189, "Defensa: 12/17 (No vendible)", 0}, {190, 191, "Defensa: 20/25 (No vendible)", 0},
  {192, 193, "Defensa: 25/30 (No vendible)", 0}, {194, 195, "Defensa: 12/17 (No vendible)", 0},
  {196, 197, "Defensa: 20/25 (No vendible)", 0}, {198, 199, "Defensa: 25/30 (No vendible)", 0},
  {200, 201, "Defensa: 12/17 (No vendible)", 0}, {202, 203, "Defensa: 15/26 (No vendible)", 0},
  {204, 205, "Defensa: 27/35 (No vendible)", 0}, {206, 207, "Defensa: 12/17 (No vendible)", 0},
  {208, 209, "Defensa: 15/26 (No vendible)", 0}, {210, 211, "Defensa: 27/35 (No vendible)", 0},
  {212, 213, "Defensa: 10/15", 500}, {214, 214, "Defensa: 12/17", 750},
  {215, 215, "Defensa: 10/20", 1700}, {216, 216, "Defensa: 12/25", 3000},
  {217, 217, "Paraliza a la víctima", 6},
  {218, 218, "Aumenta la agilidad temporalmente", 20},
  {219, 219, "Aumenta la fuerza temporalmente", 40},
  {220, 220, "Remueve la parálisis a costa de 1/3 de la vida actual", 250},
  {221, 221, "Te vuelve invisible dejándote casi agonizante", 500},
  {222, 226, "Defensa: 40/45", 500000},
  {227, 227, "Poder mágico: 3", 3333},
};
// clang-format on

TEST(ItemsDescripcion, EveryItemHasItsTextAndPrice) {
  // The lowest index no row has covered yet. It starts at 0, so the first row has to begin with
  // item 0.
  int siguiente = 0;
  for (const Tramo& t : kTramosEsperados) {
    // A fatal check, since after a gap or overlap the running index no longer means anything.
    // After {33, 36} it holds 37, which is where {37, 38} begins; a row starting at 36 or 38 would
    // end the test here.
    ASSERT_EQ(t.desde, siguiente) << "the expected rows must cover every index once, in order";
    for (int i = t.desde; i <= t.hasta; ++i) {
      const data::datosDescripcion d = data::descripcionItem(i);
      // Text and price are checked separately and without stopping, so one run reports every
      // mismatch in the rows it reaches, with its item number.
      EXPECT_EQ(d.textoDescripcion, t.texto) << "item " << i;
      EXPECT_EQ(d.valorItem, t.precio) << "item " << i;
    }
    // hasta is itself covered, hence the + 1.
    siguiente = t.hasta + 1;
  }
  // Closes the far end, which the loop cannot do: the last row ends at 227 and leaves 228 here. An
  // item added to the data without a row makes the two counts differ.
  EXPECT_EQ(siguiente, data::kItems);
}

TEST(ItemsDescripcion, IndicesWithoutAnEntryGiveNoTextAndNoValue) {
  // Takes both sides of the valid range: two negatives, then 228 and 229 just past the last item,
  // 227, and one index far beyond it.
  for (int i : {-1, -2, 228, 229, 100000}) {
    const data::datosDescripcion d = data::descripcionItem(i);
    EXPECT_EQ(d.textoDescripcion, "") << "item " << i;
    // Zero alone does not mark a bad index, because the garments from 164 to 211 are also priced
    // 0.
    EXPECT_EQ(d.valorItem, 0) << "item " << i;
  }
}

// What the trade panel counts on: only the garments it refuses to buy are worth nothing and
// say so, and the costliest item of all is the Apocalipsis scroll.
TEST(ItemsDescripcion, OnlyUnsellableGarmentsAreWorthNothing) {
  // The leading space belongs to the suffix, so the remark must be set off from the figures before
  // it.
  const std::string sufijo = " (No vendible)";
  double masCaro = 0;
  // Not a valid index, so if no item had a price above zero the check on the costliest item would
  // fail.
  int itemMasCaro = -1;
  for (int i = 0; i < data::kItems; ++i) {
    const data::datosDescripcion d = data::descripcionItem(i);
    const std::string& t = d.textoDescripcion;
    // The length test has to come first. The sizes are unsigned, so for an 11-character text such
    // as "Ataque: 1/3" subtracting the suffix's 14 would wrap to a huge position and compare would
    // throw.
    const bool diceNoVendible = t.size() >= sufijo.size() &&
                                t.compare(t.size() - sufijo.size(), sufijo.size(), sufijo) == 0;
    // Holds in both directions: an unsellable item must carry the remark, and a sellable one must
    // not.
    EXPECT_EQ(diceNoVendible, !data::itemVendible(i)) << "item " << i;
    // Also two-way, so a sellable item priced 0 fails just as an unsellable one with a price does.
    EXPECT_EQ(d.valorItem > 0, data::itemVendible(i)) << "item " << i;
    // Strictly greater, so on a tie the lower index stays. With the prices listed above, 130 leads
    // at 600000, 131 replaces it at 1200000, and 137 and 138 at 750000 change nothing.
    if (d.valorItem > masCaro) {
      masCaro = d.valorItem;
      itemMasCaro = i;
    }
  }
  EXPECT_EQ(itemMasCaro, 131);
  // Ties the index to the item's name, so reordering the items cannot leave another one at 131
  // unnoticed.
  EXPECT_EQ(data::nombreItem(itemMasCaro), "Apocalipsis");
}

}  // namespace
