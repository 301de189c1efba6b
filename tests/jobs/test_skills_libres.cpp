// The free skill points panel: spending and taking back points through real taps, the bounds,
// the closers, what a dump shows, and the drawing at the layout's places.
#include <optional>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "art/hud_skills.h"
#include "data/habilidades.h"
#include "harness/scenario.h"
#include "game/gui.h"
#include "game/skills_libres.h"
#include "player/nivel_pj.h"
#include "game/pj.h"

namespace {

namespace lay = art::skills;
// Spends and takes back free skill points by tapping the panel's row buttons, and compares the
// player's levels and free points. The panel records the levels when it opens, and these are the
// floor for taking points back, so the tests set p's skills and points before calling abrir. The
// drawing tests reuse the same helpers and then pick the panel's part out of the last frame's
// canvas commands.
constexpr int kTalar = 5;

class SkillsLibres : public ::testing::Test {
 protected:
  harness::Scenario s;
  game::pj* p = nullptr;
  void SetUp() override { p = s.newGame(); }

  // Looked up on every call and dereferenced unchecked, so the panel object has to exist in the
  // room.
  game::skills_libres& panel() { return *s.rt().the<game::skills_libres>(); }
  // Each tap is followed by a frame with the finger up, so the next one lands as a new touch.
  void tocar(const std::string& que) { s.run("tap " + que + "\nframes 1"); }
  void tocarBoton() { tocar("skills_libres"); }
  // One button both opens and closes, so abrir and cerrar look at the state first; a blind tap on
  // an open panel would shut it.
  void abrir() {
    if (!panel().abierto()) tocarBoton();
    ASSERT_TRUE(panel().abierto());
  }
  void cerrar() {
    if (panel().abierto()) tocarBoton();
    ASSERT_FALSE(panel().abierto());
  }
  // The number after the kind picks the instance, and the row buttons are numbered in skill order,
  // so k is also the skill.
  void mas(int k) { tocar("boton_panel_skills_der " + std::to_string(k)); }
  void menos(int k) { tocar("boton_panel_skills_izq " + std::to_string(k)); }
  // Runs "+" and "-" presses on row k.
  void pulsar(int k, const std::string& teclas) {
    // Anything but a plus counts as a minus.
    for (char t : teclas) t == '+' ? mas(k) : menos(k);
  }
  // The panel and its rows are placed from the view's middle. It is read anew on each call because
  // the view follows the player.
  void centro(double& x, double& y) {
    const rt::View& v = s.rt().view(0);
    x = v.x + v.w / 2;
    y = v.y + v.h / 2;
  }
};

// In the first case 5 free points and two pluses give level 2 with 3 free; two minuses bring back
// 0 and 5, and the third is refused because the level has reached what it was at the opening.
TEST_F(SkillsLibres, PlusAndMinusAtTheirBounds) {
  struct Case {
    const char* caso;
    int skill;
    double nivel, libres;
    const char* teclas;
    double nivelDespues, libresDespues;
  };
  const Case cases[] = {
      {"two spent, three taken back: only two come back", kTalar, 0, 5, "++---", 0, 5},
      {"spent points stay while not taken back", kTalar, 12, 5, "+++-", 14, 3},
      {"a skill at 100 takes no more", 2, 100, 5, "+", 100, 5},
      {"99 takes one and stops", 2, 99, 5, "+++", 100, 4},
      {"no free points: plus does nothing", 7, 10, 0, "+", 10, 0},
      {"the last free point", 7, 10, 1, "++", 11, 0},
      {"never below 0", 0, 0, 0, "-", 0, 0},
      {"never below the level at opening", 17, 40, 0, "--", 40, 0},
      {"above the cap of rises by use", 3, 3, 2, "++", 5, 0},
  };
  // The cap limits rises by use only: the last case starts at 3 and must still reach 5 by
  // spending.
  ASSERT_EQ(p->skillsNaturales[static_cast<int>(p->nivel)], 3) << "the last case starts at the cap";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caso);
    // Closing comes before the levels are set, so that the opening below records this case's level
    // as the floor and not the previous one's.
    cerrar();
    p->skills[c.skill] = c.nivel;
    p->skillsLibres = c.libres;
    abrir();
    pulsar(c.skill, c.teclas);
    EXPECT_EQ(p->skills[c.skill], c.nivelDespues);
    EXPECT_EQ(p->skillsLibres, c.libresDespues);
    EXPECT_TRUE(panel().abierto());
  }
}

