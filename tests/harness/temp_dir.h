// A fresh temporary folder, removed with everything in it when the test ends.
#pragma once

#include "platform/headless/bare_runtime.h"

namespace harness {
using TempDir = platform::TempFolder;
}  // namespace harness
