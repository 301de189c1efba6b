/*
 * Turns a base damage into the amount a blow takes away. A physical formula works out the blow,
 * with weapon rolls where the attacker has them, subtracts the target's defence rolls where they
 * count, scales the rest and ends in minimoUno. The spell formulas draw nothing and multiply by
 * staff, hat or resistance factors instead. Partial results are rounded down along the way, so
 * moving a factor across a floor changes the outcome. The physical formulas share the caller's
 * generator, so the number and order of draws matter as well.
 */
#include "game/formulas_dano.h"

#include <cmath>
#include <optional>

#include "data/items.h"
#include "data/tablas_dano.h"
#include "game/persona.h"
#include "game/pj.h"
#include "runtime/random.h"
#include "runtime/rounding.h"
#include "runtime/runtime.h"

namespace game {

namespace {

// What a simulated player fights with; anyone else counts as a fighter with nothing on.
struct EquipoIA {
  int clase = 0, arma = -1, flechas = -1, ropa = -1, casco = -1, escudo = -1;
};
// Anyone who is not a persona gets class 0 and -1 in each slot, so callers need no type test of
// their own.
EquipoIA equipoDe(const rt::Instance& inst) {
  const auto* ia = dynamic_cast<const persona*>(&inst);
  if (!ia) return {};
  return {static_cast<int>(ia->clase),
          ia->eqArma,
          ia->eqFlechas,
          ia->eqRopa,
          ia->eqCascoGorro,
          ia->eqEscudo};
}

bool esIA(const rt::Instance& inst) { return dynamic_cast<const persona*>(&inst) != nullptr; }

// A draw of the range (no draw when both ends are equal), or `sinRango` for an unlisted item.
double sortear(rt::Random& azar, std::optional<data::RangoDano> r, double sinRango) {
  return r ? azar.uniform(r->desde, r->hasta) : sinRango;
}

// NaN and anything below 1 give 1; an absurd amount stops at the largest int.
int minimoUno(double v) {
  // Written as a negation because NaN fails every comparison; `v < 1` would let it through to the
  // cast.
  if (!(v >= 1)) return 1;
  return v >= 2147483647.0 ? 2147483647 : static_cast<int>(v);
}

// The three defence sets. Each term is drawn and rounded down on its own.
enum class Juego { Completo, DeIA, Reducido };

// DeIA leaves out faction garments and Reducido keeps only the garments the data admits. Both
// leave before the roll, so an ignored garment uses up no draw.
double defensaRopa(rt::Random& azar, int ropa, Juego juego) {
  if (juego == Juego::DeIA && data::esPrendaDeFaccion(ropa)) return 0;
  if (juego == Juego::Reducido && !data::ropaCuentaContraIA(ropa)) return 0;
  return std::floor(sortear(azar, data::rangoDefensaRopa(ropa), 0));
}

double defensaCasco(rt::Random& azar, int casco, Juego juego) {
  if (juego == Juego::Reducido && casco != data::item::kCascoDeHierro) return 0;
  std::optional<data::RangoDano> r = data::rangoDefensaCasco(casco);
  // The 0.85 goes in before rounding: a roll of 5 gives floor(4.25) = 4.
  return r ? std::floor(azar.uniform(r->desde, r->hasta) * 0.85) : 0;
}

double defensaEscudo(rt::Random& azar, int escudo, Juego juego) {
  if (escudo == data::item::kEscudoDeTortuga) return std::floor(1 * 1.5);
  // The lower end drops from 2 to 1 in the reduced set; a roll of 3 is worth floor(4.5) = 4 in
  // either.
  if (escudo == data::item::kEscudoDeHierro)
    return std::floor(azar.uniform(juego == Juego::Reducido ? 1 : 2, 4) * 1.5);
  if (escudo == data::item::kEscudoImperial && juego != Juego::Reducido)
    return std::floor(azar.uniform(4, 6) * 1.5);
  return 0;
}

// The locals fix the draw order as garment, helmet, shield. Inside one sum C++ may evaluate the
// calls in any order, and the same seed could then give different damage.
double defensa(rt::Random& azar, int ropa, int casco, int escudo, Juego juego) {
  const double r = defensaRopa(azar, ropa, juego);
  const double c = defensaCasco(azar, casco, juego);
  return r + c + defensaEscudo(azar, escudo, juego);
}

double defensaPJ(const pj& p, rt::Random& azar) {
  return defensa(azar, p.ropaActual, p.cascoActual, p.escudoActual, Juego::Completo);
}

double defensaIA(rt::Random& azar, rt::Instance& ia, Juego juego) {
  const EquipoIA e = equipoDe(ia);
  return defensa(azar, e.ropa, e.casco, e.escudo, juego);
}

// A simulated player's weapon: the melee roll for class 0, else bow roll times arrow factor;
// unlisted items are worth 0 here.
double golpeIA(rt::Random& azar, double dano, rt::Instance& ia) {
  const EquipoIA e = equipoDe(ia);
  if (e.clase == 0) {
    const double roll = std::floor(sortear(azar, data::rangoArmaCuerpoACuerpoIA(e.arma), 0));
    return std::floor(dano * roll);
  }
  const double arco = std::floor(sortear(azar, data::rangoArcoIA(e.arma), 0));
  // The arrow factor keeps its fraction: dano 10, bow 3 and an arrow roll of 6 give floor(10 * 3 *
  // 1.333) = 40.
  const double flecha = sortear(azar, data::rangoFlechaIA(e.flechas), 0) / 4.5;
  return std::floor(dano * arco * flecha);
}

double modGorroPJ(const pj& p) {
  const int casco = p.cascoActual;
  if (casco == data::item::kSombreroDePrincipiante) return 0.95;
  return casco == data::item::kSombreroDeHechicero ? 0.9 : 1;
}

double modGorroIA(rt::Instance& ia) {
  return equipoDe(ia).casco == data::item::kSombreroDePrincipiante ? 0.85 : 1;
}

// Rounds down after the hat, then to nearest at the end: dano 50 with hat 0.95 gives 47, and with
// resistance factor 1 and factor 1.085 that is 50.995, so 51.
double hechizoHostil(const pj& p, double dano, double modGorro, double factor) {
  const double base = std::floor(dano * modGorro);
  const double rm = data::factorResistenciaMagica(p.skills[17]);
  return rt::roundHalfEven(base * rm * factor);
}

double conGorroIA(double danoTotal, rt::Instance& iaObjetivo) {
  return equipoDe(iaObjetivo).casco == data::item::kSombreroDePrincipiante
             ? std::floor(danoTotal * 0.9)
             : danoTotal;
}

// The player's blow before its Fuerza factor, by the weapon in hand.
double golpePJ(const pj& p, rt::Random& azar, double dano) {
  const int arma = p.armaActual;
  // Tested before the arrows, so a melee weapon ignores any arrows equipped.
  if (data::esArmaApunalar(arma) || data::esArmaCuerpoACuerpo(arma)) {
    const double roll = std::floor(sortear(azar, data::rangoArmaPJ(arma), 1));
    // With roll 3 and dano 10 this is floor(34.5) = 34; a modDanoCuerpoACuerpo of 1.1 then makes
    // it 37.
    const double t = std::floor(roll * dano * 1.15);
    return std::floor(t * p.modDanoCuerpoACuerpo);
  }
  if (arma == -1) return std::floor(std::floor(2 * dano) * p.modDanoCuerpoACuerpo);
  if (p.flechaActual != -1) {
    // A weapon that is no bow rolls 1 and an unknown arrow gives 1, so the blow still lands.
    const double roll = std::floor(sortear(azar, data::rangoArmaPJ(arma), 1));
    const std::optional<data::RangoDano> f = data::rangoFlechaPJ(p.flechaActual);
    const double flecha = f ? sortear(azar, f, 0) * 1.2 : 1;
    // Roll 5, arrow factor 6 and dano 10 give floor(300 / 7) = 42 before modDanoArco.
    return std::floor(std::floor(roll * flecha * dano / 7) * p.modDanoArco);
  }
  return 1;  // a staff, or a bow with no arrows
}

}  // namespace

double modBaculo(int arma, bool conBaculosMayores, double otraArma) {
  if (arma == data::item::kVaraDeFresno) return 1.058;
  if (arma == data::item::kBastonNudoso) return 1.085;
  const bool mayor = arma == data::item::kBaculoEngarzado || arma == data::item::kBaculoDelideral;
  if (conBaculosMayores && mayor) return 1.15;
  return otraArma;
}

// The default record is static, so the reference stays valid after the call.
const pj& jugadorODefecto(rt::Runtime& r) {
  if (const pj* p = r.the<pj>()) return *p;
  static const pj kPorDefecto;
  return kPorDefecto;
}

int calcularDanoFisicoNPC(const pj& p, rt::Random& azar, double dano, rt::Instance& atacante) {
  double danoTotal = esIA(atacante) ? golpeIA(azar, dano, atacante) : dano;
  // A blow of 20 against defence 7 gives floor(13 * 1.5) = 19; a defence above the blow goes
  // negative and ends as 1.
  danoTotal = std::floor((danoTotal - defensaPJ(p, azar)) * 1.5);
  return minimoUno(danoTotal);
}

int calcularDanoFisicoNPCaIA(rt::Random& azar, double dano, rt::Instance& iaObjetivo) {
  return minimoUno(std::floor((dano - defensaIA(azar, iaObjetivo, Juego::Reducido)) * 0.95));
}

int calcularDanoFisicoIAaIA(rt::Random& azar, double dano, rt::Instance& iaAtacante,
                            rt::Instance& iaObjetivo) {
  const double danoTotal = golpeIA(azar, dano, iaAtacante);
  return minimoUno(std::floor((danoTotal - defensaIA(azar, iaObjetivo, Juego::DeIA)) * 1.5));
}

int calcularDanoFisicoPJ(const pj& p, rt::Random& azar, double dano, bool objetivoEsIA,
                         rt::Instance& objetivo) {
  double danoTotal = golpePJ(p, azar, dano);
  // Fuerza 18 is neutral: a blow of 34 at Fuerza 20 becomes floor(37.78) = 37. The target's
  // defence comes off after this scaling.
  danoTotal = std::floor(danoTotal * obtenerAtributoFuerzaPJ(p) / 18);
  if (objetivoEsIA)
    danoTotal = std::floor((danoTotal - defensaIA(azar, objetivo, Juego::Reducido)) * 0.95);
  return minimoUno(danoTotal);
}

int calcularDanoArcoIAaNPC(rt::Random& azar, double dano, rt::Instance& iaAtacante) {
  const EquipoIA e = equipoDe(iaAtacante);
  // An unlisted bow counts as 1 here, not 0 as in golpeIA, but an unlisted arrow still brings the
  // result down to the minimum of 1.
  const double arco = std::floor(sortear(azar, data::rangoArcoIA(e.arma), 1));
  const double flecha = sortear(azar, data::rangoFlechaIA(e.flechas), 0) / 4.5;
  return minimoUno(std::floor(dano * arco * flecha));
}

int calcularDanoMagicoNPC(const pj& p, double dano) {
  return minimoUno(hechizoHostil(p, dano, modGorroPJ(p), 1.085));
}

int calcularDanoMagicoNPCaIA(const pj& p, double dano, rt::Instance& iaObjetivo) {
  return minimoUno(hechizoHostil(p, dano, modGorroIA(iaObjetivo), 1.35));
}

int calcularDanoMagicoPJ(const pj& p, double dano, bool objetivoEsIA, rt::Instance* iaObjetivo) {
  // The lute replaces whatever staff factor the weapon would give.
  const double mod = p.laudEquipado ? 1.2 : modBaculo(p.armaActual, true);
  double danoTotal = std::floor(dano * 2.3 * mod);
  if (objetivoEsIA && iaObjetivo) danoTotal = conGorroIA(danoTotal, *iaObjetivo);
  return minimoUno(danoTotal);
}

// The greater staffs add nothing against creatures: dano 15 gives 30 here, but 34 before the hat
// in calcularDanoMagicoIAaIA.
int calcularDanoMagicoIAaNPC(double dano, rt::Instance& iaAtacante) {
  return minimoUno(std::floor(dano * 2 * modBaculo(equipoDe(iaAtacante).arma, false)));
}

int calcularDanoMagicoIAaIA(double dano, rt::Instance& iaAtacante, rt::Instance& iaObjetivo) {
  const double danoTotal = std::floor(dano * 2 * modBaculo(equipoDe(iaAtacante).arma, true));
  return minimoUno(conGorroIA(danoTotal, iaObjetivo));
}

// The boost is added without a cap, so it feeds straight into the division by 18 in
// calcularDanoFisicoPJ.
double obtenerAtributoFuerzaPJ(const pj& p) { return p.atributos[0] + p.dopaFuerza; }

double obtenerAtributoAgilidadPJ(const pj& p) { return p.atributos[1] + p.dopaAgilidad; }

bool claseGuerrera(const pj& p) {
  const int c = static_cast<int>(p.clase);
  return c == 0 || c == 6;
}

bool claseSemiGuerrera(const pj& p) {
  const int c = static_cast<int>(p.clase);
  return c == 1 || c == 3 || c == 8;
}

}  // namespace game
