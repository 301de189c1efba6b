/*
 * Runs the trade panel for merchants and the bank alike: touches pick a row, type an amount or
 * press a button that moves units between the bag and the open store. abrir sets the store, the
 * banker and the mode; from then on onStep hides the panel when its opener leaves the view, or
 * passes touches to tocar. The row, side, price and texts set by seleccionar are what the trades
 * and the drawing read later. A held button repeats through two alarms, and once the panel is
 * hidden onStep clears this state through reiniciar.
 */
#include "game/panel_items.h"

#include <cmath>
#include <cstdlib>

#include "art/hud_comercio.h"
#include "art/items.h"
#include "data/items.h"
#include "game/hechizos.h"
#include "game/inventario.h"
#include "game/marco_panel.h"
#include "game/mensajes.h"
#include "game/panel_trabajos.h"
#include "game/pj.h"
#include "game/skills_libres.h"
#include "game/toques.h"
#include "items/stock_inventario.h"
#include "runtime/runtime.h"
#include "towns/banco.h"
#include "towns/tienda.h"

namespace game {

namespace {

namespace cm = art::comercio;

// Caps both the amount typed on the keypad and the stack a bank slot may reach by deposits.
constexpr double kMaxCantidad = 10000;
constexpr double kEsperaRepetir = 60, kPrimeraRepeticion = 1, kPasoRepeticion = 2;
constexpr double kUmbralComercio = 6.5;
constexpr int kComercio = 16, kMaxSkill = 100;

bool enRango(int v, int a, int b) { return v >= a && v <= b; }

std::string cifra(double v) { return std::to_string(static_cast<long long>(std::floor(v))); }

// Tests the opener's position alone, edges included, so an opener whose picture still shows in
// part counts as gone once that point leaves the view.
bool abridorEnVista(const rt::Runtime& r, const rt::Instance& i) {
  const rt::View& v = r.view(0);
  return i.x >= v.x && i.x <= v.x + v.w && i.y >= v.y && i.y <= v.y + v.h;
}

// Null when the instance no longer exists or is not a store; callers must test it. Merchants and
// the bank are both reached this way, through idPadre.
SlotsTienda* tiendaDelPanel(rt::Runtime& r, rt::InstanceId id) {
  return dynamic_cast<SlotsTienda*>(r.get(id));
}

// The first bank slot of the item whose stack stays within the cap with n more, else the
// first empty one; -1 when neither exists: the rule by which the bag takes units too.
template <class Indices, class Cantidades>
int slotDelBanco(const Indices& indices, const Cantidades& cantidades, int item, double n) {
  // Started stacks are tried before empty slots. With 9990 stored, 10 more fit exactly; 20 more
  // would make 10010, so that slot is passed over and the whole amount goes to another one, never
  // split.
  for (size_t s = 0; s < indices.size(); ++s)
    if (indices[s] == item && cantidades[s] + n <= kMaxCantidad) return static_cast<int>(s);
  for (size_t s = 0; s < indices.size(); ++s)
    if (indices[s] == -1) return static_cast<int>(s);
  return -1;
}

}  // namespace

// The divisor applied to the purchase price: the higher the skill, the cheaper the goods. Skill 0
// to 10 gives 1, 11 to 20 gives 1.15, 21 to 30 gives 1.25, and 91 to 99 gives 1.95. The early
// return for 10 and below also keeps skill 0 from producing index -1.
double modPrecio(double comercio) {
  static constexpr double kBandas[] = {1, 1.15, 1.25, 1.35, 1.45, 1.5, 1.65, 1.75, 1.85, 1.95};
  if (comercio < 0 || comercio > 99) return 2;
  if (comercio <= 10) return kBandas[0];
  return kBandas[static_cast<int>(std::floor((comercio - 1) / 10))];
}

// Twice the item's value over the divisor, rounded down, and at least 1 so nothing is free. An
// item worth 100 costs 200 at skill 0, 137 at skill 50 (200 / 1.45) and 100 at skill 100.
double precioCompra(int item, double comercio) {
  double precio = std::floor(data::descripcionItem(item).valorItem * 2 / modPrecio(comercio));
  return std::max(1.0, precio);
}

void panel_items::onCreate() {
  visible = true;
  sprite_index = art::kSprPanelItems;  // its picture is its touch area
  image_speed = 0;
}

// idPadre is the store whose slots are traded, in bank mode too; idBanquero is the character that
// must stay in view while the bank is open.
void panel_items::abrir(rt::InstanceId padre, rt::InstanceId banquero, bool banco) {
  if (auto* t = rt().the<panel_trabajos>()) t->mostrado = false;
  idPadre = padre;
  idBanquero = banquero;
  modoBanco = banco;
  mostrado = true;
}

void panel_items::cerrar(bool todo) {
  idPadre = rt::kNoone;
  mostrado = false;
  if (!todo) return;
  idBanquero = rt::kNoone;
  modoBanco = false;
}

// In bank mode the banker is watched rather than the store, since the shared store says nothing
// about where the player is dealing.
void panel_items::cerrarSiSeFue() {
  rt::Runtime& r = rt();
  if (modoBanco) {
    rt::Instance* b = r.get(idBanquero);
    if (!b || !abridorEnVista(r, *b)) mostrado = false;
  } else if (idPadre != rt::kNoone) {
    rt::Instance* m = r.get(idPadre);
    if (!m || !abridorEnVista(r, *m)) mostrado = false;
  }
}

// Runs on every step while hidden, so a held button cannot go on trading after a close. The typed
// amount and the keypad are not touched here; the close corner resets those.
void panel_items::reiniciar() {
  modoBanco = false;
  idPadre = idBanquero = rt::kNoone;
  indiceItem = -1;
  precioItem = 0;
  descItem.clear();
  validoItem.clear();
  clicMantenido = false;
  deviceMantenido = -1;
  alarm[kAlarmaEsperaRepetir] = alarm[kAlarmaRepetir] = -1;
}

void panel_items::onStep() {
  // Comes before the touches, so a panel whose opener has just left takes no trade in that step.
  cerrarSiSeFue();
  if (!mostrado) {
    reiniciar();
    return;
  }
  origenPanel(rt(), x, y);
  image_index = numPadMostrado ? 1 : 0;
  toqueEnPanel(*this, [this](int ix, int iy, int d) { tocar(ix, iy, d); });
}

void panel_items::tocar(int ix, int iy, int device) {
  const int fila = filaBajo(iy);
  if (enRango(iy, cm::kFilasY, cm::kFinFilasY) &&
      (enRango(ix, cm::kBolsaX1, cm::kBolsaX2) || enRango(ix, cm::kTiendaX1, cm::kTiendaX2))) {
    seleccionar(enRango(ix, cm::kBolsaX1, cm::kBolsaX2), fila);
  } else if (enEsquinaCerrar(ix, iy)) {
    mostrado = false;
    numPadMostrado = false;
    // One unit is ready for the next opening, while the 0 set by touching the amount field makes
    // the trades refuse until a digit is typed.
    campoCantidadS = "1";
  } else if (enRango(iy, cm::kBotonesY1, cm::kBotonesY2) &&
             enRango(ix, cm::kCampoX1, cm::kCampoX2)) {
    numPadMostrado = !numPadMostrado;
    campoCantidadS = "0";
  } else if (numPadMostrado && enRango(ix, cm::kPadX1, cm::kPadX2) &&
             enRango(iy, cm::kPadY1, cm::kPadY2)) {
    const int col = (ix - cm::kPadX1) / cm::kPadCeldaW, fil = (iy - cm::kPadY1) / cm::kPadCeldaH;
    // The pad's last pixels can divide to column 3 or row 4, outside the key table, so they are
    // ignored.
    if (col < 3 && fil < 4) teclaPad(static_cast<int>(numPad[fil][col]));
  } else if (enRango(iy, cm::kBotonesY1, cm::kBotonesY2) &&
             (enRango(ix, cm::kIzqX1, cm::kIzqX2) || enRango(ix, cm::kDerX1, cm::kDerX2))) {
    // A refused trade starts no hold, so pressing a button that cannot act does not begin
    // repeating.
    if (!boton(enRango(ix, cm::kIzqX1, cm::kIzqX2))) return;
    clicMantenido = true;
    deviceMantenido = device;
    if (alarm[kAlarmaEsperaRepetir] < 0) alarm[kAlarmaEsperaRepetir] = kEsperaRepetir;
  }
}

// The price is worked out here and kept, so later trades use it without asking again: the plain
// value for a bag row, the skill-adjusted price for a merchant's row. A bank row leaves it alone,
// as the panel shows the quantity there.
void panel_items::seleccionar(bool enInventario, int fila) {
  sectorPj = enInventario;
  sectorNpc = !enInventario;
  indiceItem = fila;
  if (fila < 0) return;
  int item = -1;
  if (enInventario) {
    if (auto* inv = rt().the<inventario>()) item = inv->indiceInv[fila];
  } else if (SlotsTienda* t = tiendaDelPanel(rt(), idPadre)) {
    item = data::indiceItem(t->indiceNpc[fila]);
  }
  if (item < 0) return;  // an empty row moves the selection only
  const data::datosDescripcion d = data::descripcionItem(item);
  descItem = d.textoDescripcion;
  validoItem = calcularValidoItem(item);
  auto* p = rt().the<pj>();
  if (enInventario)
    precioItem = d.valorItem;
  else if (!modoBanco)
    precioItem = precioCompra(item, p ? p->skills[kComercio] : 0);
}

std::string panel_items::calcularValidoItem(int item) const {
  return textoValidoItem(item, modoBanco);
}

// skillDeVos only changes the wording of the skill refusal; the panel passes its bank mode.
// Without a player the text is empty.
std::string textoValidoItem(int item, bool skillDeVos) {
  auto* p = rt::Runtime::current().the<pj>();
  if (!p) return "";
  switch (data::puedeUsarItem(data::configurarItem(item), static_cast<int>(p->nroRaza),
                              static_cast<int>(p->genero), static_cast<int>(p->clase), p->skills)) {
    case data::Usabilidad::Raza: return "Tu raza no puede usar este ítem";
    case data::Usabilidad::Genero: return "Tu género no puede usar este ítem";
    case data::Usabilidad::Clase: return "Tu clase no puede usar este ítem";
    case data::Usabilidad::Skill:
      return skillDeVos ? "No tenés suficientes skillpoints para usar este ítem"
                        : "No tienes suficientes skillpoints para usar este ítem";
    case data::Usabilidad::Usable: break;
  }
  if (item == data::item::kBarca) return "Podés usar este ítem (Ver manual para mas info.)";
  if (data::tieneRasgo(item, data::kPergamino))
    return "Podés aprender este hechizo (Ver manual para mas info.)";
  return "Podés usar este ítem";
}

// Digits are appended in decimal: 12 then 5 gives 125. A digit that would pass the cap is dropped
// and the amount stays, so 1000 then 0 gives 10000 but 1000 then 5 remains 1000. A negative key
// clears the field.
void panel_items::teclaPad(int tecla) {
  if (tecla < 0) {
    campoCantidadS = "0";
    return;
  }
  const double candidato = std::floor(cantidad()) * 10 + tecla;
  if (candidato <= kMaxCantidad) campoCantidadS = cifra(candidato);
}

// Text that holds no number reads as 0, which every trade refuses.
double panel_items::cantidad() const {
  return std::floor(std::strtod(campoCantidadS.c_str(), nullptr));
}

// The left button takes units out of the bag and the right one brings them in. The result tells
// tocar whether anything moved.
bool panel_items::boton(bool izquierdo) {
  if (izquierdo) return modoBanco ? depositarItem() : venderItem();
  return modoBanco ? retirarItem() : comprarItem();
}

// The Comercio roll after every sale and purchase: a rise closes the free-skill panel and shows
// the note; a purchase then pays the new price.
void panel_items::tirada() {
  rt::Runtime& r = rt();
  auto* p = r.the<pj>();
  if (!p || !r.random().chance(kUmbralComercio)) return;
  // The level indexes the table of natural ceilings, so it is clamped to the table's bounds. The
  // skill stops at that ceiling or at 100, whichever is lower.
  const int n = std::clamp(p->nivel, 0, static_cast<int>(p->skillsNaturales.size()) - 1);
  double& comercio = p->skills[kComercio];
  if (comercio >= kMaxSkill || comercio >= p->skillsNaturales[n]) return;
  cerrarSkillsLibres(r);
  comercio += 1;
  mostrarSubirSkill(r, kComercio);
}

bool panel_items::venderItem() {
  rt::Runtime& r = rt();
  auto* inv = r.the<inventario>();
  auto* p = r.the<pj>();
  double cant = cantidad();
  if (!inv || !p || cant <= 0 || !filaElegida() || !sectorPj) return false;
  const int s = indiceItem;
  // Asking for more than the slot holds sells what is there: 50 typed over a stack of 20 sells 20.
  cant = std::min(cant, static_cast<double>(inv->cantInv[s]));
  if (inv->indiceInv[s] == -1 || !data::itemVendible(inv->indiceInv[s])) return false;
  p->oro = std::min(p->oro + precioItem * cant, p->oroMax);  // the rest of the payment is lost
  cerrarSkillsLibres(r);
  if (inv->cantInv[s] > cant)
    inv->cantInv[s] -= static_cast<int>(cant);
  else
    vaciarSlotInv(s);
  tirada();
  return true;
}

bool panel_items::comprarItem() {
  rt::Runtime& r = rt();
  auto* inv = r.the<inventario>();
  auto* p = r.the<pj>();
  SlotsTienda* t = tiendaDelPanel(r, idPadre);
  const double cant = cantidad();
  if (!inv || !p || !t || cant <= 0 || !filaElegida() || !sectorNpc) return false;
  const int item = data::indiceItem(t->indiceNpc[indiceItem]);
  if (item < 0 || p->oro < precioItem * cant) return false;
  // The gold is taken only after the bag has accepted the units, so a refused purchase costs
  // nothing. The merchant's own count is neither checked nor lowered.
  if (!agarrarPila(item, cant)) return false;
  p->oro -= precioItem * cant;
  cerrarSkillsLibres(r);
  const double antes = p->skills[kComercio];
  tirada();
  // A held button buys again without a new selection, so the kept price must follow the skill.
  // Rising from 10 to 11 takes an item worth 100 from 200 to 173.
  if (p->skills[kComercio] != antes) precioItem = precioCompra(item, p->skills[kComercio]);
  return true;
}

bool panel_items::depositarItem() {
  rt::Runtime& r = rt();
  auto* inv = r.the<inventario>();
  SlotsTienda* b = tiendaDelPanel(r, idPadre);
  double cant = cantidad();
  if (!inv || !b || cant <= 0 || !filaElegida() || !sectorPj) return false;
  const int s = indiceItem;
  cant = std::min(cant, static_cast<double>(inv->cantInv[s]));
  const int item = inv->indiceInv[s];
  // An empty bag slot must be turned away before the search, because -1 would match the bank's
  // empty slots as if they were stacks of the item.
  if (item == -1) return false;
  const int k = slotDelBanco(b->indiceNpc, b->cantNpc, item, cant);
  if (k < 0) return false;
  // The slot found is either a stack of this item or an empty one; an empty one also needs the
  // name, which the drawing reads.
  if (b->indiceNpc[k] == item) {
    b->cantNpc[k] += cant;
  } else {
    b->indiceNpc[k] = item;
    b->cantNpc[k] = cant;
    b->nombreNpc[k] = data::configurarItem(item).nombreMostradoItem;
  }
  if (inv->cantInv[s] > cant)
    inv->cantInv[s] -= static_cast<int>(cant);
  else
    vaciarSlotInv(s);
  return true;
}

bool panel_items::retirarItem() {
  rt::Runtime& r = rt();
  auto* inv = r.the<inventario>();
  SlotsTienda* b = tiendaDelPanel(r, idPadre);
  double cant = cantidad();
  if (!inv || !b || cant <= 0 || !filaElegida() || !sectorNpc) return false;
  const int k = indiceItem;
  const int item = data::indiceItem(b->indiceNpc[k]);
  if (item < 0) return false;
  cant = std::min(cant, b->cantNpc[k]);
  // The bag must accept the units before the bank gives them up; if it refuses, the stored stack
  // stays whole.
  if (!agarrarPila(item, cant)) return false;
  if (b->cantNpc[k] > cant)
    b->cantNpc[k] -= cant;
  else
    b->vaciarSlotTienda(k);
  return true;
}

void panel_items::vaciarSlotInv(int s) {
  if (auto* inv = rt().the<inventario>()) inv->quitarSlot(s);
}

// The first alarm ends the initial wait and the second then fires every 2 frames, rearming itself
// even when a trade is refused, until a release or a reset stops it.
void panel_items::onAlarm(int t) {
  if (t == kAlarmaEsperaRepetir) {
    alarm[kAlarmaRepetir] = kPrimeraRepeticion;
    return;
  }
  if (t != kAlarmaRepetir) return;
  if (clicMantenido && deviceMantenido >= 0 && deviceMantenido < rt::kTouchPoints) {
    const rt::TouchPoint& tp = rt().input().touch(deviceMantenido);
    int ix, iy;
    // The finger's position is read afresh at each repeat: sliding off the buttons pauses the
    // trading, and sliding onto the other button starts the opposite trade.
    puntoEnPanel(rt(), tp.roomX, tp.roomY, ix, iy);
    if (enRango(iy, cm::kBotonesY1, cm::kBotonesY2)) {
      if (enRango(ix, cm::kIzqX1, cm::kIzqX2)) boton(true);
      if (enRango(ix, cm::kDerX1, cm::kDerX2)) boton(false);
    }
  }
  alarm[kAlarmaRepetir] = kPasoRepeticion;
}

// Any finger coming up ends the hold, the holding one or another: a second finger lifted while
// the first still holds is a release too, so a hold never outlives a hand leaving the screen.
void panel_items::onGlobalRelease() {
  clicMantenido = false;
  deviceMantenido = -1;
  alarm[kAlarmaEsperaRepetir] = alarm[kAlarmaRepetir] = -1;
}

// --- drawing --------------------------------------------------------------------------------

void panel_items::dibujarEnGui() {
  rt::Runtime& r = rt();
  rt::Canvas& c = r.canvas();
  double ox, oy;
  origenPanel(r, ox, oy);
  dibujarMarcoPanel(c, art::kSprPanelItems, numPadMostrado ? 1 : 0, ox, oy);
  c.setFont(rt::Font::Bold5);
  c.setColor(rt::kWhite);
  c.setAlpha(kOpacidadPanelCentral);
  c.setHAlign(rt::HAlign::Center);
  c.setVAlign(rt::VAlign::Middle);
  c.text(ox + cm::kCampoTextoX, oy + cm::kCampoTextoY, campoCantidadS);

  auto* inv = r.the<inventario>();
  SlotsTienda* t = tiendaDelPanel(r, idPadre);
  c.setAlpha(1);
  c.setHAlign(rt::HAlign::Left);
  c.setVAlign(rt::VAlign::Top);
  // The item and its count are read from the slot on each draw, so a stack that has just run out
  // loses its texts and picture at once, while the row bar stays.
  if (filaElegida()) {
    int item = -1;
    double cuenta = 0;
    if (sectorPj && inv) {
      item = inv->indiceInv[indiceItem];
      cuenta = inv->cantInv[indiceItem];
    } else if (sectorNpc && t) {
      item = data::indiceItem(t->indiceNpc[indiceItem]);
      cuenta = t->cantNpc[indiceItem];
    }
    if (item >= 0) {
      const std::string linea =
          modoBanco ? "Cantidad: " + cifra(cuenta) : "Precio: " + cifra(precioItem);
      c.text(ox + cm::kTextoX, oy + cm::kPrecioY, linea);
      c.text(ox + cm::kTextoX, oy + cm::kValidoY, validoItem);
      c.text(ox + cm::kTextoX, oy + cm::kDescY, descItem);
      c.sprite(art::kSprItems, item, ox + cm::kItemX, oy + cm::kItemY);
    }
    const double x1 = sectorPj ? cm::kBolsaX1 : cm::kTiendaX1,
                 x2 = sectorPj ? cm::kBolsaX2 : cm::kTiendaX2;
    dibujarBarraFila(c, ox, oy, static_cast<int>(x1), static_cast<int>(x2), indiceItem);
  }
  for (int k = 0; k < cm::kFilas; ++k) {
    const double fy = oy + cm::kFilasY - 1 + cm::kFila * k;
    if (inv) c.text(ox + cm::kBolsaX1 + 2, fy, inv->nombreInv[k]);
    if (t) c.text(ox + cm::kTiendaX1, fy, t->nombreNpc[k]);
  }
  // Leaves Bold7 as the current font for whatever is drawn next, instead of the panel's Bold5.
  c.setFont(rt::Font::Bold7);
}

}  // namespace game
