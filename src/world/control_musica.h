// The music: the main menu's theme, one track per map region, and ambient sounds.
#pragma once

#include "data/kind_numbers.h"
#include "runtime/instance.h"

namespace game {

class control_musica : public rt::Instance {
  RT_KIND(control_musica, rt::Instance, kinds::control_musica)
 public:
  double musicaAnterior = -1;      // handle of the playing track
  double indxMusicaAnterior = -1;  // sound number of the current track
  double nuevaMusica = -1;         // track chosen at the last room start
  void onCreate() override;
  void onAlarm(int t) override;
  void onRoomStart() override;
  void fields(rt::Fields& f) override {
    f("musicaAnterior", musicaAnterior)("indxMusicaAnterior", indxMusicaAnterior)("nuevaMusica",
                                                                                  nuevaMusica);
  }
};

}  // namespace game
