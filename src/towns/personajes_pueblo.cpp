/*
 * Runs the two-stage tap of the town characters: each step passes new touches inside the body's
 * box to toque, whose first tap shows the bubble, sets dobleClic and starts an alarm, while taps
 * before that alarm run the subclass's accion. Look and greeting come from figura and saludo,
 * which merchants answer from their table row and the banker with constants. Both actions toggle
 * one panel_items, so their effect depends on whether it is shown.
 */
#include "towns/personajes_pueblo.h"

#include "data/items.h"
#include "game/hechizos.h"
#include "game/mensajes.h"
#include "game/panel_items.h"
#include "game/pj.h"
#include "game/toques.h"
#include "runtime/runtime.h"
#include "towns/banco.h"

namespace game {

namespace {
// A head missing from the bank is replaced by the merchants' own, so no one stands headless or
// under a placeholder.
constexpr const char* kCabezaSustituta = "spr_cabeza_comerciantes";

}  // namespace

bool enCajaDelPersonaje(const rt::Instance& i, double px, double py) {
  return i.rt().box(i).contains(px, py);
}

void personaje_pueblo::onCreate() {
  hostil = false;
  desc = saludo();
  dobleClic = false;
  Figura f = figura();
  const rt::SpriteBank& s = rt().sprites();
  sprite_index = s.number(f.cuerpo);
  image_speed = 0;
  // An empty head name leaves cabeza_ at -1, which onDraw takes as nothing to draw.
  if (*f.cabeza) cabeza_ = s.number(s.has(f.cabeza) ? f.cabeza : kCabezaSustituta);
}

void personaje_pueblo::fields(rt::Fields& f) {
  npc_basic::fields(f);
  f("desc", desc)("dobleClic", dobleClic);
}

void personaje_pueblo::onStep() {
  depth = profundidadAnteJugador(*this);
  nuevoToqueEn(*this, enCajaDelPersonaje, [this](const rt::TouchPoint&, int d) { toque(d); });
}

void personaje_pueblo::onAlarm(int t) {
  if (t == timerVentana()) dobleClic = false;
}

// The window is never restarted: it closes fifteen frames after the single tap, and every tap
// within it is another action.
void personaje_pueblo::toque(int device) {
  rt::Runtime& r = rt();
  tocado(device);
  if (!dobleClic) {
    terminarMovimientoHechizo(r);
    mostrarMsg(*this, textoToque());
    dobleClic = true;
    alarm[timerVentana()] = kVentanaDobleClic;
    return;
  }
  // Only the action is refused to the dead; the first tap's bubble is shown regardless. Without a
  // pj the action runs.
  auto* p = r.the<pj>();
  if (p && p->muerto && !actuaConMuerto()) {
    mostrarInfo(r, "¡Estás muerto!");
    return;
  }
  terminarMovimientoHechizo(r);
  accion();
}

void personaje_pueblo::onDraw() {
  drawSelf();
  if (cabeza_ < 0) return;
  Figura f = figura();
  rt().canvas().sprite(cabeza_, 0, x + f.dx, y + f.dy);
}

// --- merchants --------------------------------------------------------------------------------

const data::FilaComerciante& comerciante::fila() const {
  // Static, so the reference returned for a kind without a row outlives the call.
  static const data::FilaComerciante kNinguno{};
  const data::FilaComerciante* f = data::filaComerciante(kindNumber());
  return f ? *f : kNinguno;
}

comerciante::Figura comerciante::figura() const {
  const data::FilaComerciante& f = fila();
  return {f.cuerpo ? f.cuerpo : "", f.cabeza ? f.cabeza : "", f.dx, f.dy};
}

std::string comerciante::saludo() const { return fila().saludo ? fila().saludo : ""; }

void comerciante::onCreate() {
  personaje_pueblo::onCreate();
  const data::FilaComerciante& f = fila();
  nroIndices = f.nroIndices;
  vecIndices = f.vecIndices;
  // Slots past the stock must read as empty: with nroIndices 3, slots 0 to 2 are filled and the
  // rest keep index -1 and amount 0. Indexing is unchecked, so nroIndices must not exceed
  // kSlotsBanco.
  for (int k = 0; k < kSlotsBanco; ++k) vaciarSlotTienda(k);
  for (int k = 0; k < nroIndices; ++k) {
    indiceNpc[k] = vecIndices[k];
    cantNpc[k] = 1;
    nombreNpc[k] = data::configurarItem(vecIndices[k]).nombreMostradoItem;
  }
}

void comerciante::fields(rt::Fields& f) {
  personaje_pueblo::fields(f);
  camposTienda(f);
  f("nroIndices", nroIndices)("vecIndices", vecIndices);
}

void comerciante::accion() {
  auto* panel = rt().the<panel_items>();
  if (!panel) return;
  if (panel->mostrado)
    panel->cerrar(false);
  else
    panel->abrir(id, rt::kNoone, false);
}

// --- the banker -------------------------------------------------------------------------------

std::string npc_banquero::saludo() const {
  return "Hola, bienvenido a la cadena de finanzas Goliath. Contamos con bancos en las ciudades "
         "más importantes";
}

void npc_banquero::accion() {
  rt::Runtime& r = rt();
  auto* panel = r.the<panel_items>();
  auto* b = r.the<banco>();
  if (!panel) return;
  // The banco instance is needed only to open, so a shown panel still closes without it.
  if (panel->mostrado)
    panel->cerrar(true);
  else if (b)
    panel->abrir(b->id, id, true);
}

}  // namespace game
