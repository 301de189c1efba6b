// The pause screen: the sleeping world, taps handled a frame late at point 0 only, the
// statistics copied at opening, the world map and its marker, saving (and its refusals),
// resuming, and leaving to the main menu without a trace of the old game.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "art/frontend_pausa.h"
#include "creatures/npc_prueba.h"
#include "data/room_table.h"
#include "game/ini_access.h"
#include "frontend/partidas.h"
#include "frontend/pausa.h"
#include "harness/scenario.h"
#include "harness/temp_dir.h"
#include "harness/worker_hold.h"
#include "game/botones_hud.h"
#include "game/controllers.h"
#include "game/flechas.h"
#include "game/opcion_sonido.h"
#include "game/teclas.h"
#include "platform/common/recording_audio.h"
#include "player/alinear_pj.h"
#include "game/pj.h"
#include "game/persona.h"
#include "world/clima.h"
#include "world/control_musica.h"
#include "game/pausa_activa.h"
#include "map/map_predicates.h"

namespace {

namespace lay = art::pause;

constexpr int kRingville = data::kRmRingville;
constexpr int kMina = 87;  // an iron mine, under ground

const int kControladores[] = {
    kinds::opciones,        kinds::control_vista,  kinds::control_opciones,
    kinds::control_devices, kinds::control_musica, kinds::sonido_mar,
    kinds::opcion_sonido,   kinds::opcion_musica,  kinds::control_notificacion_torneos,
};

struct Texto {
  std::string texto;
  rt::Color color;
  double x, y;
};

class Pausa : public ::testing::Test {
 protected:
  explicit Pausa(int room = kRingville, std::string_view setup = "") : s(setup), room_(room) {}
  void SetUp() override { p = s.newGame(room_); }

  harness::Scenario s;
  game::pj* p = nullptr;

  game::pausa* pausa() { return s.rt().the<game::pausa>(); }
  bool pausado() { return !game::noEstaEnPausa(s.rt()); }
  platform::RecordingAudio& audio() {
    return *dynamic_cast<platform::RecordingAudio*>(&s.rt().audio());
  }
  game::pausa& abrir() {
    s.run("tap boton_pausa\nframes 2");
    EXPECT_TRUE(pausado());
    return *pausa();
  }
  // Touch point `punto` put down at (x, y) relative to the view, and lifted a frame later.
  void tocar(double x, double y, int punto = 0) {
    bajar(x, y, punto);
    s.run("frames 1\ntouch up " + std::to_string(punto) + "\nframes 1");
  }
  void bajar(double x, double y, int punto = 0) {
    const rt::View& v = s.rt().view(0);
    s.run("touch down " + std::to_string(punto) + " " + num(v.x + x) + " " + num(v.y + y));
  }
  static std::string num(double v) { return rt::Ini::formatNumber(v); }
  static double centroX(const lay::Area& a) { return (a.x0 + a.x1) / 2.0; }
  static double centroY(const lay::Area& a) { return (a.y0 + a.y1) / 2.0; }
  void tocarArea(const lay::Area& a) { tocar(centroX(a), centroY(a)); }
  // The texts the last frame drew, in order.
  std::vector<Texto> textos() {
    std::vector<Texto> t;
    for (const rt::DrawCmd& c : s.rt().canvas().commands())
      if (c.type == rt::DrawCmd::Text) t.push_back({c.text, c.color, c.x, c.y});
    return t;
  }
  const Texto* texto(const std::string& buscado) {
    static Texto hallado;
    for (const Texto& t : textos())
      if (t.texto == buscado) return &(hallado = t);
    return nullptr;
  }
  // Every instance that is active now, other than the nine global controllers.
  std::set<int> kindsActivos() {
    std::set<int> k;
    for (rt::Instance* i : s.rt().instances()) {
      if (!i->active()) continue;
      bool controlador = std::any_of(std::begin(kControladores), std::end(kControladores),
                                     [&](int c) { return s.rt().isA(*i, c); });
      if (!controlador) k.insert(i->kindNumber());
    }
    return k;
  }
  std::set<int> soloLaPausa(bool conMarcador = true) {
    std::set<int> k{kinds::pausa};
    if (conMarcador) k.insert(kinds::borde_mapa);
    return k;
  }

