/*
 * Moves, fades and retires the ambient effects, each instance driven by its own step and alarms
 * and placed relative to view 0. Drops wrap and spawn splashes, motes and free fish wrap around
 * the view, and clouds are particles that one instance emits on a timer. A fish runs separate
 * alarm loops for tail, turning and speed; a hooked one follows a path instead until its fade
 * destroys it. Instances are marked persistent, and new rain, clouds and fish depend on
 * esMapaDescubierto to be seen.
 */
#include "world/clima.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "art/clima.h"
#include "game/celda.h"
#include "game/controllers.h"
#include "runtime/runtime.h"
#include "map/map_predicates.h"

namespace game {

namespace {

// Smaller depths draw in front: motes at -295 cover rain at -294, and clouds at -1500 cover both.
constexpr double kProfundidadLluvia = -294;  // just over the roofs
constexpr double kProfundidadParticulas = -295;
// Under the ground tiles and over the water background, so a fish that swims under the shore
// is hidden by the land itself.
constexpr double kProfundidadPeces = 20000000;
constexpr double kProfundidadNubes = -1500;

// Brings a coordinate back into [inicio, inicio + largo] the way the effects wrap.
void envolver(double& v, double inicio, double largo) {
  // One shift per call, so a value more than one length outside needs several. With inicio 100 and
  // largo 320, 425 becomes 105 and 95 becomes 415. The else matters: 420 becomes 100, which the
  // second test would send straight back to 420.
  if (v >= inicio + largo)
    v -= largo;
  else if (v <= inicio)
    v += largo;
}

void envolverEnVista(rt::Instance& i) {
  const rt::View& v = i.rt().view(0);
  envolver(i.x, v.x, v.w);
  envolver(i.y, v.y, v.h);
}

opciones* lasOpciones(rt::Runtime& r) { return r.the<opciones>(); }

}  // namespace

// --- rain ---------------------------------------------------------------------------------

void lluvia::fields(rt::Fields& f) {
  f("ySpd", ySpd)("xSpd", xSpd)("anchoV", anchoV)("altoV", altoV);
}

void lluvia::onCreate() {
  persistent = true;
  rt::Random& rng = rt().random();
  sprite_index = art::kSprLluvia;
  image_index = static_cast<double>(rng.integer(0, 3));
  image_speed = 0;
  ySpd = rng.uniform(6, 8);
  xSpd = rng.uniform(2, 4);
  depth = kProfundidadLluvia;
  anchoV = rt().view(0).w;
  altoV = rt().view(0).h;
  visible = esMapaDescubierto();
}

void lluvia::onStep() {
  if (!visible) return;
  const rt::View& v = rt().view(0);
  envolver(x, v.x, anchoV);
  // Only the bottom edge is tested, since drops never rise. With the view top at 100 and altoV
  // 180, a drop at 283 goes to 103. The splash takes its own random point, not the drop's.
  if (y >= v.y + altoV) {
    y -= altoV;
    rt::Random& rng = rt().random();
    double sx = v.x + rng.uniform(0, v.w);
    double sy = v.y + rng.uniform(0, v.h);
    rt().create<salpicadura>(sx, sy);
  }
  y += ySpd;
  x -= xSpd;
}

void salpicadura::onCreate() {
  persistent = true;
  sprite_index = art::kSprSalpicadura;
  image_speed = 0.15;
  image_xscale = image_yscale = 1.25;
  depth = kProfundidadLluvia;
}

// Over a roof the splash belongs to the roof: it hides or fades with it while the player is
// under one, so rain never seems to fall inside a house.
void salpicadura::onStep() {
  rt::Runtime& r = rt();
  if (!r.placeMeeting(*this, x, y, kinds::techo_basic)) return;
  rt::Instance* p = r.firstOf(kinds::pj, false);
  // The player counts as under a roof if one covers its own point or the point one cell above it.
  bool bajoTecho = p && (r.instancePosition(p->x, p->y, kinds::techo_basic) ||
                         r.instancePosition(p->x, p->y - kCelda, kinds::techo_basic));
  auto* o = lasOpciones(r);
  // Without an options controller, roofs count as translucent.
  bool translucidos = !o || o->opcionTechos >= 0.5;
  // Tested every step, so a splash hidden or faded earlier comes back in full when the player
  // walks out.
  if (!bajoTecho) {
    visible = true;
    image_alpha = 1;
  } else if (translucidos) {
    visible = true;
    image_alpha = 0.35;
  } else {
    visible = false;
  }
}

void salpicadura::onAnimationEnd() { rt().destroy(this); }

// --- motes --------------------------------------------------------------------------------

void particula::onCreate() {
  persistent = true;
  rt::Random& rng = rt().random();
  sprite_index = art::kSprParticula;
  image_index = static_cast<double>(rng.integer(0, 2));
  image_speed = 0;
  direction = image_angle = rng.uniform(0, 360);
  speed = rng.uniform(0.5, 1);
  image_alpha = rng.uniform(0, 0.45);
  depth = kProfundidadParticulas;
  // This first alarm flips subiendo to true, so a new mote soon starts to brighten.
  alarm[0] = 1;
}

void particula::onAlarm(int t) {
  if (t == 0) subiendo = !subiendo;
}

void particula::onStep() {
  // Only the picture turns; direction keeps its first value, which makes the path straight.
  image_angle += 1;
  image_alpha += subiendo ? 0.005 : -0.005;
  // Either limit arms the alarm that reverses the fade. A full sweep takes about 0.45 / 0.005 = 90
  // steps.
  if (image_alpha >= 0.45 || image_alpha <= 0) alarm[0] = 1;
  envolverEnVista(*this);
}

// --- clouds -------------------------------------------------------------------------------

void nubes::fields(rt::Fields& f) {
  f("nroNubes", nroNubes)("tiempo", tiempo)("sistema", sistema)("tipo", tipo)("cantidad", cantidad);
}

void nubes::onCreate() {
  persistent = true;
  rt::Particles& ps = rt().particles();
  sistema = ps.createSystem(id, kProfundidadNubes);
  rt::ParticleType t;
  t.sprite = art::kSprNube;
  t.color = rt::Color{128, 128, 128};
  t.size = 1;
  t.xscale = 5;
  t.yscale = 2;
  // Worked out once, here: a later change of tiempo alters the emission rhythm but not this
  // lifetime.
  t.life = static_cast<int>(2 * tiempo);
  t.speedMin = 1;
  t.speedMax = 2;
  t.alphaMax = 1;
  tipo = ps.addType(t);
  const rt::View& v = rt().view(0);
  // One cloud at once, so the sky is not empty until the first alarm.
  if (esMapaDescubierto())
    ps.burstRect(static_cast<int>(sistema), static_cast<int>(tipo), v.x - 0.5 * v.w, v.y,
                 v.x + 0.5 * v.w, v.y + v.h, 1, rt().random().chance(5) ? 180 : 0, rt().random());
  alarm[0] = tiempo;
}

void nubes::onAlarm(int t) {
  if (t != 0) return;
  emitir();
  // With tiempo 120 the gap is about 40 to 60 frames against a life of 240, so some four to six
  // emissions overlap. The alarm is set again even when emitir makes nothing, so clouds resume
  // once the map is open.
  alarm[0] = tiempo * rt().random().uniform(0.33, 0.5);
}

// Clouds come in from the west half of the view's width around it and drift east or west.
void nubes::emitir() {
  rt::Runtime& r = rt();
  double direccion = r.random().chance(5) ? 180 : 0;
  if (!esMapaDescubierto()) return;
  const rt::View& v = r.view(0);
  r.particles().burstRect(static_cast<int>(sistema), static_cast<int>(tipo), v.x - 0.5 * v.w, v.y,
                          v.x + 0.5 * v.w, v.y + v.h, static_cast<int>(nroNubes), direccion,
                          r.random());
}

void nubes::onStep() { cantidad = rt().particles().count(static_cast<int>(sistema)); }

// --- fish ---------------------------------------------------------------------------------

namespace {
// These are alarm slots. crearPecesPescados arms slot 7 by its bare number, so kVidaPescado must
// keep that value.
constexpr int kColaQuieta = 0, kColaAcelera = 1, kColaFrena = 2, kLado = 3, kAcelerar = 4,
              kFrenar = 5, kAparecer = 6, kVidaPescado = 7, kDesaparecer = 8;
constexpr double kAlfaPez = 0.135;
}  // namespace

void pez::fields(rt::Fields& f) {
  f("giro", giro)("sube", sube)("avanza", avanza)("esPescado", esPescado);
}

void pez::onCreate() {
  persistent = true;
  rt::Random& rng = rt().random();
  sprite_index = art::kSprPez;
  image_speed = 0.5;
  depth = kProfundidadPeces;
  giro = rng.uniform(1.5, 2);
  direction = image_angle = rng.uniform(0, 360);
  image_alpha = 0;
  sube = false;
  avanza = true;
  esPescado = false;
  // Random first delays keep fish made together from moving in unison.
  alarm[kColaAcelera] = rng.uniform(1, 120);
  alarm[kLado] = 1;
  alarm[kAcelerar] = rng.uniform(1, 120);
  alarm[kAparecer] = rng.uniform(120, 240);
  visible = esMapaDescubierto();
}

void pez::onRoomStart() { visible = esMapaDescubierto(); }

void pez::onAlarm(int t) {
  rt::Random& rng = rt().random();
  switch (t) {
    case kColaQuieta:
    case kColaAcelera:
    case kColaFrena: aleta(t); break;
    case kLado:
      sube = !sube;
      // At 1.5 to 2 degrees a frame, 300 frames make 450 to 600 degrees: more than a full circle
      // before the turn reverses.
      alarm[kLado] = 300;
      break;
    case kAcelerar:
      avanza = true;
      alarm[kFrenar] = rng.uniform(210, 270);
      break;
    case kFrenar:
      avanza = false;
      alarm[kAcelerar] = rng.uniform(180, 240);
      break;
    case kAparecer:
      // Steps of 0.01 stop at the first value not below 0.135, so the fade in takes about 14
      // alarms.
      if (image_alpha < kAlfaPez) {
        image_alpha += 0.01;
        alarm[kAparecer] = 1;
      }
      break;
    // A hooked fish gets 600 frames from here before it starts to fade.
    case kVidaPescado: alarm[kDesaparecer] = 600; break;
    case kDesaparecer:
      image_alpha -= 0.01;
      if (image_alpha <= 0)
        rt().destroy(this);
      else
        alarm[kDesaparecer] = 1;
      break;
    default: break;
  }
}

// The tail beats faster, slows down, then rests at its first frame for two seconds.
void pez::aleta(int t) {
  if (t == kColaAcelera) {
    image_speed = std::min(1.0, image_speed + 0.01);
    // The cap at exactly 1 lets this test end the speeding stage. Each stage arms just one next
    // alarm, so a single tail loop runs.
    alarm[image_speed < 1 ? kColaAcelera : kColaFrena] = 1;
  } else if (t == kColaFrena) {
    if (image_speed > 0.65) image_speed -= 0.025;
    // The picture position moves in fractional steps: "at frame 0" is the first whole frame.
    else if (std::floor(image_index) == 0) {
      alarm[kColaQuieta] = 1;
      // Returning here keeps the slowing alarm from being armed beside the resting one.
      return;
    }
    alarm[kColaFrena] = 1;
  } else {
    image_speed = 0;
    image_index = 0;
    alarm[kColaAcelera] = 120;
  }
}

void pez::onStep() {
  if (esPescado) {
    // On the path the picture turns to where the fish is going.
    path_speed = 1.85;
    if (path_index >= 0) {
      // The heading comes from two path points 0.01 apart. At the very end both are the same, and
      // the zero test below keeps the last angle.
      auto [x0, y0] = rt().paths().pointAt(path_index, path_position);
      auto [x1, y1] = rt().paths().pointAt(path_index, std::min(1.0, path_position + 0.01));
      double a = path_angle * std::numbers::pi / 180.0, dx = x1 - x0, dy = y1 - y0;
      // Turns the step by path_angle with y growing downwards, hence the signs and the -ry below.
      // With path_angle 90, a step of (1, 0) becomes (0, -1), up the screen, and the angle comes
      // out as 90.
      double rx = dx * std::cos(a) + dy * std::sin(a), ry = -dx * std::sin(a) + dy * std::cos(a);
      if (rx != 0 || ry != 0)
        image_angle = direction = std::atan2(-ry, rx) * 180 / std::numbers::pi;
    }
    // Leaves out the free swimming below, whose turning and wrapping would pull the fish off its
    // path.
    return;
  }
  direction += sube ? giro : -giro;
  image_angle = direction;
  envolverEnVista(*this);
  if (avanza) {
    // The limit is tested before adding, so speed can end slightly past it: 1.8 becomes 1.9 and
    // stays there.
    if (speed < 1.85) speed += 0.1;
  } else if (speed > 0.75) {
    speed -= 0.05;
  }
}

void registerClimaKinds(rt::KindRegistry& k) {
  k.add<lluvia>();
  k.add<salpicadura>();
  k.add<particula>();
  k.add<nubes>();
  k.add<pez>();
}

}  // namespace game
