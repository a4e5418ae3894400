#!/usr/bin/env bash
# Builds the game and its benchmarks optimised (in build-bench/) and prints every
# measurement as tables: the code's hot spots, the headless game fishing for days, and
# what each frontend costs while it waits on each screen.
# Usage: bench/run-benchmarks.sh [seconds per screen] [frontend]...
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/.." && pwd)
build=$top/build-bench
seconds=${1:-5}
shift $(($# > 0 ? 1 : 0))
"$top/scripts/ensure-packages.sh"
mkdir -p "$build"
{ cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTROLLWICK_BENCHMARKS=ON -DTROLLWICK_TESTS=OFF &&
  cmake --build "$build" -j"$(nproc)"; } >"$build/build.log" 2>&1 || { cat "$build/build.log"; exit 1; }

echo "| code | CPU time |"
echo "|---|---|"
"$build/bench/code_benchmarks" --benchmark_repetitions=3 --benchmark_report_aggregates_only=true 2>/dev/null |
  awk '$1 ~ /_median$/ {sub(/_median$/, "", $1); printf "| %s | %s %s |\n", $1, $4, $5}'
echo
echo "| run | measured |"
echo "|---|---|"
"$here/headless_session.sh" "$build" | sed 's/^| headless | /| /'
echo
echo "| frontend | screen | CPU % of a core | wake-ups/s |"
echo "|---|---|---|---|"
"$here/idle_screens.sh" "$build" "$seconds" "$@"
