// The driver program itself, as ./scenario runs it: scripts in, JSON lines and a status out.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "data/nombres_ia_tabla.h"
#include "harness/command.h"
#include "harness/json.h"
#include "harness/temp_dir.h"

namespace {

// The driver starts inside `cwd`, so pictures and saves with relative names land in the test's own
// folder. Standard error is dropped, leaving just the printed dumps in `out`. REINOS_DRIVER has to
// be a string literal, as it is joined to its neighbours at compile time, and the paths stand in
// single quotes, so they must not contain one.
harness::CommandRun runDriver(const std::string& script, const std::string& cwd) {
  return harness::runCommand("cd '" + cwd + "' && '" REINOS_DRIVER "' '" + script +
                             "' 2>/dev/null");
}

TEST(DriverProgram, RunsEveryCommandAndPrintsValidJson) {
  harness::TempDir dir;
  harness::CommandRun r = runDriver(std::string(REINOS_SCRIPTS) + "/every_command.txt", dir.path());
  ASSERT_EQ(r.status, 0);
  std::istringstream lines(r.out);
  std::string line;
  std::vector<harness::Json> dumps;
  while (std::getline(lines, line)) {
    // Here a line that isn't JSON fails the test, whereas dumpsOf skips such lines.
    auto j = harness::parseJson(line);
    ASSERT_TRUE(j.has_value()) << line;
    dumps.push_back(*j);
  }
  ASSERT_EQ(dumps.size(), 2u);  // nothing runs after quit
  EXPECT_EQ(dumps[0]["frame"].n, 6);
  EXPECT_EQ(dumps[1]["roomName"].s, "rm_4");
  EXPECT_EQ(dumps[1]["view"][2].n, 640);
  EXPECT_TRUE(std::filesystem::exists(dir.path() + "/every_command.png"));
}

TEST(DriverProgram, ABadLineStopsWithStatus2) {
  harness::TempDir dir;
  std::string script = dir.path() + "/bad.txt";
  FILE* f = fopen(script.c_str(), "w");
  // The misspelt second line must stop the script: the first line prints nothing and the dump on
  // the third is never reached, hence the empty output.
  fputs("frames 1\nfrmaes 2\ndump\n", f);
  fclose(f);
  harness::CommandRun r = runDriver(script, dir.path());
  EXPECT_EQ(r.status, 2);
  EXPECT_TRUE(r.out.empty());
}

}  // namespace

