#!/usr/bin/env bash
# Runs scripts/check-item-numbers on tiny trees built in a temporary folder and checks its exit
# status and messages.
#
#   tests/scripts/check_item_numbers_test.sh [path/to/check-item-numbers]
set -uo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
check="${1:-$here/../../scripts/check-item-numbers}"
source "$here/check_test_lib.sh"

# A fresh tree per case: a clean rule in game/ and an empty list of allowed lines.
new_tree() {
  case_name="$1"
  tree="$work/$case_name"
  out="$work/$case_name.out"
  mkdir -p "$tree/src/game" "$tree/scripts"
  printf '%s\n' 'bool f(int armaActual) { return armaActual == -1 || armaActual == 0; }' \
    'bool g(int item) { return data::esBaculo(item) && item == data::item::kRed; }' \
    >"$tree/src/game/ok.cpp"
  : >"$tree/scripts/item-numbers-allowed.txt"
}

expect_count() {  # the number of findings
  local n
  n=$(grep -c 'an item index is compared with a number' "$out")
  ((n == $1)) || fail "$n findings, expected $1"
}

expect_cases() {  # the number of number cases found in switches over an item
  local n
  n=$(grep -c 'a switch over an item index has a number case' "$out")
  ((n == $1)) || fail "$n case findings, expected $1"
}

new_tree clean
put src/game/otros.cpp 'int h(int slots) { return slots > 20 ? 1 : 0; }' \
  'std::array<int, 3> kRopaInvernal{};'
run
expect_status 0
expect_line "check-item-numbers: ok"

new_tree planted
put src/player/paso.cpp '// the forge' '  if (p.armaActual == 147) return;'
run
expect_status 1
expect_line "src/player/paso.cpp:2: an item index is compared with a number: if (p.armaActual == 147) return;"
expect_count 1

# Each form a rule may take: a cast field, a literal on the left, an index range, a field read
# by name, a bag slot.
new_tree forms
put src/game/formas.cpp \
  'a = static_cast<int>(p.ropaActual) >= 164;' \
  'b = 93 != casco;' \
  'c = item >= 33 && item <= 44;' \
  'd = campo(ia, "eqCascoGorro", -1) == 96;' \
  'e = inv.indiceInv[s] != 145;' \
  'f = sel < 2;'
run
expect_status 1
expect_count 6
expect_line 'src/game/formas.cpp:4: an item index is compared with a number: d = campo(ia, "eqCascoGorro", -1) == 96;'

# A switch over an item picks no item by number, cast or not, two cases on a line being one
# finding; its named cases, its -1, a switch nested in it over a direction, switches over other
# things (a direction, a row's family) and a case in a comment or a text pass.
new_tree switches
put src/art/pintar.cpp \
  'void pintar(int item, int dir) {' \
  '  switch (item) {' \
  '    case data::item::kManzana: manzana(); break;' \
  '    case 104: case 105: pan(); break;' \
  '    case -1: break;' \
  '    case 93: {' \
  '      switch (dir) {' \
  '        case 1: arriba(); break;' \
  '        case 2: abajo(); break;' \
  '      }' \
  '      break;' \
  '    }' \
  '    // case 7: no longer drawn' \
  '    default: texto("case 8: {"); break;' \
  '    case 217: flecha();' \
  '  }' \
  '  switch (dir) { case 0: norte(); break; case 3: oeste(); break; }' \
  '  switch (data::filaItem(item).familia) { case 2: break; }' \
  '}'
put src/player/equipo.cpp \
  'int f(const pj& p) {' \
  '  switch (static_cast<int>(p.armaActual))' \
  '  {' \
  '    case 0: return 1;' \
  '    default: return 0;' \
  '  }' \
  '}'
run
expect_status 1
expect_cases 4
expect_count 0
expect_line 'src/art/pintar.cpp:4: a switch over an item index has a number case: case 104: case 105: pan(); break;'
expect_line 'src/art/pintar.cpp:6: a switch over an item index has a number case: case 93: {'
expect_line 'src/art/pintar.cpp:15: a switch over an item index has a number case: case 217: flecha();'
expect_line 'src/player/equipo.cpp:4: a switch over an item index has a number case: case 0: return 1;'

# A number case still to be fixed may be listed like a comparison.
new_tree allowed_case
put src/art/pintar.cpp 'void pintar(int item) {' '  switch (item) {' '    case 104: pan(); break;' '  }' '}'
put scripts/item-numbers-allowed.txt "src/art/pintar.cpp	case 104: pan(); break;"
run
expect_status 0
expect_line "check-item-numbers: ok"

# The item table itself names numbers; src/data/ is not checked.
new_tree data_folder
put src/data/items.cpp 'bool x(int item) { return item == 145; }' \
  'int y(int item) { switch (item) { case 145: return 1; } return 0; }'
run
expect_status 0

new_tree allowed
put src/art/pintar.cpp '  if (item == 104) pan();'
put scripts/item-numbers-allowed.txt "src/art/pintar.cpp	if (item == 104) pan();"
run
expect_status 0

new_tree stale
printf 'src/art/pintar.cpp\tif (item == 104) pan();\n' >"$tree/scripts/item-numbers-allowed.txt"
run
expect_status 1
expect_line "scripts/item-numbers-allowed.txt:1: allowed line no longer found (src/art/pintar.cpp: if (item == 104) pan();); remove it"

new_tree usage
status=0
bash "$check" "$tree" extra >"$out" 2>&1 || status=$?
expect_status 2

finish check_item_numbers_test
