// The speech bubble of a town character: a plate sized to its wrapped text, standing where it
// was made for its time.
#include <algorithm>

#include "art/hud_mensajes.h"
#include "game/colores.h"
#include "game/mensajes.h"
#include "runtime/runtime.h"

namespace game {

namespace {
constexpr double kAlturaMsg = 56;
constexpr int kCuentaMsg = 0, kFinMsg = 1;  // timers: start of the countdown, its end
}  // namespace

// A character's new bubble replaces its old one, which stands at the very same spot.
void msg::onCreate() {
  // Just under the overlay, which draws at the texts' depth too: a panel opened by the same tap
  // covers the greeting rather than the greeting its lines.
  depth = kProfundidadTextos + 1;
  rt().forEach<msg>([&](msg& otro) {
    if (&otro != this && otro.x == x && otro.y == y) rt().destroy(&otro);
  });
  alarm[kCuentaMsg] = 2;
}

void msg::onAlarm(int timer) {
  if (timer == kCuentaMsg) {
    // A count below one frame would switch the timer off and keep the bubble for good.
    if (tiempo < 1)
      rt().destroy(this);
    else
      alarm[kFinMsg] = tiempo;
  } else if (timer == kFinMsg) {
    rt().destroy(this);
  }
}

void msg::onDraw() {
  if (desc.empty()) return;
  rt::Canvas& c = rt().canvas();
  c.setFont(rt::Font::Bold7);
  std::vector<std::string> renglones = c.wrap(desc, kAnchoMsg);
  double ancho = 0;
  for (const std::string& r : renglones) ancho = std::max(ancho, c.textWidth(r));
  if (rt().sprites().has(art::kBubbleSpriteName))
    c.sprite(rt().sprites().number(art::kBubbleSpriteName),
             art::bubbleFrame(ancho, static_cast<int>(renglones.size())), x, y);
  c.setHAlign(rt::HAlign::Center);
  c.setVAlign(rt::VAlign::Bottom);
  c.setColor({0, 0, 0});
  c.textExt(x + 1, y - kAlturaMsg - 1, desc, kRenglonMsg, kAnchoMsg);
  c.setColor(kBlanco);
  c.textExt(x, y - kAlturaMsg, desc, kRenglonMsg, kAnchoMsg);
}

msg* mostrarMsg(const rt::Instance& quien, const std::string& desc, double tiempo) {
  auto* m = quien.rt().create<msg>(quien.x, quien.y);
  if (!m) return nullptr;
  m->desc = desc;
  m->tiempo = tiempo;
  return m;
}

}  // namespace game
