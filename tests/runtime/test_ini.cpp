/*
 * Checks how Ini text is parsed, looked up, edited and printed back, and how IniSession ties that
 * to files in a Storage. The plain tests stay in memory: text goes through parsed(), and often
 * ini.text() is parsed again to show that nothing was lost or forged on the way. The IniFileTest
 * cases take a session through open, reads or writes, and close, then look at what the folder
 * holds. Printed text is compared exactly, so the form key="value", one per line, is itself part
 * of what is fixed here.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "harness/folder_test.h"
#include "runtime/ini.h"
#include "runtime/storage.h"

namespace fs = std::filesystem;
using rt::Ini;
using rt::IniSession;
using rt::Storage;

namespace {

using Strings = std::vector<std::string>;

// Parsing alone does not mark the result dirty; the tests of dirty() start from that.
Ini parsed(std::string_view text) {
  Ini ini;
  ini.parse(text);
  return ini;
}

// A storage folder of its own for each test.
class IniFileTest : public harness::FolderTest {
 protected:
  // The base goes first so that dir_ is ready when the storage is built on it.
  void SetUp() override {
    FolderTest::SetUp();
    storage_ = std::make_unique<Storage>(dir_.string());
  }
  // Sessions are built on a reference to this object. They are locals of the test bodies, so they
  // end before the fixture releases it.
  std::unique_ptr<Storage> storage_;
};

TEST(Ini, MissingSectionOrKeyGivesTheDefault) {
  Ini ini = parsed("[a]\nx=\"5\"\nempty=\"\"\n");
  EXPECT_EQ(ini.readNumber("a", "x", -1), 5);
  EXPECT_EQ(ini.readNumber("a", "y", -1), -1);
  EXPECT_EQ(ini.readNumber("b", "x", 7.5), 7.5);
  EXPECT_EQ(ini.readText("b", "x", "def"), "def");
  EXPECT_EQ(ini.readText("a", "y", ""), "");
  // Present but empty is not missing for a text.
  EXPECT_TRUE(ini.has("a", "empty"));
  EXPECT_EQ(ini.readText("a", "empty", "def"), "");
  // A name with a blank is a different name.
  EXPECT_EQ(ini.readNumber("a", "x ", -1), -1);
  EXPECT_EQ(ini.readNumber("a ", "x", -1), -1);
  EXPECT_EQ(ini.readNumber("a", " ", -1), -1);
}

TEST(Ini, PresentValueThatIsNotANumberReadsAsTheDefault) {
  Ini ini = parsed("[a]\ntext=hola\nmixed=5x\nblank=\" \"\n");
  EXPECT_EQ(ini.readNumber("a", "text", 3), 3);
  // The whole value has to be a number: the leading 5 of "5x" is not taken.
  EXPECT_EQ(ini.readNumber("a", "mixed", 3), 3);
  EXPECT_EQ(ini.readNumber("a", "blank", 3), 3);
  EXPECT_EQ(ini.readText("a", "text", ""), "hola");
}

TEST(Ini, ParsesTheLineForms) {
  Ini ini = parsed(
      "; comment\n"
      "# another=comment\n"
      "\n"
      "[Main]\r\n"
      "plain=1\n"
      "  spaced  =   two words  \n"
      "quoted=\"  kept blanks \"\n"
      "half=\"open\n"
      "eq=a=b\n"
      "noequals\n"
      "  ; indented comment\n"
      "[ Other ]\n"
      "k = \"\"\n");
  // Blanks inside the brackets and the carriage return after [Main] are not part of the names.
  EXPECT_EQ(ini.sections(), (Strings{"Main", "Other"}));
  EXPECT_EQ(ini.keys("Main"), (Strings{"plain", "spaced", "quoted", "half", "eq"}));
  EXPECT_EQ(ini.readText("Main", "spaced", ""), "two words");
  EXPECT_EQ(ini.readText("Main", "quoted", ""), "  kept blanks ");
  // Quotes come off only as a pair, so a lone opening quote stays in the value.
  EXPECT_EQ(ini.readText("Main", "half", ""), "\"open");
  // The line is split at its first equals sign; later ones belong to the value.
  EXPECT_EQ(ini.readText("Main", "eq", ""), "a=b");
  EXPECT_EQ(ini.readText("Other", "k", "def"), "");
  EXPECT_FALSE(ini.has("Main", "noequals"));
  // The comment line holds an equals sign and stands before any header. Were it split like a key
  // line, it would turn up as a key of the empty section.
  EXPECT_FALSE(ini.has("", "# another"));
}

TEST(Ini, SectionsAndKeysAreCaseSensitive) {
  Ini ini = parsed("[Jugador]\nOro=1\noro=2\n[jugador]\nOro=3\n");
  EXPECT_EQ(ini.readNumber("Jugador", "Oro", 0), 1);
  EXPECT_EQ(ini.readNumber("Jugador", "oro", 0), 2);
  EXPECT_EQ(ini.readNumber("jugador", "Oro", 0), 3);
  EXPECT_EQ(ini.readNumber("JUGADOR", "Oro", 0), 0);
  EXPECT_EQ(ini.readNumber("Jugador", "ORO", 0), 0);
}

TEST(Ini, BracketKeysArePlainKeys) {
  Ini ini = parsed("[s]\na[0]=\"10\"\ncriaturasHijas[0, 1]=\"11\"\n");
  EXPECT_EQ(ini.readNumber("s", "a[0]", 0), 10);
  EXPECT_EQ(ini.readNumber("s", "criaturasHijas[0, 1]", 0), 11);
  // Keys are compared as text, and the indices are not interpreted: without the blank after the
  // comma this is another key, so the default comes back.
  EXPECT_EQ(ini.readNumber("s", "criaturasHijas[0,1]", 0), 0);
  ini.writeNumber("s", "a[0, 1]", 12);
  Ini again = parsed(ini.text());
  EXPECT_EQ(again.readNumber("s", "a[0, 1]", 0), 12);
  EXPECT_EQ(again.readNumber("s", "a[0]", 0), 10);
  EXPECT_EQ(again.sections(), Strings{"s"});
}

TEST(Ini, KeysBeforeAnySectionOnlyAnswerToTheEmptySection) {
  Ini ini = parsed("stray=1\n[a]\nx=2\n");
  EXPECT_EQ(ini.readNumber("", "stray", 0), 1);
  EXPECT_EQ(ini.readNumber("a", "stray", 0), 0);
  // The empty section answers to look-ups but is not listed. When printed, its keys come first and
  // without a header, which is the only place where they can be read back as stray.
  EXPECT_EQ(ini.sections(), Strings{"a"});
  EXPECT_EQ(ini.text(), "stray=\"1\"\n[a]\nx=\"2\"\n");
}

TEST(Ini, DuplicateKeysFirstWinsAndWriteUpdatesTheFirst) {
  Ini ini = parsed("[a]\nx=1\nx=2\n[b]\ny=1\n[a]\nx=3\nz=4\n");
  EXPECT_EQ(ini.readNumber("a", "x", 0), 1);
  EXPECT_EQ(ini.readNumber("a", "z", 0), 4);  // a repeated header continues the section
  ini.writeNumber("a", "x", 9);
  EXPECT_EQ(ini.readNumber("a", "x", 0), 9);
  // Only the first x became 9; its repeats 2 and 3 keep their values and places. The second [a]
  // block is folded into the first, so x=3 and z=4 are printed before [b].
  EXPECT_EQ(ini.text(), "[a]\nx=\"9\"\nx=\"2\"\nx=\"3\"\nz=\"4\"\n[b]\ny=\"1\"\n");
}

TEST(Ini, WritesKeepOrderAppendKeysAndSections) {
  Ini ini = parsed("[a]\nx=1\ny=2\n[b]\nz=3\n");
  EXPECT_FALSE(ini.dirty());
  ini.writeText("a", "y", "dos");
  ini.writeText("a", "w", "nuevo");
  // Neither the section nor the key exists yet. The write adds both, with the section after the
  // last one.
  ini.writeNumber("c", "n", 42.5);
  EXPECT_TRUE(ini.dirty());
  EXPECT_EQ(ini.text(),
            "[a]\nx=\"1\"\ny=\"dos\"\nw=\"nuevo\"\n"
            "[b]\nz=\"3\"\n"
            "[c]\nn=\"42.5\"\n");
}

TEST(Ini, TextRoundTripsAwkwardValues) {
  // Each value would change if printed carelessly: outer blanks would be trimmed without quotes,
  // and a value with quotes of its own must not lose them when it is read back.
  const Strings values = {"",           " ",        "  lead", "trail  ",         "\"",
                          "\"quoted\"", "a\"b",     "x=y",    "; not a comment", "[not a section]",
                          "Vacío",      "tab\there"};
  Ini ini;
  for (size_t i = 0; i < values.size(); ++i) ini.writeText("s", "k" + std::to_string(i), values[i]);
  Ini again = parsed(ini.text());
  for (size_t i = 0; i < values.size(); ++i) {
    EXPECT_EQ(again.readText("s", "k" + std::to_string(i), "missing"), values[i]);
  }
  // Printing what was just read gives the same text again, so repeated saves do not make a file
  // drift.
  EXPECT_EQ(again.text(), ini.text());
}

TEST(Ini, LineEndInsideAValueCannotForgeAKey) {
  Ini ini;
  // Printed as it is, this value would spread over three lines, and the last would read back as a
  // key named evil in [s].
  ini.writeText("s", "name", "x\n[s]\nevil=1");
  Ini again = parsed(ini.text());
  EXPECT_FALSE(again.has("s", "evil"));
  EXPECT_EQ(again.keys("s"), Strings{"name"});
}

TEST(Ini, RemoveKeyAndSection) {
  Ini ini = parsed("[a]\nx=1\ny=2\nx=3\n[b]\nz=3\n");
  EXPECT_TRUE(ini.removeKey("a", "x"));
  EXPECT_TRUE(ini.dirty());
  EXPECT_FALSE(ini.has("a", "x"));  // every duplicate goes, so none resurfaces
  EXPECT_FALSE(ini.removeKey("a", "x"));
  EXPECT_TRUE(ini.removeSection("b"));
  EXPECT_FALSE(ini.removeSection("b"));
  EXPECT_EQ(ini.text(), "[a]\ny=\"2\"\n");
  Ini clean = parsed("[a]\nx=1\n");
  // Removing something that is not there returns false and leaves the object not dirty, so it
  // gives no cause for a save.
  EXPECT_FALSE(clean.removeKey("a", "nope"));
  EXPECT_FALSE(clean.removeSection("nope"));
  EXPECT_FALSE(clean.dirty());
}

TEST(Ini, GarbledTextReadsWhatItCan) {
  // The length is passed because the bytes begin with a zero, where a string built from the bare
  // pointer would end at once.
  const std::string junk("\x00\xff\xfe[\x01=\x02\n\x7f\x80\x81", 11);
  struct Case {
    std::string text;
    // What a/good and a/cut must read as; -1 is the default passed below, so it means the key was
    // not found or held no number.
    double good, cut;
  };
  const std::vector<Case> cases = {
      {"[a]\ngood=1\n" + junk + "\ncut=2", 1, 2},
      {"[a]\ngood=1\ncu", 1, -1},          // the file ends mid-key
      {"[a]\ngood=1\ncut=\"2", 1, -1},     // mid-value: "\"2" is no number
      {"[a]\ngood=1\n[b\ncut=2\n", 1, 2},  // an unclosed header is skipped
      {"[a\ngood=1\n", -1, -1},            // ... so its keys are stray
      {junk, -1, -1},
      {std::string(4096, '['), -1, -1},
      {"[a]\ngood=1\n\r\r\r\n====\n[]\n]\n[", 1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.text));
    Ini ini = parsed(c.text);
    EXPECT_EQ(ini.readNumber("a", "good", -1), c.good);
    EXPECT_EQ(ini.readNumber("a", "cut", -1), c.cut);
    EXPECT_EQ(ini.readNumber("a", "other", -1), -1);
    // However damaged the input, one print must settle it: parsing that output and printing again
    // changes nothing.
    EXPECT_EQ(parsed(ini.text()).text(), ini.text());
  }
}

// Plain decimals, the shortest that read back exactly; never an exponent.
TEST(IniNumbers, FormatIsShortestAndExact) {
  struct Case {
    double v;
    const char* text;
  };
  // Negative zero loses its sign. NaN and the infinities are written as 0, since parseNumber
  // accepts no spelling of them and would give the default on reading.
  const Case cases[] = {
      {1296, "1296"},
      {42.5, "42.5"},
      {-1, "-1"},
      {0, "0"},
      {-0.0, "0"},
      {0.1, "0.1"},
      {1767268800, "1767268800"},
      {400000, "400000"},
      {1e6, "1000000"},
      {1e20, "100000000000000000000"},
      {-2.5e-7, "-0.00000025"},
      {std::numeric_limits<double>::quiet_NaN(), "0"},
      {std::numeric_limits<double>::infinity(), "0"},
      {-std::numeric_limits<double>::infinity(), "0"},
  };
  for (const Case& c : cases) EXPECT_EQ(Ini::formatNumber(c.v), c.text) << c.v;
}

TEST(IniNumbers, RoundTripThroughTheFile) {
  // Whole, fractional and extreme values: 1.0 / 3 needs many digits to come back exact, while
  // 5e-324 and max() are the smallest and largest positive doubles.
  const double values[] = {1296,
                           42.5,
                           -1,
                           0.1,
                           1e20,
                           1767268800,
                           1.0 / 3,
                           -123456.789,
                           5e-324,
                           std::numeric_limits<double>::max(),
                           9007199254740993.0};
  Ini ini;
  // The formatted number doubles as the key, so each value has an entry of its own and can be
  // looked up again without an index.
  for (double v : values) ini.writeNumber("n", Ini::formatNumber(v), v);
  Ini again = parsed(ini.text());
  for (double v : values) {
    EXPECT_EQ(Ini::parseNumber(Ini::formatNumber(v), -7), v);
    EXPECT_EQ(again.readNumber("n", Ini::formatNumber(v), -7), v);
  }
}

TEST(IniNumbers, ParseAcceptsBlanksQuotesAndPlusElseDefault) {
  struct Case {
    const char* text;
    double want;
  };
  // No accepted case yields -99, so a fallback cannot pass for a parsed value.
  const double def = -99;
  // One leading sign is allowed, not two. Decimal exponents are read, but hexadecimal, a decimal
  // comma and a value too large for a double, such as 1e400, all give the default.
  const Case cases[] = {
      {"5", 5},           {"  5\t", 5},  {"\"5\"", 5},   {"+3", 3},      {"-2.5", -2.5},
      {".5", 0.5},        {"5.", 5},     {"1e3", 1000},  {"1E-2", 0.01}, {"", def},
      {" ", def},         {"abc", def},  {"5abc", def},  {"5 5", def},   {"+-1", def},
      {"++1", def},       {"0x10", def}, {"1e400", def}, {"nan", def},   {"inf", def},
      {"-infinity", def}, {"1,5", def},  {"\"", def},
  };
  for (const Case& c : cases) EXPECT_EQ(Ini::parseNumber(c.text, def), c.want) << c.text;
}

TEST_F(IniFileTest, MissingFileReadsDefaultsAndCloseWritesNothing) {
  IniSession session(*storage_);
  session.open("nada.ini");
  EXPECT_TRUE(session.isOpen());
  EXPECT_EQ(session.read("a", "x", 4), 4);
  EXPECT_EQ(session.readS("a", "x", "def"), "def");
  // A missing file is not a failure, and with no write there is nothing to save, so close succeeds
  // and creates no file.
  EXPECT_TRUE(session.close());
  EXPECT_FALSE(session.isOpen());
  EXPECT_FALSE(storage_->exists("nada.ini"));
}

TEST_F(IniFileTest, CloseAfterAWriteKeepsEveryOtherKeyInOrder) {
  const std::string original = "; header comment\n[a]\nx=1\ny=\"hola\"\nz=3\n[b]\nk[0, 1]=\"7\"\n";
  ASSERT_TRUE(storage_->writeAtomic("o.ini", original));
  IniSession session(*storage_);
  session.open("o.ini");
  // The value was the text "hola" and becomes a number; a key is not bound to a type, and y keeps
  // its place between x and z.
  session.write("a", "y", 1296);
  session.writeS("c", "nuevo", "sí");
  ASSERT_TRUE(session.close());

  // The same session is opened again after its close, so the checks below see what reached the
  // file and not what was left in memory.
  session.open("o.ini");
  EXPECT_EQ(session.ini().keys("a"), (Strings{"x", "y", "z"}));
  EXPECT_EQ(session.ini().sections(), (Strings{"a", "b", "c"}));
  EXPECT_EQ(session.read("a", "x", 0), 1);
  EXPECT_EQ(session.read("a", "y", 0), 1296);
  EXPECT_EQ(session.read("a", "z", 0), 3);
  EXPECT_EQ(session.read("b", "k[0, 1]", 0), 7);
  EXPECT_EQ(session.readS("c", "nuevo", ""), "sí");
  EXPECT_TRUE(session.close());
}

TEST_F(IniFileTest, CloseWithoutAWriteLeavesTheFileByteForByte) {
  const std::string original = "[a]\r\nx = 1 ; odd\r\n# comment\r\n";
  ASSERT_TRUE(storage_->writeAtomic("o.ini", original));
  IniSession session(*storage_);
  session.open("o.ini");
  // A semicolon starts a comment only at the beginning of a line; after a value it is part of the
  // value.
  EXPECT_EQ(session.readS("a", "x", ""), "1 ; odd");
  EXPECT_TRUE(session.close());
  // Printing would have quoted the value and dropped the carriage returns, so equal bytes show
  // that no rewrite took place.
  EXPECT_EQ(storage_->readAll("o.ini"), original);
}

TEST_F(IniFileTest, InMemoryTextIsNeverWritten) {
  IniSession session(*storage_);
  session.openText("[a]\nx=1\n");
  session.write("a", "x", 2);
  EXPECT_EQ(session.read("a", "x", 0), 2);
  EXPECT_EQ(session.text(), "[a]\nx=\"2\"\n");
  // The text has no file behind it, so close succeeds even after a write and the change is simply
  // dropped.
  EXPECT_TRUE(session.close());
  EXPECT_TRUE(fs::is_empty(dir_));
}

TEST_F(IniFileTest, ClosedSessionReadsDefaultsAndIgnoresWrites) {
  ASSERT_TRUE(storage_->writeAtomic("o.ini", "[a]\nx=1\n"));
  IniSession session(*storage_);
  EXPECT_EQ(session.read("a", "x", 5), 5);
  session.open("o.ini");
  ASSERT_TRUE(session.close());
  EXPECT_EQ(session.read("a", "x", 5), 5);
  EXPECT_EQ(session.readS("a", "x", "d"), "d");
  // With nothing open this write goes nowhere: it is not kept for a later open, and the close
  // after it still succeeds.
  session.write("a", "x", 9);
  EXPECT_TRUE(session.close());
  EXPECT_EQ(storage_->readAll("o.ini"), "[a]\nx=1\n");
}

TEST_F(IniFileTest, OpeningAnotherFileClosesAndSavesTheFirst) {
  IniSession session(*storage_);
  session.open("one.ini");
  session.write("a", "x", 1);
  // There is no explicit close before this. The pending write to one.ini is saved here, and its x
  // must not show through in the new file.
  session.open("two.ini");
  EXPECT_EQ(session.read("a", "x", -1), -1);
  EXPECT_TRUE(session.close());
  EXPECT_EQ(storage_->readAll("one.ini"), "[a]\nx=\"1\"\n");
  EXPECT_FALSE(storage_->exists("two.ini"));
}

TEST_F(IniFileTest, FailedCloseReportsItAndKeepsTheOldFile) {
  ASSERT_TRUE(storage_->writeAtomic("o.ini", "[a]\nx=1\n"));
  IniSession session(*storage_);
  session.open("o.ini");
  session.write("a", "x", 2);
  // The next write breaks off at its rename step, before the new content takes the old file's
  // name, so o.ini must still hold x=1.
  storage_->failNextWrite(Storage::FailStep::Rename);
  EXPECT_FALSE(session.close());
  EXPECT_EQ(storage_->readAll("o.ini"), "[a]\nx=1\n");
}

// A file larger than any of the game's is read as damaged: its keys read as defaults and a
// write never replaces it whole; one at the limit still reads.
TEST_F(IniFileTest, AFileOverTheSizeLimitIsNeverRewritten) {
  std::string grande = "[opciones]\nsonidoActivado=\"0\"\n[relleno]\n";
  // Stops at the first size past the limit, so the file is too large by less than one line.
  for (int i = 0; grande.size() <= rt::kMaxFileBytes; ++i)
    grande += "k" + std::to_string(i) + "=\"1\"\n";
  ASSERT_TRUE(storage_->writeAtomic("opciones.ini", grande));
  IniSession session(*storage_);
  session.open("opciones.ini");
  // The file stores 0 and the default is 1, so reading 1 shows that its content was not used.
  EXPECT_EQ(session.read("opciones", "sonidoActivado", 1), 1);
  session.write("opciones", "musicaActivada", 0);
  EXPECT_FALSE(session.close());
  // readAll gives nothing for a file of this size, so the size on disk stands in for a comparison
  // of the content.
  EXPECT_EQ(storage_->readAll("opciones.ini"), std::nullopt);
  EXPECT_EQ(fs::file_size(dir_ / "opciones.ini"), grande.size());

  std::string limite = "[a]\nx=\"2\"\n";
  // Padding with line ends brings the file to exactly the limit and adds no keys, since blank
  // lines are skipped.
  limite.resize(rt::kMaxFileBytes, '\n');
  ASSERT_TRUE(storage_->writeAtomic("limite.ini", limite));
  session.open("limite.ini");
  EXPECT_EQ(session.read("a", "x", 0), 2);
  EXPECT_TRUE(session.close());
}

// The indexes follow removals and repeated headers: every look-up answers as a scan would.
TEST(Ini, LookUpsStayRightAfterRemovalsAndRepeatedHeaders) {
  Ini ini = parsed("[a]\nx=1\ny=2\nx=3\n[b]\nz=4\n[a]\nw=5\n[c]\nv=6\n");
  EXPECT_EQ(ini.sections(), (Strings{"a", "b", "c"}));
  EXPECT_EQ(ini.keys("a"), (Strings{"x", "y", "x", "w"}));
  EXPECT_EQ(ini.readNumber("a", "w", 0), 5);
  // Both x entries go, so y moves from second place to first and w from fourth to second.
  // Positions remembered from before the removal would be wrong now.
  ASSERT_TRUE(ini.removeKey("a", "x"));
  EXPECT_EQ(ini.readNumber("a", "y", 0), 2);
  EXPECT_EQ(ini.readNumber("a", "w", 0), 5);
  EXPECT_FALSE(ini.has("a", "x"));
  ASSERT_TRUE(ini.removeSection("b"));
  // With b gone, c moves up one place among the sections and must still be found by its name.
  EXPECT_EQ(ini.readNumber("c", "v", 0), 6);
  ini.writeNumber("b", "z", 7);  // comes back at the end
  ini.writeNumber("c", "v", 8);
  EXPECT_EQ(ini.text(), "[a]\ny=\"2\"\nw=\"5\"\n[c]\nv=\"8\"\n[b]\nz=\"7\"\n");
}
}  // namespace

// Long sections are looked up through an index built at the first read: it must answer exactly
// as a scan of a short one does, across repeats, writes after reads and removals.
TEST(Ini, ShortAndLongSectionsAnswerAlike) {
  for (int filler : {0, 15, 40, 300}) {
    SCOPED_TRACE(filler);
    std::string text = "[a]\n";
    for (int i = 0; i < filler; ++i)
      text += "k" + std::to_string(i) + "=" + std::to_string(i) + "\n";
    // These keys come after the filler, so in a long section they are its last entries, and x=3
    // and z=4 join through a repeated header.
    text += "x=1\nx=2\n[b]\ny=1\n[a]\nx=3\nz=4\n";
    Ini ini = parsed(text);
    EXPECT_EQ(ini.readNumber("a", "x", 0), 1);
    EXPECT_EQ(ini.readNumber("a", "z", 0), 4);
    // This miss comes before w is written, so a remembered answer or an index already built must
    // not hide the new key later.
    EXPECT_FALSE(ini.has("a", "w"));
    ini.writeNumber("a", "x", 9);  // the first of the repeats
    ini.writeNumber("a", "w", 5);  // a new key after the index exists
    ini.writeNumber("a", "w", 6);
    EXPECT_EQ(ini.readNumber("a", "x", 0), 9);
    EXPECT_EQ(ini.readNumber("a", "w", 0), 6);
    if (filler > 0) {
      EXPECT_EQ(ini.readNumber("a", "k" + std::to_string(filler - 1), -1), filler - 1);
    }
    std::vector<std::string> keys = ini.keys("a");
    // The second write to w had to find the first one; had it missed, w would be listed twice.
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "w"), 1);
    ASSERT_TRUE(ini.removeKey("a", "x"));
    EXPECT_FALSE(ini.has("a", "x"));
    EXPECT_EQ(ini.readNumber("a", "z", 0), 4);
    ini.writeNumber("a", "x", 7);  // comes back at the end
    EXPECT_EQ(ini.readNumber("a", "x", 0), 7);
    EXPECT_EQ(ini.keys("a").back(), "x");
  }
}

// Reading one value straight from the text gives what a whole parse gives, or nothing where
// the parse has no such key.
TEST(Ini, FirstValueAgreesWithAParse) {
  // Among these, one splits the section in two with the key only in the second part, so the search
  // must go on past the first. In another, the unclosed "[obj_pj" is skipped as a header, so Z
  // still belongs to the section before it and is the expected value.
  const char* texts[] = {
      "[obj_pj]\nnombre=\"Ana\"\n",
      "nombre=suelto\n[obj_pj]\nnombre = Ana \n",
      "[obj_pj]\nnombre=\"Ana\"\nnombre=\"Bea\"\n",
      "[otro]\nnombre=X\n[obj_pj]\nsalud=3\n[otro]\n[obj_pj]\nnombre=\"Ana\"\n",
      "[ obj_pj ]\r\n  nombre=Ana\r\n",
      "[obj_pj]\n;nombre=X\n#nombre=Y\nnombre\n[obj_pj\nnombre=Z\n",
      "[OBJ_PJ]\nnombre=X\n",
      "[obj_pj]\nnombre=\"\"\n",
      "",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    Ini ini = parsed(text);
    // Stays empty when the key is missing, which differs from a key present with an empty text.
    std::optional<std::string> expected;
    if (ini.has("obj_pj", "nombre")) expected = ini.readText("obj_pj", "nombre", "");
    EXPECT_EQ(Ini::firstValue(text, "obj_pj", "nombre"), expected);
  }
  EXPECT_EQ(Ini::firstValue("nombre=suelto\n[a]\nnombre=x\n", "", "nombre"), "suelto");
}
