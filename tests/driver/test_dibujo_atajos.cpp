// The renderer's shortcuts (opaque pictures copied without blending, clear margins skipped, tile
// layers kept as one picture, scaled pictures kept, what no view shows or an opaque layer hides
// left out) draw exactly the pixels of the plain way, in the real game's rooms.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>

#include "data/room_table.h"
#include "driver/headless_game.h"
#include "frontend/objetos_basicos.h"
#include "game/pj.h"
#include "platform/common/scaled_frame.h"
#include "platform/headless/headless_platform.h"
#include "runtime/input.h"
#include "runtime/runtime.h"

namespace {

// The first pixel where the two ways differ, or "" when they agree.
std::string diferencia(driver::HeadlessGame& g) {
  platform::HeadlessPlatform& p = g.platform();
  p.setDrawShortcuts(true);
  rt::Image rapido = p.render(g.runtime());
  p.setDrawShortcuts(false);
  rt::Image llano = p.render(g.runtime());
  p.setDrawShortcuts(true);
  if (rapido.w != llano.w || rapido.h != llano.h) return "tamaños distintos";
  if (rapido.px == llano.px) return "";  // the usual answer, at the speed of one memcmp
  for (int y = 0; y < llano.h; ++y)
    for (int x = 0; x < llano.w; ++x)
      if (rapido.at(x, y) != llano.at(x, y))
        return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
  return "";
}

void nuevaPartidaEn(driver::HeadlessGame& g, int room) {
  rt::Runtime& r = g.runtime();
  game::crearObjetosBasicos(-1);
  r.goToRoom(room);
  r.runFrame();
  r.runFrame();
}

// Every map room, a moment after arriving and again a while later (clouds drift and fade, the
// water moves, creatures come), the kept pictures reused in between.
TEST(DibujoAtajos, EveryMapRoomDrawsTheSamePixels) {
  driver::HeadlessGame g;
  nuevaPartidaEn(g, data::kPrimerRoomDeMapa);
  rt::Runtime& r = g.runtime();
  for (int room = data::kPrimerRoomDeMapa; room <= data::kTotalRooms; ++room) {
    r.goToRoom(room);
    r.runFrame();
    EXPECT_EQ(diferencia(g), "") << "room " << room << " on arrival";
    for (int i = 0; i < 40; ++i) {
      r.runFrame();
      r.the<game::pj>()->salud = r.the<game::pj>()->saludMax;
    }
    EXPECT_EQ(diferencia(g), "") << "room " << room << " 40 frames later";
  }
}

// Walking moves the view every frame, so the tile layers' pictures are remade each time; the
// busiest room, with its clouds and arrows, over many frames.
TEST(DibujoAtajos, AMovingViewAndALongStayDrawTheSamePixels) {
  struct Caso {
    int room, key, frames;
  };
  for (Caso c : {Caso{83, rt::key::kRight, 60}, Caso{83, rt::key::kDown, 60}, Caso{67, -1, 300}}) {
    driver::HeadlessGame g;
    nuevaPartidaEn(g, c.room);
    rt::Runtime& r = g.runtime();
    for (int i = 0; i < c.frames; ++i) {
      if (c.key >= 0) r.input().press(c.key);
      r.runFrame();
      r.the<game::pj>()->salud = r.the<game::pj>()->saludMax;
      if (i % 7 == 0) {
        ASSERT_EQ(diferencia(g), "") << "room " << c.room << " frame " << i;
      }
    }
  }
}

// The screens before a game: the splash and the main menu.
TEST(DibujoAtajos, TheMenusDrawTheSamePixels) {
  driver::HeadlessGame g;
  for (int i = 0; i < 420; ++i) {
    g.frames(1);
    if (i % 30 == 0) {
      ASSERT_EQ(diferencia(g), "") << "frame " << i;
    }
  }
  EXPECT_EQ(g.runtime().room(), data::kRmMenuPrincipal);
  EXPECT_EQ(diferencia(g), "");
}

// A layer whose tiles lie over each other: kept as one picture where the upper tile is opaque
// or clear (a ground's spill over its neighbour's cell), drawn the plain way where it blends
// (a shore's translucent shallows laid in the same layer); the same pixels either way.
TEST(DibujoAtajos, TilesLaidOverOthersInOneLayerDrawTheSamePixels) {
  driver::HeadlessGame g;
  nuevaPartidaEn(g, data::kRmRingville);
  rt::Runtime& r = g.runtime();
  const rt::View& v = r.view(0);
  const double x = v.x + 64, y = v.y + 64;
  const int terreno = r.sprites().number("spr_terreno");
  struct Caso {
    const char* encima;
    int sx, sy;
  };
  const Caso casos[] = {{"spr_transicion", 64, 0}, {"spr_costa", 32 * 15, 0}};
  double profundidad = 5000000;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.encima);
    const int encima = r.sprites().number(c.encima);
    ASSERT_GE(encima, 0);
    const rt::Tile capa[] = {{terreno, 0, 0, 32, 32, x, y},
                             {terreno, 32, 0, 32, 32, x + 32, y},
                             {encima, c.sx, c.sy, 32, 32, x, y},
                             {encima, c.sx, c.sy, 32, 16, x + 32, y + 8}};
    r.tiles().add(profundidad, capa);
    profundidad -= 1000;
    r.runFrame();
    EXPECT_EQ(diferencia(g), "");
  }
}