TEST_F(SkillsLibres, EachRowButtonActsOnItsOwnSkillOnly) {
  p->skills.fill(10);
  // Two points for each skill cover the most that any row takes.
  p->skillsLibres = 2 * data::kSkills;
  abrir();
  for (int k = 0; k < data::kSkills; ++k) {
    SCOPED_TRACE(k);
    pulsar(k, k % 2 ? "++" : "++-");
  }
  for (int k = 0; k < data::kSkills; ++k) EXPECT_EQ(p->skills[k], k % 2 ? 12 : 11) << k;
  // Even rows keep 1 point and odd rows 2. With 18 skills that is 9 * 1 + 9 * 2 = 27; a change in
  // the number of skills changes this figure.
  EXPECT_EQ(p->skillsLibres, 2 * data::kSkills - 27);
}

TEST_F(SkillsLibres, ReopeningMakesEarlierSpendingFinal) {
  p->skills[kTalar] = 20;
  p->skillsLibres = 5;
  abrir();
  mas(kTalar);
  cerrar();
  abrir();
  // The floor is now 21, recorded by the second opening, so this minus is refused although the
  // point was bought in the same test.
  menos(kTalar);
  EXPECT_EQ(p->skills[kTalar], 21);
  EXPECT_EQ(p->skillsLibres, 4);
  mas(kTalar);
  menos(kTalar);
  menos(kTalar);
  EXPECT_EQ(p->skills[kTalar], 21) << "only the point of this opening comes back";
}

TEST_F(SkillsLibres, HiddenButtonsNeitherMoveNorReact) {
  p->skillsLibres = 5;
  p->skills[kTalar] = 20;
  // Their places while shown, then hidden again.
  abrir();
  auto* der = static_cast<game::boton_panel_skills_der*>(
      s.rt().firstOf(kinds::boton_panel_skills_der, true));
  ASSERT_NE(der, nullptr);
  double cx, cy;
  centro(cx, cy);
  EXPECT_EQ(der->x, cx + lay::kMasX);
  EXPECT_EQ(der->y, cy + lay::kBotonFilaY + lay::kFilas[0]);
  cerrar();
  // These taps land where the buttons were last shown, and must change nothing now that the panel
  // is hidden.
  mas(kTalar);
  menos(kTalar);
  EXPECT_EQ(p->skills[kTalar], 20);
  EXPECT_EQ(p->skillsLibres, 5);
  // The player walks; the hidden buttons stay where they were.
  double x = der->x, y = der->y;
  s.run("key down 39\nframes 40\nkey up 39\nframes 20");
  // Guards the checks below: had the view not moved, buttons standing still would prove nothing.
  EXPECT_NE(s.rt().view(0).x + s.rt().view(0).w / 2, cx) << "the view followed the player";
  EXPECT_EQ(der->x, x);
  EXPECT_EQ(der->y, y);
  abrir();
  centro(cx, cy);
  EXPECT_EQ(der->x, cx + lay::kMasX) << "shown again, they follow the view";
}

TEST_F(SkillsLibres, TheOverlayButtonTogglesAndKeepsItsPlace) {
  const rt::View& v = s.rt().view(0);
  EXPECT_FALSE(panel().abierto()) << "hidden at the start of play";
  // The opening button is placed from the view's top left corner, unlike the row buttons, which go
  // by its middle.
  EXPECT_EQ(panel().x, v.x + lay::kBotonX);
  EXPECT_EQ(panel().y, v.y + lay::kBotonY);
  tocarBoton();
  EXPECT_TRUE(panel().abierto());
  tocarBoton();
  EXPECT_FALSE(panel().abierto());
  // A finger already down that slides onto the button is not a press.
  s.run("touch down 0 " + std::to_string(int(v.x) + 300) + " " + std::to_string(int(v.y) + 200) +
        "\nframes 1\ntouch move 0 " + std::to_string(int(panel().x) + 10) + " " +
        std::to_string(int(panel().y) + 10) + "\nframes 2\ntouch up 0\nframes 1");
  // The finger went down away from the button and slid to 10 pixels inside it; only a touch that
  // begins on the button counts.
  EXPECT_FALSE(panel().abierto());
}

