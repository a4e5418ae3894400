#!/usr/bin/env bash
# Plays the title screen and main menu in a real window (on Xvfb): takes screenshots and
# checks the colours of known cells, types keys, and ends the game by its exit entry, by
# signals (at once, with 128 + their number as in the terminal) and by the close button of
# a window manager (after asking); F12 takes a screenshot.
set -euo pipefail
binary=$1
game_dir=$2
sdl_tests=${3:-}
source "$(dirname "$0")/../../scripts/xvfb.sh"
# A real display brings D-Bus and OpenGL into the game, whose libraries leave a little
# behind at exit; leaks of the game's own are the unit tests' to find.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
cp -r "$game_dir"/. "$work/"

start() {
  "$binary" --window --dir "$work" ${game_args:-} >"$work/game.log" 2>&1 &
  game=$!
  window=""
  for _ in $(seq 100); do
    window=$(xdotool search --name '^TROLLWICK$' 2>/dev/null | head -1) && [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || { echo "the window did not open"; cat "$work/game.log"; return 1; }
  xdotool windowfocus --sync "$window"
  [ "${1:-}" = as-remembered ] && return
  xdotool windowsize --sync "$window" 640 480  # the size the cells below are measured in
  sleep 1
}

window_size() { xdotool getwindowgeometry "$window" | awk '/Geometry/ { print $2 }'; }
has_colour() {  # x y width height colour
  import -window "$window" "$work/shot.png"
  convert "$work/shot.png" -crop "$3x$4+$1+$2" +repage -format %c histogram:info:- | grep -q "$5"
}

finish() {  # the exit status the game must end with
  local status=0
  wait "$game" || status=$?
  game=""
  [ "$status" -eq "$1" ] || { echo "ended with status $status, not $1"; cat "$work/game.log"; return 1; }
}

# Typed as on a keyboard, so that a key is let go even when the game has gone at its press
# (a key left down in the server would repeat into the next game).
key() { xdotool key "$1"; }

# The colours a text cell (column, row from 1) shows in the 640x480 window: the colour most
# of it has, then every colour in it.
cell_colours() {
  import -window "$window" "$work/shot.png"
  local x=$((($1 - 1) * 8)) y
  y=$(awk -v r="$2" 'BEGIN { printf "%d", (r - 1) * 19.2 + 1 }')
  convert "$work/shot.png" -crop "8x17+$x+$y" +repage -format %c histogram:info:- |
    sort -rn | grep -o '#[0-9A-F]\{6\}' | tr '\n' ' '
}

expect_cell() {  # column row background foreground (colours as #RRGGBB), within 5 s
  local colours
  for _ in $(seq 25); do
    colours=$(cell_colours "$1" "$2")
    [[ "$colours" == "$3"* && "$colours" == *"$4"* ]] && return 0
    sleep 0.2
  done
  echo "cell ($1,$2) shows $colours; expected $4 on $3"
  return 1
}

start
expect_cell 24 4 '#000000' '#FFFFFF'  # "TROLLWICK VERSION 2.2" in white
expect_cell 25 10 '#AAAAAA' '#000000'  # the highlight of "1. Run TROLLWICK II"
key Down
expect_cell 25 11 '#AAAAAA' '#000000'  # moved to "2. Configuration Menu"
key 1                                  # typed text: back to the first entry
expect_cell 25 10 '#AAAAAA' '#000000'
key KP_Enter
expect_cell 28 1 '#00AAAA' '#000000'  # the fish scene's "Press any key for main menu"
key space
expect_cell 23 3 '#000000' '#55FFFF'   # "Trollwick Lakeside Games" in light cyan
expect_cell 24 11 '#00AAAA' '#000000'  # the highlight of "1. Go Fishin'"
key Escape
finish 0

# At the fish scene, and at the title waiting for a key with nothing else to wake it.
start
key Return
kill -TERM "$game"
finish 143
start
kill -INT "$game"
finish 130
start
kill -HUP "$game"
finish 129

# F12 writes what the window shows as a PNG (portable play: beside the game's files) and
# says so on the bottom row for a moment.
start
key F12
has_bottom_note() { has_colour 0 462 640 16 '#AAAAAA'; }
for _ in $(seq 20); do has_bottom_note && break; sleep 0.1; done
has_bottom_note || { echo "F12 said nothing on the bottom row"; exit 1; }
shots=("$work"/screenshots/trollwick-*.png)
[ -f "${shots[0]}" ] || { echo "F12 wrote no screenshot"; ls -R "$work"; exit 1; }
[ "$(identify -format %wx%h "${shots[0]}")" = 640x200 ] || { echo "the screenshot is $(identify "${shots[0]}")"; exit 1; }
sleep 3
has_bottom_note && { echo "the note stayed on the bottom row"; exit 1; }
key Escape
finish 0

# With a window manager, its close button asks first, on the bottom row: N plays on, Y
# ends with status 0, a second close while asking ends at once, and SIGTERM ends it at once
# with 143.
# The window manager finds its own files where the desktop keeps them, whatever the game is
# given as its directories.
XDG_DATA_DIRS=/usr/local/share:/usr/share XDG_CONFIG_DIRS=/etc/xdg openbox --sm-disable >"$work/wm.log" 2>&1 &
wm=$!
# Ready once it lists the windows it manages (on a busy machine that takes a while).
for _ in $(seq 100); do wmctrl -l >/dev/null 2>&1 && break; sleep 0.1; done
close_window() {
  for _ in $(seq 50); do wmctrl -c TROLLWICK 2>/dev/null && return 0; sleep 0.1; done
  wmctrl -c TROLLWICK
}
asking() {
  for _ in $(seq 30); do has_bottom_note && return 0; sleep 0.1; done
  echo "closing the window did not ask"; return 1
}
start
close_window
asking
import -window "$window" "$work/question.png"
key n
sleep 0.5
has_bottom_note && { echo "N did not take the question away"; exit 1; }
expect_cell 25 10 '#AAAAAA' '#000000'  # the title screen as it was
close_window
asking
key y
finish 0
start
close_window
asking
close_window
finish 0
start
close_window
asking
kill -TERM "$game"
finish 143
kill "$wm"
wait "$wm" 2>/dev/null || true

# With no window manager to keep it, the window keeps its smallest size itself; it opens
# at the size it had last time.
start
xdotool windowsize "$window" 100 80
sleep 1
[ "$(window_size)" = 320x240 ] || { echo "the window shrank to $(window_size)"; exit 1; }
xdotool windowsize --sync "$window" 800 600
sleep 0.5
key Escape
finish 0
settings="$work/trollwick.conf"
grep -qx 'window_size = 800x600' "$settings" || { echo "the size was not kept:"; cat "$settings"; exit 1; }
start as-remembered
[ "$(window_size)" = 800x600 ] || { echo "the window opened at $(window_size), not 800x600"; exit 1; }
key alt+Return
sleep 0.5
key Escape
finish 0
grep -qx 'fullscreen = on' "$settings" || { echo "the full screen was not kept"; exit 1; }
# Without a window manager X has no full screen to show; the state is kept all the same,
# so that the next start is on the full screen and Alt+Enter leaves it.
start as-remembered
key alt+Return
sleep 0.5
key Escape
finish 0
grep -qx 'fullscreen = off' "$settings" || { echo "the window did not start on the full screen"; exit 1; }
# --fullscreen is for this run: the settings file keeps what it said.
game_args=--fullscreen start as-remembered
key Escape
finish 0
grep -qx 'fullscreen = off' "$settings" || { echo "--fullscreen was kept in the settings"; exit 1; }
# The settings file's scaling: stretched to fill a wide window, the title's highlight moves
# from beside the middle (4:3, centred) towards the left.
highlight_at() { has_colour "$1" 176 6 8 '#AAAAAA'; }
start
xdotool windowsize --sync "$window" 960 480
sleep 1
highlight_at 292 && { echo "the picture is not at 4:3 in the middle"; exit 1; }
key Escape
finish 0
echo 'scaling = stretch' >>"$settings"
start
xdotool windowsize --sync "$window" 960 480
sleep 1
highlight_at 292 || { echo "scaling = stretch did not stretch the picture"; exit 1; }
key Escape
finish 0
sed -i '/^scaling = stretch$/d' "$settings"

# The map of City Park Lake on every graphics display: a character made headless first,
# then the keys from the title screen to the map, given time to arrive one by one.
region_colours() {  # x y width height: how many colours that part of the window shows
  import -window "$window" "$work/shot.png"
  convert "$work/shot.png" -crop "$3x$4+$1+$2" +repage -format %k info:
}
printf '{Enter}4{Enter}Ann{Enter}{Enter}{Esc}' | "$binary" --headless --keys - --dir "$work" >/dev/null
for display_mode in 9:'#AAAAAA':5 3:'#AAAAAA':5 1:'#FFFFFF':3 7:'#FFFFFF':2; do
  IFS=: read -r mode text_colour least <<<"$display_mode"
  printf "\\x$(printf %02x "$mode")\\x00\\x01\\x01\\x01" >"$work/troll2.cfg"
  start
  for k in Return space 1 Return Return Return 1 Return Return x; do key "$k"; sleep 1; done
  has_colour 0 0 88 10 "$text_colour" || { echo "mode $mode: no \"Player: Ann\" in $text_colour"; exit 1; }
  colours=$(region_colours 0 30 500 340)
  [ "$colours" -ge "$least" ] || { echo "mode $mode: the map shows $colours colours"; exit 1; }
  kill -TERM "$game"
  finish 143
done
echo "window: title, main menu, the map on every display, keys and the ways out work"

# A game controller (SDL's virtual one, which only the process itself can plug in) and the
# close question through a real X window.
if [ -n "$sdl_tests" ]; then
  TROLLWICK_TEST_VIDEODRIVER=x11 "$sdl_tests" \
    --gtest_filter='*/SdlHostOffscreen.AGameControllerPlaysAsTheKeys/*:*/SdlHostOffscreen.ClosingTheWindowAsksFirst/*:*/SdlHostOffscreen.ASignalEndsAWaitThatNothingElseWakes/*' \
    >"$work/sdl_tests.log" 2>&1 || { cat "$work/sdl_tests.log"; exit 1; }
  echo "window: a game controller, the close question and a signal on X"
fi
