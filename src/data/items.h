// The item catalogue: the fixed facts of the 228 items (type word, who may use them, name),
// their descriptions and base prices, and the small rules that belong to the catalogue.
#pragma once

#include <array>
#include <initializer_list>
#include <string>

namespace data {

constexpr int kItems = 228;  // item indices 0 to 227; -1 means no item

// The item record, its fifteen fields in this order; the empty record for any index outside
// the catalogue (-1 included).
struct DatosItem {
  std::string tipoItem;              // type word, "" in the empty record
  int generoItem = -1;               // -1 any, 0 man, 1 woman
  int razaItem = -1;                 // -1 any, 0 to 4 a race, 5 to 10 a race group
  int nroSkillItem = 0;              // skill compared by the usability test
  int skillRequeridoItem = 0;        // lowest level of that skill; 0 no requirement
  std::array<int, 9> claseValida{1, 1, 1, 1, 1, 1, 1, 1, 1};  // fields 5 to 13, by class
  std::string nombreMostradoItem = "Vacío";
};

DatosItem configurarItem(int indiceItem);
// The display name alone; "" outside the catalogue.
std::string nombreItem(int indiceItem);
// Whether a merchant buys it: every item but the faction garments 164 to 211.
bool itemVendible(int indiceItem);

// The first condition of the usability test that fails, in the order race, gender, class,
// skill; Usable when all hold.
enum class Usabilidad { Usable, Raza, Genero, Clase, Skill };
Usabilidad puedeUsarItem(const DatosItem& item, int nroRaza, int genero, int clase,
                         const std::array<double, 18>& skills);

// The legendary armour the expert smith makes for a class, race and gender (222 to 226).
int elegirArmaduraOzgarth(int clase, int nroRaza, int genero);

// The pair `datosDescripcion`: the description text and the gold value of one unit;
// {"", 0} outside every rule.
struct datosDescripcion {
  std::string textoDescripcion;
  double valorItem = 0;
};
datosDescripcion descripcionItem(int indiceItem);

// The bands by index the rules of other parts test directly.
constexpr bool esArmaApunalar(int i) { return i >= 0 && i <= 7; }
constexpr bool esArmaCuerpoACuerpo(int i) { return i >= 8 && i <= 17; }
constexpr bool esBaculo(int i) { return (i >= 18 && i <= 20) || i == 227; }
constexpr bool esArco(int i) { return i >= 21 && i <= 27; }
constexpr bool esPergamino(int i) { return i >= 120 && i <= 139; }
constexpr bool esPrendaDeFaccion(int i) { return i >= 164 && i <= 211; }
constexpr bool esArmaduraLegendaria(int i) { return i >= 222 && i <= 226; }

// The tables the catalogue is assembled from, one per file. Each fills the entries of the items
// its rows name and leaves every other entry as it is.
namespace tablas {

// Class flags as a bit mask, bit c for class c, so that rows read like "classes 2, 4, 5, 7".
constexpr unsigned kTodas = 0x1FF;
constexpr unsigned clases(std::initializer_list<int> lista) {
  unsigned m = 0;
  for (int c : lista) m |= 1u << c;
  return m;
}
constexpr unsigned todasMenos(std::initializer_list<int> lista) {
  return kTodas & ~clases(lista);
}
void ponerClases(DatosItem& item, unsigned mascara);

using Catalogo = std::array<DatosItem, kItems>;
void ponerArmas(Catalogo& c);           // weapons 0 to 27 and 227
void ponerRopas(Catalogo& c);           // clothes and armours outside the faction sets
void ponerPrendasFaccion(Catalogo& c);  // faction garments 164 to 211
void ponerCascosEscudos(Catalogo& c);   // helmets, hats and shields 93 to 100
void ponerPergaminos(Catalogo& c);      // spell scrolls 120 to 139
void ponerOtros(Catalogo& c);           // everything else

// An item's own part of its description, appended to the prefix of its index band.
struct ParteDescripcion {
  bool definida = false;
  std::string parte;
  double valor = 0;
};
using Descripciones = std::array<ParteDescripcion, kItems>;
std::string prefijoDescripcion(int indiceItem);
void ponerPartesDescripcion(Descripciones& d);  // figures after the band prefix, and scrolls
void ponerFrases(Descripciones& d);             // items described by a sentence of their own
void ponerDefensaFaccion(Descripciones& d);     // faction garments' ranges, not for sale

}  // namespace tablas

}  // namespace data
