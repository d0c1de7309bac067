#!/usr/bin/env bash
# Draws every screen of the game, in English and in Korean, into one contact sheet each:
# docs/screens-en.png and docs/screens-ko.png. Builds the drawing tool first (in build/sheets);
# pass another build folder as the first argument to use one that is already configured.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/sheets}"
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$build" --target contact_sheet -j"$(nproc --ignore=1)" >/dev/null
tool="$build/tests/scenes/layout/contact_sheet"
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
for lang in en ko; do
    # The tour's refused saves log what they refuse; that is only worth reading on a failure.
    if ! SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$tool" "$lang" "docs/screens-$lang.png" \
        2>"$log"; then
        cat "$log" >&2
        exit 1
    fi
    echo "docs/screens-$lang.png"
done
