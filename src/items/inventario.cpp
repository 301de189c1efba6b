/*
 * Keeps the player's bag as parallel arrays indexed by slot and turns taps on its bar into
 * selecting, wearing, moving and dropping items. onStep maps a new touch to a slot and hands it to
 * primerToque, or to segundoToque while dobleClic is set; alarms close that window again. What is
 * worn is recorded twice, as a mark in equipadoInv and as an item and slot in the player's record,
 * so a change to one needs the matching change to the other. Item numbers and slots use -1 for
 * none. A drop by hand goes through tirar, which clears a used-up slot with quitarSlot.
 */
#include "game/inventario.h"

#include <algorithm>

#include "game/celda.h"
#include "game/controllers.h"
#include "game/flechas.h"
#include "game/hechizos.h"
#include "game/mensajes.h"
#include "game/paneles.h"
#include "game/teclas.h"
#include "items/numpad.h"
#include "items/suelo.h"
#include "art/hud_inventario.h"
#include "game/panel_trabajos.h"
#include "game/pj.h"
#include "runtime/runtime.h"
#include "game/sonido.h"

namespace game {

namespace {

using T = data::TipoItem;

constexpr int kSndArma = 29;
// Counted in frames, 60 to the second: a quarter second for the second tap, two seconds for
// tiraDeA1 and one second of holding before the pad opens.
constexpr double kVentanaDobleToque = 15, kEsperaTirada = 120, kEsperaPad = 60;
constexpr int kAlarmaTiraDeA1 = 1, kAlarmaPosDobleClic = 2, kAlarmaPad = 5, kAlarmaDobleClic = 6;
constexpr double kBarraX = 120, kBarraY = 8, kBarraAncho = 320, kBarraAlto = 64;

// The equipment of a type word in the player's record: the item and its slot.
struct Equipo {
  int* actual;
  int* enInv;
};
// The pointers lead into the player's own record, so writing through them changes what is worn.
// Types that are not worn give null pointers, which callers test before use.
Equipo equipoDe(pj& p, data::TipoItem tipo) {
  if (tipo == T::Arma) return {&p.armaActual, &p.armaEnInv};
  if (tipo == T::Flecha) return {&p.flechaActual, &p.flechaEnInv};
  if (tipo == T::Ropa) return {&p.ropaActual, &p.ropaEnInv};
  if (tipo == T::Casco) return {&p.cascoActual, &p.cascoEnInv};
  if (tipo == T::Escudo) return {&p.escudoActual, &p.escudoEnInv};
  if (tipo == T::Laud) return {&p.laudActual, &p.laudEnInv};
  if (tipo == T::Trabajo) return {&p.trabajoActual, &p.trabajoEnInv};
  return {nullptr, nullptr};
}

// What ending the equipment of a type word also does to the player.
void alQuitar(pj& p, data::TipoItem tipo) {
  if (tipo == T::Ropa) {
    p.desnudo = true;
    p.ropaIndexada = false;
  }
  if (tipo == T::Laud) p.laudEquipado = false;
  if (tipo == T::Trabajo) p.trabajoEquipado = false;
}

void alPoner(pj& p, data::TipoItem tipo) {
  if (tipo == T::Ropa) {
    p.desnudo = false;
    p.ropaIndexada = false;
  }
  if (tipo == T::Laud) p.laudEquipado = true;
  if (tipo == T::Trabajo) p.trabajoEquipado = true;
}

// Race 2 has its own garment only when genero is not 0: genero 0 with race 2 gets kRopaComun,
// genero 1 with race 2 gets kRopaComunMujerEO.
int ropaInicial(int genero, int raza) {
  bool baja = raza == 3 || raza == 4;
  if (genero == 0) return baja ? data::item::kRopaComunEG : data::item::kRopaComun;
  if (raza == 2) return data::item::kRopaComunMujerEO;
  return baja ? data::item::kRopaComunMujerEG : data::item::kRopaComunMujer;
}

// The second viewport's top-left: the strip's room point.
void origenFranja(const rt::Runtime& r, double& vx, double& vy) {
  vx = r.view(1).x;
  vy = r.view(1).y;
}

}  // namespace

// Turns a room point into a slot from 0 to 19, or -1 outside the bar. A point 200 right and 50
// below the strip's corner gives column (200 - 120) / 32 = 2 and, as 50 - 7 is over 32, row 1:
// slot 12.
int slotBajo(double x, double y) {
  const rt::Runtime& r = rt::Runtime::current();
  double vx, vy;
  origenFranja(r, vx, vy);
  if (x < vx + kBarraX + 1 || x > vx + kBarraX + kBarraAncho || y < vy + kBarraY ||
      y > vy + kBarraY + kBarraAlto - 1)
    return -1;
  // The last accepted pixel, 440 from the corner, divides to column 10, so it is held to 9.
  int col = std::min(9, static_cast<int>((x - (vx + kBarraX)) / kCelda));
  int fila = y - (vy + kBarraY - 1) <= kCelda ? 0 : 1;
  return 10 * fila + col;
}

void inventario::fields(rt::Fields& f) {
  f("maximoInv", maximoInv)("indiceInv", indiceInv)("tipoInv", tipoInv)("cantInv", cantInv)(
      "equipadoInv", equipadoInv)("nombreInv", nombreInv)("generoInv", generoInv)(
      "razaInv", razaInv)("nroSkillInv", nroSkillInv)("skillRequeridoInv", skillRequeridoInv);
  static const char* kClases[9] = {"clase0ValidaInv", "clase1ValidaInv", "clase2ValidaInv",
                                   "clase3ValidaInv", "clase4ValidaInv", "clase5ValidaInv",
                                   "clase6ValidaInv", "clase7ValidaInv", "clase8ValidaInv"};
  for (int c = 0; c < 9; ++c) f(kClases[c], claseValidaInv[c]);
  f("seleccionado", seleccionado)("posSeleccionado", posSeleccionado)("dobleClic", dobleClic)(
      "posDobleClic", posDobleClic)("deviceDC", deviceDC)("tiraDeA1", tiraDeA1)("indiceTirarItems",
                                                                                indiceTirarItems);
}

// Copies the item's row into the slot's arrays, with k = -1 standing for an empty slot. It leaves
// equipadoInv alone, so the caller decides about the mark.
void inventario::llenarSlot(int s, int k, double n) {
  data::DatosItem d = data::configurarItem(k);
  indiceInv[s] = k;
  tipoInv[s] = d.tipoItem;
  cantInv[s] = n;
  nombreInv[s] = d.nombreMostradoItem;
  generoInv[s] = d.generoItem;
  razaInv[s] = d.razaItem;
  nroSkillInv[s] = d.nroSkillItem;
  skillRequeridoInv[s] = d.skillRequeridoItem;
  for (int c = 0; c < 9; ++c) claseValidaInv[c][s] = d.claseValida[c];
}

// Clears the mark too, but not the player's record; quitarSlot ends the equipment first and then
// calls this.
void inventario::vaciarSlot(int s) {
  llenarSlot(s, -1, 0);
  equipadoInv[s] = false;
}

void inventario::onCreate() {
  depth = -9010;  // over the strip's plate
  const rt::SpriteBank& sb = rt().sprites();
  sprItems_ = sb.number("spr_items");
  sprCruz_ = sb.number("spr_cruz_equipado");
  sprBorde_ = sb.number("spr_borde_inv");
  sprBordeMoviendo_ = sb.number("spr_borde_inv_moviendo");
  // All slots are emptied before the kit goes in, because the kit fills just the first eight or
  // nine.
  for (int s = 0; s < kSlotsInv; ++s) vaciarSlot(s);
  kitInicial();
  seleccionado = posSeleccionado = posDobleClic = deviceDC = -1;
  dobleClic = tiraDeA1 = false;
  indiceTirarItems = 0;
  // Starts the cold's clock, which frio then sets again after each tick.
  alarm[kAlarmaFrio] = kPeriodoFrio;
}

// Archers and hunters start with a bow and arrows, every other class with a dagger.
void inventario::kitInicial() {
  auto* p = rt().the<pj>();
  // Without a player the kit is still laid out, for class 5, genero 0 and race 0.
  int clase = p ? static_cast<int>(p->clase) : 5;
  bool arquero = clase == 0 || clase == 3;
  int ropa = ropaInicial(p ? static_cast<int>(p->genero) : 0, p ? static_cast<int>(p->nroRaza) : 0);
  struct Slot {
    int item;
    double cant;
  };
  namespace it = data::item;
  // The order matters: the code below wears slot 0 as clothes, slot 1 as the weapon and, for
  // archers, slot 2 as arrows.
  const std::vector<Slot> arqueros = {
      {ropa, 1},        {it::kArcoSimple, 1},   {it::kFlechaMas1, 100}, {it::kManzana, 100},
      {it::kAgua, 100}, {it::kPocionRoja, 150}, {it::kPocionAzul, 150}, {it::kPocionVioleta, 10},
      {it::kRuna, 1}};
  const std::vector<Slot> otros = {{ropa, 1},
                                   {it::kDaga, 1},
                                   {it::kManzana, 100},
                                   {it::kAgua, 100},
                                   {it::kPocionRoja, 150},
                                   {it::kPocionAzul, 150},
                                   {it::kPocionVioleta, 10},
                                   {it::kRuna, 1}};
  const auto& kit = arquero ? arqueros : otros;
  for (size_t s = 0; s < kit.size(); ++s) llenarSlot(static_cast<int>(s), kit[s].item, kit[s].cant);
  equipadoInv[0] = equipadoInv[1] = true;
  if (arquero) equipadoInv[2] = true;
  if (!p) return;
  p->desnudo = false;
  p->ropaActual = ropa;
  p->ropaEnInv = 0;
  p->armaActual = indiceInv[1];
  p->armaEnInv = 1;
  if (arquero) {
    p->flechaActual = it::kFlechaMas1;
    p->flechaEnInv = 2;
  }
}

void inventario::onAlarm(int t) {
  switch (t) {
    case kAlarmaTiraDeA1: tiraDeA1 = false; break;
    case kAlarmaPosDobleClic: posDobleClic = -1; break;
    case kAlarmaDobleClic: dobleClic = false; break;
    case kAlarmaTirarSlot: tirarSlotAlMorir(); break;
    case kAlarmaMuerte: esperarFinDelPaso(); break;
    case kAlarmaDopa: relojDopa(); break;
    case kAlarmaFrio: frio(); break;
    case kAlarmaPad: {
      // A double tap held for a second opens the quantity pad; lifting the finger cancels it.
      auto* tT = rt().the<tecla_T>();
      if (tT) tT->teclaApretada = true;
      // deviceDC is the finger of the second tap. If that tap dropped the slot's last unit,
      // quitarSlot has set posSeleccionado to -1 and no pad opens.
      if (deviceDC >= 0 && rt().input().touch(deviceDC).down && posSeleccionado >= 0) {
        const rt::View& v = rt().view(0);
        rt().create<numpad>(v.x + v.w / 2, v.y + v.h / 2);
        if (tT) tT->teclaApretada = false;
        deviceDC = -1;
      }
      break;
    }
    default: break;
  }
}

void inventario::onStep() {
  rt::Runtime& r = rt();
  const rt::Input& in = r.input();
  // This comes before the teclaApretada test below, so a fresh press of touch 0 clears the flag
  // and can still count as a tap in the same step. segundoToque may then set deviceDC anew.
  if (in.touch(0).pressed || in.touch(0).released) {
    if (auto* t = r.the<tecla_T>()) t->teclaApretada = false;
    deviceDC = -1;
  }
  auto* t = r.the<tecla_T>();
  if (t && t->teclaApretada) return;
  int d = elegirDeviceLibre();
  if (d < 0 || !in.touch(d).pressed) return;
  // A hidden bar gives slot -1, which primerToque ignores and segundoToque uses just to close the
  // window.
  int slot = visible ? slotBajo(in.touch(d).roomX, in.touch(d).roomY) : -1;
  auto* dev = r.the<control_devices>();
  if (dev) dev->devicesL[d] = true;
  if (dobleClic)
    segundoToque(slot, d);
  else
    primerToque(slot);
  if (dev) dev->devicesL[d] = false;
}

// Handles a tap outside the double tap window: it finishes a pending move, or else selects the
// slot and, if the player may use the item, puts it on or takes it off.
void inventario::primerToque(int s) {
  auto* p = rt().the<pj>();
  if (!p || s < 0) return;
  terminarMovimientoHechizo(rt());
  if (p->muerto) {
    // The dead can select the boat or the rune and nothing else. Returning here also keeps the
    // double tap window shut, so a dead player's taps neither wear nor drop.
    if (tipoInv[s] == T::Barca || tipoInv[s] == T::Runa) {
      seleccionado = indiceInv[s];
      posSeleccionado = s;
      if (auto* sk = rt().the<skills_libres>()) sk->mostrado = false;
    } else {
      seleccionado = posSeleccionado = -1;
    }
    return;
  }
  dobleClic = true;
  if (alarm[kAlarmaDobleClic] < 0) alarm[kAlarmaDobleClic] = kVentanaDobleToque;
  auto* mov = rt().the<mover_inventario>();
  // Tested before the empty-slot return below, because an empty slot is a valid place to move an
  // item to.
  if (mov && mov->moviendoItem && seleccionado != -1) {
    mover(s);
    dobleClic = false;
    return;
  }
  if (indiceInv[s] == -1) return;
  // Read before posSeleccionado is overwritten; alternarEquipo needs to know whether this slot was
  // selected before the tap.
  bool yaSeleccionado = posSeleccionado == s;
  seleccionado = indiceInv[s];
  posSeleccionado = posDobleClic = s;
  alarm[kAlarmaPosDobleClic] = kVentanaDobleToque;
  data::DatosItem req;
  req.generoItem = generoInv[s];
  req.razaItem = razaInv[s];
  req.nroSkillItem = nroSkillInv[s];
  req.skillRequeridoItem = skillRequeridoInv[s];
  for (int c = 0; c < 9; ++c) req.claseValida[c] = claseValidaInv[c][s];
  // The item is already selected at this point, so one the player cannot use can still be moved or
  // dropped; a refusal just stops it from being worn.
  switch (data::puedeUsarItem(req, static_cast<int>(p->nroRaza), static_cast<int>(p->genero),
                              static_cast<int>(p->clase), p->skills)) {
    case data::Usabilidad::Raza: mostrarInfo(rt(), "¡Tu raza no puede usar este ítem!"); return;
    case data::Usabilidad::Genero: mostrarInfo(rt(), "¡Tu género no puede usar este ítem!"); return;
    case data::Usabilidad::Clase: mostrarInfo(rt(), "¡Tu clase no puede usar este ítem!"); return;
    case data::Usabilidad::Skill:
      mostrarFaltaSkill(rt(), nroSkillInv[s], skillRequeridoInv[s]);
      return;
    case data::Usabilidad::Usable: break;
  }
  if (auto* sk = rt().the<skills_libres>()) sk->mostrado = false;
  alternarEquipo(s, yaSeleccionado);
}

// Expects a player and a filled slot, both checked by primerToque. It compares slots, not items:
// with a helmet worn in slot 3, a tap on slot 7 moves cascoEnInv from 3 to 7 even if both hold the
// same helmet, and a tap on slot 7 again takes it off.
void inventario::alternarEquipo(int s, bool yaSeleccionado) {
  auto* p = rt().the<pj>();
  const data::TipoItem tipo = tipoInv[s];
  Equipo e = equipoDe(*p, tipo);
  if (!e.actual) return;
  if (*e.enInv != s) {
    *e.actual = indiceInv[s];
    *e.enInv = s;
    // Marks of the whole type are cleared before the new one is set; the other way round the new
    // mark would be lost.
    for (int k = 0; k < kSlotsInv; ++k)
      if (tipoInv[k] == tipo) equipadoInv[k] = false;
    equipadoInv[s] = true;
    alPoner(*p, tipo);
    if (tipo == T::Arma) reproducirSonido(rt(), kSndArma, false, false);
    return;
  }
  // A first tap on an equipped bow only selects it.
  if (tipo == T::Arma && data::esArco(indiceInv[s]) && !yaSeleccionado) return;
  *e.actual = -1;
  *e.enInv = -1;
  equipadoInv[s] = false;
  alQuitar(*p, tipo);
  if (tipo == T::Arma) reproducirSonido(rt(), kSndArma, false, false);
}

// Swaps the selected slot with the target, whether or not the target is empty. Tapping the
// selected slot itself changes no slot and just ends the move.
void inventario::mover(int t) {
  int o = posSeleccionado;
  auto* p = rt().the<pj>();
  if (o >= 0 && t != o) {
    // Works on an array of any element type. A per-slot array left out of this list would stay
    // behind when its item moves.
    auto intercambiar = [&](auto& a) { std::swap(a[o], a[t]); };
    intercambiar(indiceInv);
    intercambiar(tipoInv);
    intercambiar(cantInv);
    intercambiar(equipadoInv);
    intercambiar(nombreInv);
    intercambiar(generoInv);
    intercambiar(razaInv);
    intercambiar(nroSkillInv);
    intercambiar(skillRequeridoInv);
    for (auto& c : claseValidaInv) intercambiar(c);
    // The marks have moved with their items, so the player's record must follow: a worn dagger
    // taken from slot 1 to 5 sets armaEnInv to 5. Testing the mark keeps an unworn item of the
    // same type from claiming the place.
    for (int s : {o, t}) {
      Equipo e = equipoDe(*p, tipoInv[s]);
      if (e.enInv && equipadoInv[s]) *e.enInv = s;
    }
  }
  seleccionado = indiceInv[t];
  posSeleccionado = t;
  if (auto* mov = rt().the<mover_inventario>()) mov->moviendoItem = false;
}

// The window closes first, whatever follows, so a tap on a different slot uses it up without
// dropping anything.
void inventario::segundoToque(int s, int device) {
  alarm[kAlarmaDobleClic] = -1;
  dobleClic = false;
  auto* p = rt().the<pj>();
  if (!p || !visible || p->muerto || p->navega || s < 0 || indiceInv[s] == -1 || s != posDobleClic)
    return;
  if (rt().placeMeeting(*p, p->x, p->y, kinds::tile_invalido)) return;
  deviceDC = device;
  // Set before the drop and apart from it, so holding the finger can open the pad even when the
  // player was walking and no unit fell.
  alarm[kAlarmaPad] = kEsperaPad;
  seleccionado = indiceInv[s];
  posSeleccionado = s;
  if (p->puedeMoverse && !algunaFlechaApretada()) {
    tirar(s, 1);
    tiraDeA1 = true;
    alarm[kAlarmaTiraDeA1] = kEsperaTirada;
  }
}

// Puts n units on the ground and only then takes them from the slot; false means neither changed.
// The count is not cut to what the slot holds, so callers pass no more than that, as the pad does.
bool inventario::tirar(int s, double n) {
  auto* p = rt().the<pj>();
  if (!p || s < 0 || s >= kSlotsInv || indiceInv[s] == -1) return false;
  item_basic* bajo = pilaBajo(p->x, p->y);
  if (auto* pila = dynamic_cast<item*>(bajo)) {
    // All or nothing: with a limit of 10000, a pile of 9950 refuses 100 more units instead of
    // taking 50.
    if (pila->indice != indiceInv[s] || pila->cantidad + n > kMaxStack) return false;
    pila->cantidad += n;
  } else if (bajo) {
    return false;  // only gold lies there
  } else {
    auto* nueva = rt().create<item>(p->x, p->y);
    // The pile places itself one frame after it is made, so setting this now is in time to keep it
    // on the player's cell.
    nueva->superpone = 1;
    nueva->indice = indiceInv[s];
    nueva->cantidad = n;
    nueva->tipo = tipoInv[s];
  }
  if (cantInv[s] > n) {
    cantInv[s] -= n;
    return true;
  }
  // Read before quitarSlot, which resets the slot's type.
  const bool arma = tipoInv[s] == T::Arma;
  if (quitarSlot(s) && arma) reproducirSonido(rt(), kSndArma, false, false);
  return true;
}

// Returns true when the removed item was being worn, which tirar uses to choose the weapon sound.
bool inventario::quitarSlot(int s) {
  if (s < 0 || s >= kSlotsInv) return false;
  if (seleccionado == indiceInv[s]) seleccionado = -1;
  if (posSeleccionado == s) posSeleccionado = -1;
  pj* p = rt().the<pj>();
  Equipo e = p ? equipoDe(*p, tipoInv[s]) : Equipo{nullptr, nullptr};
  const bool puesto = e.enInv && *e.enInv == s;
  if (puesto) {
    *e.actual = -1;
    *e.enInv = -1;
    // Has to run while tipoInv still holds the old type, so before vaciarSlot.
    alQuitar(*p, tipoInv[s]);
    if (tipoInv[s] == T::Trabajo)
      if (auto* pt = rt().the<panel_trabajos>()) pt->mostrado = false;
  }
  vaciarSlot(s);
  return puesto;
}

void inventario::onDraw() {
  if (!visible) return;
  rt::Runtime& r = rt();
  double vx, vy;
  origenFranja(r, vx, vy);
  rt::Canvas& c = r.canvas();
  c.setColor({0, 0, 0});
  c.setAlpha(0.5);
  c.rect(vx + kBarraX, vy + kBarraY, vx + kBarraX + kBarraAncho - 1, vy + kBarraY + kBarraAlto - 1);
  c.setAlpha(1);
  auto* p = r.the<pj>();
  auto* mov = r.the<mover_inventario>();
  for (int s = 0; s < kSlotsInv; ++s) {
    if (indiceInv[s] == -1) continue;
    int col = s % 10, fila = s / 10;
    // Sprites are placed by the bottom middle of their cell: 136 is 120 plus half a cell, 40 is 8
    // plus a whole one. Slot 12 lands at 200, 72 from the corner.
    double px = vx + 136 + kCelda * col, py = vy + 40 + kCelda * fila;
    c.sprite(sprItems_, indiceInv[s], px, py);
    c.setFont(rt::Font::Bold7);
    c.setColor({255, 255, 255});
    c.setHAlign(rt::HAlign::Right);
    c.setVAlign(rt::VAlign::Top);
    // The cast keeps to_string from printing the decimals of a double.
    c.text(px + 16, py - 32 + 20, std::to_string(static_cast<long long>(cantInv[s])));
    if (equipadoInv[s]) c.sprite(sprCruz_, 0, px, py);
    if (posSeleccionado == s)
      c.sprite(mov && mov->moviendoItem ? sprBordeMoviendo_ : sprBorde_, 0, px, py);
    if (p && p->atacaConArco && p->armaEnInv == s) {
      c.setColor({255, 255, 0});
      c.setHAlign(rt::HAlign::Left);
      c.text(px - 16 + 2, py - 32, "U");
    }
  }
}

void mover_inventario::onCreate() {
  sprite_index = art::kSprMoverInventario;
  image_speed = 0;
  depth = -9020;  // with the keys, over the strip's plate
}

void mover_inventario::onStep() {
  rt::Runtime& r = rt();
  auto* inv = r.the<inventario>();
  visible = inv && inv->visible;
  x = r.view(1).x + 87;
  y = ystart - 1;
  int d = elegirDeviceLibre();
  if (d < 0) return;
  const rt::TouchPoint& t = r.input().touch(d);
  rt::Box caja = r.box(*this);
  if (!t.pressed || !caja.contains(t.roomX, t.roomY)) return;
  if (!visible) return;  // taken and ignored while the spell bar shows
  // Flips the move mode, but with nothing selected it comes out off.
  moviendoItem = inv->seleccionado != -1 && !moviendoItem;
}

}  // namespace game
