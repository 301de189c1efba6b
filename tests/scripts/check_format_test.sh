#!/usr/bin/env bash
# Runs scripts/check-format on tiny trees built in a temporary folder and checks its exit status,
# the files it names and what --fix leaves behind. Exits 77 (skipped) without clang-format.
#
#   tests/scripts/check_format_test.sh [path/to/check-format]
set -uo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
check="${1:-$here/../../scripts/check-format}"
source "$here/check_test_lib.sh"
if ! command -v "${CLANG_FORMAT:-clang-format}" >/dev/null 2>&1; then
  echo "check_format_test: no clang-format, skipped"
  exit 77
fi

# A fresh tree per case, with a style of its own so that the cases do not depend on the game's.
new_tree() {
  case_name="$1"
  tree="$work/$case_name"
  out="$work/$case_name.out"
  mkdir -p "$tree"
  printf 'BasedOnStyle: Google\nColumnLimit: 60\n' >"$tree/.clang-format"
}

good=('int sum(int a, int b) { return a + b; }')
bad=('int  sum(int a,int b){return a+b;}')

run() {
  status=0
  (cd "$work" && bash "$check" "$@" "$tree") >"$out" 2>&1 || status=$?
}

# expect_named FILES...: the lines that name a file are exactly these, in this order.
expect_named() {
  local want got
  want="$(printf '%s\n' "$@")"
  got="$(grep -v '^check-format:' "$out")"
  [[ "$got" == "$want" ]] || fail "named files differ; expected:
$want"
}

new_tree clean
put src/a.cpp "${good[@]}"
put tests/a.h '#pragma once' "${good[@]}"
run
expect_status 0
expect_text "check-format: ok, 2 files match .clang-format"
[[ $(wc -l <"$out") -eq 1 ]] || fail "a clean tree prints one line"

# Only .cpp and .h under the five source folders count.
new_tree scope
put src/bad.cpp "${bad[@]}"
put tests/good.cpp "${good[@]}"
put bench/bad.h "${bad[@]}"
put docs/bad.cpp "${bad[@]}"
put src/bad.hpp "${bad[@]}"
put src/bad.txt "${bad[@]}"
put build/gen/bad.cpp "${bad[@]}"
run
expect_status 1
expect_named bench/bad.h src/bad.cpp
expect_text "FAILED, 2 of 3 files differ"
expect_text "scripts/check-format --fix rewrites them"

# Many files, so several batches run at once, and the lines clang-format quotes under its messages
# are of every shape: one that reads like a message about another file, one with no caret line
# under it (non-ASCII text), one indented by a tab. Only the misformatted files are named.
new_tree many
want=()
for i in $(seq -w 1 120); do
  if ((10#$i % 7 == 0)); then
    put "src/f$i.cpp" "${bad[@]}"
    want+=("src/f$i.cpp")
  else
    put "src/f$i.cpp" "${good[@]}"
  fi
done
put src/g1.cpp 'src/f001.cpp:1:1: error: code should be clang-formatted [-Wclang-format-violations]'
put src/g2.cpp 'int x = 1;  // ú' 'int  y;  // é'
put src/g3.cpp "$(printf '\tint z;')"
want+=(src/g1.cpp src/g2.cpp src/g3.cpp)
run
expect_status 1
expect_named "${want[@]}"
expect_text "FAILED, 20 of 123 files differ"

new_tree fix
put src/bad.cpp "${bad[@]}"
put src/good.cpp "${good[@]}"
put tests/bad.h "${bad[@]}"
put docs/bad.cpp "${bad[@]}"
cp "$tree/src/good.cpp" "$work/good.before"
(cd "$tree" && clang-format --style=file src/bad.cpp) >"$work/bad.formatted"
run --fix
expect_status 0
expect_text "fixed: src/bad.cpp"
expect_text "fixed: tests/bad.h"
expect_text "check-format: rewrote 2 files; all 3 now match .clang-format"
cmp -s "$tree/src/bad.cpp" "$work/bad.formatted" || fail "src/bad.cpp is not what clang-format makes"
cmp -s "$tree/src/good.cpp" "$work/good.before" || fail "a clean file was touched"
printf '%s\n' "${bad[@]}" | cmp -s - "$tree/docs/bad.cpp" || fail "a file outside the folders was fixed"
run
expect_status 0

# In a git work tree only tracked files count, and one deleted but still in the index is skipped.
if command -v git >/dev/null 2>&1; then
  new_tree git
  put src/tracked_good.cpp "${good[@]}"
  put src/tracked_bad.cpp "${bad[@]}"
  put src/deleted.cpp "${good[@]}"
  git -C "$tree" init -q
  git -C "$tree" add .clang-format src
  rm "$tree/src/deleted.cpp"
  put src/untracked_bad.cpp "${bad[@]}"
  run
  expect_status 1
  expect_named src/tracked_bad.cpp
  expect_text "FAILED, 1 of 2 files differ"
fi

# A style clang-format cannot read is a failure of the check, not a clean tree nor a list of files.
new_tree bad_style
put src/a.cpp "${good[@]}"
printf 'BasedOnStyle: Google\nNoSuchOption: true\n' >"$tree/.clang-format"
run
expect_status 2
expect_text "failed"

new_tree no_style
put src/a.cpp "${good[@]}"
rm "$tree/.clang-format"
run
expect_status 2
expect_text "has no .clang-format"

new_tree usage
run --frobnicate
expect_status 2
expect_text "usage:"

new_tree no_tool
put src/a.cpp "${good[@]}"
status=0
(cd "$work" && CLANG_FORMAT=/nonexistent/clang-format bash "$check" "$tree") >"$out" 2>&1 || status=$?
expect_status 2
expect_text "is not installed"

finish check_format_test
