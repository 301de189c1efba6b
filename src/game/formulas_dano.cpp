#include "game/formulas_dano.h"

#include <cmath>
#include <optional>

#include "data/tablas_dano.h"
#include "game/persona.h"
#include "game/pj.h"
#include "runtime/rounding.h"
#include "runtime/runtime.h"

namespace game {

namespace {

rt::Random& azar() { return rt::Runtime::current().random(); }

// The player's record; a default one when no player is in play, so a formula never fails.
const pj& jugador() {
  if (rt::Runtime::hasCurrent())
    if (const pj* p = rt::Runtime::current().the<pj>()) return *p;
  static const pj kPorDefecto;
  return kPorDefecto;
}

// What a simulated player fights with; anyone else counts as a fighter with nothing on.
struct EquipoIA {
  int clase = 0, arma = -1, flechas = -1, ropa = -1, casco = -1, escudo = -1;
};
EquipoIA equipoDe(const rt::Instance& inst) {
  const auto* ia = dynamic_cast<const persona*>(&inst);
  if (!ia) return {};
  return {static_cast<int>(ia->clase),   static_cast<int>(ia->eqArma),
          static_cast<int>(ia->eqFlechas), static_cast<int>(ia->eqRopa),
          static_cast<int>(ia->eqCascoGorro), static_cast<int>(ia->eqEscudo)};
}

bool esIA(const rt::Instance& inst) { return dynamic_cast<const persona*>(&inst) != nullptr; }

// A draw of the range (no draw when both ends are equal), or `sinRango` for an unlisted item.
double sortear(std::optional<data::RangoDano> r, double sinRango) {
  return r ? azar().uniform(r->desde, r->hasta) : sinRango;
}

// NaN and anything below 1 give 1; an absurd amount stops at the largest int.
int minimoUno(double v) {
  if (!(v >= 1)) return 1;
  return v >= 2147483647.0 ? 2147483647 : static_cast<int>(v);
}

// The three defence sets. Each term is drawn and rounded down on its own.
enum class Juego { Completo, DeIA, Reducido };

double defensaRopa(int ropa, Juego juego) {
  if (juego == Juego::DeIA && ropa >= 164 && ropa <= 211) return 0;  // faction garments
  if (juego == Juego::Reducido && !data::ropaCuentaContraIA(ropa)) return 0;
  return std::floor(sortear(data::rangoDefensaRopa(ropa), 0));
}

double defensaCasco(int casco, Juego juego) {
  if (juego == Juego::Reducido && casco != 93) return 0;
  std::optional<data::RangoDano> r = data::rangoDefensaCasco(casco);
  return r ? std::floor(azar().uniform(r->desde, r->hasta) * 0.85) : 0;
}

double defensaEscudo(int escudo, Juego juego) {
  if (escudo == 98) return std::floor(1 * 1.5);
  if (escudo == 99)
    return std::floor(azar().uniform(juego == Juego::Reducido ? 1 : 2, 4) * 1.5);
  if (escudo == 100 && juego != Juego::Reducido) return std::floor(azar().uniform(4, 6) * 1.5);
  return 0;
}

double defensa(int ropa, int casco, int escudo, Juego juego) {
  const double r = defensaRopa(ropa, juego);
  const double c = defensaCasco(casco, juego);
  return r + c + defensaEscudo(escudo, juego);
}

double defensaPJ() {
  const pj& p = jugador();
  return defensa(static_cast<int>(p.ropaActual), static_cast<int>(p.cascoActual),
                 static_cast<int>(p.escudoActual), Juego::Completo);
}

double defensaIA(rt::Instance& ia, Juego juego) {
  const EquipoIA e = equipoDe(ia);
  return defensa(e.ropa, e.casco, e.escudo, juego);
}

// A simulated player's weapon: the melee roll for class 0, else bow roll times arrow factor;
// unlisted items are worth 0 here.
double golpeIA(double dano, rt::Instance& ia) {
  const EquipoIA e = equipoDe(ia);
  if (e.clase == 0) {
    const double roll = std::floor(sortear(data::rangoArmaCuerpoACuerpoIA(e.arma), 0));
    return std::floor(dano * roll);
  }
  const double arco = std::floor(sortear(data::rangoArcoIA(e.arma), 0));
  const double flecha = sortear(data::rangoFlechaIA(e.flechas), 0) / 4.5;
  return std::floor(dano * arco * flecha);
}

double modGorroPJ() {
  const int casco = static_cast<int>(jugador().cascoActual);
  return casco == 96 ? 0.95 : casco == 97 ? 0.9 : 1;
}

double modGorroIA(rt::Instance& ia) { return equipoDe(ia).casco == 96 ? 0.85 : 1; }

double hechizoHostil(double dano, double modGorro, double factor) {
  const double base = std::floor(dano * modGorro);
  const double rm = data::factorResistenciaMagica(jugador().skills[17]);
  return rt::roundHalfEven(base * rm * factor);
}

// Staff factors; `conBaculosMayores` is whether staffs 20 and 227 count.
double modBaculo(int arma, bool conBaculosMayores) {
  if (arma == 18) return 1.058;
  if (arma == 19) return 1.085;
  if (conBaculosMayores && (arma == 20 || arma == 227)) return 1.15;
  return 1;
}

double conGorroIA(double danoTotal, rt::Instance& iaObjetivo) {
  return equipoDe(iaObjetivo).casco == 96 ? std::floor(danoTotal * 0.9) : danoTotal;
}

// The player's blow before its Fuerza factor, by the weapon in hand.
double golpePJ(double dano) {
  const pj& p = jugador();
  const int arma = static_cast<int>(p.armaActual);
  if (arma >= 0 && arma <= 17) {
    const double t = std::floor(std::floor(sortear(data::rangoArmaPJ(arma), 1)) * dano * 1.15);
    return std::floor(t * p.modDanoCuerpoACuerpo);
  }
  if (arma == -1) return std::floor(std::floor(2 * dano) * p.modDanoCuerpoACuerpo);
  if (p.flechaActual != -1) {
    // A weapon that is no bow rolls 1 and an unknown arrow gives 1, so the blow still lands.
    const double roll = std::floor(sortear(data::rangoArmaPJ(arma), 1));
    const std::optional<data::RangoDano> f = data::rangoFlechaPJ(static_cast<int>(p.flechaActual));
    const double flecha = f ? sortear(f, 0) * 1.2 : 1;
    return std::floor(std::floor(roll * flecha * dano / 7) * p.modDanoArco);
  }
  return 1;  // a staff, or a bow with no arrows
}

}  // namespace

int calcularDanoFisicoNPC(double dano, rt::Instance& atacante) {
  double danoTotal = esIA(atacante) ? golpeIA(dano, atacante) : dano;
  danoTotal = std::floor((danoTotal - defensaPJ()) * 1.5);
  return minimoUno(danoTotal);
}

int calcularDanoFisicoNPCaIA(double dano, rt::Instance& iaObjetivo) {
  return minimoUno(std::floor((dano - defensaIA(iaObjetivo, Juego::Reducido)) * 0.95));
}

int calcularDanoFisicoIAaIA(double dano, rt::Instance& iaAtacante, rt::Instance& iaObjetivo) {
  const double danoTotal = golpeIA(dano, iaAtacante);
  return minimoUno(std::floor((danoTotal - defensaIA(iaObjetivo, Juego::DeIA)) * 1.5));
}

int calcularDanoFisicoPJ(double dano, bool objetivoEsIA, rt::Instance& objetivo) {
  double danoTotal = golpePJ(dano);
  danoTotal = std::floor(danoTotal * obtenerAtributoFuerzaPJ() / 18);
  if (objetivoEsIA)
    danoTotal = std::floor((danoTotal - defensaIA(objetivo, Juego::Reducido)) * 0.95);
  return minimoUno(danoTotal);
}

int calcularDanoArcoIAaNPC(double dano, rt::Instance& iaAtacante) {
  const EquipoIA e = equipoDe(iaAtacante);
  const double arco = std::floor(sortear(data::rangoArcoIA(e.arma), 1));
  const double flecha = sortear(data::rangoFlechaIA(e.flechas), 0) / 4.5;
  return minimoUno(std::floor(dano * arco * flecha));
}

int calcularDanoMagicoNPC(double dano) {
  return minimoUno(hechizoHostil(dano, modGorroPJ(), 1.085));
}

int calcularDanoMagicoNPCaIA(double dano, rt::Instance& iaObjetivo) {
  return minimoUno(hechizoHostil(dano, modGorroIA(iaObjetivo), 1.35));
}

int calcularDanoMagicoPJ(double dano, bool objetivoEsIA, rt::Instance* iaObjetivo) {
  const pj& p = jugador();
  // The lute replaces whatever staff factor the weapon would give.
  const double mod = p.laudEquipado > 0.5 ? 1.2 : modBaculo(static_cast<int>(p.armaActual), true);
  double danoTotal = std::floor(dano * 2.3 * mod);
  if (objetivoEsIA && iaObjetivo) danoTotal = conGorroIA(danoTotal, *iaObjetivo);
  return minimoUno(danoTotal);
}

int calcularDanoMagicoIAaNPC(double dano, rt::Instance& iaAtacante) {
  return minimoUno(std::floor(dano * 2 * modBaculo(equipoDe(iaAtacante).arma, false)));
}

int calcularDanoMagicoIAaIA(double dano, rt::Instance& iaAtacante, rt::Instance& iaObjetivo) {
  const double danoTotal = std::floor(dano * 2 * modBaculo(equipoDe(iaAtacante).arma, true));
  return minimoUno(conGorroIA(danoTotal, iaObjetivo));
}

double obtenerAtributoFuerzaPJ() { return jugador().atributos[0] + jugador().dopaFuerza; }

double obtenerAtributoAgilidadPJ() { return jugador().atributos[1] + jugador().dopaAgilidad; }

bool claseGuerrera() {
  const int c = static_cast<int>(jugador().clase);
  return c == 0 || c == 6;
}

bool claseSemiGuerrera() {
  const int c = static_cast<int>(jugador().clase);
  return c == 1 || c == 3 || c == 8;
}

}  // namespace game
