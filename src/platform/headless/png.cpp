/*
 * Wraps the image's pixels in a surface, encodes that into a temporary file and renames the file
 * over the target, removing it if encoding or renaming fails.
 */
#include "platform/headless/png.h"

#include <SDL.h>
#include <SDL_image.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "runtime/storage.h"

namespace platform {

bool savePng(const rt::Image& img, const std::string& path) {
  if (img.w <= 0 || img.h <= 0) return false;
  // The surface borrows the image's pixels without copying, so img must outlive it; freeing the
  // surface leaves them alone.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<uint32_t*>(img.px.data()), img.w, img.h, 32, img.w * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return false;
  // Written to a new temporary file beside the target, then renamed over it.
  std::string temp;
  int fd = rt::createTempBeside(path, temp);
  if (fd < 0) {
    SDL_FreeSurface(s);
    return false;
  }
  // Ownership moves from the descriptor to the FILE to the RWops, and whichever was reached last
  // is the one to close on failure.
  FILE* f = ::fdopen(fd, "wb");
  if (!f) ::close(fd);
  SDL_RWops* out = f ? SDL_RWFromFP(f, SDL_TRUE) : nullptr;
  if (!out && f) std::fclose(f);
  bool ok = out && IMG_SavePNG_RW(s, out, 1) == 0;  // closes the file
  SDL_FreeSurface(s);
  std::error_code ec;
  if (ok) std::filesystem::rename(temp, path, ec);
  if (!ok || ec) {
    std::filesystem::remove(temp, ec);
    return false;
  }
  return true;
}

}  // namespace platform
