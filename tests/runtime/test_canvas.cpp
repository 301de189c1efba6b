// Canvas text layout and the commands the primitives record.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "runtime/canvas.h"

namespace {

using rt::Canvas;
using rt::DrawCmd;
using rt::HAlign;
using rt::VAlign;

// Every code point 5 px wide, lines 10 px high: layouts are easy to work out by hand.
class FixedMetrics : public rt::TextMetrics {
 public:
  double width(rt::Font, std::string_view utf8) const override {
    double n = 0;
    for (unsigned char c : utf8)
      if ((c & 0xC0) != 0x80) ++n;
    return 5 * n;
  }
  double lineHeight(rt::Font) const override { return 10; }
};

class CanvasTest : public ::testing::Test {
 protected:
  void SetUp() override { canvas.setMetrics(&metrics); }
  std::vector<DrawCmd> texts() const {
    std::vector<DrawCmd> out;
    for (const DrawCmd& c : canvas.commands())
      if (c.type == DrawCmd::Text) out.push_back(c);
    return out;
  }
  FixedMetrics metrics;
  Canvas canvas;
};

struct AlignCase {
  HAlign h;
  VAlign v;
  double x, y;  // where "abcd" (20 x 10) drawn at (100, 50) starts
};

TEST_F(CanvasTest, AlignmentPlacesTheLineTopLeft) {
  const AlignCase cases[] = {
      {HAlign::Left, VAlign::Top, 100, 50},     {HAlign::Center, VAlign::Top, 90, 50},
      {HAlign::Right, VAlign::Top, 80, 50},     {HAlign::Left, VAlign::Middle, 100, 45},
      {HAlign::Center, VAlign::Middle, 90, 45}, {HAlign::Right, VAlign::Bottom, 80, 40},
  };
  for (const AlignCase& c : cases) {
    canvas.clear();
    canvas.setHAlign(c.h);
    canvas.setVAlign(c.v);
    canvas.text(100, 50, "abcd");
    auto t = texts();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_DOUBLE_EQ(t[0].x, c.x) << int(c.h) << "," << int(c.v);
    EXPECT_DOUBLE_EQ(t[0].y, c.y) << int(c.h) << "," << int(c.v);
    EXPECT_EQ(t[0].text, "abcd");
  }
}

// One line drawn alone records what it records as the first line of a text that goes on.
TEST_F(CanvasTest, ALineAloneRecordsAsTheFirstLineOfALongerText) {
  canvas.setFont(rt::Font::Bold6);
  canvas.setColor(rt::Color{1, 2, 3});
  canvas.setAlpha(0.5);
  canvas.setBlend(rt::Blend::Additive);
  canvas.setOwner(42);
  for (HAlign h : {HAlign::Left, HAlign::Center, HAlign::Right}) {
    for (const char* line : {"abcd", "Árboles", "a  b ", ""}) {
      SCOPED_TRACE(line);
      canvas.setHAlign(h);
      canvas.clear();
      canvas.text(100.5, -0.0, std::string(line) + "\nsigue");
      ASSERT_FALSE(canvas.commands().empty());
      DrawCmd want = canvas.commands()[0];
      canvas.clear();
      canvas.text(100.5, -0.0, line);
      if (*line == 0) {
        EXPECT_TRUE(canvas.commands().empty());
        continue;
      }
      ASSERT_EQ(canvas.commands().size(), 1u);
      const DrawCmd& got = canvas.commands()[0];
      EXPECT_EQ(got.text, want.text);
      EXPECT_EQ(got.x, want.x);
      EXPECT_EQ(got.y, want.y);
      EXPECT_EQ(std::signbit(got.y), std::signbit(want.y));
      EXPECT_EQ(got.font, want.font);
      EXPECT_TRUE(got.color == want.color);
      EXPECT_EQ(got.alpha, want.alpha);
      EXPECT_EQ(got.blend, want.blend);
      EXPECT_EQ(got.owner, want.owner);
    }
  }
}

TEST_F(CanvasTest, NewlinesMakeOneCommandPerLineAlignedEachOnItsOwn) {
  canvas.setHAlign(HAlign::Center);
  canvas.setVAlign(VAlign::Bottom);
  canvas.text(100, 50, "ab\ncdef");
  auto t = texts();
  ASSERT_EQ(t.size(), 2u);
  // The two-line block (20 px) ends at y 50; each line is centred by its own width.
  EXPECT_EQ(t[0].text, "ab");
  EXPECT_DOUBLE_EQ(t[0].x, 95);
  EXPECT_DOUBLE_EQ(t[0].y, 30);
  EXPECT_EQ(t[1].text, "cdef");
  EXPECT_DOUBLE_EQ(t[1].x, 90);
  EXPECT_DOUBLE_EQ(t[1].y, 40);
}

TEST_F(CanvasTest, EmptyLinesKeepTheirPlaceButRecordNothing) {
  canvas.text(0, 0, "a\n\nb");
  auto t = texts();
  ASSERT_EQ(t.size(), 2u);
  EXPECT_DOUBLE_EQ(t[1].y, 20);
}

TEST_F(CanvasTest, TextExtWrapsAtTheWidthWithTheLineStep) {
  canvas.setVAlign(VAlign::Middle);
  canvas.textExt(10, 100, "uno dos tres", 12, 40);
  auto t = texts();
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0].text, "uno dos");  // 35 px fits in 40; with " tres" it would be 60
  EXPECT_EQ(t[1].text, "tres");
  EXPECT_DOUBLE_EQ(t[0].y, 88);  // two 12 px steps centred on y 100
  EXPECT_DOUBLE_EQ(t[1].y, 100);
}

