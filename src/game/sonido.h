// The one operation that starts a sound effect, anywhere in the game.
#pragma once

#include "runtime/audio.h"

namespace rt {
class Instance;
class Runtime;
}  // namespace rt

namespace game {

// The numbers of the sound effects that more than one file plays.
inline constexpr int kSndHechizo = 26, kSndLogin = 30, kSndSubirNivel = 36, kSndDados = 37;
inline constexpr int kSndInmovilizar = 27, kSndTormentaDeFuego = 34;
inline constexpr int kSndFallo = 40, kSndGolpe = 41, kSndGolpeCriatura = 42, kSndGolpePersona = 43;
inline constexpr int kSndPocion = 32, kSndMuerte = 38;
inline constexpr int kSndPasoTierra = 47, kSndPasoAgua = 48, kSndEscudo = 49;

// Plays sound `sonido` once or looped (`enBucle`); `forzar` plays it with the sound switch off.
// Nothing plays during a pause, or when the caller stands well outside the view. Returns the
// handle, or -1 when nothing started.
rt::SoundHandle reproducirSonido(rt::Runtime& r, int sonido, bool enBucle, bool forzar);
// Plays sound `sonido` once as `quien`, so that its distance from the view counts.
void sonar(rt::Instance& quien, int sonido);

// A simulated player's footstep at the end of each grid step, run as that player: on water
// while it sails, else on land; silent when it cannot have moved.
void reproducirPaso(rt::Runtime& r, bool enBarca);

}  // namespace game
