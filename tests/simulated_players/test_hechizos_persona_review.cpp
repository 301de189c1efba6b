// A review picture of five simulated players fighting around the player in an open map room:
// foe casters and archers against the player and citizen ones against them, caught in the
// frame after a spell lands, with the words over the caster and the animation on its victim.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/kind_numbers.h"
#include "game/persona.h"
#include "game/pj.h"
#include "simulated_players/creacion_persona.h"
#include "harness/scenario.h"

namespace {

TEST(HechizosPersonaReview, AFightOfFiveWithSpellsAndArrows) {
  harness::Scenario s("display 1000 600");
  game::pj* p = s.newGame(84);
  rt::Runtime& r = s.rt();
  r.forEach<game::npc_basic>([&](game::npc_basic& c) { r.destroy(&c); });
  p->nivel = 40;
  p->saludMax = p->salud = 1000000;
  struct Papel {
    double dx, dy;
    int clase;
    bool pk;
  };
  const Papel papeles[] = {{-128, 0, 1, true},
                           {128, -64, 1, true},
                           {64, 64, 2, true},
                           {-192, 64, 0, false},
                           {192, 32, 2, false}};
  std::vector<game::persona*> personas;
  for (const Papel& papel : papeles) {
    auto* ia = r.create<game::persona>(p->x + papel.dx, p->y + papel.dy);
    ia->clase = papel.clase;
    game::elegirEquipoIA(*ia);  // the gear of its new class
    ia->pk = ia->enemigo = papel.pk;
    ia->agitando = true;
    ia->saludMax = 1000000;
    personas.push_back(ia);
  }
  auto sostener = [&] {
    p->salud = p->saludMax;
    for (game::persona* ia : personas) {
      ia->salud = ia->saludMax;
      ia->mana = ia->manaMax = 3000;
      ia->agitando = true;
    }
  };
  bool cayo = false;
  for (int i = 0; i < 2000 && !cayo; ++i) {
    sostener();
    s.frames(1);
    cayo = r.firstOf(kinds::tormenta_de_fuego, false) ||
           r.firstOf(kinds::descarga_electrica, false) || r.firstOf(kinds::apocalipsis, false);
  }
  EXPECT_TRUE(cayo);
  s.frames(6);
  const std::string archivo = ::testing::TempDir() + "hechizos_persona.png";
  s.run("screenshot " + archivo);
  EXPECT_TRUE(std::filesystem::exists(archivo));
}

}  // namespace
