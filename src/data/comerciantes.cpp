/*
 * Builds the merchant table at compile time and offers it whole or by kind. Each stock list is a
 * plain array whose length the row builder deduces, so adding an item to a list is enough to put
 * it on sale. Both lookups hand out views into the one static table, which callers may keep for
 * the whole run but not change.
 */
#include "data/comerciantes.h"

#include <algorithm>

#include "data/kind_numbers.h"

namespace data {

namespace {

// The stock list is written once, and its length follows from it.
template <int N>
constexpr FilaComerciante filaDe(int kind, const char* cuerpo, const char* cabeza, double dx,
                                 double dy, const char* saludo, const int (&stock)[N],
                                 const char* casa) {
  // A list longer than the shop stops the build here instead of writing past vecIndices.
  // kStockHechizos has 20 entries and fills the shop exactly, so one more spell needs a larger
  // kSlotsTienda.
  static_assert(N <= kSlotsTienda);
  FilaComerciante f{kind, cuerpo, cabeza, dx, dy, saludo, N, {}, casa};
  // Unused slots hold -1 because 0 is a real item index, the first in kStockArmas. With the three
  // items of kStockCascosEscudos, slots 0 to 2 are filled and 3 to 19 stay at -1.
  f.vecIndices.fill(-1);
  for (int k = 0; k < N; ++k) f.vecIndices[k] = stock[k];
  return f;
}

// The order within each list is the slot order in the shop, not the numeric order of the items, so
// sorting a list would rearrange what the player sees.
constexpr int kStockCarpintero[] = {21, 22, 23, 29, 30, 147, 157};
constexpr int kStockArmas[] = {0, 1, 2, 7, 8, 9, 10, 11, 12};
constexpr int kStockArmaduras[] = {85, 72, 73,  74, 212, 213, 75, 76, 77, 214,
                                   83, 84, 215, 78, 79,  80,  81, 82, 216};
constexpr int kStockCascosEscudos[] = {93, 98, 99};
constexpr int kStockSastre[] = {45, 46, 47, 48, 71, 53, 51, 52, 57, 55, 58, 62, 63, 64, 65, 159};
constexpr int kStockSastreTunicas[] = {39, 33, 34, 35, 36, 40, 37, 38};
constexpr int kStockSastreBajos[] = {49, 50, 54, 56, 60, 59};
constexpr int kStockMago[] = {18, 19, 96, 145};
constexpr int kStockHechizos[] = {120, 125, 121, 126, 127, 128, 134, 135, 123, 122,
                                  132, 129, 133, 124, 136, 139, 130, 138, 137, 131};
constexpr int kStockPescador[] = {111, 112, 113, 114, 115, 155, 156};
constexpr int kStockComidas[] = {101, 102, 103, 104, 105, 110, 106, 109, 108, 107};
constexpr int kStockBebidas[] = {116, 117, 118, 119};
constexpr int kStockPociones[] = {141, 142, 143, 218, 219, 220, 221};
constexpr int kStockHerrero[] = {154, 158};

// The last word of a row is not a unique key: "sastre" names three merchants, and "magia",
// "armaduras" and "provisiones" two each. A merchant with an empty head name keeps its head
// offsets at 0.
constexpr FilaComerciante kComerciantes[] = {
    filaDe(kinds::npc_mago, "spr_cuerpo_mago", "spr_cabeza_19", 1, -36,
           "¡Bienvenido, aprendíz! Tengo los mejores báculos y sombreros", kStockMago, "magia"),
    filaDe(kinds::npc_hechizos, "spr_cuerpo_hechizos", "spr_cabeza_19", 1, -36,
           "Bienvenido a mi pequeño negocio... Tengo algunos hechizos que podrían interesarte",
           kStockHechizos, "magia"),
    filaDe(kinds::npc_carpintero, "spr_cuerpo_carpintero", "spr_cabeza_comerciantes", 1, -36,
           "¡Hola muchacho! Bienvenido a mi humilde carpintería", kStockCarpintero, "carpinteria"),
    filaDe(kinds::npc_armas, "spr_cuerpo_armas", "", 0, 0,
           "Bienvenido, tengo algunas armas que pueden ayudarte en tus viajes", kStockArmas,
           "armas"),
    filaDe(kinds::npc_armaduras, "spr_cuerpo_armaduras", "spr_cabeza_19", 0, -35,
           "Ofrezco resistentes armaduras por un precio justo", kStockArmaduras, "armaduras"),
    filaDe(kinds::npc_cascos_escudos, "spr_cuerpo_cascos_escudos", "spr_cabeza_19", 0, -35,
           "¡Tengo los cascos y escudos que necesitas, viajero!", kStockCascosEscudos, "armaduras"),
    filaDe(kinds::npc_sastre, "spr_cuerpo_sastre", "spr_cabeza_26", 0, -36,
           "¡Hola forastero! Confeccionamos las mejores ropas de la zona", kStockSastre, "sastre"),
    filaDe(kinds::npc_sastre_tunicas, "spr_cuerpo_sastre_tunicas", "spr_cabeza_28", 0, -36,
           "¡Bienvenido! Tenemos las mejores túnicas de la zona", kStockSastreTunicas, "sastre"),
    filaDe(kinds::npc_sastre_bajos, "spr_cuerpo_sastre_bajos", "spr_cabeza_59", 1, -27,
           "¡Ropas pequeñas al mejor precio!", kStockSastreBajos, "sastre"),
    filaDe(kinds::npc_comidas, "spr_cuerpo_comidas", "spr_cabeza_16", 0, -36,
           "¡Hola! ¡Tengo las mejores manzanas de la zona, al mejor precio!", kStockComidas,
           "provisiones"),
    filaDe(kinds::npc_bebidas, "spr_cuerpo_bebidas", "", 0, 0, "¡Bienvenido a mi taberna, viajero!",
           kStockBebidas, "provisiones"),
    filaDe(kinds::npc_pociones, "spr_cuerpo_pociones", "", 0, 0,
           "¡Hola, tengo las mejores pociones!", kStockPociones, "pociones"),
    filaDe(kinds::npc_herrero, "spr_cuerpo_herrero", "spr_cabeza_comerciantes", 1, -36,
           "Bienvenido a mi humilde puesto de minería y herrería", kStockHerrero, "herreria"),
    filaDe(kinds::npc_pescador, "spr_cuerpo_pescador", "spr_cabeza_16", 0, -36,
           "¡Bienvenido al gremio de pescadores!", kStockPescador, "pesca"),
};

}  // namespace

std::span<const FilaComerciante> comerciantes() { return kComerciantes; }

// A linear scan by kind, so it does not depend on the order of the rows. Callers that may pass a
// kind other than a merchant's must check for nullptr before reading the row.
const FilaComerciante* filaComerciante(int kind) {
  auto it = std::find_if(std::begin(kComerciantes), std::end(kComerciantes),
                         [kind](const FilaComerciante& f) { return f.kind == kind; });
  return it == std::end(kComerciantes) ? nullptr : &*it;
}

}  // namespace data
