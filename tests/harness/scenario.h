// The scenario harness: the real game headless with a fixed seed, a fake clock and a temporary
// storage folder. Tests drive it with the scripted driver's commands or directly, then read
// the game's state, the dumps, the sounds and the drawn frame.
#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "driver/headless_game.h"
#include "driver/script.h"
#include "harness/json.h"
#include "runtime/runtime.h"

namespace game {
class pj;
class persona;
}  // namespace game

namespace harness {

// The play set of a new game (-1) or of save slot N, made at once in the current room, as the
// creation and selection screens make it.
void crearPlaySet(int nroPartida);

// The box a drawn line of text covers in room pixels: its placed top-left corner and the fonts'
// measure of it, right and bottom edges excluded.
struct TextBox {
  double x0, y0, x1, y1;
  // Within the frame whose inside runs from (fx0, fy0) to (fx1, fy1), both corners included.
  bool inside(double fx0, double fy0, double fx1, double fy1) const {
    return x0 >= fx0 && y0 >= fy0 && x1 <= fx1 + 1 && y1 <= fy1 + 1;
  }
};
std::ostream& operator<<(std::ostream& os, const TextBox& b);
// The boxes of every line drawn this frame that reads `text`, in drawing order.
std::vector<TextBox> drawnTextBoxes(rt::Runtime& r, std::string_view text);

// A simulated player that stays on its cell as a target: its goal is where it stands and no
// goal choice is due. It still walks when its step asks for a new goal (a character beside it,
// a blocked faced cell).
void sinObjetivo(game::persona& ia);
// Held on its cell for good: immobilised, with no release coming.
void plantada(game::persona& ia);
// A target held on its cell whose health stays as the test sets it: no potion heals it.
void blanco(game::persona& ia);

class Scenario {
 public:
  // Set-up lines (seed, clock, storage, display) may be given here; the game starts at once.
  explicit Scenario(std::string_view setup = "");

  // Runs driver commands, one per line; fails the test on an error. Returns what they printed.
  std::vector<std::string> run(std::string_view commands);
  Json dump();
  Json dump(const std::string& kind);

  void frames(int n) { run("frames " + std::to_string(n)); }
  // A new game's play set, taken to `room` (Ringville by default) with its first two frames
  // run, so the arrival's relocation is over; returns the player.
  game::pj* newGame(int room = 83);
  rt::Runtime& rt() { return runner_.game().runtime(); }
  // The floating texts over the characters now, oldest first, and whether one reads `texto`.
  std::vector<std::string> floatingTexts();
  bool showsFloatingText(const std::string& texto);
  // One frame drawn with the main view on the room rectangle (x, y, w, h) at scale 1, the strip
  // below hidden; returns its picture.
  rt::Image renderRegion(double x, double y, int w, int h);
  driver::HeadlessGame& game() { return runner_.game(); }
  bool ended() { return runner_.game().ended(); }

 private:
  std::ostringstream out_;
  driver::ScriptRunner runner_{out_};
};

}  // namespace harness
