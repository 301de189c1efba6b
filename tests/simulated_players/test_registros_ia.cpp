// The records of the simulated players: storing on leaving (rounded, carried onto the cell a
// walker is entering), who follows, the hand-over of an edge pass, a trap tile and the rune, and
// the re-creation at the room's start (the cell moved on when taken, the record dropped at sea).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/persona.h"
#include "game/pj.h"
#include "harness/scenario.h"
#include "map/obstacles.h"
#include "simulated_players/personas_mundo.h"
#include "simulated_players/registros_ia.h"
#include "game/hooks.h"

namespace {

constexpr int kRingville = 83, kRoomOceanoIA = 98;

struct Mundo {
  explicit Mundo(int room = kRingville) : p(s.newGame(room)) {}
  harness::Scenario s;
  game::pj* p;
  game::personas_mundo* m = s.rt().the<game::personas_mundo>();
  // A new simulated player stored at once, as the spawner stores it.
  game::persona* nueva(double x, double y) {
    auto* ia = s.rt().create<game::persona>(x, y);
    game::guardarDatosIAEnGlobalIA(*ia);
    return ia;
  }
  int ocupadas() const {
    int n = 0;
    for (int i = 0; i < game::kTotalMultiIA; ++i) n += !m->libre(i);
    return n;
  }
  int cuantas() {
    int n = 0;
    s.rt().forEach<game::persona>([&](game::persona&) { ++n; });
    return n;
  }
  game::telep* bordeHacia(int direccion) {
    // The edge teleport on the side the player walks to.
    game::telep* mejor = nullptr;
    s.rt().forEach<game::telep>([&](game::telep& t) {
      if (s.rt().isA(t, kinds::tp) || t.roomTP == -1) return;
      auto mejorEn = [&](const game::telep& a, const game::telep& b) {
        switch (direccion) {
          case 0: return a.y > b.y;
          case 1: return a.y < b.y;
          case 2: return a.x < b.x;
          default: return a.x > b.x;
        }
      };
      if (!mejor || mejorEn(t, *mejor)) mejor = &t;
    });
    return mejor;
  }
};

TEST(RegistrosIA, AWalkerIsStoredOnTheCellItIsEntering) {
  for (auto [direccion, esperado] : {std::pair{3, 112.0}, std::pair{2, 80.0}}) {
    Mundo w;
    ASSERT_NE(w.m, nullptr);
    auto* ia = w.nueva(w.p->x + 160, w.p->y);
    ia->x = 97.6;
    ia->direccion = direccion;
    ia->moviendose = true;
    const std::string nombre = ia->nombre;
    game::actualizarIAs(w.s.rt());
    EXPECT_EQ(w.m->globalIA[0][game::kXIA], esperado) << direccion;
    EXPECT_EQ(w.m->nombresGlobalIA[0], nombre);
    EXPECT_EQ(w.m->globalIA[0][game::kRoomIA], kRingville);
    EXPECT_EQ(w.m->globalIA[0][game::kIndiceGlobalIA], 0);
    w.s.frames(1);
    EXPECT_EQ(w.cuantas(), 0);
  }
}

TEST(RegistrosIA, FiveRecordsAtMostAndTheLowestFreeSlotIsTaken) {
  Mundo w;
  for (int i = 0; i < 6; ++i) w.nueva(w.p->x + 64 * (i + 2), w.p->y);
  EXPECT_EQ(w.ocupadas(), 5);
  w.m->liberar(2);
  auto* ia = w.nueva(w.p->x - 64, w.p->y);
  EXPECT_EQ(w.m->nombresGlobalIA[2], ia->nombre);
  EXPECT_EQ(w.m->globalIA[2][game::kIndiceGlobalIA], 2);
  EXPECT_EQ(w.m->globalIA[2][game::kSigueIA], 1);
  EXPECT_EQ(w.m->itemsGlobalIA[2], ia->vecItems);
}

TEST(RegistrosIA, ACitizenStaysBesideAnImmobilisedCriminal) {
  Mundo w;
  auto* ciudadano = w.nueva(w.p->x + 128, w.p->y);
  auto* criminal = w.nueva(w.p->x + 192, w.p->y);
  auto* lejano = w.nueva(w.p->x - 640, w.p->y);
  ciudadano->pk = false;
  lejano->pk = false;
  criminal->pk = true;
  criminal->inmovilizado = true;
  game::IAsSiguenAlOtroMapa(w.s.rt());
  EXPECT_FALSE(ciudadano->sigue);
  EXPECT_TRUE(lejano->sigue);
  EXPECT_TRUE(criminal->sigue);
  w.p->pk = true;  // a criminal player takes everyone along
  game::IAsSiguenAlOtroMapa(w.s.rt());
  EXPECT_TRUE(ciudadano->sigue);
}

TEST(RegistrosIA, AnEdgePassStoresThemWithThePlayersFacingAndTheReturnBringsThemBack) {
  Mundo w;
  auto* a = w.nueva(w.p->x + 160, w.p->y);
  auto* b = w.nueva(w.p->x - 160, w.p->y);
  const std::string na = a->nombre, nb = b->nombre;
  const double xa = a->x;
  w.p->direccion = 2;
  w.p->invisible = false;
  game::telep* t = w.bordeHacia(2);
  ASSERT_NE(t, nullptr);
  const int destino = static_cast<int>(t->roomTP);
  w.p->onCollision(*t);
  EXPECT_EQ(w.m->direccionPJ, 2);
  EXPECT_EQ(w.m->PJInvi, 0);
  EXPECT_EQ(w.m->roomAnterior, kRingville);
  w.s.frames(2);
  ASSERT_EQ(w.s.rt().room(), destino);
  EXPECT_EQ(w.cuantas(), 0);
  EXPECT_EQ(w.ocupadas(), 2);
  // Back to Ringville: both come back where they stood, with their names.
  w.p->direccion = 3;
  game::telep* vuelta = w.bordeHacia(3);
  ASSERT_NE(vuelta, nullptr);
  ASSERT_EQ(vuelta->roomTP, kRingville);
  w.p->onCollision(*vuelta);
  w.s.frames(2);
  ASSERT_EQ(w.s.rt().room(), kRingville);
  std::vector<std::string> nombres;
  double xDeA = -1;
  w.s.rt().forEach<game::persona>([&](game::persona& ia) {
    nombres.push_back(ia.nombre);
    if (ia.nombre == na) xDeA = ia.x;
  });
  EXPECT_EQ(nombres, (std::vector<std::string>{na, nb}));
  // On its cell, or moved on toward where the player last faced (left) while that was taken.
  EXPECT_LE(xDeA, xa);
  EXPECT_EQ(static_cast<int>(xa - xDeA) % 32, 0);
  EXPECT_EQ(w.ocupadas(), 2);
}

TEST(RegistrosIA, TheRuneStoresThemAsNotFollowing) {
  Mundo w;
  w.nueva(w.p->x + 160, w.p->y);
  w.p->direccion = 1;
  w.p->muerto = true;
  w.p->roomRuna = 84;  // a home elsewhere, so that the records stay away
  game::hooks().viajePorRuna(w.s.rt());
  EXPECT_EQ(w.m->roomAnterior, kRingville);
  EXPECT_EQ(w.m->direccionPJ, 1);
  EXPECT_EQ(w.m->globalIA[0][game::kSigueIA], 0);
}

TEST(RegistrosIA, TwoRecordsAtOneCellComeBackThirtyTwoPixelsApart) {
  Mundo w;
  auto* a = w.nueva(w.p->x + 160, w.p->y);
  auto* b = w.nueva(w.p->x + 224, w.p->y);
  b->x = a->x;  // both stored on one cell
  game::actualizarIAs(w.s.rt());
  w.s.frames(1);
  w.m->direccionPJ = 3;
  w.m->onRoomStart();
  std::vector<double> xs;
  w.s.rt().forEach<game::persona>([&](game::persona& ia) { xs.push_back(ia.x); });
  ASSERT_EQ(xs.size(), 2u);
  EXPECT_EQ(xs[1] - xs[0], 32);
}

// Something stands 16 pixels above the cell.
bool tomada(rt::Runtime& r, double x, double y) {
  for (int k : {kinds::pj, kinds::bloque_basic, kinds::bloque, kinds::npc_basic})
    if (r.instancePosition(x, y - 16, k)) return true;
  return false;
}

TEST(RegistrosIA, ARecordAtSeaBelowLevelTwentyFiveIsDropped) {
  for (int nivel : {24, 25}) {
    Mundo w(kRoomOceanoIA);
    w.p->nivel = nivel;
    w.nueva(w.p->x + 160, w.p->y);
    game::actualizarIAs(w.s.rt());
    w.s.frames(1);
    // The record is moved to a point with no tile under it.
    double xMar = -1, yMar = -1;
    for (double y = 208; y < w.s.rt().roomHeight() - 208 && xMar < 0; y += 32)
      for (double x = 208; x < w.s.rt().roomWidth() - 208 && xMar < 0; x += 32)
        if (!w.s.rt().tileAt(x, y, 10000000) && !w.s.rt().tileAt(x, y, 1000000) &&
            !w.s.rt().tileAt(x, y, 100000) && !tomada(w.s.rt(), x, y)) {
          xMar = x;
          yMar = y;
        }
    ASSERT_GE(xMar, 0) << "the ocean has water";
    w.m->globalIA[0][game::kXIA] = xMar;
    w.m->globalIA[0][game::kYIA] = yMar;
    w.m->onRoomStart();
    EXPECT_EQ(w.ocupadas(), nivel < 25 ? 0 : 1) << nivel;
    EXPECT_EQ(w.cuantas(), nivel < 25 ? 0 : 1) << nivel;
  }
}

}  // namespace
