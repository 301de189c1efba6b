/*
 * Ends the arrival effect through the timer armed at creation.
 */
#include "hud/efectos.h"

#include "runtime/runtime.h"

namespace game {

// Whichever timer fires, the instance goes.
void efecto_login::onAlarm(int) { rt().destroy(this); }

void vibrarPantalla() {}

}  // namespace game
