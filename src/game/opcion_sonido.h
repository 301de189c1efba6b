// The main menu's sound and music switches, kept in "opciones.ini".
#pragma once

#include "data/kind_numbers.h"
#include "runtime/instance.h"

namespace game {

// What the two switches share: read at program start, shown on the main menu only (frame 0
// on, frame 1 off), flipped by a press there and written back to the options file.
class interruptor_menu : public rt::Instance {
 public:
  void onRoomStart() override { mostrar(); }
  void onTouchPressed() override;

 protected:
  void iniciar(double x, double y, const char* sprite);
  void mostrar();
  virtual const char* clave() const = 0;
  virtual bool& valor() = 0;
  virtual void alCambiar(bool encendido) = 0;
};

class opcion_sonido : public interruptor_menu {
  RT_KIND(opcion_sonido, rt::Instance, kinds::opcion_sonido)
 public:
  bool sonidoActivado = true;
  void onCreate() override;
  void fields(rt::Fields& f) override { f("sonidoActivado", sonidoActivado); }

 protected:
  const char* clave() const override { return "sonidoActivado"; }
  bool& valor() override { return sonidoActivado; }
  void alCambiar(bool encendido) override;
};

class opcion_musica : public interruptor_menu {
  RT_KIND(opcion_musica, rt::Instance, kinds::opcion_musica)
 public:
  bool musicaActivada = true;
  void onCreate() override;
  void fields(rt::Fields& f) override { f("musicaActivada", musicaActivada); }

 protected:
  const char* clave() const override { return "musicaActivada"; }
  bool& valor() override { return musicaActivada; }
  void alCambiar(bool encendido) override;
};

// The switches as the rest of the game reads them (on when no switch exists yet).
bool sonidoActivado();
bool musicaActivada();

}  // namespace game
