// The window backend's pure parts: physical keys to the game's codes, and the letterbox.
#include <gtest/gtest.h>

#include "platform/sdl/sdl_platform.h"

namespace {

struct KeyCase {
  SDL_Keycode key;
  int code;
};

TEST(VirtualKeys, PhysicalKeysMapToTheSharedCodes) {
  const KeyCase cases[] = {
      {SDLK_LCTRL, 17},  {SDLK_RCTRL, 17},    {SDLK_ESCAPE, 27},   {SDLK_LEFT, 37},
      {SDLK_UP, 38},     {SDLK_RIGHT, 39},    {SDLK_DOWN, 40},     {SDLK_a, 65},
      {SDLK_l, 76},      {SDLK_u, 85},        {SDLK_z, 90},        {SDLK_0, 48},
      {SDLK_9, 57},      {SDLK_F1, 112},      {SDLK_F4, 115},      {SDLK_F12, 123},
      {SDLK_RETURN, 13}, {SDLK_KP_ENTER, 13}, {SDLK_BACKSPACE, 8}, {SDLK_SPACE, 32},
      {SDLK_LSHIFT, -1}, {SDLK_TAB, -1},      {SDLK_F13, -1},
  };
  for (const KeyCase& c : cases)
    EXPECT_EQ(platform::virtualKeyCode(c.key), c.code) << SDL_GetKeyName(c.key);
}

struct BoxCase {
  int outW, outH, limitW, limitH, logW, logH;
  SDL_Rect rect;
};

TEST(Letterbox, LargestCentredFitOfTheLogicalShape) {
  const BoxCase cases[] = {
      {1000, 600, 1000, 600, 640, 384, {0, 0, 1000, 600}},       // exactly 5:3
      {1200, 600, 1200, 600, 640, 384, {100, 0, 1000, 600}},     // bars left and right
      {640, 800, 640, 800, 640, 384, {0, 208, 640, 384}},        // bars above and below
      {1920, 1080, 1000, 600, 640, 384, {460, 240, 1000, 600}},  // held to the surface size
      {800, 480, 2000, 2000, 600, 360, {0, 0, 800, 480}},        // the output is the tighter
      {0, 0, 0, 0, 640, 384, {0, 0, 0, 0}},
  };
  for (const BoxCase& c : cases) {
    SDL_Rect r = platform::letterbox(c.outW, c.outH, c.limitW, c.limitH, c.logW, c.logH);
    EXPECT_EQ(r.x, c.rect.x) << c.outW << "x" << c.outH;
    EXPECT_EQ(r.y, c.rect.y) << c.outW << "x" << c.outH;
    EXPECT_EQ(r.w, c.rect.w) << c.outW << "x" << c.outH;
    EXPECT_EQ(r.h, c.rect.h) << c.outW << "x" << c.outH;
  }
}

}  // namespace
