// Making and removing the ambience as a whole: what the options controller and the options
// panel call, and the water layer's picture.
#include <cmath>
#include <numbers>

#include "art/clima.h"
#include "art/terrain.h"
#include "runtime/runtime.h"
#include "world/clima.h"
#include "game/sonido.h"

namespace game {

namespace {

constexpr int kSndLluvia = 0;

rt::Runtime& r() { return rt::Runtime::current(); }

template <class T>
void enPuntosDeLaVista(int n) {
  rt::Runtime& run = r();
  for (int k = 0; k < n; ++k) {
    const rt::View& v = run.view(0);
    double x = v.x + run.random().uniform(0, v.w);
    double y = v.y + run.random().uniform(0, v.h);
    run.create<T>(x, y);
  }
}

bool esAgua(int picture) {
  return picture == art::kSprAgua || (picture >= art::kSprAguaAnimada &&
                                      picture < art::kSprAguaAnimada + art::kAguaAnimadaFases);
}

// A lazy loop that passes through its own start, so a fish that reaches the end simply goes
// round again from where it is. Slightly uneven, so the circling does not look mechanical.
rt::PathDef caminoDePeces() {
  rt::PathDef def;
  def.name = "path_peces";
  constexpr int kPuntos = 16;
  for (int k = 0; k <= kPuntos; ++k) {
    double a = std::numbers::pi + 2 * std::numbers::pi * k / kPuntos;
    double bulto = k == kPuntos ? 0 : 6 * std::sin(3 * a);
    double rx = 56 + bulto, ry = 36 + bulto / 2;
    def.points.push_back({56 + rx * std::cos(a), ry * std::sin(a)});
  }
  def.points.back() = def.points.front();
  return def;
}

}  // namespace

void crearLluvia(int cantidadGotas, double desplazamientoX, double desplazamientoY) {
  rt::Runtime& run = r();
  rt::Instance* p = run.firstOf(kinds::pj, true);
  if (!p) return;
  rt::Random& rng = run.random();
  for (int k = 0; k < cantidadGotas; ++k) {
    double r1 = rng.uniform(0, 300), r2 = rng.uniform(0, 140);
    double s1 = rng.chance(5) ? 1 : -1, s2 = rng.chance(5) ? 1 : -1;
    run.create<lluvia>(p->x + r1 * s1 + desplazamientoX, p->y + r2 * s2 + desplazamientoY);
  }
}

void crearPeces(int n) { enPuntosDeLaVista<pez>(n); }
void crearParticulas(int n) { enPuntosDeLaVista<particula>(n); }

void crearPecesPescados(int n) {
  rt::Runtime& run = r();
  rt::Instance* p = run.firstOf(kinds::pj, true);
  if (!p) return;
  int camino = caminoPeces();
  for (int k = 0; k < n; ++k) {
    pez* f = run.create<pez>(p->x, p->y);
    f->esPescado = true;
    f->alarm[7] = 1;
    f->path_index = camino;
    f->path_xoff = f->x;
    f->path_yoff = f->y;
    f->path_speed = 0;
    f->path_endaction = 2;
    f->path_position = run.random().unit();
    f->path_angle = run.random().uniform(0, 360);
  }
}

void crearNubes() {
  quitarNubes();
  r().create<nubes>(0, 0);
}

void quitarPeces() { r().destroyAll<pez>(); }
void quitarParticulas() { r().destroyAll<particula>(); }
void quitarLluvia() {
  r().destroyAll<lluvia>();
  r().destroyAll<salpicadura>();
}
void quitarNubes() { r().destroyAll<nubes>(); }

rt::BackgroundDef* capaDeAgua() {
  for (auto& b : r().backgrounds())
    if (esAgua(b.picture)) return &b;
  return nullptr;
}

void ponerAguaAnimada(bool animada) {
  if (auto* b = capaDeAgua()) b->picture = animada ? art::kSprAguaAnimada : art::kSprAgua;
}

int caminoPeces() {
  rt::Paths& paths = r().paths();
  int i = paths.find("path_peces");
  return i >= 0 ? i : paths.add(caminoDePeces());
}

double empezarSonidoLluvia(double anterior) {
  rt::Runtime& run = r();
  run.audio().stop(static_cast<rt::SoundHandle>(anterior));
  rt::SoundHandle h = rt::kNoSound;
  // As the player's own sound, so it is never left out for being far from the view.
  run.runAs(run.firstOf(kinds::pj, true),
            [&] { h = reproducirSonido(run, kSndLluvia, true, false); });
  run.audio().setGain(h, 0, 0);
  run.audio().setGain(h, 1, 4000);
  return h;
}

}  // namespace game
