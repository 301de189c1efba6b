// INI files: one open at a time, read a number or a text with a default, write, close.
// Sections and keys are case-sensitive free text ("criaturasHijas[0, 1]"); values are written
// key="value"; closing after a write replaces the file atomically and keeps every other key.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class Storage;

class Ini {
 public:
  // Parses INI text; garbled lines are skipped, never fatal.
  void parse(std::string_view text);
  std::string text() const;
  // The value that parse(text) then readText(section, key) would find, without building the
  // whole file: nullopt when there is none.
  static std::optional<std::string> firstValue(std::string_view text, std::string_view section,
                                               std::string_view key);

  bool has(std::string_view section, std::string_view key) const;
  double readNumber(std::string_view section, std::string_view key, double def) const;
  std::string readText(std::string_view section, std::string_view key, std::string_view def) const;
  void writeNumber(std::string_view section, std::string_view key, double v);
  void writeText(std::string_view section, std::string_view key, std::string_view v);
  bool removeKey(std::string_view section, std::string_view key);
  bool removeSection(std::string_view section);
  std::vector<std::string> sections() const;
  std::vector<std::string> keys(std::string_view section) const;
  bool dirty() const { return dirty_; }

  // Shortest decimal text that reads back to the same double (1296, 42.5, -1).
  static std::string formatNumber(double v);
  // Reads a number the way the game does: leading/trailing blanks allowed, else the default.
  static double parseNumber(std::string_view s, double def);

 private:
  struct Entry {
    std::string key, value;
  };
  // Sections and keys keep the file's order. Sections are indexed by name as they are read; a
  // section's keys only at the first look-up that would scan many of them, so parsing a slot
  // builds no index it never uses, and a file of many sections or keys still reads in n log n.
  using Index = std::map<std::string, std::size_t, std::less<>>;
  struct Section {
    std::string name;
    std::vector<Entry> entries;
    // Where the first entry of that key lies, npos when there is none.
    std::size_t position(std::string_view key) const;
    Entry& add(std::string key, std::string value);
    void dropIndex() const;

   private:
    // Entry positions sorted by key, the first of equal keys only. Filled lazily from const
    // look-ups, so one Ini is never read from two threads at once.
    mutable std::vector<std::size_t> byKey_;
    mutable bool indexed_ = false;
    void buildIndex() const;
    std::vector<std::size_t>::iterator indexAt(std::string_view key) const;
  };
  const Section* findSection(std::string_view section) const;
  Section& sectionOrAdd(std::string_view section);
  const Entry* find(std::string_view section, std::string_view key) const;
  Entry& findOrAdd(std::string_view section, std::string_view key);
  void reindex();
  std::vector<Section> sections_;
  Index sectionIndex_;
  bool dirty_ = false;
};

// The one open INI file of the game's helpers: open by name (missing = empty) or from text.
class Log;

class IniSession {
 public:
  explicit IniSession(Storage& storage, Log* log = nullptr) : storage_(storage), log_(log) {}
  // A file that is there but cannot be read (or is too large to be one of the game's) opens
  // empty and is never written over: the writes are kept and land at the first close after
  // it can be read again.
  void open(std::string_view name);
  void openText(std::string_view text);  // in memory; close() writes nothing
  bool isOpen() const { return open_; }
  // Closes; after a write to a named file it is replaced atomically. False if that failed.
  bool close();
  // The text as it stands (for encoding a slot back).
  std::string text() const { return ini_.text(); }
  // The save slot the open text was decoded from, "" for none; the game sets it and encodes
  // the text back there on closing. One per session, so two runtimes never share it.
  std::string& slotName() { return slotName_; }

  double read(std::string_view section, std::string_view key, double def) const;
  std::string readS(std::string_view section, std::string_view key, std::string_view def) const;
  void write(std::string_view section, std::string_view key, double v);
  void writeS(std::string_view section, std::string_view key, std::string_view v);
  Ini& ini() { return ini_; }

 private:
  struct PendingWrite {
    std::string file, section, key, value;
  };
  void keep(std::string_view section, std::string_view key, std::string_view value);
  Storage& storage_;
  Log* log_;
  Ini ini_;
  std::vector<PendingWrite> pending_;
  bool unreadable_ = false;  // the open file is there but could not be read
  std::string name_;
  std::string slotName_;
  bool open_ = false;
  bool inMemory_ = false;
};

}  // namespace rt
