/*
 * Keeps files by plain name in one folder. Public calls turn a name into a path through path(),
 * whose "" means refused. Content is written by writeAtomic(), which fills a temporary file,
 * flushes it, renames it over the target and syncs the folder; copy() and writeLines() build on
 * it, as readLines() does on readAll(). Writes, renames and removals each ask changeAllowed()
 * first, so the stop hook can cut a sequence at a chosen point.
 */
#include "runtime/storage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <system_error>

namespace rt {

namespace fs = std::filesystem;

namespace {

// Writes all of `bytes`, retrying short writes and interrupted calls.
bool writeFully(int fd, std::string_view bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // After a short write the next call starts where it ended: 4 of 10 bytes written leaves 6 from
    // offset 4.
    done += static_cast<size_t>(n);
  }
  return true;
}

// Makes a finished rename survive a power cut; a failure here does not undo the write.
void syncFolder(const std::string& folder) {
  // Syncing a file covers its contents; the renamed entry belongs to the folder, which needs its
  // own fsync.
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// A fresh six-letter tail for a temporary name; guessing it buys nothing, since the file is
// always created new, but it keeps two writers from meeting at one name.
std::string randomTail() {
  // Shared by all threads; fetch_add hands each call a different value. Tails can still repeat
  // after the cut to six letters, which createTempBeside() handles by retrying.
  static std::atomic<unsigned long long> counter{std::random_device{}()};
  unsigned long long v = counter.fetch_add(0x9E3779B97F4A7C15ull) * 0xBF58476D1CE4E5B9ull;
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::string tail;
  for (int i = 0; i < 6; ++i, v /= 36) tail += kLetters[v % 36];
  return tail;
}

}  // namespace

int createTempBeside(const std::string& target, std::string& tempPath) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    // Same folder as the target, so the later rename stays within one file system and can replace
    // it in one step.
    tempPath = target + std::string(kTempMark) + randomTail();
    int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    // Just a name already in use is worth another try. Other errors return at once with errno
    // intact, which problem() reports.
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

Storage::Storage(std::string root) : root_(std::move(root)) {
  std::error_code ec;
  if (!root_.empty())
    fs::create_directories(root_, ec);  // a failure shows up as failed reads/writes
}

bool Storage::changeAllowed() {
  int left = changesLeft_.load();
  // A failed exchange reloads left, so both checks run again on the current value and two threads
  // cannot spend the same last change. Starting from 2, two calls succeed and the third fails.
  do {
    if (left < 0) return true;
    if (left == 0) return false;
  } while (!changesLeft_.compare_exchange_weak(left, left - 1));
  return true;
}

std::string Storage::problem() const {
  if (root_.empty()) return "no hay carpeta de datos";
  std::error_code ec;
  if (!fs::is_directory(root_, ec)) return root_ + " no es una carpeta";
  std::string probe;
  // Creating a real file tests what a write will need. The probe is not counted against the stop
  // hook.
  int fd = createTempBeside(path(".escritura"), probe);
  if (fd < 0) return root_ + ": " + std::strerror(errno);
  ::close(fd);
  ::unlink(probe.c_str());
  return "";
}

bool Storage::validName(std::string_view name) {
  if (name.empty() || name == ".") return false;
  // Refused anywhere in the name, so "a..b" is invalid too.
  if (name.find("..") != std::string_view::npos) return false;
  for (char c : name) {
    // A zero byte would end the name early once it is passed on as a C string.
    if (c == '/' || c == '\\' || c == '\0') return false;
  }
  return true;
}

std::string Storage::path(std::string_view name) const {
  // Without a folder every name is refused: a bare name would land in the working folder.
  if (root_.empty() || !validName(name)) return "";
  std::string p = root_;
  if (!p.empty() && p.back() != '/') p += '/';
  p += name;
  return p;
}

bool Storage::exists(std::string_view name) const {
  std::string p = path(name);
  if (p.empty()) return false;
  std::error_code ec;
  return fs::is_regular_file(p, ec);
}

bool Storage::remove(std::string_view name) {
  std::string p = path(name);
  // The change is counted last, so a bad or absent name uses none up. exists() also keeps this to
  // regular files; fs::remove would take an empty folder.
  if (p.empty() || !exists(name) || !changeAllowed()) return false;
  std::error_code ec;
  return fs::remove(p, ec) && !ec;
}

bool Storage::rename(std::string_view from, std::string_view to) {
  std::string a = path(from), b = path(to);
  if (a.empty() || b.empty() || !exists(from) || !changeAllowed()) return false;
  if (std::rename(a.c_str(), b.c_str()) != 0) return false;
  syncFolder(root_);
  return true;
}

bool Storage::copy(std::string_view from, std::string_view to) {
  if (!validName(to)) return false;
  // The source is read whole and closed before the write begins, so copying a file onto itself
  // works.
  std::optional<std::string> bytes = readAll(from);
  if (!bytes) return false;
  return writeAtomic(to, *bytes);
}

bool Storage::missing(std::string_view name) const {
  std::string p = path(name);
  if (p.empty()) return true;
  struct stat st {};
  // lstat looks at a link itself, so a link to nothing still counts as present. Errors such as
  // denied access give false.
  return ::lstat(p.c_str(), &st) != 0 && (errno == ENOENT || errno == ENOTDIR);
}

const char* Storage::describe(ReadError why) {
  switch (why) {
    case ReadError::None: return "leído";
    case ReadError::Missing: return "no existe";
    case ReadError::Unreadable: return "no se puede leer";
    case ReadError::TooLarge: return "es demasiado grande";
  }
  return "";
}

std::optional<std::string> Storage::readAll(std::string_view name, ReadError* why) const {
  auto fail = [&](ReadError e) -> std::optional<std::string> {
    if (why) *why = e;
    return std::nullopt;
  };
  if (why) *why = ReadError::None;
  std::string p = path(name);
  // A refused name is reported as missing, in line with missing().
  if (p.empty()) return fail(ReadError::Missing);
  if (unreadable_.count(name))
    return fail(missing(name) ? ReadError::Missing : ReadError::Unreadable);
  int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0)
    return fail(errno == ENOENT || errno == ENOTDIR ? ReadError::Missing : ReadError::Unreadable);
  auto closeAndFail = [&](ReadError e) {
    ::close(fd);
    return fail(e);
  };
  struct stat st {};
  // Opening a folder for reading can succeed, so the type is checked here, on the open descriptor
  // rather than the path.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return closeAndFail(ReadError::Unreadable);
  // Exactly kMaxFileBytes, 1048576, is still accepted; one byte more is not.
  if (static_cast<unsigned long long>(st.st_size) > kMaxFileBytes)
    return closeAndFail(ReadError::TooLarge);
  std::string out;
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      return closeAndFail(ReadError::Unreadable);
    }
    if (n == 0) break;
    out.append(buf, static_cast<size_t>(n));
    if (out.size() > kMaxFileBytes) return closeAndFail(ReadError::TooLarge);  // grew meanwhile
  }
  ::close(fd);
  return out;
}

