/*
 * Keeps the options panel near the view's upper right, turns a new touch into a row, flips that
 * row's option, applies it and saves. Drawing reads the same options again, so a flipped value
 * shows at the next draw. Touch bands and drawn rows share kFila but start from separate offsets,
 * which must be changed together.
 */
#include "game/panel_opciones.h"

#include "art/hud_opciones.h"
#include "game/botones_hud.h"
#include "game/controllers.h"
#include "game/mensajes.h"
#include "game/toques.h"
#include "runtime/runtime.h"
#include "map/mapas_mundo.h"

namespace game {

namespace {
constexpr double kAnclaDesdeDerecha = 26, kAnclaBajada = 36, kTickDesdeDerecha = 119,
                 kTickBajada = 11;
constexpr double kFila = 16, kFinPrimeraFila = 20;
constexpr int kFilaCiudades = 7, kFilasPanel = 9;

bool mostrado(rt::Runtime& r) {
  auto* c = r.the<configuracion>();
  return c && c->mostrado;
}
}  // namespace

void panel_opciones::onCreate() {
  visible = false;
  sprite_index = art::kSprPanelOpciones;  // its box is the panel's touch area
  image_speed = 0;
}

// Rows end 20, 36, 52 and so on below the view's top: a touch 30 down gives row 1, one at exactly
// 20 still row 0. Past the last row's end, at 148, the result is kFilasPanel, meaning no row.
int panel_opciones::filaBajo(double ty) const {
  double vy = rt().view(0).y;
  for (int k = 0; k < kFilasPanel; ++k)
    if (ty <= vy + kFinPrimeraFila + kFila * k) return k;
  return kFilasPanel;
}

void panel_opciones::onStep() {
  rt::Runtime& r = rt();
  const rt::View& v = r.view(0);
  // The panel follows the view even while hidden, so its touch area is already in place when
  // shown.
  x = v.x + v.w - kAnclaDesdeDerecha;
  y = v.y + kAnclaBajada;
  if (!mostrado(r)) return;
  nuevoToque(*this, [&](const rt::TouchPoint& t) {
    int fila = filaBajo(t.roomY);
    auto* o = r.the<opciones>();
    if (double* valor = o && fila < kFilasPanel ? o->opcion(fila) : nullptr) {
      *valor = *valor > 0.5 ? 0 : 1;
      aplicarOpcion(fila);
      if (fila == kFilaCiudades && esZonaSegura())
        mostrarInfo(rt(), "Volvé a entrar al mapa para ver los cambios");
    }
    guardarOpciones();  // a tap below the last row still writes the file
  });
}

void panel_opciones::dibujarEnGui() {
  rt::Runtime& r = rt();
  rt::Canvas& c = r.canvas();
  const rt::View& v = r.view(0);
  c.sprite(art::kSprPanelOpciones, 0, x, y, 1, 1, 0, rt::kWhite, 1);
  auto* o = r.the<opciones>();
  c.setFont(rt::Font::Bold7);
  c.setHAlign(rt::HAlign::Left);
  c.setVAlign(rt::VAlign::Middle);
  for (int k = 0; k < kFilasPanel; ++k) {
    // Row 2 is drawn 43 below the view's top, inside its touch band of 36 to 52.
    double fy = v.y + kTickBajada + kFila * k;
    double* valor = o ? o->opcion(k) : nullptr;
    if (valor && *valor > 0.5)
      c.sprite(art::kSprTick, 0, v.x + v.w - kTickDesdeDerecha, fy, 1, 1, 0, rt::kWhite, 1);
    // A black copy one pixel right and down goes first, as the label's shadow.
    c.setColor({0, 0, 0});
    c.text(v.x + v.w - kTickDesdeDerecha + 15, fy + 6, kNombresOpciones[k]);
    c.setColor(valor && *valor > 0.5 ? rt::Color{240, 232, 210} : rt::Color{150, 144, 136});
    c.text(v.x + v.w - kTickDesdeDerecha + 14, fy + 5, kNombresOpciones[k]);
  }
}

}  // namespace game
