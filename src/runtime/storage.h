// The storage folder: every file the game reads or writes lives here, by a plain name.
// Names with separators or ".." are refused, so no name reaches outside the folder.
// The game's thread and one worker may use a folder at once (the worker writes saves): the
// writes and the write-failure hooks are safe across threads, the unreadable-name hook is not.
#pragma once

#include <atomic>
#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// What marks a temporary file: the target's name, this, and six random letters.
inline constexpr std::string_view kTempMark = ".tmp-";
// No file of the game comes near this (a save is a few tens of kilobytes); a larger one is
// read as damaged rather than loaded whole.
inline constexpr std::size_t kMaxFileBytes = std::size_t{1} << 20;

// Creates a new temporary file beside `target` (create-new, never through a link), open for
// writing; its path goes to tempPath. -1 when none could be made.
int createTempBeside(const std::string& target, std::string& tempPath);

class Storage {
 public:
  explicit Storage(std::string root);  // created when missing
  const std::string& root() const { return root_; }
  // Why no file can be kept in the folder (it cannot be made, is no folder, or takes no new
  // file); "" when it can.
  std::string problem() const;

  static bool validName(std::string_view name);
  std::string path(std::string_view name) const;  // "" for an invalid name

  bool exists(std::string_view name) const;
  bool remove(std::string_view name);
  bool rename(std::string_view from, std::string_view to);  // replaces `to`
  bool copy(std::string_view from, std::string_view to);    // byte copy, atomic at `to`

  // Why a read gave nothing: the file is missing, is there but cannot be read, or is larger
  // than any file of the game (kMaxFileBytes).
  enum class ReadError { None, Missing, Unreadable, TooLarge };
  std::optional<std::string> readAll(std::string_view name, ReadError* why = nullptr) const;
  static const char* describe(ReadError why);  // for the log
  // True only when the name surely holds nothing; a file that cannot be looked at is there.
  bool missing(std::string_view name) const;
  // Removes the temporary files a stopped write left behind; how many went.
  int removeStaleTemps();
  // Writes a temporary file, flushes it and renames it over `name`: the old file stays whole
  // until the new one is complete. False (old file untouched) on any failure.
  bool writeAtomic(std::string_view name, std::string_view bytes);

  // Lines without their ends ("\r" dropped; the last line may lack an end).
  std::vector<std::string> readLines(std::string_view name) const;
  bool writeLines(std::string_view name, const std::vector<std::string>& lines);  // each ended

  // Test hook: make the n-th next low-level write step fail (open, write, flush, rename).
  enum class FailStep { None, Open, Write, Flush, Rename };
  void failNextWrite(FailStep step) { failStep_.store(step); }
  // Test hook: reads of the name fail as if it could not be read, until made readable again.
  void makeUnreadable(std::string name) { unreadable_.insert(std::move(name)); }
  void makeReadable(const std::string& name) { unreadable_.erase(name); }
  // Test hook: the program stops after n more changes (a write, a rename, a removal): every
  // later change fails. A negative n lifts it.
  void stopAfterChanges(int n) { changesLeft_ = n; }

 private:
  bool changeAllowed();  // counts one change against the stop hook
  std::string root_;
  std::atomic<FailStep> failStep_{FailStep::None};
  std::set<std::string, std::less<>> unreadable_;
  std::atomic<int> changesLeft_{-1};
};

}  // namespace rt