// Call it while no write is under way: a temporary in use looks the same as a stale one.
int Storage::removeStaleTemps() {
  int removed = 0;
  std::error_code ec;
  for (fs::directory_iterator it(root_, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    size_t mark = name.rfind(kTempMark);
    if (mark == std::string::npos || mark == 0) continue;
    // "save.tmp-abc123" has 15 characters and its mark at 4, leaving 11: five for the mark and six
    // for the tail.
    if (name.size() - mark != kTempMark.size() + 6) continue;
    // Kept apart from ec, which the loop tests: a file that cannot be removed must not end the
    // scan.
    std::error_code gone;
    if (fs::remove(it->path(), gone)) ++removed;
  }
  return removed;
}

bool Storage::writeAtomic(std::string_view name, std::string_view bytes) {
  // The hook fires once, on this write, whatever happens below.
  const FailStep fail = failStep_.exchange(FailStep::None);

  std::string target = path(name);
  if (target.empty() || !changeAllowed()) return false;
  // Created new under a fresh name, never through a link or over another file, so nothing
  // planted in the folder can carry the write elsewhere.
  std::string temp;
  if (fail == FailStep::Open) return false;
  int fd = createTempBeside(target, temp);
  if (fd < 0) return false;

  // Pass false once close() has been called, even if it failed, so the descriptor is not closed
  // twice.
  auto abandon = [&](bool closeIt) {
    if (closeIt) ::close(fd);
    ::unlink(temp.c_str());
    return false;
  };

  if (fail == FailStep::Write || !writeFully(fd, bytes)) return abandon(true);
  // Must come before the rename, or a power cut could leave the target's name on incomplete
  // contents.
  if (fail == FailStep::Flush || ::fsync(fd) != 0) return abandon(true);
  // close() can still report a failed write, so its result counts while the old file is in place.
  if (::close(fd) != 0) return abandon(false);
  if (fail == FailStep::Rename || std::rename(temp.c_str(), target.c_str()) != 0)
    return abandon(false);
  syncFolder(root_);
  return true;
}

std::vector<std::string> Storage::readLines(std::string_view name) const {
  std::vector<std::string> lines;
  std::optional<std::string> text = readAll(name);
  // A failed read gives no lines, just as an empty file does.
  if (!text) return lines;
  std::string_view rest = *text;
  while (!rest.empty()) {
    size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    // A final '\n' adds no empty line: "a\nb" and "a\nb\n" both give two lines.
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return lines;
}

bool Storage::writeLines(std::string_view name, const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    text += line;
    text += '\n';
  }
  return writeAtomic(name, text);
}

}  // namespace rt
