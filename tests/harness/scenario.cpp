/*
 * Drives a headless game for tests through text commands. run() is the centre: the constructor,
 * newGame and both dumps go through it, and it hands the runner one line at a time, then returns
 * what out_ collected. Driver errors and bad dumps become non-fatal test failures, so the test
 * itself goes on after them. The free functions at the end measure drawn text and hold simulated
 * characters still.
 */
#include "harness/scenario.h"

#include <algorithm>

#include "frontend/objetos_basicos.h"
#include "game/mensajes.h"
#include "game/persona.h"
#include "game/pj.h"
#include "platform/headless/headless_platform.h"

#include <gtest/gtest.h>

namespace harness {

void crearPlaySet(int nroPartida) { game::crearObjetosBasicos(nroPartida); }

Scenario::Scenario(std::string_view setup) {
  run(setup);
  runner_.game();
}

std::vector<std::string> Scenario::floatingTexts() {
  std::vector<std::string> t;
  rt().forEach<game::INFO>([&](game::INFO& i) { t.push_back(i.texto); });
  return t;
}

bool Scenario::showsFloatingText(const std::string& texto) {
  auto t = floatingTexts();
  return std::find(t.begin(), t.end(), texto) != t.end();
}

rt::Image Scenario::renderRegion(double x, double y, int w, int h) {
  // These settings outlast the call: nothing here puts back the view, the hidden second view or
  // the surface size. The port takes the region's own size, which makes the scale 1.
  rt::View& v = rt().view(0);
  v.x = x;
  v.y = y;
  v.w = w;
  v.h = h;
  v.port = {0, 0, w, h};
  rt().view(1).visible = false;
  game().platform().setSurfaceSize(w, h);
  frames(1);
  return game().platform().render(rt());
}

game::pj* Scenario::newGame(int room) {
  run("newgame " + std::to_string(room));
  return rt().the<game::pj>();
}

std::vector<std::string> Scenario::run(std::string_view commands) {
  // Drops the output of earlier calls, so the lines returned are this call's alone.
  out_.str("");
  std::istringstream in{std::string(commands)};
  std::string line;
  while (std::getline(in, line)) {
    std::string error;
    auto r = runner_.line(line, error);
    if (r == driver::ScriptRunner::Result::Error) {
      ADD_FAILURE() << "driver error on \"" << line << "\": " << error;
      // Later commands are skipped, but what was printed before the error is still returned.
      break;
    }
    if (r == driver::ScriptRunner::Result::Stop) break;
  }
  std::vector<std::string> lines;
  std::istringstream printed(out_.str());
  while (std::getline(printed, line)) lines.push_back(line);
  return lines;
}

namespace {
Json dumpLine(const std::vector<std::string>& lines) {
  if (lines.size() != 1) {
    ADD_FAILURE() << "expected one dump line, got " << lines.size();
    return {};
  }
  auto j = parseJson(lines[0]);
  if (!j) ADD_FAILURE() << "dump is not valid JSON: " << lines[0];
  return j ? *j : Json{};
}
}  // namespace

Json Scenario::dump() { return dumpLine(run("dump")); }
Json Scenario::dump(const std::string& kind) { return dumpLine(run("dump " + kind)); }

std::ostream& operator<<(std::ostream& os, const TextBox& b) {
  return os << "(" << b.x0 << ", " << b.y0 << ") to (" << b.x1 << ", " << b.y1 << ")";
}

std::vector<TextBox> drawnTextBoxes(rt::Runtime& r, std::string_view text) {
  rt::Canvas& c = r.canvas();
  // Text is measured in the canvas's current font, so each command's font is set before measuring
  // and the previous one is put back at the end.
  const rt::Font before = c.font();
  std::vector<TextBox> boxes;
  for (const rt::DrawCmd& d : c.commands()) {
    if (d.type != rt::DrawCmd::Text || d.text != text) continue;
    c.setFont(d.font);
    // The scale applies to the width alone: a text 40 wide at x 10 with xscale 0.5 ends at 30.
    boxes.push_back({d.x, d.y, d.x + c.textWidth(d.text) * d.xscale, d.y + c.textHeight(d.text)});
  }
  c.setFont(before);
  return boxes;
}

// The three helpers nest: blanco calls plantada, which calls this one, so a change here reaches
// them all.
void sinObjetivo(game::persona& ia) {
  ia.xObjetivo = ia.x;
  ia.yObjetivo = ia.y;
  ia.alarm[game::kAlarmaObjetivoPersona] = -1;
}

void plantada(game::persona& ia) {
  sinObjetivo(ia);
  ia.inmovilizado = true;
  ia.alarm[game::kAlarmaLiberarPersona] = -1;
  ia.alarm[game::kAlarmaPuedeRemoverse] = -1;
}

void blanco(game::persona& ia) {
  plantada(ia);
  ia.alarm[game::kAlarmaPocionPersona] = -1;
}

}  // namespace harness
