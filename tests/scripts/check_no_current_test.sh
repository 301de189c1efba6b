#!/usr/bin/env bash
# Runs scripts/check-no-current on tiny trees built in a temporary folder and checks its exit
# status and messages.
#
#   tests/scripts/check_no_current_test.sh [path/to/check-no-current]
set -uo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
check="${1:-$here/../../scripts/check-no-current}"
source "$here/check_test_lib.sh"

# A fresh tree per case, with code that passes: the runtime taken as an argument, members of
# that name on an object, and the process-wide runtime used above src/game/.
new_tree() {
  case_name="$1"
  tree="$work/$case_name"
  out="$work/$case_name.out"
  mkdir -p "$tree/src/data" "$tree/src/game" "$tree/src/app"
  printf '%s\n' 'int a(rt::Runtime& r) { return r.the<pj>() ? r.currentRoom().width : 0; }' \
    'int b(rt::Instance& i) { return i.rt().the<pj>() != nullptr; }' >"$tree/src/game/ok.cpp"
  printf '%s\n' 'void c() { run(rt::Runtime::current()); }' >"$tree/src/app/arriba.cpp"
}

new_tree clean
run
expect_status 0
expect_line "check-no-current: ok, src/data src/game take their runtime as an argument"

# Each way of reaching the process-wide runtime, in a source or a header of either folder.
new_tree found
put src/game/x.cpp '#include "runtime/runtime.h"' '' '  rt::Runtime& r = rt::Runtime::current();'
put src/game/y.h 'inline bool hay() { return rt::Runtime::hasCurrent(); }'
put src/data/z.cpp 'int n() {' '  return rt::the<pj>() ? 1 : 0;' '}'
put src/data/w.cpp 'using rt::Runtime;' 'int m() { return Runtime :: current ().room(); }'
run
expect_status 1
expect_line "src/data/w.cpp:2: int m() { return Runtime :: current ().room(); }"
expect_line "src/data/z.cpp:2: return rt::the<pj>() ? 1 : 0;"
expect_line "src/game/x.cpp:3: rt::Runtime& r = rt::Runtime::current();"
expect_line "src/game/y.h:1: inline bool hay() { return rt::Runtime::hasCurrent(); }"
expect_line "check-no-current: FAILED, 4 use(s) of the process-wide runtime in src/data src/game"
[[ $(grep -c "src/app" "$out") -eq 0 ]] || fail "a folder above game is not checked"

new_tree usage
status=0
bash "$check" --help >"$out" 2>&1 || status=$?
expect_status 2
status=0
bash "$check" "$work/nowhere" >"$out" 2>&1 || status=$?
expect_status 2

finish check_no_current_test
