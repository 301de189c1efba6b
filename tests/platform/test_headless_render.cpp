// The headless backend draws the recorded frame with the window's renderer: every shown view
// through its own mapping and clip, sprites, rectangles, text, tiles and backgrounds.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "harness/runtime_env.h"

namespace {

constexpr int kBars = 9001;         // 8 x 8: frame 0 red left half, green right half; frame 1 blue
constexpr int kPlaceholder = 9002;  // 4 x 4 magenta
constexpr uint32_t kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF;
constexpr uint32_t kMagenta = 0xFFFF00FF, kCyan = 0xFF00FFFF, kWhitePx = 0xFFFFFFFF;
constexpr uint32_t kYellow = 0xFFFFFF00;
constexpr rt::Color kClear{10, 20, 30};
constexpr uint32_t kClearPx = 0xFF0A141E;

struct Rgb {
  int r, g, b;
};
Rgb rgb(uint32_t p) { return {int(p >> 16 & 255), int(p >> 8 & 255), int(p & 255)}; }

::testing::AssertionResult near(uint32_t got, Rgb want, int tolerance = 2) {
  Rgb g = rgb(got);
  if (std::abs(g.r - want.r) <= tolerance && std::abs(g.g - want.g) <= tolerance &&
      std::abs(g.b - want.b) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got (" << g.r << "," << g.g << "," << g.b << ") want ("
                                       << want.r << "," << want.g << "," << want.b << ")";
}

// A map-like room: the main view shows 640 x 304 room px in the top rows, the fixed second
// viewport the strip at y 2400 to 2480 in the bottom 80 rows.
class HeadlessRender : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::Sprite& bars = env.sprites.add("spr_bars", kBars, 8, 8, 0, 0);
    rt::Image f0(8, 8, kRed);
    for (int y = 0; y < 8; ++y)
      for (int x = 4; x < 8; ++x) f0.at(x, y) = kGreen;
    bars.frames = {f0, rt::Image(8, 8, kBlue)};
    env.sprites.add("spr_placeholder", kPlaceholder, 4, 4, 0, 0).frames = {
        rt::Image(4, 4, kMagenta)};
    env.sprites.setPlaceholder(kPlaceholder);
    env.start();
    rt::RoomDef def;
    def.index = 0;
    def.name = "rm_render";
    def.width = 640;
    def.height = 2480;
    def.clearColor = kClear;
    def.views = {rt::View{true, 0, 0, 640, 304, {0, 0, 640, 304}},
                 rt::View{true, 0, 2400, 640, 80, {0, 304, 640, 80}}};
    r().addRoom(def);
    r().goToRoom(0);
    r().canvas().clear();
  }
  rt::Runtime& r() { return env.r(); }
  rt::Canvas& canvas() { return r().canvas(); }
  rt::Image frame() { return env.platform.render(r()); }

  harness::RuntimeEnv env;
};

TEST_F(HeadlessRender, ScreenshotIsAPngOfTheSurfaceWithBothViews) {
  canvas().setColor({255, 0, 0});
  canvas().rect(10, 20, 19, 29);
  canvas().sprite(kBars, 1, 100, 100);
  canvas().setColor({255, 255, 0});
  canvas().rect(5, 2410, 14, 2419);  // in the second viewport's strip
  std::string path = env.dir.path() + "/frame.png";
  ASSERT_TRUE(env.platform.screenshot(r(), path));
  ASSERT_TRUE(std::filesystem::exists(path));
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));

  SDL_Surface* loaded = IMG_Load(path.c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->w, 640);
  EXPECT_EQ(s->h, 384);
  auto at = [&](int x, int y) {
    return *reinterpret_cast<const uint32_t*>(static_cast<const char*>(s->pixels) + y * s->pitch +
                                              x * 4);
  };
  const struct {
    int x, y;
    uint32_t want;
  } probes[] = {
      {10, 20, kRed},     {19, 29, kRed},       {20, 29, kClearPx},  {9, 20, kClearPx},
      {10, 30, kClearPx}, {100, 100, kBlue},    {107, 107, kBlue},   {108, 100, kClearPx},
      {5, 314, kYellow},  {14, 323, kYellow},   {15, 314, kClearPx}, {5, 324, kClearPx},
      {0, 0, kClearPx},   {639, 383, kClearPx},
  };
  for (const auto& p : probes) EXPECT_EQ(at(p.x, p.y), p.want) << p.x << "," << p.y;
  SDL_FreeSurface(s);
}

TEST_F(HeadlessRender, EachViewIsClippedToItsPort) {
  canvas().setColor({0, 255, 0});
  canvas().rect(40, 290, 49, 330);  // runs past the main view's bottom edge (room y 304)
  rt::Image img = frame();
  ASSERT_EQ(img.w, 640);
  ASSERT_EQ(img.h, 384);
  EXPECT_EQ(img.at(45, 303), kGreen);
  EXPECT_EQ(img.at(45, 304), kClearPx);  // the strip shows room y 2400 there, not y 304
  EXPECT_EQ(img.at(45, 330), kClearPx);
}

