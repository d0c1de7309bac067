#!/usr/bin/env bash
# Builds the game (release) and starts it; arguments go to plinkrow.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DPLINKROW_TESTS=OFF >/dev/null
cmake --build build/release -j"$(nproc)" --target plinkrow
exec build/release/app/plinkrow "$@"
