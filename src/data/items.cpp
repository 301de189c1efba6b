/*
 * Answers questions about items from one table of rows, each reached directly by its index.
 * Lookups by index go through filaItem, which gives an empty row with indice -1 instead of
 * failing; the record, name and description are built from that row. The usability test then works
 * on the record alone, together with the wearer's race, gender, class and skills.
 */
#include "data/items.h"

#include "data/items_filas.h"

namespace data {

namespace {

// Position equals the TipoItem value: "arma" is 1 as Arma is, and "trabajo" 17 as Trabajo is. A
// new type needs its word at the same place here.
constexpr std::array<std::string_view, 18> kPalabrasTipo = {
    "",     "arma", "barca",   "bebida",  "casco",  "comida",    "escudo", "flecha", "hechizo",
    "laud", "lena", "lingote", "mineral", "pocion", "recogible", "ropa",   "runa",   "trabajo"};

// The rows sit at their own index; a row out of place would hand one item's facts to another.
bool filasEnOrden() {
  for (int i = 0; i < kItems; ++i)
    if (kFilasItem[size_t(i)].indice != i) return false;
  return true;
}

bool razaAdmitida(int razaItem, int nroRaza) {
  if (razaItem == -1 || razaItem == nroRaza) return true;
  // Codes 5 to 10 stand for groups of races: 9, for example, admits races 0, 3 and 4. A code
  // outside the groups that is not the wearer's own race admits nobody.
  switch (razaItem) {
    case 5: return nroRaza == 0 || nroRaza == 1 || nroRaza == 2;
    case 6: return nroRaza == 3 || nroRaza == 4;
    case 7: return nroRaza == 0 || nroRaza == 1;
    case 8: return nroRaza == 1 || nroRaza == 2;
    case 9: return nroRaza == 0 || nroRaza == 3 || nroRaza == 4;
    case 10: return nroRaza == 0 || nroRaza == 1 || nroRaza == 3 || nroRaza == 4;
    default: return false;
  }
}

bool claseAdmitida(const DatosItem& item, int clase) {
  return clase >= 0 && clase < 9 && item.claseValida[clase] == 1;
}

bool skillAlcanzado(const DatosItem& item, const std::array<double, 18>& skills) {
  // Tested before the skill number, so an item without a requirement passes whatever nroSkillItem
  // holds.
  if (item.skillRequeridoItem <= 0) return true;
  // A record naming no real skill cannot be met by any level.
  if (item.nroSkillItem < 0 || item.nroSkillItem >= 18) return false;
  return skills[item.nroSkillItem] >= item.skillRequeridoItem;
}

}  // namespace

std::string_view palabraTipo(TipoItem t) {
  const auto k = static_cast<size_t>(t);
  return k < kPalabrasTipo.size() ? kPalabrasTipo[k] : "";
}

TipoItem tipoDePalabra(std::string_view palabra) {
  // Starts at 1 because entry 0 is the empty word, which falls through to Ninguno like an unknown
  // one.
  for (size_t k = 1; k < kPalabrasTipo.size(); ++k)
    if (kPalabrasTipo[k] == palabra) return static_cast<TipoItem>(k);
  return TipoItem::Ninguno;
}

const FilaItem& filaItem(int indiceItem) {
  static const FilaItem kVacia{};
  // Checked once, on the first call, and kept. A single row out of place makes every lookup give
  // the empty row, rather than let some items carry another's facts.
  static const bool enOrden = filasEnOrden();
  if (!enOrden || indiceItem < 0 || indiceItem >= kItems) return kVacia;
  return kFilasItem[size_t(indiceItem)];
}

DatosItem configurarItem(int indiceItem) {
  const FilaItem& f = filaItem(indiceItem);
  if (f.indice < 0) return DatosItem{};
  DatosItem d;
  d.tipoItem = f.tipo;
  d.generoItem = f.genero;
  d.razaItem = f.raza;
  d.nroSkillItem = f.skill;
  d.skillRequeridoItem = f.nivel;
  // Bit c of the mask becomes entry c: a mask of 6 (binary 110) gives 1 to classes 1 and 2 and 0
  // to the other seven.
  for (int c = 0; c < 9; ++c) d.claseValida[size_t(c)] = static_cast<int>((f.clases >> c) & 1u);
  d.nombreMostradoItem = f.nombre;
  return d;
}

std::string nombreItem(int indiceItem) {
  const FilaItem& f = filaItem(indiceItem);
  return f.indice < 0 ? "" : f.nombre;
}

bool itemVendible(int indiceItem) { return !esPrendaDeFaccion(indiceItem); }

Usabilidad puedeUsarItem(const DatosItem& item, int nroRaza, int genero, int clase,
                         const std::array<double, 18>& skills) {
  if (!razaAdmitida(item.razaItem, nroRaza)) return Usabilidad::Raza;
  if (item.generoItem != -1 && item.generoItem != genero) return Usabilidad::Genero;
  if (!claseAdmitida(item, clase)) return Usabilidad::Clase;
  if (!skillAlcanzado(item, skills)) return Usabilidad::Skill;
  return Usabilidad::Usable;
}

int elegirArmaduraOzgarth(int clase, int nroRaza, int genero) {
  const bool enanoOGnomo = nroRaza == 3 || nroRaza == 4;
  // Bardo, Druida and Mago wear the tunic; every other class the armour.
  const bool tunica = clase == 2 || clase == 5 || clase == 7;
  // Gender counts only for the last choice. Class 6 of race 0 and gender 1 gets item 223, but with
  // race 3 it gets 224 for either gender.
  if (tunica) return enanoOGnomo ? item::kTunicaOzgarthEG : item::kTunicaOzgarth;
  if (enanoOGnomo) return item::kArmaduraOzgarthEG;
  return genero == 1 ? item::kArmaduraOzgarthMujer : item::kArmaduraOzgarth;
}

datosDescripcion descripcionItem(int indiceItem) {
  const FilaItem& f = filaItem(indiceItem);
  return {f.descripcion, f.valor};
}

}  // namespace data