// The window's way with a software renderer (the frame drawn in a picture of our own, blended
// and stretched by our loops) against the renderer alone (its texture, its blends, its scaling),
// frame after frame so the kept pictures are reused, whole and letterboxed.
class VentanaSoftware {
 public:
  // `directa`: the frame stretched straight into the output surface, else through a texture.
  VentanaSoftware(driver::HeadlessGame& g, Uint32 formato, bool atajos, bool directa) {
    salida_ = SDL_CreateRGBSurfaceWithFormat(0, 1000, 600, 32, formato);
    if (salida_) renderer_ = SDL_CreateSoftwareRenderer(salida_);
    if (renderer_)
      frame_ = std::make_unique<platform::ScaledFrame>(renderer_, g.platform().fonts());
    if (!frame_) return;
    frame_->setShortcuts(atajos);
    if (directa) frame_->setOutput(salida_);
  }
  ~VentanaSoftware() {
    frame_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (salida_) SDL_FreeSurface(salida_);
  }
  bool lista() const { return frame_ != nullptr; }
  void dibujar(const rt::Runtime& r, const SDL_Rect& to) {
    frame_->draw(r, r.surfaceLogicalWidth(), r.surfaceLogicalHeight(), to);
    SDL_RenderFlush(renderer_);
  }
  uint32_t at(int x, int y) const {
    return static_cast<const uint32_t*>(salida_->pixels)[y * (salida_->pitch / 4) + x];
  }

 private:
  SDL_Surface* salida_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<platform::ScaledFrame> frame_;
};

std::string diferenciaEnVentana(VentanaSoftware& rapida, VentanaSoftware& llana,
                                const rt::Runtime& r, const SDL_Rect& to) {
  rapida.dibujar(r, to);
  llana.dibujar(r, to);
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 1000; ++x)
      if (rapida.at(x, y) != llana.at(x, y))
        return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
  return "";
}

TEST(DibujoAtajos, TheSoftwareWindowShowsTheSamePixels) {
  const SDL_Rect entera{0, 0, 1000, 600}, conBandas{13, 6, 960, 576};
  struct Caso {
    int room, key, frames;
    Uint32 formato;  // the output's: a window's surface often has no alpha
    bool directa;
  };
  for (Caso c : {Caso{67, -1, 90, SDL_PIXELFORMAT_ARGB8888, true},
                 Caso{67, -1, 30, SDL_PIXELFORMAT_ARGB8888, false},
                 Caso{83, rt::key::kRight, 40, SDL_PIXELFORMAT_RGB888, true},
                 Caso{-1, -1, 200, SDL_PIXELFORMAT_RGB888, true}}) {
    driver::HeadlessGame g;
    if (c.room >= 0) nuevaPartidaEn(g, c.room);
    rt::Runtime& r = g.runtime();
    VentanaSoftware rapida(g, c.formato, true, c.directa), llana(g, c.formato, false, false);
    ASSERT_TRUE(rapida.lista() && llana.lista());
    for (int i = 0; i < c.frames; ++i) {
      if (c.key >= 0) r.input().press(c.key);
      if (c.room >= 0) {
        r.runFrame();
        r.the<game::pj>()->salud = r.the<game::pj>()->saludMax;
      } else {
        g.frames(1);  // the splash and the menu
      }
      if (i % 9 == 0) {
        ASSERT_EQ(diferenciaEnVentana(rapida, llana, r, i % 2 ? conBandas : entera), "")
            << "room " << c.room << " frame " << i << (c.directa ? ", straight" : ", texture");
      }
    }
  }
}

}  // namespace
