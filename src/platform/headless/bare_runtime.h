// A bare headless runtime for tests and benchmarks of the runtime itself: no game kinds, no
// rooms but the ones the caller adds, a fixed seed and clock, a temporary storage folder.
#pragma once

#include <memory>
#include <string>

#include "platform/headless/headless_platform.h"
#include "runtime/runtime.h"

namespace platform {

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

struct BareRuntime {
  TempFolder dir;
  rt::Storage storage{dir.path()};
  rt::KindRegistry kinds;
  rt::SpriteBank sprites;
  HeadlessPlatform platform;
  std::unique_ptr<rt::Runtime> runtime;

  BareRuntime();
  // Makes the runtime once the caller has registered its kinds and sprites.
  rt::Runtime& start();
  rt::Runtime& r() { return *runtime; }
  // A 32 x 32 sprite whose box is [x - 16, x + 16) x [y - 16, y + 16).
  int cellSprite(int number = 9990);
  // An instance of T at (x, y) drawn and boxed by `sprite` (a cellSprite, say).
  template <class T>
  T* createWithSprite(double x, double y, int sprite) {
    T* t = r().create<T>(x, y);
    t->sprite_index = sprite;
    return t;
  }
  // A room of the given size whose main view shows the whole room (or its top-left 640 x 384).
  void addRoom(int index, int w = 640, int h = 480, bool start = false);
};

}  // namespace platform
