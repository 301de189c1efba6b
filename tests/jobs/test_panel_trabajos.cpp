// The crafting panel: the lists each skill level offers, the three texts of a selected row,
// crafting from the materials of every stack, no room for the product, the skill rise that
// rebuilds the list, the hold, and the closers, through real touches on the panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art/hud_comercio.h"
#include "art/items.h"
#include "data/items.h"
#include "game/hechizos.h"
#include "game/inventario.h"
#include "game/panel_items.h"
#include "game/panel_trabajos.h"
#include "game/pj.h"
#include "harness/scenario.h"

namespace {

using game::panel_trabajos;
namespace it = data::item;

// Drives the crafting panel with injected touches, then reads the panel's fields, the bag's
// arrays, the skills and the draw commands. SetUp leaves an empty bag and skills at 0; abrir wears
// a tool and arms the list alarm; elegir and crear then tap a row and the craft button. The tests
// put materials straight into slots, so the amounts before and after a craft are exact. Each test
// gets a fixture of its own, but within one test skills, bag and selection carry over from step to
// step.
constexpr int kSkillCarp = 9, kSkillHerr = 10, kSkillSast = 15;
constexpr int kLingoteHierro = 151, kLingotePlata = 152;
// Has to be the bag's last slot: the no-room test fills slots 0 to 18 and counts on nothing being
// free after the tool's slot.
constexpr int kSlotHerramienta = 19;
// Offsets from the panel's origin, not room positions; punto turns them into room points.
constexpr double kBotonX = 150, kBotonY = 216;  // the craft button's middle

class PanelTrabajos : public ::testing::Test {
 protected:
  void SetUp() override {
    p = s.newGame();
    inv = s.rt().the<game::inventario>();
    panel = s.rt().the<panel_trabajos>();
    // A fatal failure in SetUp keeps the test body from running, so the tests use inv and panel
    // without checking them again.
    ASSERT_TRUE(inv && panel);
    for (int k = 0; k < game::kSlotsInv; ++k) inv->vaciarSlot(k);
    // These indices go to -1 together with the emptied slots, so that none keeps pointing at a
    // slot that a test later fills with something else.
    p->ropaEnInv = p->armaEnInv = p->flechaEnInv = -1;
    // At skill 0 the arrow and the dagger are still on offer, which the tests that raise no skill
    // rely on.
    p->skills.fill(0);
  }
  // The tool of the trade worn in the last slot and selected; the list is built a frame later.
  void abrir(int modo) {
    // The three tools have consecutive item numbers, so the mode doubles as the offset from the
    // saw: 0 carpentry, 1 smithing, 2 tailoring.
    inv->llenarSlot(kSlotHerramienta, it::kSerrucho + modo, 1);
    // The worn flag counts as much as the item: with it off, the panel closes within a frame.
    inv->equipadoInv[kSlotHerramienta] = true;
    inv->posSeleccionado = kSlotHerramienta;
    inv->seleccionado = it::kSerrucho + modo;
    panel->modo = modo;
    // Armed with 1, the alarm fires in the very next frame, so the single frame below is enough
    // for the list to be built and the panel shown.
    panel->alarm[panel_trabajos::kAlarmaLista] = 1;
    s.frames(1);
    ASSERT_TRUE(panel->mostrado);
  }
  // The panel is centred on the view, its origin 144 left of and 113 above the middle. For a view
  // at 0, 0 of 640 by 480 the origin is 176, 127 and the craft button's point 326, 343. The view
  // is read on each call, so a point stays right after the view moves.
  std::string punto(double dx, double dy) {
    const rt::View& v = s.rt().view(0);
    return std::to_string(v.x + v.w / 2 - 144 + dx) + " " +
           std::to_string(v.y + v.h / 2 - 113 + dy);
  }
  // A tap at (dx, dy) from the panel's origin, and one frame after it.
  void tocar(double dx, double dy) {
    // The finger is down for one frame, far short of the 61 that start the repetition, so a tap on
    // the craft button makes one unit at most. The last frame also gives a list rebuild set off by
    // the press its time to run.
    s.run("touch down 0 " + punto(dx, dy) + "\nframes 1\ntouch up 0\nframes 1");
  }
  // Rows are 8 pixels high and the first one's highlight runs from 46 to 54, so 47 falls just
  // inside it; row 5 is tapped at 87.
  void elegir(int fila) { tocar(20, 47 + 8 * fila); }
  void crear() { tocar(kBotonX, kBotonY); }
  // Adds up every stack of the item, so it gives the same answer however the units are split over
  // slots, and 0 when there are none.
  int cuenta(int item) const {
    int n = 0;
    for (int k = 0; k < game::kSlotsInv; ++k)
      if (inv->indiceInv[k] == item) n += inv->cantInv[k];
    return n;
  }
  // The pointers below are borrowed from the world that this scenario runs; the fixture does not
  // own them.
  harness::Scenario s;
  game::pj* p = nullptr;
  game::inventario* inv = nullptr;
  panel_trabajos* panel = nullptr;
};

// A case raises one skill, opens the panel and compares every row. With carpentry at 55 rows 0 to
// 2 hold names, and from row 3 on the rest must be empty.
TEST_F(PanelTrabajos, EachRecipeFillsItsOwnRowFromItsLevel) {
  struct Caso {
    int modo, skill;
    double nivel;
    std::vector<std::string> filas;  // the first rows; the rest read "Vacío"
  };
  const std::string V = "Vacío";
  const Caso casos[] = {
      {0, kSkillCarp, 0, {"Flecha"}},
      {0, kSkillCarp, 55, {"Flecha", "Barca", "Flecha +2"}},
      {0, kSkillCarp, 79, {"Flecha", "Barca", "Flecha +2", "Flecha Incendiaria"}},
      {1, kSkillHerr, 45, {"Daga", "Cimitarra"}},
      {1,
       kSkillHerr,
       80,
       {"Daga", "Cimitarra", "Daga +3", "Hacha Doble Filo", "Armadura de la Ciénaga",
        "Trampa Visual (M-E/H)", "Armadura de Placas +1", "Casco de Hierro Completo"}},
      {2, kSkillSast, 64, {"Ropa Común", "Vestido de Bruja (M-H/E)", "Vestido de Bruja (M-EO)"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << "modo " << c.modo << " level " << c.nivel);
    // Earlier cases leave their skill raised, so smithing at 45 showing two rows also proves that
    // carpentry's 79 does not count for it.
    p->skills[c.skill] = c.nivel;
    abrir(c.modo);
    for (int k = 0; k < panel_trabajos::kFilas; ++k) {
      const std::string esperado = k < static_cast<int>(c.filas.size()) ? c.filas[k] : V;
      EXPECT_EQ(panel->nombreItems[k], esperado) << "row " << k;
      // Name and item number must agree: a row holds an item of 0 or more exactly when its name is
      // not the empty one.
      EXPECT_EQ(panel->listaItems[k] >= 0, esperado != V) << "row " << k;
    }
    // Counts the trade's recipes, not the rows on offer: carpentry at level 0 fills one row and
    // still reports 12.
    EXPECT_EQ(panel->nroIndices, c.modo == 1 ? 20 : 12);
    // Closing between cases makes abrir's own check mean something, since the alarm has to show
    // the panel again.
    panel->mostrado = false;
    s.frames(1);
  }
}

// Above its level a recipe leaves its own row empty: nothing moves up.
TEST_F(PanelTrabajos, RowsAreNeverCompacted) {
  p->skills[kSkillCarp] = 35;
  abrir(0);
  EXPECT_EQ(panel->listaItems[1], it::kBarca);
  p->skills[kSkillCarp] = 60;
  // Arming the alarm while the panel is open rebuilds the list for the new skill without closing
  // it first.
  panel->alarm[panel_trabajos::kAlarmaLista] = 1;
  s.frames(1);
  EXPECT_EQ(panel->listaItems[3], it::kFlechaIncendiaria);
  EXPECT_EQ(panel->nombreItems[4], "Vacío");
  EXPECT_EQ(panel->listaItems[4], -1);
}

TEST_F(PanelTrabajos, ASelectedRowShowsUsabilityDescriptionAndMaterials) {
  struct Caso {
    int modo, fila;
    // The texts are compared exactly, trailing space included: iron and silver are followed by
    // one, gold is not. An empty valido asks for whatever textoValidoItem returns for that item.
    std::string materiales, valido;
  };
  const Caso casos[] = {
      {0, 0, "Leña: 1", "Podés usar este ítem"},
      {0, 1, "Leña: 10000", "No tenés suficientes skillpoints para usar este ítem"},
      {1, 0, "Hierro: 2 ", "Podés usar este ítem"},
      {1, 3, "Hierro: 25 Plata: 4 ", "Tu clase no puede usar este ítem"},
      {1, 4, "Hierro: 119 Plata: 112 Oro: 62", ""},
      {2, 0, "Pieles de lobo: 1", "Podés usar este ítem"},
  };
  // With every trade at 100, each row that the cases pick holds a recipe.
  p->skills.fill(100);
  p->skills[14] = 0;  // sailing: the boat is beyond the player
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << "modo " << c.modo << " row " << c.fila);
    abrir(c.modo);
    elegir(c.fila);
    const int item = panel->listaItems[c.fila];
    EXPECT_EQ(panel->indiceItem, c.fila);
    EXPECT_EQ(panel->elementosItem, c.materiales);
    EXPECT_EQ(panel->descItem, data::descripcionItem(item).textoDescripcion);
    EXPECT_EQ(panel->validoItem, c.valido.empty() ? game::textoValidoItem(item, true) : c.valido);
    panel->mostrado = false;
    s.frames(1);
    EXPECT_EQ(panel->indiceItem, -1) << "hidden, the selection is cleared";
    EXPECT_EQ(panel->elementosItem, "");
  }
  p->skills[14] = 100;
  // The same boat row turns usable once sailing reaches 100, so the text follows the player's
  // skill and not the recipe alone.
  abrir(0);
  elegir(1);
  EXPECT_EQ(panel->validoItem, "Podés usar este ítem (Ver manual para mas info.)");
}

