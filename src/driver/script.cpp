/*
 * Interprets the driver's scripts. runScript passes each line to ScriptRunner::line, which cuts
 * comments, splits the words and hands them to Impl::run, a chain with one branch per command.
 * Set-up commands fill options_, and the game is built from them the first time a command asks for
 * it through game() or r(). Input commands queue events, and the frames run later let the game
 * react to them. A bad command throws ScriptError, which line turns into Result::Error, and
 * runScript then stops with status 2.
 */
#include "driver/script.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <vector>

#include "data/kind_numbers.h"
#include "data/room_table.h"
#include "driver/headless_game.h"
#include "driver/json.h"
#include "platform/headless/headless_platform.h"
#include "platform/headless/png.h"
#include "frontend/objetos_basicos.h"
#include "world/world_overview.h"
#include "runtime/field_access.h"

namespace driver {

namespace {

// Thrown by the helpers and commands below and caught in ScriptRunner::line. It does not derive
// from std::exception, and other exceptions pass through line uncaught.
struct ScriptError {
  std::string message;
};

// Runs of blanks give no empty words, and quotes mean nothing here: a command whose argument may
// hold blanks takes the raw rest of the line instead.
std::vector<std::string> splitWords(const std::string& line) {
  std::vector<std::string> out;
  std::istringstream in(line);
  std::string w;
  while (in >> w) out.push_back(w);
  return out;
}

// Every number a script gives must be finite and small enough for a whole-number field, so
// that no conversion further on meets an infinity, a NaN or a value it cannot hold.
constexpr double kMayorNumero = std::numeric_limits<int>::max();

double toNumber(const std::string& s) {
  double v = 0;
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  // The whole word must be consumed, so "12x" is refused, and so is "+5", since from_chars takes
  // no plus sign.
  if (r.ec != std::errc() || r.ptr != s.data() + s.size())
    throw ScriptError{"no es un número: " + s};
  // from_chars accepts "inf" and "nan". NaN needs this test, because both comparisons of the range
  // check below are false for it.
  if (!std::isfinite(v)) throw ScriptError{"no es un número finito: " + s};
  if (v < -kMayorNumero || v > kMayorNumero) throw ScriptError{"número fuera de rango: " + s};
  return v;
}

// A whole number within [lo, hi]; one beyond it is refused, never wrapped.
long long toInteger(const std::string& s, long long lo = std::numeric_limits<int>::min(),
                    long long hi = std::numeric_limits<int>::max()) {
  long long v = 0;
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  // Tested before the general failure, so that a number too long even for long long is reported as
  // out of range and not as malformed. "1.5" fails the next test, as reading stops at the point.
  if (r.ec == std::errc::result_out_of_range) throw ScriptError{"número fuera de rango: " + s};
  if (r.ec != std::errc() || r.ptr != s.data() + s.size())
    throw ScriptError{"no es un entero: " + s};
  if (v < lo || v > hi) throw ScriptError{"número fuera de rango: " + s};
  return v;
}

// The counts include the command word: (w, 2, 2) asks for exactly one argument. w must not be
// empty; line drops blank lines before they get here.
void expectArgs(const std::vector<std::string>& w, size_t min, size_t max) {
  if (w.size() < min || w.size() > max) throw ScriptError{"argumentos incorrectos para " + w[0]};
}

}  // namespace

// Holds what lasts from one line to the next. options_ matters until game() builds game_ from it;
// logShown_ is the number of log lines already written, so the index of the next one to show.
class ScriptRunner::Impl {
 public:
  Impl(std::ostream& out, std::ostream* log) : out_(out), log_(log) {}

  // Returns false when the run must end (quit, or the game ended the program).
  bool run(const std::vector<std::string>& w, const std::string& rest);
  bool started() const { return game_ != nullptr; }
  HeadlessGame& game() {
    if (!game_) {
      game_ = std::make_unique<HeadlessGame>(options_);
      // The hook is set once the constructor has returned, so lines logged while the game starts
      // come out after the next frame or at the end of the command. It captures this, which is
      // sound because Impl owns the game.
      if (log_) game_->setAfterFrame([this] { showLog(); });
    }
    return *game_;
  }
  // Writes the log lines not shown yet: a script run shows what the game logged, in order.
  void showLog();

