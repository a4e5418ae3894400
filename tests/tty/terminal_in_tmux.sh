#!/usr/bin/env bash
# Plays the title screen and main menu in a real terminal (tmux), leaves by Esc and by
# "3. Exit This Program", and checks that the terminal is given back as it was.
set -euo pipefail
binary=$1
game_dir=$2
work=$(mktemp -d)
trap 'tmux -L "$socket" kill-server 2>/dev/null || true; rm -rf "$work"' EXIT
socket="trollwick-test-$$"
cp -r "$game_dir"/. "$work/"

screen() { tmux -L "$socket" capture-pane -p -t game; }
wait_for() {
  for _ in $(seq 1 400); do
    screen | grep -qF -- "$1" && return 0
    sleep 0.05
  done
  echo "never saw: $1"; screen; return 1
}

send() {  # a key, or SIGTERM for the signal
  if [ "$1" = SIGTERM ]; then
    pkill -TERM -f "^$binary --terminal --dir $work\$"
  else
    tmux -L "$socket" send-keys -t game "$1"
  fi
}

# play KEY [SCREEN KEY]... : starts the game, types each key after the screen before it
# shows, then checks the exit status and that the terminal settings are back.
play() {
  tmux -L "$socket" new-session -d -s game -x 80 -y 25 \
    "stty -a > $work/before; $binary --terminal --dir $work; echo \"status \$?\" > $work/after; stty -a >> $work/after; sleep 30"
  wait_for "TROLLWICK VERSION 2.2"
  send "$1"
  shift
  while [ $# -ge 2 ]; do
    wait_for "$1"
    send "$2"
    shift 2
  done
  for _ in $(seq 1 400); do [ -s "$work/after" ] && break; sleep 0.05; done
  grep -q "^status ${expect_status:-0}\$" "$work/after" || { echo "bad exit:"; cat "$work/after"; return 1; }
  diff <(tail -n +2 "$work/after") "$work/before" || { echo "terminal settings not restored"; return 1; }
  tmux -L "$socket" kill-session -t game
  rm -f "$work/after"
}

play Escape
# A signal ends the game too, with the terminal given back.
expect_status=143 play SIGTERM
play Enter "7. Exit" Escape
play Enter "7. Exit" 7 "TROLLWICK Version II" Enter
play Down "3. Exit" Down "3. Exit" Enter
echo "terminal frontend: title, main menu and every way out work"
