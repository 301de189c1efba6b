/*
 * Judges whether a blow may land and settles its consequences, in steps the callers must keep in
 * order. `reglaDeAtaque` comes first, `experienciaDelGolpe` must see the target's health before
 * the damage is subtracted, and `despuesDelGolpe` must see it after, because it decides from it
 * whether the target died.
 */
#include "player/reglas_combate.h"

#include <cmath>

#include "game/npc_basic.h"
#include "game/mensajes.h"
#include "game/paneles.h"
#include "player/nivel_pj.h"
#include "game/pj.h"
#include "runtime/rounding.h"
#include "runtime/runtime.h"
#include "game/persona.h"
#include "map/mapas_mundo.h"

namespace game {

namespace {
persona* comoPersona(npc_basic& t) {
  return t.rt().isA(t, kinds::persona) ? static_cast<persona*>(&t) : nullptr;
}
}  // namespace

bool reglaDeAtaque(pj& p, npc_basic& t) {
  persona* ia = comoPersona(t);
  if (!ia) return true;
  if (ia->muerto) return false;
  if (esZonaSegura()) {
    mostrarInfo(p.rt(), "¡No podés atacar en una zona segura!");
    return false;
  }
  // One criminal on either side is enough, so the two refusals below concern citizens only; the
  // safe zone above protects criminals too.
  if (p.pk || ia->pk) return true;
  if (p.esArmada) {
    mostrarInfo(p.rt(), "No podés atacar ciudadanos siendo de la Armada Imperial");
    return false;
  }
  auto* s = p.rt().the<seguro>();
  if (s && s->activo) {
    mostrarInfo(p.rt(), "Desactivá el seguro para atacar ciudadanos");
    return false;
  }
  return true;
}

void volverseCriminal(pj& p, npc_basic& t) {
  persona* ia = comoPersona(t);
  if (!ia || p.pk || ia->pk) return;
  p.pk = true;
  p.puntosPK += static_cast<int>(rt::roundHalfEven(p.rt().random().uniform(5, 7)));
  ia->yaHablo = false;
  ia->alarm[kAlarmaObjetivoPersona] = 1;
}

double tomarExperiencia(npc_basic& t, double dano) {
  // Rounding leaves its remainder in the pool for the last blow: 100 experience on 30 health,
  // struck for 10 three times, yields 33, 33 and 34.
  double ganada = t.salud > 0 ? std::floor(t.experiencia / (t.salud / dano)) : 0;
  if (t.experiencia - ganada <= 0) {
    ganada = t.experiencia;
    t.experiencia = 0;
  } else {
    t.experiencia -= ganada;
  }
  return ganada;
}

double experienciaDelGolpe(npc_basic& t, double dano) {
  double ganada = tomarExperiencia(t, dano);
  return !comoPersona(t) && (t.domado || t.invocado) ? 0 : ganada;
}

void despuesDelGolpe(pj& p, npc_basic& t, double ganada) {
  persona* ia = comoPersona(t);
  if (!ia && t.salud > 0)
    for (auto& m : p.criaturasHijas)
      if (m[kMascotaId] == t.id) m[kMascotaSalud] = t.salud;
  if (ia && ia->salud <= 0) {
    if (ia->pk) {
      p.criminalesMatados += 1;
    } else {
      p.ciudadanosMatados += 1;
      p.puntosPK = -1;
    }
  }
  otorgarExperiencia(ganada);
}

}  // namespace game
