// The gathering jobs' numbers: what a tick yields by the job's skill band, how often it comes,
// how much ore an ingot takes, and the catch of fishing.
#pragma once

#include <array>
#include <string_view>

#include "data/items.h"
#include "data/tablas_golpe.h"

namespace data {

// The jobs' eleven bands: ten points each as the blows' bands, but 100 is a band of its own.
inline int bandaDeTrabajo(double skill) { return skill >= 100 ? 10 : bandaDeSkill(skill); }

// Units of wood (on "Talar") or ore (on "Minería") a tick yields.
inline constexpr std::array<int, 11> kRendimientoTrabajo = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 15};
// Frames between two smelting ticks, on "Minería".
inline constexpr std::array<double, 11> kIntervaloFundicion = {60, 55, 50, 45, 40, 35,
                                                               30, 25, 20, 15, 10};

inline constexpr double kTickTala = 15, kTickMineria = 45, kTickCania = 160, kTickRed = 120;
// The first tick after a site's press, and after a cast with the rod or the net.
inline constexpr double kPrimerTickSitio = 60, kPrimerTickCania = 240, kPrimerTickRed = 180;
inline constexpr int kSndTala = 45, kSndMineria = 44, kSndFundicion = 44, kSndPesca = 46;

struct FundicionMineral {
  int mineral, porLingote, lingote;
};
inline constexpr std::array<FundicionMineral, 3> kFundicion = {{
    {item::kMineralDeHierro, 6, item::kLingoteDeHierro},
    {item::kMineralDePlata, 18, item::kLingoteDePlata},
    {item::kMineralDeOro, 34, item::kLingoteDeOro},
}};

// The row of an ore, or nullptr for anything else.
inline const FundicionMineral* fundicionDe(double mineral) {
  for (const FundicionMineral& f : kFundicion)
    if (mineral == f.mineral) return &f;
  return nullptr;
}

// The ore a vein of that metal yields: "hierro", "plata", anything else gold.
inline int mineralDeVeta(std::string_view tipo) {
  return tipo == "hierro"  ? item::kMineralDeHierro
         : tipo == "plata" ? item::kMineralDePlata
                           : item::kMineralDeOro;
}

// The fish in the order a catch adds them.
inline constexpr std::array<int, 5> kPeces = {item::kMerluza, item::kPejerrey, item::kPezEspada,
                                              item::kSalmon, item::kCaballitoDeMar};
// The catch before the boat's bonus and the losses: [band][fish].
inline constexpr std::array<std::array<int, 5>, 11> kPescaBase = {{
    {2, 1, 0, 0, 0},
    {2, 1, 0, 0, 0},
    {2, 1, 1, 0, 0},
    {2, 1, 1, 0, 0},
    {3, 1, 1, 0, 0},
    {3, 2, 1, 0, 0},
    {3, 2, 1, 0, 0},
    {4, 2, 1, 1, 1},
    {5, 3, 1, 1, 1},
    {5, 3, 2, 1, 1},
    {6, 4, 3, 1, 1},
}};
inline constexpr double kFactorPescaNavegando = 1.5;
// Each fish after "Merluza" (which is never lost) is lost when its draw on 0 to 10 is above
// this.
inline constexpr std::array<double, 4> kPerdidaPesca = {7.5, 5, 3, 2};

}  // namespace data
