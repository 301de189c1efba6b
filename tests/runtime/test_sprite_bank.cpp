#include <gtest/gtest.h>

#include <memory>

#include "runtime/log.h"
#include "runtime/sprites.h"

namespace {

TEST(SpriteBank, AddSetsTheWholeSpriteAsMaskAndLooksUpBothWays) {
  rt::SpriteBank bank;
  rt::Sprite& s = bank.add("spr_muro", 12, 32, 48, 16, 40);
  EXPECT_EQ(s.number, 12);
  // The mask's right and bottom equal the width and height, so they lie one past the last column
  // and row.
  EXPECT_EQ(s.maskRight, 32);
  EXPECT_EQ(s.maskBottom, 48);
  EXPECT_EQ(bank.number("spr_muro"), 12);
  EXPECT_EQ(bank.name(12), "spr_muro");
  EXPECT_EQ(bank.name(13), "");
  EXPECT_TRUE(bank.has("spr_muro"));
  EXPECT_EQ(bank.get(13), nullptr);
}

TEST(SpriteBank, AddingUnderATakenNumberReplacesTheSprite) {
  rt::SpriteBank bank;
  // add() returns the stored sprite itself, so the frame pushed here lands in the bank and would
  // show up below if replacing kept anything.
  bank.add("spr_viejo", 5, 8, 8, 0, 0).frames.emplace_back(8, 8);
  bank.add("spr_otro", 6, 8, 8, 0, 0);
  bank.add("spr_nuevo", 5, 16, 16, 8, 8);
  const rt::Sprite* s = bank.get(5);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->name, "spr_nuevo");
  EXPECT_EQ(s->w, 16);
  EXPECT_EQ(s->frameCount(), 0) << "nothing of the old sprite survives";
  EXPECT_FALSE(bank.has("spr_viejo"));
  EXPECT_EQ(bank.numbers(), (std::vector<int>{5, 6})) << "the number keeps its place";
}

TEST(SpriteBank, NumbersAreGivenWhenAskedForAndSkipTakenOnes) {
  rt::SpriteBank bank;
  bank.add("spr_fijo", 30000, 1, 1, 0, 0);
  // A number of -1 asks the bank to choose. 30000 is already taken, so the choice moves on to
  // 30001.
  int a = bank.add("spr_a", -1, 1, 1, 0, 0).number;
  int b = bank.add("spr_b", -1, 1, 1, 0, 0).number;
  EXPECT_EQ(a, 30001);
  EXPECT_EQ(b, 30002);
}

TEST(SpriteBank, EveryAddBumpsTheVersion) {
  rt::SpriteBank bank;
  uint64_t v0 = bank.version();
  bank.add("spr_a", 1, 1, 1, 0, 0);
  uint64_t v1 = bank.version();
  // Adding the same sprite again still counts as a change, so whoever compares versions will
  // notice a replacement that looks identical.
  bank.add("spr_a", 1, 1, 1, 0, 0);
  EXPECT_GT(v1, v0);
  EXPECT_GT(bank.version(), v1);
  bank.number("spr_x");
  bank.get(1);
  EXPECT_EQ(bank.version(), v1 + 1) << "lookups leave it alone";
}

TEST(SpriteBank, UnknownNamesGiveThePlaceholderAndOneLogLinePerName) {
  rt::SpriteBank bank;
  rt::Log log;
  bank.add("spr_placeholder", 9000, 32, 32, 16, 16);
  bank.setPlaceholder(9000);
  // This miss happens with no log set and must not use up the name's one line: the same name is
  // still logged once below.
  EXPECT_EQ(bank.number("spr_nada"), 9000) << "without a log it still answers";
  bank.setLog(&log);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(bank.number("spr_nada"), 9000);
  bank.number("spr_tampoco");
  bank.number("spr_placeholder");
  // Three misses of one name and one of another give two lines; the placeholder's own name is
  // known and adds none.
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_EQ(log.lines()[0], "sprite desconocido: spr_nada");
  EXPECT_EQ(log.lines()[1], "sprite desconocido: spr_tampoco");
}

}  // namespace

