/*
 * Turns the range columns of the item table into optional ranges for the damage formulas. Each
 * range lookup takes one column of the item's row and passes it to rangoDe, which gives nullopt
 * when the column is not set.
 */
#include "data/tablas_dano.h"

#include "data/items.h"

namespace data {

namespace {

std::optional<RangoDano> rangoDe(const RangoItem& r) {
  if (!r.hay) return std::nullopt;
  return RangoDano{r.desde, r.hasta};
}

}  // namespace

std::optional<RangoDano> rangoDefensaRopa(int item) { return rangoDe(filaItem(item).defensaRopa); }

bool ropaCuentaContraIA(int item) { return tieneRasgo(item, kCuentaContraIA); }

std::optional<RangoDano> rangoDefensaCasco(int item) {
  return rangoDe(filaItem(item).defensaCasco);
}

std::optional<RangoDano> rangoArmaPJ(int item) {
  constexpr RangoDano kSinArma{2, 3};
  // Bare hands, item -1, have a range of their own and are answered before the item table is
  // consulted.
  if (item == -1) return kSinArma;
  return rangoDe(filaItem(item).armaPJ);
}

std::optional<RangoDano> rangoFlechaPJ(int item) { return rangoDe(filaItem(item).flechaPJ); }

std::optional<RangoDano> rangoArmaCuerpoACuerpoIA(int item) {
  return rangoDe(filaItem(item).armaIA);
}

std::optional<RangoDano> rangoArcoIA(int item) { return rangoDe(filaItem(item).arcoIA); }

std::optional<RangoDano> rangoFlechaIA(int item) { return rangoDe(filaItem(item).flechaIA); }

double factorResistenciaMagica(double skill) {
  // Bands of ten from 0-10, 11-20, ... 91-100; 81-90 is 0.915, not the 0.9 the steps suggest.
  constexpr double kFactores[] = {1.1, 1.075, 1.05, 1.025, 1, 0.975, 0.95, 0.925, 0.915, 0.9};
  // An upper bound belongs to its own band: 10 stays in band 0 (1.1) and 10.5 moves to band 1
  // (1.075). Stopping at 9 keeps any skill above 100 on the last factor.
  int banda = 0;
  while (banda < 9 && skill > 10.0 * (banda + 1)) ++banda;
  return kFactores[banda];
}

}  // namespace data
