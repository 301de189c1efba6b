// The player's walk on the grid: facing, the start and course of a step, what blocks it, the
// two-key rule, the roofs over the player, and the timers of the walk and the vitals.
#include <cmath>

#include "data/items.h"
#include "game/celda.h"
#include "game/controllers.h"
#include "game/efectos.h"
#include "game/flechas.h"
#include "game/hooks.h"
#include "game/mensajes.h"
#include "game/teclas.h"
#include "player/meditacion.h"
#include "player/muerte_pj.h"
#include "player/arma_escudo.h"
#include "game/inventario.h"
#include "game/persona.h"
#include "game/pj.h"
#include "runtime/input.h"
#include "runtime/runtime.h"
#include "map/casas.h"
#include "map/props.h"
#include "game/sonido.h"

namespace game {

namespace {

constexpr double kPeriodoAnimacion = 4, kPeriodoEnergia = 45;
constexpr double kPeriodoVeneno = 300, kTiempoAviso = 180;
constexpr int kHacha = data::item::kHachaDeTalador, kPico = data::item::kPiqueteDeMinero,
              kCania = data::item::kCania, kRed = data::item::kRed;

// The key held for each direction code, and the way it moves.
constexpr int kTeclas[4] = {rt::key::kDown, rt::key::kUp, rt::key::kLeft, rt::key::kRight};

void avanzarOverlay(overlay_pj* o, bool caminando, int d) {
  if (!o) return;
  int f = static_cast<int>(o->frame);
  o->image_index = o->index[d][caminando && f >= 0 && f < 5 ? f : 0];
  if (caminando) o->frame = f >= 4 ? 0 : f + 1;
}

}  // namespace

bool pj::pasoBloqueado(double tx, double ty) const {
  rt::Runtime& r = rt();
  return r.placeMeeting(*this, tx, ty, kinds::bloque_basic) ||
         r.placeMeeting(*this, tx, ty, kinds::npc_basic) ||
         r.placeMeeting(*this, tx, ty, navega ? kinds::bloqueo_tierra : kinds::bloqueo_agua);
}

void pj::orientar() {
  if (!puedeMoverse) return;
  const rt::Input& in = rt().input();
  if (in.isDown(rt::key::kRight))
    direccion = 3;
  else if (in.isDown(rt::key::kLeft))
    direccion = 2;
  else if (in.isDown(rt::key::kUp))
    direccion = 1;
  else if (in.isDown(rt::key::kDown))
    direccion = 0;
}

void pj::empezarPaso() {
  const rt::Input& in = rt().input();
  if (pasos != 0 || !puedeMoverse || inmovilizado || meditando) return;
  if (in.heldArrows() != 1) return;
  int d = 0;
  while (d < 3 && !in.isDown(kTeclas[d])) ++d;
  if (pasoBloqueado(x + kDx[d] * kCelda, y + kDy[d] * kCelda)) return;
  if (kDx[d] != 0)
    xInicio = x;
  else
    yInicio = y;
  alarm[kAlarmaAnimacion] = 1;
  x += kDx[d] * spd;
  y += kDy[d] * spd;
  if (!muerto) reproducirSonido(rt(), navega ? kSndPasoAgua : kSndPasoTierra, false, false);
  pasos = 1;
  ultimaTecla = d;
}

// Twelve moves of 2.35 and a last of 1.46, then the moving coordinate is cut to whole pixels:
// exactly one cell.
void pj::seguirPaso() {
  if (pasos <= 0) return;
  int d = direccionValida(ultimaTecla);
  if (pasos < pasosMax) {
    x += kDx[d] * spd;
    y += kDy[d] * spd;
    pasos += 1;
    puedeMoverse = false;
    return;
  }
  x += kDx[d] * spdUltimoPaso;
  y += kDy[d] * spdUltimoPaso;
  double& eje = kDx[d] != 0 ? x : y;
  bool haciaAtras = kDx[d] < 0 || kDy[d] < 0;
  eje = std::floor(eje) + (haciaAtras ? 1 : 0);
  pasos = 0;
  puedeMoverse = true;
}

// Every roof of the room fades, or hides, while one lies over the player.
void pj::actualizarTechos() {
  rt::Runtime& r = rt();
  bool bajoTecho = r.instancePosition(x, y, kinds::techo_basic) ||
                   r.instancePosition(x, y - kCelda, kinds::techo_basic);
  auto* o = r.the<opciones>();
  bool translucidos = !o || o->opcionTechos >= 0.5;
  r.forEach<techo_basic>([&](techo_basic& t) {
    if (translucidos)
      t.image_alpha = bajoTecho ? 0.35 : 1;
    else
      t.visible = !bajoTecho;
  });
}

void pj::onStep() {
  orientar();
  empezarPaso();
  seguirPaso();
  // Two keys at once: no step starts and the facing stays until at most one is held again.
  if (rt().input().heldArrows() >= 2)
    puedeMoverse = false;
  else if (pasos == 0)
    puedeMoverse = true;
  actualizarTechos();
  empezarMeditacion();
  cortarTrabajo();
  if (!invisible) xMeditando = yMeditando = 0;
  atenderToque();
  velarArboles(*this, arbolesVelados);
}

// The simulated players who fight choose their target again.
void pj::despertarAgitados() {
  rt().forEachKind(kinds::npc_basic, [](rt::Instance& c) {
    if (auto* ia = dynamic_cast<persona*>(&c); ia && ia->agitando) c.alarm[5] = 1;
  });
}

// A room change ends the glow with its room; the meditation then starts again here.
void pj::onRoomStart() {
  if (meditando && !rt().exists<meditacion>()) meditando = false;
}

void pj::empezarMeditacion() {
  auto* f6 = rt().the<tecla_f6>();
  if (meditando || !f6 || !f6->teclaApretada) return;
  rt().create<meditacion>(x, y);
  meditando = true;
  // The first simulated player, alive and in view, marks where the meditation began.
  bool iaEnVista = false, primera = true;
  rt().forEachKind(kinds::npc_basic, [&](rt::Instance& c) {
    auto* ia = dynamic_cast<persona*>(&c);
    if (!primera || !ia || ia->kindNumber() != persona::kKind) return;
    primera = false;
    iaEnVista = !ia->muerto && rt().view(0).contains(c.x, c.y);
  });
  xMeditando = iaEnVista ? x : 0;
  yMeditando = iaEnVista ? y : 0;
  if (invisible) despertarAgitados();
}

// Moving, or losing the job's tool, ends a job.
void pj::cortarTrabajo() {
  if (!trabajando) return;
  bool flechaApretada = algunaFlechaApretada();
  bool sinHerramienta = false;
  int herramienta = trabajoActual;
  if (trabajaMineria) sinHerramienta = herramienta != kPico;
  if (trabajaTala) sinHerramienta = herramienta != kHacha;
  if (trabajaPesca) sinHerramienta = herramienta != kCania && herramienta != kRed;
  if (trabajaFragua) {
    double sel = -1;
    if (const inventario* inv = rt().the<inventario>()) sel = inv->seleccionado;
    // The forge smelts ores only.
    sinHerramienta = data::filaItem(data::indiceItem(sel)).tipo != data::TipoItem::Mineral;
  }
  if (puedeMoverse && !flechaApretada && !sinHerramienta) return;
  trabajaMineria = trabajaTala = trabajaFragua = trabajaPesca = trabajando = false;
  indiceMineral = -1;
  mostrarInfo(rt(), "Dejaste de trabajar");
  alarm[kAlarmaTrabajo] = -1;
}

void pj::onAlarm(int t) {
  switch (t) {
    case kAlarmaAnimacion: {
      bool caminando = !puedeMoverse && rt().input().heldArrows() < 2;
      int d = direccionValida(direccion);
      int f = static_cast<int>(frame);
      image_index = index[d][caminando && f >= 0 && f < 5 ? f : 0];
      if (caminando) frame = f >= 4 ? 0 : f + 1;
      avanzarOverlay(armaActual >= 0 ? rt().the<arma>() : nullptr, caminando, d);
      avanzarOverlay(escudoActual >= 0 ? rt().the<escudo>() : nullptr, caminando, d);
      alarm[kAlarmaAnimacion] = kPeriodoAnimacion;
      break;
    }
    case kAlarmaAtaque: puedeAtacar = true; break;
    case kAlarmaEnergia:
      if (!muerto && !desnudo && hambre > 0 && sed > 0)
        energia = std::min(energiaMax, energia + std::floor(15 * energiaMax / 100));
      alarm[kAlarmaEnergia] = kPeriodoEnergia;
      break;
    case kAlarmaFinApuntar: atacaConArco = atacaConHechizo = false; break;
    case kAlarmaHambre:
      hambre = std::max(0.0, hambre - 10);
      sed = std::max(0.0, sed - 10);
      intervaloHambreYSed = std::floor(rt().random().uniform(10800, 14400));
      alarm[kAlarmaHambre] = intervaloHambreYSed;
      break;
    case kAlarmaFinInvisible:
      if (invisible) {
        invisible = false;
        mostrarInfo(rt(), "¡Visible!", kColorVioleta, kTiempoAviso);
      }
      despertarAgitados();
      break;
    case kAlarmaPalabras:
      dicePalabrasMagicas = false;
      palabrasMagicas.clear();
      break;
    case kAlarmaVeneno:
      if (!envenenado) break;
      if (INFO* i = mostrarInfo(rt(), "-" + std::to_string(static_cast<int>(veneno)), kColorVerde))
        i->fuente = 3;
      vibrarPantalla(rt());
      if (salud > veneno)
        salud -= veneno;
      else
        muertePJ();
      alarm[kAlarmaVeneno] = kPeriodoVeneno;
      break;
    case kAlarmaEnvenenar: alarm[kAlarmaVeneno] = kPeriodoVeneno; break;
    case kAlarmaReubicar: reubicar(); break;
    case kAlarmaEncerrado: revisarEncierro(); break;
    case kAlarmaTrabajo: hooks().tickDeTrabajo(rt(), *this); break;
    default: break;
  }
}

}  // namespace game