TEST_F(SkillsLibres, ClosersCloseAndTheNextOpeningRecordsAfresh) {
  struct Case {
    const char* caso;
    // A plain function pointer, so each closer is a lambda without captures that acts through the
    // game's own functions.
    void (*cerrador)();
    int skill;
    double nivelDespues, libresDespues;
  };
  // The skills start at 0 and the free points at 0 + what the closer gives.
  const Case cases[] = {
      {"a skill rise by use", [] { game::subirSkillPorUso(kTalar, -1); }, kTalar, 1, 0},
      {"a level-up", [] { game::subirNivel(); }, kTalar, 0, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caso);
    // The previous case ends with the panel open, so it is closed before the player is reset.
    cerrar();
    p->skills.fill(0);
    p->skillsLibres = 0;
    p->nivel = 1;
    p->experiencia = 0;
    abrir();
    // Called directly with no frame after it, so the panel has to be closed by the time the call
    // returns.
    c.cerrador();
    EXPECT_FALSE(panel().abierto());
    EXPECT_EQ(p->skills[c.skill], c.nivelDespues);
    EXPECT_EQ(p->skillsLibres, c.libresDespues);
    abrir();
    menos(c.skill);
    EXPECT_EQ(p->skills[c.skill], c.nivelDespues) << "the new level is the floor";
    // After the level-up this goes from 5 free points to 4 and the minus returns it; after the
    // rise by use there are none to spend and both taps do nothing.
    mas(c.skill);
    menos(c.skill);
    EXPECT_EQ(p->skills[c.skill], c.nivelDespues);
    EXPECT_EQ(p->skillsLibres, c.libresDespues);
  }
}

TEST_F(SkillsLibres, DumpShowsThePanelAndTheLevelsAtOpening) {
  for (int k = 0; k < data::kSkills; ++k) p->skills[k] = 3 * k;
  p->skillsLibres = 4;
  EXPECT_EQ(s.dump()["objects"]["skills_libres"]["mostrado"].n, 0);
  abrir();
  mas(4);
  mas(4);
  harness::Json d = s.dump();
  EXPECT_EQ(d["objects"]["skills_libres"]["mostrado"].n, 1);
  EXPECT_EQ(d["objects"]["pj"]["skills"][4].n, 14);
  EXPECT_EQ(d["objects"]["pj"]["skillsLibres"].n, 2);
  harness::Json izq = s.dump("boton_panel_skills_izq");
  ASSERT_EQ(izq["instances"].size(), static_cast<size_t>(data::kSkills));
  for (int k = 0; k < data::kSkills; ++k) {
    EXPECT_EQ(izq["instances"][k]["indice"].n, k);
    // The recorded levels stay put while points are spent: row 4 still shows 12 here although its
    // skill has gone up to 14.
    EXPECT_EQ(izq["instances"][k]["skillsIniciales"].n, 3 * k) << k;
  }
}

// What the drawing put down, read back from the canvas.
struct Dibujado {
  // Copies split by type, each list in the order of drawing.
  std::vector<rt::DrawCmd> sprites, textos;
  // Gives the first exact match or null. The pointer leads into textos, so it is good only as long
  // as this object lives.
  const rt::DrawCmd* texto(const std::string& t) const {
    for (const rt::DrawCmd& c : textos)
      if (c.text == t) return &c;
    return nullptr;
  }
};

