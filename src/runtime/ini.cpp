#include "runtime/ini.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "runtime/log.h"
#include "runtime/storage.h"

namespace rt {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimBlanks(std::string_view s) {
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  return s;
}

std::string_view unquote(std::string_view s) {
  if (s.size() >= 2 && s.front() == '"' && s.back() == '"') return s.substr(1, s.size() - 2);
  return s;
}

// A line end inside a name or value would split it into a line of its own on the next read
// (and could forge a key), so it is written as a blank.
void appendOneLine(std::string& out, std::string_view s) {
  const auto from = static_cast<std::ptrdiff_t>(out.size());
  out.append(s);
  std::replace(out.begin() + from, out.end(), '\n', ' ');
}

// Short sections are scanned: cheaper than any index for the few keys most of them hold.
constexpr std::size_t kScannedKeys = 16;

}  // namespace

std::size_t Ini::Section::position(std::string_view key) const {
  if (entries.size() <= kScannedKeys) {
    for (std::size_t i = 0; i < entries.size(); ++i)
      if (entries[i].key == key) return i;
    return std::string::npos;
  }
  if (!indexed_) buildIndex();
  auto it = indexAt(key);
  return it != byKey_.end() && entries[*it].key == key ? *it : std::string::npos;
}

void Ini::Section::buildIndex() const {
  byKey_.resize(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) byKey_[i] = i;
  // Of repeated keys the first one is kept.
  std::sort(byKey_.begin(), byKey_.end(), [&](std::size_t a, std::size_t b) {
    int c = entries[a].key.compare(entries[b].key);
    return c < 0 || (c == 0 && a < b);
  });
  auto sameKey = [&](std::size_t a, std::size_t b) { return entries[a].key == entries[b].key; };
  byKey_.erase(std::unique(byKey_.begin(), byKey_.end(), sameKey), byKey_.end());
  indexed_ = true;
}

std::vector<std::size_t>::iterator Ini::Section::indexAt(std::string_view key) const {
  return std::lower_bound(byKey_.begin(), byKey_.end(), key,
                          [&](std::size_t i, std::string_view k) { return entries[i].key < k; });
}

void Ini::Section::dropIndex() const {
  byKey_.clear();
  indexed_ = false;
}

Ini::Entry& Ini::Section::add(std::string k, std::string v) {
  if (indexed_) {
    auto it = indexAt(k);
    // A repeated key keeps the first one's place in the index.
    if (it == byKey_.end() || entries[*it].key != k) byKey_.insert(it, entries.size());
  }
  entries.push_back(Entry{std::move(k), std::move(v)});
  return entries.back();
}

void Ini::reindex() {
  sectionIndex_.clear();
  for (std::size_t i = 0; i < sections_.size(); ++i) sectionIndex_.emplace(sections_[i].name, i);
}

const Ini::Section* Ini::findSection(std::string_view section) const {
  auto it = sectionIndex_.find(section);
  return it == sectionIndex_.end() ? nullptr : &sections_[it->second];
}

// A repeated header continues the first one.
Ini::Section& Ini::sectionOrAdd(std::string_view section) {
  auto it = sectionIndex_.find(section);
  if (it != sectionIndex_.end()) return sections_[it->second];
  sectionIndex_.emplace(std::string(section), sections_.size());
  Section& added = sections_.emplace_back();
  added.name = std::string(section);
  return added;
}

namespace {

// Calls header(name) for each section header and entry(key, value) for each key line, in the
// file's order, until entry gives false; garbled lines are skipped. Keys before any header
// come with no header call.
template <class OnHeader, class OnEntry>
void forEachLine(std::string_view text, OnHeader header, OnEntry entry) {
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = (end == std::string_view::npos) ? std::string_view{} : text.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    line = trimBlanks(line);
    if (line.empty() || line.front() == ';' || line.front() == '#') continue;

    if (line.front() == '[' && line.back() == ']') {
      header(trimBlanks(line.substr(1, line.size() - 2)));
      continue;
    }
    // Everything else needs a '=': a cut-off line or an unclosed header is skipped.
    size_t eq = line.find('=');
    if (eq == std::string_view::npos) continue;
    if (!entry(trimBlanks(line.substr(0, eq)), unquote(trimBlanks(line.substr(eq + 1))))) return;
  }
}

}  // namespace

