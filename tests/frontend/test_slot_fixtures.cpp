// The committed save slots of the scenario scripts against the load and the save. The full slot
// holds every key the game saves away from its default: loaded and saved into another slot it
// comes back key for key, and every key of it reaches the game, so a key that the load ignores,
// reads into the wrong field or the save leaves out shows here.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>

#include "frontend/cargas.h"
#include "frontend/claves_partida.h"
#include "frontend/guardado.h"
#include "game/ini_access.h"
#include "frontend/partidas.h"
#include "harness/scenario.h"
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

// Section and key.
using Clave = std::pair<std::string, std::string>;
using Claves = std::map<Clave, std::string>;

// Slot 1 of a script's fixture folder, as it lies on disk (every line encoded).
std::string fixtura(const std::string& script) {
  std::ifstream f(
      std::string(REINOS_TEST_DATA) + "/../scenarios/fixtures/" + script + "/partidas/partida1.ini",
      std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  if (s.str().empty()) ADD_FAILURE() << "no fixture for " << script;
  return s.str();
}

// Every key of an encoded slot file with its value as written.
Claves clavesDelArchivo(const std::string& crudo) {
  rt::Ini ini;
  ini.parse(game::decodificarLineas(crudo));
  Claves c;
  for (const std::string& s : ini.sections())
    for (const std::string& k : ini.keys(s)) c[{s, k}] = ini.readText(s, k, "");
  return c;
}

// Loads an encoded slot file in a game of its own, from slot 2, and saves it again with slot 2
// gone: the save writes slot 1 from nothing, so a key it leaves out is missing there. Returns
// every key whose value the two files do not share: the new value, "<falta>" for a key the
// save did not write, "<nueva> ..." for one the first file lacked.
Claves cambiosDeIdaYVuelta(const std::string& crudo) {
  harness::Scenario s;
  rt::Storage& st = s.rt().storage();
  EXPECT_TRUE(st.writeAtomic(game::archivoPartida(2), crudo));
  game::cargarPartida(2);
  auto* p = s.rt().the<game::pj>();
  if (!p) {
    ADD_FAILURE() << "no player after the load";
    return {};
  }
  st.remove(game::archivoPartida(2));
  EXPECT_EQ(game::guardarPartida(p->nombre), 1);
  auto otra = st.readAll(game::archivoPartida(1));
  if (!otra) {
    ADD_FAILURE() << "the save wrote no slot 1";
    return {};
  }
  Claves antes = clavesDelArchivo(crudo), despues = clavesDelArchivo(*otra);
  Claves cambios;
  for (const auto& [k, v] : antes) {
    auto it = despues.find(k);
    std::string nuevo = it == despues.end() ? "<falta>" : it->second;
    if (nuevo != v) cambios[k] = nuevo;
  }
  for (const auto& [k, v] : despues)
    if (!antes.count(k)) cambios[k] = "<nueva> " + v;
  return cambios;
}

std::string numero(double v) { return rt::Ini::formatNumber(v); }

// A key's field as the game holds it, in the file's own form.
std::string valorDeCampo(rt::Instance& i, const ClavePartida& c) {
  if (c.tipo == TipoClave::Dibujo) {
    double n = c.nombre == "sprite_index" ? i.sprite_index : rt::fieldNumber(i, c.nombre, -1);
    return std::string(i.rt().sprites().name(static_cast<int>(n)));
  }
  auto campo = rt::findField(i, c.nombre);
  if (!campo) return "<sin campo>";
  return c.tipo == TipoClave::Texto ? campo->text() : numero(campo->number());
}

// Loads an encoded slot file in a game of its own and reads back, under each key of the file,
// the field that key is meant for. The pioneer badge is written under its own key but given by
// the arrow pad's device key, so both keys stand for it.
Claves loQueLlega(const std::string& crudo) {
  harness::Scenario s;
  rt::Runtime& r = s.rt();
  EXPECT_TRUE(r.storage().writeAtomic(game::archivoPartida(1), crudo));
  game::cargarPartida(1);
  Claves v;
  v[{"room", "room"}] = numero(r.room());
  for (const game::SeccionPartida& sec : game::seccionesPartida()) {
    rt::Instance* i = r.firstOf(sec.kind, true);
    if (!i) continue;
    const std::string nombre = "obj_" + std::string(r.kinds().name(sec.kind));
    for (const ClavePartida& c : sec.claves) v[{nombre, c.nombre}] = valorDeCampo(*i, c);
  }
  auto indexada = [](const char* n, int k) { return game::claveIndexada(n, k); };
  if (auto* inv = r.the<game::inventario>())
    for (int k = 0; k < game::kSlotsInv; ++k) {
      v[{"obj_inventario", indexada("indiceInv", k)}] = numero(inv->indiceInv[k]);
      v[{"obj_inventario", indexada("cantInv", k)}] = numero(inv->cantInv[k]);
      v[{"obj_inventario", indexada("equipadoInv", k)}] = numero(inv->equipadoInv[k]);
    }
  if (auto* h = r.the<game::hechizos>())
    for (int k = 0; k < game::kSlotsHechizos; ++k)
      v[{"obj_hechizos", indexada("indiceHechizos", k)}] = numero(h->indiceHechizos[k]);
  if (auto* b = r.the<game::banco>())
    for (int k = 0; k < game::kSlotsBanco; ++k) {
      v[{"obj_banco", indexada("indiceNpc", k)}] = numero(b->indiceNpc[k]);
      v[{"obj_banco", indexada("cantNpc", k)}] = numero(b->cantNpc[k]);
      v[{"obj_banco", indexada("nombreNpc", k)}] = b->nombreNpc[k];
    }
  if (auto* p = r.the<game::pj>())
    v[{"obj_flecha_arriba", "deviceDefinido"}] = numero(p->insigniaPionero);
  return v;
}

// The keys a load does not take from the file: the touch state comes back released, the
// weapon and shield animations restart, the relocation is always armed and the player always
// stands still on its cell.
const std::set<Clave>& clavesQueLaCargaNoLee() {
  static const std::set<Clave> c = [] {
    std::set<Clave> s = {{"obj_arma", "frame"},
                         {"obj_arma", "alarm[0]"},
                         {"obj_escudo", "frame"},
                         {"obj_escudo", "alarm[0]"},
                         {"obj_tecla_ctrl", "teclaApretada"},
                         {"obj_tecla_T", "teclaApretada"},
                         {"obj_pj", "alarm[9]"},
                         {"obj_pj", "puedeMoverse"}};
    for (const char* f :
         {"obj_flecha_abajo", "obj_flecha_arriba", "obj_flecha_der", "obj_flecha_izq"}) {
      s.insert({f, "apretada"});
      s.insert({f, "PJTelep"});
    }
    return s;
  }();
  return c;
}

TEST(FixturasDePartida, TheFullSlotComesBackKeyForKeyButWhatTheLoadDoesNotRead) {
  const Claves esperado = {
      // The device key is read, never written: a save in place keeps it, a fresh file lacks it.
      {{"obj_flecha_arriba", "deviceDefinido"}, "<falta>"},
      {{"obj_flecha_abajo", "apretada"}, "0"},
      {{"obj_flecha_abajo", "PJTelep"}, "0"},
      {{"obj_flecha_arriba", "apretada"}, "0"},
      {{"obj_flecha_arriba", "PJTelep"}, "0"},
      {{"obj_flecha_der", "apretada"}, "0"},
      {{"obj_flecha_der", "PJTelep"}, "0"},
      {{"obj_flecha_izq", "apretada"}, "0"},
      {{"obj_flecha_izq", "PJTelep"}, "0"},
      {{"obj_tecla_ctrl", "teclaApretada"}, "0"},
      {{"obj_tecla_T", "teclaApretada"}, "0"},
      {{"obj_arma", "frame"}, "0"},
      {{"obj_arma", "alarm[0]"}, "-1"},
      {{"obj_escudo", "frame"}, "0"},
      {{"obj_escudo", "alarm[0]"}, "-1"},
      {{"obj_pj", "alarm[9]"}, "1"},
      {{"obj_pj", "puedeMoverse"}, "1"},
  };
  EXPECT_EQ(cambiosDeIdaYVuelta(fixtura("cargar_partida_completa")), esperado);
}

TEST(FixturasDePartida, ANewCharactersSlotComesBackAsItWasSaved) {
  // Saved two frames into a new game, the relocation had already run; a load arms it again.
  const Claves esperado = {{{"obj_pj", "alarm[9]"}, "1"}};
  EXPECT_EQ(cambiosDeIdaYVuelta(fixtura("cargar_personaje_nuevo")), esperado);
}

// Each key of the full slot against the field it is meant for, in a game loaded from it and in
// one loaded from a slot with no keys at all: the first must hold the file's value and the
// second must not, so the value cannot have come from anywhere but the key.
TEST(FixturasDePartida, EveryKeyOfTheFullSlotReachesItsField) {
  const std::string crudo = fixtura("cargar_partida_completa");
  const Claves archivo = clavesDelArchivo(crudo);
  ASSERT_EQ(archivo.size(), 292u);  // the 291 keys a save writes, and the device key
  const Claves cargado = loQueLlega(crudo);
  const Claves vacio = loQueLlega(game::codificarLineas("[obj_pj]\n"));
  for (const auto& [clave, valor] : archivo) {
    const std::string donde = clave.first + " " + clave.second;
    auto a = cargado.find(clave), b = vacio.find(clave);
    ASSERT_NE(a, cargado.end()) << donde << ": a key no field stands for";
    ASSERT_NE(b, vacio.end()) << donde;
    if (clavesQueLaCargaNoLee().count(clave)) {
      EXPECT_EQ(a->second, b->second) << donde << " is read by the load";
      continue;
    }
    EXPECT_EQ(a->second, valor) << donde;
    // A bag slot not worn holds 0 read or not; the worn ones show that the key is read.
    bool noPuesto = clave.first == "obj_inventario" && clave.second.rfind("equipadoInv", 0) == 0 &&
                    valor == "0";
    if (!noPuesto) {
      EXPECT_NE(b->second, valor) << donde << ": the fixture holds what a load without it gives";
    }
  }
}

}  // namespace

