/*
 * Builds a runtime that behaves the same on every run, with recorded audio and storage in a
 * temporary folder that is deleted with its contents on destruction. The caller registers kinds
 * and sprites, calls start(), and only then addRoom(), which uses the runtime start() made.
 */
#include "platform/headless/bare_runtime.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/common/recording_audio.h"

namespace platform {

TempFolder::TempFolder() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "reinos-XXXXXX").string();
  // mkdtemp writes the chosen name over the X's in tmpl's own buffer.
  char* made = mkdtemp(tmpl.data());
  path_ = made ? std::string(made) : tmpl;
}

TempFolder::~TempFolder() {
  // The error_code form reports failure without throwing, which a destructor must not do.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

BareRuntime::BareRuntime() : platform(std::make_unique<RecordingAudio>(nullptr)) {}

rt::Runtime& BareRuntime::start() {
  runtime = std::make_unique<rt::Runtime>(platform, storage, kinds, sprites);
  runtime->canvas().setMetrics(&platform.fonts());
  runtime->random().seed(1);
  runtime->clock().setFixed(1767268800);  // 2026-01-01T12:00:00
  runtime->clock().setUtcOffsetSeconds(0);
  return *runtime;
}

int BareRuntime::cellSprite(int number) {
  // An existing sprite with this number is kept as it is, so repeated calls add nothing.
  if (sprites.get(number)) return number;
  rt::Sprite& s = sprites.add("spr_cell_" + std::to_string(number), number, 32, 32, 16, 16);
  s.frames.assign(1, rt::Image(32, 32, 0xff808080u));
  s.maskLeft = 0;
  s.maskTop = 0;
  s.maskRight = 32;
  s.maskBottom = 32;
  return number;
}

void BareRuntime::addRoom(int index, int w, int h, bool startNow) {
  rt::RoomDef def;
  def.index = index;
  def.name = "rm_test_" + std::to_string(index);
  def.width = w;
  def.height = h;
  // View and port get the same size, so nothing is scaled: a 1000 x 300 room gets a 640 x 300
  // view.
  def.views = {rt::View{true,
                        0,
                        0,
                        double(std::min(w, 640)),
                        double(std::min(h, 384)),
                        {0, 0, std::min(w, 640), std::min(h, 384)}}};
  runtime->addRoom(def);
  if (startNow) runtime->goToRoom(index);
}

}  // namespace platform
