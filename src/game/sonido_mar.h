// The sea ambience: one loop whose volume follows whether the player sails.
#pragma once

#include "data/kind_numbers.h"
#include "runtime/audio.h"
#include "runtime/instance.h"

namespace game {

class sonido_mar : public rt::Instance {
  RT_KIND(sonido_mar, rt::Instance, kinds::sonido_mar)
 public:
  double sonidoMar = -1;
  bool inicioPartida = true;
  void onCreate() override;
  void onAlarm(int t) override;
  void onRoomStart() override;
  // Starts a fresh sea loop at gain 0 (the old one stopped first, so loops never stack).
  void nuevoBucle();
  void fields(rt::Fields& f) override { f("sonidoMar", sonidoMar)("inicioPartida", inicioPartida); }
};

}  // namespace game