TEST_F(CanvasTest, TextExtWithoutSepStepsByTheLineHeight) {
  canvas.textExt(0, 0, "aa bb", -1, 10);
  auto t = texts();
  ASSERT_EQ(t.size(), 2u);
  EXPECT_DOUBLE_EQ(t[1].y, 10);
}

struct WrapCase {
  std::string text;
  double width;
  std::vector<std::string> lines;
};

TEST_F(CanvasTest, WrapKeepsWordsWholeWhereTheyFit) {
  const WrapCase cases[] = {
      {"uno dos tres", 40, {"uno dos", "tres"}},
      {"uno dos tres", -1, {"uno dos tres"}},
      {"uno\ndos tres", 1000, {"uno", "dos tres"}},
      {"", 40, {""}},
      {"abcdefghij xy", 20, {"abcd", "efgh", "ij", "xy"}},  // a word wider than the width is cut
      {"ñañañaña", 20, {"ñaña", "ñaña"}},                   // between code points, not bytes
      {"aaaa bbbb", 20, {"aaaa", "bbbb"}},                  // exactly the width still fits
  };
  for (const WrapCase& c : cases) EXPECT_EQ(canvas.wrap(c.text, c.width), c.lines) << c.text;
}

TEST_F(CanvasTest, WidthIsTheWidestLineAndHeightCountsLines) {
  EXPECT_DOUBLE_EQ(canvas.textWidth("ab\ncdef\nc"), 20);
  EXPECT_DOUBLE_EQ(canvas.textHeight("ab\ncdef\nc"), 30);
  EXPECT_DOUBLE_EQ(canvas.textHeight(""), 10);
}

// A line wider than its room is narrowed to exactly that width and aligned by it; a line that
// fits is drawn as it is.
TEST_F(CanvasTest, ANarrowedLineTakesItsRoomAndIsAlignedByIt) {
  struct Caso {
    const char* texto;
    HAlign h;
    double xscale, x;  // "abcdefgh" is 40 px, "abc" 15, both given 20
  } casos[] = {
      {"abcdefgh", HAlign::Left, 0.5, 100},
      {"abcdefgh", HAlign::Center, 0.5, 90},
      {"abcdefgh", HAlign::Right, 0.5, 80},
      {"abc", HAlign::Center, 1, 92.5},
  };
  for (const Caso& c : casos) {
    canvas.clear();
    canvas.setHAlign(c.h);
    canvas.textNarrowed(100, 50, c.texto, 20);
    auto t = texts();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].text, c.texto);
    EXPECT_DOUBLE_EQ(t[0].xscale, c.xscale) << c.texto << " " << int(c.h);
    EXPECT_DOUBLE_EQ(t[0].x, c.x) << c.texto << " " << int(c.h);
    EXPECT_DOUBLE_EQ(t[0].y, 50);
  }
}

