/*
 * Plays one music track at a time and scatters ambient sounds, driven by three alarms. A room
 * start puts the room's track in nuevaMusica; if it differs from the current one, the old track
 * fades and the change alarm is armed, which stops the old handle and starts the new track. The
 * ambient alarm runs apart from these and re-arms itself.
 */
#include "world/control_musica.h"

#include "data/music_table.h"
#include "game/opcion_sonido.h"
#include "runtime/runtime.h"
#include "game/pausa_activa.h"
#include "map/map_predicates.h"
#include "game/sonido.h"

namespace game {

namespace {
constexpr int kTema = 0, kCambio = 1, kAmbiente = 3;  // timers
constexpr int kSndTema = 1;
constexpr double kGanancia = 0.5;
constexpr double kFundido = 3000;      // ms, the old track fades out
constexpr double kEsperaCambio = 180;  // frames until the new track starts
constexpr double kEsperaTema = 30;
}  // namespace

void control_musica::onCreate() {
  persistent = true;
  musicaAnterior = indxMusicaAnterior = nuevaMusica = -1;
  if (musicaActivada()) {
    alarm[kTema] = kEsperaTema;
    rt().audio().prepare(kSndTema);
  }
  // Armed even with music off, since the alarm tests the switch itself and so notices a later
  // change.
  alarm[kAmbiente] = 1;
}

void control_musica::onRoomStart() {
  if (!musicaActivada() || !esMapaJugable()) return;
  nuevaMusica = data::musicaDeRoom(rt().room());
  // A room with the same track as the last skips this, so the music runs on without a restart.
  if (indxMusicaAnterior < 0 || indxMusicaAnterior != nuevaMusica) {
    rt().audio().setGain(static_cast<rt::SoundHandle>(musicaAnterior), 0, kFundido);
    // The fade counts milliseconds, this wait frames: 180 frames match 3000 ms at 60 frames a
    // second.
    alarm[kCambio] = kEsperaCambio;
    rt().audio().prepare(static_cast<int>(nuevaMusica));  // made while the old one fades
  }
}

void control_musica::onAlarm(int t) {
  rt::Audio& audio = rt().audio();
  if (t == kTema) {
    audio.stopAll();
    indxMusicaAnterior = kSndTema;
    musicaAnterior = audio.play(kSndTema, false);
    audio.setGain(static_cast<rt::SoundHandle>(musicaAnterior), kGanancia, 0);
    rt().soundLog().track(kSndTema);
  } else if (t == kCambio) {
    if (musicaAnterior >= 0) audio.stop(static_cast<rt::SoundHandle>(musicaAnterior));
    indxMusicaAnterior = nuevaMusica;
    if (musicaActivada() && noEstaEnPausa(rt()) && esMapaJugable()) {
      musicaAnterior = audio.play(static_cast<int>(nuevaMusica), true);
      audio.setGain(static_cast<rt::SoundHandle>(musicaAnterior), kGanancia, 0);
      rt().soundLog().track(static_cast<int>(nuevaMusica));
    }
  } else if (t == kAmbiente) {
    if (musicaActivada() && noEstaEnPausa(rt()) && esMapaJugable() && esMapaDescubierto()) {
      // One of the five ambient sounds, each as likely; the music switch governs it.
      int n = 50 + static_cast<int>(rt().random().amount(0, 5));
      rt::SoundHandle h = reproducirSonido(rt(), n, false, true);
      audio.setGain(h, kGanancia, 0);
    }
    // Outside the check, so a failed check skips one sound without ending the chain.
    alarm[kAmbiente] = rt().random().uniform(120, 300);
  }
}

}  // namespace game
