#include "platform/common/scaled_frame.h"

namespace platform {

ScaledFrame::ScaledFrame(SDL_Renderer* renderer, art::FontSet& fonts)
    : renderer_(renderer), frames_(renderer, fonts) {}

ScaledFrame::~ScaledFrame() {
  if (target_) SDL_DestroyTexture(target_);
}

void ScaledFrame::dropTextures() {
  frames_.dropTextures();
  if (target_) SDL_DestroyTexture(target_);
  target_ = nullptr;
}

bool ScaledFrame::ensureTarget(int w, int h) {
  if (target_ && targetW_ == w && targetH_ == h) return true;
  if (target_) SDL_DestroyTexture(target_);
  target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  targetW_ = w;
  targetH_ = h;
  if (target_) SDL_SetTextureScaleMode(target_, SDL_ScaleModeNearest);
  return target_ != nullptr;
}

void ScaledFrame::draw(const rt::Runtime& rt, int logicalW, int logicalH, const SDL_Rect& to) {
  bool drawn = ensureTarget(logicalW, logicalH) && SDL_SetRenderTarget(renderer_, target_) == 0;
  if (drawn) {
    frames_.render(rt);
    SDL_SetRenderTarget(renderer_, nullptr);
  }
  SDL_RenderSetViewport(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  if (drawn) SDL_RenderCopy(renderer_, target_, nullptr, &to);
}

}  // namespace platform
