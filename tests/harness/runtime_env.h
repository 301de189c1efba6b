// Tests of the runtime itself run on the bare headless runtime.
#pragma once

#include "platform/headless/bare_runtime.h"

namespace harness {
using RuntimeEnv = platform::BareRuntime;
}  // namespace harness
