#include "frontend/splash.h"

#include "runtime/runtime.h"

namespace game {

namespace {
// 101 falls of 0.01 (1 to -0.01), the first rise 60 frames after the last fall, 101 rises
// (-0.01 to 1), and the next screen 50 frames after the last rise: frames 1 to 310.
constexpr int kCaidas = 101, kEspera = 60, kSubidas = 101, kFinal = 50;
constexpr int kUltimaCaida = kCaidas;
constexpr int kPrimeraSubida = kUltimaCaida + kEspera;
constexpr int kUltimaSubida = kPrimeraSubida + kSubidas - 1;
constexpr int kSiguiente = kUltimaSubida + kFinal;

// The overlay in hundredths after `paso` frames.
int centesimas(int paso) {
  if (paso <= kUltimaCaida) return 100 - paso;
  if (paso < kPrimeraSubida) return -1;
  if (paso <= kUltimaSubida) return -1 + (paso - kPrimeraSubida + 1);
  return 100;
}
}  // namespace

void control_Vantrel::onCreate() {
  alpha = 1;
  image_speed = 0;
  sprite_index = rt().sprites().number("spr_Vantrel");
}

void control_Vantrel::onStep() {
  paso_ += 1;
  alpha = centesimas(static_cast<int>(paso_)) / 100.0;
  if (paso_ >= kSiguiente) rt().goToNextRoom();
}

void control_Vantrel::onDraw() {
  rt::Canvas& c = rt().canvas();
  c.sprite(sprite_index, 0, x, y);
  if (alpha > 0) {
    c.setColor(rt::kBlack);
    c.setAlpha(alpha);
    c.rect(0, 0, rt().roomWidth(), rt().roomHeight());
  }
}

}  // namespace game
