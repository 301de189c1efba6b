/*
 * Shows and turns the in-game book while the help button's flag is set. The shared state is
 * manual::pagina: the arrows, the index button and the index entries write it on a new touch, and
 * the book copies it into image_index to pick the picture. Each control places itself from the
 * current view before it tests the touch, so its press area follows the scrolling map.
 */
#include "frontend/manual.h"

#include "art/manual.h"
#include "game/controllers.h"
#include "game/flechas.h"
#include "game/toques.h"
#include "game/botones_hud.h"
#include "runtime/runtime.h"

namespace game {

namespace {

ayuda* botonAyuda() { return rt::the<ayuda>(); }

void dibujarSiMostrado(rt::Instance& i) {
  if (manualMostrado()) i.drawSelf();
}

}  // namespace

bool manualMostrado() {
  // With no help button in existence the manual counts as hidden, so callers need no check of
  // their own.
  const ayuda* a = botonAyuda();
  return a && a->mostrado;
}

void abrirManual() {
  if (ayuda* a = botonAyuda()) a->mostrado = true;
  if (auto* m = rt::the<manual>()) m->pagina = 0;
}

// --- the book -------------------------------------------------------------------------------

void manual::onCreate() {
  sprite_index = art::kSprManual;
  image_speed = 0;
  image_alpha = kAlfaPagina;
  depth = kProfundidadManual;
}

void manual::onStep() {
  // Hidden, it keeps going back to the index, so it always opens there.
  if (!manualMostrado()) {
    pagina = 0;
    image_index = 0;
    return;
  }
  centroVista(rt().view(0), x, y);
  image_index = pagina;
}

void manual::onDraw() {
  // A control may change pagina after the book's own step in the same frame; copying it again here
  // draws the new page at once.
  image_index = pagina;
  if (!manualMostrado()) return;
  // The page itself once at full strength first, so the translucent page over it reads as
  // opaque parchment and the map never shows through the print.
  rt().canvas().sprite(sprite_index, image_index, x, y);
  drawSelf();
}

// --- arrows and index button ----------------------------------------------------------------

void control_manual::onCreate() {
  sprite_index = dibujo();
  image_speed = 0;
  image_index = 0;
  image_alpha = kAlfaControlesManual;
  // One less than the page's depth, which puts the control in front of it.
  depth = kProfundidadManual - 1;
}

void control_manual::onStep() {
  // Leaving before the touch test keeps a hidden control from turning pages.
  if (!manualMostrado()) return;
  double cx, cy, dx, dy;
  centroVista(rt().view(0), cx, cy);
  lugar(dx, dy);
  x = cx + dx;
  y = cy + dy;
  auto* m = rt::the<manual>();
  if (!m) return;
  // The touch is tested against the position just set, so this has to follow the placing above.
  nuevoToque(*this, [&](const rt::TouchPoint&) { accion(*m); });
}

void control_manual::onDraw() { dibujarSiMostrado(*this); }

int flecha_der_manual::dibujo() const { return art::kSprFlechaDerManual; }
void flecha_der_manual::lugar(double& dx, double& dy) const {
  dx = kFlechaDerManualDx;
  dy = kFlechaDerManualDy;
}
void flecha_der_manual::accion(manual& m) {
  // totalPaginas is the number of the last page, not a count: with 3 the pages run 0, 1, 2, 3 and
  // then 0 again.
  m.pagina = m.pagina < m.totalPaginas ? m.pagina + 1 : 0;
}

int flecha_izq_manual::dibujo() const { return art::kSprFlechaIzqManual; }
void flecha_izq_manual::lugar(double& dx, double& dy) const {
  dx = kFlechaIzqManualDx;
  dy = kFlechaIzqManualDy;
}
void flecha_izq_manual::accion(manual& m) {
  m.pagina = m.pagina > 0 ? m.pagina - 1 : m.totalPaginas;
}

int indice_manual::dibujo() const { return art::kSprIndiceManual; }
void indice_manual::lugar(double& dx, double& dy) const {
  dx = kIndiceManualDx;
  dy = kIndiceManualDy;
}
void indice_manual::accion(manual& m) { m.pagina = 0; }

// --- index entries --------------------------------------------------------------------------

void entrada_indice_manual::onCreate() {
  sprite_index = art::kSprEntradaIndiceManual;
  image_speed = 0;
  image_index = 0;
  depth = kProfundidadManual - 1;
}

void entrada_indice_manual::lugar(double& dx, double& dy) const {
  // Entries count from 1 and the table from 0: entry 7 reads element 6, {322, 71}, the top of the
  // second column.
  const LugarEntradaIndice& l = kLugaresIndice[numero() - 1];
  dx = l.dx;
  dy = l.dy;
}

int entrada_indice_manual::paginaDestino() const {
  return data::kCapitulosManual[static_cast<size_t>(numero() - 1)].primeraPagina;
}

void entrada_indice_manual::onStep() {
  if (!manualMostrado()) return;
  // Entries are measured from the view's top-left corner, unlike the arrows and the index button,
  // which start from its centre.
  const rt::View& v = rt::Runtime::current().view(0);
  double dx, dy;
  lugar(dx, dy);
  x = v.x + dx;
  y = v.y + dy;
  auto* m = rt::the<manual>();
  if (!m) return;
  nuevoToque(*this, [&](const rt::TouchPoint& tp) {
    // pagina is a double, so the index is taken as anything below 0.5. Once one entry has set a
    // page of 1 or more, entries that step later in the frame stop here.
    if (m->pagina >= 0.5) return;  // the entries act on the index only
    // The sixth entry's press area reaches under the index button, which wins there.
    if (numero() == 6)
      if (auto* boton = rt::the<indice_manual>())
        if (sobreDibujo(*boton, tp.roomX, tp.roomY)) return;
    m->pagina = paginaDestino();
  });
}

}  // namespace game
