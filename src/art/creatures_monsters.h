// The monsters: beasts, the undead, goblins and orcs, outlaws, casters and the giants.
//
// One sprite per kind, "spr_" + the kind's name, with 4 x N frames: frame N * d + f is walk
// frame f facing d (0 down, 1 up, 2 left, 3 right); frame 0 of a direction is the standing
// pose. The origin is the point between the feet (for fliers, the shadow under them) at the
// centre of the creature's cell; the picture is as large as the creature, feet on the origin.
// The outlaws and two casters are bodies only, ending at the neck, with a head drawn over them
// by the game, exactly like the player's bodies.
//
// These sprites take the fixed numbers 10000 to 10099.
#pragma once

#include <string>
#include <string_view>

#include "runtime/sprites.h"

namespace art {

constexpr int kFirstMonsterSprite = 10000;
constexpr int kLastMonsterSprite = 10099;

constexpr int kSprMurcielago = 10000;
constexpr int kSprSerpiente = 10001;
constexpr int kSprEsqueleto = 10002;
constexpr int kSprBandido = 10003;  // body only: "spr_cabeza_comerciantes" at (x, y - 36)
constexpr int kSprEsqueletoGuerrero = 10004;
constexpr int kSprZombie = 10005;
constexpr int kSprLordZombie = 10006;
constexpr int kSprGoblin = 10007;
constexpr int kSprDuende = 10008;
constexpr int kSprOrco = 10009;
constexpr int kSprHormigaGigante = 10010;
constexpr int kSprAsesino = 10011;  // body only: "spr_cabeza_33" at (x, y - 36)
constexpr int kSprOgro = 10012;
constexpr int kSprBeholder = 10013;
constexpr int kSprLiche = 10014;
constexpr int kSprLordOrco = 10015;
constexpr int kSprDragonPequenio = 10016;
constexpr int kSprGolem = 10017;
constexpr int kSprEscorpion = 10018;
constexpr int kSprArania = 10019;
constexpr int kSprViudaNegra = 10020;
constexpr int kSprDuendeMolesto = 10021;
constexpr int kSprOrcoBrujo = 10022;
constexpr int kSprReinaMedusa = 10023;
constexpr int kSprMagoMalvado = 10024;  // body only: "spr_cabeza_53" at (x, y - 27)
constexpr int kSprBruja = 10025;        // body only: "spr_cabeza_47" at (x, y - 36)
constexpr int kSprMedusa = 10026;
constexpr int kSprOzgarth = 10027;

// The top picture row of the bodies that end at the neck: the tall ones under a head drawn
// 36 pixels above the feet, the evil mage's under one drawn 27 above.
constexpr int kMonsterTallNeckRow = 17, kMonsterLowNeckRow = 26;

// The heads those bodies wear, as the creatures draw them: copies of the character heads with
// their rim inked like every creature's (art/creatures_kit.h), so that an outlaw reads on the
// ground like a beast does. They take the fixed numbers 10750 to 10759.
constexpr int kFirstCreatureHeadSprite = 10750;
constexpr int kLastCreatureHeadSprite = 10759;
// The heads, in the order of their copies' numbers.
inline constexpr const char* kCreatureHeads[] = {"spr_cabeza_comerciantes", "spr_cabeza_33",
                                                 "spr_cabeza_53", "spr_cabeza_47"};
// The inked copy's name for a character head's: "spr_cabeza_33" gives "spr_cabeza_33_criatura".
std::string cabezaDeCriatura(std::string_view cabeza);

void paintMonsterSprites(rt::SpriteBank& bank);

}  // namespace art