 private:
  int room_;
};

class PausaBajoTierra : public Pausa {
 protected:
  PausaBajoTierra() : Pausa(kMina) {}
};

// The pause puts the world to sleep: no timer of a creature counts, the sounds stop, only the
// pause, its marker and the global controllers run; a tap on the resume button wakes it all
// one frame after it lands.
TEST_F(Pausa, ThePauseStopsPlayUntilTheResumeButtonIsTapped) {
  auto* bicho = s.rt().create<game::npc_prueba>(p->x + 160, p->y);
  bicho->alarm[11] = 100;
  auto& seg = *s.rt().the<game::seguro>();
  ASSERT_EQ(seg.activo, 1);
  size_t llamadas = audio().calls().size();
  abrir();
  bool pauso = false;
  for (size_t i = llamadas; i < audio().calls().size(); ++i)
    pauso = pauso || audio().calls()[i].op == rt::AudioCall::PauseAll;
  EXPECT_TRUE(pauso);
  EXPECT_EQ(kindsActivos(), soloLaPausa());
  for (int k : kControladores)
    if (rt::Instance* c = s.rt().firstOf(k, true)) {
      EXPECT_TRUE(c->active()) << k;
    }
  double cuenta = bicho->alarm[11];
  s.frames(30);
  EXPECT_EQ(bicho->alarm[11], cuenta);

  bajar(centroX(lay::kResume), centroY(lay::kResume));
  s.frames(1);
  EXPECT_TRUE(pausado()) << "a tap is handled one frame after it lands";
  s.run("touch up 0\nframes 1");
  EXPECT_FALSE(pausado());
  EXPECT_EQ(seg.activo, 1) << "no button of play took the tap";
  EXPECT_EQ(s.rt().count<game::borde_mapa>(), 0);
  EXPECT_TRUE(bicho->active());
  EXPECT_TRUE(p->active());
  s.frames(5);
  EXPECT_EQ(bicho->alarm[11], cuenta - 5) << "its timer counts again";
}

// The view fills the whole surface while paused and is given back on resume.
TEST_F(Pausa, TheViewFillsTheSurfaceAndIsGivenBack) {
  const rt::View antes = s.rt().view(0);
  abrir();
  const rt::View& v = s.rt().view(0);
  EXPECT_EQ(v.w, 600);
  EXPECT_EQ(v.h, 360);
  EXPECT_EQ(v.port.w, 600);
  EXPECT_EQ(v.port.h, 360);
  EXPECT_EQ(v.x, antes.x) << "the corner stays where the pause found it";
  EXPECT_EQ(v.y, antes.y);
  EXPECT_FALSE(s.rt().view(1).visible);
  EXPECT_EQ(s.rt().surfaceLogicalWidth(), 600);
  EXPECT_EQ(s.rt().surfaceLogicalHeight(), 360);
  EXPECT_EQ(pausa()->wViewInicio, antes.w);
  EXPECT_EQ(pausa()->hViewInicio, antes.h);
  tocarArea(lay::kResume);
  ASSERT_FALSE(pausado());
  EXPECT_EQ(s.rt().view(0).w, antes.w);
  EXPECT_EQ(s.rt().view(0).h, antes.h);
  EXPECT_EQ(s.rt().view(0).port.h, antes.port.h);
  EXPECT_TRUE(s.rt().view(1).visible);
  EXPECT_EQ(s.rt().surfaceLogicalHeight(), 384);
}

// Only point 0 counts: another finger on any button, or mid-screen, does nothing.
TEST_F(Pausa, OnlyTouchPointZeroCounts) {
  abrir();
  const std::string nombre = pausa()->nombreMapaPausa;
  const lay::Area medio{300, 180, 300, 180};
  for (const lay::Area* a : {&lay::kResume, &lay::kSave, &lay::kExit, &medio}) {
    bajar(centroX(*a), centroY(*a), 1);
    s.run("frames 3\ntouch up 1\nframes 3");
    EXPECT_TRUE(pausado());
    EXPECT_EQ(s.rt().room(), kRingville);
    EXPECT_EQ(pausa()->dibuja, 0);
  }
  tocar(330, 100, 1);  // the map's first cell
  EXPECT_EQ(pausa()->nombreMapaPausa, nombre);
}

// The tap acts where point 0 is when its frame comes, not where it landed.
TEST_F(Pausa, ATapActsWherePointZeroIsAFrameLater) {
  abrir();
  bajar(330, 100);  // cell (0, 0)
  s.frames(1);
  EXPECT_EQ(pausa()->nombreMapaPausa, "Ringville - M. 115") << "nothing happens at once";
  s.run("touch move 0 " + num(s.rt().view(0).x + 500) + " " + num(s.rt().view(0).y + 300) +
        "\nframes 1\ntouch up 0\nframes 1");
  EXPECT_EQ(pausa()->nombreMapaPausa, "Océano - M. 144");
}

// Opening: the player's cell is marked and named; the statistics are copies taken then.
TEST_F(Pausa, OpeningMarksThePlayersCellAndCopiesTheStatistics) {
  p->skills[0] = 12;
  p->experiencia = 40;
  p->nivel = 3;
  p->ciudadanosMatados = 3;
  p->criminalesMatados = 4;
  p->clase = 7;
  p->atributos = {18, 17, 16, 15, 14};
  auto& z = abrir();
  const rt::View& v = s.rt().view(0);
  EXPECT_EQ(z.roomDesconocida, 0);
  EXPECT_EQ(z.nombreMapaPausa, "Ringville - M. 115");
  auto* borde = s.rt().the<game::borde_mapa>();
  ASSERT_NE(borde, nullptr);
  EXPECT_DOUBLE_EQ(borde->x, v.x + 326 + 6 * 14.75);
  EXPECT_DOUBLE_EQ(borde->y, v.y + 95 + 9 * 17.25);
  EXPECT_EQ(z.nombrePJ, p->nombre);
  EXPECT_EQ(z.IACerca, 0);
  EXPECT_EQ(z.pudoGuardar, 1);
  EXPECT_EQ(z.dibuja, 0);

  // The player changes while paused (a load would); the screen keeps what it copied.
  p->skills[0] = 99;
  p->criminalesMatados = 50;
  s.frames(1);
  auto t = textos();
  auto primera =
      std::find_if(t.begin(), t.end(), [](const Texto& x) { return x.texto == "Magia: 12"; });
  ASSERT_NE(primera, t.end());
  EXPECT_DOUBLE_EQ(primera->x, v.x + 96);
  const std::vector<std::string> estado = {
      "Experiencia: 40/" + num(p->expLvl[3]),
      "Fuerza: 18",
      "Agilidad: 17",
      "Inteligencia: 16",
      "Carisma: 15",
      "Constitución: 14",
      "Clase: Mago",
      "Personas matadas: 7",
      "Ciudadanos matados: 3",
      "Criminales matados: 4",
  };
  std::vector<std::string> dibujado;
  for (const Texto& x : t) dibujado.push_back(x.texto);
  auto desde = std::find(dibujado.begin(), dibujado.end(), estado[0]);
  ASSERT_NE(desde, dibujado.end());
  ASSERT_GE(dibujado.end() - desde, static_cast<long>(estado.size()));
  EXPECT_EQ(std::vector<std::string>(desde, desde + estado.size()), estado);
  // Lines 8 pixels apart from y 264, top-aligned.
  const Texto* fuerza = texto("Fuerza: 18");
  ASSERT_NE(fuerza, nullptr);
  EXPECT_DOUBLE_EQ(fuerza->y, v.y + 264 + 8);
  EXPECT_NE(texto("Resistencia Mágica: " + num(p->skills[17])), nullptr);
}

// A tap on the grid names that cell and moves the marker there; the bands include both
// outer bounds and each band's lower edge.
TEST_F(Pausa, AMapTapNamesItsCellAndMovesTheMarker) {
  struct Caso {
    double x, y;
    int fila, columna;
    const char* nombre;
  };
  const Caso casos[] = {
      {326, 95, 0, 0, "Océano - M. 1"},
      {503, 302, 11, 11, "Océano - M. 144"},
      {326 + 7 * 14.75, 95, 0, 7, "Bosques Helados - M. 8"},
      {326 + 6 * 14.75 - 0.25, 95 + 9 * 17.25, 9, 5, "Gran Selva Húmeda - M. 114"},
      {326 + 6 * 14.75 + 7, 95 + 9 * 17.25 + 8, 9, 6, "Ringville - M. 115"},
      {326 + 162.25, 95 + 189.75, 11, 11, "Océano - M. 144"},
      {326 + 162.2, 95 + 189.7, 10, 10, "Océano - M. 131"},
  };
  auto& z = abrir();
  const rt::View v = s.rt().view(0);
  for (const Caso& c : casos) {
    tocar(c.x, c.y);
    ASSERT_TRUE(pausado());
    EXPECT_EQ(z.nombreMapaPausa, c.nombre) << c.x << ", " << c.y;
    auto* borde = s.rt().the<game::borde_mapa>();
    ASSERT_NE(borde, nullptr);
    EXPECT_EQ(s.rt().count<game::borde_mapa>(), 1);
    EXPECT_DOUBLE_EQ(borde->x, v.x + 326 + c.columna * 14.75) << c.nombre;
    EXPECT_DOUBLE_EQ(borde->y, v.y + 95 + c.fila * 17.25) << c.nombre;
  }
  // Just outside the grid nothing changes.
  for (auto [x, y] : {std::pair{325.5, 200.0}, {503.5, 200.0}, {400.0, 94.5}, {400.0, 302.5}}) {
    tocar(x, y);
    EXPECT_EQ(z.nombreMapaPausa, "Océano - M. 131") << x << ", " << y;
  }
  EXPECT_EQ(z.dibuja, 0);
  EXPECT_EQ(kindsActivos(), soloLaPausa());
}

// Under ground: the second picture, no marker, "Ubicación desconocida", and map taps do
// nothing.
TEST_F(PausaBajoTierra, TheMapIsUnknownAndTapsOnItDoNothing) {
  ASSERT_EQ(s.rt().room(), kMina);
  auto& z = abrir();
  EXPECT_EQ(z.roomDesconocida, 1);
  EXPECT_EQ(z.nombreMapaPausa, "Ubicación desconocida");
  EXPECT_EQ(s.rt().count<game::borde_mapa>(), 0);
  tocar(421, 258);
  EXPECT_EQ(z.nombreMapaPausa, "Ubicación desconocida");
  EXPECT_EQ(s.rt().count<game::borde_mapa>(), 0);
  int frame = -1;
  for (const rt::DrawCmd& c : s.rt().canvas().commands())
    if (c.type == rt::DrawCmd::Sprite && c.sprite == art::kSprMapaPausa) frame = c.frame;
  EXPECT_EQ(frame, art::kFrameMapaDesconocido);
  EXPECT_NE(texto("Ubicación"), nullptr) << "wrapped at 60 pixels";
  EXPECT_NE(texto("desconocida"), nullptr);
  EXPECT_EQ(kindsActivos(), soloLaPausa(false));
}

// The save result stands in the bay at the top edge of the pause's frame, not across the frame.
void enLaBahia(harness::Scenario& s, const char* mensaje) {
  const rt::View& v = s.rt().view(0);
  auto cajas = harness::drawnTextBoxes(s.rt(), mensaje);
  ASSERT_EQ(cajas.size(), 1u) << mensaje;
  const lay::Area& b = lay::kMessageBay;
  EXPECT_TRUE(cajas[0].inside(v.x + b.x0, v.y + b.y0, v.x + b.x1, v.y + b.y1))
      << mensaje << ": " << cajas[0];
}

// A successful save writes the character's slot and shows the green message for 80 frames, from
// the frame after the tap's, which takes up the written file.
TEST_F(Pausa, ASuccessfulSaveWritesTheSlotAndShowsItInGreen) {
  abrir();
  tocarArea(lay::kSave);
  EXPECT_EQ(pausa()->dibuja, 0);
  s.frames(1);
  EXPECT_EQ(pausa()->pudoGuardar, 1);
  EXPECT_EQ(pausa()->dibuja, 1);
  EXPECT_EQ(game::nombreEnPartida(1, ""), p->nombre);
  const Texto* t = texto(game::kTextoGuardada);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->color, (rt::Color{0, 255, 0}));
  enLaBahia(s, game::kTextoGuardada);
  s.frames(79);  // shown for 80 frames
  EXPECT_EQ(pausa()->dibuja, 1);
  s.frames(1);
  EXPECT_EQ(pausa()->dibuja, 0);
  EXPECT_EQ(texto(game::kTextoGuardada), nullptr);
  EXPECT_TRUE(pausado()) << "the pause stays open";
}

