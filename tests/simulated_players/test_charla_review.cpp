// A review picture of simulated players talking and fighting beside the player on the road
// outside Ringville: a greeting, a taunt, the words of a removal, a blow's damage number, and a
// fading body whose bag lies beside it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/mensajes.h"
#include "game/persona.h"
#include "game/pj.h"
#include "harness/images.h"
#include "harness/scenario.h"
#include "runtime/ini.h"
#include "simulated_players/charla_persona.h"
#include "simulated_players/pelea_persona.h"
#include "simulated_players/pociones_persona.h"

namespace {

TEST(PersonasReview, TalkWordsAndBlowsOnTheRoad) {
  harness::Scenario s("display 1000 600");
  game::pj* p = s.newGame(84);
  p->saludMax = p->salud = 100000;
  p->nivel = 20;
  auto nueva = [&](double dx, double dy, bool pk) {
    auto* a = s.rt().create<game::persona>(p->x + dx, p->y + dy);
    a->pk = a->enemigo = pk;
    a->saludMax = a->salud = 100000;
    a->inmovilizado = true;
    a->alarm[game::kAlarmaLiberarPersona] = -1;
    return a;
  };
  game::persona* amiga = nueva(-256, 0, false);  // beyond the criminal's reach: it greets
  game::persona* criminal = nueva(160, 0, true);
  game::persona* guerrera = nueva(160, 32, false);
  guerrera->clase = game::kGuerreroIA;
  guerrera->eqArma = 8;
  guerrera->direccion = 1;
  guerrera->yaHablo = true;
  game::persona* atrapada = nueva(32, 96, false);
  atrapada->yaHablo = true;
  game::persona* muerta = nueva(-96, 64, false);
  muerta->yaHablo = true;
  s.frames(1);
  game::charlaPersona(*amiga);
  game::charlaPersona(*criminal);
  atrapada->mana = 500;
  game::liberarPersona(*atrapada);
  game::golpeMeleePersona(*guerrera);
  muerta->salud = 0;
  muerta->muerto = true;
  muerta->image_alpha = 0.5;
  muerta->alarm[game::kAlarmaMuertePersona] = 1;
  s.frames(3);
  const rt::Image img = s.renderRegion(p->x - 320, p->y - 152, 640, 304);
  const std::string archivo = ::testing::TempDir() + "personas_hablan.png";
  ASSERT_TRUE(harness::savePng(img, archivo));
  // The blow's number is drawn over the rival, whose clothes may be as red as it is.
  const game::efecto_dano* numero = s.rt().first<game::efecto_dano>();
  ASSERT_NE(numero, nullptr);
  EXPECT_FALSE(harness::drawnTextBoxes(s.rt(), rt::Ini::formatNumber(numero->dano)).empty());
  EXPECT_TRUE(std::filesystem::exists(archivo));
}

}  // namespace
