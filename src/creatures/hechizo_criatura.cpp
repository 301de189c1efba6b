// The casting kinds' attack on their clock. A spell needs no contact: the player is reached from
// anywhere while the caster itself stands in the main view, a simulated player while it is in
// the view and within half a view of the caster; nothing blocks or dodges it. An invisible
// player is never cast at, only struck on the faced cell. A held caster casts only along the
// line it faces. The paralysers hold a free victim on some casts instead of hurting it.
#include <cmath>

#include "creatures/criatura.h"
#include "data/habilidades.h"
#include "data/criaturas.h"
#include "data/kind_numbers.h"
#include "game/efectos.h"
#include "game/formulas_dano.h"
#include "game/mensajes.h"
#include "game/persona.h"
#include "game/pj.h"
#include "game/skills_libres.h"
#include "game/sonido.h"
#include "player/control_inmo_pj.h"
#include "player/muerte_pj.h"
#include "runtime/runtime.h"

namespace game {

namespace {

constexpr double kUmbralResistencia = 6.5, kUmbralParalisis = 8.5, kSkillTope = 100;
constexpr double kAnchoLinea = 16;  // how far across its facing a held caster still reaches
constexpr double kAltoNumero = 41;  // the damage number starts this far above the victim

// A victim that is free and loses a draw above 8.5 is held instead of hurt.
bool paralizaAhora(rt::Random& azar, bool yaInmovilizado) {
  return !yaInmovilizado && azar.chance(kUmbralParalisis);
}

}  // namespace

bool criatura::hechicera() const { return fila_ && fila_->familia == data::Familia::Hechicera; }

bool criatura::enLinea(double vx, double vy) const {
  if (!inmovilizado) return true;
  switch (static_cast<int>(direccion)) {
    case 0: return std::abs(vx - x) <= kAnchoLinea && vy > y;
    case 1: return std::abs(vx - x) <= kAnchoLinea && vy < y;
    case 2: return std::abs(vy - y) <= kAnchoLinea && vx < x;
    case 3: return std::abs(vy - y) <= kAnchoLinea && vx > x;
    default: return false;
  }
}

void criatura::lanzarHechizo() {
  pj* p = rt().first<pj>();
  if (p && p->invisible) golpeMeleeNPCaPJ();
  const rt::View& v = rt().view(0);
  if (target.isNone() || target.player) {
    if (p && !p->invisible && !p->muerto && v.contains(x, y) && !paralizado && enLinea(p->x, p->y))
      hechizoAlJugador(*p);
  } else if (personaRoom != rt::kNoone) {
    persona* ia = rt().get<persona>(personaRoom);
    if (ia && !ia->muerto && v.contains(ia->x, ia->y) && std::abs(ia->x - x) <= v.w / 2 &&
        std::abs(ia->y - y) <= v.h / 2 && !paralizado && enLinea(ia->x, ia->y))
      hechizoAPersona(*ia);
  }
  alarm[kAlarmaGolpe] = intervaloAtaque;
}

void criatura::hechizoAlJugador(pj& p) {
  const data::HechizoCriatura* h = data::hechizoCriatura(kindNumber());
  if (!h) return;
  rt::Random& azar = rt().random();
  if (h->paraliza && paralizaAhora(azar, p.inmovilizado)) {
    crearAnimacion(kinds::paralizar, p);
    reproducirSonido(rt(), kSndHechizo, false, false);
    inmovilizarPJ();
    return;
  }
  crearAnimacion(h->animacion, p);
  double base = std::floor(azar.uniform(danoHechizoMin, danoHechizoMax));
  int dano = calcularDanoMagicoNPC(jugadorODefecto(rt()), base);
  if (efecto_dano* d = mostrarDano(dano, p)) d->y -= kAltoNumero;
  // The draw comes first, whatever the skill: a capped skill still costs the draw.
  if (azar.chance(kUmbralResistencia)) {
    double& skill = p.skills[data::kSkillResistenciaMagica];
    int nivel = static_cast<int>(p.nivel);
    bool bajoTope = nivel >= 0 && nivel < static_cast<int>(p.skillsNaturales.size()) &&
                    skill < p.skillsNaturales[nivel];
    if (skill < kSkillTope && bajoTope) {
      cerrarSkillsLibres(rt());
      skill += 1;
      mostrarSubirSkill(rt(), data::kSkillResistenciaMagica);
    }
  }
  reproducirSonido(rt(), h->sonido, false, false);
  vibrarPantalla(rt());
  if (p.salud - dano >= 1)
    p.salud -= dano;
  else
    muertePJ();
}

void criatura::hechizoAPersona(persona& ia) {
  const data::HechizoCriatura* h = data::hechizoCriatura(kindNumber());
  if (!h) return;
  rt::Random& azar = rt().random();
  if (h->paraliza && paralizaAhora(azar, ia.inmovilizado)) {
    crearAnimacion(kinds::paralizar, ia);
    reproducirSonido(rt(), kSndHechizo, false, false);
    paralizarPersona(ia);
    return;
  }
  crearAnimacion(h->animacion, ia);
  double base = std::floor(azar.uniform(danoHechizoMin, danoHechizoMax));
  int dano = calcularDanoMagicoNPCaIA(jugadorODefecto(rt()), base, ia);
  if (efecto_dano* d = mostrarDano(dano, ia)) d->y -= kAltoNumero;
  reproducirSonido(rt(), h->sonido, false, false);
  ia.salud -= dano;
}

}  // namespace game
