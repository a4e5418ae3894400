#!/usr/bin/env bash
# A long monkey: the game monkey under the address and undefined-behaviour sanitizers
# with RUNS runs on every display (default 100), and RUNS times two games at once on one
# directory (two real processes sharing the records and characters), for soak runs
# between releases.
#   bench/monkey_soak.sh [RUNS]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="$top/build-sanitize"
"$top/scripts/ensure-packages.sh"
cmake -S "$top" -B "$build" -DTROLLWICK_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$build" -j"$(nproc)" --target scenarios_tests >/dev/null
start=$(date +%s)
TROLLWICK_MONKEY_RUNS=${1:-100} "$build/tests/scenarios_tests" --gtest_filter='GameMonkey.*'
echo "monkey soak: $(($(date +%s) - start)) s"
