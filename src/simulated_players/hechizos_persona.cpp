#include "simulated_players/hechizos_persona.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "creatures/criatura.h"
#include "data/habilidades.h"
#include "data/hechizos_ia.h"
#include "game/efectos.h"
#include "game/formulas_dano.h"
#include "game/mensajes.h"
#include "game/persona.h"
#include "game/pj.h"
#include "game/sonido.h"
#include "map/mapas_mundo.h"
#include "player/control_inmo_pj.h"
#include "player/muerte_pj.h"
#include "player/nivel_pj.h"
#include "runtime/random.h"
#include "runtime/rounding.h"
#include "runtime/runtime.h"
#include "simulated_players/arqueria_persona.h"
#include "simulated_players/creacion_persona.h"
#include "simulated_players/objetivos_ia.h"
#include "simulated_players/pelea_persona.h"
#include "simulated_players/pociones_persona.h"

namespace game {

namespace {

constexpr double kUmbralResistenciaIA = 6.5;
// A creature that it holds stays held this long; one with more health than this is worth
// holding even when the caster is calm.
constexpr double kLiberarCriaturaIA = 7200, kSaludParaInmovilizar = 60;
constexpr double kEsperaTrasInmovilizar = 15;
constexpr double kTiempoPalabrasIA = 180;
// The hesitation before a rival or the player that stands still, or is held; always before an
// invisible player.
constexpr double kDudaIA = 1.5, kDudaInvisible = 10;
// The draws that turn an agitated caster from creatures to the player: with companions around
// it and without.
constexpr double kDejarCriaturasConCompaneros = 5, kDejarCriaturasSinCompaneros = 1;

const data::FilaHechizo& hechizoDe(const data::FilaHechizoIA& f) {
  return data::kTablaHechizos[static_cast<size_t>(f.hechizo)];
}

double costoDe(const data::FilaHechizoIA& f) { return hechizoDe(f).mana; }

void decirPalabras(persona& ia, const data::FilaHechizoIA& f) {
  ia.dicePalabrasMagicas = true;
  ia.palabrasMagicas = hechizoDe(f).palabras;
  ia.alarm[kAlarmaPalabrasPersona] = kTiempoPalabrasIA;
}

// The cost paid, the animation on the victim and the spell's sound, heard from `fuente`.
void lanzarSobre(persona& ia, const data::FilaHechizoIA& f, rt::Instance& victima,
                 rt::Instance& fuente) {
  rt::Runtime& r = ia.rt();
  ia.mana -= costoDe(f);
  r.runAs(&fuente, [&] { reproducirSonido(r, hechizoDe(f).sonido, false, false); });
  crearAnimacion(f.animacion, victima);
}

double sortearBase(rt::Random& azar, const data::BaseHechizoIA& b) {
  if (b.redondeado) return rt::roundHalfEven(azar.uniform(b.desde, b.hasta));
  return static_cast<double>(
      azar.integer(static_cast<long long>(b.desde), static_cast<long long>(b.hasta)));
}

// A spell on a rival or the player takes the lesser staffs' share once more, and on a rival a
// little more with any other weapon.
constexpr double kBaculoContraRival = 1.031, kBaculoContraJugador = 1;

bool puedeInmovilizar(const persona& ia, int nivel) {
  return nivel >= data::kInmovilizarIA.nivelMinimo && ia.mana >= costoDe(data::kInmovilizarIA);
}

double randInmo(const persona& ia) {
  const int c = std::clamp(static_cast<int>(ia.clase), 0, 2);
  return data::kRandInmoIA[static_cast<size_t>(c)];
}

// What the firing has worked out before it acts.
struct Eleccion {
  bool atacaNPC = true;
  bool conCompaneros = false;  // the player has pets, or else summons, out
  npc_basic* companero = nullptr;
};

// The player's pets that are out, or its summons when no pet is; nullptr when neither.
const double* idsCompaneros(const pj& p, std::array<double, 3>& ids) {
  bool hay = false;
  for (size_t i = 0; i < 3; ++i) {
    ids[i] = p.criaturasHijas[i][kMascotaId];
    hay = hay || ids[i] != -1;
  }
  if (hay) return ids.data();
  for (size_t i = 0; i < 3; ++i) {
    ids[i] = p.criaturasInvocadas[i];
    hay = hay || ids[i] != -1;
  }
  return hay ? ids.data() : nullptr;
}

// An agitated caster turns now and then from creatures to the player, or to one of its
// companions, unless the player is held.
void mirarAlJugador(persona& ia, const pj& p, Eleccion& e) {
  if (p.inmovilizado) {
    e.atacaNPC = false;
    return;
  }
  rt::Runtime& r = ia.rt();
  rt::Random& azar = r.random();
  std::array<double, 3> ids{};
  const double* companeros = idsCompaneros(p, ids);
  if (!companeros) {
    if (azar.chance(kDejarCriaturasSinCompaneros)) e.atacaNPC = false;
    return;
  }
  e.conCompaneros = true;
  if (azar.chance(kDejarCriaturasConCompaneros)) {
    e.atacaNPC = false;
    return;
  }
  long long s = azar.integer(0, 2);
  while (companeros[s] == -1) s = azar.integer(0, 2);
  e.companero = r.get<npc_basic>(static_cast<rt::InstanceId>(companeros[s]));
  if (e.companero && e.companero->inmovilizado) e.atacaNPC = false;
}

// A creature is fair game when it hunts this caster, lies within reach and is wild, or the
// caster is the player's foe (and so fights its companions too).
criatura* victimaValida(persona& ia, npc_basic* victima) {
  auto* c = dynamic_cast<criatura*>(victima);
  if (!c || !c->hostil || c->target.player || c->target.id != ia.id) return nullptr;
  if ((c->domado || c->invocado) && !ia.enemigo) return nullptr;
  if (ia.rt().distanceBetween(ia, *c) > kAlcanceIA) return nullptr;
  return c;
}

void inmovilizarCriatura(persona& ia, criatura& c) {
  c.inmovilizado = true;
  c.alarm[kAlarmaLiberar] = kLiberarCriaturaIA;
  lanzarSobre(ia, data::kInmovilizarIA, c, c);
  decirPalabras(ia, data::kInmovilizarIA);
}

// The spell a caster spends on a creature: the fire storm when its level and mana allow, the
// missile only for a small mana pool.
const data::FilaHechizoIA* hechizoContraCriatura(const persona& ia, int nivel) {
  const data::FilaHechizoIA& tormenta = data::kAtaquesHechizoIA[data::kTormentaIA];
  const data::FilaHechizoIA& misil = data::kAtaquesHechizoIA[data::kMisilIA];
  const double costoTormenta = costoDe(tormenta);
  if (nivel >= tormenta.nivelMinimo && ia.manaMax >= costoTormenta && ia.mana >= costoTormenta)
    return &tormenta;
  if (ia.manaMax < costoTormenta && ia.mana >= costoDe(misil)) return &misil;
  return nullptr;
}

void hechizoACriatura(persona& ia, criatura& c, const data::FilaHechizoIA& f) {
  rt::Runtime& r = ia.rt();
  lanzarSobre(ia, f, c, c);
  const int total = calcularDanoMagicoIAaNPC(sortearBase(r.random(), f.criatura), ia);
  // The number marks where the spell struck; the creature walks on without it.
  mostrarDanoEn(r, total, c.x, c.y);
  c.salud -= total;
  c.alarm[kAlarmaDobleToque] = 1;
  decirPalabras(ia, f);
}

void ramaCriatura(persona& ia, npc_basic* elegida, int nivel) {
  criatura* c = victimaValida(ia, elegida);
  if (!c) return;
  const bool libre = !c->inmovilizado && !c->paralizado;
  const bool vale = (c->salud > kSaludParaInmovilizar && libre) || ia.agitando;
  if (vale && puedeInmovilizar(ia, nivel) && c->kindNumber() != kinds::npc_ozgarth) {
    if (!libre) return;
    inmovilizarCriatura(ia, *c);
    ia.yaTiroHechizo = true;
    return;
  }
  if (ia.agitando) return;
  if (static_cast<int>(ia.clase) == kArqueroIA) {
    dispararANPCIA(ia, *c);
    ia.yaTiroHechizo = true;
    return;
  }
  if (const data::FilaHechizoIA* f = hechizoContraCriatura(ia, nivel)) {
    hechizoACriatura(ia, *c, *f);
    ia.yaTiroHechizo = true;
  }
}

// False, with "¡Target inválido!" over the caster, when it hesitates before its victim.
bool seDecide(persona& ia, double umbral) {
  if (ia.rt().random().chance(umbral)) return true;
  mostrarInfo(ia.rt(), kTextoTargetInvalido, kColorVioleta, -1, &ia);
  return false;
}

// Whether the caster holds its victim this time rather than hurting it.
bool inmovilizaAhora(persona& ia, int nivel, bool victimaInmovilizada) {
  if (nivel < data::kInmovilizarIA.nivelMinimo || victimaInmovilizada) return false;
  return ia.rt().random().chance(randInmo(ia)) && puedeInmovilizar(ia, nivel);
}

void ramaRival(persona& ia, persona& rival, int nivel) {
  rt::Runtime& r = ia.rt();
  if (!seDecide(ia, rival.pasos == 0 || rival.inmovilizado ? kDudaIA / ia.gradoIA : 0)) return;
  if (inmovilizaAhora(ia, nivel, rival.inmovilizado)) {
    lanzarSobre(ia, data::kInmovilizarIA, rival, ia);
    decirPalabras(ia, data::kInmovilizarIA);
    paralizarPersona(rival);
    ia.alarm[kAlarmaObjetivoPersona] = kEsperaTrasInmovilizar;
    return;
  }
  if (static_cast<int>(ia.clase) == kArqueroIA) {
    IAAtacaConArco(ia, &rival);
    return;
  }
  const int s = elegirAtaqueIA(ia, nivel);
  if (s < 0) return;
  const data::FilaHechizoIA& f = data::kAtaquesHechizoIA[static_cast<size_t>(s)];
  lanzarSobre(ia, f, rival, ia);
  const double base = sortearBase(r.random(), f.rival);
  const int total = static_cast<int>(std::floor(calcularDanoMagicoIAaIA(base, ia, rival) *
                                                modBaculo(ia.eqArma, false, kBaculoContraRival)));
  mostrarDano(total, rival);
  rival.salud -= total;
  if (rival.salud <= 0) festejarMuerte(ia);
  decirPalabras(ia, f);
}

void ramaJugador(persona& ia, pj& p, int nivel) {
  rt::Runtime& r = ia.rt();
  double duda = 0;
  if (p.invisible)
    duda = kDudaInvisible;
  else if (!p.puedeMoverse || p.inmovilizado)
    duda = kDudaIA / ia.gradoIA;
  if (!seDecide(ia, duda)) return;
  if (inmovilizaAhora(ia, nivel, p.inmovilizado)) {
    lanzarSobre(ia, data::kInmovilizarIA, p, ia);
    decirPalabras(ia, data::kInmovilizarIA);
    inmovilizarPJ();
    ia.alarm[kAlarmaObjetivoPersona] = kEsperaTrasInmovilizar;
    return;
  }
  if (static_cast<int>(ia.clase) == kArqueroIA) {
    IAAtacaConArco(ia, nullptr);
    return;
  }
  const int s = elegirAtaqueIA(ia, nivel);
  if (s < 0) return;
  const data::FilaHechizoIA& f = data::kAtaquesHechizoIA[static_cast<size_t>(s)];
  lanzarSobre(ia, f, p, ia);
  const double base = sortearBase(r.random(), f.jugador);
  const int total = static_cast<int>(std::floor(calcularDanoMagicoNPC(p, base) *
                                                modBaculo(ia.eqArma, false, kBaculoContraJugador)));
  mostrarDano(total, p);
  vibrarPantalla(r);
  if (p.salud - total > 0) {
    p.salud -= total;
  } else {
    muertePJ();
    festejarMuerte(ia);
  }
  // After the death: it asks every simulated player to fall silent, but this one's words stay.
  decirPalabras(ia, f);
  if (p.skills[data::kSkillResistenciaMagica] < data::kSkillMaximo)
    subirSkillPorUso(data::kSkillResistenciaMagica, kUmbralResistenciaIA);
}

void actuar(persona& ia) {
  rt::Runtime& r = ia.rt();
  pj* p = r.the<pj>();
  ia.yaTiroHechizo = false;
  Eleccion e;
  if (ia.agitando && p && !p->muerto) mirarAlJugador(ia, *p, e);
  const bool enVista = r.view(0).contains(ia.x, ia.y);
  if (!enVista) e.atacaNPC = true;
  const int nivel = leerNivelPJ(r);
  const bool sinHechizosAtado = nivel >= kNivelRemoverIA;
  if (ia.inmovilizado && ia.puedeRemoverse && sinHechizosAtado && ia.mana > kManaRemoverIA)
    ia.alarm[kAlarmaLiberarPersona] = 1;
  if (ia.inmovilizado && sinHechizosAtado) return;

  persona* rival = elegirIAObjetivoIA(ia, true);
  if (rival && ia.enemigo && p && !p->inmovilizado && IAAtacaAPJ(ia) &&
      (!p->invisible || p->meditando))
    rival = nullptr;
  if (e.atacaNPC && !rival)
    ramaCriatura(ia, e.conCompaneros ? e.companero : seleccionarNPCObjetivoIA(ia), nivel);
  else if (rival && !rival->muerto)
    ramaRival(ia, *rival, nivel);
  else if (p && !p->muerto && ia.agitando && ia.enemigo && enVista)
    ramaJugador(ia, *p, nivel);
}

}  // namespace

int elegirAtaqueIA(persona& ia, int nivel) {
  const int s = data::mejorAtaqueIA(nivel, ia.mana);
  if (s >= data::kAtaquesIA) return -1;
  if (s == data::kApocalipsisIA) return s;
  const int tope = std::min(data::mejorAtaqueIA(nivel, ia.manaMax), data::kAtaquesIA - 1);
  const double umbral =
      data::kUmbralesAtaqueIA[static_cast<size_t>(tope)][static_cast<size_t>(s - 1)];
  return ia.rt().random().chance(umbral) ? s : -1;
}

void alarmaHechizoIA(persona& ia) {
  if (!ia.muerto && !esZonaSegura()) actuar(ia);
  ia.alarm[kAlarmaHechizoPersona] = esperaHechizoIA(ia);
}

}  // namespace game
