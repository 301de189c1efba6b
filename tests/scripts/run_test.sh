#!/usr/bin/env bash
# Runs ./run in a temporary copy whose installer, cmake and game are stand-ins, and checks when it
# refuses to start (no display, arguments) and when it builds and starts the game.
#
#   tests/scripts/run_test.sh [path/to/run]
set -uo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
check="${1:-$here/../../run}"
source "$here/check_test_lib.sh"

# A fresh copy per case: each stand-in notes in steps.log that it ran.
new_tree() {
  case_name="$1"
  tree="$work/$case_name"
  out="$work/$case_name.out"
  mkdir -p "$tree/scripts" "$tree/build/release" "$tree/bin"
  cp "$check" "$tree/run"
  printf '%s\n' '#!/usr/bin/env bash' 'echo "install $*" >>"$(dirname "$0")/../steps.log"' \
    >"$tree/scripts/install-deps.sh"
  printf '%s\n' '#!/usr/bin/env bash' "echo \"cmake \$*\" >>'$tree/steps.log'" >"$tree/bin/cmake"
  printf '%s\n' '#!/usr/bin/env bash' 'echo "game $#" >>"$(dirname "$0")/../../steps.log"' \
    >"$tree/build/release/reinos"
  chmod +x "$tree/scripts/install-deps.sh" "$tree/bin/cmake" "$tree/build/release/reinos"
  : >"$tree/steps.log"
}

# run_with VAR=VALUE... [-- ARGS...]: ./run with no display variables but the ones given.
run_with() {
  local vars=()
  while (($# > 0)) && [[ "$1" != "--" ]]; do
    vars+=("$1")
    shift
  done
  (($# > 0)) && shift
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER PATH="$tree/bin:$PATH" "${vars[@]}" \
    bash "$tree/run" "$@" >"$out" 2>&1 || status=$?
}

expect_started() {
  expect_status 0
  grep -qxF "game 0" "$tree/steps.log" || fail "the game did not start"
  grep -qxF "install run" "$tree/steps.log" || fail "the installer did not run"
}

expect_refused() {
  ((status != 0)) || fail "exit status 0, expected a failure"
  [[ ! -s "$tree/steps.log" ]] || fail "it went on: $(tr '\n' ' ' <"$tree/steps.log")"
  (($(wc -l <"$out") == 1)) || fail "expected one line"
}

# No display at all, or only a driver that needs one: one line, and nothing installed or built.
for driver in "" x11 wayland; do
  new_tree "no_display_${driver:-unset}"
  if [[ -n "$driver" ]]; then run_with SDL_VIDEODRIVER="$driver"; else run_with; fi
  expect_refused
  expect_text "no display"
done

# A display, either kind, or a driver that needs none: the game is built and started.
new_tree x11_display
run_with DISPLAY=:0
expect_started
new_tree wayland_display
run_with WAYLAND_DISPLAY=wayland-0
expect_started
new_tree headless_driver
run_with SDL_VIDEODRIVER=dummy
expect_started

# The game takes no arguments: they are refused, not passed on.
new_tree arguments
run_with DISPLAY=:0 -- --fullscreen
expect_refused
expect_text "takes no arguments"

finish run_test
