/*
 * Holds the fixed numbers of the creatures as compile-time rows, each made by the builder of its
 * family, and a smaller table of spells keyed by the same kind numbers. Code that has a kind gets
 * its row from filaCriatura and, for a caster, its animation and sound from hechizoCriatura; the
 * spell's damage range stays in the main row. Melee bounds are not stored but worked out from the
 * row's attack, so changing that attack moves both. The builders fill FilaCriatura by position, so
 * a change in its field order must be repeated in each of them.
 */
#include "data/criaturas.h"

#include <array>

#include "data/kind_numbers.h"
#include "runtime/rounding.h"

namespace data {

namespace {

// Negative because 0 is a valid item index and could not stand for an empty drop.
constexpr int kSinItem = -1;
constexpr double kPeriodoComun = 6.25;  // the walk-frame period of most kinds

// One builder per family, so that each row below reads like the family's own table and the
// values the family shares are written once.

constexpr FilaCriatura melee(int kind, const char* objeto, const char* nombre, double salud,
                             double ataque, double evasion, double experiencia, double oro,
                             int item, int frames, double periodo, const char* cabeza = nullptr) {
  // The frame count is given twice because these kinds walk through all their images. Naming a
  // head also sets its height: the Bandido gets 36, while the Murciélago, without one, gets
  // nullptr and 0. Taming, poison and spell fields stay at zero.
  return {kind,  objeto, nombre, salud,  ataque,  evasion, experiencia,
          oro,   item,   frames, frames, periodo, cabeza,  cabeza ? 36.0 : 0.0,
          false, false,  0,      0,      0,       0,       Familia::Melee};
}

// Every venomous kind hands out 2 per tick, walks four frames and drops only gold.
constexpr FilaCriatura venenosa(int kind, const char* objeto, const char* nombre, double salud,
                                double ataque, double evasion, double experiencia, double oro) {
  // The lone 2 is the poison per tick and has to stay right after the taming threshold's 0. One
  // place earlier it would become a taming threshold and the creature would poison nobody.
  return {kind, objeto, nombre,           salud,   ataque, evasion, experiencia, oro, kSinItem,
          4,    4,      kPeriodoComun,    nullptr, 0,      false,   false,       0,   2,
          0,    0,      Familia::Venenosa};
}

// The head height is a parameter here, unlike in the melee builder, because the casters differ: 27
// for the Mago Malvado and 36 for the Bruja. Nothing links the two arguments, so a head given
// without a height would be drawn at the creature's own position.
constexpr FilaCriatura hechicera(int kind, const char* objeto, const char* nombre, double salud,
                                 double ataque, double evasion, double experiencia, double oro,
                                 int item, int frames, double hechizoMin, double hechizoMax,
                                 const char* cabeza = nullptr, double altoCabeza = 0) {
  // The spell range goes in the two places just before the family. These rows keep an attack as
  // well, so danoMeleeMin and danoMeleeMax work for casters too.
  return {kind,  objeto, nombre, salud,  ataque,        evasion,    experiencia,
          oro,   item,   frames, frames, kPeriodoComun, cabeza,     altoCabeza,
          false, false,  0,      0,      hechizoMin,    hechizoMax, Familia::Hechicera};
}

// Images per direction and images walked are separate because some sprites hold more than the walk
// shows. The Yeti has 8 per direction and walks 4: direction 2 starts at image 8 * 2 = 16, and the
// cycle uses 16 to 19. Passing 4 for both would start that direction at image 8, inside another
// direction's images.
constexpr FilaCriatura fria(int kind, const char* objeto, const char* nombre, double salud,
                            double ataque, double evasion, double experiencia, double oro, int item,
                            int frames, int framesCaminata) {
  return {kind,
          objeto,
          nombre,
          salud,
          ataque,
          evasion,
          experiencia,
          oro,
          item,
          frames,
          framesCaminata,
          kPeriodoComun,
          nullptr,
          0,
          false,
          false,
          0,
          0,
          0,
          0,
          Familia::Fria};
}

// Sea creatures carry no gold, drop nothing and show four of their five frames.
constexpr FilaCriatura marina(int kind, const char* objeto, const char* nombre, double salud,
                              double ataque, double evasion, double experiencia) {
  // The 5 is the step from one direction to the next and the 4 is the length of the walk cycle;
  // making them equal would either show the fifth image or shift the later directions. The first
  // of the two flags marks the kind as marine.
  return {kind, objeto, nombre,         salud,   ataque, evasion, experiencia, 0, kSinItem,
          5,    4,      kPeriodoComun,  nullptr, 0,      true,    false,       0, 0,
          0,    0,      Familia::Marina};
}

// Animals carry no gold; a wild one killed leaves at most its item.
constexpr FilaCriatura animal(int kind, const char* objeto, const char* nombre, double salud,
                              double ataque, double evasion, double experiencia, double puntosDoma,
                              int item, int frames, double periodo) {
  // The second flag makes the kind tameable and is set for the whole family, so each row needs a
  // real threshold: 0 is the value kept for kinds that cannot be tamed. The gold factor is fixed
  // at 0, which leaves the item as the only drop.
  return {kind,  objeto, nombre,     salud,  ataque,  evasion, experiencia,
          0,     item,   frames,     frames, periodo, nullptr, 0,
          false, true,   puntosDoma, 0,      0,       0,       Familia::Animal};
}

namespace k = kinds;

// clang-format off
constexpr std::array kCatalogo = {
    // Land melee: health, attack, evasion, experience, gold factor, item, frames, period, head.
    melee(k::npc_murcielago, "npc_murcielago", "Murciélago", 10, 15, 10, 15, 1, kSinItem, 2, 3.125),
    melee(k::npc_serpiente, "npc_serpiente", "Serpiente", 22, 10, 1, 20, 3, kSinItem, 3, 2.083),
    melee(k::npc_esqueleto, "npc_esqueleto", "Esqueleto", 50, 30, 30, 60, 30, kSinItem, 8, 6.25),
    melee(k::npc_bandido, "npc_bandido", "Bandido", 200, 70, 50, 300, 80, 53, 5, 6.25,
          "spr_cabeza_comerciantes"),
    melee(k::npc_esqueleto_guerrero, "npc_esqueleto_guerrero", "Esqueleto Guerrero", 150, 60, 50, 150, 80, kSinItem, 8, 6.25),
    melee(k::npc_zombie, "npc_zombie", "Zombie", 250, 100, 20, 200, 70, kSinItem, 4, 6.25),
    melee(k::npc_lord_zombie, "npc_lord_zombie", "Lord Zombie", 350, 150, 35, 350, 150, kSinItem, 4, 6.25),
    melee(k::npc_goblin, "npc_goblin", "Goblin", 600, 70, 40, 95, 0, 93, 8, 6.25),
    melee(k::npc_duende, "npc_duende", "Duende", 210, 80, 60, 160, 80, kSinItem, 8, 6.25),
    melee(k::npc_orco, "npc_orco", "Orco", 350, 100, 75, 395, 0, 9, 8, 12.5),
    melee(k::npc_hormiga_gigante, "npc_hormiga_gigante", "Hormiga Gigante", 400, 150, 150, 700, 90, kSinItem, 8, 6.25),
    melee(k::npc_asesino, "npc_asesino", "Asesino", 1000, 200, 200, 1200, 350, 1, 5, 6.25, "spr_cabeza_33"),
    melee(k::npc_ogro, "npc_ogro", "Ogro", 2000, 260, 230, 3000, 500, kSinItem, 5, 6.25),
    melee(k::npc_beholder, "npc_beholder", "Beholder", 1300, 350, 200, 2500, 300, kSinItem, 6, 6.25),
    melee(k::npc_liche, "npc_liche", "Liche", 1800, 220, 190, 3000, 800, kSinItem, 8, 6.25),
    melee(k::npc_lord_orco, "npc_lord_orco", "Lord Orco", 1500, 170, 100, 2500, 600, kSinItem, 4, 6.25),
    melee(k::npc_dragon_pequenio, "npc_dragon_pequenio", "Pequeño Dragón Rojo", 3000, 380, 250, 4500, 1500, kSinItem, 6, 6.25),
    melee(k::npc_golem, "npc_golem", "Golem", 23000, 200, 50, 75000, 4200, kSinItem, 8, 6.25),

    // Venomous: health, attack, evasion, experience, gold factor.
    venenosa(k::npc_escorpion, "npc_escorpion", "Escorpión", 32, 30, 10, 35, 6),
    venenosa(k::npc_arania, "npc_arania", "Araña", 1000, 150, 70, 1500, 200),
    venenosa(k::npc_viuda_negra, "npc_viuda_negra", "Viuda Negra", 4000, 150, 90, 6000, 1000),

    // Casters: health, attack, evasion, experience, gold factor, item, frames, spell range, head.
    hechicera(k::npc_duende_molesto, "npc_duende_molesto", "Duende Molesto", 310, 80, 60, 100, 80, kSinItem, 8, 6, 12),
    hechicera(k::npc_orco_brujo, "npc_orco_brujo", "Orco Brujo", 1200, 150, 160, 1500, 800, kSinItem, 8, 25, 35),
    hechicera(k::npc_mago_malvado, "npc_mago_malvado", "Mago Malvado", 3000, 200, 150, 4000, 1500, kSinItem, 5, 40, 60,
              "spr_cabeza_53", 27),
    hechicera(k::npc_bruja, "npc_bruja", "Bruja", 4200, 200, 250, 6000, 2200, kSinItem, 5, 63, 85, "spr_cabeza_47", 36),
    hechicera(k::npc_medusa, "npc_medusa", "Medusa", 6500, 220, 160, 15000, 2500, kSinItem, 9, 87, 98),
    hechicera(k::npc_reina_medusa, "npc_reina_medusa", "Reina Medusa", 10000, 300, 160, 30000, 3000, kSinItem, 9, 87, 98),
    hechicera(k::npc_ozgarth, "npc_ozgarth", "Ozgarth", 50000, 400, 320, 350000, 8000, 163, 12, 87, 98),

    // Cold land: health, attack, evasion, experience, gold factor, item, frames, frames walked.
    fria(k::npc_lobo_invernal, "npc_lobo_invernal", "Lobo Invernal", 6000, 150, 70, 1000, 2500, 162, 4, 4),
    fria(k::npc_oso_polar, "npc_oso_polar", "Oso Polar", 15000, 200, 100, 2000, 7000, 161, 8, 8),
    fria(k::npc_yeti, "npc_yeti", "Yeti", 17500, 210, 125, 3200, 8000, kSinItem, 8, 4),
    fria(k::npc_golem_hielo, "npc_golem_hielo", "Golem de Hielo", 20000, 220, 150, 4000, 10000, kSinItem, 5, 4),

    // Sea: health, attack, evasion, experience.
    marina(k::npc_calamar, "npc_calamar", "Calamar Gigante", 1300, 100, 150, 3000),
    marina(k::npc_galeon_fantasmal, "npc_galeon_fantasmal", "Galeón Fantasmal", 6000, 150, 425, 11000),
    marina(k::npc_leviatan, "npc_leviatan", "Leviatán", 6000, 220, 180, 10000),

    // Animals: health, attack, evasion, experience, taming threshold, item, frames, period.
    animal(k::npc_hormiga, "npc_hormiga", "Hormiga", 5, 5, 3, 5, 5, kSinItem, 3, 2.083),
    animal(k::npc_rata, "npc_rata", "Rata", 15, 10, 20, 15, 15, kSinItem, 3, 2.083),
    animal(k::npc_cuervo, "npc_cuervo", "Cuervo", 30, 25, 35, 40, 50, kSinItem, 2, 3.125),
    animal(k::npc_aguila, "npc_aguila", "Águila", 10, 15, 30, 10, 87, kSinItem, 2, 3.125),
    animal(k::npc_gallo, "npc_gallo", "Gallo", 15, 3, 3, 10, 30, 107, 8, 6.25),
    animal(k::npc_lobo, "npc_lobo", "Lobo", 75, 80, 25, 100, 162, 28, 4, 6.25),
    animal(k::npc_tortuga, "npc_tortuga", "Tortuga Gigante", 500, 90, 30, 500, 200, 98, 6, 6.25),
    animal(k::npc_jabali, "npc_jabali", "Jabalí", 515, 130, 70, 850, 250, 108, 8, 6.25),
    animal(k::npc_oso_pardo, "npc_oso_pardo", "Oso Pardo", 515, 250, 65, 800, 280, 160, 8, 6.25),
    animal(k::npc_tigre, "npc_tigre", "Tigre", 600, 200, 140, 1000, 320, kSinItem, 4, 6.25),
};
// clang-format on

constexpr int kSndHechizo = 26, kSndDescargaElectrica = 28, kSndMisilMagico = 31,
              kSndTormentaDeFuego = 34, kSndApocalipsis = 35;

// Each kind built by hechicera has one entry here, and a new caster needs both: without this one,
// hechizoCriatura returns nullptr for it although its catalogue row carries spell damage. The
// three paralysers share one animation and one sound and are told apart only by kind.
constexpr HechizoCriatura kHechizosCriaturas[] = {
    {k::npc_duende_molesto, k::dardo_magico, kSndHechizo, false},
    {k::npc_orco_brujo, k::misil_magico, kSndMisilMagico, false},
    {k::npc_mago_malvado, k::tormenta_de_fuego, kSndTormentaDeFuego, false},
    {k::npc_ozgarth, k::apocalipsis, kSndApocalipsis, false},
    {k::npc_bruja, k::descarga_electrica, kSndDescargaElectrica, true},
    {k::npc_medusa, k::descarga_electrica, kSndDescargaElectrica, true},
    {k::npc_reina_medusa, k::descarga_electrica, kSndDescargaElectrica, true},
};

}  // namespace

// nullptr is the normal answer for a creature that does not cast, so callers can use it as the
// test for casting.
const HechizoCriatura* hechizoCriatura(int kind) {
  for (const HechizoCriatura& h : kHechizosCriaturas)
    if (h.kind == kind) return &h;
  return nullptr;
}

// Scans the rows in order and returns the first match, so a kind listed twice would never reach
// its second row. The pointer refers to static data and stays valid for the whole run.
const FilaCriatura* filaCriatura(int kind) {
  for (const FilaCriatura& f : kCatalogo)
    if (f.kind == kind) return &f;
  return nullptr;
}

// Rows come grouped by family, not by kind number, so a position in the span must not be used as a
// kind.
std::span<const FilaCriatura> catalogoCriaturas() { return kCatalogo; }

// Halving is exact in binary, so ties reach the rounding intact: an attack of 15 gives 7.5 and
// then 8, while 25 gives 12.5 and then 12. At low attacks the bounds can meet: the Gallo's 3 gives
// 1.5 here and 1.95 for the maximum, both rounded to 2.
double danoMeleeMin(const FilaCriatura& fila) { return rt::roundHalfEven(fila.ataque * 0.5); }

// ataque x 65 / 100 rather than x 0.65: 0.65 has no exact binary form, and the exact halves
// (10 -> 6.5, 170 -> 110.5) must reach the rounding as exact halves.
double danoMeleeMax(const FilaCriatura& fila) { return rt::roundHalfEven(fila.ataque * 65 / 100); }

}  // namespace data
