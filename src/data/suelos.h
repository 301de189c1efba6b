// Which picture each ground character of a room shows. The layouts keep one character per kind
// of ground (every cave floor is '_'); the room's look chooses the picture: the desert's dunes,
// the frozen woods' drifts, the jungle's undergrowth, and each mine, dungeon and temple its own
// stone, floor and light.
#pragma once

#include <cstdint>

namespace data {

enum class Suelo : uint8_t {
  comun,  // the ground as every other room shows it
  desierto,
  helado,
  selva,
  minaHierroI,
  minaOro,
  minaPlataI,
  minaPlataII,
  minaHierroII,
  zaaCik,
  wurl,
  zerok,
  temploLegionario,
  temploImperial,
};
inline constexpr int kSuelos = 14;

// The look of a room by its index (comun for any room without one of its own).
Suelo sueloDeRoom(int indiceRoom);

}  // namespace data