// The gold a slot holds, -1 when it holds none or cannot be read.
double oroEnPartida(rt::Runtime& r, int n) {
  auto texto = game::dec(r, game::archivoPartida(n));
  rt::Ini ini;
  if (texto) ini.parse(*texto);
  return ini.readNumber("obj_pj", "oro", -1);
}

// The slot files in the folder, temporary ones included.
std::set<std::string> archivosDePartida(const std::string& carpeta) {
  std::set<std::string> archivos;
  for (auto& e : std::filesystem::directory_iterator(carpeta))
    if (e.path().filename().string().rfind("partida", 0) == 0)
      archivos.insert(e.path().filename().string());
  return archivos;
}

// As in the window's game, the frames do not wait for the disk: while the worker is held up the
// frames run on and no message shows; once the file is in place the result is taken up at the
// start of the next frame, before its input.
TEST_F(Pausa, TheSaveResultIsTakenUpAtTheStartOfTheFrameAfterTheFileIsInPlace) {
  s.rt().setFramesWaitForWorker(false);
  abrir();
  s.rt().worker().hold();
  tocarArea(lay::kSave);
  s.frames(5);
  EXPECT_EQ(pausa()->dibuja, 0);
  EXPECT_EQ(texto(game::kTextoGuardada), nullptr);
  EXPECT_FALSE(s.rt().storage().exists(game::archivoPartida(1)));
  s.rt().worker().release();
  s.rt().worker().waitIdle();
  EXPECT_EQ(game::nombreEnPartida(1, ""), p->nombre);
  EXPECT_EQ(pausa()->dibuja, 0) << "nothing is taken up between frames";
  EXPECT_NE(p->partidaPropia, 1);
  int alEmpezar = -1;
  s.rt().phaseHook = [&](rt::Phase f) {
    if (f == rt::Phase::Input) alEmpezar = pausa()->dibuja;
  };
  s.frames(1);
  s.rt().phaseHook = nullptr;
  EXPECT_EQ(alEmpezar, 1);
  EXPECT_EQ(pausa()->pudoGuardar, 1);
  EXPECT_EQ(p->partidaPropia, 1);
  EXPECT_NE(texto(game::kTextoGuardada), nullptr);
}