TEST(SpriteBank, ACopyKeepsItsOwnSpritesWhenEitherSideAddsOrReplaces) {
  rt::SpriteBank original;
  original.add("spr_a", 5, 2, 2, 0, 0).frames.push_back(rt::Image(2, 2, 0xFF112233));
  rt::SpriteBank copia = original;

  copia.add("spr_b", 5, 3, 3, 1, 1);     // replaces number 5 in the copy only
  original.add("spr_c", 6, 1, 1, 0, 0);  // a new sprite in the original only

  ASSERT_NE(original.get(5), nullptr);
  EXPECT_EQ(original.get(5)->name, "spr_a");
  EXPECT_EQ(original.get(5)->frames.at(0).at(1, 1), 0xFF112233u);
  // The name look-up has to be separate as well as the sprites: each side resolves its own name
  // for number 5.
  EXPECT_EQ(original.number("spr_a"), 5);
  EXPECT_EQ(copia.get(5)->name, "spr_b");
  EXPECT_EQ(copia.get(5)->w, 3);
  EXPECT_TRUE(copia.get(5)->frames.empty());
  EXPECT_EQ(copia.get(6), nullptr);
  EXPECT_FALSE(copia.has("spr_a"));
}

// Two families of one sprite each, painted on demand; `calls` counts the paintings.
rt::SpriteBank declaredBank(std::vector<int>& calls) {
  rt::SpriteBank bank;
  bank.declare("spr_uno", 10, 0);
  bank.declare("spr_dos", 20, 1);
  // The bank to fill arrives as an argument instead of being captured, so a painter carried along
  // by a copy paints into that copy.
  bank.setFamilyPainter([&calls](rt::SpriteBank& b, int family) {
    calls.push_back(family);
    rt::Sprite& s = b.add(family == 0 ? "spr_uno" : "spr_dos", family == 0 ? 10 : 20, 2, 2, 0, 0);
    s.frames.push_back(rt::Image(2, 2, 0xFF000000u + static_cast<uint32_t>(family)));
  });
  return bank;
}

TEST(SpriteBank, CopiesShareWhatAnyOfThemPaintsOnDemandUntilOneAdds) {
  std::vector<int> calls;
  rt::SpriteBank original = declaredBank(calls);
  rt::SpriteBank copia = original;
  // Asking the copy is what sets off the painting of family 0; the original then gives back the
  // very same sprite.
  ASSERT_NE(copia.get(10), nullptr);
  EXPECT_EQ(original.get(10), copia.get(10)) << "painted once, for both";
  EXPECT_EQ(calls, std::vector<int>{0});

  copia.add("spr_tres", 30, 1, 1, 0, 0);  // the copy now has sprites of its own
  ASSERT_NE(copia.get(20), nullptr);
  ASSERT_NE(original.get(20), nullptr);
  EXPECT_NE(original.get(20), copia.get(20));
  // Family 0 was painted before the two parted and is not painted again. Family 1 came after, so
  // it was painted once for each.
  EXPECT_EQ(calls, (std::vector<int>{0, 1, 1})) << "each side painted its own";
  EXPECT_EQ(original.get(30), nullptr);
  EXPECT_EQ(original.numbers(), (std::vector<int>{10, 20}));
  EXPECT_EQ(copia.numbers(), (std::vector<int>{10, 20, 30}));
}

TEST(SpriteBank, FreeNumbersSkipDeclaredOnesAndReplacingADeclaredSpriteKeepsItsPlace) {
  std::vector<int> calls;
  rt::SpriteBank bank = declaredBank(calls);
  bank.declare("spr_libre", 30000, 2);
  // Number 30000 is merely declared, with nothing painted yet, but it already counts as taken.
  EXPECT_EQ(bank.add("spr_nuevo", -1, 1, 1, 0, 0).number, 30001);
  bank.add("spr_otro_dos", 20, 4, 4, 0, 0);  // over the declared sprite, before it was painted
  EXPECT_EQ(bank.get(20)->name, "spr_otro_dos");
  EXPECT_TRUE(calls.empty()) << "a sprite added under the number is not painted over";
  // Declared numbers are listed without being painted: `calls` is still empty at this point.
  EXPECT_EQ(bank.numbers(), (std::vector<int>{10, 20, 30000, 30001}));
}

