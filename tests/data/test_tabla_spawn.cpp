// The spawn table: the totals a room start makes, the rooms without creatures, the doubling
// rule, and where each kind lives as the creatures' own descriptions place them.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>
#include <vector>

#include "data/criaturas.h"
#include "data/kind_numbers.h"
#include "data/room_table.h"
#include "data/tabla_spawn.h"

namespace {

// Creatures a room start makes, not entries in its row: each count goes through the doubling rule
// before it is added. A room with an empty row gives 0.
int hechos(int room) {
  int n = 0;
  for (const data::EntradaSpawn& e : data::filaSpawn(room)) n += data::cantidadSpawn(e.cantidad);
  return n;
}

TEST(TablaSpawn, CountsAboveOneDoubleAndOneStaysOne) {
  // Each pair is the table's count and the number made. Zero and negative counts make nothing, so
  // -2 gives 0 and not -4.
  const std::pair<int, int> casos[] = {{1, 1}, {2, 4}, {3, 6}, {8, 16}, {0, 0}, {-2, 0}};
  for (auto [tabla, hecho] : casos) EXPECT_EQ(data::cantidadSpawn(tabla), hecho) << tabla;
}

TEST(TablaSpawn, AllRoomsTogetherMake1187InEightySixRooms) {
  int total = 0, conFila = 0;
  for (int room = 0; room < data::kRoomCount; ++room) {
    total += hechos(room);
    // Counts rooms with at least one entry, whatever the size of their counts.
    if (!data::filaSpawn(room).empty()) ++conFila;
  }
  EXPECT_EQ(total, 1187);
  EXPECT_EQ(conFila, 86);
}

// Room 20 shows the sum: its row holds 4, 2, 2, 1, 1 and 1, which become 8, 4, 4, 1, 1 and 1, so
// 19 in all. Room 38 has four single creatures and stays at 4.
TEST(TablaSpawn, RoomsMakeTheirTotals) {
  const std::pair<int, int> casos[] = {{8, 8},   {9, 12},  {13, 12}, {10, 11}, {11, 1},
                                       {67, 24}, {74, 24}, {81, 24}, {97, 6},  {37, 4},
                                       {38, 4},  {20, 19}, {92, 19}, {29, 4},  {86, 5}};
  for (auto [room, total] : casos) EXPECT_EQ(hechos(room), total) << "room " << room;
}

TEST(TablaSpawn, TownsOceansTemplesAndFrontEndAreEmpty) {
  // The last two are not rooms at all; the lookup must answer them with an empty row, as it does
  // for a real room without creatures.
  std::vector<int> vacias = {28, 49, 83, 85, -1, data::kRoomCount};
  for (int r = 0; r < data::kPrimerRoomDeMapa; ++r) vacias.push_back(r);
  // Both ends belong to the range, so 98 and 164 are checked too.
  for (int r = 98; r <= 164; ++r) vacias.push_back(r);
  for (int room : vacias) EXPECT_TRUE(data::filaSpawn(room).empty()) << "room " << room;
}

// The list order matters: the room start fills its six slots in this order.
TEST(TablaSpawn, RowsKeepTheirListOrder) {
  using E = std::pair<int, int>;
  // The second figure is the table's own count, before doubling.
  const std::map<int, std::vector<E>> casos = {
      {20,
       {{kinds::npc_oso_pardo, 4},
        {kinds::npc_duende, 2},
        {kinds::npc_lobo, 2},
        {kinds::npc_murcielago, 1},
        {kinds::npc_cuervo, 1},
        {kinds::npc_aguila, 1}}},
      {96,
       {{kinds::npc_bruja, 1},
        {kinds::npc_liche, 2},
        {kinds::npc_medusa, 2},
        {kinds::npc_reina_medusa, 3}}},
      {38,
       {{kinds::npc_leviatan, 1},
        {kinds::npc_orco_brujo, 1},
        {kinds::npc_mago_malvado, 1},
        {kinds::npc_lord_orco, 1}}},
  };
  for (const auto& [room, esperada] : casos) {
    // Gathered in a vector, not a set or map, so that the comparison fails on a changed order as
    // well as on a changed entry.
    std::vector<E> hallada;
    for (const data::EntradaSpawn& e : data::filaSpawn(room))
      hallada.push_back({e.kind, e.cantidad});
    EXPECT_EQ(hallada, esperada) << "room " << room;
  }
}

TEST(TablaSpawn, EveryEntryNamesACatalogueKindWithAPositiveCount) {
  for (int room = 0; room < data::kRoomCount; ++room) {
    auto fila = data::filaSpawn(room);
    EXPECT_LE(fila.size(), static_cast<std::size_t>(data::kMaxEntradasSpawn));
    // Started afresh for each room: a kind may live in many rooms but may stand only once in a
    // row.
    std::set<int> vistos;
    for (const data::EntradaSpawn& e : fila) {
      EXPECT_NE(data::filaCriatura(e.kind), nullptr) << "room " << room << " kind " << e.kind;
      // A count below one would make no creature, leaving an entry with no effect.
      EXPECT_GE(e.cantidad, 1);
      EXPECT_TRUE(vistos.insert(e.kind).second)
          << "room " << room << " lists " << e.kind << " twice";
    }
  }
}

// Where the creatures' own descriptions say each kind lives, and the per-room counts they give.
TEST(TablaSpawn, KindsLiveWhereTheirDescriptionsPlaceThem) {
  // A kind listed twice in one room would keep only its last count here; the check for repeated
  // kinds in the test above covers that case.
  std::map<int, std::map<int, int>> hallado;  // kind -> room -> table count
  for (int room = 0; room < data::kRoomCount; ++room)
    for (const data::EntradaSpawn& e : data::filaSpawn(room)) hallado[e.kind][room] = e.cantidad;

  // Whole maps are compared, so a kind found in a room missing from its list fails just as a wrong
  // count does. The counts are again those before doubling: 5 in room 87 means 10 made.
  const std::map<int, std::map<int, int>> esperado = {
      {kinds::npc_duende_molesto, {{87, 5}, {88, 6}, {89, 4}, {90, 4}, {91, 3}}},
      {kinds::npc_orco_brujo, {{37, 1}, {38, 1}, {93, 3}}},
      {kinds::npc_reina_medusa, {{96, 3}, {97, 2}}},
      {kinds::npc_calamar, {{32, 4}}},
      {kinds::npc_galeon_fantasmal, {{33, 4}}},
      {kinds::npc_leviatan, {{37, 1}, {38, 1}}},
      {kinds::npc_yeti, {{10, 1}}},
      {kinds::npc_golem_hielo, {{12, 1}}},
      {kinds::npc_ozgarth, {{97, 1}}},
      {kinds::npc_viuda_negra, {{92, 3}}},
  };
  for (const auto& [kind, rooms] : esperado) EXPECT_EQ(hallado[kind], rooms) << "kind " << kind;

  // Drops the counts and keeps the rooms. A kind that no row names gets an empty map from the []
  // lookup and so an empty set, which is what npc_rata expects.
  auto roomsDe = [&](int kind) {
    std::set<int> r;
    for (const auto& [room, n] : hallado[kind]) r.insert(room);
    return r;
  };
  const std::map<int, std::set<int>> lugares = {
      {kinds::npc_mago_malvado, {37, 38, 92}},
      {kinds::npc_bruja, {95, 96}},
      {kinds::npc_medusa, {95, 96}},
      {kinds::npc_lobo_invernal, {8, 9, 10, 11, 12, 13, 14, 16, 21}},
      {kinds::npc_oso_polar, {9, 10, 12, 13}},
      {kinds::npc_hormiga, {52, 60, 84}},
      {kinds::npc_gallo, {53, 57, 59}},
      {kinds::npc_rata, {}},
  };
  for (const auto& [kind, rooms] : lugares) EXPECT_EQ(roomsDe(kind), rooms) << "kind " << kind;
}

}  // namespace
