#include "data/tablas_dano.h"

#include <initializer_list>

namespace data {

namespace {

// One row: the items from `primero` to `ultimo` share a range.
struct Fila {
  int primero, ultimo;
  RangoDano rango;
};

std::optional<RangoDano> buscar(std::initializer_list<Fila> filas, int item) {
  for (const Fila& f : filas)
    if (item >= f.primero && item <= f.ultimo) return f.rango;
  return std::nullopt;
}

}  // namespace

std::optional<RangoDano> rangoDefensaRopa(int item) {
  return buscar({{45, 50, {2, 2}},     {53, 53, {2, 2}},     {71, 71, {2, 2}},
                 {51, 51, {3, 3}},     {39, 39, {5, 5}},     {52, 52, {5, 5}},
                 {54, 54, {5, 5}},     {57, 57, {5, 8}},     {55, 56, {5, 10}},
                 {60, 60, {5, 10}},    {33, 36, {5, 15}},    {40, 40, {5, 15}},
                 {85, 85, {8, 12}},    {58, 59, {10, 15}},   {62, 65, {10, 15}},
                 {72, 74, {10, 15}},   {212, 213, {10, 15}}, {83, 84, {10, 20}},
                 {215, 215, {10, 20}}, {79, 80, {10, 25}},   {81, 81, {10, 27}},
                 {75, 77, {12, 17}},   {214, 214, {12, 17}}, {164, 165, {12, 17}},
                 {170, 171, {12, 17}}, {188, 189, {12, 17}}, {194, 195, {12, 17}},
                 {200, 201, {12, 17}}, {206, 207, {12, 17}}, {176, 177, {12, 24}},
                 {182, 183, {12, 24}}, {82, 82, {12, 25}},   {216, 216, {12, 25}},
                 {37, 38, {15, 20}},   {66, 67, {15, 20}},   {78, 78, {15, 20}},
                 {61, 61, {15, 25}},   {202, 203, {15, 26}}, {208, 209, {15, 26}},
                 {68, 70, {15, 27}},   {86, 88, {17, 28}},   {43, 44, {20, 25}},
                 {166, 167, {20, 25}}, {172, 173, {20, 25}}, {190, 191, {20, 25}},
                 {196, 197, {20, 25}}, {89, 90, {20, 30}},   {204, 205, {20, 30}},
                 {210, 211, {20, 30}}, {178, 179, {22, 25}}, {184, 185, {22, 25}},
                 {91, 91, {23, 33}},   {41, 42, {25, 30}},   {168, 169, {25, 30}},
                 {174, 175, {25, 30}}, {192, 193, {25, 30}}, {198, 199, {25, 30}},
                 {92, 92, {25, 35}},   {180, 181, {25, 35}}, {186, 187, {25, 35}},
                 {222, 226, {40, 45}}},
                item);
}

bool ropaCuentaContraIA(int item) {
  return (item >= 33 && item <= 40) || item == 43 || item == 44 || (item >= 68 && item <= 70) ||
         item == 72 || item == 73 || item == 75 || item == 76 || item == 83;
}

std::optional<RangoDano> rangoDefensaCasco(int item) {
  return buscar({{93, 93, {3, 8}}, {94, 94, {10, 13}}, {95, 95, {15, 20}}}, item);
}

std::optional<RangoDano> rangoArmaPJ(int item) {
  return buscar({{-1, -1, {2, 3}},   {0, 0, {2, 3}},     {1, 1, {2, 4}},     {2, 2, {5, 6}},
                 {3, 3, {4, 7}},     {4, 4, {5, 7}},     {5, 5, {6, 7}},     {8, 8, {6, 7}},
                 {6, 6, {6, 8}},     {9, 9, {6, 8}},     {7, 7, {4, 4}},     {10, 10, {9, 10}},
                 {11, 11, {8, 10}},  {12, 12, {10, 11}}, {13, 13, {11, 13}}, {14, 14, {10, 12}},
                 {15, 15, {13, 15}}, {16, 16, {14, 16}}, {17, 17, {16, 18}}, {21, 21, {5.5, 7}},
                 {22, 22, {7, 9}},   {23, 23, {9, 11}},  {24, 24, {13, 15}}, {25, 25, {16, 16}},
                 {26, 26, {15, 19}}, {27, 27, {16, 19}}},
                item);
}

std::optional<RangoDano> rangoFlechaPJ(int item) {
  return buscar({{29, 29, {4.5, 5}}, {30, 30, {5, 5.5}}, {31, 31, {5.5, 6}}, {32, 32, {6, 6}}},
                item);
}

std::optional<RangoDano> rangoArmaCuerpoACuerpoIA(int item) {
  return buscar({{8, 8, {7, 9}},
                 {9, 9, {9, 9}},
                 {10, 10, {11, 14}},
                 {11, 11, {10, 12}},
                 {12, 12, {14, 16}},
                 {13, 13, {16, 18}},
                 {14, 14, {15, 17}},
                 {15, 15, {18, 20}}},
                item);
}

std::optional<RangoDano> rangoArcoIA(int item) {
  return buscar({{21, 21, {4, 4}},
                 {22, 22, {6, 6}},
                 {23, 23, {9, 11}},
                 {24, 24, {13, 15}},
                 {25, 25, {16, 16}},
                 {26, 26, {15, 17}}},
                item);
}

std::optional<RangoDano> rangoFlechaIA(int item) {
  return buscar({{29, 29, {4, 5}}, {30, 30, {5, 6}}}, item);
}

double factorResistenciaMagica(double skill) {
  // Bands of ten from 0-10, 11-20, ... 91-100; 81-90 is 0.915, not the 0.9 the steps suggest.
  constexpr double kFactores[] = {1.1, 1.075, 1.05, 1.025, 1, 0.975, 0.95, 0.925, 0.915, 0.9};
  int banda = 0;
  while (banda < 9 && skill > 10.0 * (banda + 1)) ++banda;
  return kFactores[banda];
}

}  // namespace data
