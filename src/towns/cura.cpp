#include "towns/cura.h"

#include <cmath>

#include "game/controllers.h"
#include "game/efectos.h"
#include "game/flechas.h"
#include "game/formulas_dano.h"
#include "game/mensajes.h"
#include "game/persona.h"
#include "game/pj.h"
#include "game/sonido.h"
#include "player/muerte_pj.h"
#include "runtime/runtime.h"

namespace game {

namespace {

constexpr int kSndApocalipsis = 35, kSndCurar = 39;
constexpr double kMantener = 60;  // frames a touch stays on him to choose the home
// The first strike after entering the town comes 120 to 179 frames in, then every 300.
constexpr double kPrimerGolpeMin = 120, kPrimerGolpeMax = 180, kIntervaloGolpe = 300;
constexpr double kDanoMin = 87, kDanoMax = 98;  // the Apocalipsis' base damage, drawn
constexpr double kTiempoBendicion = 150;        // the blessing of a strike stays this long

// Back to the peace of a citizen: the agitated simulated players forget their quarrel.
void calmarPersonas(rt::Runtime& r) {
  r.forEach<persona>([](persona& ia) {
    if (!ia.agitando) return;
    ia.agitando = ia.enemigo = ia.yaHablo = false;
    ia.tiempoLejosPJ = ia.tiempoEnView = 0;
    ia.yaHabloEnojado1 = ia.yaHabloEnojado2 = ia.yaHabloEnojado3 = false;
  });
}

}  // namespace

void npc_cura::onCreate() {
  desc1 =
      "Hola hijo mío, soy el Sacerdote de este pueblo. Si quieres ser resucitado o curado haz "
      "doble clic sobre mí. Y si quieres elegir esta ciudad como tu hogar mantén pulsado sobre "
      "mí";
  desc2 = "¡¡Ohhh hijo mío!! ¡¡¡Que la llama de la virtud arda en tu corazón!!!";
  desc3 = "¡Ahora esta ciudad es tu nuevo hogar!";
  desc4 =
      "Bienvenido a tu hogar hijo mío, soy el Sacerdote de este pueblo. Si quieres ser "
      "resucitado o curado haz doble clic sobre mí";
  desc5 = "¡Esta ciudad ya es tu hogar!";
  personaje_pueblo::onCreate();
  deviceMantener = -1;
  elegirHogar = yaEligio = false;
  alarm[kAlarmaGolpe] = std::floor(rt().random().uniform(kPrimerGolpeMin, kPrimerGolpeMax));
}

void npc_cura::fields(rt::Fields& f) {
  personaje_pueblo::fields(f);
  f("desc1", desc1)("desc2", desc2)("desc3", desc3)("desc4", desc4)("desc5", desc5);
  f("deviceMantener", deviceMantener)("elegirHogar", elegirHogar)("yaEligio", yaEligio);
}

bool npc_cura::esHogar() const {
  const pj* p = rt().first<pj>();
  return p && p->roomRuna != -1 && p->roomRuna == rt().room();
}

std::string npc_cura::textoToque() const { return esHogar() ? desc4 : desc1; }

void npc_cura::onStep() {
  personaje_pueblo::onStep();
  mantener();
}

void npc_cura::onAlarm(int t) {
  personaje_pueblo::onAlarm(t);
  if (t == kAlarmaMantener) elegirHogar = true;
  if (t == kAlarmaGolpe) golpear();
}

void npc_cura::onGlobalRelease() {
  elegirHogar = yaEligio = false;
  alarm[kAlarmaMantener] = -1;
}

void npc_cura::accion() {
  rt::Runtime& r = rt();
  pj* p = r.first<pj>();
  if (!p) return;
  if (p->muerto) {
    r.forEach<persona>([](persona& ia) {
      ia.gano = false;
      ia.tiempoEnView = 0;
      ia.yaHabloEnojado1 = ia.yaHabloEnojado2 = ia.yaHabloEnojado3 = false;
    });
    // Drawn opaque again as soon as it is no longer dead.
    p->desnudo = true;
    p->muerto = false;
  }
  p->salud = p->saludMax;
  p->envenenado = false;
  p->veneno = 0;
  mostrarMsg(*this, desc2);
  reproducirSonido(r, kSndCurar, false, false);
}

// The touch that pressed him counts down while it stays on him; once the count has run out the
// home is chosen once, as soon as the player stands on a cell with no arrow held.
void npc_cura::mantener() {
  rt::Runtime& r = rt();
  const rt::Input& in = r.input();
  bool alguno = false;
  for (int k = 0; k < rt::kTouchPoints; ++k) alguno = alguno || in.touch(k).down;
  if (!alguno || elegirDeviceLibre() < 0) return;
  bool encima = false;
  if (deviceMantener >= 0 && deviceMantener < rt::kTouchPoints) {
    const rt::TouchPoint& tp = in.touch(deviceMantener);
    encima = tp.down && enCajaDelPersonaje(*this, tp.roomX, tp.roomY);
  }
  if (!encima) {
    elegirHogar = yaEligio = false;
    return;
  }
  if (alarm[kAlarmaMantener] <= 0) alarm[kAlarmaMantener] = kMantener;
  pj* p = r.first<pj>();
  if (!elegirHogar || yaEligio || !p || !p->puedeMoverse || algunaFlechaApretada()) return;
  elegirHogar = false;
  yaEligio = true;
  mostrarMsg(*this, esHogar() ? desc5 : desc3);
  p->roomRuna = r.room();
  p->xRuna = p->x;
  p->yRuna = p->y;
}

void npc_cura::golpear() {
  rt::Runtime& r = rt();
  const rt::View& v = r.view(0);
  rt::Random& azar = r.random();
  pj* p = r.first<pj>();
  if (p && p->pk && !p->invisible && !p->muerto && v.contains(x, y)) {
    double base = std::floor(azar.uniform(kDanoMin, kDanoMax));
    crearAnimacion(kinds::apocalipsis, *p);
    int dano = calcularDanoMagicoNPC(*p, base);
    mostrarDano(dano, *p);
    mostrarMsg(*this, desc2, kTiempoBendicion);
    reproducirSonido(r, kSndApocalipsis, false, false);
    vibrarPantalla(r);
    if (p->salud - dano > 0)
      p->salud -= dano;
    else
      muertePJ();
    if (p->puntosPK != -1 && --p->puntosPK == 0) {
      p->pk = false;
      calmarPersonas(r);
    }
  }
  // Only the first simulated player is looked at, even when another would qualify.
  persona* ia = r.first<persona>();
  if (ia && !ia->muerto && ia->pk && v.contains(ia->x, ia->y) && std::abs(ia->x - x) <= v.w / 2 &&
      std::abs(ia->y - y) <= v.h / 2) {
    crearAnimacion(kinds::apocalipsis, *ia);
    double base = std::floor(azar.uniform(kDanoMin, kDanoMax));
    int dano = calcularDanoMagicoNPCaIA(jugadorODefecto(r), base, *ia);
    mostrarDano(dano, *ia);
    reproducirSonido(r, kSndApocalipsis, false, false);
    ia->salud -= dano;
  }
  alarm[kAlarmaGolpe] = kIntervaloGolpe;
}

}  // namespace game
