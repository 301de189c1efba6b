#!/bin/bash
# bench/first-frame.sh [BUILD] [ROUNDS]: the window build in a real X window (Xvfb), measured on
# the program itself through the frame probe (bench/frame_probe.cpp).
#   1. start to the first frame shown, with SDL's default renderer and with the software one
#      (BM_StartToFirstFrameWindow, ROUNDS runs each, min/median/max);
#   2. memory while playing, with the software renderer: a saved character is loaded from the
#      selection screen and walks west, north, east and south for about a minute; the highest
#      RssAnon seen and the VmHWM at the end.
# BUILD is a build folder made with -DREINOS_BENCH=ON (default build/release). Needs xvfb-run.
set -euo pipefail
build=${1:-build/release}
rounds=${2:-5}
here=$(cd "$(dirname "$0")" && pwd)
bench=$build/bench/benchmarks
probe=$build/bench/libframe_probe.so
game=$build/reinos
for f in "$bench" "$probe" "$game"; do
  [ -e "$f" ] || { echo "first-frame.sh: $f is missing (build with -DREINOS_BENCH=ON)" >&2; exit 2; }
done
command -v xvfb-run >/dev/null || { echo "first-frame.sh: xvfb-run is missing" >&2; exit 2; }
xvfb() { xvfb-run -a -s "-screen 0 1280x800x24" "$@"; }
unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

echo "load: $(uptime | sed 's/.*load average: //')"
for renderer in default software; do
  if [ "$renderer" = software ]; then export SDL_RENDER_DRIVER=software; else unset SDL_RENDER_DRIVER; fi
  xvfb "$bench" --benchmark_filter=BM_StartToFirstFrameWindow --benchmark_repetitions="$rounds" \
    --benchmark_min_time=0.01 2>/dev/null |
    awk '/^BM_StartToFirstFrameWindow\/manual_time /{ print $2 }' | sort -n |
    awk -v r="$renderer" '{ t[++n] = $1 }
      END { printf "first frame, %s renderer: min %.0f ms, median %.0f ms, max %.0f ms (%d runs)\n",
            r, t[1], t[int((n + 1) / 2)], t[n], n }'
done
unset SDL_RENDER_DRIVER

# Memory while playing. The window is 1000 x 600 for a 640 x 384 surface, so a point of the
# surface is 1.5625 window pixels: the menu's "select", the first slot and "play".
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/reinos"
chmod -R 700 "$scratch"
cp "$here/../tests/scenarios/fixtures/cargar_personaje_nuevo/partidas/"* "$scratch/reinos/"
cat >"$scratch/input.txt" <<'EOF'
400 press 500 287
401 release 500 287
404 press 81 119
405 release 81 119
408 press 781 534
409 release 781 534
430 keydown left
1200 keyup left
1201 keydown up
1900 keyup up
1901 keydown right
2600 keyup right
2601 keydown down
3300 keyup down
EOF
xvfb env XDG_DATA_HOME="$scratch" SDL_RENDER_DRIVER=software REINOS_PROBE_OUT="$scratch/probe.txt" \
  REINOS_PROBE_FRAMES=3400 REINOS_PROBE_INPUT="$scratch/input.txt" LD_PRELOAD="$probe" \
  "$game" >/dev/null 2>&1
awk '/rss_anon_kib/{ a = $2 } /vm_hwm_kib/{ h = $2 }
  END { printf "playing, software renderer: RssAnon %.1f MiB, VmHWM %.1f MiB\n", a / 1024, h / 1024 }' \
  "$scratch/probe.txt"
