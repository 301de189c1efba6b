// The twenty spells: what each costs, needs and does, and what a cast of it shows and sounds.
// A spell's number is its row; the scroll that teaches spell n is item 120 + n.
#pragma once

#include <array>

namespace data {

constexpr int kHechizos = 20;
constexpr int kPrimerPergamino = 120;

// Who or what a cast reaches.
enum class ObjetivoHechizo { Lanzador, Hostil, Celda };
// Which class may cast it: anyone; a Mago only with a staff; only a Druida (17 and 18 with
// weapon 227 besides).
enum class ReglaClase { Ninguna, Baculo, Druida };

struct FilaHechizo {
  const char* nombre;
  const char* tipo;  // "negro", "curacion", "paralisis", "invisibilidad", "curar veneno",
                     // "remover", "invocacion"
  double mana, energia, skill;  // skill: the Magia it needs
  double efectoMin, efectoMax;
  const char* palabras;  // the magic words said while casting; "" none
  ObjetivoHechizo objetivo;
  int sonido;
  const char* animacion;  // the effect created on the target; nullptr none
  ReglaClase regla;
};

// The constants of the spell numbers.
constexpr int hechizoCurarVeneno = 0, hechizoCurarHeridasLeves = 1, hechizoCurarHeridasGraves = 2,
              hechizoRemoverParalisis = 3, hechizoInvisibilidad = 4, hechizoDardoMagico = 5,
              hechizoFlechaMagica = 6, hechizoFlechaElectrica = 7, hechizoMisilMagico = 8,
              hechizoTormentaDeFuego = 9, hechizoDescargaElectrica = 10, hechizoApocalipsis = 11,
              hechizoParalizar = 12, hechizoInmovilizar = 13, hechizoLlamadoALaNaturaleza = 14,
              hechizoInvocarZombies = 15, hechizoInvocarElementalDeAgua = 16,
              hechizoInvocarElementalDeTierra = 17, hechizoInvocarElementalDeFuego = 18,
              hechizoInvocarMascotas = 19;

using O = ObjetivoHechizo;
using R = ReglaClase;
// One spell a line, as the table is read.
// clang-format off
inline constexpr std::array<FilaHechizo, kHechizos> kTablaHechizos = {{
    {"Curar Veneno", "curar veneno", 12, 1, 10, 0, 0, "NIHIL VED", O::Lanzador, 26, "curar_veneno", R::Ninguna},
    {"Curar Heridas Leves", "curacion", 10, 5, 15, 1, 5, "CORP SANC", O::Lanzador, 25, "curar_heridas_leves", R::Ninguna},
    {"Curar Heridas Graves", "curacion", 40, 21, 38, 12, 35, "EN CORP SANCTIS", O::Lanzador, 24, "curar_heridas_graves", R::Ninguna},
    {"Remover Parálisis", "remover", 300, 44, 45, 0, 0, "AN HOAX VORP", O::Lanzador, 26, nullptr, R::Ninguna},
    {"Invisibilidad", "invisibilidad", 500, 72, 87, 0, 0, "", O::Lanzador, 26, "invisibilidad", R::Baculo},
    {"Dardo Mágico", "negro", 10, 1, 5, 4, 6, "OHL VOR PEK", O::Hostil, 26, "dardo_magico", R::Ninguna},
    {"Flecha Mágica", "negro", 20, 2, 12, 6, 12, "VAX PER", O::Hostil, 26, "flecha_magica", R::Ninguna},
    {"Flecha Eléctrica", "negro", 40, 5, 22, 12, 20, "SUN VAP", O::Hostil, 26, "flecha_electrica", R::Ninguna},
    {"Misil Mágico", "negro", 45, 6, 38, 25, 35, "VAX IN TAR", O::Hostil, 31, "misil_magico", R::Ninguna},
    {"Tormenta de Fuego", "negro", 210, 44, 60, 40, 60, "EN VAX ON TAR", O::Hostil, 34, "tormenta_de_fuego", R::Baculo},
    {"Descarga Eléctrica", "negro", 460, 72, 85, 63, 85, "T'HY KOOOL", O::Hostil, 28, "descarga_electrica", R::Baculo},
    {"Apocalipsis", "negro", 1000, 145, 100, 87, 98, "Rahma Nañarak O'al", O::Hostil, 35, "apocalipsis", R::Baculo},
    {"Paralizar", "paralisis", 450, 88, 60, 0, 0, "HOAX VORP", O::Hostil, 26, "paralizar", R::Ninguna},
    {"Inmovilizar", "paralisis", 300, 44, 60, 0, 0, "Är Prop s'uo", O::Hostil, 27, "inmovilizar", R::Baculo},
    {"Llamado a la Naturaleza", "invocacion", 120, 16, 25, 0, 0, "Nature et worg", O::Celda, 30, nullptr, R::Ninguna},
    {"Invocar Zombies", "invocacion", 220, 31, 35, 0, 0, "MoÎ cámus", O::Celda, 30, nullptr, R::Ninguna},
    {"Invocar Elemental de Agua", "invocacion", 950, 131, 87, 0, 0, "Wata Mantra'rax", O::Celda, 30, nullptr, R::Baculo},
    {"Invocar Elemental de Tierra", "invocacion", 950, 165, 95, 0, 0, "Mu Mantra'rax", O::Celda, 30, nullptr, R::Druida},
    {"Invocar Elemental de Fuego", "invocacion", 900, 165, 100, 0, 0, "Evarg Icrem Oth", O::Celda, 30, nullptr, R::Druida},
    {"Invocar Mascotas", "invocacion", 1000, 165, 87, 0, 0, "Tsälo Kai'Tor", O::Celda, 30, nullptr, R::Druida},
}};
// clang-format on

// The row of spell n; nullptr outside 0 to 19.
inline const FilaHechizo* filaHechizo(int n) {
  return n >= 0 && n < kHechizos ? &kTablaHechizos[static_cast<size_t>(n)] : nullptr;
}

}  // namespace data
