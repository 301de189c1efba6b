#include "runtime/storage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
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
    done += static_cast<size_t>(n);
  }
  return true;
}

// Makes a finished rename survive a power cut; a failure here does not undo the write.
void syncFolder(const std::string& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

Storage::Storage(std::string root) : root_(std::move(root)) {
  std::error_code ec;
  if (!root_.empty())
    fs::create_directories(root_, ec);  // a failure shows up as failed reads/writes
}

bool Storage::validName(std::string_view name) {
  if (name.empty() || name == ".") return false;
  if (name.find("..") != std::string_view::npos) return false;
  for (char c : name) {
    if (c == '/' || c == '\\' || c == '\0') return false;
  }
  return true;
}

std::string Storage::path(std::string_view name) const {
  if (!validName(name)) return "";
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
  if (p.empty() || !exists(name)) return false;
  std::error_code ec;
  return fs::remove(p, ec) && !ec;
}

bool Storage::rename(std::string_view from, std::string_view to) {
  std::string a = path(from), b = path(to);
  if (a.empty() || b.empty() || !exists(from)) return false;
  if (std::rename(a.c_str(), b.c_str()) != 0) return false;
  syncFolder(root_);
  return true;
}

bool Storage::copy(std::string_view from, std::string_view to) {
  if (!validName(to)) return false;
  std::optional<std::string> bytes = readAll(from);
  if (!bytes) return false;
  return writeAtomic(to, *bytes);
}

std::optional<std::string> Storage::readAll(std::string_view name) const {
  std::string p = path(name);
  if (p.empty()) return std::nullopt;
  int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  std::string out;
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    out.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  return out;
}

bool Storage::writeAtomic(std::string_view name, std::string_view bytes) {
  // The hook fires once, on this write, whatever happens below.
  const FailStep fail = failStep_;
  failStep_ = FailStep::None;

  std::string target = path(name);
  if (target.empty()) return false;
  // A fixed temp name is enough: one game writes its folder, and a stale temp from a
  // stopped run is simply truncated here.
  std::string temp = target + ".tmp";

  if (fail == FailStep::Open) return false;
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;

  auto abandon = [&](bool closeIt) {
    if (closeIt) ::close(fd);
    ::unlink(temp.c_str());
    return false;
  };

  if (fail == FailStep::Write || !writeFully(fd, bytes)) return abandon(true);
  if (fail == FailStep::Flush || ::fsync(fd) != 0) return abandon(true);
  if (::close(fd) != 0) return abandon(false);
  if (fail == FailStep::Rename || std::rename(temp.c_str(), target.c_str()) != 0)
    return abandon(false);
  syncFolder(root_);
  return true;
}

std::vector<std::string> Storage::readLines(std::string_view name) const {
  std::vector<std::string> lines;
  std::optional<std::string> text = readAll(name);
  if (!text) return lines;
  std::string_view rest = *text;
  while (!rest.empty()) {
    size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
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