namespace {

// Lines that don't parse are passed over in silence, so callers first assert how many dumps they
// got. That also guards their indexing.
std::vector<harness::Json> dumpsOf(const std::string& out) {
  std::istringstream lines(out);
  std::string line;
  std::vector<harness::Json> dumps;
  while (std::getline(lines, line))
    if (auto j = harness::parseJson(line)) dumps.push_back(*j);
  return dumps;
}

// Runs a committed script in `dir`, which it must end with status 0; the dumps it printed.
std::vector<harness::Json> runScript(const std::string& name, const harness::TempDir& dir) {
  harness::CommandRun r = runDriver(std::string(REINOS_SCRIPTS) + "/" + name, dir.path());
  // EXPECT is used because ASSERT can't return from a function that gives a value. On failure the
  // empty list makes the caller's own size check stop the test.
  EXPECT_EQ(r.status, 0) << name;
  if (r.status != 0) return {};
  return dumpsOf(r.out);
}

TEST(DriverProgram, ANewGameFromTheMenuStartsInRingvilleWithTheChoicesMade) {
  harness::TempDir dir;
  std::vector<harness::Json> d = runScript("nueva_partida.txt", dir);
  ASSERT_EQ(d.size(), 2u);
  const harness::Json& eleccion = d[0]["objects"];
  EXPECT_EQ(eleccion["flecha_clase_izq"]["seleccionado"].n, 2);
  EXPECT_EQ(eleccion["flecha_raza_izq"]["seleccionado"].n, 3);
  EXPECT_EQ(eleccion["flecha_sexo_izq"]["seleccionado"].n, 1);
  EXPECT_EQ(eleccion["skills"]["skillsLibres"].n, 0);
  const harness::Json& dados = eleccion["dados"]["dados"];
  // The selection is an index into the list of heads on offer, so the sprite number is looked up
  // rather than read directly. It is kept to compare with the player's head once the game has
  // begun.
  int cabeza = static_cast<int>(
      eleccion["cabezaPJ"]["cabezas"][static_cast<size_t>(eleccion["cabezaPJ"]["seleccionado"].n)]
          .n);
  EXPECT_EQ(cabeza, 402 + 56) << "the third head of a dwarf woman";

  const harness::Json& juego = d[1];
  EXPECT_EQ(juego["room"].n, 83);
  const harness::Json& pj = juego["objects"]["pj"];
  EXPECT_EQ(pj["x"].n, 1296);
  EXPECT_EQ(pj["y"].n, 1808);
  EXPECT_EQ(pj["nombre"].s, "Ab");
  EXPECT_EQ(pj["raza"].s, "Enano");
  EXPECT_EQ(pj["genero"].n, 1);
  EXPECT_EQ(pj["clase"].n, 2);
  EXPECT_EQ(pj["sprCabeza"].n, cabeza);
  // What is added to each die, in attribute order. The dice are read from the first dump, so the
  // check holds for any roll: a 10 on the third die must give 10 - 6 = 4.
  const int bono[5] = {3, -1, -6, -2, 3};
  for (size_t a = 0; a < 5; ++a) EXPECT_EQ(pj["atributos"][a].n, dados[a].n + bono[a]) << a;
  EXPECT_EQ(pj["skills"][10].n, 3);
  EXPECT_EQ(juego["objects"]["ayuda"]["titilando"].n, 1);
  EXPECT_FALSE(juego["objects"].has("dados")) << "the creation controls are gone";
  // The play set, in the order it was made, ends the list of single objects.
  const auto& orden = juego["objects"].order;
  // The size is unsigned, so with fewer than 55 entries the subtraction below would wrap round and
  // index far outside the list.
  ASSERT_GE(orden.size(), 55u);
  EXPECT_EQ(orden[orden.size() - 55], "panel_items");
  EXPECT_EQ(orden.back(), "mapas_mundo");
  EXPECT_EQ(juego["counts"]["boton_panel_skills_der"].n, 18);
}

TEST(DriverProgram, WalkingOutOfRingvilleThroughEachEdgeAndBack) {
  harness::TempDir dir;
  std::vector<harness::Json> d = runScript("cruzar_bordes.txt", dir);
  ASSERT_EQ(d.size(), 8u);
  // Ringville is row 9, column 6 of the grid: south 57, north 84, west 59, east 53.
  struct Leg {
    double room, x, y;
  };
  // The legs come in pairs, out and back. A crossing keeps the coordinate along the edge and moves
  // the other to the far side: going south keeps x at 1296 and enters room 57 at y 80, and coming
  // back enters room 83 at y 2064.
  const Leg legs[] = {{57, 1296, 80},   {83, 1296, 2064}, {84, 1296, 2064}, {83, 1296, 80},
                      {59, 1776, 1808}, {83, 80, 1808},   {53, 80, 1808},   {83, 1776, 1808}};
  for (size_t k = 0; k < 8; ++k) {
    EXPECT_EQ(d[k]["room"].n, legs[k].room) << k;
    EXPECT_EQ(d[k]["objects"]["pj"]["x"].n, legs[k].x) << k;
    EXPECT_EQ(d[k]["objects"]["pj"]["y"].n, legs[k].y) << k;
  }
}

TEST(DriverProgram, APileDroppedWithThePadIsStillThereAfterAWalk) {
  harness::TempDir dir;
  std::vector<harness::Json> d = runScript("soltar_con_pad.txt", dir);
  ASSERT_EQ(d.size(), 4u);
  ASSERT_EQ(d[0]["instances"].size(), 1u) << "the pad opened";
  // Both dumps must show the same pile, with nothing lost, doubled or moved between them.
  for (size_t k : {1u, 2u}) {
    ASSERT_EQ(d[k]["instances"].size(), 1u) << k;
    const harness::Json& pila = d[k]["instances"][0];
    EXPECT_EQ(pila["indice"].n, 101);
    EXPECT_EQ(pila["cantidad"].n, 51) << "the double tap's own unit, then the pad's fifty";
    EXPECT_EQ(pila["x"].n, 1296);
    EXPECT_EQ(pila["y"].n, 1808);
  }
  const harness::Json& inv = d[3]["objects"]["inventario"];
  // With the 51 on the ground this makes 100, so a unit taken from the bag but not dropped, or the
  // reverse, would show in one of the two counts.
  EXPECT_EQ(inv["cantInv"][3].n, 49);
  EXPECT_EQ(d[3]["objects"]["pj"]["x"].n, 1296);
}

TEST(DriverProgram, ANameASavedCharacterBearsIsRefused) {
  harness::TempDir dir;
  // fopen doesn't create folders, so this one has to exist before the save is written.
  std::filesystem::create_directories(dir.path() + "/partidas");
  FILE* f = fopen((dir.path() + "/partidas/partida1.ini").c_str(), "w");
  fputs("W29ial9wal0=\nbm9tYnJlPSJBYiI=\n", f);  // [obj_pj] nombre="Ab", encoded line by line
  // Closing flushes the save to disk, which must happen before the driver starts and looks for
  // names in use.
  fclose(f);
  std::vector<harness::Json> d = runScript("nombre_usado.txt", dir);
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d[0]["roomName"].s, "rm_nombrePJ");
  bool rechazo = false;
  for (const harness::Json& t : d[0]["texts"].items)
    rechazo = rechazo || t["text"].s == "Nombre inválido o en uso por otro personaje";
  EXPECT_TRUE(rechazo);
}

