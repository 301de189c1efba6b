#include "platform/headless/png.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <system_error>

namespace platform {

bool savePng(const rt::Image& img, const std::string& path) {
  if (img.w <= 0 || img.h <= 0) return false;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<uint32_t*>(img.px.data()), img.w, img.h, 32, img.w * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return false;
  std::string temp = path + ".tmp";
  bool ok = IMG_SavePNG(s, temp.c_str()) == 0;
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
