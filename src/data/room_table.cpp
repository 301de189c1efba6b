#include "data/room_table.h"

#include <array>

namespace data {

namespace {
constexpr std::array<const char*, 8> kFrontEnd = {
    "rm_inicio",        "rm_Vantrel",        "rm_menuPrincipal", "rm_crearPJ",
    "rm_nombrePJ",      "rm_seleccionarPJ",  "rm_opciones",      "rm_creditos"};

// Map number of a map room index: rm_4..rm_114 are 8..118, rm_3 is 119, rm_115..rm_159 are
// 120..164.
int numberOfIndex(int index) {
  if (index >= 8 && index <= 118) return index - 4;
  if (index == 119) return 3;
  if (index >= 120 && index <= 164) return index - 5;
  return -1;
}
}  // namespace

std::string roomName(int index) {
  if (index >= 0 && index < 8) return kFrontEnd[index];
  int n = numberOfIndex(index);
  return n < 0 ? std::string() : "rm_" + std::to_string(n);
}

int roomIndexOfNumber(int number) {
  if (number == 3) return 119;
  if (number >= 4 && number <= 114) return number + 4;
  if (number >= 115 && number <= 159) return number + 5;
  return -1;
}

bool isFrontEndRoom(int index) { return index >= 0 && index < 8; }

bool isUndergroundRoom(int index) {
  return (index >= 87 && index <= 97) || index == 163 || index == 164;
}

int roomNumber(int index) { return numberOfIndex(index); }

}  // namespace data