namespace {

// Every slot file of every script's fixture, its backups included: each key names a field the
// load fills, and the field holds the file's value after a load (the keys the load does not
// read aside), so no fixture carries a key the loader silently drops.
TEST(FixturasDePartida, EveryKeyOfEverySlotFixtureIsRead) {
  const std::filesystem::path raiz =
      std::filesystem::path(REINOS_TEST_DATA) / ".." / "scenarios" / "fixtures";
  int archivos = 0;
  for (const auto& e : std::filesystem::recursive_directory_iterator(raiz)) {
    const std::string nombre = e.path().filename().string();
    if (!e.is_regular_file() || nombre.rfind("partida", 0) != 0 || e.path().extension() != ".ini")
      continue;
    ++archivos;
    SCOPED_TRACE(e.path().string());
    std::ifstream f(e.path(), std::ios::binary);
    std::ostringstream crudo;
    crudo << f.rdbuf();
    const Claves cargado = loQueLlega(crudo.str());
    for (const auto& [clave, valor] : clavesDelArchivo(crudo.str())) {
      const std::string donde = clave.first + " " + clave.second;
      auto a = cargado.find(clave);
      ASSERT_NE(a, cargado.end()) << donde << ": a key no field stands for";
      if (!clavesQueLaCargaNoLee().count(clave)) {
        EXPECT_EQ(a->second, valor) << donde;
      }
    }
  }
  EXPECT_EQ(archivos, 5);
}

}  // namespace
