// The window's audio on SDL's dummy driver (or on none at all): nothing opens before start(),
// sounds asked for early wait and then play, footsteps are dropped instead, and a track is let
// go once nothing plays it or is about to.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "art/sound_bank.h"
#include "platform/sdl/sdl_audio.h"
#include "runtime/log.h"

namespace sdl_audio_tests {

using platform::SdlAudio;

constexpr double kFrameMs = 1000.0 / 60;
constexpr int kEfecto = 3, kPaso = 4, kPista = 10, kOtraPista = 11, kTercera = 12;

// Long loops, so that a sound started on the dummy device is still playing when looked at.
art::SoundBank testBank() {
  art::SoundBank bank;
  auto tone = [] { return std::vector<int16_t>(art::kSampleRate, 1000); };
  bank.addLazy(kEfecto, "snd_efecto", art::kSampleRate, true, tone);
  bank.addLazy(kPaso, "snd_paso", art::kSampleRate, false, tone);
  for (int n : {kPista, kOtraPista, kTercera})
    bank.addLazy(n, "snd_pista" + std::to_string(n), art::kSampleRate, true, tone, true);
  return bank;
}

// The driver for the next device opened: SDL reads it when the audio starts. SDL_mixer marks a
// pause with SDL's tick count, so the clock is started first: a pause at tick 0 would not hold.
struct Driver {
  explicit Driver(const char* name) {
    if (const char* old = std::getenv("SDL_AUDIODRIVER")) before = old;
    setenv("SDL_AUDIODRIVER", name, 1);
    SDL_GetTicks();
    SDL_Delay(2);
  }
  ~Driver() {
    if (before.empty())
      unsetenv("SDL_AUDIODRIVER");
    else
      setenv("SDL_AUDIODRIVER", before.c_str(), 1);
  }
  std::string before;
};

// Steps the backend a frame at a time until `done`: the worker opens the device and renders on
// a thread of its own. False after ten seconds.
bool until(SdlAudio& a, const std::function<bool()>& done) {
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < end) {
    a.advance(kFrameMs);
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

int channelsPlaying(const SdlAudio& a) { return a.silent() ? 0 : Mix_Playing(-1); }

TEST(SdlAudio, SoundsAskedForBeforeStartWaitWithTheirStateAndFootstepsAreDropped) {
  Driver dummy("dummy");
  art::SoundBank bank = testBank();
  rt::Log log;
  SdlAudio a(bank);
  a.setLog(&log);
  a.dropWhenLate({kPaso});
  rt::SoundHandle efecto = a.play(kEfecto, true);
  rt::SoundHandle paso = a.play(kPaso, false);
  rt::SoundHandle parado = a.play(kEfecto, true);
  a.setGain(efecto, 0.5, 0);
  a.pause(efecto);
  a.stop(parado);
  for (int i = 0; i < 30; ++i) a.advance(kFrameMs);

  EXPECT_TRUE(a.silent()) << "nothing opens before start()";
  EXPECT_FALSE(bank.ready(kEfecto)) << "nothing is rendered before start()";
  EXPECT_TRUE(a.isPlaying(efecto));
  EXPECT_TRUE(a.isPaused(efecto));
  EXPECT_DOUBLE_EQ(a.gain(efecto), 0.5);
  EXPECT_FALSE(a.isPlaying(paso));
  EXPECT_FALSE(a.isPlaying(parado));
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0], "sonido descartado, el audio aún no estaba listo: 4");

  a.start();
  ASSERT_TRUE(until(a, [&] { return channelsPlaying(a) == 1; }))
      << "the waiting sound starts once the device is open and its samples are made";
  EXPECT_TRUE(a.isPaused(efecto)) << "and keeps the state it was given while it waited";
  EXPECT_DOUBLE_EQ(a.gain(efecto), 0.5);
  a.resume(efecto);
  EXPECT_FALSE(a.isPaused(efecto));
  EXPECT_TRUE(until(a, [&] { return bank.ready(kPaso); })) << "every effect is made ahead";
  rt::SoundHandle tarde = a.play(kPaso, false);
  EXPECT_TRUE(a.isPlaying(tarde)) << "a footstep plays once the audio is ready";
  EXPECT_EQ(log.lines().size(), 1u);
}

TEST(SdlAudio, ATrackIsLetGoOnceNothingPlaysItOrIsAboutTo) {
  Driver dummy("dummy");
  art::SoundBank bank = testBank();
  SdlAudio a(bank);
  a.start();
  rt::SoundHandle pista = a.play(kPista, true);
  ASSERT_TRUE(until(a, [&] { return channelsPlaying(a) == 1; }));
  EXPECT_TRUE(bank.ready(kPista));
  a.stop(pista);
  a.advance(kFrameMs);
  EXPECT_FALSE(bank.ready(kPista)) << "stopped, the track's samples go";

  // A prepared track stays made until two newer ones are prepared.
  a.prepare(kPista);
  ASSERT_TRUE(until(a, [&] { return bank.ready(kPista); }));
  a.prepare(kOtraPista);
  ASSERT_TRUE(until(a, [&] { return bank.ready(kOtraPista); }));
  for (int i = 0; i < 10; ++i) a.advance(kFrameMs);
  EXPECT_TRUE(bank.ready(kPista));
  a.prepare(kTercera);
  ASSERT_TRUE(until(a, [&] { return bank.ready(kTercera); }));
  EXPECT_FALSE(bank.ready(kPista));
  EXPECT_TRUE(bank.ready(kOtraPista));

  // Played, a prepared track starts at once and goes when it ends.
  rt::SoundHandle otra = a.play(kOtraPista, true);
  EXPECT_TRUE(a.isPlaying(otra));
  EXPECT_EQ(channelsPlaying(a), 1);
  a.stopAll();
  a.prepare(kPista);
  a.prepare(kTercera);
  a.advance(kFrameMs);
  EXPECT_FALSE(bank.ready(kOtraPista));
}

TEST(SdlAudio, WithoutADeviceWaitingSoundsGoOnSilentlyAndEndAfterTheirLength) {
  Driver none("no_such_driver");
  art::SoundBank bank = testBank();
  SdlAudio a(bank);
  rt::SoundHandle once = a.play(kPaso, false);  // one second long
  rt::SoundHandle looped = a.play(kEfecto, true);
  a.setGain(looped, 0.25, 0);
  a.start();
  ASSERT_TRUE(until(a, [&] { return !a.isPlaying(once); }));
  EXPECT_TRUE(a.isPlaying(looped));
  EXPECT_DOUBLE_EQ(a.gain(looped), 0.25);
  rt::SoundHandle later = a.play(kPista, true);
  EXPECT_TRUE(a.isPlaying(later));
  EXPECT_GT(later, looped) << "handles are never reused";
  a.stop(later);
  EXPECT_FALSE(a.isPlaying(later));
  for (int n : bank.numbers()) EXPECT_FALSE(bank.ready(n)) << "silence needs no samples: " << n;
}

}  // namespace sdl_audio_tests
