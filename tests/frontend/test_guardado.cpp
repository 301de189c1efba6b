// Saving a game and loading it back: the file's sections and keys, the choice of slot, every
// field back as saved, and a failed write that leaves the previous save whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "data/kind_numbers.h"
#include "frontend/cargas.h"
#include "frontend/claves_partida.h"
#include "frontend/guardado.h"
#include "game/ini_access.h"
#include "frontend/partidas.h"
#include "harness/scenario.h"
#include "game/flechas.h"
#include "game/teclas.h"
#include "game/inventario.h"
#include "game/hechizos.h"
#include "game/pj.h"
#include "runtime/field_access.h"
#include "runtime/ini.h"
#include "runtime/runtime.h"
#include "towns/banco.h"

namespace {

using game::ClavePartida;
using game::TipoClave;

// The slot as INI, decoded in memory.
rt::Ini leerSlot(rt::Runtime& r, int n) {
  rt::Ini ini;
  auto texto = game::dec(r, game::archivoPartida(n));
  if (texto) ini.parse(*texto);
  return ini;
}

// Writes a slot that holds only a name (or nothing at all, for a damaged one).
void slotCon(rt::Runtime& r, int n, const std::string& nombre) {
  std::string texto =
      nombre.empty() ? "[obj_pj]\nnivel=\"3\"\n" : "[obj_pj]\nnombre=\"" + nombre + "\"\n";
  ASSERT_TRUE(game::enc(r, game::archivoPartida(n), texto));
}

std::string seccionDe(rt::Runtime& r, int kind) {
  return "obj_" + std::string(r.kinds().name(kind));
}

// A value for key number k that differs from its default and lies in its domain, so a key read
// into the wrong field or not read at all shows.
double valorDePrueba(const ClavePartida& c, int k) {
  switch (c.tipo) {
    case TipoClave::Bandera: return c.defecto > 0.5 ? 0 : 1;
    case TipoClave::Timer: return 20 + k;
    case TipoClave::Item: return 8 + k % 3;  // long swords and daggers are catalogue items
    case TipoClave::Room: return 90 + k % 7;
    case TipoClave::Mascota: return 181 + k % 10;
    default: break;
  }
  double v = c.defecto + 1 + k % 3;
  if (v > c.max) v = c.min + (k % 2);
  if (v == c.defecto) v = c.max;
  return v;
}

struct Guardado : ::testing::Test {
  harness::Scenario s;
  game::pj* p = nullptr;
  void SetUp() override {
    p = s.newGame(83);
    ASSERT_NE(p, nullptr);
  }
};

TEST_F(Guardado, AFirstSaveWritesEighteenSectionsAndTwoHundredNinetyOneKeys) {
  ASSERT_EQ(game::guardarPartida(p->nombre), 1);
  rt::Ini ini = leerSlot(s.rt(), 1);
  std::vector<std::string> secciones = ini.sections();
  EXPECT_EQ(secciones.size(), 18u);
  size_t claves = 0;
  for (const std::string& sec : secciones) claves += ini.keys(sec).size();
  EXPECT_EQ(claves, 291u);
  EXPECT_EQ(ini.keys("obj_pj").size(), 113u);
  EXPECT_EQ(ini.keys("obj_inventario").size(), 61u);
  EXPECT_EQ(ini.keys("obj_banco").size(), 60u);
  // The key forms of one- and two-index arrays and of timers.
  for (auto [sec, clave] : {std::pair{"obj_inventario", "indiceInv[0]"},
                            {"obj_pj", "criaturasHijas[2, 3]"},
                            {"obj_pj", "alarm[9]"},
                            {"obj_flecha_izq", "PJTelep"},
                            {"obj_mapas_mundo", "mapas[11]"},
                            {"room", "room"},
                            {"obj_banco", "nombreNpc[19]"}})
    EXPECT_TRUE(ini.has(sec, clave)) << sec << " " << clave;
  EXPECT_EQ(ini.readNumber("room", "room", -1), 83);
  EXPECT_EQ(ini.readText("obj_pj", "nombre", ""), p->nombre);
  // At rest every line is base64: no INI text shows in the file itself.
  auto crudo = s.rt().storage().readAll("partida1.ini");
  ASSERT_TRUE(crudo);
  EXPECT_EQ(crudo->find("obj_pj"), std::string::npos);
}

TEST_F(Guardado, EveryFieldComesBackAsSavedAndTheTouchStateAsReleased) {
  rt::Runtime& r = s.rt();
  int k = 0;
  for (const game::SeccionPartida& sec : game::seccionesPartida()) {
    rt::Instance* i = r.firstOf(sec.kind, true);
    ASSERT_NE(i, nullptr) << sec.kind;
    for (const ClavePartida& c : sec.claves) {
      ++k;
      if (c.tipo == TipoClave::Texto)
        rt::setFieldText(*i, c.nombre, "Texto" + std::to_string(k));
      else if (c.tipo != TipoClave::Dibujo)
        rt::setFieldNumber(*i, c.nombre, valorDePrueba(c, k));
    }
  }
  // The load snaps the player onto its cell, which stands it still on a cell centre.
  p->x = 528;
  p->y = 1040;
  p->puedeMoverse = true;
  p->nombre = "Brisa";
  p->sprite_index = r.sprites().number("spr_cuerpo_bajo_m");
  p->sprCabeza = r.sprites().number("spr_cabeza_55");
  auto* inv = r.the<game::inventario>();
  inv->llenarSlot(6, 101, 37);
  inv->equipadoInv[6] = true;
  auto* libro = r.the<game::hechizos>();
  libro->llenarSlot(11, 9);
  auto* b = r.the<game::banco>();
  b->indiceNpc[4] = 117;
  b->cantNpc[4] = 250;
  b->nombreNpc[4] = "Mi madera";
  r.goToRoom(92);
  ASSERT_EQ(game::guardarPartida("Brisa"), 1);

  harness::Scenario otra("storage " + r.storage().root());
  rt::Runtime& r2 = otra.rt();
  game::cargarPartida(1);
  EXPECT_EQ(r2.room(), 92);
  auto* p2 = r2.the<game::pj>();
  ASSERT_NE(p2, nullptr);
  for (const game::SeccionPartida& sec : game::seccionesPartida()) {
    rt::Instance* antes = r.firstOf(sec.kind, true);
    rt::Instance* despues = r2.firstOf(sec.kind, true);
    ASSERT_NE(despues, nullptr);
    for (const ClavePartida& c : sec.claves) {
      if (c.tipo == TipoClave::Dibujo || c.tipo == TipoClave::Texto) continue;
      double guardado = rt::fieldNumber(*antes, c.nombre, -99);
      double leido = rt::fieldNumber(*despues, c.nombre, -99);
      if (c.lector == game::LectorClave::Nadie) continue;
      if (sec.kind == kinds::pj && c.nombre == "alarm[9]") guardado = 1;  // the relocation
      // Hit points, mana and energy are kept at or below their maximum.
      if (sec.kind == kinds::pj &&
          (c.nombre == "salud" || c.nombre == "mana" || c.nombre == "energia"))
        guardado = std::min(guardado, rt::fieldNumber(*antes, c.nombre + "Max", 0));
      EXPECT_EQ(leido, guardado) << seccionDe(r, sec.kind) << " " << c.nombre;
    }
  }
  EXPECT_EQ(p2->nombre, "Brisa");
  EXPECT_EQ(r2.sprites().name(p2->sprite_index), "spr_cuerpo_bajo_m");
  EXPECT_EQ(r2.sprites().name(static_cast<int>(p2->sprCabeza)), "spr_cabeza_55");
  EXPECT_EQ(r2.the<game::inventario>()->indiceInv[6], 101);
  EXPECT_EQ(r2.the<game::inventario>()->cantInv[6], 37);
  EXPECT_TRUE(r2.the<game::inventario>()->equipadoInv[6]);
  EXPECT_EQ(r2.the<game::hechizos>()->indiceHechizos[11], 9);
  EXPECT_EQ(r2.the<game::banco>()->nombreNpc[4], "Mi madera");
  EXPECT_EQ(r2.the<game::banco>()->cantNpc[4], 250);
  // Held arrows, the attack key and the drop hold come back released; the meditation switch
  // keeps its state.
  EXPECT_EQ(r2.the<game::flecha_abajo>()->apretada, 0);
  EXPECT_EQ(r2.the<game::flecha_izq>()->PJTelep, 0);
  EXPECT_EQ(r2.the<game::tecla_ctrl>()->teclaApretada, 0);
  EXPECT_EQ(r2.the<game::tecla_T>()->teclaApretada, 0);
  EXPECT_EQ(r2.the<game::tecla_f6>()->teclaApretada, 1);
}

// Which file a save writes, given the slots on disk ("" a missing slot, "?" a damaged one).
TEST_F(Guardado, ASaveFindsTheCharactersOwnSlotElseTheLowestFreeOne) {
  struct Caso {
    std::vector<std::string> slots;  // slots 1.. as they lie on disk
    int esperado;                    // the slot written, 0 none
  } casos[] = {
      {{"Ana", "", "Otro", "Talvenor"}, 4},  // its own slot, though slot 2 is free
      {{"Ana", "Otro", "", "Bea"}, 3},       // a new character fills the gap
      {{"?", "Ana"}, 3},                     // a damaged slot is never reused
      {{"talvenor"}, 2},                     // names match case and all
      {{"A", "B", "C", "D", "E", "F", "G", "H", "I"}, 0},
  };
  for (const Caso& c : casos) {
    for (int n = 1; n <= game::kPartidas; ++n) s.rt().storage().remove(game::archivoPartida(n));
    for (size_t n = 0; n < c.slots.size(); ++n)
      if (!c.slots[n].empty())
        slotCon(s.rt(), static_cast<int>(n) + 1, c.slots[n] == "?" ? "" : c.slots[n]);
    std::vector<std::optional<std::string>> antes;
    for (int n = 1; n <= game::kPartidas; ++n)
      antes.push_back(game::dec(s.rt(), game::archivoPartida(n)));

    int escrito = game::guardarPartida("Talvenor") ? 0 : -1;
    for (int n = 1; n <= game::kPartidas; ++n) {
      auto ahora = game::dec(s.rt(), game::archivoPartida(n));
      if (ahora != antes[n - 1]) {
        EXPECT_EQ(escrito, 0) << "two slots changed";
        escrito = n;
      }
    }
    EXPECT_EQ(escrito, c.esperado == 0 ? -1 : c.esperado) << c.esperado;
    if (c.esperado) {
      EXPECT_EQ(leerSlot(s.rt(), c.esperado).readText("obj_pj", "nombre", ""), "Talvenor");
    }
  }
}

// A character's own slot that cannot be read for a moment is not free: the save fails and
// writes nowhere, rather than putting the same character in a second slot; once the slot
// reads again the save goes back into it. The same holds for the slot a game was loaded from.
TEST_F(Guardado, AnUnreadableOwnSlotIsNeverTakenAsFree) {
  auto partidas = [&](rt::Runtime& r) {
    std::vector<std::string> nombres;
    for (int n = 1; n <= game::kPartidas; ++n) {
      auto texto = game::dec(r, game::archivoPartida(n));
      rt::Ini ini;
      if (texto) ini.parse(*texto);
      nombres.push_back(texto ? ini.readText("obj_pj", "nombre", "?") : "");
    }
    return nombres;
  };
  using V = std::vector<std::string>;
  rt::Storage& st = s.rt().storage();
  slotCon(s.rt(), 2, "Otro");
  ASSERT_EQ(game::guardarPartida("Talvenor"), 1);  // a new character: the lowest free slot
  ASSERT_EQ(partidas(s.rt()), (V{"Talvenor", "Otro", "", "", "", "", "", "", ""}));
  st.makeUnreadable("partida1.ini");
  EXPECT_EQ(game::guardarPartida("Talvenor"), 0);
  st.makeReadable("partida1.ini");
  EXPECT_EQ(partidas(s.rt()), (V{"Talvenor", "Otro", "", "", "", "", "", "", ""}));
  p->oro = 777;
  ASSERT_EQ(game::guardarPartida("Talvenor"), 1);
  EXPECT_EQ(leerSlot(s.rt(), 1).readNumber("obj_pj", "oro", -1), 777);

  // Loaded from slot 2: that slot, unreadable, is not traded for free slot 3.
  harness::Scenario otra("storage " + st.root());
  game::cargarPartida(2);
  otra.rt().storage().makeUnreadable("partida2.ini");
  EXPECT_EQ(game::guardarPartida("Otro"), 0);
  otra.rt().storage().makeReadable("partida2.ini");
  EXPECT_EQ(partidas(otra.rt()), (V{"Talvenor", "Otro", "", "", "", "", "", "", ""}));
  ASSERT_EQ(game::guardarPartida("Otro"), 1);
  EXPECT_EQ(leerSlot(otra.rt(), 2).readNumber("obj_pj", "nivel", -1),
            otra.rt().the<game::pj>()->nivel);
}

TEST_F(Guardado, TheReservedNameIsNeverSaved) {
  EXPECT_EQ(game::guardarPartida(game::kNombreReservado), 0);
  for (int n = 1; n <= game::kPartidas; ++n) EXPECT_FALSE(game::existePartida(n));
}

TEST_F(Guardado, AKeyTheGameDoesNotWriteStaysAndCarriesThePioneerBadge) {
  ASSERT_TRUE(
      game::enc(s.rt(), "partida1.ini",
                "[obj_pj]\nnombre=\"Talvenor\"\n[obj_flecha_arriba]\ndeviceDefinido=\"3\"\n"));
  ASSERT_EQ(game::guardarPartida("Talvenor"), 1);
  ASSERT_EQ(game::guardarPartida("Talvenor"), 1);
  EXPECT_EQ(leerSlot(s.rt(), 1).readNumber("obj_flecha_arriba", "deviceDefinido", -2), 3);
  ASSERT_EQ(game::guardarPartida("Nuevo"), 1);  // a character first saved here has no badge

  for (auto [slot, insignia] : {std::pair{1, 1.0}, {2, 0.0}}) {
    harness::Scenario otra("storage " + s.rt().storage().root());
    game::cargarPartida(slot);
    EXPECT_EQ(otra.rt().the<game::pj>()->insigniaPionero, insignia) << slot;
  }
}

// A write that fails at any step leaves the previous save readable and reports the failure.
TEST_F(Guardado, AFailedWriteLeavesThePreviousSaveWhole) {
  using Paso = rt::Storage::FailStep;
  p->oro = 100;
  ASSERT_EQ(game::guardarPartida(p->nombre), 1);
  for (Paso paso : {Paso::Open, Paso::Write, Paso::Flush, Paso::Rename}) {
    p->oro = 200;
    s.rt().storage().failNextWrite(paso);
    EXPECT_EQ(game::guardarPartida(p->nombre), 0) << static_cast<int>(paso);
    EXPECT_EQ(leerSlot(s.rt(), 1).readNumber("obj_pj", "oro", -1), 100) << static_cast<int>(paso);
    std::set<std::string> archivos;
    for (auto& e : std::filesystem::directory_iterator(s.rt().storage().root()))
      if (e.path().filename().string().rfind("partida", 0) == 0)
        archivos.insert(e.path().filename().string());
    EXPECT_EQ(archivos, std::set<std::string>{"partida1.ini"}) << static_cast<int>(paso);
  }
  p->oro = 300;
  ASSERT_EQ(game::guardarPartida(p->nombre), 1);
  EXPECT_EQ(leerSlot(s.rt(), 1).readNumber("obj_pj", "oro", -1), 300);
}

// Values an edited or damaged slot may hold are brought into their domain on loading.
TEST_F(Guardado, LoadedValuesAreClampedToTheirDomain) {
  struct Caso {
    const char* clave;
    const char* valor;
    double esperado;
  } casos[] = {
      {"clase", "12", 8},
      {"clase", "-3", 0},
      {"nroRaza", "2.7", 2},
      {"nivel", "500", 47},
      {"nivel", "nan", 1},
      {"skills[4]", "1e9", 100},
      {"armaActual", "9999", -1},
      {"cascoActual", "94", 94},
      {"escudoEnInv", "40", 19},
      {"roomRuna", "3", 83},
      {"roomRuna", "120", 120},
      {"hambre", "-5", 0},
      {"muerto", "0.4", 0},
      {"muerto", "0.5", 0},
      {"muerto", "0.51", 1},
      {"alarm[7]", "-8", -1},
      {"alarm[7]", "inf", 1},
      {"criaturasHijas[1, 1]", "30", -1},
      {"criaturasHijas[1, 1]", "185", 185},
      {"rangoFaccion", "9", 3},
      {"salud", "5000", 10},
      {"x", "1e30", 2240},
  };
  std::string texto = "[obj_pj]\nnombre=\"Ab\"\nsaludMax=\"10\"\n";
  for (const Caso& c : casos) {
    harness::Scenario otra;
    ASSERT_TRUE(game::enc(otra.rt(), "partida1.ini", texto + c.clave + "=\"" + c.valor + "\"\n"));
    game::cargarPartida(1);
    auto* p2 = otra.rt().the<game::pj>();
    ASSERT_NE(p2, nullptr);
    EXPECT_EQ(rt::fieldNumber(*p2, c.clave, -99), c.esperado) << c.clave << "=" << c.valor;
  }
}

// Values at the edges of what play can leave in a field come back as they were saved.
TEST_F(Guardado, LegalExtremeValuesSurviveASaveAndALoad) {
  struct Caso {
    const char* campo;
    double valor;
  } casos[] = {
      {"puntosPK", -1},  // a citizen killed: never worked off
      {"criaturasHijas[1, 3]", -1},
      {"criaturasHijas[1, 2]", -1},
      {"criaturasHijas[2, 1]", 190},
      {"oro", 99999999},
      {"nivel", 47},
      {"skills[17]", 100},
      {"salud", 0},
      {"alarm[7]", -1},
      {"alarm[2]", 0.25},
      {"experiencia", 1e12},
      {"rangoFaccion", 3},
  };
  for (const Caso& c : casos) ASSERT_TRUE(rt::setFieldNumber(*p, c.campo, c.valor)) << c.campo;
  ASSERT_EQ(game::guardarPartida(p->nombre), 1);
  harness::Scenario otra("storage " + s.rt().storage().root());
  game::cargarPartida(1);
  auto* p2 = otra.rt().the<game::pj>();
  for (const Caso& c : casos) EXPECT_EQ(rt::fieldNumber(*p2, c.campo, -99), c.valor) << c.campo;
}

// The badge goes with the key's presence: any value but -2, a number or not.
TEST_F(Guardado, ThePioneerBadgeFollowsThePresenceOfItsKey) {
  struct Caso {
    const char* linea;
    double insignia;
  } casos[] = {{"deviceDefinido=\"3\"\n", 1},
               {"deviceDefinido=\"x\"\n", 1},
               {"deviceDefinido=\"\"\n", 1},
               {"deviceDefinido=\"-2\"\n", 0},
               {"", 0}};
  for (const Caso& c : casos) {
    harness::Scenario otra;
    ASSERT_TRUE(
        game::enc(otra.rt(), "partida1.ini", std::string("[obj_flecha_arriba]\n") + c.linea));
    game::cargarPartida(1);
    EXPECT_EQ(otra.rt().the<game::pj>()->insigniaPionero, c.insignia) << c.linea;
  }
}

TEST_F(Guardado, ARoomThatIsNoMapLoadsRingville) {
  struct Caso {
    const char* room;
    int esperado;
  } casos[] = {{"87", 87}, {"164", 164}, {"1e10", 83},  {"-1e300", 83},
               {"7", 83},  {"90.5", 83}, {"sótano", 83}};
  for (const Caso& c : casos) {
    harness::Scenario otra;
    ASSERT_TRUE(
        game::enc(otra.rt(), "partida1.ini", std::string("[room]\nroom=\"") + c.room + "\"\n"));
    game::cargarPartida(1);
    EXPECT_EQ(otra.rt().room(), c.esperado) << c.room;
  }
}

TEST_F(Guardado, APlayerSavedOutsideItsRoomArrivesOnACellInsideIt) {
  harness::Scenario otra;
  ASSERT_TRUE(
      game::enc(otra.rt(), "partida1.ini", "[obj_pj]\nnombre=\"Ab\"\nx=\"9000\"\ny=\"-400\"\n"));
  game::cargarPartida(1);
  otra.frames(2);
  auto* p2 = otra.rt().the<game::pj>();
  const rt::RectI& area = otra.rt().currentRoom().followArea;
  EXPECT_GT(p2->x, area.x);
  EXPECT_LT(p2->x, area.x + area.w);
  EXPECT_GT(p2->y, area.y);
  EXPECT_LT(p2->y, area.y + area.h);
}

TEST_F(Guardado, ASlotWithNoKeysLoadsTheDefaultCharacterInRingville) {
  harness::Scenario otra;
  ASSERT_TRUE(game::enc(otra.rt(), "partida1.ini", "basura sin sentido\n[[[\n"));
  game::cargarPartida(1);
  auto* p2 = otra.rt().the<game::pj>();
  ASSERT_NE(p2, nullptr);
  EXPECT_EQ(otra.rt().room(), 83);
  EXPECT_EQ(p2->nombre, game::kNombreReservado);
  EXPECT_EQ(p2->nivel, 1);
  EXPECT_EQ(p2->raza, "Humano");
  EXPECT_EQ(otra.rt().sprites().name(p2->sprite_index), "spr_cuerpo_alto_h");
  for (int k = 0; k < 20; ++k) {
    EXPECT_EQ(otra.rt().the<game::inventario>()->indiceInv[k], -1);
    EXPECT_EQ(otra.rt().the<game::hechizos>()->indiceHechizos[k], -1);
    EXPECT_EQ(otra.rt().the<game::banco>()->indiceNpc[k], -1);
  }
}

}  // namespace
