#!/usr/bin/env bash
# Runs scripts/check-field-names on tiny trees built in a temporary folder, and on a copy of the
# real source with one by-name access planted in it, and checks its exit status and messages.
#
#   tests/scripts/check_field_names_test.sh [path/to/check-field-names]
set -uo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
check="${1:-$here/../../scripts/check-field-names}"
source "$here/check_test_lib.sh"
repo="$(cd "$here/../.." && pwd)"

# A fresh tree per case: the runtime reaching a field by name, which is allowed, and a game file
# using the typed member.
new_tree() {
  case_name="$1"
  tree="$work/$case_name"
  out="$work/$case_name.out"
  mkdir -p "$tree/src/runtime" "$tree/src/game" "$tree/src/frontend" "$tree/scripts"
  printf '%s\n' 'double f(rt::Instance& i) { return rt::fieldNumber(i, "salud", 0); }' \
    >"$tree/src/runtime/field_access.cpp"
  printf '%s\n' 'double g(game::pj& p) { return p.salud; }' >"$tree/src/game/g.cpp"
  printf '%s\n' 'void h(rt::Instance& i) { rt::setFieldNumber(i, "oro", 1); }' \
    >"$tree/src/frontend/claves_partida.cpp"
  printf '%s\n' '# allowed' 'src/runtime/   # a folder' 'src/frontend/claves_partida.cpp' \
    >"$tree/scripts/field-name-allowlist.txt"
}

run() {
  status=0
  bash "$check" "$@" >"$out" 2>&1 || status=$?
}

# Each case: a file, its text, and the expected status.
while IFS='|' read -r name file text want; do
  new_tree "$name"
  put "$file" "$text"
  run "$tree"
  expect_status "$want"
  ((want == 1)) && expect_text "$file:1: reaches a field by name"
done <<'EOF'
member_access|src/hud/a.cpp|if (p->muerto > 0.5) return;|0
find_field|src/hud/a.cpp|auto f = rt::findField(*p, "muerto");|1
field_number_unqualified|src/game/a.cpp|double d = fieldNumber(*p, "direccion", 0);|1
set_field_number|src/world/a.cpp|rt::setFieldNumber(*c, "salud", 3);|1
set_field_text|src/items/a.h|rt::setFieldText(*c, "nombre", "x");|1
visit_all_fields|src/map/a.cpp|rt::visitAllFields(*c, v);|1
old_player_reader|src/map/a.cpp|return campoPJ("navega", 0) > 0.5;|1
space_before_paren|src/hud/a.cpp|rt::findField (*p, "muerto");|1
the_header|src/hud/a.cpp|#include "runtime/field_access.h"|1
in_a_comment|src/hud/a.cpp|x = 1;  // not rt::findField(*p, "x") any more|0
allowed_folder|src/runtime/sub/a.cpp|rt::findField(*p, "x");|0
allowed_file|src/frontend/claves_partida.cpp|rt::findField(*p, "x");|0
file_beside_allowed_one|src/frontend/claves.cpp|rt::findField(*p, "x");|1
similar_name|src/hud/a.cpp|int myfindFields = 0;|0
EOF

new_tree stale_entry
printf '%s\n' 'src/frontend/gone.cpp' >>"$tree/scripts/field-name-allowlist.txt"
run "$tree"
expect_status 1
expect_text "field-name-allowlist.txt:4: src/frontend/gone.cpp does not exist"

new_tree usage
run "$tree" extra
expect_status 2
run "$work/no-such-tree"
expect_status 2

# The real source and list pass as they are, and fail with the planted line's place.
case_name=planted_in_real_copy
tree="$work/real"
out="$work/real.out"
mkdir -p "$tree/scripts"
cp -R "$repo/src" "$tree/src"
cp "$repo/scripts/field-name-allowlist.txt" "$tree/scripts/"
run "$tree"
expect_status 0
planted=src/hud/gui.cpp
lines=$(wc -l <"$tree/$planted")
printf '%s\n' 'static double plantado(rt::Instance& i) { return rt::fieldNumber(i, "mostrado", 0); }' \
  >>"$tree/$planted"
run "$tree"
expect_status 1
expect_text "$planted:$((lines + 1)): reaches a field by name"
expect_text "FAILED, 1 problem(s)"

finish check_field_names_test
