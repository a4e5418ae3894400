#!/usr/bin/env bash
# Plays every whole-screen replay (tests/replays) and writes what each showed as its
# expected file, after a change that is meant to change what the game shows. Review the
# difference with git diff tests/replays/expected before committing it; the pictures of
# the run are in build/tests/replays-actual/.
#   scripts/regen-replays.sh [BUILD-DIR]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$top/build"}
"$top/scripts/ensure-packages.sh"
cmake -S "$top" -B "$build" -DTROLLWICK_TESTS=ON >/dev/null
cmake --build "$build" -j"${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target replays_tests >/dev/null
TROLLWICK_REGENERATE_REPLAYS=1 "$build/tests/replays_tests" --gtest_brief=1
git -C "$top" status --short tests/replays/expected
