// The item catalogue: one row per item holding every fixed fact the game has about it (type,
// who may use it, name, description and price, its pictures, its damage and defence ranges and
// the traits rules ask for), and the small rules that belong to the catalogue.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace data {

constexpr int kItems = 228;  // item indices 0 to 227; -1 means no item

// The type of an item; saves and the driver keep it as its word ("arma", "ropa", ...), and
// Ninguno is the empty slot's "".
enum class TipoItem : uint8_t {
  Ninguno,
  Arma,
  Barca,
  Bebida,
  Casco,
  Comida,
  Escudo,
  Flecha,
  Hechizo,
  Laud,
  Lena,
  Lingote,
  Mineral,
  Pocion,
  Recogible,
  Ropa,
  Runa,
  Trabajo
};
std::string_view palabraTipo(TipoItem t);
// Any word that names no type gives the empty slot.
TipoItem tipoDePalabra(std::string_view palabra);

// Which painter draws the item's picture in "spr_items" (frame = item index).
enum class FamiliaDibujo : uint8_t {
  Ninguna,
  Arma,
  Flecha,
  Prenda,
  Tocado,
  Escudo,
  Herramienta,
  Comida,
  Pocion,
  Pergamino,
  Material
};

// A draw range of a damage or defence table: uniform in [desde, hasta), equal ends give desde.
struct RangoItem {
  bool hay = false;
  double desde = 0, hasta = 0;
};

// Traits rules ask about, as bits of FilaItem::rasgos.
enum RasgoItem : unsigned {
  kApunalar = 1u << 0,            // a stabbing weapon
  kCuerpoACuerpo = 1u << 1,       // another melee weapon
  kBaculo = 1u << 2,              // a staff
  kArco = 1u << 3,                // a bow
  kPergamino = 1u << 4,           // a spell scroll
  kPrendaDeFaccion = 1u << 5,     // handed out on enlisting; no merchant buys it
  kArmaduraLegendaria = 1u << 6,  // made by the expert smith
  kCuentaContraIA = 1u << 7,      // clothes whose defence still counts on a simulated player
  kArmaDePersona = 1u << 8,       // a weapon a simulated player may be drawn carrying
};

// Class flags as a bit mask, bit c for class c.
constexpr unsigned kTodas = 0x1FF;
constexpr unsigned clases(std::initializer_list<int> lista) {
  unsigned m = 0;
  for (int c : lista) m |= 1u << c;
  return m;
}

struct FilaItem {
  int indice = -1;
  TipoItem tipo = TipoItem::Ninguno;
  const char* nombre = "Vacío";
  int genero = -1;  // -1 any, 0 man, 1 woman
  int raza = -1;    // -1 any, 0 to 4 a race, 5 to 10 a race group
  int skill = 0;    // skill compared by the usability test
  int nivel = 0;    // lowest level of that skill; 0 no requirement
  unsigned clases = kTodas;
  const char* descripcion = "";  // "" when the item has none
  double valor = 0;              // gold value of one unit
  double puntos = 0;             // hunger or thirst points a food or drink restores
  FamiliaDibujo familia = FamiliaDibujo::Ninguna;
  const char* cuerpo = "";  // the body a garment dresses the wearer in
  const char* arma = "";    // the weapon picture
  const char* escudo = "";
  const char* casco = "";
  const char* prendaIcono = "";  // the body a garment's icon lays flat, when not the worn one
  unsigned rasgos = 0;
  RangoItem defensaRopa;   // clothing defence, faction garments included
  RangoItem defensaCasco;  // helmets, before their factor
  RangoItem armaPJ;        // the player's weapon roll
  RangoItem flechaPJ;      // the player's arrow factor
  RangoItem armaIA;        // a simulated player's melee weapon
  RangoItem arcoIA;        // a simulated player's bow
  RangoItem flechaIA;      // a simulated player's arrow
};

// An index held in a number field: -1 unless it is a whole number inside the catalogue.
inline int indiceItem(double v) {
  return v >= 0 && v < kItems && v == static_cast<int>(v) ? static_cast<int>(v) : -1;
}

// The row of an index; the empty row for any index outside the catalogue (-1 included).
const FilaItem& filaItem(int indiceItem);
inline bool tieneRasgo(int indiceItem, unsigned rasgo) {
  return (filaItem(indiceItem).rasgos & rasgo) != 0;
}

// The item record the inventory and the manual read, its fifteen fields in this order; the
// empty record for any index outside the catalogue (-1 included).
struct DatosItem {
  TipoItem tipoItem = TipoItem::Ninguno;
  int generoItem = -1;
  int razaItem = -1;
  int nroSkillItem = 0;
  int skillRequeridoItem = 0;
  std::array<int, 9> claseValida{1, 1, 1, 1, 1, 1, 1, 1, 1};  // fields 5 to 13, by class
  std::string nombreMostradoItem = "Vacío";
};

DatosItem configurarItem(int indiceItem);
// The display name alone; "" outside the catalogue.
std::string nombreItem(int indiceItem);
// Whether a merchant buys it: every item but the faction garments.
bool itemVendible(int indiceItem);

