/*
 * Renders frames off screen with a software renderer and hands them out as images or PNG files.
 * render() takes the logical size from the runtime, has draw() render into surface_, and copies
 * the pixels out; screenshot() saves that image. The surface, its renderer and frames_ are made
 * together on the first draw and released together.
 */
#include "platform/headless/headless_platform.h"

#include "platform/headless/png.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "runtime/runtime.h"

namespace platform {

HeadlessPlatform::HeadlessPlatform(std::unique_ptr<rt::Audio> audio)
    : audio_(std::move(audio)), fonts_(std::make_unique<art::FontSet>()) {}

HeadlessPlatform::~HeadlessPlatform() { releaseSurface(); }

void HeadlessPlatform::releaseSurface() {
  // Each goes before what it depends on: frames_ uses the renderer, and the renderer draws into
  // the surface.
  frames_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  renderer_ = nullptr;
  surface_ = nullptr;
}

void HeadlessPlatform::setDisplaySize(int w, int h) {
  displayW_ = std::max(1, w);
  displayH_ = std::max(1, h);
}

void HeadlessPlatform::setDrawShortcuts(bool on) {
  shortcuts_ = on;
  // Before the first draw there is no frames_; draw() hands it the stored setting when it makes
  // one.
  if (frames_) frames_->setShortcuts(on);
}

void HeadlessPlatform::setSurfaceSize(int w, int h) {
  // Negative sizes become 0, which surfaceWidth() and surfaceHeight() answer with the display
  // size.
  surfaceW_ = std::max(0, w);
  surfaceH_ = std::max(0, h);
}

bool HeadlessPlatform::draw(const rt::Runtime& rt, int w, int h) {
  // The surface only grows, so switching between room sizes keeps the uploaded textures; the
  // frame is the top-left w x h of it.
  if (!surface_ || surface_->w < w || surface_->h < h) {
    // Worked out before releaseSurface() clears surface_. Each side grows alone: 640 x 480
    // followed by a 400 x 600 frame gives 640 x 600.
    int sw = std::max(w, surface_ ? surface_->w : 0), sh = std::max(h, surface_ ? surface_->h : 0);
    releaseSurface();
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, sw, sh, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
      releaseSurface();
      return false;
    }
    frames_ = std::make_unique<FrameRenderer>(renderer_, *fonts_);
    frames_->setShortcuts(shortcuts_);
    frames_->setPixels(surface_);
  }
  frames_->render(rt);
  SDL_RenderFlush(renderer_);
  return true;
}

rt::Image HeadlessPlatform::render(const rt::Runtime& rt) {
  int w = rt.surfaceLogicalWidth(), h = rt.surfaceLogicalHeight();
  if (w <= 0 || h <= 0 || !draw(rt, w, h)) return rt::Image();
  rt::Image img(w, h);
  SDL_LockSurface(surface_);
  // Rows are copied one by one because the surface may be wider than the frame: for w = 400 each
  // copy takes 1600 bytes, then skips to the next row by the pitch.
  for (int y = 0; y < h; ++y)
    std::memcpy(&img.px[size_t(y) * w],
                static_cast<const char*>(surface_->pixels) + y * surface_->pitch, size_t(w) * 4);
  SDL_UnlockSurface(surface_);
  return img;
}

bool HeadlessPlatform::screenshot(const rt::Runtime& rt, const std::string& path) {
  return savePng(render(rt), path);
}

}  // namespace platform