// A write that fails at any step shows the red message once the failure is known, and the
// previous save stays whole, with no file of the stopped write left beside it.
TEST_F(Pausa, AFailedWriteShowsTheRedMessageAndKeepsThePreviousSave) {
  using Paso = rt::Storage::FailStep;
  abrir();
  p->oro = 100;
  tocarArea(lay::kSave);
  s.frames(1);
  ASSERT_EQ(pausa()->pudoGuardar, 1);
  for (Paso paso : {Paso::Open, Paso::Write, Paso::Flush, Paso::Rename}) {
    SCOPED_TRACE(static_cast<int>(paso));
    p->oro = 200;
    s.rt().storage().failNextWrite(paso);
    tocarArea(lay::kSave);
    EXPECT_EQ(pausa()->dibuja, 0) << "the earlier result does not stand for this save";
    s.frames(1);
    EXPECT_EQ(pausa()->pudoGuardar, 0);
    EXPECT_EQ(pausa()->dibuja, 1);
    const Texto* t = texto(game::kTextoNoGuardada);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->color, (rt::Color{255, 0, 0}));
    enLaBahia(s, game::kTextoNoGuardada);
    EXPECT_EQ(oroEnPartida(s.rt(), 1), 100);
    EXPECT_EQ(archivosDePartida(s.rt().storage().root()), std::set<std::string>{"partida1.ini"});
  }
}

