// Any text must decode or be refused without a crash or an out-of-bounds read, and the codec
// must be a bijection: whatever decodes re-encodes to the same text, and any bytes survive.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "runtime/base64.h"

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A copy of exactly `size` bytes, so the sanitizer sees any read past the end.
  const std::string input(reinterpret_cast<const char*>(data), size);
  const std::string_view text(input);

  if (std::optional<std::string> bytes = rt::base64Decode(text)) {
    check(rt::base64Encode(*bytes) == text);
  }
  const std::string encoded = rt::base64Encode(text);
  check(encoded.size() == (size + 2) / 3 * 4);
  std::optional<std::string> back = rt::base64Decode(encoded);
  check(back && *back == text);
  return 0;
}
