// The game: an SDL window running the runtime at a fixed 60 frames per second.
#include <SDL.h>

#include <chrono>
#include <iostream>
#include <memory>
#include <thread>

#include "art/sound_bank.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_platform.h"
#include "runtime/runtime.h"
#include "game/sonido.h"
#include "app/background_sprites.h"
#include "app/game.h"

int main(int, char**) {
  // Only the recipes: the audio makes its sounds on its own thread once it is started.
  art::SoundBank sounds = art::makeDefaultBank();
  auto audio = std::make_unique<platform::SdlAudio>(sounds);
  platform::SdlAudio& sonido = *audio;
  // A footstep heard late sounds wrong; any other sound is better late than never.
  sonido.dropWhenLate({game::kSndPasoTierra, game::kSndPasoAgua});
  platform::SdlPlatform platform(std::move(audio));
  if (!platform.ok()) return 1;
  rt::Storage storage(platform::SdlPlatform::storageFolder());
  rt::KindRegistry kinds;
  rt::SpriteBank sprites;
  game::registerKinds(kinds);
  game::BackgroundSprites painter(sprites);
  rt::Runtime runtime(platform, storage, kinds, sprites);
  runtime.canvas().setMetrics(&platform.fonts());
  runtime.log().setEcho(true);
  runtime.setFramesWaitForWorker(false);  // a save is written beside the frames, never in one
  sonido.setLog(&runtime.log());
  game::registerRooms(runtime);
  game::programStart(runtime);
  runtime.collect();

  using clock = std::chrono::steady_clock;
  const auto tick = std::chrono::nanoseconds(1'000'000'000 / rt::kFramesPerSecond);
  auto next = clock::now();
  while (!platform.exitRequested()) {
    painter.collect();
    runtime.runFrame();
    // After the first frame, which paints only what it shows and plays nothing yet.
    painter.start();
    sonido.start();
    next += tick;
    auto now = clock::now();
    if (next > now)
      std::this_thread::sleep_until(next);
    else if (now - next > 5 * tick)
      next = now;  // too far behind (the window was dragged, say): do not race to catch up
  }
  runtime.worker().waitIdle();  // a save under way is in place before the program ends
  return 0;
}