// A save asked while another is under way starts only once the first is in place (one writer
// on the slot at a time), and the results come in the order the saves were asked.
TEST_F(Pausa, ASecondSaveWaitsForTheOneUnderWay) {
  s.rt().setFramesWaitForWorker(false);
  abrir();
  s.rt().worker().hold();
  s.rt().storage().stopAfterChanges(1);  // the first save's write goes through, the second's not
  p->oro = 100;
  tocarArea(lay::kSave);
  ASSERT_FALSE(s.rt().storage().exists(game::archivoPartida(1)));
  p->oro = 200;
  std::thread abridor = harness::releaseSoon(s.rt().worker());
  tocarArea(lay::kSave);
  EXPECT_EQ(oroEnPartida(s.rt(), 1), 100) << "the second began once the first was in place";
  abridor.join();
  s.rt().worker().waitIdle();
  s.frames(1);
  s.rt().storage().stopAfterChanges(-1);
  EXPECT_EQ(pausa()->pudoGuardar, 0) << "the second's result is the one left standing";
  EXPECT_EQ(pausa()->dibuja, 1);
  EXPECT_EQ(oroEnPartida(s.rt(), 1), 100);
  EXPECT_EQ(archivosDePartida(s.rt().storage().root()), std::set<std::string>{"partida1.ini"});
}

// Quitting waits for a save under way: ending the program (Escape, then the game torn down, as
// the window's close and the driver's quit end it) and leaving to the main menu.
TEST(PausaGuardar, QuittingWaitsForTheSaveUnderWay) {
  for (bool alMenu : {false, true}) {
    SCOPED_TRACE(alMenu ? "to the menu" : "Escape");
    harness::TempDir carpeta;
    auto s = std::make_unique<harness::Scenario>("storage " + carpeta.path());
    const std::string nombre = s->newGame(kRingville)->nombre;
    s->rt().setFramesWaitForWorker(false);
    s->run("tap boton_pausa\nframes 2");
    s->rt().worker().hold();
    auto tocar = [&](const lay::Area& a) {
      const rt::View& v = s->rt().view(0);
      s->run("touch down 0 " + rt::Ini::formatNumber(v.x + (a.x0 + a.x1) / 2) + " " +
             rt::Ini::formatNumber(v.y + (a.y0 + a.y1) / 2) + "\nframes 1\ntouch up 0\nframes 1");
    };
    tocar(lay::kSave);
    ASSERT_TRUE(archivosDePartida(carpeta.path()).empty()) << "held back";
    std::thread abridor;
    if (alMenu) {
      abridor = harness::releaseSoon(s->rt().worker());
      tocar(lay::kExit);
      EXPECT_EQ(s->rt().room(), data::kRmMenuPrincipal);
    } else {
      s->run("key down 27\nframes 1");
      EXPECT_TRUE(s->ended());
      s.reset();
    }
    EXPECT_EQ(archivosDePartida(carpeta.path()), std::set<std::string>{"partida1.ini"});
    rt::Storage st(carpeta.path());
    auto crudo = st.readAll("partida1.ini");
    ASSERT_TRUE(crudo.has_value());
    rt::Ini ini;
    ini.parse(game::decodificarLineas(*crudo));
    EXPECT_EQ(ini.readText("obj_pj", "nombre", ""), nombre);
    if (abridor.joinable()) abridor.join();
    if (s) s->frames(2);  // the result lands with the pause gone
  }
}

