#include "platform/common/scaled_frame.h"

namespace platform {

ScaledFrame::ScaledFrame(SDL_Renderer* renderer, art::FontSet& fonts)
    : renderer_(renderer), frames_(renderer, fonts) {}

ScaledFrame::~ScaledFrame() {
  if (target_) SDL_DestroyTexture(target_);
}

void ScaledFrame::dropTextures() {
  drawn_ = false;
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

namespace {

rt::Color clearColour(const rt::Runtime& rt) {
  return rt.room() >= 0 && rt.roomDef(rt.room()) ? rt.currentRoom().clearColor : rt::kBlack;
}

}  // namespace

bool ScaledFrame::sameInputs(const Inputs& a, const rt::Runtime& rt, int logicalW, int logicalH,
                             const SDL_Rect& to) {
  return a.logicalW == logicalW && a.logicalH == logicalH && a.to.x == to.x && a.to.y == to.y &&
         a.to.w == to.w && a.to.h == to.h && a.tiles == rt.tiles().version() &&
         a.sprites == rt.sprites().version() && a.clear == clearColour(rt) &&
         a.views[0] == rt.view(0) && a.views[1] == rt.view(1) &&
         a.backgrounds == rt.backgrounds() && a.commands == rt.canvas().commands();
}

bool ScaledFrame::shows(const rt::Runtime& rt, int logicalW, int logicalH,
                        const SDL_Rect& to) const {
  return drawn_ && sameInputs(last_, rt, logicalW, logicalH, to);
}

void ScaledFrame::draw(const rt::Runtime& rt, int logicalW, int logicalH, const SDL_Rect& to) {
  bool drawn = ensureTarget(logicalW, logicalH) && SDL_SetRenderTarget(renderer_, target_) == 0;
  if (drawn) {
    frames_.render(rt);
    SDL_SetRenderTarget(renderer_, nullptr);
  }
  SDL_RenderSetViewport(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  int outputW = 0, outputH = 0;
  SDL_GetRendererOutputSize(renderer_, &outputW, &outputH);
  // The frame covering the whole output leaves no bars to clear.
  if (!drawn || to.x > 0 || to.y > 0 || to.x + to.w < outputW || to.y + to.h < outputH) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
  }
  if (drawn) SDL_RenderCopy(renderer_, target_, nullptr, &to);
  drawn_ = drawn;
  if (!drawn) return;
  last_.commands = rt.canvas().commands();
  last_.views[0] = rt.view(0);
  last_.views[1] = rt.view(1);
  last_.backgrounds = rt.backgrounds();
  last_.clear = clearColour(rt);
  last_.tiles = rt.tiles().version();
  last_.sprites = rt.sprites().version();
  last_.logicalW = logicalW;
  last_.logicalH = logicalH;
  last_.to = to;
}

}  // namespace platform
