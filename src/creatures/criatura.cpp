#include "creatures/criatura.h"

#include <cmath>

#include "art/creatures_monsters.h"
#include "art/masks.h"
#include "creatures/reubicar.h"
#include "data/criaturas.h"
#include "game/celda.h"
#include "game/controllers.h"
#include "game/mensajes.h"
#include "game/teclas.h"
#include "items/suelo.h"
#include "game/pj.h"
#include "runtime/input.h"
#include "runtime/runtime.h"
#include "game/persona.h"
#include "game/sonido.h"
#include "map/spawn_npcs.h"

namespace game {

namespace {

constexpr double kAlcancePersona = 250, kTiempoRemovido = 180;
constexpr double kPrimerGolpeMin = 120, kPrimerGolpeMax = 240, kVentanaDobleToque = 15;
constexpr double kModOroPorDefecto = 20;

}  // namespace

const data::FilaCriatura* criatura::fila() const { return fila_; }

bool criatura::marina() const {
  const data::FilaCriatura* f = fila();
  return f && f->marina;
}

int criatura::cuadrosCaminata() const {
  const data::FilaCriatura* f = fila();
  return f ? f->framesCaminata : 1;
}

void criatura::aplicarFila(const data::FilaCriatura& f) {
  nombre = f.nombre;
  saludMax = f.saludMax;
  ataque = f.ataque;
  evasion = f.evasion;
  experiencia = f.experiencia;
  const pj* p = rt().the<pj>();
  oro = (p ? p->modOro : kModOroPorDefecto) * f.factorOro;
  itemDrop = f.itemDrop;
  index = tablaDeCaminata(f.frames);
  domable = f.domable;
  puntosDomaNPC = f.puntosDoma;
  envenena = f.veneno > 0;
  veneno = f.veneno;
  danoHechizoMin = f.danoHechizoMin;
  danoHechizoMax = f.danoHechizoMax;
  std::string sprite = std::string("spr_") + f.objeto;
  if (rt().sprites().has(sprite)) sprite_index = rt().sprites().number(sprite);
  // The head as creatures wear it, inked like their bodies; the plain one if it is missing.
  const std::string entintada = f.cabeza ? art::cabezaDeCriatura(f.cabeza) : "";
  if (f.cabeza && rt().sprites().has(entintada)) {
    cabeza_ = rt().sprites().number(entintada);
    altoCabeza_ = f.altoCabeza;
  } else if (f.cabeza && rt().sprites().has(f.cabeza)) {
    cabeza_ = rt().sprites().number(f.cabeza);
    altoCabeza_ = f.altoCabeza;
  }
}

void criatura::onCreate() {
  fila_ = data::filaCriatura(kindNumber());
  mask_index = art::kSprMascaraPersonaje;  // one cell, whatever the picture's size
  corregirPosNPCEnTelep(*this, marina());
  roomInicial = rt().room();
  hostil = true;
  image_speed = 0;
  image_index = 0;
  visible = false;  // shown from the next frame
  siguiendo = false;
  direccion = 0;
  puedeMoverse = true;
  moviendose = false;
  xInicio = x;
  yInicio = y;
  spd = 2;
  target = rt::InstanceOrPlayer::none();
  targetNPC = personaRoom = rt::kNoone;
  if (const data::FilaCriatura* f = fila()) aplicarFila(*f);
  salud = saludMax;
  frame = 0;
  intervaloAtaque = 120;
  alarm[kAlarmaGolpe] = rt().random().uniform(kPrimerGolpeMin, kPrimerGolpeMax);
  alarm[kAlarmaMostrar] = 1;
  if (const data::FilaCriatura* f = fila()) {
    danoMeleeMin = data::danoMeleeMin(*f);
    danoMeleeMax = data::danoMeleeMax(*f);
  }
  paralizado = inmovilizado = false;
  dobleClic = false;
  domado = invocado = false;
}

// The later kinds and the small animals look for a simulated player of the room as it starts;
// the first ones and the large animals find it with their next step.
void criatura::onRoomStart() {
  const data::FilaCriatura* f = fila();
  if (!f) return;
  int k = kindNumber();
  bool buscaAlEntrar = f->familia == data::Familia::Fria || f->familia == data::Familia::Marina ||
                       k == kinds::npc_mago_malvado || k == kinds::npc_bruja ||
                       k == kinds::npc_medusa || k == kinds::npc_ozgarth ||
                       (k >= kinds::npc_hormiga && k <= kinds::npc_lobo);
  if (buscaAlEntrar) alarm[kAlarmaBuscarPersona] = 1;
}

void criatura::onStep() {
  elegirObjetivo();
  empezarPaso();
  seguirPaso();
  actualizarProfundidadEnBanda(*this);
  if (salud <= 0) {
    rt().destroy(this);
    return;
  }
  revisarToques();
}

void criatura::onAlarm(int t) {
  switch (t) {
    case kAlarmaPausa: finDePausa(); break;
    case kAlarmaAnimacionNPC: animar(); break;
    case kAlarmaGolpe: golpear(); break;
    case kAlarmaMostrar: visible = true; break;
    case kAlarmaLiberar: liberar(); break;
    case kAlarmaDobleToque: dobleClic = false; break;
    case kAlarmaUbicar: reubicarEnCeldaLibre(*this); break;
    case kAlarmaBuscarPersona:
      // The last simulated player made in this room, in instance order; the step chooses the
      // nearest afresh every frame.
      rt().forEach<persona>([&](persona& ia) {
        if (ia.roomOrigen == rt().room()) personaRoom = ia.id;
      });
      break;
    default: break;
  }
}

// The player, unless invisible, dead or out of this creature's sight (the main view); else, or
// when it is strictly nearer, the nearest simulated player while it lives.
void criatura::elegirObjetivo() {
  persona* ia = elegirIAObjetivoNPCs(*this);
  personaRoom = ia ? ia->id : rt::kNoone;
  pj* p = rt().first<pj>();
  bool disponible = p && !p->invisible && !p->muerto && rt().view(0).contains(x, y);
  target = rt::InstanceOrPlayer::thePlayer();
  if (ia && !ia->muerto) {
    double d = rt().distanceBetween(*this, *ia);
    if (!disponible ? d <= kAlcancePersona : d < rt().distanceBetween(*this, *p))
      target = rt::InstanceOrPlayer::instance(ia->id);
  }
  if (target.player && !disponible) target = rt::InstanceOrPlayer::none();
}

void criatura::empezarPaso() {
  if (siguiendo || inmovilizado || paralizado) return;
  siguiendo = true;
  puedeMoverse = true;
  if (moviendose) return;
  rt::Instance* t = target.player    ? rt().first<pj>()
                    : target.id >= 0 ? rt().get(target.id)
                                     : nullptr;
  if (!t) {
    siguiendo = false;
    return;
  }
  xInicio = x;
  yInicio = y;
  int d;
  if (t->y < y)
    d = 1;
  else if (t->y > y)
    d = 0;
  else if (t->x < x)
    d = 2;
  else if (t->x > x)
    d = 3;
  else
    return;  // on the very same point: no turn, and the attempt ends at once
  if (celdaLibre(d)) {
    alarm[kAlarmaAnimacionNPC] = 1;
    moviendose = true;
    x += kDx[d] * spd;
    y += kDy[d] * spd;
  }
  direccion = d;
}

void criatura::seguirPaso() {
  if (!puedeMoverse) return;
  int d = direccionValida(direccion);
  double recorrido = d < 2 ? std::abs(y - yInicio) : std::abs(x - xInicio);
  if (std::fmod(recorrido, kCelda) != 0) {
    x += kDx[d] * spd;
    y += kDy[d] * spd;
  } else {
    moviendose = false;
    puedeMoverse = false;
    alarm[kAlarmaPausa] = kPausaPaso;
  }
}

bool criatura::celdaLibre(int d) const {
  double nx = x + kDx[d] * kCelda, ny = y + kDy[d] * kCelda;
  int terreno = marina() ? kinds::bloqueo_tierra : kinds::bloqueo_agua;
  for (int k : {kinds::pj, kinds::npc_basic, kinds::bloque_basic, kinds::telep, terreno})
    if (rt().placeMeeting(*this, nx, ny, k)) return false;
  return true;
}

void criatura::finDePausa() {
  if (puedeMoverse && !siguiendo) return;
  puedeMoverse = true;
  siguiendo = false;
  if (!inmovilizado && !paralizado && celdaLibre(direccionValida(direccion)))
    reproducirSonido(rt(), marina() ? kSndPasoAgua : kSndPasoTierra, false, false);
}

void criatura::animar() {
  int d = direccionValida(direccion);
  if (moviendose) {
    int f = static_cast<int>(frame);
    image_index = index[d][f >= 0 && f < kMaxCuadros ? f : 0];
    frame = f >= cuadrosCaminata() - 1 ? 0 : f + 1;
  } else {
    image_index = index[d][0];
  }
  alarm[kAlarmaAnimacionNPC] = periodoCaminata();
}

double criatura::periodoCaminata() const {
  const data::FilaCriatura* f = fila();
  return f ? f->periodo : 6.25;
}

void criatura::liberar() {
  inmovilizado = paralizado = false;
  mostrarInfo(rt(), kTextoRemovido, kColorVioleta, kTiempoRemovido, this);
}

// A tap on the creature opens the double-tap window; a second within it runs the kind's action.
void criatura::revisarToques() {
  int p = elegirDeviceLibre();
  if (p < 0) return;
  const rt::TouchPoint& t = rt().input().touch(p);
  if (!t.pressed) return;
  if (!rt().box(*this).contains(t.roomX, t.roomY)) return;
  auto* dev = rt().the<control_devices>();
  if (dev) dev->devicesL[p] = true;
  if (!dobleClic) {
    dobleClic = true;
    if (alarm[kAlarmaDobleToque] < 0) alarm[kAlarmaDobleToque] = kVentanaDobleToque;
  } else {
    accionDobleToque();
    if (segundoToqueCierraVentana()) dobleClic = false;
  }
  if (dev) dev->devicesL[p] = false;
}

void criatura::accionDobleToque() {
  const pj* j = rt().first<pj>();
  mostrarInfo(rt(), j && j->muerto ? kTextoMuerto : "¡No podés domar a esta criatura!");
}

// Killed, it leaves its loot on the cell of its last decision, or the one it was stepping into,
// and its home room gets a new creature of its kind at once; removed alive it leaves nothing.
void criatura::onDestroy() {
  if (salud > 0) return;
  soltarBotin();
  reaparecer();
}

void criatura::soltarBotin() {
  xOro = xInicio;
  yOro = yInicio;
  if (moviendose) {
    int d = direccionValida(direccion);
    xOro += kDx[d] * kCelda;
    yOro += kDy[d] * kCelda;
  }
  if (oro > 0)
    if (auto* pila = rt().create<game::oro>(xOro, yOro)) pila->valor = oro;
  if (itemDrop >= 0 && !domado)
    if (auto* pila = rt().create<item>(xOro, yOro)) {
      pila->indice = itemDrop;
      pila->cantidad = 1;
    }
}

// Only the world's kinds come back, a dead pet as a wild one; a training creature does not.
void criatura::reaparecer() {
  if (!fila() || roomInicial != rt().room() || invocado) return;
  double nx, ny;
  if (buscarCeldaLibreAlAzar(marina() ? VarianteCelda::Agua : VarianteCelda::Tierra, nx, ny))
    rt().createKind(kindNumber(), nx, ny);
}

void criatura::onDraw() {
  drawSelf();
  if (cabeza_ >= 0)
    rt().canvas().sprite(cabeza_, direccionValida(direccion), x, y - altoCabeza_, 1, 1, 0,
                         rt::kWhite, image_alpha);
}

void criatura::fields(rt::Fields& f) {
  npc_basic::fields(f);
  f("siguiendo", siguiendo)("xInicio", xInicio)("yInicio", yInicio)("spd", spd)(
      "envenena", envenena)("veneno", veneno)("target", target)("personaRoom", personaRoom)(
      "frame", frame)("intervaloAtaque", intervaloAtaque)("ataque", ataque)(
      "danoMeleeMin", danoMeleeMin)("danoMeleeMax", danoMeleeMax)("oro", oro)("itemDrop", itemDrop)(
      "xOro", xOro)("yOro", yOro)("dobleClic", dobleClic)("domable", domable)(
      "puntosDomaNPC", puntosDomaNPC)("danoHechizoMin", danoHechizoMin)("danoHechizoMax",
                                                                        danoHechizoMax);
}

}  // namespace game
