/*
 * Answers recipe questions from one constant table per trade. A record lookup searches carpentry,
 * then smithing, then tailoring, and the first match fills the record, with the figures of the
 * last two scaled on the way. The product lists are derived from the same tables at compile time,
 * so a list always agrees with its recipes, and moving a row in a table also moves it in the
 * trade's list.
 */
#include "data/recetas.h"

#include <algorithm>
#include <array>

#include "data/items.h"
#include "runtime/rounding.h"

namespace data {

namespace {

// The figures as the table keeps them: carpentry's are amounts, smithing's are four times the
// ingots and tailoring's sixteen times the skins, scaled when a record is asked for.
struct Receta {
  int item, nivel, cifra1, cifra2, cifra3;
};

constexpr Receta kCarpinteria[] = {
    {29, 0, 1, 0, 0},      {144, 35, 10000, 0, 0}, {31, 50, 3, 0, 0},     {32, 60, 4, 0, 0},
    {217, 80, 50, 0, 0},   {140, 80, 1000, 0, 0},  {24, 80, 2200, 0, 0},  {25, 100, 3800, 0, 0},
    {26, 100, 4000, 0, 0}, {27, 100, 5000, 0, 0},  {20, 100, 5000, 0, 0}, {227, 100, 3000, 0, 0},
};

constexpr Receta kHerreria[] = {
    {0, 0, 10, 0, 0},         {14, 40, 50, 0, 0},      {3, 50, 170, 300, 57},
    {13, 60, 100, 15, 0},     {86, 80, 475, 450, 250}, {87, 80, 475, 450, 250},
    {88, 80, 475, 450, 250},  {94, 80, 120, 0, 0},     {89, 85, 475, 450, 250},
    {90, 85, 475, 450, 250},  {100, 85, 380, 150, 90}, {91, 90, 475, 475, 250},
    {4, 100, 300, 150, 120},  {5, 100, 300, 150, 120}, {6, 100, 250, 250, 120},
    {15, 100, 270, 350, 15},  {16, 100, 270, 400, 35}, {17, 100, 300, 170, 150},
    {92, 100, 500, 475, 250}, {95, 100, 170, 135, 15},
};

constexpr Receta kSastreria[] = {
    {45, 0, 5, 0, 0},    {66, 60, 150, 0, 0}, {67, 60, 150, 0, 0}, {61, 65, 175, 0, 0},
    {43, 80, 280, 0, 0}, {44, 80, 280, 0, 0}, {68, 80, 280, 0, 0}, {69, 80, 280, 0, 0},
    {70, 80, 280, 0, 0}, {41, 85, 480, 0, 0}, {42, 85, 480, 0, 0}, {97, 100, 500, 0, 0},
};

template <size_t N>
constexpr std::array<int, N> productos(const Receta (&tabla)[N]) {
  std::array<int, N> v{};
  for (size_t k = 0; k < N; ++k) v[k] = tabla[k].item;
  return v;
}
constexpr auto kProductosCarpinteria = productos(kCarpinteria);
constexpr auto kProductosHerreria = productos(kHerreria);
constexpr auto kProductosSastreria = productos(kSastreria);

// Ties go to the even neighbour: 170 / 4 = 42.5 gives 42, while 150 / 4 = 37.5 gives 38. A figure
// of 0, an unused material, stays 0.
int escala(int cifra, double divisor) {
  return cifra > 0 ? static_cast<int>(rt::roundHalfEven(cifra / divisor)) : 0;
}

template <size_t N>
const Receta* buscar(const Receta (&tabla)[N], int item) {
  for (const Receta& r : tabla)
    if (r.item == item) return &r;
  return nullptr;
}

}  // namespace

DatosTrabajo datosTrabajo(int item) {
  DatosTrabajo d;
  if (const Receta* r = buscar(kCarpinteria, item)) {
    d.nroSkillTrabajo = kSkillCarpinteria;
    d.skillRequeridoTrabajo = r->nivel;
    d.cantMaterial1 = r->cifra1;
  } else if (const Receta* h = buscar(kHerreria, item)) {
    // nroSkillTrabajo keeps its default of 10 here, the same value an item without a recipe gives,
    // so the skill alone does not tell the two apart; a first material above 0 does.
    d.skillRequeridoTrabajo = h->nivel;
    d.cantMaterial1 = escala(h->cifra1, 4);
    d.cantMaterial2 = escala(h->cifra2, 4);
    d.cantMaterial3 = escala(h->cifra3, 4);
  } else if (const Receta* s = buscar(kSastreria, item)) {
    d.nroSkillTrabajo = kSkillSastreria;
    d.skillRequeridoTrabajo = s->nivel;
    // The floor of 1 keeps the cheapest garment from being free: item 45 has 5 / 16 = 0.3125,
    // which rounds to 0.
    d.cantMaterial1 = std::max(1, escala(s->cifra1, 16));
  }
  return d;
}

std::span<const int> recetasDeOficio(Oficio oficio) {
  switch (oficio) {
    case Oficio::Herreria: return kProductosHerreria;
    case Oficio::Sastreria: return kProductosSastreria;
    // Carpentry leaves the switch for the final return, which also serves a value that matches
    // none of the enumerators.
    case Oficio::Carpinteria: break;
  }
  return kProductosCarpinteria;
}

}  // namespace data
