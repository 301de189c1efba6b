#include "data/suelos.h"

#include <string_view>

#include "data/world_grid.h"

namespace data {

namespace {
struct RoomConSuelo {
  int indice;
  Suelo suelo;
};
// The underground rooms, one look each (the two halves of Wurl and the three of Zerök share).
constexpr RoomConSuelo kSubterraneos[] = {
    {87, Suelo::minaHierroI},
    {88, Suelo::minaOro},
    {89, Suelo::minaPlataI},
    {90, Suelo::minaPlataII},
    {91, Suelo::minaHierroII},
    {92, Suelo::zaaCik},
    {93, Suelo::wurl},
    {94, Suelo::wurl},
    {95, Suelo::zerok},
    {96, Suelo::zerok},
    {97, Suelo::zerok},
    {163, Suelo::temploLegionario},
    {164, Suelo::temploImperial},
};
// Outdoor regions by the start of their name, so "Desierto (Minas Oro)" is desert too.
struct RegionConSuelo {
  std::string_view prefijo;
  Suelo suelo;
};
constexpr RegionConSuelo kRegiones[] = {
    {"Desierto", Suelo::desierto},
    {"Bosques Helados", Suelo::helado},
    {"Gran Selva", Suelo::selva},
};
}  // namespace

Suelo sueloDeRoom(int indiceRoom) {
  for (const RoomConSuelo& r : kSubterraneos)
    if (r.indice == indiceRoom) return r.suelo;
  std::string_view region = nombreRegion(indiceRoom);
  for (const RegionConSuelo& r : kRegiones)
    if (region.substr(0, r.prefijo.size()) == r.prefijo) return r.suelo;
  return Suelo::comun;
}

}  // namespace data
