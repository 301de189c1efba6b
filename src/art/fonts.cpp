#include "art/fonts.h"

#include <SDL_ttf.h>

#include <cmath>
#include <cstdio>
#include <filesystem>

namespace art {

namespace {

constexpr size_t kWidthCacheLimit = 4096;

size_t codePoints(std::string_view utf8) {
  size_t n = 0;
  for (unsigned char c : utf8)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

}  // namespace

int FontSet::pixelSize(rt::Font f) {
  return static_cast<int>(std::lround(rt::fontPointSize(f) * 4.0 / 3.0));
}

FontSet::FontSet() : FontSet(REINOS_FONT_DIR) {}

FontSet::FontSet(const std::string& dir) {
  // TTF_Init counts its callers, so each font set holds its own reference.
  if (TTF_Init() != 0) {
    std::fprintf(stderr, "No se pudo iniciar SDL_ttf: %s\n", TTF_GetError());
    return;
  }
  ttfStarted_ = true;
  const std::string paths[2] = {dir + "/DejaVuSans.ttf", dir + "/DejaVuSans-Bold.ttf"};
  bool reported[2] = {false, false};
  for (int i = 0; i < rt::kFontCount; ++i) {
    auto f = static_cast<rt::Font>(i);
    int which = rt::fontBold(f) ? 1 : 0;
    std::error_code ec;
    if (std::filesystem::is_regular_file(paths[which], ec))
      faces_[index(f)] = TTF_OpenFont(paths[which].c_str(), pixelSize(f));
    if (!faces_[index(f)] && !reported[which]) {
      std::fprintf(stderr, "Faltan las fuentes DejaVu (paquete fonts-dejavu-core): %s\n",
                   paths[which].c_str());
      reported[which] = true;
    }
  }
}

FontSet::~FontSet() {
  for (TTF_Font*& face : faces_) {
    if (face) TTF_CloseFont(face);
    face = nullptr;
  }
  if (ttfStarted_) TTF_Quit();
}

double FontSet::width(rt::Font f, std::string_view utf8) const {
  TTF_Font* face = get(f);
  if (!face) return 0.6 * pixelSize(f) * static_cast<double>(codePoints(utf8));
  if (utf8.empty()) return 0;
  auto& cache = widths_[index(f)];
  std::string key(utf8);
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;
  int w = 0, h = 0;
  if (TTF_SizeUTF8(face, key.c_str(), &w, &h) != 0) w = 0;
  if (cache.size() >= kWidthCacheLimit) cache.clear();
  cache.emplace(std::move(key), w);
  return w;
}

double FontSet::lineHeight(rt::Font f) const {
  TTF_Font* face = get(f);
  return face ? TTF_FontHeight(face) : pixelSize(f);
}

}  // namespace art