TEST_F(PanelTrabajos, AnEmptyRowIsHighlightedButMakesNothingAndTheBottomLineSelectsNone) {
  abrir(0);
  inv->llenarSlot(0, it::kLena, 50);
  // Row 0 is picked first so that there are texts for the empty row to clear.
  elegir(0);
  elegir(5);
  EXPECT_EQ(panel->indiceItem, 5);
  EXPECT_EQ(panel->descItem, "");
  EXPECT_EQ(panel->elementosItem, "");
  EXPECT_EQ(panel->validoItem, "");
  // 50 Leña would pay for arrows, so wood, skill and hold staying as they were shows that the
  // empty row itself stops the craft.
  crear();
  EXPECT_EQ(inv->cantInv[0], 50);
  EXPECT_EQ(cuenta(29), 0);
  EXPECT_EQ(p->skills[kSkillCarp], 0);
  EXPECT_FALSE(panel->clicMantenido);
  // 207 is 47 + 8 * 20, one line below the twentieth and last row.
  tocar(100, 207);
  EXPECT_EQ(panel->indiceItem, -1);
  s.frames(1);  // and it draws
}

// A dagger costs 2 iron, so the price is met only by adding up slots 3 and 7. The product goes to
// slot 0, the first empty one.
TEST_F(PanelTrabajos, ADaggerIsPaidFromTwoSlotsOfOneIngotEach) {
  abrir(1);
  inv->llenarSlot(3, kLingoteHierro, 1);
  inv->llenarSlot(7, kLingoteHierro, 1);
  inv->posSeleccionado = 7;  // a material selected: its slot empties under the selection
  inv->seleccionado = kLingoteHierro;
  panel->posicionItem = -1;
  elegir(0);
  crear();
  EXPECT_EQ(inv->indiceInv[0], it::kDaga);
  EXPECT_EQ(inv->cantInv[0], 1);
  EXPECT_EQ(inv->indiceInv[3], -1);
  EXPECT_EQ(inv->indiceInv[7], -1);
  EXPECT_EQ(inv->nombreInv[7], "Vacío");
  // The slot under the selection ran empty, so both selection fields must be cleared, or they
  // would name an ingot that is gone.
  EXPECT_EQ(inv->posSeleccionado, -1);
  EXPECT_EQ(inv->seleccionado, -1);
  crear();  // no iron left
  EXPECT_EQ(cuenta(it::kDaga), 1);
}