TEST(CanvasFallback, WithoutFontsMeasuresSixTenthsOfThePixelSizePerCodePoint) {
  Canvas canvas;  // no metrics: Bold8 opens at round(8 * 4 / 3) = 11 px
  EXPECT_NEAR(canvas.textWidth("abc"), 0.6 * 11 * 3, 1e-9);
  EXPECT_NEAR(canvas.textWidth("ñá"), 0.6 * 11 * 2, 1e-9);
  EXPECT_DOUBLE_EQ(canvas.textHeight("a\nb"), 22);
  canvas.setFont(rt::Font::Regular18);  // 24 px
  EXPECT_NEAR(canvas.textWidth("ab"), 0.6 * 24 * 2, 1e-9);
}

TEST(CanvasFonts, SizesAndWeights) {
  const rt::Font fonts[] = {rt::Font::Bold5, rt::Font::Bold6,  rt::Font::Bold7,
                            rt::Font::Bold8, rt::Font::Bold11, rt::Font::Regular18};
  const int sizes[] = {5, 6, 7, 8, 11, 18};
  for (int i = 0; i < rt::kFontCount; ++i) {
    EXPECT_EQ(rt::fontPointSize(fonts[i]), sizes[i]);
    EXPECT_EQ(rt::fontBold(fonts[i]), i < 5);
  }
}

TEST_F(CanvasTest, ResetStateRestoresTheDefaults) {
  canvas.setColor({1, 2, 3});
  canvas.setAlpha(0.25);
  canvas.setFont(rt::Font::Regular18);
  canvas.setHAlign(HAlign::Right);
  canvas.setVAlign(VAlign::Bottom);
  canvas.setBlend(rt::Blend::Additive);
  canvas.resetState();
  canvas.text(7, 9, "ab");
  auto t = texts();
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].color, rt::kWhite);
  EXPECT_DOUBLE_EQ(t[0].alpha, 1);
  EXPECT_EQ(t[0].font, rt::Font::Bold8);
  EXPECT_EQ(t[0].blend, rt::Blend::Normal);
  EXPECT_DOUBLE_EQ(t[0].x, 7);
  EXPECT_DOUBLE_EQ(t[0].y, 9);
}

TEST_F(CanvasTest, PrimitivesRecordStateAndOwner) {
  canvas.setOwner(100007);
  canvas.setColor({200, 10, 20});
  canvas.setAlpha(0.5);
  canvas.rect(30, 40, 10, 20, true);  // corners in any order
  canvas.sprite(5, 2.7, 1, 2, -1, 2, 90, {9, 9, 9}, 0.75);
  canvas.sprite(5, -0.5, 0, 0);
  canvas.layer(DrawCmd::TileLayer, 3);
  const auto& c = canvas.commands();
  ASSERT_EQ(c.size(), 4u);
  EXPECT_EQ(c[0].type, DrawCmd::Rect);
  EXPECT_DOUBLE_EQ(c[0].x, 10);
  EXPECT_DOUBLE_EQ(c[0].y, 20);
  EXPECT_DOUBLE_EQ(c[0].x2, 30);
  EXPECT_DOUBLE_EQ(c[0].y2, 40);
  EXPECT_TRUE(c[0].outline);
  EXPECT_EQ(c[0].color, (rt::Color{200, 10, 20}));
  EXPECT_DOUBLE_EQ(c[0].alpha, 0.5);
  EXPECT_EQ(c[1].frame, 2);
  EXPECT_DOUBLE_EQ(c[1].xscale, -1);
  EXPECT_DOUBLE_EQ(c[1].angle, 90);
  EXPECT_EQ(c[1].color, (rt::Color{9, 9, 9}));
  EXPECT_DOUBLE_EQ(c[1].alpha, 0.75);  // a sprite's own alpha, not the canvas alpha
  EXPECT_EQ(c[2].frame, -1);           // floored; the renderer wraps it into the frames
  EXPECT_EQ(c[3].type, DrawCmd::TileLayer);
  EXPECT_EQ(c[3].sprite, 3);
  for (const DrawCmd& d : c) EXPECT_EQ(d.owner, 100007);
}

}  // namespace
