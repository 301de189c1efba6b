// A simulated player's talk in view, one frame per call: the first line by who is whose foe and
// where, the count of calm time in view and its three stages, the turn to criminal and the loyal
// member, the lines for an invisible player, silence, and the gloat that waits for the words.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "escena_ia.h"
#include "data/charla_ia.h"
#include "game/mensajes.h"
#include "game/persona.h"
#include "game/pj.h"
#include "harness/scenario.h"
#include "map/mapas_mundo.h"
#include "simulated_players/charla_persona.h"

namespace {

using game::persona;
using Columna = const char* data::LineasCharlaIA::*;
using ColumnaEnojo = const char* data::LineasEnojoIA::*;

std::vector<std::string> columna(Columna c) {
  std::vector<std::string> v;
  for (const auto& fila : data::kCharlaIA) v.push_back(fila.*c);
  return v;
}
std::vector<std::string> columna(ColumnaEnojo c) {
  std::vector<std::string> v;
  for (const auto& fila : data::kEnojoIA) v.push_back(fila.*c);
  return v;
}
bool entre(const std::string& s, const std::vector<std::string>& v) {
  return std::find(v.begin(), v.end(), s) != v.end();
}

// A citizen simulated player three cells right of a citizen player, in a room cleared of every
// other character; the room's safe-zone flag is the test's to set.
class Charla : public harness::EscenaIA {
 protected:
  void SetUp() override {
    EscenaIA::SetUp();
    ia = nueva(p->x + 96, p->y);
    zonaSegura(false);
  }
  persona* nueva(double x, double y) {
    auto* a = s.rt().create<persona>(x, y);
    a->pk = a->enemigo = a->agitando = false;
    a->rangoFaccion = 0;
    return a;
  }
  // The step keeps the foe flag; the tests stand in for it.
  void alinear(bool pkIA, bool pkPJ) {
    ia->pk = pkIA;
    p->pk = pkPJ;
    ia->enemigo = pkIA || pkPJ;
  }
  void hablar(int frames = 1) {
    for (int i = 0; i < frames; ++i) game::charlaPersona(*ia);
  }
  // The lines over a simulated player, oldest first.
  std::vector<game::INFO*> lineas(const persona& a) {
    std::vector<game::INFO*> v;
    s.rt().forEach<game::INFO>([&](game::INFO& i) {
      if (i.padre.id == a.id) v.push_back(&i);
    });
    return v;
  }
  // Its one line now, "" when it shows none.
  std::string linea() {
    auto v = lineas(*ia);
    EXPECT_LE(v.size(), 1u) << "never two lines at once";
    return v.empty() ? "" : v.back()->texto;
  }
};

TEST(TablasCharla, AreCopiedAsWritten) {
  EXPECT_STREQ(data::kCharlaIA[1].amenaza, "Ve con ciudado... Jajaja");
  EXPECT_STREQ(data::kCharlaIA[4].amenaza, "Ja, te ha salvado la protección de la ciudad");
  EXPECT_STREQ(data::kCharlaIA[0].festejo, "¡Has caído! ¡Jajaja!");
  EXPECT_STREQ(data::kCharlaIA[2].saludo, "Lindo día ¿Eh?");
  EXPECT_STREQ(data::kCharlaIA[1].pueblo, "Ten cuidado ¡Afuera hay muchos criminales!");
  EXPECT_STREQ(data::kCharlaIA[3].burla, "¡Esto será fácil! Jajaja");
  EXPECT_STREQ(data::kEnojoIA[2].dejame, "¿Podrías retirarte? Gracias...");
  EXPECT_STREQ(data::kEnojoIA[0].vete, "Lárgate. ¡Ahora!");
  EXPECT_STREQ(data::kEnojoIA[2].enojado, "Si lo quieres de la forma difícil...");
  EXPECT_STREQ(data::kEnojoIA[1].leal, "No vales la pena...");
}

// A new simulated player speaks on its first frame in view, in white, for 300 frames.
TEST_F(Charla, TheFirstLineDependsOnWhoIsCriminalAndWhere) {
  struct Caso {
    const char* que;
    bool pkIA, pkPJ, segura;
    Columna columna;
  };
  const Caso casos[] = {
      {"two citizens outside a town greet", false, false, false, &data::LineasCharlaIA::saludo},
      {"two citizens in a town talk of it", false, false, true, &data::LineasCharlaIA::pueblo},
      {"a criminal one taunts", true, false, false, &data::LineasCharlaIA::burla},
      {"a criminal player is taunted", false, true, false, &data::LineasCharlaIA::burla},
      {"in a town a foe threatens", false, true, true, &data::LineasCharlaIA::amenaza},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    ia->yaHablo = false;
    alinear(c.pkIA, c.pkPJ);
    zonaSegura(c.segura);
    hablar();
    EXPECT_TRUE(entre(linea(), columna(c.columna))) << linea();
    EXPECT_TRUE(ia->yaHablo);
    ASSERT_EQ(lineas(*ia).size(), 1u);
    EXPECT_EQ(lineas(*ia)[0]->tiempo, 300);
    EXPECT_EQ(lineas(*ia)[0]->color, game::colorRGB(255, 255, 255));
    hablar(5);
    EXPECT_EQ(lineas(*ia).size(), 1u) << "said once, it waits for its next turn";
  }
}

// Every line first takes away the simulated player's own texts, and no one else's.
TEST_F(Charla, ANewLineRemovesItsOwnEarlierTexts) {
  persona* otra = nueva(p->x - 96, p->y);
  game::mostrarInfo(s.rt(), "¡Falla!", game::kColorRojo, -1, ia);
  game::mostrarInfo(s.rt(), "¡Falla!", game::kColorRojo, -1, otra);
  hablar();
  EXPECT_TRUE(entre(linea(), columna(&data::LineasCharlaIA::saludo)));
  EXPECT_EQ(lineas(*otra).size(), 1u);
}

// Watched by a citizen player outside a town, a calm citizen grows annoyed at 1800, 2700 and
// 3600 frames, speaking at once at each stage; without a faction it turns criminal at the last,
// leaving its goal timer alone while it sees the player. A member stays loyal and then silent.
TEST_F(Charla, TheThreeStagesOfAnnoyance) {
  for (double rango : {0.0, 1.0}) {
    SCOPED_TRACE(rango);
    ia->rangoFaccion = rango;
    ia->tiempoEnView = 0;
    ia->yaHabloEnojado1 = ia->yaHabloEnojado2 = ia->yaHabloEnojado3 = false;
    ia->pk = false;
    ia->alarm[game::kAlarmaObjetivoPersona] = -1;
    hablar(1799);
    EXPECT_FALSE(ia->yaHabloEnojado1);
    EXPECT_TRUE(ia->yaHablo);
    hablar();
    EXPECT_EQ(ia->tiempoEnView, 1800);
    EXPECT_TRUE(ia->yaHabloEnojado1);
    EXPECT_TRUE(entre(linea(), columna(&data::LineasEnojoIA::dejame))) << linea();
    hablar(899);
    EXPECT_FALSE(ia->yaHabloEnojado2);
    hablar();
    EXPECT_TRUE(ia->yaHabloEnojado2);
    EXPECT_TRUE(entre(linea(), columna(&data::LineasEnojoIA::vete))) << linea();
    hablar(900);
    EXPECT_TRUE(ia->yaHabloEnojado3);
    if (rango == 0) {
      EXPECT_TRUE(entre(linea(), columna(&data::LineasEnojoIA::enojado))) << linea();
      EXPECT_TRUE(ia->pk);
    } else {
      EXPECT_TRUE(entre(linea(), columna(&data::LineasEnojoIA::leal))) << linea();
      EXPECT_FALSE(ia->pk);
    }
    EXPECT_EQ(ia->alarm[game::kAlarmaObjetivoPersona], -1);
    game::INFO* dicha = lineas(*ia).back();
    hablar(600);
    EXPECT_EQ(lineas(*ia).back(), dicha) << "nothing more until something clears yaHablo";
    if (rango > 0) {
      ia->yaHablo = false;
      hablar();
      EXPECT_TRUE(entre(linea(), columna(&data::LineasEnojoIA::leal))) << linea();
    }
  }
}

// The count grows only while the player lives, the simulated player is calm and the room is no
// safe zone; a criminal player sets it and the stages back to 0 at every frame.
TEST_F(Charla, WhenTheCountGrowsAndWhenItIsCleared) {
  struct Caso {
    const char* que;
    bool segura, agitando, muerto, pkPJ;
    double cuenta;
  };
  const Caso casos[] = {
      {"calm, outside a town", false, false, false, false, 100},
      {"in a safe zone", true, false, false, false, 0},
      {"agitated", false, true, false, false, 0},
      {"the player dead", false, false, true, false, 0},
      {"the player criminal", false, false, false, true, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    ia->tiempoEnView = 0;
    zonaSegura(c.segura);
    ia->agitando = c.agitando;
    p->muerto = c.muerto;
    alinear(false, c.pkPJ);
    hablar(100);
    EXPECT_EQ(ia->tiempoEnView, c.cuenta);
  }
  // Annoyed and near the next stage, it forgets it all while the player is a criminal, and the
  // stage does not come: it says nothing new.
  ia->tiempoEnView = 3599;
  ia->yaHabloEnojado1 = ia->yaHabloEnojado2 = true;
  ia->yaHablo = true;
  s.rt().destroyAll<game::INFO>();
  hablar();
  EXPECT_TRUE(lineas(*ia).empty());
  EXPECT_TRUE(ia->yaHablo);
  EXPECT_EQ(ia->tiempoEnView, 0);
  EXPECT_FALSE(ia->yaHabloEnojado1 || ia->yaHabloEnojado2 || ia->yaHabloEnojado3);
  EXPECT_FALSE(ia->pk);
}

// The safe zone pauses the count without clearing it: stage 1 comes after 1800 frames counted
// on both sides of a town.
TEST_F(Charla, TheCountSurvivesASafeZone) {
  hablar(1000);
  zonaSegura(true);
  hablar(2000);
  EXPECT_EQ(ia->tiempoEnView, 1000);
  EXPECT_FALSE(ia->yaHabloEnojado1);
  zonaSegura(false);
  hablar(800);
  EXPECT_TRUE(ia->yaHabloEnojado1);
}

// What it says to a player it cannot see.
TEST_F(Charla, TheLinesForAnInvisiblePlayer) {
  struct Caso {
    const char* que;
    bool pkIA, segura, rival;
    double cuenta;
    bool e1;
    std::vector<std::string> lineas;
  };
  const std::vector<std::string> burlas = columna(&data::LineasCharlaIA::burla);
  const Caso casos[] = {
      {"a foe with no rival", true, false, false, 0, false, {data::kCharlaMuestrate}},
      {"a foe in a town", true, true, false, 0, false, columna(&data::LineasCharlaIA::amenaza)},
      {"a foe with a rival near", true, false, true, 0, false, burlas},
      {"a friend", false, false, false, 0, false, {data::kCharlaHayAlguien}},
      {"a friend at stage 1", false, false, false, 1900, true, {data::kCharlaQuienquiera}},
      {"a friend at stage 2", false, false, false, 2800, true, {data::kCharlaQuienquiera}},
  };
  p->invisible = true;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    ia->yaHablo = false;
    alinear(c.pkIA, false);
    zonaSegura(c.segura);
    ia->tiempoEnView = c.cuenta;
    ia->yaHabloEnojado1 = c.e1;
    ia->yaHabloEnojado2 = c.cuenta >= 2700;
    s.rt().forEach<persona>([&](persona& o) {
      if (&o != ia) s.rt().destroy(&o);
    });
    if (c.rival) nueva(ia->x, ia->y + 128);
    hablar();
    EXPECT_TRUE(entre(linea(), c.lineas)) << linea();
  }
}

// At 3600 an annoyed citizen who cannot see the player turns criminal and looks for a new goal
// at once; a member says its loyal line and stays a citizen.
TEST_F(Charla, TheLastStageFacingAnInvisiblePlayer) {
  p->invisible = true;
  for (double rango : {0.0, 2.0}) {
    SCOPED_TRACE(rango);
    ia->rangoFaccion = rango;
    ia->pk = false;
    ia->yaHablo = true;
    ia->yaHabloEnojado1 = ia->yaHabloEnojado2 = true;
    ia->yaHabloEnojado3 = false;
    ia->tiempoEnView = 3599;
    ia->alarm[game::kAlarmaObjetivoPersona] = -1;
    hablar();
    EXPECT_TRUE(ia->yaHabloEnojado3);
    EXPECT_EQ(ia->pk, rango == 0);
    EXPECT_EQ(ia->alarm[game::kAlarmaObjetivoPersona], rango == 0 ? 1 : -1);
    EXPECT_TRUE(entre(
        linea(), columna(rango == 0 ? &data::LineasEnojoIA::enojado : &data::LineasEnojoIA::leal)))
        << linea();
  }
}

// With the player dead and no rival the line is empty: its old text goes, nothing shows, and it
// counts as said.
TEST_F(Charla, SilenceWithThePlayerDeadAndNoRival) {
  game::mostrarInfo(s.rt(), "¡Falla!", game::kColorRojo, -1, ia);
  p->muerto = true;
  hablar();
  EXPECT_EQ(linea(), "");
  EXPECT_TRUE(ia->yaHablo);
  // A criminal rival near gives it something to say all the same.
  nueva(ia->x, ia->y + 96)->pk = true;
  ia->yaHablo = false;
  hablar();
  EXPECT_TRUE(entre(linea(), columna(&data::LineasCharlaIA::burla))) << linea();
}

// After a kill it gloats, but only once its spell words are gone; the dying say nothing.
TEST_F(Charla, AGloatWaitsForTheWords) {
  alinear(true, false);
  ia->gano = true;
  ia->dicePalabrasMagicas = true;
  ia->palabrasMagicas = "Vax In Tar";
  hablar(10);
  EXPECT_EQ(linea(), "");
  EXPECT_TRUE(ia->gano);
  ia->dicePalabrasMagicas = false;
  ia->palabrasMagicas.clear();
  hablar();
  EXPECT_TRUE(entre(linea(), columna(&data::LineasCharlaIA::festejo))) << linea();
  EXPECT_FALSE(ia->gano);
  EXPECT_TRUE(ia->yaHablo);
  ia->yaHablo = false;
  hablar();
  EXPECT_TRUE(entre(linea(), columna(&data::LineasCharlaIA::burla))) << "one gloat a kill";
  ia->muerto = true;
  ia->yaHablo = false;
  ia->gano = true;
  s.rt().destroyAll<game::INFO>();
  hablar();
  EXPECT_EQ(linea(), "");
  EXPECT_FALSE(ia->yaHablo);
}

}  // namespace