// Matches a whole text exactly, accents and punctuation included; a longer text that merely
// contains it doesn't count.
bool hayTexto(const harness::Json& dump, const std::string& texto) {
  harness::Json textos = dump["texts"];
  for (const harness::Json& t : textos.items)
    if (t["text"].s == texto) return true;
  return false;
}

TEST(DriverProgram, TheAttackKeyWithElevenEnergySaysSoAndSpendsNothing) {
  harness::TempDir dir;
  std::vector<harness::Json> d = runScript("atacar_sin_energia.txt", dir);
  ASSERT_EQ(d.size(), 1u);
  EXPECT_TRUE(hayTexto(d[0], "¡Energía menor a 12!"));
  harness::Json pj = d[0]["objects"]["pj"];
  // One short of the 12 needed, and still 11 afterwards. puedeAtacar also stays at 1, so the
  // refused attempt doesn't block the next one.
  EXPECT_EQ(pj["energia"].n, 11);
  EXPECT_EQ(pj["puedeAtacar"].n, 1);
}

TEST(DriverProgram, AKilledPlayerFindsItsBagOnTheGroundAndKeepsTheRune) {
  harness::TempDir dir;
  std::vector<harness::Json> d = runScript("muerte_deja_la_bolsa.txt", dir);
  ASSERT_EQ(d.size(), 3u);
  harness::Json pj = d[0]["instances"][0];
  EXPECT_EQ(pj["muerto"].n, 1);
  EXPECT_EQ(pj["salud"].n, 0);
  harness::Json bolsa = d[1]["instances"][0]["indiceInv"];
  int quedan = 0;
  // A slot holding -1 is empty. The others are counted as well as compared, because a bag with no
  // rune at all would otherwise pass.
  for (const harness::Json& v : bolsa.items)
    if (v.n != -1) {
      ++quedan;
      EXPECT_EQ(v.n, 145) << "only the rune stays";
    }
  EXPECT_EQ(quedan, 1);
  harness::Json pilas = d[2]["instances"];
  EXPECT_EQ(pilas.size(), 7u);
  // A set keeps one copy of equal positions, so two piles on the same cell would make it smaller
  // than the list of piles.
  std::set<std::pair<double, double>> celdas;
  for (const harness::Json& pila : pilas.items) celdas.insert({pila["x"].n, pila["y"].n});
  EXPECT_EQ(celdas.size(), pilas.size()) << "each pile on a cell of its own";
}

TEST(DriverProgram, AFightWithTheAttackKeyHitsTheDummyAndEarnsExperience) {
  harness::TempDir dir;
  std::vector<harness::Json> d = runScript("pelea.txt", dir);
  ASSERT_EQ(d.size(), 2u);
  harness::Json pj = d[0]["objects"]["pj"];
  EXPECT_GT(pj["experiencia"].n, 0);
  harness::Json m = d[1]["instances"][0];
  // Just the direction is checked here, as with the experience above: some damage was done,
  // however much.
  EXPECT_LT(m["salud"].n, 400);
  EXPECT_TRUE(std::filesystem::exists(dir.path() + "/pelea.png"));
}