// The buttons' hit areas include both bounds; one pixel past them is nothing.
TEST(PausaBotones, EachButtonAnswersOnItsBoundsAndNotPastThem) {
  enum Efecto { kNada, kGuarda, kSale, kReanuda };
  struct Caso {
    double x, y;
    Efecto efecto;
  };
  const Caso casos[] = {
      {229, 315, kGuarda}, {357, 346, kGuarda}, {228, 330, kNada}, {358, 330, kNada},
      {300, 314, kNada},   {300, 347, kNada},   {409, 315, kSale}, {537, 346, kSale},
      {408, 330, kNada},   {538, 330, kNada},   {16, 6, kReanuda}, {69, 29, kReanuda},
      {15, 20, kNada},     {70, 20, kNada},     {40, 5, kNada},    {40, 30, kNada},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
    harness::Scenario s;
    s.newGame(kRingville);
    s.run("tap boton_pausa\nframes 2");
    auto* z = s.rt().the<game::pausa>();
    ASSERT_NE(z, nullptr);
    const rt::InstanceId id = z->id;
    const rt::View& v = s.rt().view(0);
    s.run("touch down 0 " + rt::Ini::formatNumber(v.x + c.x) + " " +
          rt::Ini::formatNumber(v.y + c.y) + "\nframes 1\ntouch up 0\nframes 2");
    auto* sigue = s.rt().get<game::pausa>(id);  // the exit frees it
    EXPECT_EQ(sigue && sigue->dibuja == 1, c.efecto == kGuarda);
    EXPECT_EQ(s.rt().room() == data::kRmMenuPrincipal, c.efecto == kSale);
    EXPECT_EQ(!sigue && s.rt().room() == kRingville, c.efecto == kReanuda);
  }
}

// Refusals: an agitated simulated player at opening (even calm by now), the name that marks
// a damaged slot, nine slots of other characters. Nothing is written; the red message shows.
TEST(PausaGuardar, ARefusedSaveWritesNothingAndSaysWhy) {
  struct Caso {
    const char* nombre;
    bool agitado, reservado, slotsLlenos;
    const char* mensaje;
  };
  const Caso casos[] = {
      {"agitated", true, false, false, game::kTextoEnemigosCerca},
      {"reserved name", false, true, false, game::kTextoNoGuardada},
      {"no free slot", false, false, true, game::kTextoNoGuardada},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    harness::Scenario s;
    for (int n = 1; c.slotsLlenos && n <= game::kPartidas; ++n)
      ASSERT_TRUE(game::enc(s.rt(), game::archivoPartida(n),
                            "[obj_pj]\nnombre=\"Otro" + std::to_string(n) + "\"\n"));
    game::pj* p = s.newGame(kRingville);
    if (c.reservado) p->nombre = game::kNombreReservado;
    game::persona* ia = nullptr;
    if (c.agitado) {
      ia = s.rt().create<game::persona>(p->x + 64, p->y);
      ia->agitando = true;
    }
    s.run("tap boton_pausa\nframes 2");
    auto* z = s.rt().the<game::pausa>();
    ASSERT_NE(z, nullptr);
    if (ia) ia->agitando = false;  // calm now: the refusal still holds
    const rt::View& v = s.rt().view(0);
    s.run("touch down 0 " + std::to_string(int(v.x + 293)) + " " + std::to_string(int(v.y + 330)) +
          "\nframes 1\ntouch up 0\nframes 1");
    EXPECT_EQ(z->pudoGuardar, 0);
    EXPECT_EQ(z->dibuja, 1);
    bool dibujado = false;
    for (const rt::DrawCmd& d : s.rt().canvas().commands())
      if (d.type == rt::DrawCmd::Text && d.text == c.mensaje) {
        dibujado = true;
        EXPECT_EQ(d.color, (rt::Color{255, 0, 0}));
        EXPECT_DOUBLE_EQ(d.y, v.y + 2);
      }
    EXPECT_TRUE(dibujado);
    enLaBahia(s, c.mensaje);
    for (int n = 1; n <= game::kPartidas; ++n)
      EXPECT_EQ(game::nombreEnPartida(n, "-"), c.slotsLlenos ? "Otro" + std::to_string(n) : "-");
    // A second attempt starts the 80 frames again.
    s.frames(40);
    s.run("touch down 0 " + std::to_string(int(v.x + 293)) + " " + std::to_string(int(v.y + 330)) +
          "\nframes 1\ntouch up 0\nframes 1");
    s.frames(70);
    EXPECT_EQ(z->dibuja, 1);
  }
}

