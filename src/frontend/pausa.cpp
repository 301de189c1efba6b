#include "frontend/pausa.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "art/frontend_pausa.h"
#include "data/clases.h"
#include "data/habilidades.h"
#include "data/room_table.h"
#include "frontend/guardado.h"
#include "frontend/partidas.h"
#include "game/colores.h"
#include "game/controllers.h"
#include "game/opcion_sonido.h"
#include "player/alinear_pj.h"
#include "game/pj.h"
#include "runtime/runtime.h"
#include "frontend/fin_partida.h"
#include "game/controladores_globales.h"
#include "game/persona.h"
#include "world/clima.h"
#include "world/control_musica.h"
#include "map/map_predicates.h"
#include "world/world_overview.h"

namespace game {

namespace layPausa = art::pause;

namespace {

constexpr double kProfundidadPausa = -11000;  // over the overlay and the floating texts
constexpr double kProfundidadBorde = kProfundidadPausa - 1;
constexpr int kAnchoPausa = layPausa::kW, kAltoPausa = layPausa::kH;
constexpr double kFramesMensaje = 80;
constexpr int kAlarmaToque = 0, kAlarmaMensaje = 1;
constexpr double kAnchoNombreMapa = 60, kSeparacionNombreMapa = 8;
constexpr double kNombreMapaX = 295, kNombreMapaY = 200;
constexpr int kFilas = data::kGridSize;

bool dentro(const layPausa::Area& a, double x, double y) {
  return x >= a.x0 && x <= a.x1 && y >= a.y0 && y <= a.y1;
}

// The band of a position along one side of the grid: bands of `paso` from `desde`, the last
// one reaching to `hasta` (both bounds in); -1 outside.
int banda(double v, double desde, double paso, double hasta) {
  if (v < desde || v > hasta) return -1;
  return std::min(kFilas - 1, static_cast<int>(std::floor((v - desde) / paso)));
}

bool encendido(double v) { return v > 0.5; }

std::string numero(double v) { return rt::Ini::formatNumber(v); }

// The world frame of the map picture needs the terrain's colours and every outdoor map, so it
// is made at the first pause rather than at start-up. The art is the same in every run, so it
// is made once and given to each sprite bank that still shows the open sea.
void prepararMapaDelMundo(rt::SpriteBank& bank) {
  const rt::Sprite* s = bank.get(art::kSprMapaPausa);
  if (!s || s->frameCount() <= art::kFrameMapaDesconocido || !bank.has("spr_terreno")) return;
  static const rt::Image mundo = [&] {
    rt::Image f(layPausa::kPictureW, layPausa::kPictureH);
    art::paintPauseWorldMap(f, vistaDelMundo(bank));
    return f;
  }();
  if (s->frames[art::kFrameMapaMundo].px == mundo.px) return;
  rt::Image desconocido = s->frames[art::kFrameMapaDesconocido];
  const std::string nombre = s->name;
  const int xo = s->xorigin, yo = s->yorigin;
  rt::Sprite& nuevo = bank.add(nombre, art::kSprMapaPausa, mundo.w, mundo.h, xo, yo);
  nuevo.frames = {mundo, std::move(desconocido)};
}

}  // namespace

void pausa::fields(rt::Fields& f) {
  f("wViewInicio", wViewInicio)("hViewInicio", hViewInicio)("IACerca", IACerca)(
      "roomDesconocida", roomDesconocida)("nombreMapaPausa", nombreMapaPausa)("nombrePJ", nombrePJ)(
      "skills", skills)("expLvl", expLvl)("nivel", nivel)("experiencia", experiencia)(
      "atributos", atributos)("clase", clase)("criminalesMatados", criminalesMatados)(
      "ciudadanosMatados", ciudadanosMatados)("pudoGuardar", pudoGuardar)("dibuja", dibuja)(
      "matRoomsIndx", matRoomsIndx);
}

void pausa::onCreate() {
  depth = kProfundidadPausa;
  prepararMapaDelMundo(rt().sprites());
  rt().audio().pauseAll();
  recordarVista();
  IACerca = false;
  rt().forEach<persona>([&](persona& p) {
    if (p.agitando) IACerca = true;
  });
  roomDesconocida = data::isUndergroundRoom(rt().room());
  nombreMapaPausa = "";
  copiarPJ();
  dormirMundo(false);
  quitarNubes();
  pudoGuardar = true;
  dibuja = false;
  marcarCeldaDelPJ();
}

void pausa::recordarVista() {
  const rt::View& v = rt().view(0);
  wViewInicio = v.w;
  hViewInicio = v.h;
  xViewInicio_ = v.x;
  yViewInicio_ = v.y;
  puertoX_ = v.port.x, puertoY_ = v.port.y, puertoW_ = v.port.w, puertoH_ = v.port.h;
  franjaVisible_ = rt().view(1).visible;
}

void pausa::marcarCeldaDelPJ() {
  for (int f = 0; f < kFilas; ++f)
    for (int c = 0; c < kFilas; ++c) matRoomsIndx[f][c] = data::matRoomsIndx[f][c];
  if (roomDesconocida) {
    nombreMapaPausa = kUbicacionDesconocida;
    return;
  }
  int fila = -1, columna = -1;
  if (!data::celdaDeRoom(rt().room(), fila, columna)) {
    nombreMapaPausa = kUbicacionDesconocida;  // a room off the grid: nothing to mark
    return;
  }
  ponerMarcador(fila, columna);
  nombreMapaPausa = data::obtenerNombreMapa(rt().room(), fila, columna, rt().room());
}

void pausa::copiarPJ() {
  pj* p = rt().the<pj>();
  if (!p) return;
  nombrePJ = p->nombre;
  skills = p->skills;
  std::copy_n(p->expLvl.begin(), std::min(p->expLvl.size(), expLvl.size()), expLvl.begin());
  nivel = p->nivel;
  experiencia = p->experiencia;
  atributos = p->atributos;
  clase = p->clase;
  criminalesMatados = p->criminalesMatados;
  ciudadanosMatados = p->ciudadanosMatados;
}

// Whatever woke up since (a save that reactivates, say) goes back to sleep, and clouds never
// drift over the pause.
void pausa::onBeginStep() {
  dormirMundo(true);
  quitarNubes();
}

void pausa::onDestroy() {
  rt().destroy(marcador_);
  marcador_ = rt::kNoone;
}

void pausa::dormirMundo(bool conMarcador) {
  std::vector<rt::InstanceId> despiertos{id};
  if (conMarcador && marcador_ != rt::kNoone) despiertos.push_back(marcador_);
  for (int k : controladoresGlobales())
    rt().forEachKind(
        k, [&](rt::Instance& i) { despiertos.push_back(i.id); }, true);
  rt().deactivateAllExcept(despiertos);
}

void pausa::ponerMarcador(int fila, int columna) {
  double mx = xViewInicio_ + layPausa::kGridX0 + columna * layPausa::kCellW;
  double my = yViewInicio_ + layPausa::kGridY0 + fila * layPausa::kCellH;
  if (rt::Instance* m = rt().get(marcador_)) {
    m->x = mx;
    m->y = my;
    return;
  }
  if (rt::Instance* m = rt().create<borde_mapa>(mx, my)) marcador_ = m->id;
}

// A press of point 0 anywhere is handled one frame later, where the point is by then.
void pausa::onStep() {
  if (rt().input().touch(0).pressed) alarm[kAlarmaToque] = 1;
}

void pausa::onAlarm(int t) {
  if (t == kAlarmaToque) atenderToque();
  if (t == kAlarmaMensaje) dibuja = false;
}

void pausa::atenderToque() {
  const rt::TouchPoint& p = rt().input().touch(0);
  const rt::View& v = rt().view(0);
  double tx = p.roomX - v.x, ty = p.roomY - v.y;
  if (dentro(layPausa::kSave, tx, ty)) {
    guardar();
  } else if (dentro(layPausa::kExit, tx, ty)) {
    salir();
  } else if (tx >= layPausa::kGridX0 && tx <= layPausa::kGridX1 && ty >= layPausa::kGridY0 &&
             ty <= layPausa::kGridY1) {
    tocarMapa(tx, ty);
  } else if (dentro(layPausa::kResume, tx, ty)) {
    reanudar();
  }
}

// The save reads the sleeping world as it is; the next begin step puts to sleep whatever it
// might have woken. The result shows once the file is in place (or is known not to be), at the
// start of a later frame; until then no earlier result stands for this save.
void pausa::guardar() {
  if (IACerca || nombrePJ == kNombreReservado) return mostrarResultado(false);
  dibuja = false;
  empezarGuardarPartida(nombrePJ, [&r = rt(), yo = id](bool hecho) {
    if (auto* z = r.get<pausa>(yo)) z->mostrarResultado(hecho);
  });
}

void pausa::mostrarResultado(bool guardada) {
  pudoGuardar = guardada;
  dibuja = true;
  alarm[kAlarmaMensaje] = kFramesMensaje;
}

// The game in progress ends, the pause and its marker with it.
void pausa::salir() { terminarPartida(); }

void pausa::tocarMapa(double tx, double ty) {
  if (roomDesconocida) return;
  int columna = banda(tx, layPausa::kGridX0, layPausa::kCellW, layPausa::kGridX1);
  int fila = banda(ty, layPausa::kGridY0, layPausa::kCellH, layPausa::kGridY1);
  if (fila < 0 || columna < 0) return;
  ponerMarcador(fila, columna);
  nombreMapaPausa = data::obtenerNombreMapa(static_cast<int>(matRoomsIndx[fila][columna]), fila,
                                            columna, rt().room());
}

void pausa::reanudar() {
  if (musicaActivada()) rt().audio().resumeAll();
  rt().destroy(marcador_);
  marcador_ = rt::kNoone;
  devolverVista();
  rt().reactivateAll();
  reanudarLluvia();
  // The player goes back onto its cell, so the walk starts clean.
  if (auto* p = rt().the<pj>()) rt().runAs(p, [&] { alinearPJ(*p); });
  if (auto* o = rt().the<opciones>(); o && encendido(o->opcionNubes)) crearNubes();
  rt().destroy(this);
}

void pausa::devolverVista() {
  rt::View& v = rt().view(0);
  v.x = xViewInicio_;
  v.y = yViewInicio_;
  v.w = wViewInicio;
  v.h = hViewInicio;
  v.port = {puertoX_, puertoY_, puertoW_, puertoH_};
  rt().view(1).visible = franjaVisible_;
}

// With music off the other sounds stay paused, but the rain comes back when it is heard: it
// rains, sound is on and the sky is open. The rain clock ran on while paused, so the rain may
// have stopped meanwhile, and then its drops go.
void pausa::reanudarLluvia() {
  auto* o = rt().the<opciones>();
  if (!o) return;
  if (!o->lloviendo) {
    quitarLluvia();
    return;
  }
  if (sonidoActivado() && o->sonidoLluvia >= 0 && esMapaDescubierto())
    rt().audio().resume(static_cast<rt::SoundHandle>(o->sonidoLluvia));
}

// The pause fills the whole surface: the main view at 600 x 360 shown over all of it, the strip
// of keys and bars hidden. Its corner stays where the pause found it.
void pausa::fijarVista() {
  rt::View& v = rt().view(0);
  v.x = xViewInicio_;
  v.y = yViewInicio_;
  v.w = kAnchoPausa;
  v.h = kAltoPausa;
  v.port = {0, 0, kAnchoPausa, kAltoPausa};
  rt().view(1).visible = false;
}

void pausa::onDraw() {
  fijarVista();
  const double vx = xViewInicio_, vy = yViewInicio_;
  rt().canvas().sprite(art::kSprFondoPausa, 0, vx, vy);
  dibujarEstadisticas(vx, vy);
  dibujarMapa(vx, vy);
  if (dibuja) dibujarMensaje(vx, vy);
}

void pausa::dibujarEstadisticas(double vx, double vy) {
  rt::Canvas& c = rt().canvas();
  c.setFont(rt::Font::Bold5);
  c.setColor(kBlanco);
  c.setHAlign(rt::HAlign::Left);
  const double izquierda = vx + layPausa::kStatsLeft;
  c.setVAlign(rt::VAlign::Middle);
  for (int k = 0; k < data::kSkills; ++k)
    c.text(izquierda, vy + layPausa::kSkillsTop + layPausa::kLineStep * k,
           std::string(data::kNombresSkill[k]) + ": " + numero(skills[k]));

  int n = std::clamp(static_cast<int>(nivel), 0, data::kNivelMax);
  int cl = std::clamp(static_cast<int>(clase), 0, data::kClases - 1);
  std::vector<std::string> lineas{"Experiencia: " + numero(experiencia) + "/" + numero(expLvl[n])};
  for (int a = 0; a < 5; ++a)
    lineas.push_back(std::string(data::kNombresAtributo[a]) + ": " + numero(atributos[a]));
  lineas.push_back(std::string("Clase: ") + data::kNombresClase[cl]);
  lineas.push_back("Personas matadas: " + numero(ciudadanosMatados + criminalesMatados));
  lineas.push_back("Ciudadanos matados: " + numero(ciudadanosMatados));
  lineas.push_back("Criminales matados: " + numero(criminalesMatados));
  c.setVAlign(rt::VAlign::Top);
  for (size_t k = 0; k < lineas.size(); ++k)
    c.text(izquierda, vy + layPausa::kStatusTop + layPausa::kLineStep * static_cast<double>(k),
           lineas[k]);
}

void pausa::dibujarMapa(double vx, double vy) {
  rt::Canvas& c = rt().canvas();
  int frame = roomDesconocida ? art::kFrameMapaDesconocido : art::kFrameMapaMundo;
  c.sprite(art::kSprMapaPausa, frame, vx + layPausa::kMapX, vy + layPausa::kMapY);
  c.setFont(rt::Font::Bold5);
  c.setColor(kBlanco);
  c.setHAlign(rt::HAlign::Center);
  c.setVAlign(rt::VAlign::Middle);
  c.textExt(vx + kNombreMapaX, vy + kNombreMapaY, nombreMapaPausa, kSeparacionNombreMapa,
            kAnchoNombreMapa);
}

void pausa::dibujarMensaje(double vx, double vy) {
  rt::Canvas& c = rt().canvas();
  c.setFont(rt::Font::Bold8);
  c.setHAlign(rt::HAlign::Center);
  c.setVAlign(rt::VAlign::Top);
  const char* texto = pudoGuardar ? kTextoGuardada
                      : IACerca   ? kTextoEnemigosCerca
                                  : kTextoNoGuardada;
  c.setColor(pudoGuardar ? kVerde : kRojo);
  c.text(vx + kAnchoPausa / 2.0, vy + 2, texto);
}

void borde_mapa::onCreate() {
  sprite_index = art::kSprBordeMapa;
  depth = kProfundidadBorde;
  image_speed = 0;
}

void registerPausaKinds(rt::KindRegistry& k) {
  k.add<pausa>();
  k.add<borde_mapa>();
}

}  // namespace game