// The first condition of the usability test that fails, in the order race, gender, class,
// skill; Usable when all hold.
enum class Usabilidad { Usable, Raza, Genero, Clase, Skill };
Usabilidad puedeUsarItem(const DatosItem& item, int nroRaza, int genero, int clase,
                         const std::array<double, 18>& skills);

// The legendary armour the expert smith makes for a class, race and gender.
int elegirArmaduraOzgarth(int clase, int nroRaza, int genero);

// The pair `datosDescripcion`: the description text and the gold value of one unit;
// {"", 0} for an item without one.
struct datosDescripcion {
  std::string textoDescripcion;
  double valorItem = 0;
};
datosDescripcion descripcionItem(int indiceItem);

// The items a rule names one by one.
namespace item {
constexpr int kDaga = 0, kDagaMas1 = 1, kDagaMas2 = 2, kDagaMas3 = 3, kDagaMas4 = 4,
              kDagaTemplaria = 5, kDagaInfernal = 6;
constexpr int kEspadaCorta = 7, kEspadaLarga = 8, kSable = 11, kCimitarra = 14, kEspadaDePlata = 15,
              kEspadaDePlataMas1 = 16, kEspadaNeithan = 17;
constexpr int kHachaOrca = 9, kHachaLarga = 10, kHachaBarbara = 12, kHachaDobleFilo = 13;
constexpr int kVaraDeFresno = 18, kBastonNudoso = 19, kBaculoEngarzado = 20;
constexpr int kArcoSimple = 21, kArcoSimpleReforzado = 22, kArcoCompuesto = 23,
              kArcoDeLasTinieblas = 24, kArcoDeLaMarca = 25, kArcoLargoEngarzado = 26,
              kArcoElfico = 27;
constexpr int kPielDeLobo = 28;
constexpr int kFlechaMas1 = 30, kFlechaMas2 = 31, kFlechaIncendiaria = 32;
constexpr int kRopaComun = 45, kRopaComunMujer = 48, kRopaComunEG = 49, kRopaComunMujerEG = 50,
              kRopaComunMujerEO = 71;
constexpr int kRopaInvernal = 68, kRopaInvernalMujer = 69, kRopaInvernalEG = 70;
constexpr int kCascoDeHierro = 93, kCascoDeHierroCompleto = 94, kCascoDePlata = 95;
constexpr int kSombreroDePrincipiante = 96, kSombreroDeHechicero = 97;
constexpr int kEscudoDeTortuga = 98, kEscudoDeHierro = 99, kEscudoImperial = 100;
constexpr int kManzana = 101, kPorcionDeTarta = 102, kFrutasDelBosque = 103, kPanDeTrigo = 104,
              kPanDeMaiz = 105, kPastel = 106, kPollo = 107, kChuleta = 108, kQuesoDeCabra = 109,
              kSandia = 110;
constexpr int kMerluza = 111, kPejerrey = 112, kPezEspada = 113, kSalmon = 114,
              kCaballitoDeMar = 115;
constexpr int kAgua = 116, kCerveza = 117, kVino = 118;
constexpr int kLaud = 140;
constexpr int kPocionRoja = 141, kPocionAzul = 142, kPocionVioleta = 143;
constexpr int kBarca = 144, kRuna = 145, kLena = 146;
constexpr int kMineralDeHierro = 148, kMineralDePlata = 149, kMineralDeOro = 150;
constexpr int kLingoteDeHierro = 151, kLingoteDePlata = 152, kLingoteDeOro = 153;
constexpr int kHachaDeTalador = 147, kPiqueteDeMinero = 154, kCania = 155, kRed = 156;
constexpr int kSerrucho = 157, kMartillo = 158, kCosturero = 159;
constexpr int kPielDeOsoPardo = 160, kPielDeOsoPolar = 161, kPielDeLoboInvernal = 162,
              kEscamasDeOzgarth = 163;
constexpr int kFlechaParalizante = 217;
constexpr int kPocionAmarilla = 218, kPocionVerde = 219, kPocionNegra = 220, kPocionBlanca = 221;
constexpr int kArmaduraOzgarth = 222, kArmaduraOzgarthMujer = 223, kArmaduraOzgarthEG = 224,
              kTunicaOzgarth = 225, kTunicaOzgarthEG = 226;
constexpr int kBaculoDelideral = 227;
}  // namespace item

inline bool esArmaApunalar(int i) { return tieneRasgo(i, kApunalar); }
inline bool esArmaCuerpoACuerpo(int i) { return tieneRasgo(i, kCuerpoACuerpo); }
inline bool esBaculo(int i) { return tieneRasgo(i, kBaculo); }
inline bool esArco(int i) { return tieneRasgo(i, kArco); }
inline bool esPergamino(int i) { return tieneRasgo(i, kPergamino); }
inline bool esPrendaDeFaccion(int i) { return tieneRasgo(i, kPrendaDeFaccion); }
inline bool esArmaduraLegendaria(int i) { return tieneRasgo(i, kArmaduraLegendaria); }

}  // namespace data
