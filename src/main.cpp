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
#include "app/background_sprites.h"
#include "app/game.h"

int main(int, char**) {
  art::SoundBank sounds = art::makeDefaultBank();
  // The music renders in the background so that no room change waits for a track.
  std::thread prerender([&sounds] { sounds.renderAll(); });
  platform::SdlPlatform platform(std::make_unique<platform::SdlAudio>(sounds));
  if (!platform.ok()) {
    prerender.join();
    return 1;
  }
  rt::Storage storage(platform::SdlPlatform::storageFolder());
  rt::KindRegistry kinds;
  rt::SpriteBank sprites;
  game::registerKinds(kinds);
  game::BackgroundSprites painter(sprites);
  rt::Runtime runtime(platform, storage, kinds, sprites);
  runtime.canvas().setMetrics(&platform.fonts());
  runtime.log().setEcho(true);
  runtime.setFramesWaitForWorker(false);  // a save is written beside the frames, never in one
  game::registerRooms(runtime);
  game::programStart(runtime);
  runtime.collect();

  using clock = std::chrono::steady_clock;
  const auto tick = std::chrono::nanoseconds(1'000'000'000 / rt::kFramesPerSecond);
  auto next = clock::now();
  while (!platform.exitRequested()) {
    painter.collect();
    runtime.runFrame();
    painter.start();  // after the first frame, which paints only what it shows
    next += tick;
    auto now = clock::now();
    if (next > now)
      std::this_thread::sleep_until(next);
    else if (now - next > 5 * tick)
      next = now;  // too far behind (the window was dragged, say): do not race to catch up
  }
  runtime.worker().waitIdle();  // a save under way is in place before the program ends
  prerender.join();
  return 0;
}
