#!/usr/bin/env bash
# Measures the terminal frontend's CPU use while it idles at the main menu (goal: at most
# 1 % of one core). Usage: bench/terminal_idle_cpu.sh [build-dir] [seconds]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build}
seconds=${2:-10}
socket="trollwick-bench-$$"
work=$(mktemp -d)
trap 'tmux -L "$socket" kill-server 2>/dev/null || true; rm -rf "$work"' EXIT
cp -r "$build/game"/. "$work/"
tmux -L "$socket" new-session -d -s game -x 80 -y 25 "$build/trollwick --terminal --dir $work"
sleep 1
tmux -L "$socket" send-keys -t game Enter
sleep 1
pid=$(pgrep -n -f "$build/trollwick --terminal --dir $work")
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
start=$(ticks)
sleep "$seconds"
end=$(ticks)
hz=$(getconf CLK_TCK)
awk -v used=$((end - start)) -v hz="$hz" -v s="$seconds" \
  'BEGIN { printf "terminal idle at the main menu: %.2f %% of one core over %d s\n", 100 * used / hz / s, s }'
