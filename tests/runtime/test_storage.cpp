/*
 * Runs rt::Storage on a real folder and checks both what its calls return and what they leave on
 * disk. Tests write through the storage, or plant raw bytes with putFile, then read back with
 * readAll or readLines. Where it matters they also compare listing(), in which a leftover
 * temporary file would show as an extra name. Failures come from the storage's own hooks, which
 * are set just before the call they are to spoil.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "harness/folder_test.h"
#include "runtime/storage.h"

namespace fs = std::filesystem;
using rt::Storage;

namespace {

// A fresh folder per test, removed afterwards.
class StorageTest : public harness::FolderTest {
 protected:
  // Goes round Storage, so read tests don't depend on its writing. Binary mode keeps "\r\n" as
  // given, and the unnamed stream closes at the end of the statement, so the bytes are in the file
  // before the caller reads.
  void putFile(const std::string& name, const std::string& bytes) {
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
  }
};

TEST(StorageNames, RefusesNamesThatLeaveTheFolder) {
  struct Case {
    const char* name;
    bool valid;
  };
  const Case cases[] = {
      {"opciones.ini", true}, {"slot1", true}, {"a b.txt", true},
      {".hidden", true},      {"", false},     {".", false},
      {"..", false},          {"../x", false}, {"a/b", false},
      {"/etc/passwd", false}, {"a\\b", false}, {"x..", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Storage::validName(c.name), c.valid) << c.name;
  }
  // The length is given because a view made from the bare literal would stop at the null byte and
  // see just "a", a valid name.
  EXPECT_FALSE(Storage::validName(std::string_view("a\0b", 3)));
}

TEST_F(StorageTest, PathJoinsValidNamesAndIsEmptyForInvalid) {
  Storage s(dir_.string());
  EXPECT_EQ(s.path("a.ini"), (dir_ / "a.ini").string());
  EXPECT_EQ(s.path("../a.ini"), "");
  EXPECT_EQ(s.path(""), "");
}

TEST_F(StorageTest, CreatesAMissingRootWithItsParents) {
  fs::path root = dir_ / "one" / "two" / "three";
  Storage s(root.string());
  // The constructor makes the folders, so they must be there before the first write.
  EXPECT_TRUE(fs::is_directory(root));
  EXPECT_TRUE(s.writeAtomic("f", "x"));
  EXPECT_EQ(s.readAll("f"), "x");
}

TEST_F(StorageTest, WriteThenReadKeepsEveryByteAndLeavesNoTemp) {
  Storage s(dir_.string());
  // The explicit 11 carries the string past its null byte. The space after \xfe also ends the hex
  // escape, which would otherwise take the "e" of "end" as another digit.
  const std::string bytes("a\0b\r\n\xff\xfe end", 11);
  ASSERT_TRUE(s.writeAtomic("bin", bytes));
  EXPECT_EQ(s.readAll("bin"), bytes);
  // Shorter than the first contents, so a tail left from them would show.
  ASSERT_TRUE(s.writeAtomic("bin", "short"));
  EXPECT_EQ(s.readAll("bin"), "short");  // replaced, not overwritten in place
  EXPECT_EQ(listing(), std::vector<std::string>{"bin"});
  ASSERT_TRUE(s.writeAtomic("empty", ""));
  // An empty file reads as a present but empty string, unlike a missing one, which gives nullopt.
  EXPECT_EQ(s.readAll("empty"), "");
}

TEST_F(StorageTest, MissingOrInvalidNamesReadAsNothing) {
  Storage s(dir_.string());
  EXPECT_EQ(s.readAll("missing"), std::nullopt);
  EXPECT_EQ(s.readAll("../missing"), std::nullopt);
  // An empty list is what an empty file gives too, so readLines alone can't tell the two apart.
  EXPECT_TRUE(s.readLines("missing").empty());
  EXPECT_FALSE(s.exists("missing"));
  EXPECT_FALSE(s.writeAtomic("a/b", "x"));
  EXPECT_FALSE(s.writeAtomic("", "x"));
  fs::create_directory(dir_ / "sub");
  EXPECT_EQ(s.readAll("sub"), std::nullopt);  // a folder is not a file
  EXPECT_FALSE(s.exists("sub"));
}

TEST_F(StorageTest, ExistsRemoveRenameCopy) {
  Storage s(dir_.string());
  ASSERT_TRUE(s.writeAtomic("a", "first"));
  ASSERT_TRUE(s.writeAtomic("b", "second"));
  EXPECT_TRUE(s.exists("a"));

  EXPECT_TRUE(s.rename("a", "b"));  // replaces b
  EXPECT_FALSE(s.exists("a"));
  EXPECT_EQ(s.readAll("b"), "first");
  EXPECT_FALSE(s.rename("a", "c"));  // source gone
  EXPECT_FALSE(s.rename("b", "../c"));
  EXPECT_EQ(s.readAll("b"), "first");

  EXPECT_TRUE(s.copy("b", "c"));
  EXPECT_EQ(s.readAll("c"), "first");
  EXPECT_EQ(s.readAll("b"), "first");
  // A copy without a source must fail before it touches the destination, which still reads
  // "first".
  EXPECT_FALSE(s.copy("missing", "c"));
  EXPECT_EQ(s.readAll("c"), "first");

  EXPECT_TRUE(s.remove("c"));
  EXPECT_FALSE(s.exists("c"));
  EXPECT_FALSE(s.remove("c"));
  EXPECT_EQ(listing(), std::vector<std::string>{"b"});
}

TEST_F(StorageTest, ReadLinesSplitsOnNewlineAndDropsCarriageReturn) {
  struct Case {
    std::string bytes;
    std::vector<std::string> lines;
  };
  // A newline ends a line and doesn't start another: "one\n" is one line, "\n" is one empty line,
  // and no bytes at all are no lines.
  const std::vector<Case> cases = {
      {"", {}},
      {"one", {"one"}},
      {"one\n", {"one"}},
      {"one\ntwo", {"one", "two"}},
      {"one\r\ntwo\r\n", {"one", "two"}},
      {"a\n\nb\n", {"a", "", "b"}},
      {"\n", {""}},
      {"\n\n", {"", ""}},
      {"a\rb\n", {"a\rb"}},  // only a carriage return at the end goes
      {"last\r", {"last"}},
  };
  Storage s(dir_.string());
  for (const Case& c : cases) {
    putFile("lines", c.bytes);
    EXPECT_EQ(s.readLines("lines"), c.lines) << testing::PrintToString(c.bytes);
  }
}

TEST_F(StorageTest, WriteLinesEndsEveryLineAndReadsBack) {
  Storage s(dir_.string());
  const std::vector<std::string> lines = {"uno", "", "tres"};
  ASSERT_TRUE(s.writeLines("l", lines));
  EXPECT_EQ(s.readAll("l"), "uno\n\ntres\n");
  EXPECT_EQ(s.readLines("l"), lines);
  // No lines make an empty file, not one holding a lone newline.
  ASSERT_TRUE(s.writeLines("l", {}));
  EXPECT_EQ(s.readAll("l"), "");
}

// A write stopped at any step must leave the old file whole and no temp file behind, and the
// hook must only spoil one write.
TEST_F(StorageTest, InterruptedWriteKeepsTheOldFile) {
  using Step = Storage::FailStep;
  for (Step step : {Step::Open, Step::Write, Step::Flush, Step::Rename}) {
    SCOPED_TRACE(static_cast<int>(step));
    Storage s(dir_.string());
    ASSERT_TRUE(s.writeAtomic("slot", "old contents"));

    // Each failure is set again before its write, since it is used up by the one it spoils.
    s.failNextWrite(step);
    EXPECT_FALSE(s.writeAtomic("slot", "new contents that never land"));
    EXPECT_EQ(s.readAll("slot"), "old contents");
    EXPECT_EQ(listing(), std::vector<std::string>{"slot"});

    s.failNextWrite(step);
    EXPECT_FALSE(s.writeLines("slot", {"new"}));
    EXPECT_EQ(s.readAll("slot"), "old contents");

    s.failNextWrite(step);
    // With no old file to keep, a failed write must leave the name absent, not empty or partly
    // written.
    EXPECT_FALSE(s.writeAtomic("fresh", "x"));
    EXPECT_FALSE(s.exists("fresh"));

    s.failNextWrite(step);
    EXPECT_FALSE(s.copy("slot", "copy"));
    EXPECT_FALSE(s.exists("copy"));
    EXPECT_EQ(listing(), std::vector<std::string>{"slot"});

    EXPECT_TRUE(s.writeAtomic("slot", "after"));  // the hook has reset
    EXPECT_EQ(s.readAll("slot"), "after");
    // The four passes share one folder, so this empties it for the next step's listing checks.
    ASSERT_TRUE(s.remove("slot"));
  }
}

// A link planted where a temporary file could be named must not carry the write out of the
// folder: the temporary file is created new, never opened through a link.
TEST_F(StorageTest, AWriteNeverFollowsALinkPlantedBesideTheTarget) {
  const fs::path outside = dir_ / "outside";
  fs::create_directory(outside);
  const fs::path root = dir_ / "data";
  Storage s(root.string());
  // Both links dangle, so opening either for writing would create "victim" in the outside folder,
  // which exists so that this could succeed.
  for (const char* planted : {"opciones.ini.tmp", "partida1.ini.tmp"}) {
    fs::create_symlink(outside / "victim", root / planted);
  }
  ASSERT_TRUE(s.writeAtomic("opciones.ini", "[opciones]\nsonidoActivado=\"0\"\n"));
  ASSERT_TRUE(s.writeLines("partida1.ini", {"line"}));
  ASSERT_TRUE(s.copy("partida1.ini", "partida1_BackUp.ini"));

  EXPECT_FALSE(fs::exists(outside / "victim"));
  for (const char* name : {"opciones.ini", "partida1.ini", "partida1_BackUp.ini"}) {
    // symlink_status looks at the name itself. Plain status would follow a link and accept a
    // target that had become one.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(root / name))) << name;
  }
  EXPECT_EQ(s.readAll("opciones.ini"), "[opciones]\nsonidoActivado=\"0\"\n");
  EXPECT_EQ(s.readAll("partida1_BackUp.ini"), "line\n");
}

// Why a read gave nothing: only a name that holds nothing is missing; anything there that
// cannot be read, a folder included, is unreadable, and a file past the limit is too large.
TEST_F(StorageTest, AFailedReadSaysWhy) {
  using Why = Storage::ReadError;
  Storage s(dir_.string());
  putFile("bien", "x");
  putFile("oculto", "x");
  // The limit itself is allowed: exactly kMaxFileBytes bytes still read, and one more gives
  // TooLarge.
  putFile("limite", std::string(rt::kMaxFileBytes, 'a'));
  putFile("grande", std::string(rt::kMaxFileBytes + 1, 'a'));
  fs::create_directory(dir_ / "carpeta");
  s.makeUnreadable("oculto");
  const struct Case {
    const char* name;
    Why why;
    bool missing;
  } cases[] = {
      {"bien", Why::None, false},         {"nada", Why::Missing, true},
      {"oculto", Why::Unreadable, false}, {"carpeta", Why::Unreadable, false},
      {"limite", Why::None, false},       {"grande", Why::TooLarge, false},
  };
  for (const Case& c : cases) {
    Why why = Why::None;
    EXPECT_EQ(s.readAll(c.name, &why).has_value(), c.why == Why::None) << c.name;
    EXPECT_EQ(why, c.why) << c.name;
    // missing() must agree with the reason given: true for Missing, false for a file that is
    // unreadable or too large.
    EXPECT_EQ(s.missing(c.name), c.missing) << c.name;
  }
  s.makeReadable("oculto");
  EXPECT_EQ(s.readAll("oculto"), "x");
}
}  // namespace