// The save leaves the world asleep: whatever a save wakes goes back to sleep at the pause's
// next begin step, before any timer of it counts.
TEST_F(Pausa, AfterASaveTheWorldIsAsleepAgain) {
  auto* bicho = s.rt().create<game::npc_prueba>(p->x + 160, p->y);
  bicho->alarm[11] = 100;
  abrir();
  tocarArea(lay::kSave);
  s.frames(1);
  ASSERT_EQ(pausa()->dibuja, 1);
  EXPECT_EQ(kindsActivos(), soloLaPausa());
  double cuenta = bicho->alarm[11];
  s.rt().reactivateAll();  // as a save writer that wakes every instance would leave it
  game::crearNubes();      // and clouds never drift over the pause
  s.frames(1);
  EXPECT_EQ(kindsActivos(), soloLaPausa());
  EXPECT_EQ(s.rt().count<game::nubes>(), 0);
  EXPECT_EQ(bicho->alarm[11], cuenta);
  s.frames(10);
  EXPECT_EQ(bicho->alarm[11], cuenta);
}

// Resuming: all audio comes back only with music on; the rain sound alone comes back when it
// rains, sound is on and the sky is open; drops go when the rain stopped; the player is snapped
// to its cell; clouds come back with their option.
TEST(PausaReanudar, ResumeBringsBackWhatTheSwitchesAndTheWeatherAllow) {
  struct Caso {
    const char* nombre;
    int room;
    double musica, sonido, lloviendo, nubes;
    bool otroSuena, lluviaSuena;
    int gotas;
  };
  const Caso casos[] = {
      {"music on", kRingville, 1, 1, 1, 1, true, true, 6},
      {"music off, rain", kRingville, 0, 1, 1, 1, false, true, 6},
      {"music off, sound off", kRingville, 0, 0, 1, 0, false, false, 6},
      {"music off, rain stopped", kRingville, 0, 1, 0, 1, false, false, 0},
      {"music off, under ground", kMina, 0, 1, 1, 1, false, false, 6},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    harness::Scenario s;
    game::pj* p = s.newGame(c.room);
    auto& audio = *dynamic_cast<platform::RecordingAudio*>(&s.rt().audio());
    auto* o = s.rt().the<game::opciones>();
    s.rt().the<game::opcion_musica>()->musicaActivada = c.musica;
    s.rt().the<game::opcion_sonido>()->sonidoActivado = c.sonido;
    o->opcionNubes = c.nubes;
    game::quitarLluvia();
    game::crearLluvia(6, 0, 0);
    o->lloviendo = true;
    o->sonidoLluvia = audio.play(11, true);
    rt::SoundHandle otro = audio.play(42, true);
    s.run("tap boton_pausa\nframes 2");
    ASSERT_FALSE(game::noEstaEnPausa(s.rt()));
    EXPECT_TRUE(audio.isPaused(otro));
    EXPECT_EQ(s.rt().count<game::nubes>(), 0);
    o->lloviendo = c.lloviendo;  // the rain clock runs on while paused
    const double x0 = p->x;
    p->direccion = 3;  // facing right, five pixels into a step
    p->x += 5;
    const rt::View& v = s.rt().view(0);
    s.run("touch down 0 " + std::to_string(int(v.x + 40)) + " " + std::to_string(int(v.y + 18)) +
          "\nframes 1\ntouch up 0\nframes 1");
    ASSERT_TRUE(game::noEstaEnPausa(s.rt()));
    EXPECT_EQ(!audio.isPaused(otro), c.otroSuena);
    EXPECT_EQ(!audio.isPaused(static_cast<rt::SoundHandle>(o->sonidoLluvia)), c.lluviaSuena);
    EXPECT_EQ(s.rt().count<game::lluvia>(), c.gotas);
    EXPECT_EQ(p->x, x0 + 32) << "snapped on to the cell ahead";
    EXPECT_EQ(s.rt().count<game::nubes>(), c.nubes > 0.5 ? 1 : 0);
  }
}

