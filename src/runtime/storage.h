// The storage folder: every file the game reads or writes lives here, by a plain name.
// Names with separators or ".." are refused, so no name reaches outside the folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class Storage {
 public:
  explicit Storage(std::string root);  // created when missing
  const std::string& root() const { return root_; }

  static bool validName(std::string_view name);
  std::string path(std::string_view name) const;  // "" for an invalid name

  bool exists(std::string_view name) const;
  bool remove(std::string_view name);
  bool rename(std::string_view from, std::string_view to);  // replaces `to`
  bool copy(std::string_view from, std::string_view to);    // byte copy, atomic at `to`

  std::optional<std::string> readAll(std::string_view name) const;
  // Writes a temporary file, flushes it and renames it over `name`: the old file stays whole
  // until the new one is complete. False (old file untouched) on any failure.
  bool writeAtomic(std::string_view name, std::string_view bytes);

  // Lines without their ends ("\r" dropped; the last line may lack an end).
  std::vector<std::string> readLines(std::string_view name) const;
  bool writeLines(std::string_view name, const std::vector<std::string>& lines);  // each ended

  // Test hook: make the n-th next low-level write step fail (open, write, flush, rename).
  enum class FailStep { None, Open, Write, Flush, Rename };
  void failNextWrite(FailStep step) { failStep_ = step; }

 private:
  std::string root_;
  FailStep failStep_ = FailStep::None;
};

}  // namespace rt
