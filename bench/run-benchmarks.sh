#!/usr/bin/env bash
# Builds the game and its benchmarks optimised (in build-bench/) and prints every
# measurement as tables, each figure beside its goal: the code's hot spots, the headless
# game fishing for days and in tournaments, terminal starts, how late a tone starts, what
# each frontend costs while it waits on each screen with and without a sound card, the
# window's peak memory and threads, and the fish scene at three window sizes.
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
  cmake --build "$build" -j"${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"; } >"$build/build.log" 2>&1 || { cat "$build/build.log"; exit 1; }
source "$here/lib.sh"

# stats: "median p90 slowest" of the numbers on standard input.
stats() { sort -n | awk '{a[NR] = $1} END {printf "%.1f %.1f %.1f\n", a[int((NR + 1) / 2)], a[int(NR * 0.9 + 0.5)], a[NR]}'; }

echo "| code | CPU time | goal |"
echo "|---|---|---|"
{ "$build/bench/code_benchmarks" --benchmark_repetitions=3 --benchmark_report_aggregates_only=true 2>/dev/null
  "$build/bench/bench_window_picture" --benchmark_repetitions=3 --benchmark_report_aggregates_only=true 2>/dev/null; } |
  awk '$1 ~ /_median$/ {sub(/_median$/, "", $1); micros = $4 / ($5 == "ns" ? 1000 : $5 == "ms" ? 0.001 : 1)
    goal = $1 == "RetrieveTurnWithALeap" ? (micros < 20 ? "< 20 us" : "< 20 us (missed)") : "-"
    printf "| %s | %s %s | %s |\n", $1, $4, $5, goal}'
echo
echo "| run | measured | goal |"
echo "|---|---|---|"
"$here/headless_session.sh" "$build" | sed 's/^| headless | \(.*\) |$/| \1 | - |/'
echo
echo "| start-up and sound | measured | goal |"
echo "|---|---|---|"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$build/game" "$work/game"
# The machine's own sound (on a machine without a card: ALSA's, which finds none) and SDL's
# dummy card.
for card in own dummy; do
  read -r median p90 slowest < <(if [ "$card" = own ]; then env -u SDL_AUDIODRIVER "$build/bench/bench_terminal_starts" \
    "$build/trollwick" "$work/game" 30; else SDL_AUDIODRIVER=dummy "$build/bench/bench_terminal_starts" \
    "$build/trollwick" "$work/game" 30; fi | stats)
  name="30 terminal starts to the title, $([ "$card" = dummy ] && echo "a sound card (dummy)" || echo "the machine's own sound")"
  printf '| %s: median (ms) | %s|\n' "$name" "$(goal_cells "$median" -)"
  printf '| %s: 90th percentile (ms) | %s|\n' "$name" "$(goal_cells "$p90" "<= 20")"
  printf '| %s: slowest (ms) | %s|\n' "$name" "$(goal_cells "$slowest" "<= 50")"
done
"$build/bench/bench_sound_start_delay" 20 >"$work/delays"
for device in closed open; do
  read -r median _ slowest < <(awk -v d="$device" '$1 == d {print $2}' "$work/delays" | stats)
  name="a tone's first sample after the call, the device $([ "$device" = closed ] && echo "let go in the silence before" || echo "still open")"
  printf '| %s: median (ms) | %s|\n' "$name" "$(goal_cells "$median" "<= 30")"
  printf '| %s: slowest (ms) | %s|\n' "$name" "$(goal_cells "$slowest" "<= 30")"
done
echo
echo "| frontend | screen | sound card | CPU % of a core | goal | wake-ups/s | goal |"
echo "|---|---|---|---|---|---|---|"
PEAKS="$work/peaks" "$here/idle_screens.sh" "$build" "$seconds" "$@"
if [ -s "$work/peaks" ]; then
  echo
  echo "| window | measured | goal |"
  echo "|---|---|---|"
  cat "$work/peaks"
fi
echo
echo "| fish scene | CPU % of a core | goal |"
echo "|---|---|---|"
"$here/fish_scene.sh" "$build" "$seconds"
