#include "runtime/base64.h"

#include <cstdint>

namespace rt {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The 6-bit value of an alphabet character, or -1.
int sextet(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

}  // namespace

std::string base64Encode(std::string_view bytes) {
  // Sized once and written in place: a save encodes every one of its lines.
  std::string out((bytes.size() + 2) / 3 * 4, '=');
  char* o = out.data();
  size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    uint32_t n = uint32_t(uint8_t(bytes[i])) << 16 | uint32_t(uint8_t(bytes[i + 1])) << 8 |
                 uint32_t(uint8_t(bytes[i + 2]));
    *o++ = kAlphabet[n >> 18 & 63];
    *o++ = kAlphabet[n >> 12 & 63];
    *o++ = kAlphabet[n >> 6 & 63];
    *o++ = kAlphabet[n & 63];
  }
  size_t left = bytes.size() - i;
  if (left > 0) {
    uint32_t n = uint32_t(uint8_t(bytes[i])) << 16;
    if (left == 2) n |= uint32_t(uint8_t(bytes[i + 1])) << 8;
    o[0] = kAlphabet[n >> 18 & 63];
    o[1] = kAlphabet[n >> 12 & 63];
    if (left == 2) o[2] = kAlphabet[n >> 6 & 63];  // else it stays '=', as the last one does
  }
  return out;
}

// Strict: only what base64Encode could have written decodes, so a damaged slot line is
// noticed instead of turning into different bytes. That includes the unused low bits before
// the padding, which must be zero.
std::optional<std::string> base64Decode(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::string out(text.size() / 4 * 3, '\0');
  char* o = out.data();
  for (size_t i = 0; i < text.size(); i += 4) {
    const bool last = i + 4 == text.size();
    int a = sextet(text[i]), b = sextet(text[i + 1]);
    int c = sextet(text[i + 2]), d = sextet(text[i + 3]);
    if (a < 0 || b < 0) return std::nullopt;
    int pad = 0;
    if (d < 0) {
      if (!last || text[i + 3] != '=') return std::nullopt;
      pad = 1;
      if (c < 0) {
        if (text[i + 2] != '=') return std::nullopt;
        pad = 2;
      }
    } else if (c < 0) {
      return std::nullopt;  // "=" before a data character
    }
    uint32_t n = uint32_t(a) << 18 | uint32_t(b) << 12 | uint32_t(pad < 2 ? c : 0) << 6 |
                 uint32_t(pad < 1 ? d : 0);
    if (pad == 2 && (n & 0xFFFF) != 0) return std::nullopt;
    if (pad == 1 && (n & 0xFF) != 0) return std::nullopt;
    *o++ = char(n >> 16 & 0xFF);
    if (pad < 2) *o++ = char(n >> 8 & 0xFF);
    if (pad < 1) *o++ = char(n & 0xFF);
  }
  out.resize(static_cast<size_t>(o - out.data()));
  return out;
}

}  // namespace rt
