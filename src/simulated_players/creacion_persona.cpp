/*
 * Builds a simulated player scaled to the player's current level, or to level 1 when there is no
 * player. crearPersona drives the whole sequence, and its order matters: the look fixes class and
 * race, which the stats and gear read, and the faction rank must be known before clothes are
 * chosen. Bag slots are positional, with worn gear first, then potions, then two extra items. The
 * last steps tie hostile creatures to the newcomer and start its alarms.
 */
#include "simulated_players/creacion_persona.h"

#include <cmath>
#include <vector>

#include "creatures/criatura.h"
#include "data/equipo_ia.h"
#include "game/faccion.h"
#include "game/control_opciones.h"
#include "game/hooks.h"
#include "game/persona.h"
#include "game/pj.h"
#include "map/capas.h"
#include "map/map_predicates.h"
#include "player/arma_escudo.h"
#include "runtime/runtime.h"
#include "simulated_players/nombres_ia.h"

namespace game {

namespace {

// Number 3 is skipped, so among these races just the gnome passes the `nroRaza >= 3` test for
// polar clothes.
constexpr int kRazaHumanoIA = 0, kRazaElfoIA = 1, kRazaElfoOscuroIA = 2, kRazaGnomoIA = 4;
constexpr int kPocionRojaIA = 141, kPocionAzulIA = 142;

// Draws again until the item's level fits. Nothing else ends the loop, so each pool must keep an
// item wearable at the lowest level, and the draw bounds must follow the array sizes.
int elegirRopa(rt::Random& rnd, const persona& ia, int nivel) {
  const bool mujer = ia.genero == 1, gnomo = ia.nroRaza == kRazaGnomoIA;
  const int cuero = mujer ? 73 : 72, malla = mujer ? 76 : 75;
  int item;
  do {
    if (ia.clase == kGuerreroIA) {
      const int opciones[] = {33, 35, 36, 37, 40, cuero, malla};
      item = opciones[rnd.integer(0, 6)];
    } else if (ia.clase == kMagoIA) {
      const int tunicas[] = {33, 35, 36, 40, 39};
      switch (rnd.integer(0, 2)) {
        case 0: item = gnomo ? 34 : tunicas[rnd.integer(0, 4)]; break;
        case 1: item = gnomo ? 38 : 37; break;
        default: item = gnomo ? 44 : 43; break;
      }
    } else {
      const int opciones[] = {39, cuero, malla, 83};
      item = opciones[rnd.integer(0, 3)];
    }
  } while (data::nivelDeItemIA(item) > nivel);
  return item;
}

// The tiers run from the highest down and the first match wins: a warrior of level 16 gets 11 or
// 12, each half the time. Unlike clothes, the result is not checked against the item's own level,
// so these thresholds are the sole guard.
int elegirArma(rt::Random& rnd, int clase, int nivel) {
  auto una = [&](int a, int b) { return static_cast<int>(rnd.chance(5) ? b : a); };
  if (clase == kMagoIA) return nivel >= 24 ? una(18, 19) : 18;
  if (clase == kArqueroIA) {
    if (nivel >= 36) return una(25, 26);
    if (nivel >= 28) return 24;
    if (nivel >= 24) return 23;
    return nivel >= 12 ? 22 : 21;
  }
  if (nivel >= 24) return una(13, 14);
  if (nivel >= 22) return una(12, 14);
  if (nivel >= 15) return una(11, 12);
  if (nivel >= 10) return una(9, 10);
  if (nivel >= 8) return una(8, 9);
  return 8;
}

int elegirCascoGorro(rt::Random& rnd, int clase, int nivel) {
  const int item = clase == kMagoIA ? 96 : 93;
  int elegido;
  // Below the item's level the loop can end just on -1, so a low-level character goes bareheaded;
  // from that level on it is one time in two.
  do elegido = rnd.chance(5) ? item : -1;
  while (elegido != -1 && data::nivelDeItemIA(elegido) > nivel);
  return elegido;
}

int elegirEscudo(rt::Random& rnd, int nivel) {
  int elegido;
  // Too low a level for 99 redraws everything, which shifts the odds: no shield two times in three
  // and 98 one time in three, instead of one half and one quarter.
  do elegido = rnd.chance(5) ? (rnd.chance(5) ? 99 : 98) : -1;
  while (elegido == 99 && nivel < data::nivelDeItemIA(99));
  return elegido;
}

struct SaludMana {
  int salud, mana;
};
// Health and mana gained per level; archers get the same pair whatever their race.
SaludMana porNivel(int clase, int raza) {
  if (clase == kGuerreroIA) return raza == kRazaElfoOscuroIA ? SaludMana{9, 40} : SaludMana{10, 36};
  if (clase == kMagoIA) return raza == kRazaGnomoIA ? SaludMana{7, 63} : SaludMana{8, 54};
  return {10, 20};
}

int bonoEvasion(int raza) {
  switch (raza) {
    case kRazaElfoIA: return 4;
    case kRazaElfoOscuroIA: return 2;
    case kRazaGnomoIA: return 3;
    default: return 1;
  }
}

}  // namespace

bool hayTierraIA(const rt::Runtime& r, double x, double y) {
  return r.tileAt(x, y, kCapaSuelo) || r.tileAt(x, y, kCapaCosta) || r.tileAt(x, y, kCapaPisos);
}

int razaDeCabezaIA(int cabeza) {
  // These bounds and the female ranges in generoDeCabezaIA describe the same numbering and must
  // change together: head 40 is an elf woman, head 52 a gnome man.
  if (cabeza >= 51) return kRazaGnomoIA;
  if (cabeza >= 42) return kRazaElfoOscuroIA;
  if (cabeza >= 30) return kRazaElfoIA;
  return kRazaHumanoIA;
}

int generoDeCabezaIA(int cabeza) {
  const bool mujer = (cabeza >= 25 && cabeza <= 29) || (cabeza >= 37 && cabeza <= 41) ||
                     (cabeza >= 46 && cabeza <= 50) || cabeza >= 54;
  return mujer ? 1 : 0;
}

int leerNivelPJ(rt::Runtime& r) {
  const pj* p = r.the<pj>();
  return p ? p->nivel : 1;
}

void sortearAspectoIA(persona& ia) {
  rt::Runtime& r = ia.rt();
  rt::Random& rnd = r.random();
  ia.genero = rnd.chance(5) ? 0 : 1;
  ia.clase = static_cast<double>(rnd.integer(0, 2));
  if (ia.clase == kArqueroIA)
    ia.nroRaza = kRazaElfoIA;
  else if (ia.clase == kMagoIA)
    ia.nroRaza = rnd.chance(5) ? kRazaHumanoIA : kRazaGnomoIA;
  else
    ia.nroRaza = rnd.chance(5) ? kRazaHumanoIA : kRazaElfoOscuroIA;
  // The head is drawn last because it depends on the race and gender just chosen.
  ia.sprCabeza = hooks().cabezaRandom(r, static_cast<int>(ia.nroRaza), static_cast<int>(ia.genero));
}

void elegirEquipoIA(persona& ia) {
  rt::Runtime& r = ia.rt();
  rt::Random& rnd = r.random();
  const int nivel = leerNivelPJ(r);
  int ropa;
  // Polar clothing takes precedence over faction clothing.
  if (esMapaPolo())
    ropa = ia.nroRaza >= 3 ? 70 : (ia.genero == 1 ? 69 : 68);
  else if (ia.rangoFaccion > 0)
    ropa = elegirItemFaccionIA(ia);
  else
    ropa = elegirRopa(rnd, ia, nivel);
  const int arma = elegirArma(rnd, static_cast<int>(ia.clase), nivel);
  const int flechas = ia.clase == kArqueroIA ? (rnd.chance(5) ? 30 : 29) : -1;
  const int casco = elegirCascoGorro(rnd, static_cast<int>(ia.clase), nivel);
  const int escudo = ia.clase == kGuerreroIA ? elegirEscudo(rnd, nivel) : -1;
  // A missing helmet, shield or arrows leaves -1 in its slot, which the bag code treats as free,
  // so loot may later land there without being worn.
  const int bolsa[] = {arma, ropa, casco, escudo, flechas, kPocionRojaIA, kPocionAzulIA};
  for (size_t i = 0; i < 7; ++i) ia.vecItems[i] = bolsa[i];
  ia.eqArma = arma;
  ia.eqRopa = ropa;
  ia.eqCascoGorro = casco;
  ia.eqEscudo = escudo;
  ia.eqFlechas = flechas;
}

void crearPersona(persona& ia) {
  rt::Runtime& r = ia.rt();
  rt::Random& rnd = r.random();
  const int nivel = leerNivelPJ(r);
  const pj* jugador = r.the<pj>();
  const auto* opciones = r.the<control_opciones>();

  // Fixed starting values.
  ia.gradoIA = opciones && opciones->dificultad ? 0.75 : 0.65;
  ia.hostil = true;
  ia.experiencia = 0;
  ia.intervaloAtaque = 240;
  ia.direccion = 0;
  ia.xObjetivo = ia.x;
  ia.yObjetivo = ia.y;
  ia.navega = nivel >= 25;
  ia.roomOrigen = r.room();
  ia.image_speed = 0;
  // The clearing must come before elegirEquipoIA, which fills just the first seven slots and
  // leaves the counts alone.
  ia.vecItems.fill(-1);
  ia.cantItems.fill(1);
  if (auto* a = r.create<arma_persona>(ia.x, ia.y)) {
    a->padre = ia.id;
    ia.graficoArma = a->id;
  }
  if (auto* e = r.create<escudo_persona>(ia.x, ia.y)) {
    e->padre = ia.id;
    ia.graficoEscudo = e->id;
  }

  sortearAspectoIA(ia);
  // With 7.5 as the bar to pass, about one in four turns out criminal, and none before level 13.
  ia.pk = rnd.chance(7.5) && nivel > 12;
  ia.rangoFaccion = 0;
  // About 15 in 100 pass this draw, but below level 30 it yields no rank.
  if (rnd.chance(8.5)) {
    if (nivel >= 40)
      ia.rangoFaccion = static_cast<double>(rnd.integer(1, 3));
    else if (nivel >= 35)
      ia.rangoFaccion = static_cast<double>(rnd.integer(1, 2));
    else if (nivel >= 30)
      ia.rangoFaccion = 1;
  }
  ia.nombre = elegirNombreIA(ia);

  const SaludMana t = porNivel(static_cast<int>(ia.clase), static_cast<int>(ia.nroRaza));
  ia.salud = ia.saludMax = static_cast<double>(rnd.amount(40, 45)) + t.salud * nivel;
  double mana = std::floor(0.75 * t.mana * nivel);
  // Warriors and mages get a floor of 45: a level 1 warrior works out at 27 and is raised, while a
  // level 1 archer keeps 15.
  if (ia.clase != kArqueroIA && mana < 45) mana = 45;
  ia.mana = ia.manaMax = mana;

  const double danoMin = jugador ? jugador->danoMin : 0, danoMax = jugador ? jugador->danoMax : 0;
  ia.danoMeleeMin = danoMin * rnd.uniform(0.8, 0.85);
  ia.danoMeleeMax = danoMax * rnd.uniform(0.8, 0.85);
  const double base = rnd.uniform(25, 30);
  // For example, a base of 27 with an elf's 4 at level 30 gives 27 + 40 = 67, times 1.45 is 97.15,
  // stored as 97.
  ia.evasion =
      std::nearbyint((base + bonoEvasion(static_cast<int>(ia.nroRaza)) * nivel / 3.0) * 1.45);

  elegirEquipoIA(ia);
  ia.vecItems[7] = static_cast<double>(rnd.integer(101, 115));
  ia.vecItems[8] = static_cast<double>(rnd.integer(116, 119));
  for (size_t i = 4; i <= 6; ++i) ia.cantItems[i] = static_cast<double>(rnd.amount(150, 550));
  for (size_t i = 7; i <= 8; ++i) ia.cantItems[i] = static_cast<double>(rnd.integer(50, 100));

  // Each hostile creature now points at this newcomer, replacing whichever id it held before.
  r.forEachKind(kinds::npc_basic, [&](rt::Instance& i) {
    if (auto* c = dynamic_cast<criatura*>(&i); c && c->hostil) c->personaRoom = ia.id;
  });
  ia.enBarca = nivel >= 25 && !hayTierraIA(r, ia.x, ia.y) && !r.tileAt(ia.x, ia.y, 10000);

  // Attacks and spells wait a full interval of 240, while the goal and potion alarms are set to 1
  // so that those start almost at once.
  ia.alarm[kAlarmaAtaquePersona] = ia.intervaloAtaque;
  ia.alarm[kAlarmaHechizoPersona] = ia.intervaloAtaque;
  ia.alarm[kAlarmaObjetivoPersona] = 1;
  ia.alarm[kAlarmaPocionPersona] = 1;
}

}  // namespace game
