// A small JSON writer for the driver's one-line dumps.
#pragma once

#include <string>
#include <string_view>

#include "runtime/fields.h"

namespace driver {

// A JSON string that is always valid UTF-8: well-formed sequences pass as they are, each byte
// outside one becomes \ufffd, and control characters are escaped.
std::string jsonString(std::string_view s);
// Shortest text that reads back to the same number; integers without a fraction.
std::string jsonNumber(double v);
// A field as JSON: numbers, texts, arrays (nested arrays for two-index fields).
std::string jsonField(const rt::FieldRef& ref);

}  // namespace driver