TEST_F(HeadlessRender, HiddenSecondViewportLeavesItsRowsClear) {
  canvas().setColor({255, 255, 0});
  canvas().rect(0, 2400, 639, 2479);
  EXPECT_EQ(frame().at(100, 340), kYellow);
  r().view(1).visible = false;
  r().view(0).port.h = 384;  // the main view alone, as the pause shows it
  r().view(0).h = 384;
  EXPECT_EQ(frame().at(100, 340), kClearPx);
}

TEST_F(HeadlessRender, SpriteFramesWrapAndScalesMirror) {
  canvas().sprite(kBars, 0, 200, 100);
  canvas().sprite(kBars, 3, 220, 100);         // 3 mod 2 = 1
  canvas().sprite(kBars, -1, 240, 100);        // -1 wraps to 1
  canvas().sprite(kBars, 0, 300, 100, -1, 1);  // mirrored about its origin: x 292 to 299
  canvas().sprite(kBars, 0, 400, 100, 2, 1);   // x 400 to 415
  canvas().sprite(kBars, 0, 450, 100, 1, 1, 0, {128, 255, 255});
  rt::Image img = frame();
  EXPECT_EQ(img.at(200, 100), kRed);
  EXPECT_EQ(img.at(204, 100), kGreen);
  EXPECT_EQ(img.at(220, 100), kBlue);
  EXPECT_EQ(img.at(240, 100), kBlue);
  EXPECT_EQ(img.at(292, 100), kGreen);
  EXPECT_EQ(img.at(299, 100), kRed);
  EXPECT_EQ(img.at(300, 100), kClearPx);
  EXPECT_EQ(img.at(291, 100), kClearPx);
  EXPECT_EQ(img.at(407, 100), kRed);
  EXPECT_EQ(img.at(408, 100), kGreen);
  EXPECT_EQ(img.at(415, 107), kGreen);
  EXPECT_EQ(img.at(416, 100), kClearPx);
  EXPECT_TRUE(near(img.at(451, 101), {128, 0, 0}));  // tinted red
}

TEST_F(HeadlessRender, AngleTurnsCounterClockwiseAboutTheOrigin) {
  // At 90 degrees the sprite's rightward axis points up: red (left half) just above y 100,
  // green higher up, all in x 500 to 507.
  canvas().sprite(kBars, 0, 500, 100, 1, 1, 90);
  rt::Image img = frame();
  EXPECT_EQ(img.at(503, 98), kRed);
  EXPECT_EQ(img.at(503, 93), kGreen);
  EXPECT_EQ(img.at(503, 102), kClearPx);
  EXPECT_EQ(img.at(497, 96), kClearPx);
}

TEST_F(HeadlessRender, RectanglesIncludeBothCornersAndBlend) {
  canvas().rect(50, 200, 59, 209, true);
  canvas().rect(70, 200, 70, 209);  // width 0: a one-pixel sliver
  canvas().setColor({255, 0, 0});
  canvas().setAlpha(0.5);
  canvas().rect(80, 200, 89, 209);
  canvas().setColor({0, 255, 0});
  canvas().setAlpha(1);
  canvas().setBlend(rt::Blend::Additive);
  canvas().rect(100, 200, 109, 209);
  rt::Image img = frame();
  for (auto [x, y] : {std::pair{50, 200}, {59, 209}, {55, 200}, {50, 205}, {59, 205}, {55, 209}})
    EXPECT_EQ(img.at(x, y), kWhitePx) << x << "," << y;
  EXPECT_EQ(img.at(55, 205), kClearPx);  // an outline leaves the inside alone
  EXPECT_EQ(img.at(60, 205), kClearPx);
  EXPECT_EQ(img.at(70, 205), kWhitePx);
  EXPECT_EQ(img.at(71, 205), kClearPx);
  EXPECT_TRUE(near(img.at(85, 205), {132, 10, 15}));   // half red over the clear colour
  EXPECT_TRUE(near(img.at(105, 205), {10, 255, 30}));  // added to it
}

