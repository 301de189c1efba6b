#include "animals/animal.h"

#include "game/mensajes.h"
#include "game/persona.h"
#include "game/pj.h"
#include "game/skills_libres.h"
#include "game/sonido.h"
#include "game/teclas.h"
#include "map/mapas_mundo.h"
#include "player/nivel_pj.h"
#include "player/reglas_combate.h"
#include "runtime/rounding.h"
#include "runtime/runtime.h"

namespace game {

namespace {

constexpr int kClaseDruida = 5, kSkillDomar = 11, kCarisma = 3;
constexpr double kDivisorDoma = 6, kUmbralDoma = 7.5, kUmbralSubidaDoma = 6.5;
constexpr double kAlcanceMordida = 250, kUmbralMordida = 7.25, kPesoEvasionMordida = 0.01;
constexpr double kFactorMordida = 1.25;

// The lowest slot whose pet is out as `id`; nullptr when none is.
std::array<double, 4>* ranuraDe(pj& p, rt::InstanceId id) {
  for (auto& m : p.criaturasHijas)
    if (m[kMascotaId] == id) return &m;
  return nullptr;
}

}  // namespace

double puntosDeDoma(const pj& p) {
  return p.skills[kSkillDomar] * p.atributos[kCarisma] / kDivisorDoma;
}

// A wild animal chooses as every hostile creature does and has no one to fight; a pet goes for
// the creature it fights while that exists, else for the player whatever the player's state,
// and never for a simulated player.
void animal::elegirObjetivo() {
  if (!domado) {
    criatura::elegirObjetivo();
    targetNPC = rt::kNoone;
    return;
  }
  persona* ia = elegirIAObjetivoNPCs(*this);
  personaRoom = ia ? ia->id : rt::kNoone;
  target = rt::InstanceOrPlayer::thePlayer();
  if (targetNPC != rt::kNoone && !rt().get(targetNPC)) targetNPC = rt::kNoone;
  if (targetNPC != rt::kNoone) target = rt::InstanceOrPlayer::instance(targetNPC);
}

// The first rule that holds decides; only a roll may raise Domar Animales, never a refusal.
void animal::accionDobleToque() {
  pj* p = rt().first<pj>();
  if (!p) return;
  if (p->muerto) {
    mostrarInfo(rt(), kTextoMuerto);
  } else if (domado) {
    abandonar(*p);
  } else if (p->clase != kClaseDruida) {
    mostrarInfo(rt(), "¡Solo los druidas pueden domar criaturas!");
  } else if (esZonaSegura()) {
    mostrarInfo(rt(), "¡No podés domar criaturas en una zona segura!");
  } else {
    domar(*p);
  }
}

void animal::domar(pj& p) {
  for (double s : p.criaturasInvocadas)
    if (s != -1) {
      mostrarInfo(rt(), "¡No podés domar criaturas habiendo invocado otras!");
      return;
    }
  std::array<double, 4>* libre = nullptr;
  for (auto& m : p.criaturasHijas)
    if (!libre && m[kMascotaObjeto] == -1) libre = &m;
  if (!libre) {
    mostrarInfo(rt(), "¡No podés domar a más de 3 criaturas!");
    return;
  }
  if (puntosDeDoma(p) < puntosDomaNPC) {
    mostrarInfo(rt(), "¡No tenés suficientes puntos para domar!");
    return;
  }
  if (rt().random().chance(kUmbralDoma)) {
    mostrarInfo(rt(), "¡Domaste a la criatura!");
    cerrarSkillsLibres(rt());
    domado = true;
    for (const auto& m : p.criaturasHijas)
      if (m[kMascotaId] != -1)
        if (auto* otra = rt().get<npc_basic>(static_cast<rt::InstanceId>(m[kMascotaId])))
          if (otra->targetNPC == id) otra->targetNPC = rt::kNoone;
    *libre = {static_cast<double>(id), static_cast<double>(kindNumber()), salud, roomInicial};
  } else {
    mostrarInfo(rt(), "¡No pudiste domar a la criatura!");
  }
  subirSkillPorUso(kSkillDomar, kUmbralSubidaDoma);
}

// Any class, anywhere: the animal stays, wild again, and its slot is free; the stored health and
// home room stay until a taming writes over them.
void animal::abandonar(pj& p) {
  mostrarInfo(rt(), "¡Abandonaste a la criatura!");
  domado = false;
  if (auto* m = ranuraDe(p, id)) (*m)[kMascotaId] = (*m)[kMascotaObjeto] = -1;
}

// Wild, it bites the player or its simulated player as every hostile creature does; a pet bites
// only the creature it fights, and never the player.
void animal::golpear() {
  bool alJugador = target.isNone() || target.player;
  if (!domado && alJugador)
    golpeMeleeNPCaPJ();
  else if (domado && targetNPC != rt::kNoone)
    morderObjetivo(*this, danoMeleeMin, danoMeleeMax);
  alarm[kAlarmaGolpe] = intervaloAtaque;
  if (!domado && !alJugador) golpeMeleeNPCaIA();
}

// A pet that leaves the world empties its slot's live field; one that died frees the slot too.
// A killed wild animal leaves its item; killed in its home room, wild or pet, a wild one of its
// kind takes its place.
void animal::onDestroy() {
  bool muerto = salud <= 0;
  if (muerto) soltarBotin();
  if (domado)
    if (pj* p = rt().first<pj>())
      if (auto* m = ranuraDe(*p, id)) {
        (*m)[kMascotaId] = -1;
        if (muerto) {
          (*m)[kMascotaObjeto] = -1;
          mostrarInfo(rt(), "¡Tu mascota murió!", kColorRojo);
        }
      }
  if (muerto) reaparecer();
}

void morderObjetivo(npc_basic& mordedor, double danoMin, double danoMax) {
  rt::Runtime& r = mordedor.rt();
  auto* t = r.get<npc_basic>(mordedor.targetNPC);
  if (!t || r.distanceBetween(mordedor, *t) > kAlcanceMordida) return;
  rt::Random& azar = r.random();
  if (azar.chance(kUmbralMordida - t->evasion * kPesoEvasionMordida +
                  mordedor.evasion * kPesoEvasionMordida)) {
    mostrarInfo(r, "¡Falla!", kColorRojo, -1, &mordedor);
    return;
  }
  double dano = rt::roundHalfEven(azar.uniform(danoMin, danoMax) * kFactorMordida);
  mostrarDano(dano, *t);
  otorgarExperiencia(tomarExperiencia(*t, dano));
  reproducirSonido(r, kSndGolpeCriatura, false, false);
  t->salud -= dano;
}

}  // namespace game