 private:
  // Starts the game if needed, so even looking up a kind name through kindNumber ends the set-up
  // stage.
  rt::Runtime& r() { return game().runtime(); }
  int kindNumber(const std::string& name) {
    const rt::KindInfo* k = r().kinds().find(name);
    if (!k) throw ScriptError{"tipo de objeto desconocido: " + name};
    return k->number;
  }
  // Scripts give room coordinates while the input queue takes surface ones. A point that no view
  // shows is an error, as it has no place on the surface to touch. On return sx and sy are filled.
  void surfacePoint(double rx, double ry, double& sx, double& sy) {
    if (!r().roomToSurface(rx, ry, sx, sy))
      throw ScriptError{"ninguna vista muestra el punto " + jsonNumber(rx) + ", " + jsonNumber(ry)};
  }
  int touchPoint(const std::string& s) {
    // Checked as a long long before narrowing, as in keyCode.
    long long p = toInteger(s);
    if (p < 0 || p >= rt::kTouchPoints) throw ScriptError{"punto de toque fuera de 0 a 4: " + s};
    return static_cast<int>(p);
  }
  int keyCode(const std::string& s) {
    long long k = toInteger(s);
    if (k < 0 || k >= rt::key::kCount) throw ScriptError{"código de tecla fuera de rango: " + s};
    return static_cast<int>(k);
  }
  void dump();
  void dumpKind(const std::string& kind);
  void set(const std::string& kind, const std::string& field, const std::string& value);
  void setField(rt::Instance& inst, const std::string& kind, const std::string& field,
                const std::string& value);
  void create(const std::vector<std::string>& w);
  void newGame(const std::vector<std::string>& w);
  void tap(const std::string& kind, int n);

