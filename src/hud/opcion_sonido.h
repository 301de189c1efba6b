// The main menu's sound and music switches, kept in "opciones.ini".
#pragma once

#include "data/kind_numbers.h"
#include "runtime/instance.h"

namespace game {

class opcion_sonido : public rt::Instance {
  RT_KIND(opcion_sonido, rt::Instance, kinds::opcion_sonido)
 public:
  double sonidoActivado = 1;
  void onCreate() override;
  void onRoomStart() override;
  void onTouchPressed() override;
  void fields(rt::Fields& f) override { f("sonidoActivado", sonidoActivado); }
};

class opcion_musica : public rt::Instance {
  RT_KIND(opcion_musica, rt::Instance, kinds::opcion_musica)
 public:
  double musicaActivada = 1;
  void onCreate() override;
  void onRoomStart() override;
  void onTouchPressed() override;
  void fields(rt::Fields& f) override { f("musicaActivada", musicaActivada); }
};

// The switches as the rest of the game reads them (on when no switch exists yet).
bool sonidoActivado();
bool musicaActivada();

}  // namespace game
