#!/usr/bin/env bash
# Measures the window frontend's CPU use while it idles at the main menu under Xvfb (goal:
# at most 2 % of one core), at the window's first size and enlarged to 1280x960.
# Needs Xvfb and xdotool. Usage: bench/window_idle_cpu.sh [build-dir] [seconds]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build}
seconds=${2:-10}
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "window_idle_cpu: needs $tool (apt-get install xvfb xdotool)" >&2; exit 2; }
done
[ -f "$build/game/file01.tw2" ] || { echo "window_idle_cpu: no game data in $build/game; build first" >&2; exit 2; }

source "$top/scripts/xvfb.sh"

cp -r "$build/game" "$work/game"
"$build/trollwick" --window --dir "$work/game" >"$work/game.log" 2>&1 &
game=$!
window=""
for _ in $(seq 50); do window=$(xdotool search --name '^TROLLWICK$' 2>/dev/null | head -1) && [ -n "$window" ] && break; sleep 0.1; done
[ -n "$window" ] || { echo "window_idle_cpu: the window did not open" >&2; cat "$work/game.log" >&2; exit 1; }
sleep 1
xdotool key --window "$window" Return  # from the title screen to the fish scene
sleep 2
xdotool key --window "$window" space   # and on to the main menu
sleep 2
if command -v import >/dev/null; then
  # "Trollwick Lakeside Games" in light cyan on black (text cell 23,3): the main menu is up.
  read -r width height < <(xdotool getwindowgeometry "$window" | awk -F'[ x]+' '/Geometry/ {print $3, $4}')
  import -window "$window" "$work/shot.png"
  colours=$(convert "$work/shot.png" -crop "$((width / 80))x$((height / 30))+$((22 * width / 80))+$((2 * height / 25 + height / 100))" \
    +repage -format %c histogram:info:- | sort -rn | grep -o '#[0-9A-F]\{6\}' | tr '\n' ' ')
  [[ "$colours" == "#000000 "* && "$colours" == *"#55FFFF"* ]] ||
    { echo "window_idle_cpu: the main menu is not shown (colours $colours)" >&2; exit 1; }
fi

ticks() { awk '{print $14 + $15}' "/proc/$game/stat"; }
measure() {
  local start end
  start=$(ticks)
  sleep "$seconds"
  end=$(ticks)
  awk -v used=$((end - start)) -v hz="$(getconf CLK_TCK)" -v s="$seconds" -v size="$1" \
    'BEGIN { printf "window idle at the main menu (%s): %.2f %% of one core over %d s\n", size, 100 * used / hz / s, s }'
}
measure "$(xdotool getwindowgeometry "$window" | awk '/Geometry/ {print $2}')"
xdotool windowsize "$window" 1280 960
sleep 1
measure 1280x960
