// Writing an image as a PNG file, whole or not at all.
#pragma once

#include <string>

#include "runtime/sprites.h"

namespace platform {

// Writes beside the target and renames over it, so a reader never sees half a file.
bool savePng(const rt::Image& img, const std::string& path);

}  // namespace platform
