// The play set a new game builds: its members in their order and places, and what the build
// sets on them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/scenario.h"
#include "game/paneles.h"
#include "game/panel_trabajos.h"
#include "game/pj.h"
#include "frontend/objetos_basicos.h"

namespace {

// The members by kind name, in creation order; the skill-panel buttons are eighteen each.
std::vector<std::string> miembrosEsperados() {
  // The vector is the expected creation order, so moving a name here is as much a change as adding
  // one. The total is 24 names here, 18 + 18 skill buttons, 18 more names, 12 index entries and
  // mapas_mundo: 24 + 36 + 18 + 12 + 1 = 91, the count the first test asks for.
  std::vector<std::string> m = {"panel_items",
                                "npcs_mundo",
                                "respawn_personas",
                                "pj",
                                "flecha_arriba",
                                "flecha_abajo",
                                "flecha_izq",
                                "flecha_der",
                                "control_inmo_pj",
                                "tecla_ctrl",
                                "seguro",
                                "manual",
                                "tecla_A",
                                "escudo",
                                "arma",
                                "tecla_U",
                                "tecla_f6",
                                "hechizos",
                                "tecla_lanzar",
                                "tecla_inventario",
                                "tecla_hechizos",
                                "control_animacion_agua",
                                "inventario",
                                "skills_libres"};
  // All eighteen left buttons come before the first right one; the build does not alternate them
  // by row.
  for (int i = 0; i < 18; ++i) m.push_back("boton_panel_skills_izq");
  for (int i = 0; i < 18; ++i) m.push_back("boton_panel_skills_der");
  for (const char* k :
       {"banco", "personas_mundo", "items_mundo", "flecha_der_manual", "flecha_izq_manual",
        "area_flechas", "tecla_T", "limpieza_mundo", "panel_trabajos", "gui",
        "cambiar_vista_hechizos", "mover_inventario", "control", "ayuda", "configuracion",
        "panel_opciones", "boton_pausa", "indice_manual"})
    m.push_back(k);
  // The entries are numbered from 1, so the names run from indice_manual_1 to indice_manual_12,
  // right after the plain indice_manual.
  for (int i = 1; i <= 12; ++i) m.push_back("indice_manual_" + std::to_string(i));
  m.push_back("mapas_mundo");
  return m;
}

TEST(ObjetosBasicos, ANewGameBuildsTheNinetyOneMembersInOrder) {
  harness::Scenario s;
  // A scenario may already hold instances of its own, so the count taken before the build marks
  // where the new ones start in the list. This relies on instances() listing them in creation
  // order.
  size_t antes = s.rt().instances().size();
  game::crearObjetosBasicos(-1);
  std::vector<rt::Instance*> todos = s.rt().instances();
  // The count is asserted first, so a wrong total stops the test here instead of ending in a long
  // mismatch of names.
  ASSERT_EQ(todos.size() - antes, 91u);
  std::vector<std::string> hechos;
  for (size_t i = antes; i < todos.size(); ++i) {
    hechos.emplace_back(s.rt().kinds().name(todos[i]->kindNumber()));
    // Each member has to be persistent, since the set must outlive the change from one room to
    // another. The name just added tells which one failed.
    EXPECT_TRUE(todos[i]->persistent) << hechos.back();
  }
  EXPECT_EQ(hechos, miembrosEsperados());
}

TEST(ObjetosBasicos, MembersStandWhereTheyAreMadeAndGetTheirSettings) {
  harness::Scenario s;
  game::crearObjetosBasicos(-1);
  struct Lugar {
    int kind;
    double x, y;
  };
  // Some members share a place, such as tecla_U and tecla_lanzar at (474, 2440), so each is looked
  // up by its kind and not by its position.
  const Lugar lugares[] = {
      {kinds::pj, 1296, 1808},
      {kinds::tecla_ctrl, 498, 2408},
      {kinds::tecla_A, 450, 2408},
      {kinds::tecla_U, 474, 2440},
      {kinds::tecla_lanzar, 474, 2440},
      {kinds::tecla_f6, 546, 2440},
      {kinds::tecla_inventario, 450, 2440},
      {kinds::tecla_hechizos, 450, 2440},
      {kinds::cambiar_vista_hechizos, 85, 2455},
      {kinds::mover_inventario, 85, 2455},
      {kinds::banco, 0, 0},
  };
  for (const Lugar& l : lugares) {
    rt::Instance* i = s.rt().firstOf(l.kind, true);
    ASSERT_NE(i, nullptr) << s.rt().kinds().name(l.kind);
    EXPECT_EQ(i->x, l.x) << s.rt().kinds().name(l.kind);
    EXPECT_EQ(i->y, l.y) << s.rt().kinds().name(l.kind);
  }
  // Button number i of each side, in the order visited, must carry indice i. Comparing whole
  // vectors with 0 to 17 catches a missing, repeated or swapped row at once.
  std::vector<double> izq, der;
  s.rt().forEach<game::boton_panel_skills_izq>([&](auto& b) { izq.push_back(b.indice); });
  s.rt().forEach<game::boton_panel_skills_der>([&](auto& b) { der.push_back(b.indice); });
  std::vector<double> filas;
  for (int i = 0; i < 18; ++i) filas.push_back(i);
  EXPECT_EQ(izq, filas);
  EXPECT_EQ(der, filas);
  // The loop steps through kind numbers, so it needs the twelve index kinds to be numbered one
  // after another.
  for (int k = kinds::indice_manual_1; k <= kinds::indice_manual_12; ++k) {
    rt::Instance* e = s.rt().firstOf(k, true);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->image_xscale, 5);
    EXPECT_EQ(e->image_yscale, 0.5);
  }
  // The stretching belongs to the numbered entries only; the plain indice_manual keeps its width.
  EXPECT_EQ(s.rt().firstOf(kinds::indice_manual, true)->image_xscale, 1);
}

