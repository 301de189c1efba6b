// The window's frame step tells a frame that looks as the last one drawn from one that changed,
// so an idle screen is not drawn and presented sixty times a second for nothing.
#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>
#include <string>

#include "harness/runtime_env.h"
#include "platform/common/scaled_frame.h"

namespace {

// Builds a small room and draw list, draws it scaled onto an off-screen surface, and asks whether
// drawing again would change the picture. A test calls draw() to set the reference, changes
// something the picture may depend on, and expects shows() to turn false until the next draw().
// The canvas, views, tiles, backgrounds, sprites and target rectangle all take part in that
// comparison.
constexpr int kQuad = 9101;

class ScaledFrameShows : public ::testing::Test {
 public:
  void SetUp() override {
    env.sprites.add("spr_quad", kQuad, 4, 4, 0, 0).frames = {rt::Image(4, 4, 0xFF336699u)};
    env.start();
    env.addRoom(0, 640, 480, true);
    output = SDL_CreateRGBSurfaceWithFormat(0, 200, 120, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = SDL_CreateSoftwareRenderer(output);
    ASSERT_NE(renderer, nullptr);
    frame = std::make_unique<platform::ScaledFrame>(renderer, env.platform.fonts());
    record();
  }
  // The frame goes first, while the renderer it was built on still exists, and the surface goes
  // last because the renderer draws into it. The null checks matter because gtest runs this even
  // when the assertion in SetUp fails.
  void TearDown() override {
    frame.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (output) SDL_FreeSurface(output);
  }
  // The draw list as a draw handler would leave it.
  void record() {
    rt::Canvas& c = env.r().canvas();
    c.clear();
    c.sprite(kQuad, 0, 10, 20);
    c.setColor({200, 10, 10});
    c.text(30, 40, "Opciones");
  }
  bool shows() { return frame->shows(env.r(), 640, 384, to); }
  void draw() { frame->draw(env.r(), 640, 384, to); }

  harness::RuntimeEnv env;
  SDL_Surface* output = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<platform::ScaledFrame> frame;
  SDL_Rect to{0, 0, 200, 120};
};

TEST_F(ScaledFrameShows, OnlyTheSameFrameAgainCountsAsShown) {
  EXPECT_FALSE(shows()) << "nothing drawn yet";
  draw();
  EXPECT_TRUE(shows());
  // The list is cleared and rebuilt, so equality has to rest on what the commands say, not on
  // whether the canvas was touched.
  record();  // the same commands made again
  EXPECT_TRUE(shows());

  struct Cambio {
    std::string que;
    std::function<void(ScaledFrameShows&)> hacer;
  };
  // Changes can be as small as one step of blue, 10 to 11. The added sprite is not drawn by
  // anything, yet it still calls for a new drawing.
  const std::vector<Cambio> cambios = {
      {"a sprite moved",
       [](ScaledFrameShows& t) {
         t.env.r().canvas().clear();
         t.env.r().canvas().sprite(kQuad, 0, 11, 20);
       }},
      {"a text recoloured",
       [](ScaledFrameShows& t) {
         rt::Canvas& c = t.env.r().canvas();
         c.clear();
         c.sprite(kQuad, 0, 10, 20);
         c.setColor({200, 10, 11});
         c.text(30, 40, "Opciones");
       }},
      {"the view moved", [](ScaledFrameShows& t) { t.env.r().view(0).x += 1; }},
      {"a view shaken", [](ScaledFrameShows& t) { t.env.r().view(0).shakeY = 2; }},
      {"a tile laid", [](ScaledFrameShows& t) { t.env.r().tiles().add(100, rt::Tile{kQuad}); }},
      {"a background added",
       [](ScaledFrameShows& t) { t.env.r().backgrounds().push_back(rt::BackgroundDef{kQuad}); }},
      {"a sprite added",
       [](ScaledFrameShows& t) { t.env.sprites.add("spr_otro", 9102, 1, 1, 0, 0); }},
      {"the window resized",
       [](ScaledFrameShows& t) {
         t.to = SDL_Rect{0, 0, 100, 60};
       }},
  };
  for (const Cambio& c : cambios) {
    SCOPED_TRACE(c.que);
    // Only the canvas is put back between cases; a moved view or an added tile stays. Drawing here
    // makes that accumulated state the new reference, so the next change is judged alone.
    record();
    draw();
    ASSERT_TRUE(shows());
    c.hacer(*this);
    EXPECT_FALSE(shows());
    draw();
    EXPECT_TRUE(shows()) << "drawn, it is the one shown";
  }
}

TEST_F(ScaledFrameShows, LostTexturesMeanTheFrameMustBeDrawnAgain) {
  draw();
  ASSERT_TRUE(shows());
  // Nothing in the scene changes here, so the answer can only come from the frame forgetting what
  // it had shown.
  frame->dropTextures();
  EXPECT_FALSE(shows());
}

}  // namespace
