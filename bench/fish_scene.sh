#!/usr/bin/env bash
# CPU of the window's VGA fish scene at three sizes: 640x480, 1280x960 and the whole of a
# 1920x1080 display (under Xvfb, which has no window manager to make a window full screen,
# so the window is given the screen's size: the picture is scaled the same). Prints one
# table row a size, beside its goal, and after it what a bare X client pays on the same
# server for drawing and sending as many pixels (bench_window_floor): no window that
# draws its own pictures costs less.
# Usage: bench/fish_scene.sh [build-dir] [seconds]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/.." && pwd)
build=$(cd "${1:-$top/build}" && pwd)
seconds=${2:-5}
source "$here/lib.sh"

scene() {  # WIDTHxHEIGHT
  (
    xvfb_screen=1920x1080x24 source "$top/scripts/xvfb.sh"
    cp -r "$build/game" "$work/game"
    write_settings "$work/game" 9 1
    "$build/trollwick" --window --dir "$work/game" >"$work/game.log" 2>&1 &
    game=$!
    local window=""
    for _ in $(seq 100); do
      window=$(xdotool search --name '^TROLLWICK$' 2>/dev/null | head -1) && [ -n "$window" ] && break
      sleep 0.1
    done
    [ -n "$window" ] || { echo "fish_scene: the window did not open" >&2; cat "$work/game.log" >&2; exit 1; }
    xdotool windowsize "$window" "${1%x*}" "${1#*x}"
    sleep 1
    xdotool key --window "$window" Return  # from the title to the fish scene
    sleep "$settle"
    local shown
    shown=$(xdotool getwindowgeometry "$window" | awk '/Geometry/ {print $2}')
    read -r cpu _ < <(measure "$game" "$seconds")
    printf '| fish scene, window %s (%s) | %s|\n' "$1" "$shown" "$(goal_cells "$cpu" "<= 0.3")"
    kill "$game"
    "$build/bench/bench_window_floor" "${1%x*}" "${1#*x}" &
    local floor=$!
    sleep "$settle"
    read -r cpu _ < <(measure "$floor" "$seconds")
    kill "$floor"
    printf '| a bare X client drawing as many pixels, window %s | %s|\n' "$1" "$(goal_cells "$cpu" -)"
  )
}

for size in 640x480 1280x960 1920x1080; do scene "$size"; done
