/*
 * Draws a frame at its logical size and puts it, scaled, into a rectangle of the output by one of
 * two paths. draw() tries drawOwn() when the renderer is a software one, shortcuts are on and the
 * rectangle lies inside the output; that path stretches own_ either straight into output_ or
 * through stretched_. Otherwise, or when that fails, the frame goes into target_ and SDL scales
 * it. Both paths share frames_, which is rebuilt when the renderer under it changes. After a
 * successful draw the inputs are kept in last_ for shows() to compare.
 */
#include "platform/common/scaled_frame.h"

#include "platform/common/pixel_loops.h"

namespace platform {

ScaledFrame::ScaledFrame(SDL_Renderer* renderer, art::FontSet& fonts)
    : renderer_(renderer), fonts_(fonts) {
  // If the query fails software_ is false, and draw() uses the texture path.
  SDL_RendererInfo info;
  software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

ScaledFrame::~ScaledFrame() {
  // The frame renderer goes first, as it draws with a renderer that dropOwn() may destroy.
  // renderer_ itself is not destroyed here, but it must still exist while its textures are.
  frames_.reset();
  dropOwn();
  if (target_) SDL_DestroyTexture(target_);
}

void ScaledFrame::dropTextures() {
  // Makes shows() answer no until a frame has been drawn again.
  drawn_ = false;
  if (frames_) frames_->dropTextures();
  if (target_) SDL_DestroyTexture(target_);
  target_ = nullptr;
  if (stretched_) SDL_DestroyTexture(stretched_);
  stretched_ = nullptr;
}

void ScaledFrame::setShortcuts(bool on) {
  shortcuts_ = on;
  if (frames_) frames_->setShortcuts(on);
}

void ScaledFrame::useRenderer(SDL_Renderer* renderer, SDL_Surface* pixels) {
  // A FrameRenderer is bound to one SDL renderer, so changing path makes a new one while frames on
  // the same path reuse it.
  if (!frames_ || framesOn_ != renderer) {
    frames_ = std::make_unique<FrameRenderer>(renderer, fonts_);
    framesOn_ = renderer;
  }
  frames_->setShortcuts(shortcuts_);
  frames_->setPixels(pixels);
}

void ScaledFrame::dropOwn() {
  // framesOn_ must be cleared along with the renderer: a later one could get the same address, and
  // useRenderer() would take the old frames_ for its own.
  if (framesOn_ && framesOn_ == ownRenderer_) {
    frames_.reset();
    framesOn_ = nullptr;
  }
  if (stretched_) SDL_DestroyTexture(stretched_);
  // The renderer draws into own_, so it goes before the surface.
  if (ownRenderer_) SDL_DestroyRenderer(ownRenderer_);
  if (own_) SDL_FreeSurface(own_);
  stretched_ = nullptr;
  ownRenderer_ = nullptr;
  own_ = nullptr;
}

bool ScaledFrame::ensureOwn(int w, int h) {
  // Exactly the frame's size: the renderer picks how to scale a copy by whether it fits the
  // surface, so a larger one would draw other pixels than the window's texture.
  if (own_ && own_->w == w && own_->h == h) return true;
  dropOwn();
  own_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (own_) ownRenderer_ = SDL_CreateSoftwareRenderer(own_);
  // dropOwn() left ownRenderer_ null, so this catches a failed surface as well as a failed
  // renderer.
  if (!ownRenderer_) {
    dropOwn();
    return false;
  }
  return true;
}

SDL_Surface* ScaledFrame::writableOutput(int outputW, int outputH) const {
  // A surface that must be locked is refused, because drawOwn() writes to its pixels without
  // locking.
  if (!output_ || output_->w != outputW || output_->h != outputH || SDL_MUSTLOCK(output_))
    return nullptr;
  const Uint32 f = output_->format->format;
  return f == SDL_PIXELFORMAT_ARGB8888 || f == SDL_PIXELFORMAT_RGB888 ? output_ : nullptr;
}

bool ScaledFrame::drawOwn(const rt::Runtime& rt, int logicalW, int logicalH, const SDL_Rect& to) {
  if (!ensureOwn(logicalW, logicalH)) return false;
  int outputW = 0, outputH = 0;
  SDL_GetRendererOutputSize(renderer_, &outputW, &outputH);
  if (SDL_Surface* out = writableOutput(outputW, outputH)) {
    useRenderer(ownRenderer_, own_);
    frames_->render(rt);
    // SDL queues draws; without the flush the stretch below could read own_ before they have
    // reached it.
    SDL_RenderFlush(ownRenderer_);
    // Draws queued on the output (the bars' clear) land first.
    SDL_RenderFlush(renderer_);
    const int pitch = out->pitch / 4;
    // Copied into a surface without alpha, the renderer leaves that byte clear.
    const uint32_t keep = out->format->format == SDL_PIXELFORMAT_RGB888 ? 0x00FFFFFF : 0xFFFFFFFF;
    // Pitches are in pixels here, four bytes each. With `to` at (10, 20) and a pitch of 1000,
    // writing starts 20 * 1000 + 10 = 20010 pixels in.
    pixels::stretch(static_cast<const uint32_t*>(own_->pixels), own_->w, own_->h, own_->pitch / 4,
                    static_cast<uint32_t*>(out->pixels) + size_t(to.y) * pitch + to.x, to.w, to.h,
                    pitch, keep);
    intoOutput_ = true;
    return true;
  }
  // Tells draw() that it still has to copy stretched_ to the output.
  intoOutput_ = false;
  // The texture has the size of the rectangle, so the later copy needs no scaling. A creation that
  // failed is tried again on the next frame, as stretched_ is still null.
  if (!stretched_ || stretchedW_ != to.w || stretchedH_ != to.h) {
    if (stretched_) SDL_DestroyTexture(stretched_);
    stretched_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                   to.w, to.h);
    stretchedW_ = to.w;
    stretchedH_ = to.h;
    if (!stretched_) return false;
    // The copy must replace what is there, whatever alpha the frame's pixels carry.
    SDL_SetTextureBlendMode(stretched_, SDL_BLENDMODE_NONE);
  }
  useRenderer(ownRenderer_, own_);
  frames_->render(rt);
  SDL_RenderFlush(ownRenderer_);
  void* out = nullptr;
  int pitch = 0;
  // SDL chooses the locked texture's pitch, which may be wider than to.w. On failure draw() falls
  // back to target_.
  if (SDL_LockTexture(stretched_, nullptr, &out, &pitch) != 0) return false;
  pixels::stretch(static_cast<const uint32_t*>(own_->pixels), own_->w, own_->h, own_->pitch / 4,
                  static_cast<uint32_t*>(out), to.w, to.h, pitch / 4);
  SDL_UnlockTexture(stretched_);
  return true;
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
  // currentRoom() is asked only when the room index is valid and has a definition; otherwise the
  // colour is black.
  return rt.room() >= 0 && rt.roomDef(rt.room()) ? rt.currentRoom().clearColor : rt::kBlack;
}

}  // namespace