TEST_F(HeadlessRender, TileLayersAndTiledBackgrounds) {
  r().tiles().add(1000, rt::Tile{kBars, 4, 0, 4, 8, 400, 200});  // the green half only
  // A mark without a picture, next to it, draws nothing (not the missing-picture placeholder).
  r().tiles().add(1000, rt::Tile{-1, 0, 0, 32, 32, 440, 200});
  canvas().layer(rt::DrawCmd::TileLayer, r().tiles().layerIndex(1000));
  rt::BackgroundDef bg;
  bg.picture = kBars;
  bg.tileX = true;
  bg.tileY = false;
  bg.x = 2;
  bg.y = 250;
  r().backgrounds().push_back(bg);
  canvas().layer(rt::DrawCmd::Background, 0);
  rt::Image img = frame();
  EXPECT_EQ(img.at(400, 200), kGreen);
  EXPECT_EQ(img.at(403, 207), kGreen);
  EXPECT_EQ(img.at(404, 200), kClearPx);
  for (auto [x, y] : {std::pair{440, 200}, {455, 215}, {471, 231}})
    EXPECT_EQ(img.at(x, y), kClearPx) << x << " " << y;
  EXPECT_TRUE(r().tiles().at(450, 210, 1000));
  EXPECT_EQ(img.at(0, 250), kGreen);  // the copy at x -6 shows its right half
  EXPECT_EQ(img.at(2, 250), kRed);
  EXPECT_EQ(img.at(6, 257), kGreen);
  EXPECT_EQ(img.at(634, 250), kRed);
  EXPECT_EQ(img.at(639, 250), kGreen);
  EXPECT_EQ(img.at(100, 258), kClearPx);  // not tiled down
}

TEST_F(HeadlessRender, ViewsScaleAndShake) {
  canvas().rect(10, 10, 10, 10);
  r().view(0).shakeX = 3;
  EXPECT_EQ(frame().at(7, 10), kWhitePx);
  r().view(0).shakeX = 0;
  r().view(0).w = 320;  // twice the size on the surface
  r().view(0).h = 152;
  rt::Image img = frame();
  EXPECT_EQ(img.at(20, 20), kWhitePx);
  EXPECT_EQ(img.at(21, 21), kWhitePx);
  EXPECT_EQ(img.at(22, 20), kClearPx);
  EXPECT_EQ(img.at(19, 20), kClearPx);
}

TEST_F(HeadlessRender, UnknownSpritesDrawThePlaceholderUntilAdded) {
  canvas().sprite(9100, 0, 20, 150);
  EXPECT_EQ(frame().at(21, 151), kMagenta);
  env.sprites.add("spr_late", 9100, 4, 4, 0, 0).frames = {rt::Image(4, 4, kCyan)};
  EXPECT_EQ(frame().at(21, 151), kCyan);
}

TEST_F(HeadlessRender, TextDrawsInItsColourInsideItsBox) {
  if (!env.platform.fonts().get(rt::Font::Bold11)) GTEST_SKIP() << "DejaVu fonts not installed";
  canvas().setMetrics(&env.platform.fonts());
  canvas().setFont(rt::Font::Bold11);
  canvas().setColor({255, 0, 0});
  canvas().text(300, 50, "Hola");
  int w = int(canvas().textWidth("Hola")), h = int(canvas().textHeight("Hola"));
  rt::Image img = frame();
  int lit = 0, outside = 0;
  for (int y = 40; y < 50 + h + 10; ++y)
    for (int x = 290; x < 300 + w + 10; ++x) {
      Rgb c = rgb(img.at(x, y));
      bool on = c.r > 200 && c.g < 40;
      bool inBox = x >= 300 && x < 300 + w && y >= 50 && y < 50 + h;
      lit += on && inBox;
      outside += img.at(x, y) != kClearPx && !inBox;
    }
  EXPECT_GT(lit, 20);
  EXPECT_EQ(outside, 0);
}

TEST_F(HeadlessRender, RoomlessRuntimeRendersWithoutCrashing) {
  harness::RuntimeEnv bare;
  bare.start();
  rt::Image img = bare.platform.render(bare.r());
  ASSERT_GT(img.w, 0);
  EXPECT_EQ(img.at(0, 0), 0xFF000000u);
}

TEST(HeadlessPlatform, RecordsWhatTheGameAsksOfTheDevice) {
  harness::RuntimeEnv env;
  platform::HeadlessPlatform& p = env.platform;
  EXPECT_EQ(p.displayWidth(), 1000);
  EXPECT_EQ(p.displayHeight(), 600);
  p.setDisplaySize(1920, 1080);
  EXPECT_EQ(p.surfaceWidth(), 1920);  // the display size until the game sets one
  p.setSurfaceSize(1000, 600);
  EXPECT_EQ(p.surfaceWidth(), 1000);
  EXPECT_EQ(p.surfaceHeight(), 600);
  EXPECT_FALSE(p.fullscreen());
  p.setFullscreen(true);
  EXPECT_TRUE(p.fullscreen());
  p.openUrl("https://example.org/a");
  p.openUrl("https://example.org/b");
  EXPECT_EQ(p.openedUrls(),
            (std::vector<std::string>{"https://example.org/a", "https://example.org/b"}));
  p.setPowerSaving(false);
  EXPECT_FALSE(p.powerSaving());
  EXPECT_FALSE(p.exitRequested());
  p.requestExit();
  EXPECT_TRUE(p.exitRequested());
}

}  // namespace
