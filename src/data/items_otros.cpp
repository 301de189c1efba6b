// Every item that is not a weapon, garment, helmet, shield or scroll: pelts, arrows, food,
// drink, potions, tools, ores and ingots, and the lute, boat and rune. Most carry no
// requirement at all.
#include <array>

#include "data/items.h"

namespace data::tablas {

namespace {

// Skill numbers, not levels; the level a row asks for goes in the next column.
constexpr int kPesca = 7, kNavegacion = 14;

// The last three members have defaults, so a row that stops at the name gets skill 0, level 0 and
// kTodas. Rows are filled by position: to restrict only the classes, as 140 does, both zeros must
// be written out first.
struct FilaOtro {
  int indice;
  // A key without accents, such as "lena" or "pocion", kept apart from the name with its accents,
  // "Leña" or "Poción Roja".
  const char* tipo;
  const char* nombre;
  int skill = 0;
  int nivel = 0;
  unsigned clases = kTodas;
};

// Rows are grouped by type, not sorted. The index alone decides where a row lands, so 217 can
// follow 32; if two rows shared an index, the later one would win.
constexpr FilaOtro kOtros[] = {
    {28, "recogible", "Piel de Lobo"},
    {160, "recogible", "Piel de Oso Pardo"},
    {161, "recogible", "Piel de Oso Polar"},
    {162, "recogible", "Piel de Lobo Invernal"},
    {163, "recogible", "Escamas de Ozgarth"},
    {29, "flecha", "Flecha"},
    {30, "flecha", "Flecha +1"},
    {31, "flecha", "Flecha +2"},
    {32, "flecha", "Flecha Incendiaria"},
    {217, "flecha", "Flecha Paralizante"},
    {101, "comida", "Manzana"},
    {102, "comida", "Porción de Tarta"},
    {103, "comida", "Frutas del Bosque"},
    {104, "comida", "Pan de Trigo"},
    {105, "comida", "Pan de Maíz"},
    {106, "comida", "Pastel"},
    {107, "comida", "Pollo"},
    {108, "comida", "Chuleta"},
    {109, "comida", "Queso de Cabra"},
    {110, "comida", "Sandía"},
    {111, "comida", "Merluza"},
    {112, "comida", "Pejerrey"},
    {113, "comida", "Pez Espada"},
    {114, "comida", "Salmón"},
    {115, "comida", "Caballito de Mar"},
    {116, "bebida", "Agua"},
    {117, "bebida", "Cerveza"},
    {118, "bebida", "Vino"},
    {119, "bebida", "Jugo de Frutas"},
    {140, "laud", "Laúd", 0, 0, clases({2})},
    {141, "pocion", "Poción Roja"},
    {142, "pocion", "Poción Azul"},
    {143, "pocion", "Poción Violeta"},
    {218, "pocion", "Poción Amarilla"},
    {219, "pocion", "Poción Verde"},
    {220, "pocion", "Poción Negra", 0, 0, clases({0, 6})},
    {221, "pocion", "Poción Blanca", 0, 0, clases({0, 6})},
    {144, "barca", "Barca", kNavegacion, 70},
    {145, "runa", "Runa de Resurrección"},
    {146, "lena", "Leña"},
    {147, "trabajo", "Hacha de Talador"},
    {154, "trabajo", "Piquete de Minero"},
    {155, "trabajo", "Caña de Pesca"},
    {156, "trabajo", "Red de Pesca", kPesca, 100},
    {157, "trabajo", "Serrucho de Carpintero"},
    {158, "trabajo", "Martillo de Herrero"},
    {159, "trabajo", "Costurero"},
    {148, "mineral", "Minerales de Hierro"},
    {149, "mineral", "Minerales de Plata"},
    {150, "mineral", "Minerales de Oro"},
    {151, "lingote", "Lingote de Hierro"},
    {152, "lingote", "Lingote de Plata"},
    {153, "lingote", "Lingote de Oro"},
};

}  // namespace

// Gender and race are not set here, unlike in ponerRopas, so those two fields keep what the entry
// already holds.
void ponerOtros(Catalogo& c) {
  for (const FilaOtro& f : kOtros) {
    DatosItem& item = c[f.indice];
    item.tipoItem = f.tipo;
    // For the net, 156, this pair of fields becomes skill 7 and level 100; for the boat, 144,
    // skill 14 and level 70.
    item.nroSkillItem = f.skill;
    item.skillRequeridoItem = f.nivel;
    ponerClases(item, f.clases);
    item.nombreMostradoItem = f.nombre;
  }
}

}  // namespace data::tablas
