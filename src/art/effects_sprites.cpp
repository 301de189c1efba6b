// The table of effect pictures: name, number, size, origin, length and painter of each.
#include "art/effects.h"

#include "art/painter.h"

namespace art {

namespace {

// Bursts on the body centre their light 22 pixels above the feet, at a character's chest; the
// missile's blast is the largest of them.
constexpr AnimatedSprite kEffects[] = {
    {"spr_efecto_subir_lvl", kSprEfectoSubirLvl, 64, 96, 32, 80, 16, fx::paintLevelUp},
    {"spr_efecto_login", kSprEfectoLogin, 48, 80, 24, 70, 12, fx::paintArrival},
    {"spr_curar_veneno", kSprCurarVeneno, 48, 64, 24, 56, 12, fx::paintPoisonCure},
    {"spr_curar_heridas_leves", kSprCurarHeridasLeves, 48, 64, 24, 56, 10, fx::paintLightHeal},
    {"spr_curar_heridas_graves", kSprCurarHeridasGraves, 48, 64, 24, 56, 12, fx::paintHeavyHeal},
    {"spr_dardo_magico", kSprDardoMagico, 48, 48, 24, 46, 8, fx::paintDartBurst},
    {"spr_flecha_magica", kSprFlechaMagica, 48, 48, 24, 46, 10, fx::paintVioletBurst},
    {"spr_flecha_electrica", kSprFlechaElectrica, 48, 48, 24, 46, 10, fx::paintElectricBurst},
    {"spr_misil_magico", kSprMisilMagico, 64, 64, 32, 54, 10, fx::paintMissileBurst},
    {"spr_tormenta_de_fuego", kSprTormentaDeFuego, 64, 80, 32, 70, 14, fx::paintFirestorm},
    {"spr_descarga_electrica", kSprDescargaElectrica, 48, 96, 24, 88, 10, fx::paintLightning},
    {"spr_apocalipsis", kSprApocalipsis, 80, 80, 40, 62, 16, fx::paintApocalypse},
    {"spr_paralizar", kSprParalizar, 48, 64, 24, 56, 12, fx::paintBindingRings},
    {"spr_inmovilizar", kSprInmovilizar, 48, 64, 24, 56, 12, fx::paintChains},
};

}  // namespace

void paintEffectSprites(rt::SpriteBank& bank) { addAnimatedSprites(bank, kEffects); }

}  // namespace art
