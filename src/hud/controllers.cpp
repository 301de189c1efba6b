#include "game/controllers.h"

#include <cmath>

#include "game/ini_access.h"
#include "game/pj.h"
#include "world/clima.h"
#include "world/control_animacion_agua.h"
#include "map/casas.h"
#include "game/pausa_activa.h"
#include "map/map_predicates.h"
#include "map/mapas_mundo.h"
#include "runtime/rounding.h"
#include "runtime/runtime.h"

namespace game {

namespace {
constexpr int kAlarmaReconstruir = 0, kAlarmaPeces = 1, kAlarmaLluvia = 2, kAlarmaGotas = 3;
constexpr int kPeces = 5, kParticulas = 25, kGotas = 75;
constexpr int kPecesPorPesca = 3, kMaxPeces = 20;
constexpr double kFramesPorMinuto = 3600;
constexpr double kFundidoFinLluvia = 17000;  // ms

bool encendida(double v) { return v >= 0.5; }

bool mundoEnJuego(rt::Runtime& r) { return esMapaJugable() && noEstaEnPausa(r); }
}  // namespace

void opciones::fields(rt::Fields& f) {
  for (int k = 0; k < 9; ++k) f(kClavesOpcionesFX[k], *opcion(k));
  f("lloviendo", lloviendo)("frecuenciaLluviaMin", frecuenciaLluviaMin)(
      "frecuenciaLluviaMax", frecuenciaLluviaMax)("probabilidadLluvia", probabilidadLluvia)(
      "cantidadGotasDeLluvia", cantidadGotasDeLluvia)("sonidoLluvia", sonidoLluvia);
}

double* opciones::opcion(int fila) {
  switch (fila) {
    case 0: return &opcionTechos;
    case 1: return &opcionArboles;
    case 2: return &opcionVibracion;
    case 3: return &opcionAnimacionAgua;
    case 4: return &opcionParticulas;
    case 5: return &opcionNubes;
    case 6: return &opcionPeces;
    case 7: return &opcionOptimizarCiudades;
    case 8: return &opcionInsigniaPionero;
    default: return nullptr;
  }
}

void opciones::onCreate() {
  persistent = true;
  alarm[kAlarmaPeces] = 1;
  alarm[kAlarmaLluvia] = std::floor(intervaloLluvia());
  if (!rt().storage().exists("opciones.ini")) return;
  abrirIni(rt(), "opciones.ini");
  // Anything but a clear 0 or 1 is read as the nearer of the two.
  for (int k = 0; k < 9; ++k) {
    double& v = *opcion(k);
    v = read(rt(), "opcionesFX", kClavesOpcionesFX[k], v) > 0.5 ? 1 : 0;
  }
  cerrarIni(rt());
}

double opciones::intervaloLluvia() {
  return kFramesPorMinuto * rt().random().uniform(frecuenciaLluviaMin, frecuenciaLluviaMax);
}

// What was made for the old map goes; the drops are counted first, since the same rain goes
// on in the next map. The rest is made one frame later, when the new map is complete.
void opciones::onRoomStart() {
  // Back on the front-end screens the game that made the ambience is over.
  if (!esMapaJugable()) {
    quitarPeces();
    quitarParticulas();
    quitarLluvia();
    quitarNubes();
    return;
  }
  if (!noEstaEnPausa(rt())) return;
  if (encendida(opcionAnimacionAgua) && encendida(opcionPeces)) quitarPeces();
  if (encendida(opcionParticulas)) {
    quitarParticulas();
    auto h = static_cast<rt::SoundHandle>(sonidoLluvia);
    if (esMapaDescubierto())
      rt().audio().resume(h);
    else
      rt().audio().pause(h);
    cantidadGotasDeLluvia = rt().count<lluvia>();
    quitarLluvia();
  }
  if (encendida(opcionNubes)) quitarNubes();
  alarm[kAlarmaReconstruir] = 1;
}

void opciones::onAlarm(int t) {
  switch (t) {
    case kAlarmaReconstruir:
      if (mundoEnJuego(rt())) reconstruir();
      break;
    case kAlarmaPeces:
      pecesDePesca();
      alarm[kAlarmaPeces] = 240;
      break;
    case kAlarmaLluvia: relojLluvia(); break;
    case kAlarmaGotas:
      if (!encendida(lloviendo))
        if (auto* g = rt().the<lluvia>()) rt().destroy(g);
      alarm[kAlarmaGotas] = 15;
      break;
    default: break;
  }
}

void opciones::reconstruir() {
  if (encendida(opcionAnimacionAgua)) {
    ponerAguaAnimada(true);
    if (auto* a = rt().the<control_animacion_agua>()) a->alarm[0] = 300;
    if (encendida(opcionPeces)) crearPeces(kPeces);
  }
  if (encendida(opcionParticulas)) {
    crearParticulas(kParticulas);
    // The drops come back where the player is heading, so the rain is already falling there.
    double dx = 0, dy = 0;
    if (const pj* p = rt().the<pj>()) {
      int direccion = static_cast<int>(p->direccion);
      if (direccion == 1) dy = 140;
      if (direccion == 2 || direccion == 3) dx = 300, dy = 140;
    }
    crearLluvia(static_cast<int>(cantidadGotasDeLluvia), dx, dy);
  }
  if (encendida(opcionNubes)) crearNubes();
  if (encendida(opcionOptimizarCiudades) && esZonaSegura()) optimizarCiudad();
}

// A rain lasts half an interval; between two rains there is at least one whole interval.
void opciones::relojLluvia() {
  if (encendida(lloviendo)) {
    lloviendo = false;
    rt().audio().setGain(static_cast<rt::SoundHandle>(sonidoLluvia), 0, kFundidoFinLluvia);
    alarm[kAlarmaGotas] = 1;
    alarm[kAlarmaLluvia] = std::floor(intervaloLluvia());
    return;
  }
  if (!(rt().random().uniform(0, 10) < probabilidadLluvia)) {
    alarm[kAlarmaLluvia] = std::floor(intervaloLluvia());
    return;
  }
  if (noEstaEnPausa(rt()) && esMapaJugable() && esMapaDescubierto()) empezarLluvia();
  alarm[kAlarmaLluvia] = std::floor(intervaloLluvia() / 2);
}

// With the motes and drops switched off the rain is only a state: no drops and no sound, as
// switching them off during a rain leaves it.
void opciones::empezarLluvia() {
  lloviendo = true;
  if (!encendida(opcionParticulas)) return;
  crearLluvia(kGotas, 0, 0);
  sonidoLluvia = empezarSonidoLluvia(sonidoLluvia);
}

void opciones::pecesDePesca() {
  if (!mundoEnJuego(rt()) || !encendida(opcionPeces) || !encendida(opcionAnimacionAgua)) return;
  const pj* p = rt().first<pj>();
  if (!p || !p->trabajaPesca) return;
  if (rt().count<pez>() >= kMaxPeces) return;
  crearPecesPescados(kPecesPorPesca);
}

void guardarOpciones() {
  auto* o = rt::Runtime::current().the<opciones>();
  if (!o) return;
  abrirIni(o->rt(), "opciones.ini");
  for (int k = 0; k < 9; ++k) write(o->rt(), "opcionesFX", kClavesOpcionesFX[k], *o->opcion(k));
  cerrarIni(o->rt());
}

void aplicarOpcion(int fila) {
  rt::Runtime& r = rt::Runtime::current();
  auto* o = r.the<opciones>();
  if (!o || !o->opcion(fila)) return;
  bool on = encendida(*o->opcion(fila));
  switch (fila) {
    case 0:
      r.forEachKind(kinds::techo_basic, [&](rt::Instance& t) {
        if (on)
          t.visible = true;
        else
          t.image_alpha = 1;
      });
      break;
    case 1:
      if (!on) r.forEachKind(kinds::arbol_basic, [](rt::Instance& a) { a.image_alpha = 1; });
      break;
    case 3:
      ponerAguaAnimada(on);
      if (!on) {
        quitarPeces();
        break;
      }
      if (auto* a = r.the<control_animacion_agua>()) a->alarm[0] = 300;
      if (encendida(o->opcionPeces)) {
        quitarPeces();
        crearPeces(kPeces);
      }
      break;
    case 4:
      quitarParticulas();
      quitarLluvia();
      if (!on) {
        r.audio().stop(static_cast<rt::SoundHandle>(o->sonidoLluvia));
        o->sonidoLluvia = -1;
        break;
      }
      crearParticulas(kParticulas);
      if (encendida(o->lloviendo)) {
        crearLluvia(kGotas, 0, 0);
        o->sonidoLluvia = empezarSonidoLluvia(o->sonidoLluvia);
      }
      break;
    case 5:
      if (on)
        crearNubes();
      else
        quitarNubes();
      break;
    case 6:
      if (!on) quitarPeces();
      if (on && encendida(o->opcionAnimacionAgua)) {
        quitarPeces();
        crearPeces(kPeces);
      }
      break;
    default: break;  // vibration, low-detail towns and the badge are read where they act
  }
}

void ajustarSuperficie(int w, int h, int& outW, int& outH) {
  constexpr double r = 5.0 / 3.0;
  if (h * r <= w) {
    outW = static_cast<int>(rt::roundHalfEven(h * r));
    outH = h;
  } else {
    outW = w;
    outH = static_cast<int>(rt::roundHalfEven(w / r));
  }
}

void control_vista::onRoomStart() {
  int w, h;
  ajustarSuperficie(rt().platform().displayWidth(), rt().platform().displayHeight(), w, h);
  rt().platform().setSurfaceSize(w, h);
}

void control_vista::onKeyPress(int key) {
  if (key == rt::key::kF4) rt().platform().setFullscreen(!rt().platform().fullscreen());
  if (key == rt::key::kEscape) rt().endProgram();
}

void control_devices::onCreate() {
  // Our touch input never turns a double tap into a second-button click, so there is no
  // emulation to switch off.
  persistent = true;
  devicesL.fill(false);
}

void control_devices::actualizarDevices() {
  for (int i = 0; i < 5; ++i) devicesL[i] = rt().input().touch(i).down;
}

int elegirDeviceLibre() {
  auto* c = rt::Runtime::current().the<control_devices>();
  if (!c) return 0;
  for (int i = 0; i < 5; ++i)
    if (!c->devicesL[i]) return i;
  return -1;
}

}  // namespace game
