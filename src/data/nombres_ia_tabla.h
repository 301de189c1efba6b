// The simulated players' ninety names, each tied to one class, one head and one alignment.
#pragma once

#include <array>

namespace data {

struct FilaNombreIA {
  const char* nombre;  // two words, a capital then small letters
  int cabeza;          // head number: sprite 402 + cabeza
  int clase;           // 0 fighter, 1 caster, 2 archer
  int pk;              // 0 citizen, 1 criminal
};

constexpr int kFilasNombresIA = 90;
extern const std::array<FilaNombreIA, kFilasNombresIA> kNombresIA;

}  // namespace data
