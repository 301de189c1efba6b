// What the creation screen's controls share: they live across the visit to the name screen
// (persistent instances) and act and draw only while the creation screen is the room.
#pragma once

#include "runtime/instance.h"

namespace game {

// A control of the creation screen: persistent across the name screen, pressable and drawn
// only on the creation screen. Not a kind of its own: each control is its own kind.
class control_creacion : public rt::Instance {
 public:
  void onTouchPressed() override;
  void onDraw() override;
  void onRoomStart() override;
  // What a press does.
  virtual void alPresionar() {}
  // What the control draws besides its own picture.
  virtual void dibujarTextos() {}

 protected:
  // Persistent, still, showing frame 0 of the sprite of that name.
  void prepararControl(const char* sprite);
};

// Whether the creation screen is the current room.
bool enPantallaCreacion();
// Run at every room start by each control: outside the creation and name screens the
// creation state has no use, so it ends, and a later entry starts from the defaults.
void terminarFueraDeCreacion(rt::Instance& control);
// The sprite of that name, or -1 (drawn as nothing) while the art has not been painted.
int spriteCreacion(const char* nombre);
// Draws a head, or the bank's placeholder when the bank has no such sprite.
void dibujarCabeza(int sprite, double x, double y);

}  // namespace game
