#!/usr/bin/env bash
# CPU and wake-ups of the frontends while the game waits for a key on each screen a player
# reaches: the terminal (in tmux) and the window in text, EGA and VGA modes (under Xvfb),
# with and without a sound card (SDL's dummy driver stands in for one). Prints one table
# row a screen, each figure beside its goal; with PEAKS=FILE, the window's peak memory and
# threads go to FILE as table rows. Needs tmux, Xvfb and xdotool.
# Usage: bench/idle_screens.sh [build-dir] [seconds] [terminal|window-text|window-ega|window-vga]...
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/.." && pwd)
build=$(cd "${1:-$top/build}" && pwd)
seconds=${2:-5}
shift $(($# > 2 ? 2 : $#))
frontends=("$@")
[ ${#frontends[@]} -gt 0 ] || frontends=(terminal window-text window-ega window-vga)
source "$here/lib.sh"
[ -x "$build/bench/bench_rigged_angler" ] || { echo "idle_screens: build with -DTROLLWICK_BENCHMARKS=ON first" >&2; exit 2; }

# The game directory with a rigged angler and the settings: sound on, and the fish alarm
# off, so that the retrieve waits in silence.
fresh_game() {  # DIR MODE
  rm -rf "$1"
  cp -r "$build/game" "$1"
  "$build/bench/bench_rigged_angler" "$1"
  write_settings "$1" "$2" 1 0
}

# The sound cards: none (a driver that does not exist), and SDL's dummy one.
declare -A card_driver=([none]=none-such [dummy]=dummy)

row() {  # FRONTEND SCREEN CARD CPU WAKEUPS CPU-GOAL
  local wake_goal="<= 20"
  [ "$2" != "fish scene" ] || wake_goal="-"
  printf '| %s | %s | %s | %s| %s|\n' "$1" "$2" "$3" "$(goal_cells "$4" "$6")" "$(goal_cells "$5" "$wake_goal")"
}

# The terminal: each screen is checked by a text it shows before it is measured.
declare -A terminal_shows=([title]="TROLLWICK VERSION 2.2" ["main menu"]="Go Fishin'" [store]="Welcome to Park Bait"
  [map]="World: City Park Lake" ["hole grid"]="Press <Enter> when ready" ["cast cursor"]="" [retrieve]="Line(Ft)")
measure_terminal() {  # CARD
  local socket="trollwick-bench-$$" work
  work=$(mktemp -d)
  fresh_game "$work/game" 0
  tmux -L "$socket" new-session -d -s game -x 80 -y 25 \
    "exec env SDL_AUDIODRIVER=${card_driver[$1]} $build/trollwick --terminal --dir $work/game"
  local pid
  pid=$(tmux -L "$socket" display -p -t game '#{pane_pid}')
  send() { tmux -L "$socket" send-keys -t game "$1"; }
  sleep 1
  local screen shown
  for screen in "${screens[@]}"; do
    type_keys send "${keys_to[$screen]}"
    sleep "$settle"
    shown=""
    # (40-column screens come out with a blank after every character)
    [ -z "${terminal_shows[$screen]}" ] || tmux -L "$socket" capture-pane -p -t game | tr -d ' ' |
      grep -qF -- "${terminal_shows[$screen]// /}" || shown=" (not reached)"
    read -r cpu wakeups < <(measure "$pid" "$seconds")
    row terminal "$screen$shown" "$1" "$cpu" "$wakeups" "<= 0.5"
  done
  tmux -L "$socket" kill-server 2>/dev/null || true
  rm -rf "$work"
}

measure_window() {  # MODE NAME CARD
  (
    source "$top/scripts/xvfb.sh"
    fresh_game "$work/game" "$1"
    SDL_AUDIODRIVER=${card_driver[$3]} "$build/trollwick" --window --dir "$work/game" >"$work/game.log" 2>&1 &
    game=$!
    local window="" screen threads=0
    for _ in $(seq 100); do
      window=$(xdotool search --name '^TROLLWICK$' 2>/dev/null | head -1) && [ -n "$window" ] && break
      sleep 0.1
    done
    [ -n "$window" ] || { echo "idle_screens: the window did not open" >&2; cat "$work/game.log" >&2; exit 1; }
    xdotool windowfocus --sync "$window"
    send() { xdotool key --window "$window" "${1/Enter/Return}"; }
    sleep 1
    local order=("${screens[@]}")
    [ "$1" -eq 0 ] || order=("${graphics_screens[@]}")
    for screen in "${order[@]}"; do
      local keys=${keys_to[$screen]-}
      [ "$1" -eq 0 ] || [ -z "${graphics_keys_to[$screen]+set}" ] || keys=${graphics_keys_to[$screen]}
      type_keys send "$keys"
      sleep "$settle"
      read -r cpu wakeups < <(measure "$game" "$seconds")
      local goal="<= 1"
      [ "$screen" != "fish scene" ] || goal="<= 0.3"
      row "$2" "$screen" "$3" "$cpu" "$wakeups" "$goal"
      read -r _ now_threads < <(peak "$game")
      threads=$((now_threads > threads ? now_threads : threads))
    done
    if [ -n "${PEAKS:-}" ]; then
      read -r memory _ < <(peak "$game")
      printf '| %s, sound card %s: peak memory (MiB) | %s|\n' "$2" "$3" "$(goal_cells "$memory" "<= 32")" >>"$PEAKS"
      printf '| %s, sound card %s: threads, most at once | %s|\n' "$2" "$3" "$(goal_cells "$threads" "<= 4")" >>"$PEAKS"
    fi
  )
}

for frontend in "${frontends[@]}"; do
  for card in none dummy; do
    case $frontend in
      terminal) measure_terminal "$card" ;;
      window-text) measure_window 0 "window, text" "$card" ;;
      window-ega) measure_window 3 "window, EGA" "$card" ;;
      window-vga) measure_window 9 "window, VGA" "$card" ;;
      *) echo "idle_screens: no frontend $frontend" >&2; exit 2 ;;
    esac
  done
done
