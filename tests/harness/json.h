// A small JSON reader for tests that check the driver's dumps.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace harness {

struct Json {
  enum Type { Null, Bool, Number, String, Array, Object } type = Null;
  bool b = false;
  double n = 0;
  std::string s;
  std::vector<Json> items;
  std::map<std::string, Json> fields;
  std::vector<std::string> order;  // field names in the order they came

  const Json& operator[](const std::string& key) const;
  const Json& operator[](size_t i) const;
  bool has(const std::string& key) const { return fields.count(key) > 0; }
  size_t size() const { return type == Array ? items.size() : fields.size(); }
};

// nullopt when the text is not exactly one JSON value.
std::optional<Json> parseJson(std::string_view text);

}  // namespace harness
