#include "driver/json.h"

#include <cmath>
#include <cstdio>

#include "runtime/ini.h"

namespace driver {

namespace {

// The length of the well-formed UTF-8 sequence at the start of s (no overlong forms, no
// surrogates, nothing past U+10FFFF), or 0 when the first byte starts none.
size_t utf8Length(std::string_view s) {
  auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
  auto tail = [&](size_t i, unsigned lo, unsigned hi) {
    return i < s.size() && byte(i) >= lo && byte(i) <= hi;
  };
  const unsigned c = byte(0);
  if (c < 0x80) return 1;
  if (c >= 0xC2 && c <= 0xDF) return tail(1, 0x80, 0xBF) ? 2 : 0;
  if (c >= 0xE0 && c <= 0xEF) {
    unsigned lo = c == 0xE0 ? 0xA0 : 0x80, hi = c == 0xED ? 0x9F : 0xBF;
    return tail(1, lo, hi) && tail(2, 0x80, 0xBF) ? 3 : 0;
  }
  if (c >= 0xF0 && c <= 0xF4) {
    unsigned lo = c == 0xF0 ? 0x90 : 0x80, hi = c == 0xF4 ? 0x8F : 0xBF;
    return tail(1, lo, hi) && tail(2, 0x80, 0xBF) && tail(3, 0x80, 0xBF) ? 4 : 0;
  }
  return 0;
}

}  // namespace

std::string jsonString(std::string_view s) {
  std::string out = "\"";
  while (!s.empty()) {
    const size_t n = utf8Length(s);
    if (n == 0) {
      out += "\\ufffd";  // a stray byte: the replacement character, and the text stays valid
      s.remove_prefix(1);
      continue;
    }
    if (n > 1) {
      out.append(s.substr(0, n));
      s.remove_prefix(n);
      continue;
    }
    const unsigned char c = static_cast<unsigned char>(s.front());
    s.remove_prefix(1);
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += char(c);
        }
    }
  }
  return out + "\"";
}

std::string jsonNumber(double v) {
  if (!std::isfinite(v)) return "0";  // JSON has no infinities
  return rt::Ini::formatNumber(v);
}

std::string jsonField(const rt::FieldRef& ref) {
  if (ref.isNumber()) return jsonNumber(ref.number());
  if (ref.isText()) return jsonString(ref.text());
  std::string out = "[";
  for (size_t i = 0; i < ref.size(); ++i) {
    if (i) out += ", ";
    out += jsonField(ref.at(i));
  }
  return out + "]";
}

}  // namespace driver
