#include "driver/json.h"

#include <cmath>
#include <cstdio>

#include "runtime/ini.h"

namespace driver {

std::string jsonString(std::string_view s) {
  std::string out = "\"";
  for (unsigned char c : s) {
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
