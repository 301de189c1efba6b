// Registers the front-end sprites; each picture's painter lives in its own frontend_*.cpp.
#include "art/sprites_frontend.h"

#include "art/frontend_painters.h"
#include "art/painter.h"

namespace art {

// Registers each front-end picture in the sprite bank and has a painter draw straight into its
// frames. The family painter gets every sprite through one helper, which settles the origin.
// Single-frame pictures are handled one by one, two-state buttons through a table.
rt::Sprite& addFrontendSprite(rt::SpriteBank& bank, const char* name, int number, int w, int h,
                              int frames, bool centred) {
  // Halves are whole pixels: a centred 200 x 36 plate gets origin (100, 18).
  return addBoxedSprite(bank, name, number, w, h, centred ? w / 2 : 0, centred ? h / 2 : 0, frames);
}

void paintFrontendSprites(rt::SpriteBank& bank) {
  using namespace frontend;
  paintLogo(addFrontendSprite(bank, "spr_Vantrel", kSprVantrel, kLogoW, kLogoH, 1, true).frames[0]);
  paintMenuBackground(addFrontendSprite(bank, "spr_fondo_menu", kSprFondoMenu, kFrontendWidth,
                                        kFrontendHeight, 1, false)
                          .frames[0]);
  paintTitle(
      addFrontendSprite(bank, "spr_titulo", kSprTitulo, kTitleW, kTitleH, 1, true).frames[0]);

  using Painter = void (*)(rt::Image&, bool);
  struct Button {
    const char* name;
    int number, w, h;
    // Takes no size, so paintMenuButton can serve both the 200 and the 120 wide plate.
    Painter paint;
    bool onFirst = false;
  };
  // A number already taken by another sprite makes sprite_catalogue stop with an error.
  const Button buttons[] = {
      {"spr_boton_menu", kSprBotonMenu, 200, 36, paintMenuButton},
      {"spr_boton_opcion", kSprBotonOpcion, 120, 36, paintMenuButton},
      {"spr_boton_donar", kSprBotonDonar, 40, 40, paintDonate},
      {"spr_opcion_sonido", kSprOpcionSonido, 40, 40, paintSoundSwitch, true},
      {"spr_opcion_musica", kSprOpcionMusica, 40, 40, paintMusicSwitch, true},
      {"spr_volver", kSprVolver, 48, 32, paintBack},
  };
  for (const Button& b : buttons) {
    rt::Sprite& s = addFrontendSprite(bank, b.name, b.number, b.w, b.h, 2, true);
    // The switches show frame 0 while on and frame 1 while off; buttons 0 at rest, 1 lit.
    b.paint(s.frames[0], b.onFirst);
    // The flag flips between frames: plain buttons are painted with false then true, switches with
    // true then false.
    b.paint(s.frames[1], !b.onFirst);
  }
  paintCreditsBackground(addFrontendSprite(bank, "spr_fondo_creditos", kSprFondoCreditos,
                                           kFrontendWidth, kFrontendHeight, 1, false)
                             .frames[0]);
}

}  // namespace art