// A kind gets an entry when its first instance is met, so comparing whole maps catches a kind that
// shouldn't be there as well as a missing one or a wrong count.
std::map<std::string, int> contarKinds(const harness::Json& dumpKind) {
  std::map<std::string, int> n;
  harness::Json inst = dumpKind["instances"];
  for (const harness::Json& i : inst.items) n[i["kind"].s]++;
  return n;
}

TEST(DriverProgram, SpawnRoomsFillAsTheirTableSaysOnCellCentres) {
  harness::TempDir dir;
  std::vector<harness::Json> d = runScript("criaturas_por_room.txt", dir);
  ASSERT_EQ(d.size(), 8u);
  using M = std::map<std::string, int>;
  // One entry for each dump, in the order the script visits the rooms. The size check above keeps
  // the loop below within these eight.
  const M esperado[] = {
      {{"npc_lobo_invernal", 8}},
      {{"npc_lobo_invernal", 6}, {"npc_oso_polar", 6}},
      {{"npc_bandido", 4},
       {"npc_asesino", 4},
       {"npc_lobo", 1},
       {"npc_murcielago", 4},
       {"npc_cuervo", 4}},
      {{"npc_leviatan", 1}, {"npc_orco_brujo", 1}, {"npc_mago_malvado", 1}, {"npc_lord_orco", 1}},
      {{"npc_tigre", 14}},
      {{"npc_arania", 10}, {"npc_murcielago", 4}, {"npc_lobo", 6}, {"npc_escorpion", 4}},
      {{"npc_bandido", 12}, {"npc_esqueleto", 8}, {"npc_lobo", 4}},
      {{"npc_orco", 8}, {"npc_lobo", 6}, {"npc_aguila", 6}, {"npc_cuervo", 4}},
  };
  for (size_t k = 0; k < d.size(); ++k) {
    EXPECT_EQ(contarKinds(d[k]), esperado[k]) << k;
    harness::Json inst = d[k]["instances"];
    for (const harness::Json& i : inst.items) {
      // Cells are 32 wide and a creature stands on the middle of one, so 1296 = 40 * 32 + 16
      // passes. The cast is there because % doesn't work on doubles.
      EXPECT_EQ(static_cast<long long>(i["x"].n) % 32, 16) << i["kind"].s;
      EXPECT_EQ(static_cast<long long>(i["y"].n) % 32, 16) << i["kind"].s;
    }
  }
}

TEST(DriverProgram, AWolfComesUpToAStillPlayerAndStrikesOnItsClock) {
  harness::TempDir dir;
  std::vector<harness::Json> d = runScript("lobo_ataca.txt", dir);
  ASSERT_EQ(d.size(), 2u);
  harness::Json lobo = d[0]["instances"][0];
  // Both are cell centres: 880 = 27 * 32 + 16 and 1040 = 32 * 32 + 16.
  EXPECT_EQ(lobo["x"].n, 880);
  EXPECT_EQ(lobo["y"].n, 1040) << "on the cell below the player";
  EXPECT_EQ(lobo["direccion"].n, 1);
  harness::Json pj = d[1]["objects"]["pj"];
  EXPECT_LT(pj["salud"].n, 2000);
}

TEST(DriverProgram, AKilledBanditLeavesGoldAndRagsAndAnotherAppears) {
  harness::TempDir dir;
  std::vector<harness::Json> d = runScript("muerte_de_criatura.txt", dir);
  ASSERT_EQ(d.size(), 3u);
  harness::Json antes = d[0]["instances"][0], despues = d[1]["instances"][0];
  ASSERT_EQ(d[1]["instances"].size(), 1u);
  // The room holds one creature before and after, so the id is what tells a new bandit from the
  // old one healed.
  EXPECT_NE(antes["id"].n, despues["id"].n);
  EXPECT_EQ(despues["salud"].n, 200);
  harness::Json pilas = d[2]["instances"];
  // The order matters too: the gold is listed first, then the item.
  ASSERT_EQ(pilas.size(), 2u);
  EXPECT_EQ(pilas[0]["kind"].s, "oro");
  EXPECT_EQ(pilas[0]["valor"].n, 1600);
  EXPECT_EQ(pilas[1]["kind"].s, "item");
  EXPECT_EQ(pilas[1]["indice"].n, 53);
  EXPECT_EQ(pilas[1]["x"].n, 1424);
  EXPECT_EQ(pilas[1]["y"].n, 1808);
}

