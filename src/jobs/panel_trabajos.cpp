/*
 * Lists the recipes of one trade and turns presses on the button into crafted items.
 * construirLista fills the rows from modo and the player's skills, tocar sends a touch to a row,
 * the close corner or the button, and seleccionar caches the texts that dibujarEnGui paints. A
 * press makes one unit through fabricar and starts a hold; the alarms then call fabricar again
 * until a pointer comes up. A skill gained on the way schedules construirLista once more, so newly
 * reached recipes appear.
 */
#include "game/panel_trabajos.h"

#include <algorithm>
#include <cmath>

#include "art/hud_comercio.h"
#include "art/items.h"
#include "data/items.h"
#include "data/recetas.h"
#include "game/inventario.h"
#include "game/marco_panel.h"
#include "game/mensajes.h"
#include "game/panel_items.h"
#include "game/pj.h"
#include "game/skills_libres.h"
#include "items/stock_inventario.h"
#include "runtime/runtime.h"

namespace game {

namespace {

namespace cm = art::comercio;
namespace tb = art::trabajos;
namespace it = data::item;

constexpr double kEsperaRepetir = 60, kPrimeraRepeticion = 1, kPasoRepeticion = 2;
constexpr int kLingotePlata = 152, kLingoteOro = 153;
const char* const kVacio = "Vacío";

bool enRango(int v, int a, int b) { return v >= a && v <= b; }
bool enBoton(int ix, int iy) {
  return enRango(ix, tb::kBotonX1, tb::kBotonX2) && enRango(iy, tb::kBotonY1, tb::kBotonY2);
}

// A recipe's materials as (item, units) pairs, in the order they are taken.
struct Material {
  int item, cantidad;
};
// An item of -1 marks an unused entry, which fabricar skips both when it counts and when it takes.
// Any skill other than carpentry and tailoring gets the three ingots, where an amount of 0 means
// that metal is not needed.
std::array<Material, 3> materiales(const data::DatosTrabajo& d) {
  switch (d.nroSkillTrabajo) {
    case data::kSkillCarpinteria: return {{{it::kLena, d.cantMaterial1}, {-1, 0}, {-1, 0}}};
    case data::kSkillSastreria: return {{{it::kPielDeLobo, d.cantMaterial1}, {-1, 0}, {-1, 0}}};
    default: break;
  }
  return {{{it::kLingoteDeHierro, d.cantMaterial1},
           {kLingotePlata, d.cantMaterial2},
           {kLingoteOro, d.cantMaterial3}}};
}

// The units of an item on hand, every slot's together.
double enMano(const inventario& inv, int item) {
  double n = 0;
  for (int s = 0; s < kSlotsInv; ++s)
    if (inv.indiceInv[s] == item) n += inv.cantInv[s];
  return n;
}

// Takes the units slot by slot from the first; a slot given up whole becomes empty.
void quitarMaterial(inventario& inv, int item, double debe) {
  // Owing 5 with slots of 3 and 4, the first slot is emptied, 2 are still owed and the second
  // keeps 2. A slot holding exactly what is owed is emptied too, never left at zero. Nothing
  // reports a shortage, so the caller must count with enMano first.
  for (int s = 0; s < kSlotsInv && debe > 0; ++s) {
    if (inv.indiceInv[s] != item) continue;
    if (inv.cantInv[s] > debe) {
      inv.cantInv[s] -= static_cast<int>(debe);
      return;
    }
    debe -= inv.cantInv[s];
    inv.quitarSlot(s);
  }
}

// The draw a unit of each trade must beat to raise its skill; tailoring always rises.
bool tiradaDeOficio(rt::Runtime& r, int skill) {
  if (skill == data::kSkillCarpinteria) return r.random().chance(6.5);
  if (skill == data::kSkillHerreria) return r.random().chance(4.5);
  return true;
}

std::string entero(int v) { return std::to_string(v); }

}  // namespace

// Iron is written even at 0, the other metals only when needed: 5 iron, 0 silver and 2 gold give
// "Hierro: 5 Oro: 2".
std::string lineaMateriales(int item) {
  const data::DatosTrabajo d = data::datosTrabajo(item);
  if (d.nroSkillTrabajo == data::kSkillCarpinteria) return "Leña: " + entero(d.cantMaterial1);
  if (d.nroSkillTrabajo == data::kSkillSastreria)
    return "Pieles de lobo: " + entero(d.cantMaterial1);
  std::string linea = "Hierro: " + entero(d.cantMaterial1) + " ";
  if (d.cantMaterial2 > 0) linea += "Plata: " + entero(d.cantMaterial2) + " ";
  if (d.cantMaterial3 > 0) linea += "Oro: " + entero(d.cantMaterial3);
  return linea;
}

void panel_trabajos::onCreate() {
  visible = true;
  sprite_index = art::kSprPanelTrabajos;  // its picture is its touch area
  image_speed = 0;
  vecIndices.fill(-1);
  listaItems.fill(-1);
  nombreItems.fill(kVacio);
}

// Also opens the panel, hiding the trade panel first, and ties it to the inventory slot selected
// at this moment.
void panel_trabajos::construirLista() {
  rt::Runtime& r = rt();
  if (auto* comercio = r.the<panel_items>()) comercio->mostrado = false;
  mostrado = true;
  auto* inv = r.the<inventario>();
  posicionItem = inv ? inv->posSeleccionado : -1;
  listaItems.fill(-1);
  nombreItems.fill(kVacio);
  vecIndices.fill(-1);
  // modo is a double set from outside, so it is cut to a whole number and held within the three
  // trades before the cast.
  const int m = std::clamp(static_cast<int>(modo), 0, 2);
  const auto recetas = data::recetasDeOficio(static_cast<data::Oficio>(m));
  nroIndices = static_cast<int>(recetas.size());
  auto* p = r.the<pj>();
  // A recipe the player cannot make yet keeps its row: vecIndices has its item, while listaItems
  // stays -1 and the name stays "Vacío". Rows therefore do not move up as skills rise. Without a
  // player every row stays empty.
  for (int k = 0; k < nroIndices && k < kFilas; ++k) {
    const int item = recetas[k];
    vecIndices[k] = item;
    const data::DatosTrabajo d = data::datosTrabajo(item);
    if (!p || p->skills[d.nroSkillTrabajo] < d.skillRequeridoTrabajo) continue;
    listaItems[k] = item;
    nombreItems[k] = data::configurarItem(item).nombreMostradoItem;
  }
}

void panel_trabajos::onStep() {
  rt::Runtime& r = rt();
  // Clearing here, on each hidden step, means that the ways of closing need only lower mostrado.
  if (!mostrado) {
    indiceItem = -1;
    validoItem.clear();
    descItem.clear();
    elementosItem.clear();
    return;
  }
  auto* inv = r.the<inventario>();
  // The panel lives only while the slot it was opened from stays equipped. A posicionItem of -1
  // ties it to no slot and skips this test.
  if (posicionItem != -1 &&
      (!inv || posicionItem < 0 || posicionItem >= kSlotsInv || !inv->equipadoInv[posicionItem])) {
    mostrado = false;
    posicionItem = -1;
    return;
  }
  // The origin is refreshed before the touch is read, so the instance stands where the panel is
  // now.
  origenPanel(r, x, y);
  toqueEnPanel(*this, [this](int ix, int iy, int d) { tocar(ix, iy, d); });
}

void panel_trabajos::tocar(int ix, int iy, int device) {
  if (enRango(ix, tb::kListaX1, tb::kListaX2) && enRango(iy, cm::kFilasY, cm::kFinFilasY))
    seleccionar(filaBajo(iy));
  else if (enEsquinaCerrar(ix, iy))
    mostrado = false;
  else if (enBoton(ix, iy))
    fabricar(true, device);
}

// The old selection goes first, so a row out of range leaves nothing chosen and no stale text.
void panel_trabajos::seleccionar(int fila) {
  indiceItem = -1;
  validoItem.clear();
  descItem.clear();
  elementosItem.clear();
  if (fila < 0 || fila >= kFilas) return;
  indiceItem = fila;
  const int item = listaItems[fila];
  if (item < 0) return;  // an empty row is highlighted only
  descItem = data::descripcionItem(item).textoDescripcion;
  elementosItem = lineaMateriales(item);
  validoItem = textoValidoItem(item, true);
}

// Makes one unit. All checks come before the first change, so a refused press costs nothing and
// starts no hold. The repeat alarm passes presion as false, which leaves the hold's state alone.
bool panel_trabajos::fabricar(bool presion, int device) {
  rt::Runtime& r = rt();
  const int item = productoElegido();
  auto* inv = r.the<inventario>();
  auto* p = r.the<pj>();
  // A hold that outlives the panel makes nothing, even before the hidden panel's step clears
  // its selection.
  if (!mostrado || item < 0 || !inv || !p) return false;
  const data::DatosTrabajo d = data::datosTrabajo(item);
  const auto mats = materiales(d);
  for (const Material& m : mats)
    if (m.item >= 0 && enMano(*inv, m.item) < m.cantidad) return false;
  // Room is tested while the materials still fill their slots, so a slot they are about to free
  // does not count.
  if (!tieneEspacioEnInv(item, 1)) return false;
  agarrarItemForzado(item);
  if (presion) {
    clicMantenido = true;
    deviceMantenido = device;
    // A second press during the wait does not restart it.
    if (alarm[kAlarmaInicioRepeticion] < 0) alarm[kAlarmaInicioRepeticion] = kEsperaRepetir;
  }
  const int skill = d.nroSkillTrabajo;
  // The level picks the skill cap from a table, so it is clamped to the table's ends. The player's
  // skill rises only while it is below that cap.
  const int n = std::clamp(p->nivel, 0, static_cast<int>(p->skillsNaturales.size()) - 1);
  if (tiradaDeOficio(r, skill) && p->skills[skill] < p->skillsNaturales[n]) {
    p->skills[skill] += 1;
    cerrarSkillsLibres(r);
    mostrarSubirSkill(r, skill);
    // The rebuild waits for the alarm, so this call finishes with the list it started from.
    alarm[kAlarmaLista] = 1;
  }
  for (const Material& m : mats)
    if (m.item >= 0 && m.cantidad > 0) quitarMaterial(*inv, m.item, m.cantidad);
  return true;
}

// Holding runs in two stages: the press waits kEsperaRepetir (60), then the repeat alarm fires
// after 1 and re-arms itself with 2 each time.
void panel_trabajos::onAlarm(int t) {
  if (t == kAlarmaLista) {
    construirLista();
  } else if (t == kAlarmaInicioRepeticion) {
    alarm[kAlarmaRepeticion] = kPrimeraRepeticion;
  } else if (t == kAlarmaRepeticion) {
    if (clicMantenido && deviceMantenido >= 0 && deviceMantenido < rt::kTouchPoints) {
      const rt::TouchPoint& tp = rt().input().touch(deviceMantenido);
      int ix, iy;
      puntoEnPanel(rt(), tp.roomX, tp.roomY, ix, iy);
      // Only a finger still over the button crafts. The alarm is re-armed either way, so sliding
      // off pauses the repeats and sliding back resumes them.
      if (enBoton(ix, iy)) fabricar(false, deviceMantenido);
    }
    alarm[kAlarmaRepeticion] = kPasoRepeticion;
  }
}

// Any pointer coming up ends the hold, as on the trade panel.
void panel_trabajos::onGlobalRelease() {
  clicMantenido = false;
  deviceMantenido = -1;
  // kAlarmaLista is left running, so a skill gained just before the release still rebuilds the
  // list.
  alarm[kAlarmaInicioRepeticion] = alarm[kAlarmaRepeticion] = -1;
}

void panel_trabajos::dibujarEnGui() {
  rt::Runtime& r = rt();
  rt::Canvas& c = r.canvas();
  double ox, oy;
  origenPanel(r, ox, oy);
  dibujarMarcoPanel(c, art::kSprPanelTrabajos, 0, ox, oy);
  c.setFont(rt::Font::Bold5);
  c.setColor(rt::kWhite);
  c.setAlpha(1);
  c.setHAlign(rt::HAlign::Left);
  c.setVAlign(rt::VAlign::Top);
  const int item = productoElegido();
  if (item >= 0) {
    c.text(ox + cm::kTextoX, oy + tb::kValidoY, validoItem);
    c.text(ox + cm::kTextoX, oy + tb::kDescY, descItem);
    c.text(ox + cm::kTextoX, oy + tb::kMaterialesY, elementosItem);
    c.sprite(art::kSprItems, item, ox + cm::kItemX, oy + cm::kItemY);
  }
  // The bar is painted before the names so that the chosen row's text stays on top of it.
  if (filaElegida()) dibujarBarraFila(c, ox, oy, tb::kListaX1, tb::kListaX2, indiceItem);
  for (int k = 0; k < kFilas; ++k)
    c.text(ox + tb::kListaX1, oy + cm::kFilasY - 1 + cm::kFila * k, nombreItems[k]);
  c.setFont(rt::Font::Bold7);
}

}  // namespace game
