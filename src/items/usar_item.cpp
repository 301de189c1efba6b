// The use key on the bag: the selected item is eaten, drunk, read, armed, boarded or used by
// its type word. The key acts on the first slot holding the selected item, so two stacks of
// one item are spent front to back whichever of them was tapped.
#include <algorithm>
#include <cmath>
#include <string>

#include "data/habilidades.h"
#include "data/items.h"
#include "game/celda.h"
#include "game/efectos.h"
#include "game/flechas.h"
#include "game/mensajes.h"
#include "game/paneles.h"
#include "game/teclas.h"
#include "game/inventario.h"
#include "items/numpad.h"
#include "game/panel_trabajos.h"
#include "game/formulas_dano.h"
#include "game/hechizos.h"
#include "game/hooks.h"
#include "game/pj.h"
#include "runtime/input.h"
#include "runtime/runtime.h"
#include "game/persona.h"
#include "game/sonido.h"
#include "game/sonido_mar.h"

namespace game {

namespace {

using T = data::TipoItem;

constexpr int kSndComer = 23, kSndBeber = 33;

// What a unit of each food adds to hunger and each drink to thirst.
// The points a food or drink restores, from its row.
double puntosDe(double item) { return data::filaItem(data::indiceItem(item)).puntos; }

constexpr int kPocionRoja = data::item::kPocionRoja, kPocionAzul = data::item::kPocionAzul,
              kPocionVioleta = data::item::kPocionVioleta,
              kPocionAmarilla = data::item::kPocionAmarilla,
              kPocionVerde = data::item::kPocionVerde, kPocionNegra = data::item::kPocionNegra,
              kPocionBlanca = data::item::kPocionBlanca;
// Health and mana potions restore this share of the pool.
constexpr double kPorcentajePocion = 15;
// The black potion costs a third of the health left, the white one nine tenths.
constexpr double kCostoPocionNegra = 1.0 / 3, kCostoPocionBlanca = 0.9;
constexpr double kDuracionInvisible = 1800, kDuracionRemovido = 180;

constexpr double kNivelBarca = 25, kSkillBarca = 70;
// The faced cell for each direction code: down, up, left, right.

constexpr int kSerrucho = data::item::kSerrucho, kMartillo = data::item::kMartillo,
              kCosturero = data::item::kCosturero;
// Timer 0 of the crafting panel builds its list; timer 0 of the sea sets its volume.
constexpr int kAlarmaListaPanel = 0, kAlarmaGananciaMar = 0;
constexpr double kEnergiaArco = 20;

const char* const kTextoClase = "¡Tu clase no puede usar este ítem!";
const char* const kTextoNoInmovilizado = "¡No estás inmovilizado ni paralizado!";
const char* const kTextoNivelBarca = "¡Nivel menor a 25!";
const char* const kTextoNavegacion = "¡Navegación menor a 70!";
const char* const kTextoRunaVivo = "¡Tenés que estar muerto para usar este ítem!";
const char* const kTextoSinHogar = "¡No tenés asignado un hogar!";
const char* const kTextoRunaEnMovimiento = "¡No podés usar la runa en movimiento!";

void sonar(int n) { reproducirSonido(rt::Runtime::current(), n, false, false); }

// One unit less; the last unit empties the slot and drops the selection, while the slot cursor
// stays (an empty slot draws no border).
void consumirUno(inventario& inv, int s) {
  if (inv.cantInv[s] > 1) {
    inv.cantInv[s] -= 1;
    return;
  }
  inv.vaciarSlot(s);
  inv.seleccionado = -1;
}

void comer(inventario& inv, pj& p, int s) {
  sonar(kSndComer);
  p.hambre = std::min(p.hambreMax, p.hambre + puntosDe(inv.indiceInv[s]));
  consumirUno(inv, s);
}

void beber(inventario& inv, pj& p, int s) {
  p.sed = std::min(p.sedMax, p.sed + puntosDe(inv.indiceInv[s]));
  sonar(kSndBeber);
  consumirUno(inv, s);
}

void leerPergamino(inventario& inv, int s) {
  const int aprendido = agregarHechizo(inv.indiceInv[s]);
  if (aprendido == 1) consumirUno(inv, s);
}

// The next tap in the view shoots, whichever weapon is selected, when a bow and arrows are
// worn and the player could swing now.
void armarArco(pj& p) {
  if (data::esArco(p.armaActual) && p.puedeAtacar && p.energia >= kEnergiaArco &&
      p.flechaEnInv != -1)
    p.atacaConArco = true;
}

// A strength or agility boost: one level more up to the cap, and the clock starts over.
void dopar(inventario& inv, pj& p, double& nivel) {
  if (nivel < p.maximoDopa) nivel += 1;
  p.tiempoDopa = 0;
  inv.alarm[inventario::kAlarmaDopa] = 1;
}

// Neither warrior potion can kill: the cost is floored, so a single hit point survives it.
void pagarSalud(pj& p, double fraccion) { p.salud -= std::floor(p.salud * fraccion); }

void pocionNegra(inventario& inv, pj& p, int s) {
  if (!p.inmovilizado) {
    mostrarInfo(p.rt(), kTextoNoInmovilizado);
    return;
  }
  pagarSalud(p, kCostoPocionNegra);
  sonar(kSndHechizo);
  p.inmovilizado = false;
  mostrarInfo(p.rt(), kTextoRemovido, kColorVioleta, kDuracionRemovido);
  sonar(kSndPocion);
  consumirUno(inv, s);
}

void pocionBlanca(inventario& inv, pj& p, int s) {
  rt::Runtime& r = rt::Runtime::current();
  pagarSalud(p, kCostoPocionBlanca);
  sonar(kSndHechizo);
  crearAnimacion(kinds::invisibilidad, p);
  p.invisible = true;
  p.alarm[kAlarmaFinInvisible] = kDuracionInvisible;
  // The simulated players have lost sight of the player: each greets it anew when it shows.
  r.forEach<persona>([](persona& ia) { ia.yaHablo = false; });
  sonar(kSndPocion);
  consumirUno(inv, s);
}

void beberPocion(inventario& inv, pj& p, int s) {
  const int k = inv.indiceInv[s];
  if (k == kPocionNegra || k == kPocionBlanca) {
    if (!claseGuerrera(jugadorODefecto(p.rt()))) {
      mostrarInfo(p.rt(), kTextoClase);
      return;
    }
    if (k == kPocionNegra)
      pocionNegra(inv, p, s);
    else
      pocionBlanca(inv, p, s);
    return;
  }
  switch (k) {
    case kPocionRoja:
      p.salud = std::min(p.saludMax, p.salud + std::floor(kPorcentajePocion * p.saludMax / 100));
      break;
    case kPocionAzul:
      if (p.manaMax > 0)
        p.mana = std::min(p.manaMax, p.mana + std::floor(kPorcentajePocion * p.manaMax / 100));
      break;
    case kPocionVioleta:
      p.envenenado = false;
      p.veneno = 0;
      break;
    case kPocionAmarilla: dopar(inv, p, p.dopaAgilidad); break;
    case kPocionVerde: dopar(inv, p, p.dopaFuerza); break;
    default: return;  // a potion without a rule is not drunk
  }
  sonar(kSndPocion);
  consumirUno(inv, s);
}

// Boarding from the shore onto water in front, or landing on the shore in front; the player
// stays on its cell, and the walk then lets it onto the water or the land.
void usarBarca(pj& p) {
  rt::Runtime& r = rt::Runtime::current();
  cerrarSkillsLibres(r);
  if (p.nivel < kNivelBarca) {
    mostrarInfo(p.rt(), kTextoNivelBarca);
    return;
  }
  if (p.skills[data::kSkillNavegacion] < kSkillBarca) {
    mostrarInfo(p.rt(), kTextoNavegacion);
    return;
  }
  if (!p.puedeMoverse) return;
  int d = static_cast<int>(p.direccion);
  if (d < 0 || d > 3) d = 0;
  const double fx = p.x + kDx[d] * kCelda, fy = p.y + kDy[d] * kCelda;
  if (r.placeMeeting(p, fx, fy, kinds::bloque_basic) || r.placeMeeting(p, fx, fy, kinds::npc_basic))
    return;
  r.destroyAll<numpad>();
  bool cambia = false;
  if (p.navega && r.placeMeeting(p, fx, fy, kinds::bloqueo_tierra)) {
    p.navega = false;
    cambia = true;
  } else if (!p.navega && r.placeMeeting(p, fx, fy, kinds::bloqueo_agua)) {
    p.navega = true;
    cambia = true;
  }
  if (!cambia) return;
  if (auto* mar = r.the<sonido_mar>()) {
    mar->inicioPartida = false;
    mar->alarm[kAlarmaGananciaMar] = 1;
  }
}

// Only the dead travel by the rune, and only standing still.
void usarRunaDelInventario(pj& p) {
  if (!p.puedeMoverse || algunaFlechaApretada()) {
    mostrarInfo(p.rt(), kTextoRunaEnMovimiento);
    return;
  }
  if (!p.muerto) {
    mostrarInfo(p.rt(), kTextoRunaVivo);
    return;
  }
  if (p.roomRuna == -1 || p.xRuna == -1 || p.yRuna == -1) {
    mostrarInfo(p.rt(), kTextoSinHogar);
    return;
  }
  // A trip already under way this frame is not doubled.
  if (p.teletransporta) return;
  hooks().viajePorRuna(rt::Runtime::current());
  p.rt().moveTo(p, p.xRuna, p.yRuna);
  p.alarm[kAlarmaReubicar] = 1;
}

// A crafting tool opens its trade's panel, or closes the panel when it is open; the tool need
// not be worn. Gathering tools work where they are used, not from the key.
void usarHerramienta(inventario& inv, int s) {
  rt::Runtime& r = rt::Runtime::current();
  cerrarSkillsLibres(r);
  const int k = inv.indiceInv[s];
  if (k != kSerrucho && k != kMartillo && k != kCosturero) return;
  auto* panel = r.the<panel_trabajos>();
  if (!panel) return;
  if (panel->mostrado) {
    panel->mostrado = false;
    return;
  }
  panel->modo = k - kSerrucho;
  panel->alarm[kAlarmaListaPanel] = 1;
}

// The first slot holding the selected item, or -1.
int slotEnUso(const inventario& inv) {
  if (inv.seleccionado == -1) return -1;
  for (int s = 0; s < kSlotsInv; ++s)
    if (inv.indiceInv[s] == inv.seleccionado) return s;
  return -1;
}

void usar(inventario& inv, pj& p, int s) {
  const data::TipoItem tipo = inv.tipoInv[s];
  if (tipo == T::Arma)
    armarArco(p);
  else if (tipo == T::Comida)
    comer(inv, p, s);
  else if (tipo == T::Bebida)
    beber(inv, p, s);
  else if (tipo == T::Hechizo)
    leerPergamino(inv, s);
  else if (tipo == T::Pocion)
    beberPocion(inv, p, s);
  else if (tipo == T::Barca)
    usarBarca(p);
  else if (tipo == T::Runa)
    usarRunaDelInventario(p);
  else if (tipo == T::Trabajo)
    usarHerramienta(inv, s);
}

}  // namespace

void inventario::onKeyPress(int key) {
  if (key != rt::key::kU) return;
  auto* p = rt().the<pj>();
  int s = slotEnUso(*this);
  if (p && s >= 0) usar(*this, *p, s);
  terminarTeclaVirtual(rt::key::kU);
}

}  // namespace game
