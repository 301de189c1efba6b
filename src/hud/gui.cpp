#include "hud/gui.h"

#include <string>

#include "runtime/runtime.h"
#include "world/memoria_mundo.h"

namespace game {

void gui::onDraw() {
  auto* l = rt().the<limpieza_mundo>();
  if (!l || l->contando < 0.5) return;
  const rt::View& v = rt().view(0);
  std::string t = l->segundos > 0
                      ? "Limpieza de mundo en: " + std::to_string(static_cast<int>(l->segundos)) + "s"
                      : "Limpiando mundo...";
  rt::Canvas& c = rt().canvas();
  c.setFont(rt::Font::Bold7);
  c.setHAlign(rt::HAlign::Right);
  c.setVAlign(rt::VAlign::Bottom);
  c.setColor({0, 0, 0});
  c.text(v.x + v.w - 5, v.y + v.h - 5, t);
  c.setColor({255, 255, 255});
  c.text(v.x + v.w - 6, v.y + v.h - 6, t);
}

}  // namespace game