bool ScaledFrame::sameInputs(const Inputs& a, const rt::Runtime& rt, int logicalW, int logicalH,
                             const SDL_Rect& to) {
  // The cheap comparisons come first, so the backgrounds and the whole draw list are compared only
  // when the rest agrees. Tiles and sprites are compared by version number, not content. Anything
  // new that affects the pixels needs a field in Inputs, a test here and an assignment at the end
  // of draw().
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
  // A viewport or clip rectangle left on the renderer would shift or cut the final copy.
  SDL_RenderSetViewport(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  int outputW = 0, outputH = 0;
  SDL_GetRendererOutputSize(renderer_, &outputW, &outputH);
  // The frame covering the whole output leaves no bars to clear.
  const bool bars = to.x > 0 || to.y > 0 || to.x + to.w < outputW || to.y + to.h < outputH;
  // With a 1000 x 600 output, a rectangle at (100, 0) of 800 x 600 leaves bars, while one at (0,
  // 0) of 1000 x 600 leaves none.
  auto clearBars = [&] {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
  };
  // Our own stretch matches the renderer's only for a copy the output does not cut.
  const bool fits = software_ && shortcuts_ && logicalW > 0 && logicalH > 0 && to.w > 0 &&
                    to.h > 0 && to.x >= 0 && to.y >= 0 && to.x + to.w <= outputW &&
                    to.y + to.h <= outputH;
  // Cleared first, as the frame may be stretched straight into the output.
  if (fits && bars) clearBars();
  const bool own = fits && drawOwn(rt, logicalW, logicalH, to);
  bool drawn = own;
  if (!own) {
    drawn = ensureTarget(logicalW, logicalH) && SDL_SetRenderTarget(renderer_, target_) == 0;
    if (drawn) {
      useRenderer(renderer_, nullptr);
      frames_->render(rt);
      SDL_SetRenderTarget(renderer_, nullptr);
    }
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
  }
  // Clears for a failed frame, or for bars not cleared above. A frame stretched straight into the
  // output is already there and would be wiped, but then drawn and fits are both true, so this is
  // skipped.
  if (!drawn || (bars && !fits)) clearBars();
  if (own && !intoOutput_) SDL_RenderCopy(renderer_, stretched_, nullptr, &to);
  if (drawn && !own) SDL_RenderCopy(renderer_, target_, nullptr, &to);
  // After a failure last_ still holds older inputs; drawn_ keeps shows() from trusting them.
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