void Ini::parse(std::string_view text) {
  sections_.clear();
  sectionIndex_.clear();
  dirty_ = false;
  Section* current = nullptr;  // keys before any header go to section ""
  forEachLine(
      text, [&](std::string_view name) { current = &sectionOrAdd(name); },
      [&](std::string_view key, std::string_view value) {
        if (!current) current = &sectionOrAdd("");
        current->add(std::string(key), std::string(value));
        return true;
      });
}

std::optional<std::string> Ini::firstValue(std::string_view text, std::string_view section,
                                           std::string_view key) {
  // Repeated headers continue the first section, so the first such line in the file is the
  // value a parse would give.
  bool inside = section.empty();
  std::optional<std::string> found;
  forEachLine(
      text, [&](std::string_view name) { inside = name == section; },
      [&](std::string_view k, std::string_view value) {
        if (inside && k == key) found = std::string(value);
        return !found;
      });
  return found;
}

std::string Ini::text() const {
  std::string out;
  auto writeEntries = [&](const Section& s) {
    for (const Entry& e : s.entries) {
      appendOneLine(out, e.key);
      out += "=\"";
      appendOneLine(out, e.value);
      out += "\"\n";
    }
  };
  // Keys outside any section only read back as such when they come before the first header.
  for (const Section& s : sections_) {
    if (s.name.empty()) writeEntries(s);
  }
  for (const Section& s : sections_) {
    if (s.name.empty()) continue;
    out += '[';
    appendOneLine(out, s.name);
    out += "]\n";
    writeEntries(s);
  }
  return out;
}

const Ini::Entry* Ini::find(std::string_view section, std::string_view key) const {
  const Section* s = findSection(section);
  if (!s) return nullptr;
  std::size_t at = s->position(key);
  return at == std::string::npos ? nullptr : &s->entries[at];
}

Ini::Entry& Ini::findOrAdd(std::string_view section, std::string_view key) {
  Section& target = sectionOrAdd(section);
  std::size_t at = target.position(key);
  return at == std::string::npos ? target.add(std::string(key), {}) : target.entries[at];
}

bool Ini::has(std::string_view section, std::string_view key) const {
  return find(section, key) != nullptr;
}

// A present value that is not a number also gives the default: the game cannot tell the two
// apart, and a damaged file must still load.
double Ini::readNumber(std::string_view section, std::string_view key, double def) const {
  const Entry* e = find(section, key);
  return e ? parseNumber(e->value, def) : def;
}

std::string Ini::readText(std::string_view section, std::string_view key,
                          std::string_view def) const {
  const Entry* e = find(section, key);
  return e ? e->value : std::string(def);
}

void Ini::writeNumber(std::string_view section, std::string_view key, double v) {
  writeText(section, key, formatNumber(v));
}

void Ini::writeText(std::string_view section, std::string_view key, std::string_view v) {
  findOrAdd(section, key).value = std::string(v);
  dirty_ = true;
}

bool Ini::removeKey(std::string_view section, std::string_view key) {
  auto it = sectionIndex_.find(section);
  if (it == sectionIndex_.end()) return false;
  Section& s = sections_[it->second];
  bool removed = std::erase_if(s.entries, [&](const Entry& e) { return e.key == key; }) > 0;
  if (removed) s.dropIndex();
  dirty_ = dirty_ || removed;
  return removed;
}

bool Ini::removeSection(std::string_view section) {
  bool removed = std::erase_if(sections_, [&](const Section& s) { return s.name == section; }) > 0;
  if (removed) reindex();
  dirty_ = dirty_ || removed;
  return removed;
}

