#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build/fuzz, replays the seed corpus, then fuzzes
# each target for a bounded time. Exits non-zero when a target crashes.
# FUZZ_SECONDS sets the time per target (default 20).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build/fuzz"
seconds="${FUZZ_SECONDS:-20}"

if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz.sh: clang++ not found; skipping (install clang and libclang-rt-14-dev)"
  exit 0
fi
# libFuzzer ships in the compiler runtime package; a one-line link tells whether it is there.
probe="$(mktemp -d)"
trap 'rm -rf "$probe"' EXIT
echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' \
  > "$probe/probe.cpp"
if ! clang++ -fsanitize=fuzzer,address "$probe/probe.cpp" -o "$probe/probe" >/dev/null 2>&1; then
  echo "fuzz.sh: clang cannot link -fsanitize=fuzzer; skipping (install libclang-rt-14-dev)"
  exit 0
fi

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DREINOS_FUZZ=ON -DREINOS_TESTS=OFF -DREINOS_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target fuzz_ini fuzz_base64 fuzz_partida

status=0
for target in ini base64 partida; do
  exe="$build/fuzz/fuzz_$target"
  seeds="$root/fuzz/corpus/$target"
  # New inputs go to a scratch corpus in the build folder; the tracked seeds stay as they are.
  work="$build/corpus/$target"
  artifacts="$build/artifacts/$target/"
  mkdir -p "$work" "$artifacts"

  echo "== fuzz_$target: replaying $(ls "$seeds" | wc -l) seeds"
  if ! "$exe" -runs=0 -artifact_prefix="$artifacts" "$seeds"; then
    echo "fuzz_$target: crashed on a seed; see $artifacts"
    status=1
    continue
  fi
  echo "== fuzz_$target: fuzzing for ${seconds}s"
  if ! "$exe" -max_total_time="$seconds" -max_len=4096 -print_final_stats=1 \
      -artifact_prefix="$artifacts" "$work" "$seeds"; then
    echo "fuzz_$target: crashed; the input is in $artifacts"
    status=1
  fi
done
exit "$status"