TEST(DriverProgram, TheCreaturesOfARoomComeBackWithTheirHealthAndPlaces) {
  harness::TempDir dir;
  std::vector<harness::Json> d = runScript("memoria_de_criaturas.txt", dir);
  ASSERT_EQ(d.size(), 3u);
  // Shows that the player really left. Without it, a walk that never crossed the edge would make
  // the comparison below pass for nothing.
  EXPECT_NE(d[1]["room"].n, 67);
  harness::Json antes = d[0]["instances"], despues = d[2]["instances"];
  ASSERT_EQ(despues.size(), antes.size());
  // Creatures are paired by position in the list, so they must also come back in the same order.
  for (size_t k = 0; k < antes.size(); ++k) {
    EXPECT_EQ(despues[k]["kind"].s, antes[k]["kind"].s);
    EXPECT_EQ(despues[k]["salud"].n, antes[k]["salud"].n);
    double dx = std::abs(despues[k]["x"].n - antes[k]["x"].n),
           dy = std::abs(despues[k]["y"].n - antes[k]["y"].n);
    // The two distances are added, so one cell along a single axis passes with 32 while a diagonal
    // step, 32 + 32 = 64, does not.
    EXPECT_LE(dx + dy, 32) << "at most the cell it was stepping into";
  }
  // A fixed value beside the comparisons, which would also hold if both dumps had the same wrong
  // health.
  EXPECT_EQ(despues[0]["salud"].n, 500);
}

TEST(DriverProgram, AScrollLearnedCastsADartThatKillsThenTheDruidMeditates) {
  harness::TempDir dir;
  std::vector<harness::Json> d = runScript("aprender_y_lanzar.txt", dir);
  ASSERT_EQ(d.size(), 4u);
  // Each dump looks at something else: the spell book, the snake, the piles on the ground and last
  // the player.
  harness::Json libro = d[0]["instances"][0];
  EXPECT_EQ(libro["indiceHechizos"][0].n, 5) << "Dardo Mágico in the first slot";
  harness::Json serpiente = d[1]["instances"];
  ASSERT_EQ(serpiente.size(), 1u);
  EXPECT_LT(serpiente[0]["salud"].n, 22) << "the first dart hurt it";
  harness::Json pilas = d[2]["instances"];
  // After the second dart the single instance must be gold.
  ASSERT_EQ(pilas.size(), 1u);
  EXPECT_EQ(pilas[0]["kind"].s, "oro");
  EXPECT_EQ(pilas[0]["valor"].n, 60) << "the snake's gold";
  harness::Json pj = d[3]["instances"][0];
  EXPECT_EQ(pj["meditando"].n, 1);
  EXPECT_GT(pj["mana"].n, 0);
  EXPECT_GT(pj["experiencia"].n, 0);
  EXPECT_TRUE(std::filesystem::exists(dir.path() + "/libro_de_hechizos.png"));
  EXPECT_TRUE(std::filesystem::exists(dir.path() + "/dardo_magico.png"));
}

TEST(DriverProgram, OptionsSwitchedOffAndOnAgainLeaveTheWorldAsItWas) {
  harness::TempDir dir;
  std::vector<harness::Json> d = runScript("opciones_ida_y_vuelta.txt", dir);
  ASSERT_EQ(d.size(), 3u);
  // A kind missing from the counts is taken as zero, so a kind that is switched off may be left
  // out of the dump or listed with 0.
  auto cuenta = [&](size_t k, const char* kind) {
    harness::Json c = d[k]["counts"];
    return c.has(kind) ? c[kind].n : 0.0;
  };
  for (const char* kind : {"particula", "nubes", "pez"}) {
    // There must be some to begin with, or the two checks below would pass in a world that never
    // had any.
    EXPECT_GT(cuenta(0, kind), 0) << kind;
    EXPECT_EQ(cuenta(1, kind), 0) << kind << " off";
    EXPECT_EQ(cuenta(2, kind), cuenta(0, kind)) << kind << " back";
  }
  harness::Json o = d[2]["objects"]["opciones"];
  EXPECT_EQ(o["opcionParticulas"].n, 1);
  EXPECT_EQ(o["opcionNubes"].n, 1);
  EXPECT_EQ(o["opcionPeces"].n, 1);
}

}  // namespace

