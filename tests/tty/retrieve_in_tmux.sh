#!/usr/bin/env bash
# Fishes in a real terminal (tmux), as a player there does: with the aids the terminal
# starts with, the 10 lb line is the first the line list offers, the coach says what the
# landed cast waits for, and the retrieve shows the surface and the rod in its left half.
# The screen of the retrieve is kept in $TROLLWICK_CAPTURE when that is set.
set -euo pipefail
binary=$1
game_dir=$2
work=$(mktemp -d)
socket="trollwick-retrieve-$$"
trap 'tmux -L "$socket" kill-server 2>/dev/null || true; rm -rf "$work"' EXIT
game="$work/game"
mkdir "$game"
cp -r "$game_dir"/. "$game/"
printf '{Enter}4{Enter}Ann{Enter}{Enter}{Esc}' | "$binary" --headless --keys - --dir "$game" >/dev/null

screen() { tmux -L "$socket" capture-pane -p -t game; }
wait_for() {
  for _ in $(seq 1 400); do
    screen | grep -qF -- "$1" && return 0
    sleep 0.05
  done
  echo "never saw: $1"; screen; exit 1
}
# keys SCREEN KEY [SCREEN KEY]...: each key once its screen shows.
keys() {
  while [ $# -ge 2 ]; do
    wait_for "$1"
    tmux -L "$socket" send-keys -t game "$2"
    shift 2
  done
}

tmux -L "$socket" new-session -d -s game -x 80 -y 25 "$binary --terminal --dir $game; sleep 30"
menu="7. Back To Previous Menu"
keys "TROLLWICK VERSION 2.2" Enter "7. Exit" 1 "1. Go Fishin'" Enter "1. Play in" Enter "Select Player 1:" Enter \
  "1. Fish at" 1 "1. Fish at" Enter "1 Hour" Enter "Press any key" x \
  "F 1   H e l p" Right "F 1   H e l p" Up "F 1   H e l p" Up "F 1   H e l p" Up "F 1   H e l p" Up \
  "( Y / N )" y "w h e n   r e a d y" Enter "6. Exit Hole" 3 "6. Exit Hole" Enter \
  "$menu" 3 "$menu" Enter "Casting" Enter "$menu" 5 "$menu" Enter "Spincast Reel" Enter \
  "$menu" 2 "$menu" Enter "10 Lb Test Line" Enter "$menu" 1 "$menu" Enter "Nightcrawlers" Enter \
  "$menu" 7 "$menu" Enter "Line: 100 Ft 10 Lb Test Line" 1 "6. Exit Hole" Enter "A r r o w s" Enter
# The game's own dice: a cast may tangle or come down on land; then it is made again.
# The bait may come off as such a cast is reeled in; then the rig is baited again.
for _ in $(seq 1 400); do
  now=$(screen)
  if grep -qF "s t a r t   f i s h i n g" <<<"$now"; then
    tmux -L "$socket" send-keys -t game x
    break
  elif grep -qE "T h e   b a i t   f e l l   o f f|H e   s t o l e   t h e   b a i t" <<<"$now"; then
    tmux -L "$socket" send-keys -t game x
    keys "6. Exit Hole" 3 "6. Exit Hole" Enter "$menu" 1 "$menu" Enter "Nightcrawlers" Enter \
      "$menu" 7 "$menu" Enter "6. Exit Hole" 1 "6. Exit Hole" Enter "A r r o w s" Enter
  elif grep -qF "( Y / N )" <<<"$now"; then
    tmux -L "$socket" send-keys -t game y
  elif grep -qE "T r y   c a s t i n g|t a n g l e d|B A C K L A S H|Y E E O O|T r e e   B a s s" <<<"$now"; then
    tmux -L "$socket" send-keys -t game x
  fi
  sleep 0.05
done
wait_for "Force On"
sleep 1
capture=$(screen)
[ -n "${TROLLWICK_CAPTURE:-}" ] && printf '%s\n' "$capture" > "$TROLLWICK_CAPTURE"
surface=$(printf '%s\n' "$capture" | sed -n 9p)
[[ "${surface:4:20}" == "____________________" ]] || { echo "no surface on row 9"; printf '%s\n' "$capture"; exit 1; }
printf '%s\n' "$capture" | sed -n 5,9p | cut -c1-6 | grep -q '[─/|\\]' || { echo "no rod"; printf '%s\n' "$capture"; exit 1; }
tmux -L "$socket" send-keys -t game C-c
wait_for "End TROLLWICK now?"
tmux -L "$socket" send-keys -t game y
echo "terminal frontend: the retrieve shows the water and the rod"