// The unnamed section holds only stray keys of a damaged file, so it is not listed; keys("")
// still reaches them.
std::vector<std::string> Ini::sections() const {
  std::vector<std::string> names;
  for (const Section& s : sections_) {
    if (!s.name.empty()) names.push_back(s.name);
  }
  return names;
}

std::vector<std::string> Ini::keys(std::string_view section) const {
  std::vector<std::string> out;
  if (const Section* s = findSection(section))
    for (const Entry& e : s->entries) out.push_back(e.key);
  return out;
}

std::string Ini::formatNumber(double v) {
  if (!std::isfinite(v) || v == 0) return "0";  // also turns -0 into "0"
  // Plain decimals, never exponents ("400000", not "4e+05"): the shortest that reads back.
  char buf[400];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
  if (ec == std::errc{}) return std::string(buf, end);
  auto [end2, ec2] = std::to_chars(buf, buf + sizeof buf, v);
  return ec2 == std::errc{} ? std::string(buf, end2) : "0";
}

double Ini::parseNumber(std::string_view s, double def) {
  s = unquote(trimBlanks(s));
  if (!s.empty() && s.front() == '+') {
    s.remove_prefix(1);
    if (!s.empty() && s.front() == '-') return def;
  }
  if (s.empty()) return def;
  double v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // Infinities and NaN would poison every sum they reach; an overflow is not a number either.
  if (ec != std::errc{} || end != s.data() + s.size() || !std::isfinite(v)) return def;
  return v;
}

// ---- IniSession ----

void IniSession::open(std::string_view name) {
  if (open_) close();
  Storage::ReadError why = Storage::ReadError::None;
  std::optional<std::string> bytes = storage_.readAll(name, &why);
  ini_.parse(bytes ? *bytes : std::string_view{});
  name_ = std::string(name);
  open_ = true;
  inMemory_ = false;
  unreadable_ = !bytes && why != Storage::ReadError::Missing;
  if (unreadable_) {
    if (log_)
      log_->line(name_ + " " + Storage::describe(why) + ": no se escribe, sigue en memoria");
    return;
  }
  // What could not be written while the file was unreadable lands now, over what it holds.
  std::erase_if(pending_, [&](const PendingWrite& w) {
    if (w.file != name_) return false;
    ini_.writeText(w.section, w.key, w.value);
    return true;
  });
}

void IniSession::openText(std::string_view text) {
  if (open_) close();
  ini_.parse(text);
  name_.clear();
  open_ = true;
  inMemory_ = true;
}

bool IniSession::close() {
  if (!open_) return true;
  bool ok = true;
  if (!inMemory_ && ini_.dirty()) ok = !unreadable_ && storage_.writeAtomic(name_, ini_.text());
  unreadable_ = false;
  ini_ = Ini{};
  name_.clear();
  open_ = false;
  inMemory_ = false;
  return ok;
}

double IniSession::read(std::string_view section, std::string_view key, double def) const {
  return open_ ? ini_.readNumber(section, key, def) : def;
}

std::string IniSession::readS(std::string_view section, std::string_view key,
                              std::string_view def) const {
  return open_ ? ini_.readText(section, key, def) : std::string(def);
}

void IniSession::keep(std::string_view section, std::string_view key, std::string_view value) {
  for (PendingWrite& w : pending_) {
    if (w.file == name_ && w.section == section && w.key == key) {
      w.value = std::string(value);
      return;
    }
  }
  pending_.push_back(
      PendingWrite{name_, std::string(section), std::string(key), std::string(value)});
}

void IniSession::write(std::string_view section, std::string_view key, double v) {
  writeS(section, key, Ini::formatNumber(v));
}

void IniSession::writeS(std::string_view section, std::string_view key, std::string_view v) {
  if (!open_) return;
  ini_.writeText(section, key, v);
  if (unreadable_) keep(section, key, v);
}

}  // namespace rt
