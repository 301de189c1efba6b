// Review pictures of the later creatures in play: a fight in the medusas' dungeon room, with
// spells landing on the player, and the ghost galleons on the open sea.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "creatures/catalogo.h"
#include "game/efectos.h"
#include "game/pj.h"
#include "harness/images.h"
#include "harness/scenario.h"
#include "map/capas.h"

namespace {

TEST(CriaturasReview, AFightInRoom96AndTheGalleonsAtSea) {
  {
    harness::Scenario s("display 1000 600");
    game::pj* p = s.newGame(96);
    p->saludMax = p->salud = 1000000;
    // The player holds out while every creature of the room closes in and casts.
    for (int i = 0; i < 600; ++i) {
      p->salud = p->saludMax;
      p->inmovilizado = false;
      s.frames(1);
    }
    // The moment a spell lands, so the picture shows one.
    for (int i = 0; i < 400; ++i) {
      p->salud = p->saludMax;
      s.frames(1);
      if (s.rt().firstOf(kinds::descarga_electrica, false) ||
          s.rt().firstOf(kinds::paralizar, false))
        break;
    }
    s.frames(4);
    const std::string archivo = ::testing::TempDir() + "criaturas_room96.png";
    s.run("screenshot " + archivo);
    EXPECT_TRUE(std::filesystem::exists(archivo));
  }
  {
    harness::Scenario s("display 1000 600");
    game::pj* p = s.newGame(33);
    // Two galleons brought onto open water in view, the nearest cells to the player's right.
    auto abierta = [&](double x, double y) {
      for (double capa : {game::kCapaSuelo, game::kCapaCosta, game::kCapaPisos})
        if (s.rt().tileAt(x, y, capa)) return false;
      return true;
    };
    std::vector<std::pair<double, double>> celdas;
    for (double r = 64; r <= 320 && celdas.size() < 2; r += 32)
      for (double dy = -r; dy <= r && celdas.size() < 2; dy += 32)
        for (double dx = -r; dx <= r && celdas.size() < 2; dx += 32) {
          if (std::max(std::abs(dx), std::abs(dy)) != r) continue;  // the ring at r only
          const double x = p->x + dx, y = p->y + dy;
          bool lejos = celdas.empty() ||
                       std::abs(celdas[0].first - x) + std::abs(celdas[0].second - y) >= 128;
          if (lejos && abierta(x, y) && abierta(x - 32, y) && abierta(x + 32, y) &&
              abierta(x, y - 32))
            celdas.push_back({x, y});
        }
    ASSERT_EQ(celdas.size(), 2u);
    size_t n = 0;
    s.rt().forEach<game::npc_galeon_fantasmal>([&](game::npc_galeon_fantasmal& g) {
      if (n < celdas.size()) {
        g.x = g.xInicio = celdas[n].first;
        g.y = g.yInicio = celdas[n].second;
        g.inmovilizado = true;
        g.direccion = n == 0 ? 2 : 3;
        g.image_index = g.index[g.direccion][0];
      }
      ++n;
    });
    s.frames(40);
    const std::string archivo = ::testing::TempDir() + "criaturas_galeon.png";
    s.run("screenshot " + archivo);
    EXPECT_TRUE(std::filesystem::exists(archivo));
  }
}

// The walk rows of the long and the sea cycles, a direction a row, each frame as the walk shows
// it in turn: a sheet per kind.
TEST(CriaturasReview, WalkRowsOfTheMedusasAndTheSeaCreatures) {
  harness::Scenario s;
  for (const char* nombre : {"spr_npc_reina_medusa", "spr_npc_medusa", "spr_npc_calamar",
                             "spr_npc_galeon_fantasmal", "spr_npc_leviatan"}) {
    SCOPED_TRACE(nombre);
    ASSERT_TRUE(s.rt().sprites().has(nombre));
    const rt::Sprite& spr = *s.rt().sprites().get(s.rt().sprites().number(nombre));
    const int porFila = spr.frameCount() / 4, kScale = 2;
    rt::Image hoja(porFila * spr.w * kScale, 4 * spr.h * kScale, 0xFF3A6EA5);
    for (int f = 0; f < spr.frameCount(); ++f)
      harness::blit(hoja, spr.frames[f], 0, 0, spr.w, spr.h, (f % porFila) * spr.w * kScale,
                    (f / porFila) * spr.h * kScale, kScale);
    EXPECT_TRUE(harness::saveAndReload(hoja, ::testing::TempDir() + "caminata_" + nombre + ".png"));
  }
}

}  // namespace
