// Registers the creation and name screens' sprites; their painters live in the other
// frontend_creation_*.cpp files.
#include "art/frontend_creation.h"
#include "art/sprites_frontend.h"

namespace art {

// Fills the bank with the creation and name screens' art: each sprite is added first, which yields
// its blank frames, and a painter then draws straight into them. Backgrounds get one frame,
// controls a normal and a lit one, and the portraits one per class.
void paintCreationSprites(rt::SpriteBank& bank) {
  using namespace frontend;
  paintCreationBackground(addFrontendSprite(bank, "spr_fondo_crearPJ", kSprFondoCrearPJ,
                                            kFrontendWidth, kFrontendHeight, 1, false)
                              .frames[0]);
  paintNameBackground(addFrontendSprite(bank, "spr_fondo_nombrePJ", kSprFondoNombrePJ,
                                        kFrontendWidth, kFrontendHeight, 1, false)
                          .frames[0]);

  struct Control {
    const char* name;
    int number, w, h;
    // A plain function pointer, so the lambdas in the table must capture nothing; they exist to
    // fix the arrow's direction, which this signature has no room for.
    void (*paint)(rt::Image&, bool lit);
  };
  const Control controls[] = {
      {"spr_flecha_crear_izq", kSprFlechaIzq, 16, 18,
       [](rt::Image& i, bool lit) { paintSelectorArrow(i, false, lit); }},
      {"spr_flecha_crear_der", kSprFlechaDer, 16, 18,
       [](rt::Image& i, bool lit) { paintSelectorArrow(i, true, lit); }},
      {"spr_flecha_skill_izq", kSprFlechaSkillIzq, 10, 12,
       [](rt::Image& i, bool lit) { paintSkillArrow(i, false, lit); }},
      {"spr_flecha_skill_der", kSprFlechaSkillDer, 10, 12,
       [](rt::Image& i, bool lit) { paintSkillArrow(i, true, lit); }},
      {"spr_dados", kSprDados, 44, 26, paintDice},
      {"spr_campo_nombre", kSprCampoNombre, 200, 28, paintNameField},
      {"spr_boton_crear", kSprBotonCrear, 120, 30, paintCreateButton},
  };
  for (const Control& c : controls) {
    rt::Sprite& s = addFrontendSprite(bank, c.name, c.number, c.w, c.h, kCreationFrames, true);
    // The same painter draws both states at the same size, so kCreationFrames must cover both
    // indices.
    c.paint(s.frames[kFrameNormal], false);
    c.paint(s.frames[kFrameLit], true);
  }

  rt::Sprite& fotos = addFrontendSprite(bank, "spr_foto_clase", kSprFotoClase, creation::kPortraitW,
                                        creation::kPortraitH, 9, false);
  // The frame index is the class number. A tenth class needs the frame count, this bound and the
  // painter table in paintClassPortrait raised together, as that function draws nothing for
  // numbers outside its table.
  for (int clase = 0; clase < 9; ++clase) paintClassPortrait(fotos.frames[clase], clase);
}

}  // namespace art