  std::ostream& out_;
  std::ostream* log_;
  size_t logShown_ = 0;
  GameOptions options_;
  std::unique_ptr<HeadlessGame> game_;
};

namespace {
// Each field starts with ", " so that dumpKind can append the text straight after its own entries;
// dump, which opens an object with it, cuts those first two characters.
std::string fieldsJson(rt::Instance& inst) {
  std::string out;
  rt::visitAllFields(inst, [&](std::string_view name, rt::FieldRef ref) {
    out += ", " + jsonString(name) + ": " + jsonField(ref);
  });
  return out;
}

}  // namespace

void ScriptRunner::Impl::dump() {
  // The variable hides the namespace for plain uses of rt, but rt::View and the like still work,
  // because the lookup of a name before :: ignores variables.
  rt::Runtime& rt = r();
  std::string s = "{\"frame\": " + std::to_string(rt.frame());
  s += ", \"room\": " + std::to_string(rt.room());
  s += ", \"roomName\": " + jsonString(rt.currentRoom().name);
  auto& plat = game().platform();
  s += ", \"surface\": [" + std::to_string(plat.surfaceWidth()) + ", " +
       std::to_string(plat.surfaceHeight()) + "]";
  const rt::View& v = rt.view(0);
  s += ", \"view\": [" + jsonNumber(v.x) + ", " + jsonNumber(v.y) + ", " + jsonNumber(v.w) + ", " +
       jsonNumber(v.h) + "]";

  // A map keeps the kinds in name order, whatever the order of the instances, so the counts of two
  // dumps can be compared line against line.
  std::map<std::string, int> counts;
  for (rt::Instance* i : rt.instances()) counts[std::string(rt.kinds().name(i->kindNumber()))]++;
  s += ", \"counts\": {";
  bool first = true;
  for (const auto& [name, n] : counts) {
    s += (first ? "" : ", ") + jsonString(name) + ": " + std::to_string(n);
    first = false;
  }
  s += "}";

  s += ", \"texts\": [";
  first = true;
  for (const rt::DrawCmd& c : rt.canvas().commands()) {
    if (c.type != rt::DrawCmd::Text) continue;
    // The command stores a reference to its owner, looked up only now; when get finds no instance,
    // "over" is null.
    rt::Instance* owner = rt.get(c.owner);
    std::string over = owner ? jsonString(rt.kinds().name(owner->kindNumber())) : "null";
    s += (first ? "" : ", ") + std::string("{\"text\": ") + jsonString(c.text) + ", \"color\": [" +
         std::to_string(c.color.r) + ", " + std::to_string(c.color.g) + ", " +
         std::to_string(c.color.b) + "], \"over\": " + over + "}";
    first = false;
  }
  s += "]";

  auto list = [](const std::vector<int>& numeros) {
    std::string o = "[";
    for (size_t i = 0; i < numeros.size(); ++i) o += (i ? ", " : "") + std::to_string(numeros[i]);
    return o + "]";
  };
  s += ", \"sounds\": " + list(rt.soundLog().sounds);
  s += ", \"music\": " + list(rt.soundLog().music);
  // Cleared once both lists are read, so each dump reports what was played since the previous one.
  // Dumping is therefore not a pure read: a second dump in a row shows both lists empty.
  rt.soundLog().clear();

  s += ", \"objects\": {";
  first = true;
  // In creation order: the global controllers, then the play set as it was built.
  std::set<int> listed;
  for (rt::Instance* inst : rt.instances()) {
    int k = inst->kindNumber();
    const rt::KindInfo* info = rt.kinds().find(k);
    // Kinds not marked as singletons appear only in the counts; dumpKind shows their fields. The
    // insert fails when a kind turns up again, so the JSON object never repeats a key.
    if (!info || !info->singleton || !listed.insert(k).second) continue;
    std::string fields = fieldsJson(*inst);
    s += (first ? "" : ", ") + jsonString(info->name) + ": {" + fields.substr(2) + "}";
    first = false;
  }
  s += "}}";
  out_ << s << "\n";
}

// Each entry takes its kind name from the instance itself, not from the name asked for. An unknown
// kind is an error, while a known one without instances prints an empty array.
void ScriptRunner::Impl::dumpKind(const std::string& kind) {
  int k = kindNumber(kind);
  rt::Runtime& rt = r();
  std::string s = "{\"kind\": " + jsonString(kind) + ", \"instances\": [";
  bool first = true;
  rt.forEachKind(
      k,
      [&](rt::Instance& i) {
        s += (first ? "" : ", ") + std::string("{\"id\": ") + std::to_string(i.id) +
             ", \"kind\": " + jsonString(rt.kinds().name(i.kindNumber())) + fieldsJson(i) + "}";
        first = false;
      },
      true);
  out_ << s << "]}\n";
}

// Changes a single instance, the one firstOf finds, even when the kind has several.
void ScriptRunner::Impl::set(const std::string& kind, const std::string& field,
                             const std::string& value) {
  rt::Instance* inst = r().firstOf(kindNumber(kind), true);
  if (!inst) throw ScriptError{"no hay instancias de " + kind};
  setField(*inst, kind, field, value);
}

void ScriptRunner::Impl::setField(rt::Instance& inst, const std::string& kind,
                                  const std::string& field, const std::string& value) {
  auto ref = rt::findField(inst, field);
  if (!ref) throw ScriptError{"campo desconocido: " + kind + "." + field};
  if (ref->isText()) {
    std::string v = value;
    // One pair of enclosing quotes is dropped, which lets a script give an empty text as "" or,
    // with set, keep blanks at the ends. The size test stops a lone quote from counting as both.
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
    ref->setText(v);
  } else if (ref->isNumber()) {
    ref->setNumber(toNumber(value));
  } else {
    throw ScriptError{"el campo es un arreglo; indicá un elemento: " + field};
  }
}

// create KIND X Y [FIELD=VALUE ...]: the fields are given right after the creation handler ran,
// as a room's layout gives them.
void ScriptRunner::Impl::create(const std::vector<std::string>& w) {
  if (w.size() < 4) throw ScriptError{"argumentos incorrectos para create"};
  int k = kindNumber(w[1]);
  double x = toNumber(w[2]), y = toNumber(w[3]);
  // All pairs are split before anything is created, so a malformed one leaves no instance behind.
  // Field names and values are checked by setField, once the instance exists.
  std::vector<std::pair<std::string, std::string>> values;
  for (size_t i = 4; i < w.size(); ++i) {
    size_t eq = w[i].find('=');
    // The first equals sign divides the word: a=b=c sets a to "b=c". An empty value is refused, so
    // an empty text is written a="". Values cannot hold blanks, as the line was already split into
    // words.
    if (eq == std::string::npos || eq == 0 || eq + 1 == w[i].size())
      throw ScriptError{"se esperaba CAMPO=VALOR: " + w[i]};
    values.emplace_back(w[i].substr(0, eq), w[i].substr(eq + 1));
  }
  rt::Instance* inst = r().createKind(k, x, y);
  if (!inst) throw ScriptError{"no se pudo crear " + w[1]};
  for (const auto& [field, value] : values) setField(*inst, w[1], field, value);
}

// newgame [ROOM]: a new game's play set, as the creation screen leaves it, taken to ROOM
// (Ringville when none is given) with its first two frames run.
void ScriptRunner::Impl::newGame(const std::vector<std::string>& w) {
  expectArgs(w, 1, 2);
  int room = w.size() == 2 ? static_cast<int>(toInteger(w[1])) : data::kRmRingville;
  // Both checks come before crearObjetosBasicos, so a refused newgame adds no objects. An existing
  // pj instance is what counts as a game in play.
  if (!r().roomDef(room)) throw ScriptError{"room inexistente: " + w[1]};
  if (r().firstOf(kinds::pj, true)) throw ScriptError{"ya hay una partida en juego"};
  game::crearObjetosBasicos(-1);
  r().goToRoom(room);
  r().collect();
  game().frames(2);
}

// n counts from 0 in the order forEachKind visits the instances. The touch lands at the centre of
// the instance's box, so a box from 100 to 140 is touched at 120, or at its own position when the
// box is empty.
void ScriptRunner::Impl::tap(const std::string& kind, int n) {
  int k = kindNumber(kind);
  rt::Instance* target = nullptr;
  int seen = 0;
  r().forEachKind(
      k,
      [&](rt::Instance& i) {
        if (seen++ == n) target = &i;
      },
      true);
  if (!target) throw ScriptError{"no existe la instancia " + std::to_string(n) + " de " + kind};
  rt::Box b = r().box(*target);
  double cx = b.empty() ? target->x : (b.left + b.right) / 2;
  double cy = b.empty() ? target->y : (b.top + b.bottom) / 2;
  double sx, sy;
  surfacePoint(cx, cy, sx, sy);
  // One frame runs with the touch down before the release is queued. The release itself stays in
  // the queue for the next frame the script runs.
  r().input().queueTouchDownAt(0, sx, sy);
  game().frames(1);
  r().input().queueTouchUp(0);
}

// w holds at least the command word. rest is the line after it with inner blanks kept, which
// storage, set, screenshot and overview use so that paths and values may contain blanks.
bool ScriptRunner::Impl::run(const std::vector<std::string>& w, const std::string& rest) {
  const std::string& cmd = w[0];
  // options_ is read once, when the game is built; refusing a late set-up command avoids a change
  // that would silently do nothing.
  auto setupOnly = [&] {
    if (started()) throw ScriptError{cmd + " va antes de cualquier otra orden"};
  };
  if (cmd == "seed") {
    setupOnly();
    expectArgs(w, 2, 2);
    // The lower bound of 0 keeps the cast to unsigned from wrapping, and the explicit upper bound
    // lifts the int limit that toInteger applies by default.
    options_.seed =
        static_cast<uint64_t>(toInteger(w[1], 0, std::numeric_limits<long long>::max()));
  } else if (cmd == "clock") {
    expectArgs(w, 2, 2);
    if (w[1].size() > 1 && w[1][0] == '+') {
      // Forward by whole seconds, anywhere in a script; a century at most.
      constexpr long long kSaltoMaximo = 100LL * 366 * 86400;
      // The limit is 3162240000 seconds, more than an int holds, so it must be passed explicitly.
      // It applies to each command, and successive jumps add up. "+-5" falls below 0 and is
      // refused.
      const long long salto = toInteger(w[1].substr(1), 0, kSaltoMaximo);
      if (started())
        r().clock().setFixed(r().clock().now() + salto);
      else
        options_.clock += salto;
    } else {
      // Unlike a jump, an absolute date is accepted only before the game starts. It replaces any
      // jumps made so far.
      setupOnly();
      if (!rt::Clock::parseIso(w[1], options_.clock)) throw ScriptError{"fecha inválida: " + w[1]};
    }
  } else if (cmd == "event") {
    if (w.size() < 2) throw ScriptError{"faltan los campos del evento"};
    // Each word NAME=VALUE becomes one text field. An empty value is allowed here, unlike in
    // create, and a repeated name keeps its last value. Nothing is posted unless all the words are
    // well formed.
    rt::AsyncEvent ev;
    for (size_t k = 1; k < w.size(); ++k) {
      const size_t igual = w[k].find('=');
      if (igual == std::string::npos || igual == 0) throw ScriptError{"campo inválido: " + w[k]};
      ev.fields[w[k].substr(0, igual)] = w[k].substr(igual + 1);
    }
    r().postAsync(std::move(ev));
  } else if (cmd == "storage") {
    setupOnly();
    if (rest.empty()) throw ScriptError{"falta la carpeta"};
    options_.storageDir = rest;
  } else if (cmd == "display") {
    setupOnly();
    expectArgs(w, 3, 3);
    options_.displayW = static_cast<int>(toInteger(w[1]));
    options_.displayH = static_cast<int>(toInteger(w[2]));
    if (options_.displayW <= 0 || options_.displayH <= 0) throw ScriptError{"tamaño inválido"};
  } else if (cmd == "frames") {
    expectArgs(w, 2, 2);
    long long n = toInteger(w[1]);
    if (n < 0) throw ScriptError{"cantidad negativa de frames"};
    // Zero is accepted and just starts the game. The loop in HeadlessGame stops early if the game
    // ends, and the return at the bottom then stops the script.
    game().frames(static_cast<int>(n));
  } else if (cmd == "key") {
    expectArgs(w, 3, 3);
    int code = keyCode(w[2]);
    rt::Input& in = game().runtime().input();
    if (w[1] == "down") {
      in.queueKeyDown(code);
    } else if (w[1] == "up") {
      in.queueKeyUp(code);
    } else if (w[1] == "press") {
      // As in tap, one frame runs with the key down and the release waits for the next one.
      in.queueKeyDown(code);
      game().frames(1);
      in.queueKeyUp(code);
    } else {
      throw ScriptError{"se esperaba down, up o press"};
    }
  } else if (cmd == "touch") {
    // w[2] is read before the action is known, so this checks the minimum; each action then checks
    // its exact count.
    if (w.size() < 3) throw ScriptError{"argumentos incorrectos para touch"};
    int p = touchPoint(w[2]);
    rt::Input& in = game().runtime().input();
    if (w[1] == "down" || w[1] == "move") {
      expectArgs(w, 5, 5);
      double sx, sy;
      surfacePoint(toNumber(w[3]), toNumber(w[4]), sx, sy);
      if (w[1] == "down")
        in.queueTouchDownAt(p, sx, sy);
      else
        in.queueTouchMove(p, sx, sy);
    } else if (w[1] == "up") {
      expectArgs(w, 3, 3);
      in.queueTouchUp(p);
    } else {
      throw ScriptError{"se esperaba down, move o up"};
    }
  } else if (cmd == "tap") {
    expectArgs(w, 2, 3);
    long long n = w.size() == 3 ? toInteger(w[2]) : 0;
    if (n < 0) throw ScriptError{"índice negativo"};
    tap(w[1], static_cast<int>(n));
  } else if (cmd == "goto") {
    expectArgs(w, 2, 2);
    long long room = toInteger(w[1]);
    if (!game().runtime().roomDef(static_cast<int>(room)))
      throw ScriptError{"room inexistente: " + w[1]};
    r().goToRoom(static_cast<int>(room));
    r().collect();
  } else if (cmd == "set") {
    if (w.size() < 4) throw ScriptError{"argumentos incorrectos para set"};
    // The field may hold blanks ("criaturasHijas[0, 1]"): it ends at its closing bracket.
    std::string tail = rest.substr(rest.find(w[1]) + w[1].size());
    size_t start = tail.find_first_not_of(' ');
    tail = tail.substr(start);
    std::string field, value;
    size_t open = tail.find('[');
    size_t space = tail.find(' ');
    // A bracket after the first blank belongs to the value. For "campo[0, 1] 7" the bracket is at
    // 5 and the blank at 8, so the field runs to the closing bracket at 10 and the value is " 7",
    // trimmed below.
    if (open != std::string::npos && open < space) {
      size_t close = tail.find(']');
      if (close == std::string::npos) throw ScriptError{"falta ']'"};
      field = tail.substr(0, close + 1);
      value = tail.substr(close + 1);
    } else {
      field = tail.substr(0, space);
      value = space == std::string::npos ? "" : tail.substr(space);
    }
    size_t vs = value.find_first_not_of(' ');
    if (vs == std::string::npos) throw ScriptError{"falta el valor"};
    value = value.substr(vs);
    while (!value.empty() && value.back() == ' ') value.pop_back();
    set(w[1], field, value);
  } else if (cmd == "create") {
    create(w);
  } else if (cmd == "newgame") {
    newGame(w);
  } else if (cmd == "screenshot") {
    if (rest.empty()) throw ScriptError{"falta el archivo"};
    if (!game().platform().screenshot(r(), rest)) throw ScriptError{"no se pudo escribir " + rest};
  } else if (cmd == "overview") {
    if (rest.empty()) throw ScriptError{"falta el archivo"};
    // The picture is made from the sprite bank, not from the room in play, but reaching the bank
    // through r() still starts the game.
    if (!platform::savePng(game::vistaDelMundo(r().sprites()), rest))
      throw ScriptError{"no se pudo escribir " + rest};
  } else if (cmd == "dump") {
    expectArgs(w, 1, 2);
    if (w.size() == 1)
      dump();
    else
      dumpKind(w[1]);
  } else if (cmd == "quit") {
    expectArgs(w, 1, 1);
    return false;
  } else {
    throw ScriptError{"orden desconocida: " + cmd};
  }
  // Tests game_ directly, since calling game() here would start the game after a set-up command.
  return !(game_ && game_->ended());
}

// Runs after each frame and again at the end of each line; a call with nothing new writes nothing.
// It reads game_ and not game(), so showing the log never starts the game.
void ScriptRunner::Impl::showLog() {
  if (!log_ || !game_) return;
  const std::vector<std::string>& lines = game_->runtime().log().lines();
  if (lines.size() < logShown_) logShown_ = 0;  // the log was cleared
  if (lines.size() == logShown_) return;
  for (size_t i = logShown_; i < lines.size(); ++i) *log_ << "log: " << lines[i] << "\n";
  log_->flush();
  logShown_ = lines.size();
}

ScriptRunner::ScriptRunner(std::ostream& out, std::ostream* log)
    : impl_(std::make_unique<Impl>(out, log)) {}
// Defined here because unique_ptr needs the complete Impl to destroy it, and the header only
// declares that class.
ScriptRunner::~ScriptRunner() = default;
HeadlessGame& ScriptRunner::game() { return impl_->game(); }
bool ScriptRunner::started() const { return impl_->started(); }

ScriptRunner::Result ScriptRunner::line(const std::string& text, std::string& error) {
  std::string line = text;
  // getline leaves the carriage return of a CRLF script at the end of the line.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  size_t hash = line.find('#');
  // The cut ignores quotes, so no value or path can contain a hash sign.
  if (hash != std::string::npos) line = line.substr(0, hash);
  std::vector<std::string> words = splitWords(line);
  if (words.empty()) return Result::Continue;
  std::string rest;
  // The first word starts at the first non-blank, so find lands on it. From "storage  /a b " rest
  // becomes "/a b".
  size_t after = line.find(words[0]) + words[0].size();
  size_t start = line.find_first_not_of(" \t", after);
  if (start != std::string::npos) rest = line.substr(start);
  while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t')) rest.pop_back();
  Result result = Result::Continue;
  try {
    if (!impl_->run(words, rest)) result = Result::Stop;
  } catch (const ScriptError& e) {
    error = e.message;
    result = Result::Error;
  }
  // Also runs after an error, so what the command logged comes out before the error message that
  // runScript prints.
  impl_->showLog();
  return result;
}

// Blank and comment lines count too, so the reported number matches the script's own lines.
// Reaching the end of the input without quit is a normal end with status 0, like Stop.
int runScript(std::istream& in, std::ostream& out, std::ostream& err) {
  ScriptRunner runner(out, &err);
  std::string text;
  int number = 0;
  while (std::getline(in, text)) {
    ++number;
    std::string error;
    ScriptRunner::Result r = runner.line(text, error);
    if (r == ScriptRunner::Result::Error) {
      // Flushed first so that the dumps already made come before the error when both streams go to
      // the same place.
      out.flush();
      err << "línea " << number << ": " << error << "\n";
      return 2;
    }
    if (r == ScriptRunner::Result::Stop) break;
  }
  out.flush();
  return 0;
}

}  // namespace driver
