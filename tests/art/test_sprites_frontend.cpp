// The front-end art: the splash logo, the main menu and the credits. Besides the checks, it
// writes a contact sheet and a mock of the main menu for a human to review.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "art/bitmap_font.h"
#include "art/palette.h"
#include "art/sprites_frontend.h"
#include "harness/images.h"
#include "runtime/sprites.h"

namespace {

using harness::over;

// Each test gets its own freshly painted bank, so a reference taken from it must not outlive the
// test.
class FrontendSprites : public ::testing::Test {
 protected:
  void SetUp() override { art::paintFrontendSprites(bank); }
  const rt::Sprite& sprite(const char* name) {
    const rt::Sprite* s = bank.get(bank.number(name));
    EXPECT_NE(s, nullptr) << name;
    return *s;
  }
  rt::SpriteBank bank;
};

// After the number come width, height, origin and frame count. The two backgrounds have their
// origin at the top-left corner, the rest at their centre: a 200 x 36 button has 100, 18.
constexpr auto kWhole = harness::wholeMaskShape;
const harness::SpriteShape kTable[] = {
    kWhole("spr_Vantrel", art::kSprVantrel, 320, 160, 160, 80, 1),
    kWhole("spr_fondo_menu", art::kSprFondoMenu, 600, 360, 0, 0, 1),
    kWhole("spr_titulo", art::kSprTitulo, 260, 64, 130, 32, 1),
    kWhole("spr_boton_menu", art::kSprBotonMenu, 200, 36, 100, 18, 2),
    kWhole("spr_boton_opcion", art::kSprBotonOpcion, 120, 36, 60, 18, 2),
    kWhole("spr_boton_donar", art::kSprBotonDonar, 40, 40, 20, 20, 2),
    kWhole("spr_opcion_sonido", art::kSprOpcionSonido, 40, 40, 20, 20, 2),
    kWhole("spr_opcion_musica", art::kSprOpcionMusica, 40, 40, 20, 20, 2),
    kWhole("spr_volver", art::kSprVolver, 48, 32, 24, 16, 2),
    kWhole("spr_fondo_creditos", art::kSprFondoCreditos, 600, 360, 0, 0, 1),
};

TEST_F(FrontendSprites, HaveTheirNumbersSizesOriginsAndWholeMasks) {
  // Equal counts, together with the lookup of each row below, make a sprite added to the painter
  // fail until it gets a row here.
  ASSERT_EQ(bank.numbers().size(), std::size(kTable));
  for (const harness::SpriteShape& e : kTable) {
    SCOPED_TRACE(e.name);
    ASSERT_TRUE(bank.has(e.name));
    harness::expectSpriteShape(bank, e);
    EXPECT_GE(e.number, art::kFirstFrontendSprite);
    EXPECT_LE(e.number, art::kLastFrontendSprite);
  }
}

// Compares with a second bank painted in the same process, so state kept between two paintings
// would show up as differing pixels.
TEST_F(FrontendSprites, PaintTheSamePixelsEveryTime) {
  rt::SpriteBank again;
  art::paintFrontendSprites(again);
  harness::expectSamePixels(bank, again);
}

TEST_F(FrontendSprites, ButtonFramesDifferVisibly) {
  for (const char* name : {"spr_boton_menu", "spr_boton_opcion", "spr_boton_donar",
                           "spr_opcion_sonido", "spr_opcion_musica", "spr_volver"}) {
    const rt::Sprite& s = sprite(name);
    ASSERT_EQ(s.frameCount(), 2) << name;
    const auto &a = s.frames[0].px, &b = s.frames[1].px;
    size_t changed = 0;
    // Each comparison adds 0 or 1. A 200 x 36 button has 7200 pixels, so more than 720 of them
    // must differ.
    for (size_t i = 0; i < a.size(); ++i) changed += a[i] != b[i];
    // A few pixels would be a slip of the brush, not a state a player can see.
    EXPECT_GT(changed, a.size() / 10) << name;
  }
}

TEST_F(FrontendSprites, BackgroundsAreOpaqueAndTheLogoStandsOnNothing) {
  for (const char* name : {"spr_fondo_menu", "spr_fondo_creditos"}) {
    const rt::Image& f = sprite(name).frames[0];
    EXPECT_TRUE(std::all_of(f.px.begin(), f.px.end(), [](uint32_t p) { return p >> 24 == 0xFF; }))
        << name << " would show the screen behind it";
  }
  // The splash draws the logo on black, so its corners must be clear and its middle painted.
  const rt::Image& logo = sprite("spr_Vantrel").frames[0];
  // Spelling out the first pair gives the list its element type, which the bare braces after it
  // rely on.
  for (auto [x, y] : {std::pair{0, 0}, {logo.w - 1, 0}, {0, logo.h - 1}, {logo.w - 1, logo.h - 1}})
    EXPECT_EQ(logo.at(x, y) >> 24, 0u) << x << "," << y;
  // The logo is 320 x 160, so this probes its centre column a quarter of the way down.
  EXPECT_EQ(logo.at(logo.w / 2, 40) >> 24, 0xFFu);
}

TEST_F(FrontendSprites, EveryPaintedPixelIsAPaletteColour) {
  for (int n : bank.numbers()) {
    const rt::Sprite* s = bank.get(n);
    for (int f = 0; f < s->frameCount(); ++f) {
      EXPECT_EQ(harness::paletteStrays(s->frames[f], false), 0) << s->name << " frame " << f;
    }
  }
}

// Where text is drawn at run time the art must stay quiet: few colours, no ornament.
TEST_F(FrontendSprites, LeaveTheirTextAreasCalm) {
  struct Area {
    const char* name;
    int frame, x, y, w, h;
    size_t maxColours;
  };
  // The rectangles are centred in their sprites: 30 + 140 + 30 across and 8 + 20 + 8 down a menu
  // button, 80 and 60 pixels of margin round the credits text. Move them together with the text
  // layout.
  const Area areas[] = {
      {"spr_boton_menu", 0, 30, 8, 140, 20, 3},
      {"spr_boton_menu", 1, 30, 8, 140, 20, 3},
      {"spr_fondo_creditos", 0, 80, 60, 440, 240, 3},
  };
  for (const Area& a : areas) {
    const rt::Image& img = sprite(a.name).frames[a.frame];
    // Whole pixel values are collected, so the same colour at two alphas counts twice towards the
    // limit.
    std::set<uint32_t> colours;
    for (int y = a.y; y < a.y + a.h; ++y)
      for (int x = a.x; x < a.x + a.w; ++x) colours.insert(img.at(x, y));
    EXPECT_LE(colours.size(), a.maxColours) << a.name << " frame " << a.frame;
  }
}

// --- review pictures -----------------------------------------------------------------------

using harness::savePng;

// Draws a frame with its top-left corner at (x, y) of the target, enlarged `scale` times.
void blit(rt::Image& target, const rt::Image& f, int x, int y, int scale = 1) {
  // Walks the enlarged pixels and divides back to find the source: at scale 3, columns 0 to 2 all
  // read source column 0. Pixels outside the target are skipped, so a frame may hang over an edge.
  for (int py = 0; py < f.h * scale; ++py)
    for (int px = 0; px < f.w * scale; ++px) {
      int tx = x + px, ty = y + py;
      if (tx < 0 || ty < 0 || tx >= target.w || ty >= target.h) continue;
      target.at(tx, ty) = over(f.at(px / scale, py / scale), target.at(tx, ty));
    }
}

// Places the sprite by its origin: a menu button with origin 100, 18 drawn at 300, 124 has its
// top-left corner at 200, 106.
void drawSprite(rt::Image& target, const rt::Sprite& s, int frame, int x, int y) {
  blit(target, s.frames[frame], x - s.xorigin, y - s.yorigin);
}

// Centres the text on (cx, cy). The mask is doubled, so capitals stand twice kGlyphCapHeight tall
// and taking that height off once centres them vertically. Nothing is clipped here, so the text
// and its one-pixel shadow must fit inside the target.
void label(rt::Image& target, const std::string& text, int cx, int cy, uint32_t colour) {
  art::Mask m = art::enlarge(art::textMask(text), 2);
  int ox = cx - m.w / 2, oy = cy - art::kGlyphCapHeight;
  for (int y = 0; y < m.h; ++y)
    for (int x = 0; x < m.w; ++x)
      if (m.at(x, y)) {
        // The shadow falls one pixel right and down, on a spot the scan has yet to reach. Where
        // the letter covers that spot too, its own colour is written later and wins.
        target.at(ox + x + 1, oy + y + 1) = 0xFF281A10;
        target.at(ox + x, oy + y) = colour;
      }
}

rt::Image enlarged(const rt::Image& img, int scale) {
  rt::Image out(img.w * scale, img.h * scale);
  blit(out, img, 0, 0, scale);
  return out;
}

// Pictures for a person to look at, run apart from the checks (the `review` label).
using FrontendSpritesReview = FrontendSprites;

// Times a second painting, as the fixture's bank was already filled in SetUp. The time is only
// reported, with no limit to fail on.
TEST_F(FrontendSpritesReview, ContactSheet) {
  using Clock = std::chrono::steady_clock;
  auto start = Clock::now();
  rt::SpriteBank timed;
  art::paintFrontendSprites(timed);
  double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  RecordProperty("paint_ms", std::to_string(ms));
  std::printf("front-end sprites painted in %.2f ms\n", ms);

  const int gap = 8, width = 1220;
  // Positions are worked out first and drawn afterwards, because the sheet's height is known only
  // once the last row is laid out. The entries point at frames inside the bank, which must stay
  // unchanged until they are drawn.
  std::vector<std::pair<const rt::Image*, int>> placed;
  int x = gap, y = gap, rowH = 0;
  std::vector<std::array<int, 2>> at;
  for (int n : bank.numbers()) {
    const rt::Sprite* s = bank.get(n);
    // Small sprites are enlarged more: a 600-wide background stays as it is, a 200-wide button
    // becomes 400 and a 40-wide icon 120.
    int scale = s->w >= 600 ? 1 : s->w >= 100 ? 2 : 3;
    for (const rt::Image& f : s->frames) {
      // Starts a new row when the frame and its gap would pass the right edge. With 400-wide
      // frames, two fit at x = 8 and 416, and a third at 824 would need 1232 of 1220. Testing x >
      // gap keeps a frame too wide for the sheet from leaving an empty row before it.
      if (x + f.w * scale + gap > width && x > gap) {
        x = gap;
        y += rowH + gap;
        rowH = 0;
      }
      placed.push_back({&f, scale});
      at.push_back({x, y});
      x += f.w * scale + gap;
      rowH = std::max(rowH, f.h * scale);
    }
  }
  // Here y is still the top of the last row, so that row's height has to be added.
  rt::Image sheet(width, y + rowH + gap, 0xFF6E6E78);
  for (size_t i = 0; i < placed.size(); ++i)
    blit(sheet, *placed[i].first, at[i][0], at[i][1], placed[i].second);
  ASSERT_TRUE(savePng(sheet, "frontend_sheet.png"));
  // Loads the file again, so the test also fails if what was written does not decode as an image.
  SDL_Surface* back = IMG_Load("frontend_sheet.png");
  ASSERT_NE(back, nullptr) << IMG_GetError();
  EXPECT_EQ(back->w, sheet.w);
  SDL_FreeSurface(back);
}

TEST_F(FrontendSpritesReview, MockOfTheMainMenu) {
  rt::Image screen(art::kFrontendWidth, art::kFrontendHeight, 0xFF000000);
  drawSprite(screen, sprite("spr_fondo_menu"), 0, 0, 0);
  drawSprite(screen, sprite("spr_titulo"), 0, 300, 52);
  const char* labels[] = {"Nueva partida", "Cargar partida", "Opciones",
                          "Créditos",      "Ayuda",          "Salir"};
  for (int i = 0; i < 6; ++i) {
    // Six rows 40 apart, centred from 124 to 324, leave 4 pixels between the 36-tall buttons. The
    // second one uses frame 1, so both states can be compared in one picture.
    int cy = 124 + i * 40;
    drawSprite(screen, sprite("spr_boton_menu"), i == 1 ? 1 : 0, 300, cy);
    label(screen, labels[i], 300, cy, 0xFFF4E8C8);
  }
  drawSprite(screen, sprite("spr_opcion_sonido"), 1, 30, 330);
  drawSprite(screen, sprite("spr_opcion_musica"), 0, 76, 330);
  drawSprite(screen, sprite("spr_boton_donar"), 0, 570, 330);
  rt::Image big = enlarged(screen, 2);
  ASSERT_TRUE(savePng(big, "frontend_mock.png"));

  rt::Image credits(art::kFrontendWidth, art::kFrontendHeight, 0xFF000000);
  drawSprite(credits, sprite("spr_fondo_creditos"), 0, 0, 0);
  label(credits, "Créditos", 300, 80, 0xFFFADE8C);
  label(credits, "Diseño y programación", 300, 120, 0xFFECE6D6);
  drawSprite(credits, sprite("spr_volver"), 0, 40, 330);
  drawSprite(credits, sprite("spr_volver"), 1, 100, 330);
  // The splash is drawn on plain black, so stray pixels round the logo's edge would stand out.
  rt::Image splash(art::kFrontendWidth, art::kFrontendHeight, 0xFF000000);
  drawSprite(splash, sprite("spr_Vantrel"), 0, 300, 180);
  // Twice the screen's width: the splash fills the left half and the credits the right.
  rt::Image both(art::kFrontendWidth * 2, art::kFrontendHeight, 0xFF000000);
  blit(both, splash, 0, 0);
  blit(both, credits, art::kFrontendWidth, 0);
  ASSERT_TRUE(savePng(both, "frontend_mock_other.png"));
}

}  // namespace