namespace {

// Compares two values down to their innermost items, in order. Numbers must be exactly equal, with
// no tolerance, since a loaded game has to give back what was saved. The sizes are compared before
// the loop, which then can index both lists.
bool mismoValor(const harness::Json& a, const harness::Json& b) {
  if (a.type != b.type || a.n != b.n || a.s != b.s || a.b != b.b ||
      a.items.size() != b.items.size())
    return false;
  for (size_t i = 0; i < a.items.size(); ++i)
    if (!mismoValor(a.items[i], b.items[i])) return false;
  return true;
}

TEST(DriverProgram, AGameSavedFromThePauseIsTheGamePlayedFromTheSelectionScreen) {
  harness::TempDir dir;
  std::vector<harness::Json> d = runScript("guardar_y_cargar.txt", dir);
  // In order: the game before saving, just after it, the main menu, and the game once loaded.
  ASSERT_EQ(d.size(), 4u);
  const harness::Json& antes = d[0];
  const harness::Json& guardada = d[1];
  const harness::Json& menu = d[2];
  const harness::Json& despues = d[3];

  EXPECT_TRUE(hayTexto(guardada, "Partida guardada"));
  EXPECT_EQ(menu["roomName"].s, "rm_menuPrincipal");
  EXPECT_FALSE(menu["counts"].has("pj")) << "the play set ends with the game";

  EXPECT_EQ(despues["room"].n, antes["room"].n);
  // Loading must make exactly one player, not add a second.
  EXPECT_EQ(despues["counts"]["pj"].n, 1);
  const harness::Json& pj0 = antes["objects"]["pj"];
  EXPECT_GT(pj0["experiencia"].n, 0) << "the fight counted";
  // A new game puts the player at x 1296, as the menu test shows. Being elsewhere, and with
  // experience, means that a load which merely began a new game could not pass.
  EXPECT_EQ(pj0["x"].n, 1232) << "the walk counted";
  // The fields that must survive, grouped by the object that holds them. A field added to the save
  // is covered once its name is listed here.
  const std::pair<const char*, std::vector<const char*>> campos[] = {
      {"pj", {"x",
              "y",
              "nombre",
              "raza",
              "genero",
              "clase",
              "sprCabeza",
              "nivel",
              "experiencia",
              "salud",
              "saludMax",
              "mana",
              "energia",
              "oro",
              "atributos",
              "skills",
              "skillsLibres",
              "direccion",
              "armaActual",
              "ropaActual",
              "desnudo",
              "roomRuna",
              "pk"}},
      {"inventario", {"indiceInv", "cantInv", "equipadoInv", "nombreInv"}},
      {"hechizos", {"indiceHechizos", "nombreHechizos"}},
      {"banco", {"indiceNpc", "cantNpc", "nombreNpc"}},
  };
  for (const auto& [kind, nombres] : campos)
    for (const char* campo : nombres)
      EXPECT_TRUE(mismoValor(antes["objects"][kind][campo], despues["objects"][kind][campo]))
          << kind << "." << campo;
  // Two empty banks would compare equal above, so one slot is checked by its name.
  EXPECT_EQ(despues["objects"]["banco"]["nombreNpc"][2].s, "Manzanas");
  EXPECT_TRUE(std::filesystem::exists(dir.path() + "/seleccion.png"));
}

}  // namespace

