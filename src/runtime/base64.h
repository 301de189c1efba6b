// Base64 with the standard alphabet and "=" padding, over a text's UTF-8 bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rt {

std::string base64Encode(std::string_view bytes);
// nullopt for invalid input (bad characters, bad length or padding); never throws.
std::optional<std::string> base64Decode(std::string_view text);

}  // namespace rt
