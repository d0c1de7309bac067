#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test,
# including the scenario scripts in tests/scripts.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh --tests
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DPLINKROW_SANITIZE=ON -DPLINKROW_BENCH=ON >/dev/null
cmake --build build/test -j"$(nproc)"
cd build/test
ctest --output-on-failure -j"$(nproc)"
