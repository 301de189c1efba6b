#!/usr/bin/env bash
# Runs scripts/check-layers on tiny trees built in a temporary folder and checks its exit status and
# messages.
#
#   tests/scripts/check_layers_test.sh [path/to/check-layers]
set -uo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
check="${1:-$here/../../scripts/check-layers}"
source "$here/check_test_lib.sh"

# A fresh tree per case: runtime/a.h at the bottom and game/b.h above it, which is legal.
new_tree() {
  case_name="$1"
  tree="$work/$case_name"
  out="$work/$case_name.out"
  mkdir -p "$tree/src/runtime" "$tree/src/game"
  printf '#pragma once\n' >"$tree/src/runtime/a.h"
  printf '#pragma once\n#include "runtime/a.h"\n' >"$tree/src/game/b.h"
}

new_tree clean
put src/runtime/c.cpp '#include "runtime/a.h"' '#include <vector>'
run
expect_status 0
expect_text "check-layers: ok"
[[ $(wc -l <"$out") -eq 1 ]] || fail "a clean tree with no tangles prints one line"

new_tree upward
put src/runtime/c.cpp '#include "runtime/a.h"' '' '#include "game/b.h"'
run
expect_status 1
expect_line "src/runtime/c.cpp:3: runtime includes game, which is above it"
expect_text "FAILED"

new_tree excused
put src/runtime/c.cpp '#include "runtime/a.h"' '#include "game/b.h"'
put scripts/layer-exceptions.txt '# still to untangle' 'src/runtime/c.cpp  game/b.h'
run
expect_status 0
expect_text "check-layers: ok"
# The exception still counts as a tangle while runtime and game include each other.
expect_line "  runtime <-> game (1 / 1)"

# An exception only covers its own pair: another file, or another header, still fails.
new_tree exception_is_exact
put src/runtime/c.cpp '#include "game/b.h"'
put src/runtime/d.cpp '#include "game/b.h"'
put src/game/e.h '#pragma once'
put src/runtime/f.cpp '#include "game/e.h"'
put scripts/layer-exceptions.txt 'src/runtime/c.cpp  game/b.h'
run
expect_status 1
expect_line "src/runtime/d.cpp:1: runtime includes game, which is above it"
expect_line "src/runtime/f.cpp:1: runtime includes game, which is above it"
grep -q '^src/runtime/c.cpp' "$out" && fail "the listed pair was reported"

new_tree stale_gone
put src/runtime/c.cpp '#include "runtime/a.h"'
put scripts/layer-exceptions.txt '# comment' '' 'src/runtime/c.cpp  game/b.h'
run
expect_status 1
expect_text "scripts/layer-exceptions.txt:3: exception src/runtime/c.cpp -> game/b.h is no longer needed"
expect_text "is gone"

new_tree stale_points_down
put src/game/c.cpp '#include "runtime/a.h"'
put scripts/layer-exceptions.txt 'src/game/c.cpp  runtime/a.h'
run
expect_status 1
expect_text "exception src/game/c.cpp -> runtime/a.h is no longer needed (the include no longer points up)"

new_tree backends
put src/platform/common/r.h '#pragma once'
put src/platform/headless/h.h '#pragma once' '#include "platform/common/r.h"'
put src/platform/sdl/s.cpp '#include "platform/common/r.h"' '#include "platform/headless/h.h"'
run
expect_status 1
expect_line "src/platform/sdl/s.cpp:2: platform/sdl includes platform/headless, its sibling backend"
[[ $(grep -c 'platform/common' "$out") -eq 0 ]] || fail "platform/common is open to both backends"

# Each case: a file, its text, and the expected status; the layer comes from where the file sits.
while IFS='|' read -r name file text want; do
  new_tree "$name"
  put "$file" "$text"
  run
  expect_status "$want"
done <<'EOF'
same_folder_header_below|src/runtime/c.cpp|#include "a.h"|0
same_folder_header_above|src/game/c.cpp|#include "b.h"|0
unknown_first_folder|src/runtime/c.cpp|#include "generated/maps.h"|0
known_folder_not_built_yet|src/runtime/c.cpp|#include "app/composicion.h"|1
sub_folder_counts_as_its_top|src/runtime/c.cpp|#include "world/sub/x.h"|1
test_follows_its_folder|tests/runtime/test_c.cpp|#include "game/b.h"|1
test_of_higher_folder|tests/game/test_c.cpp|#include "runtime/a.h"|0
harness_is_top|tests/harness/scenario.cpp|#include "driver/script.h"|0
scenarios_are_top|tests/scenarios/test_x.cpp|#include "app/composicion.h"|0
bench_is_top|bench/bench_x.cpp|#include "driver/script.h"|0
fuzz_is_top|fuzz/fuzz_x.cpp|#include "app/composicion.h"|0
main_is_top|src/main.cpp|#include "app/composicion.h"|0
driver_is_top|src/driver/d.cpp|#include "app/composicion.h"|0
app_below_driver|src/app/a.cpp|#include "driver/script.h"|1
frontend_below_app|src/frontend/f.cpp|#include "app/composicion.h"|1
spaces_in_directive|src/runtime/c.cpp|  #  include "game/b.h"|1
EOF

finish check_layers_test
