// The pause: while it exists the world is asleep. Every instance but the pause and the nine
// global controllers is deactivated, so nothing moves and no timer counts, and the sounds,
// weather and music that ask whether the game is paused stay quiet. For now it shows a plain
// plate and any tap resumes; the statistics, the world map, saving and leaving to the menu
// come with the saved games.
#pragma once

#include "data/kind_numbers.h"
#include "runtime/instance.h"

namespace rt {
class KindRegistry;
}

namespace game {

class pausa : public rt::Instance {
  RT_KIND(pausa, rt::Instance, kinds::pausa)
 public:
  void onCreate() override;
  void onBeginStep() override;
  void onStep() override;
  void onAlarm(int t) override;
  void onDraw() override;

 private:
  void dormirMundo();
  void reanudar();
};

void registerPausaKinds(rt::KindRegistry& k);

inline constexpr const char* kTextoPausa = "Pausa";

}  // namespace game
