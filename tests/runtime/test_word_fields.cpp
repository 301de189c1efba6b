// A field kept as its own type but read and written as a word, through the codec its type
// declares: a lone value, the elements of an array, and a word the codec does not know.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "runtime/fields.h"

namespace {

enum class Fruta { Ninguna, Pera, Uva };

}  // namespace

template <>
struct rt::WordCodec<Fruta> {
  static std::string_view toWord(Fruta f) {
    return f == Fruta::Pera ? "pera" : f == Fruta::Uva ? "uva" : "";
  }
  static Fruta fromWord(std::string_view w) {
    return w == "pera" ? Fruta::Pera : w == "uva" ? Fruta::Uva : Fruta::Ninguna;
  }
};

namespace {

TEST(WordFields, ReadAndWriteAsTheirWord) {
  Fruta f = Fruta::Pera;
  rt::FieldRef ref(f);
  EXPECT_TRUE(ref.isText());
  EXPECT_TRUE(ref.isWord());
  EXPECT_FALSE(ref.isNumber());
  EXPECT_EQ(ref.text(), "pera");
  ref.setText("uva");
  EXPECT_EQ(f, Fruta::Uva);
  // Numbers do not reach a word field.
  ref.setNumber(1);
  EXPECT_EQ(f, Fruta::Uva);
  EXPECT_EQ(ref.number(), 0);
}

TEST(WordFields, AnUnknownWordGivesWhatTheCodecSaysForIt) {
  for (const char* w : {"manzana", "", "Pera", "pera "}) {
    SCOPED_TRACE(w);
    Fruta f = Fruta::Uva;
    rt::FieldRef(f).setText(w);
    EXPECT_EQ(f, Fruta::Ninguna);
  }
}

TEST(WordFields, ArrayElementsAreWordsEach) {
  std::array<Fruta, 3> a{Fruta::Uva, Fruta::Ninguna, Fruta::Pera};
  rt::FieldRef ref(a);
  ASSERT_TRUE(ref.isArray());
  ASSERT_EQ(ref.size(), 3u);
  EXPECT_EQ(ref.at(0).text(), "uva");
  EXPECT_EQ(ref.at(1).text(), "");
  EXPECT_EQ(ref.at(2).text(), "pera");
  ref.at(1).setText("pera");
  EXPECT_EQ(a[1], Fruta::Pera);
  EXPECT_EQ(a[0], Fruta::Uva);
  EXPECT_EQ(a[2], Fruta::Pera);
}

TEST(WordFields, PlainTextsStayTexts) {
  std::string s = "hola";
  rt::FieldRef ref(s);
  EXPECT_TRUE(ref.isText());
  EXPECT_FALSE(ref.isWord());
  ref.setText("cualquier cosa");
  EXPECT_EQ(s, "cualquier cosa");
}

}  // namespace
