// The player's own touch on the map, one a frame: the stats panel, the bow shot and the spell
// cast when an aim mode is on, a look at a tapped creature or pile, and the start of fishing.
#include <cmath>
#include <string>

#include "game/npc_basic.h"
#include "data/habilidades.h"
#include "data/hechizos_tabla.h"
#include "data/items.h"
#include "data/tablas_golpe.h"
#include "game/controllers.h"
#include "game/efectos.h"
#include "game/flechas.h"
#include "game/mensajes.h"
#include "game/paneles.h"
#include "game/hechizos.h"
#include "game/inventario.h"
#include "items/suelo.h"
#include "game/formulas_dano.h"
#include "player/nivel_pj.h"
#include "player/reglas_combate.h"
#include "data/trabajos.h"
#include "game/hooks.h"
#include "game/pj.h"
#include "runtime/input.h"
#include "runtime/runtime.h"
#include "game/persona.h"
#include "map/capas.h"
#include "map/map_predicates.h"
#include "game/sonido.h"

namespace game {

namespace {

// The corner sizes mark the top left of the view, where a tap toggles the stats panel.
constexpr double kEnergiaArco = 20, kEsquinaAncho = 56, kEsquinaAlto = 32;
constexpr double kIntervaloArco = 35, kRelojPalabras = 180, kInvisibilidad = 1800;
constexpr double kLiberarCriatura = 7200;
constexpr int kFlechaParalizante = data::item::kFlechaParalizante,
              kBaculoDelideral = data::item::kBaculoDelideral;
const double kNaranja = colorRGB(255, 160, 64);
constexpr double kAlcancePesca = 32;

struct Toque {
  int device;
  double x, y;
  bool enVista, enFlechas;
};

bool esPersona(const rt::Instance& c) { return c.rt().isA(c, kinds::persona); }
bool esOzgarth(const rt::Instance& c) { return c.kindNumber() == kinds::npc_ozgarth; }

// A null name, or one the kind table does not know, simply shows no animation.
void animarSobre(const char* animacion, rt::Instance& objetivo) {
  if (!animacion) return;
  if (const rt::KindInfo* k = objetivo.rt().kinds().find(animacion))
    crearAnimacion(k->number, objetivo);
}

// Paralysed (or immobilised) for 7200 frames, a creature; a simulated player for 1800, and it
// may try to free itself after 170. Ozgarth shrugs off every hold.
void paralizarObjetivo(npc_basic& t, bool inmovilizar) {
  if (esOzgarth(t)) return;
  if (esPersona(t)) {
    paralizarPersona(static_cast<persona&>(t));
    return;
  }
  // The two holds exclude each other: a new one replaces the old and starts the full wait again.
  t.paralizado = !inmovilizar;
  t.inmovilizado = inmovilizar;
  t.alarm[4] = kLiberarCriatura;
}

}  // namespace

// Called on every shot and paid spell, even when the player is already visible. The alarm that
// ends invisibility keeps running; when it fires it finds the flag cleared and shows no notice.
void pj::romperInvisibilidad() {
  invisible = false;
  despertarAgitados();
}

void pj::atenderToque() {
  rt::Runtime& r = rt();
  int d = elegirDeviceLibre();
  if (d < 0 || !r.input().touch(d).pressed) return;
  auto* dev = r.the<control_devices>();
  // The device is marked as taken while its tap is handled and released at the end, so a return
  // added between the two would leave it taken.
  if (dev) dev->devicesL[d] = true;
  const rt::TouchPoint& t = r.input().touch(d);
  const rt::View& v = r.view(0);
  Toque toque{d, t.roomX, t.roomY, v.contains(t.roomX, t.roomY),
              r.instancePosition(t.roomX, t.roomY, kinds::area_flechas) != nullptr};
  if (toque.enVista) terminarMovimientoHechizo(r);
  // Touches are in room coordinates, so the corner is measured from the view's own position and
  // moves with it.
  bool esquina = toque.x >= v.x && toque.x <= v.x + kEsquinaAncho && toque.y >= v.y &&
                 toque.y <= v.y + kEsquinaAlto;
  // An aim mode outranks the corner, so a shot at something drawn there does not open the panel.
  // The panel also answers a dead player; the other actions do not.
  if (!atacaConArco && !atacaConHechizo && esquina) {
    if (auto* g = r.the<gui>()) g->panelActivo = !g->panelActivo;
  } else if (!muerto) {
    accionDeToque(toque.device, toque.x, toque.y, toque.enVista, toque.enFlechas);
  }
  if (dev) dev->devicesL[d] = false;
}

// The first use that claims the tap wins: bow, spell, creature, fishing, pile. A spell aimed
// before `puedeAtacar` returns does not claim it, so the tap falls through to the later uses.
void pj::accionDeToque(int device, double tx, double ty, bool enVista, bool enFlechas) {
  rt::Runtime& r = rt();
  auto* objetivo = static_cast<npc_basic*>(r.instancePosition(tx, ty, kinds::npc_basic));
  if (atacaConArco && !meditando && enVista) {
    // On the arrow pad only a hostile creature under the finger draws a shot, so walking while
    // aiming wastes no arrows. The tap is used up either way.
    if (!enFlechas || (objetivo && objetivo->hostil)) dispararArco(objetivo);
    return;
  }
  if (puedeAtacar && atacaConHechizo && !meditando && enVista) {
    lanzarHechizo(device, tx, ty, objetivo, enFlechas);
    return;
  }
  // A creature takes the tap even when it shows no text, as a simulated player or a peaceful one
  // does, so nothing beneath it is reached.
  if (objetivo) {
    if (objetivo->hostil && !esPersona(*objetivo)) {
      std::string prefijo = objetivo->domado     ? "(Mascota) "
                            : objetivo->invocado ? "(Invocado) "
                                                 : "";
      std::string texto = prefijo + objetivo->nombre + " - " +
                          rt::Ini::formatNumber(objetivo->salud) + "/" +
                          rt::Ini::formatNumber(objetivo->saludMax);
      if (INFO* i = mostrarInfo(rt(), texto, kNaranja, -1, objetivo)) i->limite = kLimiteBajo;
    }
    return;
  }
  if (empezarPesca(tx, ty)) return;
  if (item_basic* pila = static_cast<item_basic*>(r.instancePosition(tx, ty, kinds::item_basic))) {
    if (auto* it = dynamic_cast<item*>(pila))
      mostrarInfo(rt(),
                  data::nombreItem(static_cast<int>(it->indice)) + " (" +
                      rt::Ini::formatNumber(it->cantidad) + ")",
                  colorRGB(255, 255, 255), -1, it);
    else if (auto* o = dynamic_cast<game::oro*>(pila))
      mostrarInfo(rt(), "Monedas de oro (" + rt::Ini::formatNumber(o->valor) + ")",
                  colorRGB(255, 255, 255), -1, o);
  }
}

// The fishing start takes the tap only with a rod or a net as the job's tool and no grass under
// the tap; then it starts only when the tap reaches water next to the player.
bool pj::empezarPesca(double tx, double ty) {
  rt::Runtime& r = rt();
  int herramienta = trabajoActual;
  bool parado = puedeMoverse && !algunaFlechaApretada();
  if (!parado || (herramienta != data::item::kCania && herramienta != data::item::kRed) ||
      r.tileAt(tx, ty, kCapaSuelo))
    return false;
  // True means the tap is used up, not that fishing began: here it ends quietly because the tool
  // is not equipped.
  if (!trabajoEquipado || trabajoEnInv == -1) return true;
  bool alcanza;
  if (navega) {
    alcanza = r.distanceToPoint(*this, tx, ty) <= kAlcancePesca;
  } else {
    // On foot, water under the tap or in one of the six cells around the player is enough; the
    // next check then limits the tap to 32 pixels on each axis, so 30 across and 30 down still
    // passes.
    bool agua = r.instancePosition(tx, ty, kinds::bloqueo_agua) != nullptr;
    // The player's cell, the cells at its four sides and the one down to the left.
    for (auto [dx, dy] :
         {std::pair{0.0, 0.0}, {-32.0, 0.0}, {0.0, -32.0}, {-32.0, 32.0}, {32.0, 0.0}, {0.0, 32.0}})
      agua = agua || hayAguaEn(x + dx, y + dy);
    alcanza = agua;
  }
  if (!alcanza || std::abs(tx - x) > kAlcancePesca || std::abs(ty - y) > kAlcancePesca) return true;
  posPescaX = x;
  posPescaY = y;
  // The other jobs must be switched off: `cortarTrabajo` checks the tool of each job still
  // flagged, and a leftover `trabajaTala` would end the fishing at once for want of an axe.
  trabajaMineria = trabajaFragua = trabajaTala = false;
  trabajaPesca = trabajando = true;
  if (auto* s = r.the<skills_libres>()) s->mostrado = false;
  mostrarInfo(rt(), "Trabajando");
  alarm[kAlarmaTrabajo] =
      herramienta == data::item::kCania ? data::kPrimerTickCania : data::kPrimerTickRed;
  return true;
}

// Once the arrow slot, energy and stack checks pass, the shot costs 20 energy and one arrow
// whatever comes of it: no target, a refused attack, a miss or a hit.
void pj::dispararArco(npc_basic* objetivo) {
  rt::Runtime& r = rt();
  auto* inv = r.the<inventario>();
  int slot = flechaEnInv;
  if (slot < 0 || !inv || slot >= kSlotsInv) return;
  if (energia < kEnergiaArco) {
    mostrarInfo(rt(), "¡Energía menor a 20!");
    alarm[kAlarmaFinApuntar] = 1;
    return;
  }
  // An empty stack leaves the aim on and costs nothing, unlike the lack of energy above, which
  // ends the aim.
  if (inv->cantInv[slot] <= 0) return;
  romperInvisibilidad();
  energia -= kEnergiaArco;
  if (!objetivo) {
    mostrarInfo(rt(), kTextoTargetInvalido, kColorVioleta);
  } else if (objetivo->hostil && reglaDeAtaque(*this, *objetivo)) {
    volverseCriminal(*this, *objetivo);
    golpeDeArco(*objetivo, inv->indiceInv[slot]);
  }
  alarm[kAlarmaFinApuntar] = 1;
  if (inv->cantInv[slot] > 1) {
    inv->cantInv[slot] -= 1;
  } else {
    // The last arrow empties the slot and unequips the arrows; with `flechaEnInv` at -1 the next
    // call stops at its first check.
    inv->vaciarSlot(slot);
    atacaConArco = false;
    flechaActual = flechaEnInv = -1;
  }
}

void pj::golpeDeArco(npc_basic& t, int flecha) {
  rt::Runtime& r = rt();
  if (auto* a = r.firstOf(kinds::arma, true)) a->alarm[0] = 1;
  // The wait starts before the draws, so a miss or a block costs the same 35 as a hit.
  puedeAtacar = false;
  alarm[kAlarmaAtaque] = kIntervaloArco;
  // `chances` is the bar a draw on 0 to 10 must reach to hit, so higher is worse for the player.
  // With a table value of 5, Agility 18 and evasion 100 it is 5 - 1 + 0.85 = 4.85; a `modProbArco`
  // of 1.25 lowers it to 3.88. A modifier of 0 or less counts as 1.
  double chances = data::kChancesFallo[data::bandaDeSkill(skills[data::kSkillArqueria])] -
                   obtenerAtributoAgilidadPJ(jugadorODefecto(r)) / 18 + t.evasion * 0.0085;
  chances /= modProbArco > 0 ? modProbArco : 1;
  rt::Random& azar = r.random();
  if (azar.uniform(0, 10) < chances) {
    mostrarInfo(rt(), "¡Fallás!", kColorRojo);
    sonar(*this, kSndFallo);
    return;
  }
  // The shield draws on 0 to 20 against the same bar, so it blocks half as readily as the shot
  // misses: 4.85 gives about 24 in 100 of the shots that got past the first draw. Without a shield
  // no draw is made.
  if (esPersona(t) && static_cast<persona&>(t).eqEscudo != -1 && azar.uniform(0, 20) < chances) {
    mostrarInfo(rt(), "¡Defendido con escudo!", kColorRojo, -1, &t);
    sonar(*this, kSndEscudo);
    return;
  }
  // A paralysing arrow holds its target instead of wounding it: this branch returns before damage
  // and experience.
  if (flecha == kFlechaParalizante) {
    if (esOzgarth(t)) {
      mostrarInfo(rt(), "¡Esta criatura es inmune a la parálisis!");
      sonar(*this, kSndFallo);
      return;
    }
    subirSkillPorUso(data::kSkillArqueria);
    sonar(*this, kSndGolpe);
    vibrarPantalla(rt());
    romperInvisibilidad();
    crearAnimacion(kinds::paralizar, t);
    sonar(*this, kSndHechizo);
    paralizarObjetivo(t, false);
    return;
  }
  subirSkillPorUso(data::kSkillArqueria);
  double dano = calcularDanoFisicoPJ(jugadorODefecto(r), azar, azar.uniform(danoMin, danoMax),
                                     esPersona(t), t);
  // Rounded down after the level modifier but never below 1: 7.9 becomes 7 and 0.4 becomes 1.
  dano = std::max(1.0, std::floor(dano * modDanoLvl));
  mostrarDano(dano, t);
  // Must come before the health drops, since the share is measured against the health the target
  // had when struck.
  double ganada = experienciaDelGolpe(t, dano);
  t.salud -= dano;
  sonar(*this, kSndGolpe);
  sonar(*this, esPersona(t) ? kSndGolpePersona : kSndGolpeCriatura);
  vibrarPantalla(rt());
  despuesDelGolpe(*this, t, ganada);
}

// The words, the broken invisibility, the Magia that may rise, the interval and the costs.
void pj::pagarHechizo(const data::FilaHechizo& h, bool palabras, bool cobrarMana) {
  // `palabras` must point to a string, as its first character is read here; an empty one leaves
  // any words already shown alone.
  if (palabras && *h.palabras) {
    dicePalabrasMagicas = true;
    palabrasMagicas = h.palabras;
    alarm[kAlarmaPalabras] = kRelojPalabras;
  }
  romperInvisibilidad();
  subirSkillPorUso(data::kSkillMagia);
  puedeAtacar = false;
  alarm[kAlarmaAtaque] = intervaloHechizo;
  atacaConHechizo = true;
  // Nothing stops these at zero; they rely on `lanzarHechizo` having compared energy and mana with
  // the costs first.
  energia -= h.energia;
  if (cobrarMana) mana -= h.mana;
}

void pj::lanzarHechizo(int device, double tx, double ty, npc_basic* objetivo, bool enFlechas) {
  rt::Runtime& r = rt();
  const hechizos* libro = r.the<hechizos>();
  int n = libro ? libro->seleccionado : -1;
  const data::FilaHechizo* h = data::filaHechizo(n);
  // With no spell chosen the tap does nothing and the aim stays on.
  if (!h) return;
  std::string tipo = h->tipo;
  // Summons skip the mana test below; their cost is handed to the summoning hook instead.
  bool invocacion = tipo == "invocacion";
  int arma = armaActual;
  bool conBaculo = arma == data::item::kVaraDeFresno || arma == data::item::kBastonNudoso ||
                   arma == data::item::kBaculoEngarzado;
  // The first failed requirement gives the message and hides the rest. A refusal costs nothing but
  // still reaches the alarm at the end, which drops the aim.
  if (h->regla == data::ReglaClase::Baculo && clase == 7 && !conBaculo) {
    mostrarInfo(rt(), "¡Necesitás un báculo para lanzar este hechizo!");
  } else if (h->regla == data::ReglaClase::Druida && clase != 5) {
    mostrarInfo(rt(), "¡Este hechizo es solo para Druidas!");
  } else if (h->regla == data::ReglaClase::Druida && n != data::hechizoInvocarMascotas &&
             arma != kBaculoDelideral) {
    mostrarInfo(rt(), "¡Necesitás un báculo para lanzar este hechizo!");
  } else if (skills[data::kSkillMagia] < h->skill) {
    mostrarInfo(rt(), "¡Magia menor a " + rt::Ini::formatNumber(h->skill) + "!");
  } else if (!invocacion && mana < h->mana) {
    mostrarInfo(rt(), "¡Maná menor a " + rt::Ini::formatNumber(h->mana) + "!");
  } else if (energia < h->energia) {
    mostrarInfo(rt(), "¡Energía menor a " + rt::Ini::formatNumber(h->energia) + "!");
  } else if (!efectoDeHechizo(n, *h, device, tx, ty, objetivo, enFlechas)) {
    return;  // ignored on the arrow pad: the aim stays
  }
  alarm[kAlarmaFinApuntar] = 1;
}

// Returns false only for a tap on the arrow pad that found no use, which keeps the aim; true ends
// it, even when the spell was refused. Each branch makes its checks before `pagarHechizo`, so a
// refused spell costs nothing.
bool pj::efectoDeHechizo(int n, const data::FilaHechizo& h, int device, double tx, double ty,
                         npc_basic* objetivo, bool enFlechas) {
  rt::Runtime& r = rt();
  std::string tipo = h.tipo;
  bool sobreMi = r.instancePosition(tx, ty, kinds::pj) == this;
  // Off the player it returns false, with a message unless the tap was on the arrow pad; the
  // callers then return `!enFlechas` so that walking does not cancel the aim.
  auto soloSobreMi = [&] {
    if (sobreMi) return true;
    if (!enFlechas) mostrarInfo(rt(), kTextoTargetInvalido, kColorVioleta);
    return false;
  };
  if (tipo == "negro" || tipo == "paralisis") {
    if (!objetivo) {
      if (enFlechas) return false;
      mostrarInfo(rt(), kTextoTargetInvalido, kColorVioleta);
      return true;
    }
    if (!objetivo->hostil || !reglaDeAtaque(*this, *objetivo)) return true;
    if (tipo == "paralisis" && esOzgarth(*objetivo)) {
      mostrarInfo(rt(), "¡Esta criatura es inmune a este hechizo!");
      return true;
    }
    pagarHechizo(h, true);
    animarSobre(h.animacion, *objetivo);
    sonar(*this, h.sonido);
    if (tipo == "paralisis") {
      paralizarObjetivo(*objetivo, n == data::hechizoInmovilizar);
      if (objetivo->salud > 0) volverseCriminal(*this, *objetivo);
      return true;
    }
    rt::Random& azar = r.random();
    double dano =
        calcularDanoMagicoPJ(jugadorODefecto(r), azar.uniform(h.efectoMin, h.efectoMax),
                             esPersona(*objetivo), esPersona(*objetivo) ? objetivo : nullptr);
    mostrarDano(dano, *objetivo);
    // As with the bow, the share is taken before the damage and the aftermath is settled after it.
    double ganada = experienciaDelGolpe(*objetivo, dano);
    objetivo->salud -= dano;
    vibrarPantalla(rt());
    if (objetivo->salud > 0) volverseCriminal(*this, *objetivo);
    despuesDelGolpe(*this, *objetivo, ganada);
    return true;
  }
  if (tipo == "curacion") {
    if (!soloSobreMi()) return !enFlechas;
    pagarHechizo(h, true);
    sonar(*this, h.sonido);
    animarSobre(h.animacion, *this);
    double cura = calcularDanoMagicoPJ(
        jugadorODefecto(r), r.random().uniform(h.efectoMin, h.efectoMax), false, nullptr);
    mostrarDano(cura, *this, false, true);
    // Health stops at its maximum though the number shown is the whole cure: 90 of 100 cured by 30
    // shows 30 and ends at 100.
    salud = std::min(saludMax, salud + cura);
    return true;
  }
  if (tipo == "invisibilidad") {
    if (!soloSobreMi()) return !enFlechas;
    // Words left from an earlier spell are cleared and none are spoken for this one.
    dicePalabrasMagicas = false;
    palabrasMagicas.clear();
    pagarHechizo(h, false);
    sonar(*this, kSndHechizo);
    animarSobre(h.animacion, *this);
    // Must follow `pagarHechizo`, which breaks invisibility and would undo the spell.
    invisible = true;
    alarm[kAlarmaFinInvisible] = kInvisibilidad;
    r.forEach<persona>([](persona& ia) { ia.yaHablo = false; });
    return true;
  }
  if (tipo == "curar veneno") {
    if (!soloSobreMi()) return !enFlechas;
    pagarHechizo(h, true);
    animarSobre(h.animacion, *this);
    sonar(*this, kSndHechizo);
    // The poison alarm may still be pending; it checks this flag when it fires and then stops
    // without setting itself again.
    envenenado = false;
    veneno = 0;
    return true;
  }
  if (tipo == "remover") {
    // With nothing to remove the spell costs nothing, and the aim ends even on the arrow pad.
    if (!inmovilizado) {
      if (sobreMi) mostrarInfo(rt(), "¡No estás inmovilizado ni paralizado!");
      return true;
    }
    if (!soloSobreMi()) return !enFlechas;
    pagarHechizo(h, true);
    sonar(*this, kSndHechizo);
    inmovilizado = false;
    return true;
  }
  // "invocacion"
  if (!puedeMoverse || algunaFlechaApretada()) {
    mostrarInfo(rt(), "¡No podés invocar criaturas en movimiento!");
    return true;
  }
  if (n == data::hechizoInvocarMascotas) {
    bool alguna = false;
    for (const auto& m : criaturasHijas) alguna = alguna || m[kMascotaObjeto] != -1;
    if (!alguna) {
      mostrarInfo(rt(), "¡No domaste ninguna criatura!");
      return true;
    }
  }
  // Comes after the checks above, so their messages appear, and end the aim, even for a tap on the
  // arrow pad.
  if (enFlechas) return false;
  static constexpr int kInvocados[] = {kinds::npc_lobo_invocado, kinds::npc_zombie_invocado,
                                       kinds::npc_ele_agua_invocado, kinds::npc_ele_tierra_invocado,
                                       kinds::npc_ele_fuego_invocado};
  // Runs parallel to `kInvocados`. Both are indexed by the spell's distance from
  // `hechizoLlamadoALaNaturaleza`, so the summoning spells must keep consecutive numbers in this
  // order: a distance of 1 calls three zombies.
  static constexpr int kCantidad[] = {3, 3, 1, 1, 1};
  int hecho =
      n == data::hechizoInvocarMascotas
          ? hooks().invocarGuardarMascotas(rt(), device)
          : hooks().invocarCriatura(rt(), h.mana, kInvocados[n - data::hechizoLlamadoALaNaturaleza],
                                    kCantidad[n - data::hechizoLlamadoALaNaturaleza], device);
  // Any result but 1 counts as no summoning, so the energy, the words and the attack wait are not
  // charged.
  if (hecho != 1) return true;
  sonar(*this, kSndLogin);
  pagarHechizo(h, true, false);  // the summoning took its own mana
  return true;
}

}  // namespace game