// Leaving to the menu ends the game whole: nothing of it survives the room change, and a new
// game has one player and one set of arrows and keys, which a later pause and resume leaves
// alone.
TEST_F(Pausa, ExitEndsTheGameAndANewOneStartsClean) {
  s.rt().create<game::npc_prueba>(p->x + 160, p->y);
  s.rt().the<game::opciones>()->lloviendo = 1;
  abrir();
  std::vector<rt::InstanceId> viejos;
  rt::InstanceId mayor = 0;
  for (rt::Instance* i : s.rt().instances()) {
    mayor = std::max(mayor, i->id);
    bool controlador = std::any_of(std::begin(kControladores), std::end(kControladores),
                                   [&](int k) { return s.rt().isA(*i, k); });
    if (!controlador) viejos.push_back(i->id);
  }
  size_t llamadas = audio().calls().size();
  tocarArea(lay::kExit);
  EXPECT_EQ(s.rt().room(), data::kRmMenuPrincipal);
  bool paro = false;
  for (size_t i = llamadas; i < audio().calls().size(); ++i)
    paro = paro || audio().calls()[i].op == rt::AudioCall::StopAll;
  EXPECT_TRUE(paro);
  EXPECT_EQ(s.rt().the<game::control_musica>()->indxMusicaAnterior, -1);
  EXPECT_EQ(s.rt().the<game::opciones>()->lloviendo, 0);
  for (rt::InstanceId id : viejos) EXPECT_EQ(s.rt().get(id), nullptr) << id;
  EXPECT_TRUE(game::noEstaEnPausa(s.rt()));
  EXPECT_EQ(s.rt().count<game::pj>(), 0);

  p = s.newGame(kRingville);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(s.rt().count<game::pj>(), 1);
  EXPECT_EQ(s.rt().count<game::flecha_arriba>(), 1);
  EXPECT_EQ(s.rt().count<game::flecha_abajo>(), 1);
  EXPECT_EQ(s.rt().count<game::flecha_izq>(), 1);
  EXPECT_EQ(s.rt().count<game::flecha_der>(), 1);
  EXPECT_EQ(s.rt().count<game::tecla_ctrl>(), 1);
  EXPECT_EQ(s.rt().count<game::boton_pausa>(), 1);
  abrir();
  tocarArea(lay::kResume);
  ASSERT_FALSE(pausado());
  for (rt::Instance* i : s.rt().instances()) {
    bool controlador = std::any_of(std::begin(kControladores), std::end(kControladores),
                                   [&](int k) { return s.rt().isA(*i, k); });
    if (!controlador) {
      EXPECT_GT(i->id, mayor) << s.rt().kinds().name(i->kindNumber());
    }
  }
  EXPECT_EQ(s.rt().count<game::pj>(), 1);
}

// The open pause, in town and under ground, and with a save's message up, for review.
TEST(PausaReview, Screenshots) {
  const std::string dir = ::testing::TempDir();
  struct Caso {
    int room;
    bool guardar;
    const char* archivo;
  };
  for (const Caso& c :
       {Caso{kRingville, false, "pausa_ringville.png"}, Caso{kMina, false, "pausa_mina.png"},
        Caso{kRingville, true, "pausa_guardada.png"}}) {
    harness::Scenario s("display 1800 1080");
    s.newGame(c.room);
    s.run("tap boton_pausa\nframes 2");
    ASSERT_FALSE(game::noEstaEnPausa(s.rt()));
    if (c.guardar) {
      const rt::View& v = s.rt().view(0);
      s.run("touch down 0 " + std::to_string(int(v.x + 293)) + " " +
            std::to_string(int(v.y + 330)) + "\nframes 1\ntouch up 0\nframes 1");
    }
    s.run("screenshot " + dir + c.archivo);
    EXPECT_TRUE(std::filesystem::exists(dir + c.archivo)) << c.archivo;
  }
}

}  // namespace

namespace {

// A criminal simulated player near the player in the wild is agitated by its own step, and the
// pause refuses to save; one beyond 500 pixels stays calm and the save goes through.
TEST(PausaGuardar, ARealQuarrelNearbyHoldsTheSaveBack) {
  for (double lejos : {96.0, 640.0}) {
    SCOPED_TRACE(lejos);
    harness::Scenario s;
    game::pj* p = s.newGame(84);
    auto* ia = s.rt().create<game::persona>(p->x - lejos, p->y);
    ia->pk = true;
    ia->alarm[game::kAlarmaObjetivoPersona] = -1;
    s.frames(2);
    ASSERT_EQ(ia->agitando, lejos < 500);
    s.run("tap boton_pausa\nframes 2");
    auto* z = s.rt().the<game::pausa>();
    ASSERT_NE(z, nullptr);
    const rt::View& v = s.rt().view(0);
    s.run("touch down 0 " + std::to_string(int(v.x + 293)) + " " + std::to_string(int(v.y + 330)) +
          "\nframes 1\ntouch up 0\nframes 2");
    EXPECT_EQ(z->pudoGuardar, lejos < 500 ? 0 : 1);
  }
}

}  // namespace