// The boat costs 10000 Leña. 6000 + 3000 is refused; with 2500 more, slots 2 and 5 are emptied and
// the missing 1000 comes from slot 9, leaving 1500. That remainder also proves that the refused
// press took nothing.
TEST_F(PanelTrabajos, ABoatIsPaidFromSeveralStacksTakenInSlotOrder) {
  p->skills[kSkillCarp] = 35;
  abrir(0);
  inv->llenarSlot(2, it::kLena, 6000);
  inv->llenarSlot(5, it::kLena, 3000);
  elegir(1);
  crear();
  EXPECT_EQ(cuenta(it::kBarca), 0) << "9000 Leña is too little";
  inv->llenarSlot(9, it::kLena, 2500);
  crear();
  EXPECT_EQ(cuenta(it::kBarca), 1);
  EXPECT_EQ(inv->indiceInv[2], -1);
  EXPECT_EQ(inv->indiceInv[5], -1);
  EXPECT_EQ(inv->cantInv[9], 1500);
}

// Silver is taken in slot order: all 3 from slot 1, then 1 from slot 4, leaving 2. Iron goes from
// 30 to 5.
TEST_F(PanelTrabajos, SmithingTakesIronSilverAndGoldEachFromItsOwnStacks) {
  p->skills[kSkillHerr] = 60;
  abrir(1);
  inv->llenarSlot(1, kLingotePlata, 3);
  inv->llenarSlot(2, kLingoteHierro, 30);
  inv->llenarSlot(4, kLingotePlata, 3);
  elegir(3);  // Hacha Doble Filo: 25 iron, 4 silver
  crear();
  EXPECT_EQ(cuenta(it::kHachaDobleFilo), 1);
  EXPECT_EQ(inv->cantInv[2], 5);
  EXPECT_EQ(inv->indiceInv[1], -1);
  EXPECT_EQ(inv->cantInv[4], 2);
}

