/*
 * Draws the two pieces the central panels share, the plate and the selected row's bar, at one
 * common opacity.
 */
#include "game/marco_panel.h"

namespace game {

void dibujarMarcoPanel(rt::Canvas& c, int sprite, int frame, double ox, double oy) {
  c.sprite(sprite, frame, ox, oy, 1, 1, 0, rt::kWhite, kOpacidadPanelCentral);
}

void dibujarBarraFila(rt::Canvas& c, double ox, double oy, int x1, int x2, int fila) {
  namespace cm = art::comercio;
  static constexpr rt::Color kGrisBarra{128, 128, 128};
  c.setColor(kGrisBarra);
  c.setAlpha(kOpacidadPanelCentral);
  // The bar starts one pixel above its row: fila 0 at kFilasY - 1, fila 1 one kFila lower.
  c.rect(ox + x1, oy + cm::kFilasY - 1 + cm::kFila * fila, ox + x2,
         oy + cm::kFilasY - 1 + cm::kFila * (fila + 1));
  c.setColor(rt::kWhite);
  c.setAlpha(1);
}

}  // namespace game