// The overlay draws the panel; these read what it put down.
class DibujoSkillsLibres : public SkillsLibres {
 protected:
  // The last frame's commands from the panel's button picture to its last plus button (the
  // overlay may draw more after them).
  Dibujado leer() {
    Dibujado d;
    const std::vector<rt::DrawCmd>& cmds = s.rt().canvas().commands();
    // These starting values make an empty range, so with no button picture on the canvas nothing
    // is collected.
    size_t desde = cmds.size(), hasta = 0;
    for (size_t i = 0; i < cmds.size(); ++i) {
      if (cmds[i].type != rt::DrawCmd::Sprite) continue;
      // The first button picture opens the range and each later plus button pushes its end. With
      // the panel hidden no plus follows, so the range is that one sprite.
      if (cmds[i].sprite == art::kSprSkillsLibres && desde == cmds.size()) desde = hasta = i;
      if (cmds[i].sprite == art::kSprBotonSkillsDer && desde < i) hasta = i;
    }
    for (size_t i = desde; i < cmds.size() && i <= hasta; ++i) {
      if (cmds[i].type == rt::DrawCmd::Sprite) d.sprites.push_back(cmds[i]);
      if (cmds[i].type == rt::DrawCmd::Text) d.textos.push_back(cmds[i]);
    }
    return d;
  }
  // The middle of a text command, in room pixels.
  void medio(const rt::DrawCmd& c, double& x, double& y) {
    rt::Canvas& canvas = s.rt().canvas();
    // Text sizes depend on the canvas's current font, so the command's own font is set for
    // measuring and the former one put back for later drawing.
    rt::Font antes = canvas.font();
    canvas.setFont(c.font);
    x = c.x + canvas.textWidth(c.text) / 2;
    y = c.y + canvas.textHeight(c.text) / 2;
    canvas.setFont(antes);
  }
};

TEST_F(DibujoSkillsLibres, HiddenOnlyTheButtonIsDrawn) {
  s.frames(1);
  Dibujado d = leer();
  ASSERT_EQ(d.sprites.size(), 1u);
  EXPECT_EQ(d.sprites[0].owner, s.rt().the<game::gui>()->id)
      << "the overlay draws it, in its order";
  const rt::View& v = s.rt().view(0);
  EXPECT_EQ(d.sprites[0].x, v.x + lay::kBotonX);
  EXPECT_EQ(d.sprites[0].y, v.y + lay::kBotonY);
  EXPECT_TRUE(d.textos.empty());
}