TEST_F(PanelTrabajos, TheProductGoesOntoItsStackOrAnEmptySlotOrNowhere) {
  abrir(0);
  for (int k = 0; k < kSlotHerramienta; ++k) inv->llenarSlot(k, 101, 1);  // apples
  inv->llenarSlot(0, it::kLena, 10);
  elegir(0);
  crear();
  EXPECT_EQ(inv->cantInv[0], 10) << "no room: nothing taken";
  EXPECT_FALSE(panel->clicMantenido) << "and no hold";
  EXPECT_EQ(panel->alarm[panel_trabajos::kAlarmaInicioRepeticion], -1);
  // One arrow fits on a stack of 9999 and brings it to the limit of 10000; the next press finds
  // neither stack nor slot and takes no wood.
  inv->llenarSlot(5, 29, 9999);
  crear();
  EXPECT_EQ(inv->cantInv[5], 10000);
  EXPECT_EQ(inv->cantInv[0], 9);
  crear();
  EXPECT_EQ(inv->cantInv[0], 9) << "the stack is full";
}

TEST_F(PanelTrabajos, TailoringRaisesItsSkillOnEveryUnitBelowTheCapAndRebuildsTheList) {
  p->nivel = 40;
  p->skills[kSkillSast] = 58;
  const double tope = p->skillsNaturales[40];
  // The cap has to lie above 60, or it would cut short the two rises from 58 that the test counts
  // on.
  ASSERT_GT(tope, 60);
  abrir(2);
  inv->llenarSlot(0, it::kPielDeLobo, 5);
  elegir(0);
  crear();
  EXPECT_EQ(p->skills[kSkillSast], 59);
  // At 59 the dress is still out of reach; the next unit brings the skill to the 60 it needs.
  EXPECT_EQ(panel->nombreItems[1], "Vacío");
  crear();
  EXPECT_EQ(p->skills[kSkillSast], 60);
  EXPECT_EQ(panel->nombreItems[1], "Vestido de Bruja (M-H/E)") << "rebuilt a frame later";
  EXPECT_EQ(panel->indiceItem, 0) << "the selection stays";
  EXPECT_EQ(panel->elementosItem, "Pieles de lobo: 1");
  EXPECT_EQ(cuenta(it::kRopaComun), 2);
  EXPECT_EQ(cuenta(it::kPielDeLobo), 3);
  p->skills[kSkillSast] = tope;
  crear();
  EXPECT_EQ(p->skills[kSkillSast], tope) << "not past the cap";
  EXPECT_EQ(cuenta(it::kRopaComun), 3);
}