TEST(ObjetosBasicos, TheHelpButtonBlinksEveryFortyFiveFramesInANewGameOnly) {
  harness::Scenario s;
  game::crearObjetosBasicos(-1);
  auto* a = s.rt().the<game::ayuda>();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->titilando, 1);
  // Element f holds the picture after f + 1 frames. The toggles fall at elements 0, 45 and 90, so
  // 100 frames are enough to see on, off and on again.
  std::vector<double> frames;
  for (int f = 0; f < 100; ++f) {
    s.frames(1);
    frames.push_back(a->image_index);
  }
  // First toggle on the first frame, then every 45.
  EXPECT_EQ(frames[0], 1);
  EXPECT_EQ(frames[44], 1);
  EXPECT_EQ(frames[45], 0);
  EXPECT_EQ(frames[90], 1);

  // The build takes no runtime, so it works on the scenario made last; the button is therefore
  // read from carga although s is still alive. The argument 2 stands for a loaded game, where -1
  // means a new one.
  harness::Scenario carga;
  game::crearObjetosBasicos(2);
  auto* b = carga.rt().the<game::ayuda>();
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->titilando, 0);
  carga.frames(60);
  EXPECT_EQ(b->image_index, 0);
}

TEST(ObjetosBasicos, TheDumpListsThePlaySetInOrderWithThePlayersArraysWhole) {
  harness::Scenario s;
  game::crearObjetosBasicos(-1);
  s.run("goto 83\nframes 1");
  harness::Json d = s.dump();
  EXPECT_EQ(d["room"].n, 83);
  // The skill buttons are left out because the dump gives them as counts, checked below. That
  // leaves 91 - 36 = 55 names. The rfind from position 0 matches only names that begin with the
  // prefix.
  std::vector<std::string> esperados;
  for (const std::string& m : miembrosEsperados())
    if (m.rfind("boton_panel_skills", 0) != 0) esperados.push_back(m);
  const auto& orden = d["objects"].order;
  // Without this check the subtraction below could step before the start of the list.
  ASSERT_GE(orden.size(), esperados.size());
  // Only the tail is compared, as objects made before the play set come first in the dump.
  std::vector<std::string> ultimos(orden.end() - esperados.size(), orden.end());
  EXPECT_EQ(ultimos, esperados);
  EXPECT_EQ(d["counts"]["boton_panel_skills_izq"].n, 18);
  const harness::Json& pj = d["objects"]["pj"];
  EXPECT_EQ(pj["nombre"].s, "Talvenor");
  EXPECT_EQ(pj["atributos"].size(), 5u);
  EXPECT_EQ(pj["atributos"][4].n, 20);
  EXPECT_EQ(pj["skills"].size(), 18u);
  // The nested array must come out as three rows of four, not flattened into twelve values.
  EXPECT_EQ(pj["criaturasHijas"].size(), 3u);
  EXPECT_EQ(pj["criaturasHijas"][0].size(), 4u);
  EXPECT_EQ(pj["x"].n, 1296);
}

}  // namespace
