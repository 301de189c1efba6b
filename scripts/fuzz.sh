#!/usr/bin/env bash
# Builds the libFuzzer targets in the sanitized clang build (the `sanitize` preset, build/sanitize,
# which the sanitizer run of ./test shares), replays the seed corpus in fuzz/corpus/ and, when asked,
# fuzzes each target for a bounded time. Exits non-zero when a target crashes.
#
#   scripts/fuzz.sh                replay the seeds only
#   scripts/fuzz.sh --seconds N    replay, then fuzz each target for N seconds (or FUZZ_SECONDS=N)
#   scripts/fuzz.sh --required     as called by ./test: a missing clang or libFuzzer is an error
#   scripts/fuzz.sh --no-build     use the targets as built (./test has just built them)
#
# Without --required, a missing clang or libFuzzer skips with a message and exits 0.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build/sanitize"
targets=(ini base64 partida partida_carga)
seconds="${FUZZ_SECONDS:-0}"
required=false
build_first=true

usage() {
  echo "usage: $0 [--seconds N] [--required] [--no-build]" >&2
  exit 64
}
while (($#)); do
  case "$1" in
    --seconds)
      (($# >= 2)) || usage
      seconds="$2"
      shift 2
      ;;
    --required) required=true; shift ;;
    --no-build) build_first=false; shift ;;
    -h | --help) usage ;;
    *) usage ;;
  esac
done
[[ "$seconds" =~ ^[0-9]+$ ]] || { echo "fuzz.sh: --seconds takes a whole number, not '$seconds'" >&2; exit 64; }

missing() {
  if $required; then
    echo "fuzz.sh: $1; scripts/install-deps.sh test installs it" >&2
    exit 1
  fi
  echo "fuzz.sh: $1; skipping (install clang and libclang-rt-14-dev)"
  exit 0
}

if ! command -v clang++ >/dev/null 2>&1; then
  missing "clang++ not found"
fi
# libFuzzer ships in the compiler runtime package; a one-line link tells whether it is there.
probe="$(mktemp -d)"
trap 'rm -rf "$probe"' EXIT
echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' \
  > "$probe/probe.cpp"
if ! clang++ -fsanitize=fuzzer,address "$probe/probe.cpp" -o "$probe/probe" >/dev/null 2>&1; then
  missing "clang cannot link -fsanitize=fuzzer"
fi

if $build_first; then
  cd "$root"
  # Configuring is chatty and almost always uneventful: show it only when it fails.
  if ! log="$(cmake --preset sanitize 2>&1)"; then
    printf '%s\n' "$log" >&2
    exit 1
  fi
  cmake --build --preset sanitize --target "${targets[@]/#/fuzz_}"
fi

# As in the sanitizer run of the tests (the `sanitize` test preset): every report stops the target.
export ASAN_OPTIONS="${ASAN_OPTIONS:-halt_on_error=1:detect_leaks=1:check_initialization_order=1:detect_stack_use_after_return=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"
# fuzz_partida plays the game headless (fuzz_partida_carga loads it only).
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

status=0
for target in "${targets[@]}"; do
  exe="$build/fuzz/fuzz_$target"
  seeds="$root/fuzz/corpus/$target"
  artifacts="$build/artifacts/$target/"
  mkdir -p "$artifacts"

  echo "== fuzz_$target: replaying $(ls "$seeds" | wc -l) seeds"
  if ! "$exe" -runs=0 -artifact_prefix="$artifacts" "$seeds"; then
    echo "fuzz_$target: FAILED on a seed; see $artifacts"
    status=1
    continue
  fi
  ((seconds > 0)) || continue

  # New inputs go to a scratch corpus in the build folder; the tracked seeds stay as they are.
  work="$build/corpus/$target"
  mkdir -p "$work"
  echo "== fuzz_$target: fuzzing for ${seconds}s"
  if ! "$exe" -max_total_time="$seconds" -max_len=4096 -print_final_stats=1 \
      -artifact_prefix="$artifacts" "$work" "$seeds"; then
    echo "fuzz_$target: FAILED; the input is in $artifacts"
    status=1
  fi
done
exit "$status"