TEST_F(DibujoSkillsLibres, OpenTheLevelsNamesAndButtonsSitAtTheirRows) {
  // The levels let a text point to a single row: the others are even, from 20 to 54, or 100, while
  // the raised skill goes from 30 to 31.
  for (int k = 0; k < data::kSkills; ++k)
    p->skills[k] = k == 2 ? 100 : 20 + 2 * k;  // no two rows alike, even after a plus
  p->skillsLibres = 3;
  abrir();
  mas(kTalar);
  s.frames(1);
  Dibujado d = leer();
  double cx, cy;
  centro(cx, cy);

  // The order is fixed: the opening button, the panel's picture, all the minuses by row, then all
  // the pluses. The indices below depend on it.
  ASSERT_GE(d.sprites.size(), 2u + 2 * data::kSkills);
  EXPECT_EQ(d.sprites[0].frame, 1) << "the button is lit while points wait";
  EXPECT_EQ(d.sprites[1].sprite, art::kSprPanelSkills);
  EXPECT_EQ(d.sprites[1].x, cx);
  EXPECT_EQ(d.sprites[1].y, cy);
  for (int k = 0; k < data::kSkills; ++k) {
    SCOPED_TRACE(k);
    const rt::DrawCmd& m = d.sprites[2 + k];
    const rt::DrawCmd& pl = d.sprites[2 + data::kSkills + k];
    EXPECT_EQ(m.sprite, art::kSprBotonSkillsIzq);
    EXPECT_EQ(pl.sprite, art::kSprBotonSkillsDer);
    EXPECT_EQ(m.x, cx + lay::kMenosX);
    EXPECT_EQ(pl.x, cx + lay::kMasX);
    EXPECT_EQ(m.y, cy + lay::kBotonFilaY + lay::kFilas[k]);
    EXPECT_EQ(pl.y, m.y);
    EXPECT_EQ(m.frame, k == kTalar ? 0 : 1) << "minus is ready only where a point was spent";
    EXPECT_EQ(pl.frame, k == 2 ? 1 : 0) << "plus is dimmed at 100";
  }

  // The names run in skill-number order, each on its row, left of the buttons.
  double anterior = -1e9;
  for (int k = 0; k < data::kSkills; ++k) {
    SCOPED_TRACE(data::kNombresSkill[k]);
    const rt::DrawCmd* n = d.texto(data::kNombresSkill[k]);
    ASSERT_NE(n, nullptr);
    double x, y;
    medio(*n, x, y);
    EXPECT_NEAR(y, cy + lay::kNivelY + lay::kFilas[k], 1);
    EXPECT_GT(y, anterior);
    anterior = y;
    EXPECT_EQ(n->x, cx + lay::kNombreX);
    // x is the text's middle, so the left edge plus twice the distance to it gives the right edge.
    EXPECT_LT(n->x + (x - n->x) * 2, cx + lay::kMenosX - lay::kBotonOrigenX)
        << "the name clears the minus";
  }
  // Every level in the small bold font, white, centred on its point.
  for (int k = 0; k < data::kSkills; ++k) {
    SCOPED_TRACE(k);
    std::string valor = std::to_string(static_cast<int>(p->skills[k]));
    const rt::DrawCmd* t = nullptr;
    // Matches on height as well as text, since the same figures might stand elsewhere on the
    // panel.
    for (const rt::DrawCmd& c : d.textos)
      if (c.text == valor && std::abs(c.y - (cy + lay::kNivelY + lay::kFilas[k])) < 6) t = &c;
    ASSERT_NE(t, nullptr);
    double x, y;
    medio(*t, x, y);
    EXPECT_NEAR(x, cx + lay::kNivelX, 0.5);
    EXPECT_NEAR(y, cy + lay::kNivelY + lay::kFilas[k], 0.5);
    EXPECT_EQ(t->font, rt::Font::Bold5);
    EXPECT_EQ(t->color, (rt::Color{255, 255, 255}));
  }
  // The free points: size 6, right-aligned on their point, centred on its line.
  const rt::DrawCmd* libres = nullptr;
  // 3 points less the one spent leave 2; the font tells this text from a level with the same
  // figures.
  for (const rt::DrawCmd& c : d.textos)
    if (c.text == "2" && c.font == rt::Font::Bold6) libres = &c;
  ASSERT_NE(libres, nullptr);
  double x, y;
  medio(*libres, x, y);
  // Twice the middle less the left edge is the right edge, which is what has to meet the point.
  EXPECT_NEAR(2 * x - libres->x, cx + lay::kLibresX, 0.5);
  EXPECT_NEAR(y, cy + lay::kLibresY, 0.5);
}

TEST_F(DibujoSkillsLibres, ALevelUpShowsItsPointsAtTheNextOpening) {
  p->skillsLibres = 0;
  abrir();
  game::subirNivel();
  s.frames(1);
  EXPECT_EQ(leer().sprites.size(), 1u) << "closed";
  abrir();
  s.frames(1);
  // Holds a copy, because the drawing that leer returns is gone once the loop ends.
  std::optional<rt::DrawCmd> libres;
  for (const rt::DrawCmd& c : leer().textos)
    if (c.font == rt::Font::Bold6) libres = c;
  ASSERT_TRUE(libres.has_value());
  EXPECT_EQ(libres->text, "5");
}

// Pictures for a person to look at, run apart from the checks (the `review` label).
using DibujoSkillsLibresReview = DibujoSkillsLibres;

TEST_F(DibujoSkillsLibresReview, OpenAtTheGamesSizeAndInALargeWindow) {
  // Spreads different levels over 0 to 100, so the picture shows one-, two- and three-digit
  // figures; row 3 gets 111 % 101 = 10.
  for (int k = 0; k < data::kSkills; ++k) p->skills[k] = (k * 37) % 101;
  p->skills[2] = 100;
  p->skillsLibres = 7;
  abrir();
  mas(kTalar);
  s.frames(1);
  std::string dir = ::testing::TempDir();
  s.run("screenshot " + dir + "skills_libres_abierto.png");
  harness::Scenario grande("display 1800 1080");
  game::pj* q = grande.newGame();
  q->skillsLibres = 5;
  grande.run("tap skills_libres\nframes 1\nscreenshot " + dir + "skills_libres_grande.png");
  EXPECT_TRUE(grande.rt().the<game::skills_libres>()->abierto());
}

}  // namespace
