// The free-cell ring search of a called pet or a summoned creature: the order of the rings, how
// many a view width allows, what makes a cell free, and the give-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

#include "campo.h"
#include "creatures/criatura.h"
#include "creatures/reubicar.h"
#include "data/kind_numbers.h"
#include "game/efectos.h"
#include "game/pj.h"
#include "items/suelo.h"
#include "map/capas.h"
#include "runtime/runtime.h"

namespace {

using prueba::Campo;
using Celdas = std::vector<std::pair<int, int>>;

// Offsets are in cells from the start cell. Vectors compare element by element, so a cell tried
// too early or too late fails just like a missing one. Ring 1 simply walks round from (-1, -1) to
// (-1, 0), while rings 2 to 4 take the corner's neighbours on both sides before finishing the rest
// of the frame.
TEST(Reubicar, RingsOneToFourAreTriedInTheirOrderEachCellOnce) {
  const Celdas esperadas[] = {
      {{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}},
      {{-2, -2},
       {-1, -2},
       {0, -2},
       {-2, -1},
       {-2, 0},
       {1, -2},
       {2, -2},
       {2, -1},
       {2, 0},
       {2, 1},
       {2, 2},
       {1, 2},
       {0, 2},
       {-1, 2},
       {-2, 2},
       {-2, 1}},
      {{-3, -3}, {-2, -3}, {-1, -3}, {-3, -2}, {-3, -1}, {0, -3}, {1, -3}, {2, -3},
       {3, -3},  {3, -2},  {3, -1},  {3, 0},   {3, 1},   {3, 2},  {3, 3},  {2, 3},
       {1, 3},   {0, 3},   {-1, 3},  {-2, 3},  {-3, 3},  {-3, 2}, {-3, 1}, {-3, 0}},
      {{-4, -4}, {-3, -4}, {-2, -4}, {-4, -3}, {-4, -2}, {0, -4}, {1, -4}, {2, -4}, {3, -4},
       {4, -4},  {4, -3},  {4, -2},  {4, 0},   {4, 1},   {4, 2},  {4, 3},  {4, 4},  {3, 4},
       {2, 4},   {0, 4},   {-1, 4},  {-2, 4},  {-3, 4},  {-4, 4}, {-4, 3}, {-4, 2}, {-4, 0}},
  };
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(game::celdasDeAnillo(i), esperadas[i - 1]) << i;
  // Every ring stays on its frame, and from ring 4 on 5 x (i - 3) of its cells are left out.
  for (int i = 1; i <= 15; ++i) {
    Celdas c = game::celdasDeAnillo(i);
    // A full frame has 8 x i cells. Ring 4 keeps 3 x 4 + 15 = 27 of its 32, and ring 15 keeps 60
    // of 120.
    EXPECT_EQ(static_cast<int>(c.size()), i <= 3 ? 8 * i : 3 * i + 15) << i;
    // The larger of the two distances equals i only on the square frame itself, so no cell of an
    // inner or outer ring can slip in.
    for (auto [dx, dy] : c) EXPECT_EQ(std::max(std::abs(dx), std::abs(dy)), i);
  }
}

TEST(Reubicar, TheViewWidthBoundsTheRings) {
  // A view 40 pixels narrower loses one ring here, and a very narrow one still gets ring 1.
  EXPECT_EQ(game::anillosProbados(640), 15);
  EXPECT_EQ(game::anillosProbados(600), 14);
  EXPECT_EQ(game::anillosProbados(10), 1) << "ring 1 is tried whatever the width";
}

// A room with nothing in it but the player far away, and ground only where a test lays it.
struct Llano : Campo {
  // Walls, water blockers, teleports and tiles are all removed, so a cell is free only if the test
  // lays ground there. The player goes to (48, 48), far from the start cell at (1040, 1040), so as
  // not to block a ring by accident.
  Llano() {
    for (int k : {kinds::bloque_basic, kinds::bloqueo_agua, kinds::telep})
      s.rt().forEachKind(k, [&](rt::Instance& i) { s.rt().destroy(&i); });
    s.rt().tiles().reset(s.rt().roomWidth(), s.rt().roomHeight());
    p->x = 48;
    p->y = 48;
    s.frames(1);
  }
  double cx(int dx) const { return x0 + 32 * dx; }
  double cy(int dy) const { return y0 + 32 * dy; }
  // The tile is centred on the cell's point: for (1, -1) the point is (1072, 1008) and the tile's
  // corner is (1056, 992).
  void suelo(int dx, int dy, double capa = game::kCapaSuelo) {
    s.rt().tiles().add(capa, rt::Tile{-1, 0, 0, 32, 32, cx(dx) - 16, cy(dy) - 16});
  }
  // This lays the whole square, start cell included: 1 gives nine tiles, the start and the eight
  // of ring 1.
  void sueloAnillos(int hasta) {
    for (int dy = -hasta; dy <= hasta; ++dy)
      for (int dx = -hasta; dx <= hasta; ++dx) suelo(dx, dy);
  }
  // A character that stands on the cell (dx, dy).
  game::criatura* ocupar(int dx, int dy) {
    // Held in place, it cannot wander off its cell before the search looks at it.
    auto* o = static_cast<game::criatura*>(s.rt().createKind(kinds::npc_lobo, cx(dx), cy(dy)));
    o->inmovilizado = true;
    return o;
  }
  rt::Instance* obstaculo(int kind, int dx, int dy) {
    return s.rt().createKind(kind, cx(dx) - 16, cy(dy) - 32);
  }
  game::criatura* nueva() {
    auto* c = static_cast<game::criatura*>(s.rt().createKind(kinds::npc_lobo, x0, y0));
    c->domado = true;
    return c;
  }
  // The cast cuts towards zero, so this reads correctly only for a creature standing on a cell's
  // point, a whole multiple of 32 away from the start.
  std::pair<int, int> celda(const rt::Instance& c) const {
    return {static_cast<int>((c.x - x0) / 32), static_cast<int>((c.y - y0) / 32)};
  }
  // Matching on the parent's id keeps effects that belong to other creatures out of the count.
  int efectosSobre(const rt::Instance& c) {
    int n = 0;
    s.rt().forEach<game::efecto_login>([&](game::efecto_login& e) {
      if (e.padre.id == c.id) ++n;
    });
    return n;
  }
  double x0 = 1040, y0 = 1040;
};

// The creature already stands on the start cell, and its own presence must not count as taking it,
// so it stays at (0, 0).
TEST(Reubicar, AFreeCellKeepsTheCreatureAndShowsItWithTheAppearEffect) {
  Llano l;
  l.sueloAnillos(1);
  game::criatura* c = l.nueva();
  ASSERT_TRUE(game::reubicarEnCeldaLibre(*c));
  EXPECT_EQ(l.celda(*c), std::make_pair(0, 0));
  EXPECT_TRUE(c->visible);
  EXPECT_EQ(l.efectosSobre(*c), 1);
}

// Each case prepares its own empty room and names the cell where the creature must end up. {99,
// 99} cannot be a real answer, since the search ends at ring 15.
TEST(Reubicar, WhatBlocksACellAndWhatCountsAsGround) {
  struct Caso {
    const char* nombre;
    std::function<void(Llano&)> preparar;
    std::pair<int, int> destino;  // {99, 99}: given up
  };
  const Caso casos[] = {
      {"the player on the start cell",
       [](Llano& l) {
         l.sueloAnillos(1);
         l.p->x = l.x0;
         l.p->y = l.y0;
       },
       {-1, -1}},
      {"gold on the start cell",
       [](Llano& l) {
         l.sueloAnillos(1);
         l.s.rt().create<game::oro>(l.x0, l.y0);
       },
       {-1, -1}},
      {"ring 1 taken but its last cell",
       [](Llano& l) {
         l.sueloAnillos(1);
         l.ocupar(0, 0);
         // (-1, 0) comes last in ring 1. With the start and the other seven cells occupied, the
         // search must go through the whole ring before it succeeds.
         for (auto [dx, dy] : game::celdasDeAnillo(1))
           if (std::make_pair(dx, dy) != std::make_pair(-1, 0)) l.ocupar(dx, dy);
       },
       {-1, 0}},
      {"a coast tile only", [](Llano& l) { l.suelo(1, 1, game::kCapaCosta); }, {1, 1}},
      {"a floor tile only", [](Llano& l) { l.suelo(2, -1, game::kCapaPisos); }, {2, -1}},
      {"a water blocker on a coast tile",
       [](Llano& l) {
         l.suelo(1, 1, game::kCapaCosta);
         // The coast tile is the only ground in the room, so once the blocker overrules it the
         // search has nowhere left to go.
         l.obstaculo(kinds::bloqueo_agua, 1, 1);
       },
       {99, 99}},
      {"a wall, then ground two rings out",
       [](Llano& l) {
         l.suelo(0, -1);
         // The wall spoils the only ground of ring 1, so the answer moves out to ring 2.
         l.obstaculo(kinds::bloque_basic, 0, -1);
         l.suelo(0, 2);
       },
       {0, 2}},
      {"a teleport with ground under it",
       [](Llano& l) {
         l.suelo(1, -1);
         // Unlike the wall and the water blocker, a teleport leaves its cell free.
         l.obstaculo(kinds::telep, 1, -1);
       },
       {1, -1}},
      {"ring 4 free only where it is never tried",
       [](Llano& l) {
         // These five are exactly the frame cells absent from the ring 4 list above, so ground
         // there is never looked at.
         for (auto [dx, dy] : Celdas{{-1, -4}, {4, -1}, {1, 4}, {-4, -1}, {-4, 1}}) l.suelo(dx, dy);
       },
       {99, 99}},
      {"ring 15 is the last tried",
       [](Llano& l) {
         l.suelo(0, -15);
         l.suelo(0, 16);
       },
       {0, -15}},
      {"nothing nearer than ring 16", [](Llano& l) { l.suelo(0, 16); }, {99, 99}},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    Llano l;
    // The two cases about ring 15 rest on this width, which allows 15 rings.
    ASSERT_EQ(l.s.rt().view(0).w, 640);
    k.preparar(l);
    game::criatura* c = l.nueva();
    // A failed search destroys the creature and leaves c dangling, so the id is kept beforehand
    // and looked up afterwards.
    rt::InstanceId id = c->id;
    int efectos = l.s.rt().count<game::efecto_login>();
    bool quedo = game::reubicarEnCeldaLibre(*c);
    if (k.destino.first == 99) {
      EXPECT_FALSE(quedo);
      EXPECT_EQ(l.s.rt().get(id), nullptr);
      EXPECT_EQ(l.s.rt().count<game::efecto_login>(), efectos) << "no appear effect";
    } else {
      ASSERT_TRUE(quedo);
      EXPECT_EQ(l.celda(*c), k.destino);
      EXPECT_EQ(l.efectosSobre(*c), 1);
    }
  }
}

// The three of one cast run their searches in the frame after it, in creation order.
TEST(Reubicar, ThreeOnOneCellSpreadInCreationOrder) {
  Llano l;
  l.sueloAnillos(2);
  std::vector<game::criatura*> c;
  for (int i = 0; i < 3; ++i) {
    c.push_back(l.nueva());
    c.back()->alarm[game::kAlarmaUbicar] = 1;
    c.back()->inmovilizado = true;  // no step blurs where the search put it
  }
  l.s.frames(1);
  // The first finds the start cell held by the other two and takes the first cell of ring 1. The
  // second finds the third still on the start and the first on (-1, -1), so it takes (0, -1). By
  // then the start is empty, and the third stays.
  EXPECT_EQ(l.celda(*c[0]), std::make_pair(-1, -1));
  EXPECT_EQ(l.celda(*c[1]), std::make_pair(0, -1));
  EXPECT_EQ(l.celda(*c[2]), std::make_pair(0, 0));
  for (auto* a : c) EXPECT_TRUE(a->visible);
}

}  // namespace