TEST(SpriteBank, ACopyMadeAfterLookUpsFindsItsOwnSprites) {
  // Held by pointer so that the original can be destroyed before the copies are read; a copy still
  // pointing into it would then be caught.
  auto original = std::make_unique<rt::SpriteBank>();
  original->add("spr_a", 5, 2, 2, 0, 0);
  original->add("spr_lejos", 70000, 1, 1, 0, 0);  // past the dense look-up
  ASSERT_NE(original->get(5), nullptr);           // the original has looked up already
  rt::SpriteBank copia = *original;
  rt::SpriteBank asignada;
  // The target of the assignment already holds a sprite and has looked it up, so the assignment
  // must clear both: number 9 has to be gone afterwards.
  asignada.add("spr_z", 9, 1, 1, 0, 0);
  ASSERT_NE(asignada.get(9), nullptr);
  asignada = *original;
  // Made after both copies were taken, so they must go on answering spr_a for number 5.
  original->add("spr_b", 5, 3, 3, 0, 0);
  EXPECT_EQ(original->get(5)->name, "spr_b");
  original.reset();
  for (const rt::SpriteBank* b : {&copia, &asignada}) {
    ASSERT_NE(b->get(5), nullptr);
    EXPECT_EQ(b->get(5)->name, "spr_a");
    EXPECT_EQ(b->get(70000)->name, "spr_lejos");
    EXPECT_EQ(b->get(9), nullptr);
    EXPECT_EQ(b->get(-1), nullptr);
    // A gap just below a far number must give null and not its neighbour.
    EXPECT_EQ(b->get(69999), nullptr);
  }
}

// A painted family's sprites learn whether they are opaque: every pixel of every frame at full
// alpha, the frames all of one size. A family that looks up another as it paints still sees
// its own frames whole.
TEST(SpriteBank, PaintedSpritesKnowWhetherTheyAreOpaque) {
  struct Caso {
    const char* nombre;
    std::vector<rt::Image> frames;
    bool opaco;
  };
  rt::Image unPixelClaro(2, 2, 0xFF102030u);
  // One pixel a single step below full alpha is enough to make the whole sprite not opaque.
  unPixelClaro.at(1, 1) = 0xFE102030u;
  const std::vector<Caso> casos = {
      {"opaco", {rt::Image(2, 2, 0xFF102030u), rt::Image(2, 2, 0xFF000000u)}, true},
      {"un pixel casi opaco", {unPixelClaro}, false},
      {"cuadros de dos tamanos",
       {rt::Image(2, 2, 0xFF102030u), rt::Image(1, 2, 0xFF102030u)},
       false},
      {"sin cuadros", {}, false},
  };
  rt::SpriteBank bank;
  // Each case becomes a family of its own: case i is family i and sprite 10 + i.
  for (size_t i = 0; i < casos.size(); ++i) bank.declare(casos[i].nombre, 10 + int(i), int(i));
  bank.setFamilyPainter([&](rt::SpriteBank& b, int family) {
    rt::Sprite& s = b.add(casos[family].nombre, 10 + family, 2, 2, 0, 0);
    // This paints family 1 while family 0 is half done. The reference `s` must remain valid across
    // it, because the frames are stored through it on the next line, and family 0 must still be
    // marked from those frames.
    if (family == 0) b.get(11);  // another family painted in the middle of this one
    s.frames = casos[family].frames;
  });
  for (size_t i = 0; i < casos.size(); ++i) {
    ASSERT_NE(bank.get(10 + int(i)), nullptr);
    EXPECT_EQ(bank.get(10 + int(i))->opaque, casos[i].opaco) << casos[i].nombre;
  }

  // Filled by hand it stays unknown, which draws it blended: always right, only slower.
  rt::Sprite& aMano = bank.add("spr_a_mano", 40, 2, 2, 0, 0);
  aMano.frames = {rt::Image(2, 2, 0xFF102030u)};
  EXPECT_FALSE(bank.get(40)->opaque);
  // The frames do qualify when examined directly; the stored mark stays false because the sprite
  // was added by hand and not painted as part of a family.
  EXPECT_TRUE(rt::allOpaque(*bank.get(40)));

  // Painted elsewhere and handed over, it is marked the same way.
  rt::SpriteBank otro;
  otro.declare("opaco", 10, 0);
  rt::Sprite pintado;
  pintado.number = 10;
  pintado.name = "opaco";
  pintado.frames = {rt::Image(2, 2, 0xFF102030u)};
  // This bank has no painter, so the sprite found below can only be the one handed over. Its own
  // mark was never set here, which leaves the marking to the bank.
  otro.adoptFamily(0, {pintado});
  ASSERT_NE(otro.get(10), nullptr);
  EXPECT_TRUE(otro.get(10)->opaque);
}