namespace {

// Returns a pointer into the table itself, hence the loop by reference: the address of a copy
// would be dead on return. A name that isn't in the table gives null.
const data::FilaNombreIA* filaDelNombre(const std::string& nombre) {
  for (const auto& f : data::kNombresIA)
    if (nombre == f.nombre) return &f;
  return nullptr;
}

TEST(DriverProgram, TheSpawnersMainFiringLogsInPlayersWhoStayInTheirRecordsWhileThePlayerIsAway) {
  harness::TempDir dir;
  std::vector<harness::Json> d = runScript("ingreso_de_personas.txt", dir);
  ASSERT_EQ(d.size(), 7u);
  EXPECT_FALSE(d[1]["counts"].has("persona")) << "the first firing lost its draw";
  const double nuevas = d[2]["counts"]["persona"].n;
  // How many log in is drawn at random, so a range is accepted here, and later checks use the
  // number that really came.
  EXPECT_GE(nuevas, 2);
  EXPECT_LE(nuevas, 4);
  const harness::Json& personas = d[3]["instances"];
  ASSERT_EQ(static_cast<double>(personas.items.size()), nuevas);
  const harness::Json& vista = d[2]["view"];
  const double vx = vista[0].n, vy = vista[1].n, vw = vista[2].n, vh = vista[3].n;
  int cercanas = 0;
  std::vector<std::string> nombres;
  for (const harness::Json& ia : personas.items) {
    const data::FilaNombreIA* f = filaDelNombre(ia["nombre"].s);
    // An ASSERT, because the row is dereferenced just below for the head.
    ASSERT_NE(f, nullptr) << ia["nombre"].s;
    nombres.push_back(ia["nombre"].s);
    EXPECT_EQ(ia["pk"].n, 0);
    // Head sprites start at 402, as in the new game test: a row with cabeza 56 would give 458.
    EXPECT_EQ(ia["sprCabeza"].n, 402 + f->cabeza);
    bool conEfecto = false;
    // Looks for an instance in the fifth dump whose padre is this player's id, wherever it stands
    // in the list.
    for (const harness::Json& e : d[4]["instances"].items)
      conEfecto = conEfecto || e["padre"].n == ia["id"].n;
    EXPECT_TRUE(conEfecto) << ia["nombre"].s;
    const double x = ia["x"].n, y = ia["y"].n;
    // Counts the players inside the view widened by a quarter on each side, edges included. For a
    // view 640 wide that runs from vx - 160 to vx + 800.
    cercanas +=
        x >= vx - vw / 4 && x <= vx + vw + vw / 4 && y >= vy - vh / 4 && y <= vy + vh + vh / 4;
  }
  int logins = 0;
  // Sound 30 must appear once for each player counted as near, so the ones who come in farther
  // away add none.
  for (const harness::Json& snd : d[2]["sounds"].items) logins += snd.n == 30;
  EXPECT_EQ(logins, cercanas);
  // Away: nobody in the next room, their records kept.
  EXPECT_NE(d[5]["room"].n, 83);
  EXPECT_FALSE(d[5]["counts"].has("persona"));
  int guardadas = 0;
  // A record whose first value is -1 is free. The ones in use must still match the number who came
  // in, though no persona exists in this room.
  for (const harness::Json& r : d[5]["objects"]["personas_mundo"]["globalIA"].items)
    guardadas += r[0].n != -1;
  EXPECT_EQ(guardadas, nuevas);
  // Back in Ringville, the same players.
  std::vector<std::string> vuelta;
  for (const harness::Json& ia : d[6]["instances"].items) vuelta.push_back(ia["nombre"].s);
  // Names are compared as lists, so the same players must return in the same order, with nobody
  // added.
  EXPECT_EQ(vuelta, nombres);
}

}  // namespace

namespace {

TEST(DriverProgram, ASimulatedPlayerWalksToAnItemAndTakesItIntoItsBag) {
  harness::TempDir dir;
  std::vector<harness::Json> d = runScript("persona_busca_item.txt", dir);
  ASSERT_EQ(d.size(), 3u);
  const harness::Json& andando = d[0]["instances"][0];
  // Taken in mid-walk: the item is already chosen and its x is the target, but the player is still
  // moving.
  EXPECT_EQ(andando["yaEncontroItem"].n, 1);
  EXPECT_EQ(andando["moviendose"].n, 1);
  EXPECT_EQ(andando["xObjetivo"].n, 1360);
  const harness::Json& llegada = d[1]["instances"][0];
  EXPECT_EQ(llegada["x"].n, 1360);
  EXPECT_EQ(llegada["y"].n, 1872);
  bool enLaBolsa = false;
  // vecItems and cantItems run side by side, so item 101 and its amount of 3 must be found in the
  // same slot.
  for (size_t i = 0; i < llegada["vecItems"].items.size(); ++i)
    enLaBolsa = enLaBolsa || (llegada["vecItems"][i].n == 101 && llegada["cantItems"][i].n == 3);
  EXPECT_TRUE(enLaBolsa);
  EXPECT_TRUE(d[2]["instances"].items.empty()) << "the item left the ground";
}

}  // namespace
