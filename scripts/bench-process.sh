#!/usr/bin/env bash
# Whole-process start-up and peak memory of the game against the bare SDL2 program, in a window
# under Xvfb on the software renderer: ROUNDS paired rounds (bare, then the game, with a short
# pause before each run so the X server has let the last window go), then the medians of each
# figure and of the game's ratio to the bare program of the same round.
#   scripts/bench-process.sh [BUILD_DIR] [FRAMES] [ROUNDS]     (build/bench, 1, 15)
# FRAMES 1 times start to the first frame shown; FRAMES 60 gives the peak resident size of
# 60 frames. BUILD_DIR needs -DCMAKE_BUILD_TYPE=Release -DPLINKROW_BENCH=ON. Needs xvfb-run
# (`scripts/deps.sh --tests`); run it on a machine that is otherwise idle.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/bench}" frames="${2:-1}" rounds="${3:-15}"
if [ -z "${PLINKROW_IN_XVFB:-}" ]; then
    PLINKROW_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 800x1423x24" "$0" "$build" "$frames" "$rounds"
fi
export SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# One run: wall milliseconds and peak resident KiB.
run() {
    sleep 0.25
    local start end
    start=$(date +%s%N)
    /usr/bin/time -f %M -o "$work/rss" "$@" >/dev/null 2>"$work/err" || { cat "$work/err" >&2; exit 1; }
    end=$(date +%s%N)
    echo "$(((end - start) / 1000)) $(cat "$work/rss")"
}
for ((i = 0; i < rounds; ++i)); do
    read -r bt br < <(run "$build/bench/bare_sdl2" --frames "$frames")
    read -r gt gr < <(run "$build/app/plinkrow" --scene game --frames "$frames" --data-dir "$work/save$i")
    echo "$bt $br $gt $gr"
done >"$work/rounds"
# The median of one figure over the rounds.
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }
col() { awk "{ print $1 }" "$work/rounds" | median; }
echo "$rounds rounds of $frames frame(s), medians:"
printf '  wall time   bare %6.1f ms   game %6.1f ms   game/bare %.2fx\n' \
    "$(col '$1 / 1000')" "$(col '$3 / 1000')" "$(col '$3 / $1')"
printf '  peak RSS    bare %6.1f MiB  game %6.1f MiB  game/bare %.2fx\n' \
    "$(col '$2 / 1024')" "$(col '$4 / 1024')" "$(col '$4 / $2')"