// A hold makes a unit at the press, after 61 frames, then every 2 while the point stays on
// the button; sliding off pauses it and the release ends it.
TEST_F(PanelTrabajos, AHeldButtonRepeatsWhileThePointStaysOnIt) {
  // No skill gain (which rebuilds the list, and so shows the panel again) on any draw.
  p->skillsNaturales.fill(0);
  abrir(0);
  inv->llenarSlot(0, it::kLena, 100);
  elegir(0);
  s.run("touch down 0 " + punto(kBotonX, kBotonY) + "\nframes 1");
  EXPECT_EQ(cuenta(29), 1);
  EXPECT_TRUE(panel->clicMantenido);
  s.frames(60);
  EXPECT_EQ(cuenta(29), 1);
  s.frames(1);
  EXPECT_EQ(cuenta(29), 2);
  s.frames(2);
  EXPECT_EQ(cuenta(29), 3);
  s.run("touch move 0 " + punto(kBotonX, kBotonY - 30) + "\nframes 10");
  EXPECT_EQ(cuenta(29), 3);
  s.run("touch move 0 " + punto(kBotonX, kBotonY) + "\nframes 4");
  // Coming back resumes the quick pace without a second wait of 61 frames: 4 frames make 2 units.
  EXPECT_EQ(cuenta(29), 5);
  panel->mostrado = false;  // closed from elsewhere while held: the hold makes nothing more
  s.frames(4);
  EXPECT_EQ(cuenta(29), 5);
  s.run("touch up 0\nframes 10");
  EXPECT_FALSE(panel->clicMantenido);
  EXPECT_EQ(panel->deviceMantenido, -1);
  EXPECT_EQ(cuenta(29), 5);
  EXPECT_EQ(cuenta(it::kLena), 95);
}

TEST_F(PanelTrabajos, ClosersTheCornerAnUnwornToolAndTheTradePanel) {
  abrir(0);
  tocar(280, 5);
  EXPECT_FALSE(panel->mostrado);
  abrir(0);
  inv->equipadoInv[kSlotHerramienta] = false;
  s.frames(1);
  EXPECT_FALSE(panel->mostrado);
  EXPECT_EQ(panel->posicionItem, -1);
  // Opening either panel closes the other.
  auto* comercio = s.rt().the<game::panel_items>();
  ASSERT_NE(comercio, nullptr);
  comercio->mostrado = true;
  abrir(0);
  EXPECT_FALSE(comercio->mostrado);
  // No frame runs between this call and the check, so opening the trade panel must hide the
  // crafting panel at once.
  comercio->abrir(p->id, rt::kNoone, false);
  EXPECT_FALSE(panel->mostrado);
}

