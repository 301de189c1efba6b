// An item's type is saved and shown as its word ("arma", "ropa", ...), wherever a record keeps
// one: the bag's slots, a ground pile, a room's remembered pile.
#pragma once

#include <string_view>

#include "data/items.h"
#include "runtime/fields.h"

template <>
struct rt::WordCodec<data::TipoItem> {
  static std::string_view toWord(data::TipoItem t) { return data::palabraTipo(t); }
  static data::TipoItem fromWord(std::string_view w) { return data::tipoDePalabra(w); }
};
