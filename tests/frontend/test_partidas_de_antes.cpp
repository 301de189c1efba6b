// Saves made on the layouts before the regions got their props, ponds and open forests: one slot
// per room the new layouts changed, with the player on a cell the change took where there is one
// (a cactus, a pool, a fountain) and else on a free cell. Each loads into its room with the player
// moved to a free cell near it, and the creatures that room places stand clear of its walls,
// trees and props.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "data/kind_numbers.h"
#include "creatures/criatura.h"
#include "frontend/cargas.h"
#include "frontend/partidas.h"
#include "game/ini_access.h"
#include "game/pj.h"
#include "harness/scenario.h"
#include "runtime/ini.h"
#include "runtime/runtime.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSlots = fs::path(REINOS_TEST_DATA) / "../frontend/fixtures/partidas_de_antes";

std::string contents(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// A character stands clear when its box meets no wall, tree, prop, water or door.
bool clear(const rt::Runtime& r, const rt::Instance& i) {
  for (int kind : {kinds::bloque_basic, kinds::bloqueo_agua, kinds::telep})
    if (r.placeMeeting(i, i.x, i.y, kind)) return false;
  return true;
}

TEST(PartidasDeAntes, EverySlotLoadsWithThePlayerAndCreaturesOnFreeCells) {
  int slots = 0, creatures = 0, moved = 0;
  for (const auto& e : fs::directory_iterator(kSlots)) {
    if (e.path().extension() != ".ini") continue;
    ++slots;
    SCOPED_TRACE(e.path().filename().string());
    const std::string crudo = contents(e.path());
    rt::Ini ini;
    ini.parse(game::decodificarLineas(crudo));
    const int room = static_cast<int>(ini.readNumber("room", "room", -1));
    const double x0 = ini.readNumber("obj_pj", "x", -1), y0 = ini.readNumber("obj_pj", "y", -1);

    harness::Scenario s;
    rt::Runtime& r = s.rt();
    ASSERT_TRUE(r.storage().writeAtomic(game::archivoPartida(1), crudo));
    game::cargarPartida(1);
    s.frames(3);
    auto* p = r.the<game::pj>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(r.room(), room);
    EXPECT_TRUE(clear(r, *p)) << "player at " << p->x << "," << p->y;
    // Where the saved cell is taken now, the load moved the player off it.
    const double x1 = p->x, y1 = p->y;
    p->x = x0;
    p->y = y0;
    const bool taken = !clear(r, *p);
    p->x = x1;
    p->y = y1;
    if (taken) {
      ++moved;
      EXPECT_TRUE(x1 != x0 || y1 != y0);
    }
    // The relocation searches rings out to three quarters of the view: the player is found
    // within them, never thrown across the map.
    const double reach = std::sqrt(2.0) * (0.75 * r.view(0).w + 32);
    EXPECT_LE(std::hypot(p->x - x0, p->y - y0), reach) << p->x << "," << p->y;
    r.forEachKind(kinds::npc_basic, [&](rt::Instance& c) {
      if (!dynamic_cast<game::criatura*>(&c)) return;  // the townsfolk stand behind counters
      ++creatures;
      // Sea creatures swim: only the walls, trees and props of the layout count for them.
      bool onLayout = r.placeMeeting(c, c.x, c.y, kinds::bloqueo) ||
                      r.placeMeeting(c, c.x, c.y, kinds::bloqueo_arboles);
      EXPECT_FALSE(onLayout) << r.kinds().name(c.kindNumber()) << " at " << c.x << "," << c.y;
    });
  }
  EXPECT_GE(slots, 100);
  EXPECT_GT(creatures, 0);  // the rooms did place their creatures
  EXPECT_GE(moved, 50);     // most slots stand where a prop, a pool or a landmark is now
}

}  // namespace
