/*
 * Connects a simulated player to the runtime: its creation, step, timers, item pickup, drawing and
 * field list. Most events are handed straight to functions of the neighbouring sources, while the
 * drawing is done here. dibujarIA chooses the body sprite from the boat, death and clothes, and
 * runs again before each drawing, so a change in any of them shows without further notice. The
 * head, helmet and name are then laid over that body with one shared opacity.
 */
#include "game/persona.h"

#include "art/masks.h"
#include "data/dibujos_personaje.h"
#include "game/colores.h"
#include "game/mensajes.h"
#include "player/arma_escudo.h"
#include "runtime/runtime.h"
#include "simulated_players/bolsa_ia.h"
#include "simulated_players/charla_persona.h"
#include "simulated_players/creacion_persona.h"
#include "simulated_players/hechizos_persona.h"
#include "simulated_players/muerte_persona.h"
#include "simulated_players/pelea_persona.h"
#include "simulated_players/pociones_persona.h"
#include "simulated_players/objetivo_persona.h"
#include "simulated_players/paso_persona.h"
#include "items/suelo.h"

namespace game {

namespace {
constexpr rt::Color kNombreCiudadanoIA{65, 134, 175}, kNombreArmadaIA{42, 187, 192},
    kNombreCriminalIA{199, 16, 26}, kNombreLegionIA{202, 87, 97};

// Two questions give four colours: pk separates criminals from citizens, and a faction rank above
// 0 picks the faction's shade within each side.
rt::Color colorDelNombreIA(const persona& ia) {
  if (!ia.pk) return ia.rangoFaccion > 0 ? kNombreArmadaIA : kNombreCiudadanoIA;
  return ia.rangoFaccion > 0 ? kNombreLegionIA : kNombreCriminalIA;
}

// A text with a black shadow one pixel right of it and `sombraDy` below where it is drawn.
void conSombraIA(rt::Canvas& c, double x, double y, double sombraDy, const std::string& t,
                 rt::Color color, double alpha) {
  // The shadow goes first so that the coloured text covers it. The colour and opacity stay set on
  // the canvas afterwards.
  c.setColor(kNegro);
  c.setAlpha(alpha);
  c.text(x + 1, y + sombraDy, t);
  c.setColor(color);
  c.text(x, y, t);
}
}  // namespace

// The boat outranks death and death outranks clothes, so a dead player in a boat gets the dead
// boat and not the ghost body.
void dibujarIA(persona& ia) {
  const rt::SpriteBank& s = ia.rt().sprites();
  std::string cuerpo;
  if (ia.enBarca)
    cuerpo = ia.muerto ? "spr_barca_muerto" : "spr_barca";
  else if (ia.muerto)
    cuerpo = "spr_muerto";
  else
    cuerpo = data::cuerpoDeRopa(ia.eqRopa);
  // A name that is empty or not in the bank leaves the previous sprite in place.
  if (!cuerpo.empty() && s.has(cuerpo)) ia.sprCuerpo = s.number(cuerpo);
}

// dibujarIA reads the clothes, boat and death flag, so it comes after crearPersona.
void persona::onCreate() {
  mask_index = art::kSprMascaraPersonaje;
  crearPersona(*this);
  dibujarIA(*this);
}

void persona::onStep() { pasoPersona(*this); }

// Each timer number has one handler; a number not listed here does nothing.
void persona::onAlarm(int t) {
  switch (t) {
    case kAlarmaFinPasoPersona: finDePasoPersona(*this); break;
    case kAlarmaAnimacionPersona: animarPersona(*this); break;
    case kAlarmaAtaquePersona: golpeMeleePersona(*this); break;
    case kAlarmaLiberarPersona: liberarPersona(*this); break;
    case kAlarmaObjetivoPersona: elegirObjetivoPersona(*this); break;
    case kAlarmaPocionPersona: pocionPersona(*this); break;
    case kAlarmaPuedeRemoverse: puedeRemoversePersona(*this); break;
    case kAlarmaHechizoPersona: alarmaHechizoIA(*this); break;
    case kAlarmaPalabrasPersona: finPalabrasPersona(*this); break;
    case kAlarmaMuertePersona: muertePersona(*this); break;
    case kAlarmaTirarItemsPersona: tirarItemPersona(*this); break;
    default: break;
  }
}

void persona::onDraw() {
  rt::Canvas& c = rt().canvas();
  const rt::SpriteBank& s = rt().sprites();
  dibujarIA(*this);
  // image_alpha counts only for the dead, whose fade it carries; the living are drawn opaque
  // whatever it holds.
  const double alpha = muerto ? image_alpha : 1;
  const int cuadro = static_cast<int>(image_index);
  // A negative sprCuerpo means no body has been found yet, and then only the other layers are
  // drawn.
  if (sprCuerpo >= 0)
    c.sprite(static_cast<int>(sprCuerpo), cuadro, x, y, 1, 1, 0, rt::kWhite, alpha);
  if (!enBarca && !muerto) {
    // The head sits 28 pixels above the position for the short races and 36 for the others; the
    // helmet uses the same offset to stay on it.
    const double dy = data::razaBaja(static_cast<int>(nroRaza)) ? -28 : -36;
    // Whole-number division: body frames 5 to 9 all give head frame 1, so the head holds still
    // while the body walks.
    c.sprite(static_cast<int>(sprCabeza), cuadro / 5, x, y + dy, 1, 1, 0, rt::kWhite, alpha);
    if (eqCascoGorro >= 0) {
      std::string casco = data::dibujoDeCasco(eqCascoGorro);
      if (!casco.empty() && s.has(casco))
        c.sprite(s.number(casco), cuadro / 5, x, y + dy, 1, 1, 0, rt::kWhite, alpha);
    }
  } else if (!enBarca) {
    // Only the dead on foot reach this; in a boat no separate head is drawn, alive or dead.
    c.sprite(s.number("spr_cabeza_muerto"), cuadro / 5, x, y - 27, 1, 1, 0, rt::kWhite, alpha);
  }
  const rt::Color color = colorDelNombreIA(*this);
  c.setFont(rt::Font::Bold8);
  c.setHAlign(rt::HAlign::Center);
  c.setVAlign(rt::VAlign::Top);
  conSombraIA(c, x, y + 2, -1, nombre, color, alpha);
  // The faction's title goes 11 pixels below the name, in the same colour.
  if (rangoFaccion > 0)
    conSombraIA(c, x, y + 13, -1, pk ? "<Legión Oscura>" : "<Armada Imperial>", color, alpha);
  if (dicePalabrasMagicas && !muerto) dibujarPalabrasMagicas(c, x, y, palabrasMagicas);
  // Opacity belongs to the shared canvas, so a fading ghost would otherwise pass its own on to
  // whatever is drawn next.
  c.setAlpha(1);
}

void persona::onCollision(rt::Instance& otro) {
  // The cast holds because collisionKinds lists item_basic alone; adding another kind there needs
  // a check here first.
  if (!muerto) IAAgarraItem(static_cast<item_basic&>(otro), *this);
}

// The list is static because a reference to it is returned, so it has to outlive the call.
const std::vector<int>& persona::collisionKinds() const {
  static const std::vector<int> k = {kinds::item_basic};
  return k;
}

// The fields of npc_basic go first, then this class's own under their member names. A new member
// takes part only once it is added here.
void persona::fields(rt::Fields& f) {
  npc_basic::fields(f);
  f("genero", genero)("clase", clase)("nroRaza", nroRaza)("sprCabeza", sprCabeza)("frame", frame)(
      "graficoArma", graficoArma)("graficoEscudo", graficoEscudo)("manaMax", manaMax)("mana", mana)(
      "danoMeleeMin", danoMeleeMin)("danoMeleeMax", danoMeleeMax)(
      "intervaloAtaque", intervaloAtaque)("gradoIA", gradoIA)("puedeRemoverse", puedeRemoverse)(
      "muerto", muerto)("pk", pk)("enemigo", enemigo)("rangoFaccion", rangoFaccion)("spd", spd)(
      "spdUltimoPaso", spdUltimoPaso)("pasos", pasos)("pasosMax", pasosMax)("xObjetivo", xObjetivo)(
      "yObjetivo", yObjetivo)("ordenMovimientos", ordenMovimientos)("navega", navega)(
      "enBarca", enBarca)("lukea", lukea)("yaEncontroItem", yaEncontroItem)("TPCerca", TPCerca)(
      "sigue", sigue)("roomOrigen", roomOrigen)("agitando", agitando)("yaHablo", yaHablo)(
      "yaHabloEnojado1", yaHabloEnojado1)("yaHabloEnojado2", yaHabloEnojado2)(
      "yaHabloEnojado3", yaHabloEnojado3)("tiempoEnView", tiempoEnView)(
      "tiempoLejosPJ", tiempoLejosPJ)("gano", gano)("yaTiroHechizo", yaTiroHechizo)(
      "poteando", poteando)("dicePalabrasMagicas", dicePalabrasMagicas)(
      "palabrasMagicas", palabrasMagicas)("indiceTirarItems", indiceTirarItems)(
      "vecItems", vecItems)("cantItems", cantItems)("eqArma", eqArma)("eqRopa", eqRopa)(
      "eqCascoGorro", eqCascoGorro)("eqEscudo", eqEscudo)("eqFlechas", eqFlechas)(
      "NPCsEnView", NPCsEnView)("inmovilizados", inmovilizados)("sprCuerpo", sprCuerpo);
}

}  // namespace game
