#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
#
#   scripts/install-deps.sh run    what building and playing the game needs
#   scripts/install-deps.sh test   all of that plus tests, benchmarks and fuzzing (the default)
#
# Silent when everything is present. Without root and without a password-free sudo it prints the
# one command to run and exits 1.
#
# For a dry run: REINOS_DEPS_DRY_RUN=1 prints the commands instead of running them, and
# REINOS_DEPS_EXTRA="pkg …" adds packages to the list (e.g. a name that is surely not installed).
set -euo pipefail
# Everything this prints is for a person; keep the callers' standard output clean.
exec 1>&2

run_packages=(
  build-essential g++ cmake ninja-build pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev
  fonts-dejavu-core
)
test_packages=(
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  clang libclang-rt-14-dev clang-format
  xvfb xauth
)

usage() {
  echo "usage: $0 [run|test]" >&2
  exit 64
}

set_name="${1:-test}"
case "$set_name" in
  run) wanted=("${run_packages[@]}") ;;
  test) wanted=("${run_packages[@]}" "${test_packages[@]}") ;;
  -h | --help) usage ;;
  *) usage ;;
esac
if [[ -n "${REINOS_DEPS_EXTRA:-}" ]]; then
  read -r -a extra <<<"$REINOS_DEPS_EXTRA"
  wanted+=("${extra[@]}")
fi

if ! command -v dpkg-query >/dev/null 2>&1; then
  # Not a Debian system: we cannot tell what is installed, so let the build find out.
  echo "install-deps: no dpkg-query here; make sure these are installed: ${wanted[*]}" >&2
  exit 0
fi

installed() {
  local status
  status="$(dpkg-query -W -f='${Status}' "$1" 2>/dev/null)" || return 1
  [[ "$status" == "install ok installed" ]]
}

missing=()
for package in "${wanted[@]}"; do
  installed "$package" || missing+=("$package")
done
((${#missing[@]} == 0)) && exit 0

apt_install=(apt-get install -y --no-install-recommends "${missing[@]}")

if ((EUID == 0)); then
  prefix=(env DEBIAN_FRONTEND=noninteractive)
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  prefix=(sudo -n env DEBIAN_FRONTEND=noninteractive)
else
  echo "install-deps: missing packages: ${missing[*]}" >&2
  echo "Run this, then try again:" >&2
  echo "  sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi

echo "install-deps: installing ${missing[*]}" >&2
if [[ -n "${REINOS_DEPS_DRY_RUN:-}" ]]; then
  echo "${prefix[*]} apt-get update -q"
  echo "${prefix[*]} ${apt_install[*]}"
  exit 0
fi
"${prefix[@]}" apt-get update -q
"${prefix[@]}" "${apt_install[@]}"
