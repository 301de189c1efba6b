#include "game/flechas.h"

#include <cmath>

#include "art/hud_teclas.h"
#include "game/npc_basic.h"
#include "game/controllers.h"
#include "game/teclas.h"
#include "game/pj.h"
#include "game/botones_hud.h"
#include "game/panel_trabajos.h"
#include "runtime/runtime.h"

namespace game {

namespace {

constexpr int kFlechas[] = {kinds::flecha_arriba, kinds::flecha_abajo, kinds::flecha_izq,
                            kinds::flecha_der};

control_devices* devices() { return rt::Runtime::current().the<control_devices>(); }

void reclamar(int punto, bool valor) {
  if (auto* d = devices(); d && punto >= 0 && punto < 5) d->devicesL[punto] = valor;
}

bool apretadaDe(int kind) {
  auto* f = static_cast<flecha_basic*>(rt::Runtime::current().firstOf(kind, true));
  return f && f->apretada;
}

// Closes the panel of that kind, when one is in the room.
template <class Panel>
void cerrar() {
  if (Panel* p = rt::Runtime::current().the<Panel>()) p->mostrado = false;
}

// Walking by touch closes whatever would sit under the walk: the quantity pad, the manual, the
// settings and options panels and the crafting panel.
void cerrarPaneles() {
  rt::Runtime& r = rt::Runtime::current();
  if (const rt::KindInfo* numpad = r.kinds().find("numpad"))
    r.forEachKind(numpad->number, [&](rt::Instance& i) { r.destroy(&i); });
  cerrar<ayuda>();
  cerrar<configuracion>();
  cerrar<panel_trabajos>();
}

}  // namespace

bool sobreDibujo(const rt::Instance& i, double px, double py) {
  const rt::Sprite* s = i.rt().sprites().get(i.sprite_index);
  if (!s || s->frames.empty()) return false;
  int n = s->frameCount();
  int f = static_cast<int>(std::floor(i.image_index)) % n;
  if (f < 0) f += n;
  double sx = i.image_xscale != 0 ? i.image_xscale : 1,
         sy = i.image_yscale != 0 ? i.image_yscale : 1;
  int lx = static_cast<int>(std::floor((px - i.x) / sx + s->xorigin));
  int ly = static_cast<int>(std::floor((py - i.y) / sy + s->yorigin));
  const rt::Image& img = s->frames[f];
  if (lx < 0 || ly < 0 || lx >= img.w || ly >= img.h) return false;
  return (img.at(lx, ly) >> 24) != 0;
}

void centroFlechas(double& x, double& y) {
  const rt::View& v = rt::Runtime::current().view(0);
  x = v.x + kMargenFlechas;
  y = v.y + v.h - kMargenFlechas;
}

bool sobreAreaFlechas(double px, double py) {
  auto* a = rt::Runtime::current().the<area_flechas>();
  return a && sobreDibujo(*a, px, py);
}

bool algunaFlechaApretada() {
  for (int k : kFlechas)
    if (apretadaDe(k)) return true;
  return false;
}

void flechasEnTeleport() {
  rt::Runtime& r = rt::Runtime::current();
  for (int k : kFlechas)
    if (auto* f = static_cast<flecha_basic*>(r.firstOf(k, true))) {
      f->PJTelep = true;
      f->alarm[0] = 2;
    }
}

// --- the arrows ------------------------------------------------------------------------------

void flecha_basic::onCreate() {
  sprite_index = art::kSprFlechas;
  image_speed = 0;
  image_index = cuadro();
  depth = kProfundidadFlechas;
  centroFlechas(x, y);
}

void flecha_basic::onAlarm(int t) {
  if (t == 0) PJTelep = false;
}

void flecha_basic::onDraw() {
  drawSelf();
  if (apretada) rt().canvas().sprite(art::kSprFlechasApretada, cuadro(), x, y);
}

// An aimed bow or spell over a hostile character shoots at it instead of walking; meditation
// keeps the player seated.
bool flecha_basic::puedeCaminar(int punto) const {
  rt::Runtime& r = rt();
  if (auto* p = r.the<pj>(); p && (p->atacaConArco || p->atacaConHechizo)) {
    const rt::TouchPoint& t = r.input().touch(punto);
    auto* n = static_cast<npc_basic*>(r.instancePosition(t.roomX, t.roomY, kinds::npc_basic));
    if (n && n->hostil) return false;
  }
  auto* f6 = r.the<tecla_f6>();
  return !(f6 && f6->teclaApretada);
}

void flecha_basic::caminar() {
  apretada = true;
  if (!rt().input().isDown(mapeoTecla())) rt().input().press(mapeoTecla());
  cerrarPaneles();
}

void flecha_basic::controlFlechaMovimiento(int otra1, int otra2, int otra3) {
  centroFlechas(x, y);
  auto* area = rt().the<area_flechas>();
  int d = area ? static_cast<int>(area->deviceEnAreaFlechas) : -1;
  if (d < 0 || d > 4) return;
  rt::Input& in = rt().input();
  const rt::TouchPoint& t = in.touch(d);
  if (!sobreDibujo(*this, t.roomX, t.roomY)) {
    // Off this arrow its key goes up, whoever holds it, except just after a map change.
    if (in.isDown(mapeoTecla()) && !PJTelep) {
      in.release(mapeoTecla());
      apretada = false;
    }
    return;
  }
  if (t.released) {
    in.release(mapeoTecla());
    apretada = false;
    reclamar(d, false);
  } else if (t.down) {
    // The claim stands for the rest of the frame, so later controls ignore this finger.
    reclamar(d, true);
    if (puedeCaminar(d) && !apretadaDe(otra1) && !apretadaDe(otra2) && !apretadaDe(otra3))
      caminar();
  }
}

// --- the pad's area -------------------------------------------------------------------------

void area_flechas::onCreate() {
  sprite_index = art::kSprAreaFlechas;
  image_speed = 0;
  depth = kProfundidadFranja;
  deviceEnAreaFlechas = -1;
  centroFlechas(x, y);
}

void area_flechas::onStep() {
  centroFlechas(x, y);
  const rt::Input& in = rt().input();
  auto sobre = [&](int p) { return sobreDibujo(*this, in.touch(p).roomX, in.touch(p).roomY); };
  bool alguno = false;
  for (int p = 0; p < 5; ++p) alguno = alguno || sobre(p);
  if (!alguno) return;
  int libre = elegirDeviceLibre();
  int propio = static_cast<int>(deviceEnAreaFlechas);
  bool sinPunto = propio < 0 || propio > 4;
  // A lower free point on the pad takes it over: it is a newer touch than the one that left.
  if (sinPunto || !sobre(propio) || (libre != -1 && libre < propio && sobre(libre)))
    deviceEnAreaFlechas = libre;
}

void area_flechas::onDraw() {
  rt::Canvas& c = rt().canvas();
  c.sprite(art::kSprFranjaHud, 0, art::keys::kStripX, art::keys::kStripY);
  drawSelf();
}

}  // namespace game
