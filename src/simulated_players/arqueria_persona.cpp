/*
 * Resolves one arrow per call: it rolls for a block or a miss, works out the damage, shows it and
 * takes it from the victim's health. IAAtacaConArco settles whether the rival or the player is
 * shot, while dispararANPCIA is handed its creature. All three shots start from the same base
 * roll, and the player's level, skills or agility feed the rolls even when someone else is the
 * target. Death is carried out here just for the player; rivals and creatures are left with their
 * lowered health, which can fall below zero.
 */
#include "simulated_players/arqueria_persona.h"

#include <cmath>

#include "data/habilidades.h"
#include "data/tablas_arco_ia.h"
#include "data/tablas_golpe.h"
#include "game/efectos.h"
#include "game/formulas_dano.h"
#include "game/mensajes.h"
#include "game/persona.h"
#include "game/pj.h"
#include "game/sonido.h"
#include "map/mapas_mundo.h"
#include "player/arma_escudo.h"
#include "player/muerte_pj.h"
#include "player/nivel_pj.h"
#include "runtime/random.h"
#include "runtime/rounding.h"
#include "runtime/runtime.h"
#include "simulated_players/creacion_persona.h"
#include "simulated_players/objetivos_ia.h"
#include "simulated_players/pelea_persona.h"

namespace game {

namespace {

// A shot blocked or dodged by the player raises that skill one time in two.
constexpr double kUmbralSubidaArco = 5;
// Between simulated players the block is drawn on twice the range, and a hit does this share.
constexpr double kRangoEscudoRival = 20, kFactorFlechaRival = 0.85;
inline constexpr const char* kTextoFalla = "¡Falla!";
inline constexpr const char* kTextoEscudo = "¡Defendido con escudo!";

// The base of an arrow: a real between the archer's bounds, rounded, times the player's level
// factor (the rounding down is left to each victim's formula).
double baseDeFlecha(persona& ia) {
  // Rounding comes before the factor and changes the result: a draw of 12.6 becomes 13, and a
  // factor of 1.1 gives 14.3, floored to 14, where the unrounded draw would end at 13.
  const double base = rt::roundHalfEven(ia.rt().random().uniform(ia.danoMeleeMin, ia.danoMeleeMax));
  return base * jugadorODefecto(ia.rt()).modDanoLvl;
}

void animarArco(persona& ia) {
  // The bow is a separate object found by its id; if it is gone, the shot goes on without the
  // animation.
  if (auto* a = ia.rt().get<arma_persona>(ia.graficoArma)) a->alarm[0] = 1;
}

double agilidadPJ(const pj& p) { return obtenerAtributoAgilidadPJ(p) / 22; }

void dispararAPJ(persona& ia, pj& p) {
  rt::Runtime& r = ia.rt();
  rt::Random& azar = r.random();
  if (p.escudoEnInv != -1 && p.escudoActual != -1) {
    // chance succeeds less often as its number grows, so agility and shield evasion are subtracted
    // to make blocks likelier: a sum of 7 blocks about three times in ten.
    const double chancesEscudos =
        data::kChancesDefensaArcoIA[data::bandaDeSkill(p.skills[data::kSkillEscudos])] +
        ia.evasion * data::kEvasionEscudoArcoIA - agilidadPJ(p) - p.modEvasionEscu;
    if (azar.chance(chancesEscudos)) {
      mostrarInfo(r, kTextoEscudo, kColorRojo, -1, &p);
      reproducirSonido(r, kSndEscudo, false, false);
      subirSkillPorUso(data::kSkillEscudos, kUmbralSubidaArco);
      return;
    }
  }
  animarArco(ia);
  // This roll is reached just by arrows not blocked, so the two defences multiply: sums of 7 and 6
  // let through 0.7 * 0.6, or 42 in 100.
  const double chancesTacticas =
      data::kChancesDefensaArcoIA[data::bandaDeSkill(p.skills[data::kSkillTacticas])] +
      ia.evasion * data::kEvasionTacticasArcoIA - agilidadPJ(p) - p.modEvasion;
  if (azar.chance(chancesTacticas)) {
    mostrarInfo(r, kTextoFalla, kColorRojo, -1, &ia);
    subirSkillPorUso(data::kSkillTacticas, kUmbralSubidaArco);
    return;
  }
  const int total = calcularDanoFisicoNPC(p, azar, std::floor(baseDeFlecha(ia)), ia);
  mostrarDano(total, p);
  reproducirSonido(r, kSndGolpe, false, false);
  reproducirSonido(r, kSndGolpePersona, false, false);
  vibrarPantalla(r);
  // Less than one whole point left counts as death: 10 health survives a hit of 9 but not one of
  // 10. On death the health is left to muertePJ.
  if (p.salud - total >= 1) {
    p.salud -= total;
    return;
  }
  muertePJ();
  festejarMuerte(ia);
}

void dispararARival(persona& ia, persona& rival) {
  rt::Runtime& r = ia.rt();
  rt::Random& azar = r.random();
  const pj& p = jugadorODefecto(r);
  const double banda = data::kChancesNivelIA[data::bandaDeNivelIA(leerNivelPJ(r))];
  if (rival.eqEscudo != -1) {
    const double chancesEscudos =
        banda + ia.evasion * data::kEvasionEscudoArcoIA - agilidadPJ(p) - p.modEvasionEscu;
    // The rival blocks when the draw falls under the sum, so a sum of 6 blocks three times in ten,
    // and one of 0 or less does not block.
    if (azar.uniform(0, kRangoEscudoRival) < chancesEscudos) {
      mostrarInfo(r, kTextoEscudo, kColorRojo, -1, &rival);
      reproducirSonido(r, kSndEscudo, false, false);
      return;
    }
  }
  animarArco(ia);
  if (azar.chance(banda)) {
    mostrarInfo(r, kTextoFalla, kColorRojo, -1, &ia);
    return;
  }
  const double base = baseDeFlecha(ia);
  // The base arrives here unfloored and the share is cut once at the end: 33 damage gives 28.05,
  // so 28.
  const int total = static_cast<int>(
      std::floor(kFactorFlechaRival * calcularDanoFisicoIAaIA(azar, base, ia, rival)));
  mostrarDano(total, rival);
  reproducirSonido(r, kSndGolpe, false, false);
  reproducirSonido(r, kSndGolpePersona, false, false);
  rival.salud -= total;
  if (rival.salud < 1) festejarMuerte(ia);
}

}  // namespace

void dispararANPCIA(persona& ia, npc_basic& victima) {
  rt::Runtime& r = ia.rt();
  rt::Random& azar = r.random();
  const pj& p = jugadorODefecto(r);
  const double fallo = data::kChancesFallo[data::bandaDeSkill(p.skills[data::kSkillArqueria])] +
                       victima.evasion * data::kEvasionFalloArcoIA;
  // Passing the draw means a hit, so a higher `fallo` means more misses.
  if (!azar.chance(fallo)) {
    mostrarInfo(r, kTextoFalla, kColorRojo, -1, &ia);
    return;
  }
  const int total = calcularDanoArcoIAaNPC(azar, std::floor(baseDeFlecha(ia)), ia);
  mostrarDano(total, victima);
  r.runAs(&victima, [&r] { reproducirSonido(r, kSndGolpeCriatura, false, false); });
  victima.salud -= total;
}

void IAAtacaConArco(persona& ia, persona* rival) {
  if (esZonaSegura()) return;
  rt::Runtime& r = ia.rt();
  pj* p = r.the<pj>();
  // IAAtacaAPJ comes last so that its draw is made just when the archer could really turn.
  // Clearing the rival sends the shot down the player's branch, which still requires a living
  // player.
  if (rival && ia.enemigo && p && !p->inmovilizado && IAAtacaAPJ(ia)) rival = nullptr;
  if (!rival) {
    if (p && !p->muerto && ia.enemigo) dispararAPJ(ia, *p);
    return;
  }
  if (!rival->muerto) dispararARival(ia, *rival);
}

}  // namespace game