// Every press the panel takes first ends a spell move in the book.
TEST_F(PanelTrabajos, APressOnThePanelEndsASpellMove) {
  abrir(0);
  auto* libro = s.rt().the<game::hechizos>();
  ASSERT_NE(libro, nullptr);
  libro->moviendoHechizo = true;
  // Row 7 is empty at skill 0, so even a press that picks no recipe ends the move.
  elegir(7);
  EXPECT_FALSE(libro->moviendoHechizo);
}

// The picture at 0.85, the texts in the 5-point bold at their places, and the grey bar behind
// the selected row's text.
TEST_F(PanelTrabajos, TheDrawingPutsEachPartAtItsPlace) {
  abrir(0);
  elegir(0);
  s.frames(1);
  const rt::View& v = s.rt().view(0);
  const double ox = v.x + v.w / 2 - 144, oy = v.y + v.h / 2 - 113;
  std::vector<rt::DrawCmd> cmds;
  for (const rt::DrawCmd& c : s.rt().canvas().commands())
    if (c.owner == panel->id) cmds.push_back(c);
  ASSERT_FALSE(cmds.empty());
  EXPECT_EQ(cmds[0].sprite, art::kSprPanelTrabajos);
  EXPECT_EQ(cmds[0].x, ox);
  EXPECT_EQ(cmds[0].y, oy);
  EXPECT_DOUBLE_EQ(cmds[0].alpha, 0.85);
  // The list's size stands for not found. A missing row text fails the ASSERT_LT below, and a
  // missing bar fails the comparison after it.
  size_t barra = cmds.size(), fila0 = cmds.size();
  bool producto = false;
  for (size_t i = 0; i < cmds.size(); ++i) {
    const rt::DrawCmd& c = cmds[i];
    if (c.type == rt::DrawCmd::Rect) {
      barra = i;
      EXPECT_EQ(c.color, (rt::Color{128, 128, 128}));
      EXPECT_DOUBLE_EQ(c.alpha, 0.85);
      EXPECT_EQ(c.x, ox + 8);
      EXPECT_EQ(c.y, oy + 46);
      EXPECT_EQ(c.x2, ox + 279);
      EXPECT_EQ(c.y2, oy + 54);
    }
    // The product's picture uses the item number as its frame, 29 for the arrow of row 0.
    if (c.type == rt::DrawCmd::Sprite && c.sprite == art::kSprItems) {
      producto = true;
      EXPECT_EQ(c.frame, 29);
      EXPECT_EQ(c.x, ox + 24);
      EXPECT_EQ(c.y, oy + 41);
    }
    if (c.type != rt::DrawCmd::Text) continue;
    EXPECT_EQ(c.font, rt::Font::Bold5) << c.text;
    EXPECT_EQ(c.alpha, 1) << c.text;
    if (c.text == "Flecha" && c.x == ox + 8 && c.y == oy + 46) fila0 = i;
    if (c.text == panel->validoItem) {
      EXPECT_EQ(c.x, ox + 47);
      EXPECT_EQ(c.y, oy + 12);
    }
    if (c.text == panel->descItem) {
      EXPECT_EQ(c.x, ox + 47);
      EXPECT_EQ(c.y, oy + 20);
    }
    if (c.text == panel->elementosItem) {
      EXPECT_EQ(c.x, ox + 47);
      EXPECT_EQ(c.y, oy + 28);
    }
  }
  EXPECT_TRUE(producto);
  ASSERT_LT(fila0, cmds.size());
  EXPECT_LT(barra, fila0) << "the bar lies behind the row's text";
  int filas = 0;
  // Counts the texts at the rows' left edge; empty rows write their name too, so there are 20
  // whatever the skill.
  for (const rt::DrawCmd& c : cmds)
    if (c.type == rt::DrawCmd::Text && c.x == ox + 8) ++filas;
  EXPECT_EQ(filas, 20);
}

}  // namespace
