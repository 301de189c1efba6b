/*
 * Turns a text into a tree of Json nodes by recursive descent: value() looks at the next
 * character, then calls str() for strings and itself for nested values. One cursor, p, moves
 * forward through the text, and each step goes on from where the last one left it. Failure is the
 * flag ok, which stays false once cleared; parseJson then drops the partial tree. Lookups that
 * find nothing give a shared null node, so chained reads need no checks between them.
 */
#include "harness/json.h"

#include <cctype>
#include <charconv>

namespace harness {

namespace {
// A function-local static, so the reference a failed lookup hands out stays valid after the call.
const Json& nullJson() {
  static const Json j;
  return j;
}

struct Parser {
  std::string_view t;
  size_t p = 0;
  bool ok = true;

  void ws() {
    while (p < t.size() && std::isspace(static_cast<unsigned char>(t[p]))) ++p;
  }
  bool eat(char c) {
    ws();
    if (p < t.size() && t[p] == c) {
      ++p;
      return true;
    }
    return false;
  }
  std::string str() {
    std::string out;
    if (!eat('"')) return ok = false, out;
    while (p < t.size() && t[p] != '"') {
      char c = t[p++];
      if (c == '\\' && p < t.size()) {
        char e = t[p++];
        switch (e) {
          case 'n': out += '\n'; break;
          case 't': out += '\t'; break;
          case 'r': out += '\r'; break;
          case 'u': {
            if (p + 4 > t.size()) return ok = false, out;
            unsigned v = 0;
            std::from_chars(t.data() + p, t.data() + p + 4, v, 16);
            p += 4;
            // UTF-8 length depends on the value: 00e9 becomes two bytes, 0xC3 0xA9, and 20ac
            // three, 0xE2 0x82 0xAC.
            if (v < 0x80)
              out += char(v);
            else if (v < 0x800) {
              out += char(0xC0 | (v >> 6));
              out += char(0x80 | (v & 0x3F));
            } else {
              out += char(0xE0 | (v >> 12));
              out += char(0x80 | ((v >> 6) & 0x3F));
              out += char(0x80 | (v & 0x3F));
            }
            break;
          }
          default: out += e;
        }
      } else {
        out += c;
      }
    }
    if (p >= t.size()) return ok = false, out;
    ++p;
    return out;
  }
  Json value() {
    Json j;
    ws();
    if (p >= t.size()) return ok = false, j;
    char c = t[p];
    if (c == '{') {
      ++p;
      j.type = Json::Object;
      if (eat('}')) return j;
      do {
        std::string k = str();
        if (!ok || !eat(':')) return ok = false, j;
        // A repeated key is listed twice in order, while fields keeps its last value.
        j.order.push_back(k);
        j.fields[k] = value();
      } while (ok && eat(','));
      if (!eat('}')) ok = false;
    } else if (c == '[') {
      ++p;
      j.type = Json::Array;
      if (eat(']')) return j;
      do j.items.push_back(value());
      while (ok && eat(','));
      if (!eat(']')) ok = false;
    } else if (c == '"') {
      j.type = Json::String;
      j.s = str();
    } else if (t.substr(p, 4) == "true") {
      p += 4, j.type = Json::Bool, j.b = true;
    } else if (t.substr(p, 5) == "false") {
      p += 5, j.type = Json::Bool;
    } else if (t.substr(p, 4) == "null") {
      p += 4;
    } else {
      j.type = Json::Number;
      // from_chars stops at the first character that is not part of the number, so for "12]" the
      // cursor lands on the bracket.
      auto r = std::from_chars(t.data() + p, t.data() + t.size(), j.n);
      if (r.ec != std::errc()) return ok = false, j;
      p = r.ptr - t.data();
    }
    return j;
  }
};
}  // namespace

const Json& Json::operator[](const std::string& key) const {
  auto it = fields.find(key);
  return it == fields.end() ? nullJson() : it->second;
}

const Json& Json::operator[](size_t i) const { return i < items.size() ? items[i] : nullJson(); }

std::optional<Json> parseJson(std::string_view text) {
  Parser ps{text};
  Json j = ps.value();
  ps.ws();
  // Text left over is a failure too: "1 2" stops with p at 2 of 3 characters.
  if (!ps.ok || ps.p != text.size()) return std::nullopt;
  return j;
}

}  // namespace harness
