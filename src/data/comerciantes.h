// The fourteen merchants: what each says, sells and looks like, and the shop word of the house
// that places it. Every merchant is the same kind of town character; this table is all that
// tells them apart.
#pragma once

#include <array>
#include <span>

namespace data {

constexpr int kSlotsTienda = 20;

struct FilaComerciante {
  int kind;            // its kind number
  const char* cuerpo;  // the body sprite's name
  const char* cabeza;  // the head drawn over the body, "" for a body that paints its own
  double dx, dy;       // where the head goes, from the feet
  const char* saludo;  // the greeting of its bubble
  int nroIndices;      // how many stock slots it fills
  std::array<int, kSlotsTienda> vecIndices;  // the stock, item indices in slot order
  const char* casa;                          // the shop word of the house that places it
};

// Every merchant, in kind-number order.
std::span<const FilaComerciante> comerciantes();
// The row of a merchant's kind; nullptr for any other kind.
const FilaComerciante* filaComerciante(int kind);

}  // namespace data
