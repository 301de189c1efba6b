# The shared part of the source checks' tests: a temporary folder, tiny trees written into it, the
# check run on one, and expectations on its exit status and output. A test sets `check` (the
# script under test) and `here`, sources this file, defines its own new_tree (which sets
# `case_name`, `tree` and `out`) and ends with `finish NAME`. `run` may be redefined when the check
# takes other arguments.

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

failures=0
fail() {
  echo "FAIL: $case_name: $*"
  echo "---- output:"
  cat "$out"
  echo "----"
  failures=$((failures + 1))
}

# put FILE LINES...: writes a file of the tree, one argument a line.
put() {
  local file="$tree/$1"
  shift
  mkdir -p "$(dirname "$file")"
  printf '%s\n' "$@" >"$file"
}

run() {
  status=0
  bash "$check" "$tree" >"$out" 2>&1 || status=$?
}

expect_status() {
  ((status == $1)) || fail "exit status $status, expected $1"
}

expect_line() {
  grep -qxF -- "$1" "$out" || fail "no line '$1'"
}

expect_text() {
  grep -qF -- "$1" "$out" || fail "no text '$1'"
}

# finish NAME: the summary line and the exit status.
finish() {
  if ((failures > 0)); then
    echo "$1: $failures failure(s)"
    exit 1
  fi
  echo "$1: all cases passed"
}
