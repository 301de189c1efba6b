// The life of the records the player left behind: ageing and dropping, the immobilisation and
// self-release counts, roaming with its turn and its bounds, following through an edge or a tile
// teleport and crossing into the player's room; the citizens' following again; and the winter
// clothes of the polar maps.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "campo_ia.h"
#include "game/efectos.h"
#include "game/mensajes.h"
#include "simulated_players/personas_fuera_de_vista.h"
#include "simulated_players/registros_ia.h"

namespace {

using prueba::CampoIA;
// Fuera writes this room both into the record and into roomAnterior, so the record's room and the
// room the player came from agree.
constexpr int kOtraSala = 83;

// A record of another room in slot 0, built from a simulated player that is then taken away.
struct Fuera : CampoIA {
  // The record's room is changed after its persona is destroyed, so slot 0 belongs to kOtraSala
  // and nobody of that name stands in the current room. Its age starts at 0, far from the 2700
  // frames at which a record is dropped.
  explicit Fuera(int room = kSalaSalvaje) : CampoIA(room) {
    game::persona* ia = guardada(-160, 64);
    // Copied before destroy(), because llegada() still needs the name once the instance is gone.
    nombre = ia->nombre;
    s.rt().destroy(ia);
    campo(game::kRoomIA) = kOtraSala;
    campo(game::kTiempoLejosPJIA) = 0;
    m->roomAnterior = kOtraSala;
    m->PJInvi = 0;
  }
  // Returns a reference, so the tests set and read a field through the same call.
  double& campo(int i, int slot = 0) {
    return m->globalIA[static_cast<size_t>(slot)][static_cast<size_t>(i)];
  }
  // Puts the record in the state that follows the player: agitated, following and not held.
  // direccionPJ is the side the player left by: 0 bottom, 1 top, 2 left, 3 right.
  void seguidor(double x, double y, int direccionPJ) {
    campo(game::kXIA) = x;
    campo(game::kYIA) = y;
    campo(game::kAgitandoIA) = 1;
    campo(game::kSigueIA) = 1;
    campo(game::kInmovilizadoIA) = 0;
    m->direccionPJ = direccionPJ;
  }
  // Searches by name, since whoever arrives is a new instance and not the one destroyed in the
  // constructor. Null means the record has not crossed yet.
  game::persona* llegada() {
    game::persona* hallada = nullptr;
    s.rt().forEach<game::persona>([&](game::persona& ia) {
      if (ia.nombre == nombre) hallada = &ia;
    });
    return hallada;
  }
  std::string nombre;
};

TEST(FueraDeVista, AFollowerLeavingByTheBottomEdgeCrossesAfter112FramesAtTheTop) {
  Fuera w;
  w.p->nivel = 25;  // whatever the ground at the arrival, it comes back
  const double x = w.p->x;
  w.seguidor(x, 2000, 0);
  // The record walks 2 pixels a frame: 2000 + 111 * 2 = 2222, still in the other room. One more
  // step would make 2224, the lower bound, and there it crosses.
  w.s.frames(111);
  EXPECT_EQ(w.llegada(), nullptr);
  EXPECT_EQ(w.campo(game::kYIA), 2222);
  w.s.frames(1);
  game::persona* ia = w.llegada();
  ASSERT_NE(ia, nullptr);
  EXPECT_EQ(ia->x, x);
  EXPECT_GE(ia->y, 176) << "at y 176, or the first free cell below it";
  EXPECT_EQ(static_cast<int>(ia->y - 176) % 32, 0);
  EXPECT_EQ(w.campo(game::kRoomIA), w.s.rt().room()) << "its record is present now";
  EXPECT_TRUE(w.m->crea);
}

TEST(FueraDeVista, AFollowerThroughATileTeleportArrivesAtItsPointAfterItsDistance) {
  for (bool visible : {true, false}) {
    Fuera w;
    w.seguidor(1000, 1000, 2);
    w.campo(game::kTPCercaIA) = 123456;
    // Matches the 40 pixels between the record's x of 1000 and the teleport's 960. The arrival
    // point is stored apart, in kXTPIA and kYTPIA, and is placed beside the player.
    w.campo(game::kDistanciaTPIA) = 40;
    w.campo(game::kXTPCercaIA) = 960;
    w.campo(game::kYTPCercaIA) = 1000;
    w.campo(game::kXTPIA) = w.p->x + 96;
    w.campo(game::kYTPIA) = w.p->y;
    w.campo(game::kVisibleTPIA) = visible ? 1 : 0;
    w.s.frames(32);
    EXPECT_EQ(w.llegada(), nullptr);
    EXPECT_EQ(w.campo(game::kXIA), 960) << "level with the teleport, it walks no further";
    // Emptied just before the frame of the arrival, so a sound 30 found afterwards belongs to that
    // frame.
    w.s.rt().soundLog().clear();
    w.s.frames(1);
    game::persona* ia = w.llegada();
    ASSERT_NE(ia, nullptr) << visible;
    EXPECT_EQ(ia->x, w.p->x + 96);
    EXPECT_EQ(ia->y, w.p->y);
    const auto& sonidos = w.s.rt().soundLog().sounds;
    EXPECT_EQ(std::count(sonidos.begin(), sonidos.end(), 30) > 0, visible);
    int efectos = 0;
    w.s.rt().forEachKind(kinds::efecto_login, [&](rt::Instance&) { ++efectos; });
    EXPECT_EQ(efectos > 0, visible);
  }
}

TEST(FueraDeVista, ARoamingRecordFacingThePlayersExitTurnsBack) {
  // Indexed by direction: 0 and 1 are down and up, 2 and 3 are left and right, so each pair swaps.
  const int opuesta[] = {1, 0, 3, 2};
  for (int d = 0; d < 4; ++d) {
    Fuera w;
    w.campo(game::kAgitandoIA) = 0;
    w.campo(game::kDireccionIA) = d;
    w.m->direccionPJ = d;
    w.s.frames(1);
    EXPECT_EQ(w.campo(game::kDireccionIA), opuesta[d]) << d;
  }
}

TEST(FueraDeVista, RoamingIsHeldInsideItsArea) {
  struct Caso {
    int direccion;
    int eje;  // field 0 or 1
    double desde, vuelta;
  };
  // Each start lies one 2-pixel step from a bound and each return 32 pixels inside it. Going down,
  // 2222 + 2 = 2224 and the record is put at 2224 - 32 = 2192; going left, 322 - 2 = 320 and 320 +
  // 32 = 352.
  const Caso casos[] = {{0, game::kYIA, 2222, 2192},
                        {1, game::kYIA, 146, 176},
                        {2, game::kXIA, 322, 352},
                        {3, game::kXIA, 2078, 2048}};
  for (const Caso& c : casos) {
    Fuera w;
    w.campo(game::kAgitandoIA) = 0;
    w.campo(game::kXIA) = 1000;
    w.campo(game::kYIA) = 1000;
    w.campo(c.eje) = c.desde;
    w.campo(game::kDireccionIA) = c.direccion;
    // The xor binds before the conditional, so directions 0, 1, 2 and 3 give 2, 0, 0 and 1. The
    // player's exit has to differ from the record's direction, or the turn of the test above would
    // come before the bound is met.
    w.m->direccionPJ = c.direccion ^ 1 ? (c.direccion + 2) % 4 : 0;
    ASSERT_NE(w.m->direccionPJ, c.direccion);
    bool volvio = false;
    for (int f = 0; f < 200; ++f) {
      w.s.frames(1);
      const double v = w.campo(c.eje);
      EXPECT_TRUE(v >= 144 && v < 2224 && (c.eje == game::kYIA || (v >= 320 && v < 2080))) << v;
      volvio = volvio || v == c.vuelta;
    }
    EXPECT_TRUE(volvio) << c.direccion;
  }
}

TEST(FueraDeVista, ARecordAgesOutAt2700AndAFoeAt3600) {
  for (bool enemigo : {false, true}) {
    Fuera w;
    const double tope = enemigo ? 3600 : 2700;
    w.campo(game::kEnemigoIA) = enemigo;
    // Two frames short of the limit: 2698 becomes 2699 and the slot is still taken, then 2700
    // empties it. A foe goes the same way from 3598.
    w.campo(game::kTiempoLejosPJIA) = tope - 2;
    auto* sp = w.s.rt().the<game::respawn_personas>();
    // Set far away so that two frames of countdown cannot bring it to 1; that value has to come
    // from the drop, which makes the wave alarm due at once.
    sp->alarm[game::kAlarmaOleada] = 5000;
    w.s.frames(1);
    ASSERT_FALSE(w.m->libre(0));
    EXPECT_EQ(w.campo(game::kTiempoLejosPJIA), tope - 1);
    w.s.frames(1);
    EXPECT_TRUE(w.m->libre(0)) << enemigo;
    EXPECT_EQ(sp->alarm[game::kAlarmaOleada], 1);
  }
}

TEST(FueraDeVista, AHeldRecordIsFreedByItsCountAndFromLevel24ByItsSpellCount) {
  struct Caso {
    int nivel;
    double inmo, hechizo;
    int frames;
    bool libre;
    double hechizoDespues;
  };
  // A count of -1 is idle and stays -1. The spell count runs from level 24: 2, 1, then the record
  // is free and the count restarts at 240. At level 23 it stays at 2 and frees nobody.
  const Caso casos[] = {
      {10, 2, -1, 1, false, -1}, {10, 2, -1, 2, true, -1}, {24, -1, 2, 1, false, 1},
      {24, -1, 2, 2, true, 240}, {23, -1, 2, 2, false, 2},
  };
  for (const Caso& c : casos) {
    Fuera w;
    w.p->nivel = c.nivel;
    w.campo(game::kAgitandoIA) = 0;
    w.campo(game::kInmovilizadoIA) = 1;
    w.campo(game::kTiempoInmoIA) = c.inmo;
    w.campo(game::kTiempoHechizoIA) = c.hechizo;
    w.s.frames(c.frames);
    EXPECT_EQ(w.campo(game::kInmovilizadoIA) == 0, c.libre) << c.nivel << " " << c.frames;
    EXPECT_EQ(w.campo(game::kTiempoHechizoIA), c.hechizoDespues) << c.nivel << " " << c.frames;
  }
}

TEST(FueraDeVista, EngagedCitizensFollowAgainUnlessAHeldEngagedCriminalShareTheirRoom) {
  for (bool criminalRetenido : {false, true}) {
    Fuera w;
    // Made and destroyed just to fill slot 1, whose fields are then overwritten.
    game::persona* otra = w.guardada(-96, 64);
    w.s.rt().destroy(otra);
    // Slot 0 a citizen who stayed behind, slot 1 a criminal of the same room.
    w.campo(game::kPkIA) = 0;
    w.campo(game::kAgitandoIA) = 1;
    w.campo(game::kSigueIA) = 0;
    w.campo(game::kRoomIA, 1) = kOtraSala;
    w.campo(game::kPkIA, 1) = 1;
    w.campo(game::kAgitandoIA, 1) = 1;
    w.campo(game::kInmovilizadoIA, 1) = criminalRetenido;
    // Called directly, without running a frame, so ageing and roaming cannot touch the two records
    // in between.
    game::actualizarCiudas(*w.m);
    EXPECT_EQ(w.campo(game::kSigueIA), criminalRetenido ? 0 : 1) << criminalRetenido;
  }
}

// In a polar map each firing dresses the first living simulated player not yet dressed for the
// cold, and only one; a full bag takes the clothes over its last slot.
TEST(FueraDeVista, WinterClothesDressOnePerFiringAndOverwriteTheLastSlotOfAFullBag) {
  constexpr int kSalaPolar = 19;
  CampoIA w(kSalaPolar);
  game::persona* gnomo = w.nueva(-96, 64);
  gnomo->nroRaza = 4;
  gnomo->eqRopa = 33;
  // Leaves no free slot, which forces the new clothes over index 19, the last one.
  for (size_t i = 0; i < gnomo->vecItems.size(); ++i) gnomo->vecItems[i] = 101;
  game::persona* mujer = w.nueva(96, 64);
  mujer->nroRaza = 0;
  mujer->genero = 1;
  mujer->eqRopa = 33;
  mujer->vecItems[1] = 33;
  gnomo->yaHablo = mujer->yaHablo = true;  // only the remark on the cold shows over them
  w.m->alarm[game::kAlarmaAbrigo] = 1;
  w.s.frames(1);
  EXPECT_EQ(gnomo->eqRopa, 70);
  EXPECT_EQ(gnomo->vecItems[19], 70);
  EXPECT_EQ(gnomo->cantItems[19], 1);
  EXPECT_EQ(mujer->eqRopa, 33) << "one per firing";
  const double espera = w.m->alarm[game::kAlarmaAbrigo];
  EXPECT_GE(espera, 90);
  EXPECT_LE(espera, 120);
  const std::vector<std::string> frases = {
      "¡Hace frío aquí!",       "Brrrr... ¡Qué frío!",      "Por suerte traje mi abrigo...",
      "¡Me estaba congelando!", "Detesto el clima frío...", "Espero que tengas abrigo... ¡Ja!"};
  int sobreElGnomo = 0;
  w.s.rt().forEach<game::INFO>([&](game::INFO& t) {
    if (t.padre != rt::InstanceOrPlayer::instance(gnomo->id)) return;
    ++sobreElGnomo;
    EXPECT_NE(std::find(frases.begin(), frases.end(), t.texto), frases.end()) << t.texto;
    EXPECT_GE(t.tiempo, 299) << "300 frames";
  });
  EXPECT_EQ(sobreElGnomo, 1);
  // The gnome already wears item 70, so the second firing passes over it and reaches the woman.
  w.m->alarm[game::kAlarmaAbrigo] = 1;
  w.s.frames(1);
  EXPECT_EQ(mujer->eqRopa, 69);
  EXPECT_NE(std::find(mujer->vecItems.begin(), mujer->vecItems.end(), 33), mujer->vecItems.end())
      << "the clothes worn before stay in the bag";
}

TEST(FueraDeVista, OutsideThePolarMapsNobodyIsDressed) {
  CampoIA w;
  game::persona* ia = w.nueva(-96, 64);
  ia->eqRopa = 33;
  w.m->alarm[game::kAlarmaAbrigo] = 1;
  w.s.frames(1);
  EXPECT_EQ(ia->eqRopa, 33);
  // The alarm is armed again even where it dresses nobody.
  EXPECT_GE(w.m->alarm[game::kAlarmaAbrigo], 90);
}

}  // namespace
