#include "summons/invocado.h"

#include <cmath>

#include "animals/animal.h"
#include "data/invocados.h"
#include "game/efectos.h"
#include "game/formulas_dano.h"
#include "game/mensajes.h"
#include "game/persona.h"
#include "game/pj.h"
#include "game/sonido.h"
#include "game/teclas.h"
#include "runtime/kinds.h"
#include "runtime/runtime.h"

namespace game {

namespace {

// Following the player it keeps this close before it takes another step.
constexpr double kCercaVertical = 64, kCercaHorizontal = 96;
constexpr double kTiempoPalabras = 180, kVariacionAtaque = 0.15;

}  // namespace

void registerInvocados(rt::KindRegistry& k) {
#define REINOS_REGISTRAR(Nombre) k.add<Nombre>();
  REINOS_LISTA_INVOCADOS(REINOS_REGISTRAR)
#undef REINOS_REGISTRAR
}

void invocado_basic::onCreate() {
  criatura::onCreate();
  filaInv_ = data::filaInvocado(kindNumber());
  guardando = dicePalabrasMagicas = false;
  palabrasMagicas.clear();
  const data::FilaInvocado* f = filaInv_;
  if (!f) return;
  nombre = f->nombre;
  salud = saludMax = f->saludMax;
  danoMeleeMin = f->danoMeleeMin;
  danoMeleeMax = f->danoMeleeMax;
  evasion = f->evasion;
  experiencia = f->experiencia;
  intervaloAtaque = f->intervaloAtaque;
  danoHechizoMin = f->danoHechizoMin;
  danoHechizoMax = f->danoHechizoMax;
  alarm[kAlarmaGolpe] = f->primerAtaqueMin == f->primerAtaqueMax
                            ? f->primerAtaqueMin
                            : rt().random().uniform(f->primerAtaqueMin, f->primerAtaqueMax);
  index = tablaDeCaminata(f->frames);
  std::string sprite = std::string("spr_") + f->objeto;
  if (rt().sprites().has(sprite)) sprite_index = rt().sprites().number(sprite);
}

bool invocado_basic::lanzador() const { return filaInv_ && filaInv_->lanza; }

void invocado_basic::hacerLordZombie() {
  const data::FilaLordZombie& l = data::kLordZombie;
  nombre = l.nombre;
  salud = saludMax = l.salud;
  danoMeleeMin = l.danoMeleeMin;
  danoMeleeMax = l.danoMeleeMax;
  evasion = l.evasion;
  experiencia = l.experiencia;
  if (rt().sprites().has(l.sprite)) sprite_index = rt().sprites().number(l.sprite);
}

int invocado_basic::cuadrosCaminata() const { return filaInv_ ? filaInv_->frames : 1; }

double invocado_basic::periodoCaminata() const {
  return filaInv_ ? filaInv_->periodo : criatura::periodoCaminata();
}

// The player, or the creature it fights while that exists; the casters also keep the nearest
// simulated player in sight and let go of a creature from another room.
void invocado_basic::elegirObjetivo() {
  if (lanzador()) {
    persona* ia = elegirIAObjetivoNPCs(*this);
    personaRoom = ia ? ia->id : rt::kNoone;
  }
  target = rt::InstanceOrPlayer::thePlayer();
  auto* t = targetNPC != rt::kNoone ? rt().get<npc_basic>(targetNPC) : nullptr;
  if (!t || (lanzador() && t->roomInicial != rt().room())) targetNPC = rt::kNoone;
  if (targetNPC != rt::kNoone) target = rt::InstanceOrPlayer::instance(targetNPC);
}

// Following the player it waits while near enough; fighting it steps on at once. No footstep.
void invocado_basic::finDePausa() {
  if (puedeMoverse && !siguiendo) return;
  const pj* p = rt().first<pj>();
  if (p && target.player && targetNPC == rt::kNoone && std::abs(p->y - y) <= kCercaVertical &&
      std::abs(p->x - x) <= kCercaHorizontal) {
    alarm[kAlarmaPausa] = kPausaPaso;
    return;
  }
  puedeMoverse = true;
  siguiendo = false;
}

void invocado_basic::liberar() { inmovilizado = paralizado = false; }

// The second tap of a double tap dismisses it, unless the player is dead.
void invocado_basic::accionDobleToque() {
  const pj* p = rt().first<pj>();
  if (!p) return;
  if (p->muerto) {
    mostrarInfo(rt(), kTextoMuerto);
    return;
  }
  guardando = true;
  salud = 0;
}

// Bites need no facing and ignore its own paralysis; casters re-arm around their interval.
void invocado_basic::golpear() {
  if (!lanzador()) {
    morderObjetivo(*this, danoMeleeMin, danoMeleeMax);
    alarm[kAlarmaGolpe] = intervaloAtaque;
    return;
  }
  lanzarAPersona();
  alarm[kAlarmaGolpe] = std::floor(rt().random().uniform((1 - kVariacionAtaque) * intervaloAtaque,
                                                         (1 + kVariacionAtaque) * intervaloAtaque));
}

// Only the nearest simulated player: hostile, alive, in view and within half the view each way.
void invocado_basic::lanzarAPersona() {
  auto* ia = personaRoom != rt::kNoone ? rt().get<persona>(personaRoom) : nullptr;
  if (!ia || !ia->enemigo || ia->muerto) return;
  const rt::View& v = rt().view(0);
  if (ia->x < v.x || ia->x > v.x + v.w || ia->y < v.y || ia->y > v.y + v.h) return;
  if (std::abs(ia->x - x) > v.w / 2 || std::abs(ia->y - y) > v.h / 2) return;
  if (paralizado || !enLinea(ia->x, ia->y)) return;
  castigar(*ia);
  dicePalabrasMagicas = true;
  alarm[kAlarmaPalabrasInvocado] = kTiempoPalabras;
}

void invocado_basic::castigar(persona& ia) {
  if (kindNumber() == kinds::npc_ele_tierra_invocado) {
    crearAnimacion(kinds::inmovilizar, ia);
    paralizarPersona(ia);
    reproducirSonido(rt(), kSndInmovilizar, false, false);
    palabrasMagicas = "Är Prop s'uo";
    return;
  }
  pj* p = rt().first<pj>();
  if (!p) return;
  crearAnimacion(kinds::tormenta_de_fuego, ia);
  double base = std::floor(rt().random().uniform(danoHechizoMin, danoHechizoMax));
  int dano = calcularDanoMagicoNPCaIA(*p, base, ia);
  mostrarDano(dano, ia);
  reproducirSonido(rt(), kSndTormentaDeFuego, false, false);
  palabrasMagicas = "EN VAX ON TAR";
  ia.salud -= dano;
  if (ia.salud > 0) return;
  if (ia.pk) {
    p->criminalesMatados += 1;
  } else {
    p->puntosPK = -1;
    p->ciudadanosMatados += 1;
  }
}

void invocado_basic::onAlarm(int t) {
  switch (t) {
    case kAlarmaVida: irse(); break;
    case kAlarmaPalabrasInvocado:
      dicePalabrasMagicas = false;
      palabrasMagicas.clear();
      break;
    default: criatura::onAlarm(t); break;
  }
}

// The wolves and zombies of one spell share one life, so only the last of them says goodbye.
void invocado_basic::irse() {
  int k = kindNumber();
  if (k == kinds::npc_lobo_invocado || k == kinds::npc_zombie_invocado) {
    if (rt().countKind(k) == 1)
      mostrarInfo(rt(), k == kinds::npc_lobo_invocado ? "¡Tus lobos se han ido!"
                                                      : "¡Tus zombies se han ido!");
  } else {
    mostrarInfo(rt(), "¡Tu elemental se ha ido!");
  }
  rt().destroy(this);
}

// It frees its slot; killed or dismissed, the player hears of it. It leaves nothing behind.
void invocado_basic::onDestroy() {
  if (invocado)
    if (pj* p = rt().first<pj>())
      for (double& s : p->criaturasInvocadas)
        if (s == id) {
          s = -1;
          break;
        }
  if (salud > 0) return;
  if (guardando)
    mostrarInfo(rt(), "¡Invocación guardada!");
  else
    mostrarInfo(rt(), "¡Tu mascota murió!", kColorRojo);
}

void invocado_basic::onDraw() {
  drawSelf();
  if (!dicePalabrasMagicas || salud <= 0) return;
  rt::Canvas& c = rt().canvas();
  c.setHAlign(rt::HAlign::Center);
  dibujarPalabrasMagicas(c, x, y, palabrasMagicas);
  c.setHAlign(rt::HAlign::Left);
}

void invocado_basic::fields(rt::Fields& f) {
  criatura::fields(f);
  f("guardando", guardando)("dicePalabrasMagicas", dicePalabrasMagicas)("palabrasMagicas",
                                                                        palabrasMagicas);
}

}  // namespace game
