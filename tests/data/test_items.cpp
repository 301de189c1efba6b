// The item catalogue: every record against a table typed out independently here, the
// usability test's order of failures, the legendary armour choice, the sellable rule, the
// index bands, and the empty record for indices outside the catalogue.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <string>
#include <vector>

#include "data/items.h"

namespace {

using data::DatosItem;
using data::Usabilidad;

constexpr int X = -1;  // any gender / any race
constexpr int H = 0, M = 1;

// Classes: "*" every class, "2457" exactly those, "-57" every class but those.
std::array<int, 9> flags(const std::string& c) {
  std::array<int, 9> f{};
  if (c == "*") f.fill(1);
  const bool menos = !c.empty() && c[0] == '-';
  if (menos) f.fill(1);
  for (char ch : c)
    if (ch >= '0' && ch <= '8') f[ch - '0'] = menos ? 0 : 1;
  return f;
}

struct Fila {
  int i;
  const char* nombre;
  const char* tipo;
  int genero, raza, skill, nivel;
  const char* clases;
};

// clang-format off
const Fila kEsperado[] = {
  {0, "Daga", "arma", X, X, 4, 0, "*"},
  {1, "Daga +1", "arma", X, X, 4, 20, "-7"},
  {2, "Daga +2", "arma", X, X, 4, 35, "-7"},
  {3, "Daga +3", "arma", X, X, 4, 50, "124"},
  {4, "Daga +4", "arma", X, 9, 4, 55, "12"},
  {5, "Daga Templaria", "arma", X, 8, 4, 80, "2"},
  {6, "Daga Infernal", "arma", X, 8, 4, 87, "1"},
  {7, "Espada Corta", "arma", X, X, 4, 15, "-57"},
  {8, "Espada Larga", "arma", X, X, 2, 10, "-57"},
  {9, "Hacha Orca", "arma", X, X, 2, 20, "-1257"},
  {10, "Hacha Larga", "arma", X, X, 2, 25, "-57"},
  {11, "Sable", "arma", X, X, 2, 37, "-57"},
  {12, "Hacha Bárbara", "arma", X, X, 2, 37, "468"},
  {13, "Hacha Doble Filo", "arma", X, X, 2, 60, "468"},
  {14, "Cimitarra", "arma", X, X, 2, 55, "246"},
  {15, "Espada de Plata", "arma", X, X, 2, 70, "468"},
  {16, "Espada de Plata +1", "arma", X, X, 2, 83, "468"},
  {17, "Espada Neithan", "arma", X, X, 2, 97, "68"},
  {18, "Vara de Fresno", "arma", X, X, 0, 50, "7"},
  {19, "Bastón Nudoso", "arma", X, X, 0, 60, "7"},
  {20, "Báculo Engarzado", "arma", X, X, 0, 100, "7"},
  {21, "Arco Simple", "arma", X, X, 12, 0, "-57"},
  {22, "Arco Simple Reforzado", "arma", X, X, 12, 30, "-57"},
  {23, "Arco Compuesto", "arma", X, X, 12, 60, "-2457"},
  {24, "Arco de las Tinieblas", "arma", X, 8, 12, 70, "3"},
  {25, "Arco de la Marca", "arma", X, X, 12, 90, "03"},
  {26, "Arco Largo Engarzado", "arma", X, 7, 12, 90, "03"},
  {27, "Arco Élfico", "arma", X, 1, 12, 100, "0"},
  {28, "Piel de Lobo", "recogible", X, X, 0, 0, "*"},
  {29, "Flecha", "flecha", X, X, 0, 0, "*"},
  {30, "Flecha +1", "flecha", X, X, 0, 0, "*"},
  {31, "Flecha +2", "flecha", X, X, 0, 0, "*"},
  {32, "Flecha Incendiaria", "flecha", X, X, 0, 0, "*"},
  {33, "Túnica Roja", "ropa", X, 5, 1, 0, "2457"},
  {34, "Túnica Roja (E/G)", "ropa", X, 6, 1, 0, "2457"},
  {35, "Túnica de Monje", "ropa", X, 5, 1, 0, "2457"},
  {36, "Túnica de Mago", "ropa", X, 5, 1, 0, "2457"},
  {37, "Túnica Morghai", "ropa", X, 5, 1, 53, "2457"},
  {38, "Túnica Morghai (E/G)", "ropa", X, 6, 1, 53, "2457"},
  {39, "Túnica de la Cruz", "ropa", X, 5, 1, 0, "*"},
  {40, "Túnica Azul", "ropa", X, 5, 1, 0, "2457"},
  {41, "Túnica Legendaria", "ropa", X, 5, 1, 85, "27"},
  {42, "Túnica Legendaria (E/G)", "ropa", X, 6, 1, 85, "27"},
  {43, "Túnica de Druida", "ropa", X, 5, 1, 63, "2457"},
  {44, "Túnica de Druida (E/G)", "ropa", X, 6, 1, 63, "2457"},
  {45, "Ropa Común", "ropa", X, 5, 1, 0, "*"},
  {46, "Ropa Común", "ropa", X, 5, 1, 0, "*"},
  {47, "Ropa Común", "ropa", X, 5, 1, 0, "*"},
  {48, "Ropa Común (M-H/E)", "ropa", M, 7, 1, 0, "*"},
  {49, "Ropa Común (E/G)", "ropa", H, 6, 1, 0, "*"},
  {50, "Ropa Común (M-E/G)", "ropa", M, 6, 1, 0, "*"},
  {51, "Ropa de Clan (H/E)", "ropa", X, 7, 1, 0, "*"},
  {52, "Vestido Azul (M-H/E)", "ropa", M, 7, 1, 0, "*"},
  {53, "Ropa de Pordiosero (H/E)", "ropa", X, 7, 1, 0, "*"},
  {54, "Ropa de Obispo", "ropa", X, 6, 1, 0, "*"},
  {55, "Ropa de Campesino", "ropa", X, 5, 1, 25, "*"},
  {56, "Ropa de Campesino (E/G)", "ropa", X, 6, 1, 25, "*"},
  {57, "Ropa de Carpintero", "ropa", X, 5, 1, 0, "*"},
  {58, "Ropa de Minero", "ropa", X, 5, 1, 43, "*"},
  {59, "Ropa de Minero (E/G)", "ropa", X, 6, 1, 43, "*"},
  {60, "Vestido Negro (M-E/G)", "ropa", M, 6, 1, 0, "*"},
  {61, "Vestido Indulgente (M-H/E)", "ropa", M, 7, 1, 45, "*"},
  {62, "Ropa Estuario (M-H/E)", "ropa", M, 7, 1, 25, "*"},
  {63, "White Lady (M-H/E)", "ropa", M, 7, 1, 37, "*"},
  {64, "Vestido de Novia Sensual (M-H/E)", "ropa", M, 7, 1, 0, "*"},
  {65, "Vestido de Novia Sensual (M-EO)", "ropa", M, 2, 1, 0, "*"},
  {66, "Vestido de Bruja (M-H/E)", "ropa", M, 7, 1, 45, "7"},
  {67, "Vestido de Bruja (M-EO)", "ropa", M, 2, 1, 45, "7"},
  {68, "Ropa Invernal", "ropa", H, 5, 1, 45, "*"},
  {69, "Ropa Invernal (M)", "ropa", M, 5, 1, 45, "*"},
  {70, "Ropa Invernal (E/G)", "ropa", X, 6, 1, 45, "*"},
  {71, "Ropa Común (M-EO)", "ropa", M, 2, 1, 0, "*"},
  {72, "Armadura de Cuero (H/E)", "ropa", H, 7, 1, 20, "-257"},
  {73, "Armadura de Cuero (M-H/E)", "ropa", M, 7, 1, 20, "-257"},
  {74, "Armadura de Cuero (E/G)", "ropa", X, 6, 1, 20, "-257"},
  {75, "Cota de Mallas", "ropa", H, 5, 1, 30, "-257"},
  {76, "Cota de Mallas (M-H/E)", "ropa", M, 7, 1, 30, "-257"},
  {77, "Cota de Mallas (E/G)", "ropa", X, 6, 1, 30, "-257"},
  {78, "Armadura de las Sombras", "ropa", X, 5, 1, 60, "1"},
  {79, "Armadura de Placas", "ropa", X, 5, 1, 63, "468"},
  {80, "Armadura de Placas (E/G)", "ropa", X, 6, 1, 63, "468"},
  {81, "Armadura de Placas Azul (M)", "ropa", M, 5, 1, 75, "48"},
  {82, "Armadura de Placas Roja (M-H/E)", "ropa", M, 7, 1, 75, "48"},
  {83, "Armadura de Cazador (H/E)", "ropa", X, 7, 1, 63, "03"},
  {84, "Armadura de Cazador (E/G)", "ropa", X, 6, 1, 63, "03"},
  {85, "Armadura de Herrero", "ropa", X, 5, 1, 0, "*"},
  {86, "Armadura de la Ciénaga", "ropa", X, 5, 1, 80, "3468"},
  {87, "Trampa Visual (M-E/H)", "ropa", M, 7, 1, 75, "48"},
  {88, "Armadura de Placas +1", "ropa", X, 5, 1, 80, "468"},
  {89, "Armadura Bruñida", "ropa", X, 6, 1, 85, "468"},
  {90, "Armadura de Placas +2", "ropa", X, 5, 1, 85, "03"},
  {91, "Armadura Escarlata", "ropa", X, 5, 1, 100, "68"},
  {92, "Armadura Legendaria", "ropa", X, 5, 1, 100, "68"},
  {93, "Casco de Hierro", "casco", X, X, 1, 15, "-57"},
  {94, "Casco de Hierro Completo", "casco", X, X, 1, 70, "-257"},
  {95, "Casco de Plata", "casco", X, X, 1, 80, "-2357"},
  {96, "Sombrero de Principiante", "casco", X, X, 17, 50, "7"},
  {97, "Sombrero de Hechicero", "casco", X, X, 17, 100, "7"},
  {98, "Escudo de Tortuga", "escudo", X, X, 6, 0, "-037"},
  {99, "Escudo de Hierro", "escudo", X, X, 6, 50, "1468"},
  {100, "Escudo Imperial", "escudo", X, X, 6, 63, "468"},
  {101, "Manzana", "comida", X, X, 0, 0, "*"},
  {102, "Porción de Tarta", "comida", X, X, 0, 0, "*"},
  {103, "Frutas del Bosque", "comida", X, X, 0, 0, "*"},
  {104, "Pan de Trigo", "comida", X, X, 0, 0, "*"},
  {105, "Pan de Maíz", "comida", X, X, 0, 0, "*"},
  {106, "Pastel", "comida", X, X, 0, 0, "*"},
  {107, "Pollo", "comida", X, X, 0, 0, "*"},
  {108, "Chuleta", "comida", X, X, 0, 0, "*"},
  {109, "Queso de Cabra", "comida", X, X, 0, 0, "*"},
  {110, "Sandía", "comida", X, X, 0, 0, "*"},
  {111, "Merluza", "comida", X, X, 0, 0, "*"},
  {112, "Pejerrey", "comida", X, X, 0, 0, "*"},
  {113, "Pez Espada", "comida", X, X, 0, 0, "*"},
  {114, "Salmón", "comida", X, X, 0, 0, "*"},
  {115, "Caballito de Mar", "comida", X, X, 0, 0, "*"},
  {116, "Agua", "bebida", X, X, 0, 0, "*"},
  {117, "Cerveza", "bebida", X, X, 0, 0, "*"},
  {118, "Vino", "bebida", X, X, 0, 0, "*"},
  {119, "Jugo de Frutas", "bebida", X, X, 0, 0, "*"},
  {120, "Curar Veneno", "hechizo", X, X, 0, 0, "-06"},
  {121, "Curar Heridas Leves", "hechizo", X, X, 0, 0, "-06"},
  {122, "Curar Heridas Graves", "hechizo", X, X, 0, 0, "-06"},
  {123, "Remover Parálisis", "hechizo", X, X, 0, 0, "-06"},
  {124, "Invisibilidad", "hechizo", X, X, 0, 0, "-06"},
  {125, "Dardo Mágico", "hechizo", X, X, 0, 0, "-06"},
  {126, "Flecha Mágica", "hechizo", X, X, 0, 0, "-06"},
  {127, "Flecha Eléctrica", "hechizo", X, X, 0, 0, "-06"},
  {128, "Misil Mágico", "hechizo", X, X, 0, 0, "-06"},
  {129, "Tormenta de Fuego", "hechizo", X, X, 0, 0, "-06"},
  {130, "Descarga Eléctrica", "hechizo", X, X, 0, 0, "-06"},
  {131, "Apocalipsis", "hechizo", X, X, 0, 0, "-06"},
  {132, "Paralizar", "hechizo", X, X, 0, 0, "-06"},
  {133, "Inmovilizar", "hechizo", X, X, 0, 0, "-06"},
  {134, "Llamado a la Naturaleza", "hechizo", X, X, 0, 0, "-06"},
  {135, "Invocar Zombies", "hechizo", X, X, 0, 0, "-06"},
  {136, "Invocar Elemental de Agua", "hechizo", X, X, 0, 0, "-06"},
  {137, "Invocar Elemental de Tierra", "hechizo", X, X, 0, 0, "5"},
  {138, "Invocar Elemental de Fuego", "hechizo", X, X, 0, 0, "5"},
  {139, "Invocar Mascotas", "hechizo", X, X, 0, 0, "5"},
  {140, "Laúd", "laud", X, X, 0, 0, "2"},
  {141, "Poción Roja", "pocion", X, X, 0, 0, "*"},
  {142, "Poción Azul", "pocion", X, X, 0, 0, "*"},
  {143, "Poción Violeta", "pocion", X, X, 0, 0, "*"},
  {144, "Barca", "barca", X, X, 14, 70, "*"},
  {145, "Runa de Resurrección", "runa", X, X, 0, 0, "*"},
  {146, "Leña", "lena", X, X, 0, 0, "*"},
  {147, "Hacha de Talador", "trabajo", X, X, 0, 0, "*"},
  {148, "Minerales de Hierro", "mineral", X, X, 0, 0, "*"},
  {149, "Minerales de Plata", "mineral", X, X, 0, 0, "*"},
  {150, "Minerales de Oro", "mineral", X, X, 0, 0, "*"},
  {151, "Lingote de Hierro", "lingote", X, X, 0, 0, "*"},
  {152, "Lingote de Plata", "lingote", X, X, 0, 0, "*"},
  {153, "Lingote de Oro", "lingote", X, X, 0, 0, "*"},
  {154, "Piquete de Minero", "trabajo", X, X, 0, 0, "*"},
  {155, "Caña de Pesca", "trabajo", X, X, 0, 0, "*"},
  {156, "Red de Pesca", "trabajo", X, X, 7, 100, "*"},
  {157, "Serrucho de Carpintero", "trabajo", X, X, 0, 0, "*"},
  {158, "Martillo de Herrero", "trabajo", X, X, 0, 0, "*"},
  {159, "Costurero", "trabajo", X, X, 0, 0, "*"},
  {160, "Piel de Oso Pardo", "recogible", X, X, 0, 0, "*"},
  {161, "Piel de Oso Polar", "recogible", X, X, 0, 0, "*"},
  {162, "Piel de Lobo Invernal", "recogible", X, X, 0, 0, "*"},
  {163, "Escamas de Ozgarth", "recogible", X, X, 0, 0, "*"},
  {164, "Armadura Imperial 3° Jerarquía", "ropa", X, 5, 0, 0, "245"},
  {165, "Armadura Imperial 3° Jerarquía (E/G)", "ropa", X, 6, 0, 0, "245"},
  {166, "Armadura Imperial 2° Jerarquía", "ropa", X, 5, 0, 0, "245"},
  {167, "Armadura Imperial 2° Jerarquía (E/G)", "ropa", X, 6, 0, 0, "245"},
  {168, "Armadura Imperial 1° Jerarquía", "ropa", X, 5, 0, 0, "245"},
  {169, "Armadura Imperial 1° Jerarquía (E/G)", "ropa", X, 6, 0, 0, "245"},
  {170, "Armadura Legionaria 3° Jerarquía", "ropa", X, 5, 0, 0, "245"},
  {171, "Armadura Legionaria 3° Jerarquía (E/G)", "ropa", X, 6, 0, 0, "245"},
  {172, "Armadura Legionaria 2° Jerarquía", "ropa", X, 5, 0, 0, "245"},
  {173, "Armadura Legionaria 2° Jerarquía (E/G)", "ropa", X, 6, 0, 0, "245"},
  {174, "Armadura Legionaria 1° Jerarquía", "ropa", X, 5, 0, 0, "245"},
  {175, "Armadura Legionaria 1° Jerarquía (E/G)", "ropa", X, 6, 0, 0, "245"},
  {176, "Armadura Imperial 3° Jerarquía", "ropa", X, 5, 0, 0, "06"},
  {177, "Armadura Imperial 3° Jerarquía (E/G)", "ropa", X, 6, 0, 0, "06"},
  {178, "Armadura Imperial 2° Jerarquía", "ropa", X, 5, 0, 0, "06"},
  {179, "Armadura Imperial 2° Jerarquía (E/G)", "ropa", X, 6, 0, 0, "06"},
  {180, "Armadura Imperial 1° Jerarquía", "ropa", X, 5, 0, 0, "06"},
  {181, "Armadura Imperial 1° Jerarquía (E/G)", "ropa", X, 6, 0, 0, "06"},
  {182, "Armadura Legionaria 3° Jerarquía", "ropa", X, 5, 0, 0, "06"},
  {183, "Armadura Legionaria 3° Jerarquía (E/G)", "ropa", X, 6, 0, 0, "06"},
  {184, "Armadura Legionaria 2° Jerarquía", "ropa", X, 5, 0, 0, "06"},
  {185, "Armadura Legionaria 2° Jerarquía (E/G)", "ropa", X, 6, 0, 0, "06"},
  {186, "Armadura Legionaria 1° Jerarquía", "ropa", X, 5, 0, 0, "06"},
  {187, "Armadura Legionaria 1° Jerarquía (E/G)", "ropa", X, 6, 0, 0, "06"},
  {188, "Túnica Imperial 3° Jerarquía", "ropa", X, 5, 0, 0, "7"},
  {189, "Túnica Imperial 3° Jerarquía (E/G)", "ropa", X, 6, 0, 0, "7"},
  {190, "Túnica Imperial 2° Jerarquía", "ropa", X, 5, 0, 0, "7"},
  {191, "Túnica Imperial 2° Jerarquía (E/G)", "ropa", X, 6, 0, 0, "7"},
  {192, "Túnica Imperial 1° Jerarquía", "ropa", X, 5, 0, 0, "7"},
  {193, "Túnica Imperial 1° Jerarquía (E/G)", "ropa", X, 6, 0, 0, "7"},
  {194, "Túnica Legionaria 3° Jerarquía", "ropa", X, 5, 0, 0, "7"},
  {195, "Túnica Legionaria 3° Jerarquía (E/G)", "ropa", X, 6, 0, 0, "7"},
  {196, "Túnica Legionaria 2° Jerarquía", "ropa", X, 5, 0, 0, "7"},
  {197, "Túnica Legionaria 2° Jerarquía (E/G)", "ropa", X, 6, 0, 0, "7"},
  {198, "Túnica Legionaria 1° Jerarquía", "ropa", X, 5, 0, 0, "7"},
  {199, "Túnica Legionaria 1° Jerarquía (E/G)", "ropa", X, 6, 0, 0, "7"},
  {200, "Armadura Imperial 3° Jerarquía", "ropa", X, 5, 0, 0, "138"},
  {201, "Armadura Imperial 3° Jerarquía (E/G)", "ropa", X, 6, 0, 0, "138"},
  {202, "Armadura Imperial 2° Jerarquía", "ropa", X, 5, 0, 0, "138"},
  {203, "Armadura Imperial 2° Jerarquía (E/G)", "ropa", X, 6, 0, 0, "138"},
  {204, "Armadura Imperial 1° Jerarquía", "ropa", X, 5, 0, 0, "138"},
  {205, "Armadura Imperial 1° Jerarquía (E/G)", "ropa", X, 6, 0, 0, "138"},
  {206, "Armadura Legionaria 3° Jerarquía", "ropa", X, 5, 0, 0, "138"},
  {207, "Armadura Legionaria 3° Jerarquía (E/G)", "ropa", X, 6, 0, 0, "138"},
  {208, "Armadura Legionaria 2° Jerarquía", "ropa", X, 5, 0, 0, "138"},
  {209, "Armadura Legionaria 2° Jerarquía (E/G)", "ropa", X, 6, 0, 0, "138"},
  {210, "Armadura Legionaria 1° Jerarquía", "ropa", X, 5, 0, 0, "138"},
  {211, "Armadura Legionaria 1° Jerarquía (E/G)", "ropa", X, 6, 0, 0, "138"},
  {212, "Armadura de Cuero (EO)", "ropa", H, 2, 1, 20, "-257"},
  {213, "Armadura de Cuero (M-EO)", "ropa", M, 2, 1, 20, "-257"},
  {214, "Cota de Mallas (M-EO)", "ropa", M, 2, 1, 30, "-257"},
  {215, "Armadura de Cazador (EO)", "ropa", X, 2, 1, 63, "03"},
  {216, "Armadura de Placas Roja (M-EO)", "ropa", M, 2, 1, 75, "48"},
  {217, "Flecha Paralizante", "flecha", X, X, 0, 0, "*"},
  {218, "Poción Amarilla", "pocion", X, X, 0, 0, "*"},
  {219, "Poción Verde", "pocion", X, X, 0, 0, "*"},
  {220, "Poción Negra", "pocion", X, X, 0, 0, "06"},
  {221, "Poción Blanca", "pocion", X, X, 0, 0, "06"},
  {222, "Armadura Ozgarth", "ropa", H, 5, 1, 100, "-257"},
  {223, "Armadura Ozgarth (M)", "ropa", M, 5, 1, 100, "-257"},
  {224, "Armadura Ozgarth (E/G)", "ropa", X, 6, 1, 100, "-257"},
  {225, "Túnica Ozgarth", "ropa", X, 5, 1, 100, "257"},
  {226, "Túnica Ozgarth (E/G)", "ropa", X, 6, 1, 100, "257"},
  {227, "Báculo Delideral", "arma", X, X, 0, 100, "5"},
};
// clang-format on

void esperarRegistroVacio(const DatosItem& d) {
  EXPECT_EQ(d.tipoItem, data::TipoItem::Ninguno);
  EXPECT_EQ(d.generoItem, -1);
  EXPECT_EQ(d.razaItem, -1);
  EXPECT_EQ(d.nroSkillItem, 0);
  EXPECT_EQ(d.skillRequeridoItem, 0);
  EXPECT_EQ(d.claseValida, flags("*"));
  EXPECT_EQ(d.nombreMostradoItem, "Vacío");
}

TEST(ItemsCatalogo, EveryRecordMatchesTheTableRowByRow) {
  ASSERT_EQ(std::size(kEsperado), static_cast<size_t>(data::kItems));
  for (int k = 0; k < data::kItems; ++k) {
    const Fila& f = kEsperado[k];
    ASSERT_EQ(f.i, k) << "the expected table must list every index once, in order";
    SCOPED_TRACE("item " + std::to_string(k));
    const DatosItem d = data::configurarItem(k);
    EXPECT_EQ(data::palabraTipo(d.tipoItem), f.tipo);
    EXPECT_EQ(d.generoItem, f.genero);
    EXPECT_EQ(d.razaItem, f.raza);
    EXPECT_EQ(d.nroSkillItem, f.skill);
    EXPECT_EQ(d.skillRequeridoItem, f.nivel);
    EXPECT_EQ(d.claseValida, flags(f.clases));
    EXPECT_EQ(d.nombreMostradoItem, f.nombre);
    EXPECT_EQ(data::nombreItem(k), f.nombre);
  }
}

TEST(ItemsCatalogo, IndicesOutsideTheCatalogueGiveTheEmptyRecord) {
  for (int i : {-1, 228, 229, -2, 1000, INT_MIN, INT_MAX}) {
    SCOPED_TRACE("index " + std::to_string(i));
    esperarRegistroVacio(data::configurarItem(i));
    EXPECT_EQ(data::nombreItem(i), "");
    EXPECT_TRUE(data::itemVendible(i));
    const data::datosDescripcion d = data::descripcionItem(i);
    EXPECT_EQ(d.textoDescripcion, "");
    EXPECT_EQ(d.valorItem, 0);
  }
  // A default slot reads as empty too: the record's own defaults are the empty record.
  esperarRegistroVacio(DatosItem{});
}

TEST(ItemsCatalogo, MerchantsBuyEverythingButTheFactionGarments) {
  for (int i = -5; i <= 235; ++i)
    EXPECT_EQ(data::itemVendible(i), !(i >= 164 && i <= 211)) << "item " << i;
}

// Saves and the driver hold an item's type as its word; every type goes there and back, and a
// word that names no type is the empty slot's.
TEST(ItemsTipo, EveryTypeGoesToItsWordAndBack) {
  using T = data::TipoItem;
  const struct {
    T tipo;
    const char* palabra;
  } kCasos[] = {{T::Ninguno, ""},        {T::Arma, "arma"},       {T::Barca, "barca"},
                {T::Bebida, "bebida"},   {T::Casco, "casco"},     {T::Comida, "comida"},
                {T::Escudo, "escudo"},   {T::Flecha, "flecha"},   {T::Hechizo, "hechizo"},
                {T::Laud, "laud"},       {T::Lena, "lena"},       {T::Lingote, "lingote"},
                {T::Mineral, "mineral"}, {T::Pocion, "pocion"},   {T::Recogible, "recogible"},
                {T::Ropa, "ropa"},       {T::Runa, "runa"},       {T::Trabajo, "trabajo"}};
  for (const auto& c : kCasos) {
    SCOPED_TRACE(c.palabra);
    EXPECT_EQ(data::palabraTipo(c.tipo), c.palabra);
    EXPECT_EQ(data::tipoDePalabra(c.palabra), c.tipo);
  }
  for (const char* w : {"Arma", "arma ", "armas", "leña", "poción", "?", "vacio"})
    EXPECT_EQ(data::tipoDePalabra(w), T::Ninguno) << w;
  EXPECT_EQ(data::palabraTipo(static_cast<T>(200)), "");
}

TEST(ItemsBandas, EachBandHoldsExactlyItsIndices) {
  struct Banda {
    const char* nombre;
    bool (*enBanda)(int);
    std::vector<std::pair<int, int>> rangos;
  };
  const Banda bandas[] = {
      {"stabbing", data::esArmaApunalar, {{0, 7}}},
      {"melee", data::esArmaCuerpoACuerpo, {{8, 17}}},
      {"staff", data::esBaculo, {{18, 20}, {227, 227}}},
      {"bow", data::esArco, {{21, 27}}},
      {"scroll", data::esPergamino, {{120, 139}}},
      {"faction garment", data::esPrendaDeFaccion, {{164, 211}}},
      {"legendary armour", data::esArmaduraLegendaria, {{222, 226}}},
  };
  for (const Banda& b : bandas) {
    for (int i = -3; i <= 231; ++i) {
      bool esperado = false;
      for (auto [desde, hasta] : b.rangos) esperado = esperado || (i >= desde && i <= hasta);
      EXPECT_EQ(b.enBanda(i), esperado) << b.nombre << " " << i;
    }
  }
}

// Every skill at 0 but one.
std::array<double, 18> conSkill(int skill, double nivel) {
  std::array<double, 18> s{};
  s[skill] = nivel;
  return s;
}

TEST(ItemsUsabilidad, FirstFailingConditionInOrderRaceGenderClassSkill) {
  struct Caso {
    const char* que;
    int item, raza, genero, clase, skill;
    double nivel;
    Usabilidad esperado;
  };
  const Caso casos[] = {
      {"dagger asks Apuñalar 0: met by 0", 0, 0, H, 7, 4, 0, Usabilidad::Usable},
      {"Daga +1 refuses the Mago", 1, 0, H, 7, 4, 100, Usabilidad::Clase},
      {"Daga +3 below its level", 3, 0, H, 2, 4, 49, Usabilidad::Skill},
      {"Daga +3 at its level", 3, 0, H, 2, 4, 50, Usabilidad::Usable},
      {"the wrong skill high does not help", 144, 0, H, 0, 1, 100, Usabilidad::Skill},
      {"boat below Navegación 70", 144, 0, H, 0, 14, 69, Usabilidad::Skill},
      {"boat at Navegación 70", 144, 0, H, 0, 14, 70, Usabilidad::Usable},
      {"EO bride dress, EO woman", 65, 2, M, 0, 0, 0, Usabilidad::Usable},
      {"H/E bride dress, EO woman", 64, 2, M, 0, 0, 0, Usabilidad::Raza},
      {"H/E bride dress, Humano man", 64, 0, H, 0, 0, 0, Usabilidad::Genero},
      {"EO bride dress, Humano man: race first", 65, 0, H, 0, 0, 0, Usabilidad::Raza},
      {"witch dress, all four fail", 66, 2, H, 6, 1, 0, Usabilidad::Raza},
      {"witch dress, gender class skill fail", 66, 0, H, 6, 1, 0, Usabilidad::Genero},
      {"witch dress, class and skill fail", 66, 0, M, 6, 1, 0, Usabilidad::Clase},
      {"witch dress, skill fails", 66, 1, M, 7, 1, 44, Usabilidad::Skill},
      {"witch dress, all met", 66, 1, M, 7, 1, 45, Usabilidad::Usable},
      {"group 9 refuses Elfo", 4, 1, H, 1, 4, 100, Usabilidad::Raza},
      {"group 9 admits Enano", 4, 3, M, 1, 4, 55, Usabilidad::Usable},
      {"group 8 refuses Humano", 5, 0, H, 2, 4, 100, Usabilidad::Raza},
      {"Elfo only refuses Elfo Oscuro", 27, 2, H, 0, 12, 100, Usabilidad::Raza},
      {"Gnomo Clérigo, E/G garment", 165, 4, M, 4, 0, 0, Usabilidad::Usable},
      {"Gnomo Clérigo, plain garment", 164, 4, M, 4, 0, 0, Usabilidad::Raza},
      {"Humano Mago, tunic", 188, 0, H, 7, 0, 0, Usabilidad::Usable},
      {"Humano Mago, E/G tunic", 189, 0, H, 7, 0, 0, Usabilidad::Raza},
      {"Humano Mago, set 164", 164, 0, H, 7, 0, 0, Usabilidad::Clase},
      {"Humano Mago, set 176", 176, 0, H, 7, 0, 0, Usabilidad::Clase},
      {"Humano Mago, set 200", 200, 0, H, 7, 0, 0, Usabilidad::Clase},
      {"Elfo Oscuro Guerrero, 176", 176, 2, H, 6, 0, 0, Usabilidad::Usable},
      {"Enano Guerrero, 177", 177, 3, H, 6, 0, 0, Usabilidad::Usable},
      {"Elfo Guerrero, 188", 188, 1, H, 6, 0, 0, Usabilidad::Clase},
      {"Elfo Guerrero, 200", 200, 1, H, 6, 0, 0, Usabilidad::Clase},
      {"class outside 0 to 8", 0, 0, H, 9, 4, 0, Usabilidad::Clase},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(data::puedeUsarItem(data::configurarItem(c.item), c.raza, c.genero, c.clase,
                                  conSkill(c.skill, c.nivel)),
              c.esperado)
        << c.que;
  }
}

TEST(ItemsUsabilidad, RaceValuesAndGroupsAdmitTheirRaces) {
  struct Caso {
    int raza;
    const char* admitidas;
  };
  const Caso casos[] = {{-1, "01234"}, {0, "0"},    {1, "1"},    {2, "2"},   {3, "3"},
                        {4, "4"},      {5, "012"},  {6, "34"},   {7, "01"},  {8, "12"},
                        {9, "034"},    {10, "0134"}, {11, ""},   {-2, ""}};
  for (const Caso& c : casos) {
    DatosItem d;
    d.razaItem = c.raza;
    for (int r = 0; r < 5; ++r) {
      const bool admitida = std::string(c.admitidas).find(char('0' + r)) != std::string::npos;
      EXPECT_EQ(data::puedeUsarItem(d, r, H, 0, {}),
                admitida ? Usabilidad::Usable : Usabilidad::Raza)
          << "race value " << c.raza << ", race " << r;
    }
  }
}

TEST(ItemsUsabilidad, FactionGarmentsFitOnlyTheirSetAndRaceGroup) {
  struct Set {
    int primero;
    const char* clases;
  };
  const Set sets[] = {{164, "245"}, {176, "06"}, {188, "7"}, {200, "138"}};
  for (const Set& s : sets) {
    for (int k = 0; k < 12; ++k) {
      const int item = s.primero + k;
      const DatosItem d = data::configurarItem(item);
      const bool enanoGnomo = k % 2 == 1;
      for (int clase = 0; clase < 9; ++clase)
        for (int raza = 0; raza < 5; ++raza)
          for (int genero : {H, M}) {
            const bool claseOk = std::string(s.clases).find(char('0' + clase)) != std::string::npos;
            const bool razaOk = enanoGnomo == (raza >= 3);
            const Usabilidad esperado = !razaOk    ? Usabilidad::Raza
                                        : !claseOk ? Usabilidad::Clase
                                                   : Usabilidad::Usable;
            EXPECT_EQ(data::puedeUsarItem(d, raza, genero, clase, {}), esperado)
                << "item " << item << " class " << clase << " race " << raza;
          }
    }
  }
}

TEST(ItemsOzgarth, TheSmithMakesTheArmourOfClassRaceAndGender) {
  struct Caso {
    int clase, raza, genero, esperado;
  };
  const Caso casos[] = {
      {4, 4, M, 224},  // Clérigo Gnomo woman
      {2, 0, M, 225},  // Bardo Humano woman
      {8, 1, M, 223},  // Paladín Elfo woman
      {7, 3, H, 226},  // Mago Enano
      {6, 0, H, 222},  // Guerrero Humano man
      {0, 2, M, 223},  // Arquero Elfo Oscuro woman
      {1, 2, H, 222},  // Asesino Elfo Oscuro man
      {3, 3, M, 224},  // Cazador Enano woman
      {5, 4, H, 226},  // Druida Gnomo man
      {5, 1, M, 225},  // Druida Elfo woman
      {7, 2, M, 225},  // Mago Elfo Oscuro woman
      {2, 4, M, 226},  // Bardo Gnomo woman
  };
  for (const Caso& c : casos)
    EXPECT_EQ(data::elegirArmaduraOzgarth(c.clase, c.raza, c.genero), c.esperado)
        << "class " << c.clase << " race " << c.raza << " gender " << c.genero;
}

TEST(ItemsOzgarth, TheChosenArmourAlwaysFitsItsWearerButForTheSkill) {
  for (int clase = 0; clase < 9; ++clase)
    for (int raza = 0; raza < 5; ++raza)
      for (int genero : {H, M}) {
        const int item = data::elegirArmaduraOzgarth(clase, raza, genero);
        ASSERT_TRUE(data::esArmaduraLegendaria(item));
        const DatosItem d = data::configurarItem(item);
        EXPECT_EQ(data::puedeUsarItem(d, raza, genero, clase, conSkill(1, 99)),
                  Usabilidad::Skill)
            << "class " << clase << " race " << raza << " gender " << genero;
        EXPECT_EQ(data::puedeUsarItem(d, raza, genero, clase, conSkill(1, 100)),
                  Usabilidad::Usable);
      }
}

}  // namespace
