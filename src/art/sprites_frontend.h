// The art of the screens before the game: the studio splash, the main menu and the credits.
// They are drawn on a 600 x 360 logical screen, so the backgrounds are exactly that size.
//
// They take the fixed numbers 9100 to 9199. Every mask is the whole picture, so a tap anywhere
// on a button counts.
#pragma once

#include "runtime/sprites.h"

namespace art {

constexpr int kFirstFrontendSprite = 9100;
constexpr int kLastFrontendSprite = 9199;

constexpr int kFrontendWidth = 600;
constexpr int kFrontendHeight = 360;

constexpr int kSprVantrel = 9100;        // "spr_Vantrel", 320 x 160 studio logo, origin centre
constexpr int kSprFondoMenu = 9101;      // "spr_fondo_menu", 600 x 360 landscape, origin (0, 0)
constexpr int kSprTitulo = 9102;         // "spr_titulo", 260 x 64 game title, origin centre
constexpr int kSprBotonMenu = 9103;      // "spr_boton_menu", 200 x 36 plate, origin centre
constexpr int kSprBotonDonar = 9104;     // "spr_boton_donar", 40 x 40 heart, origin centre
constexpr int kSprOpcionSonido = 9105;   // "spr_opcion_sonido", 40 x 40 switch, origin centre
constexpr int kSprOpcionMusica = 9106;   // "spr_opcion_musica", 40 x 40 switch, origin centre
constexpr int kSprVolver = 9107;         // "spr_volver", 48 x 32 back arrow, origin centre
constexpr int kSprFondoCreditos = 9108;  // "spr_fondo_creditos", 600 x 360 plate, origin (0, 0)
constexpr int kSprBotonOpcion = 9109;    // "spr_boton_opcion", 120 x 36 plate, origin centre

// Buttons have two frames: 0 at rest, 1 highlighted or pressed. Switches: 0 on, 1 off.
constexpr int kFrameNormal = 0;
constexpr int kFrameLit = 1;

void paintFrontendSprites(rt::SpriteBank& bank);

// Adds a front-end picture of `frames` blank frames whose mask is the whole picture (a tap
// anywhere on a button counts), its origin at its centre or its top-left.
rt::Sprite& addFrontendSprite(rt::SpriteBank& bank, const char* name, int number, int w, int h,
                              int frames, bool centred);

}  // namespace art
