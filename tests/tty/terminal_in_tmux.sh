#!/usr/bin/env bash
# Plays the game in a real terminal (tmux): the title screen and main menu with every way
# out, the terminal given back as it was, the sound card or the word that there is none,
# Ctrl+C, Ctrl+Z, a graphics display saved for the window, a paste, and a terminal of 24
# rows with the pause, the volume keys, screenshots and the settings file.
set -euo pipefail
binary=$1
game_dir=$2
work=$(mktemp -d)
trap 'tmux -L "$socket" kill-server 2>/dev/null || true; rm -rf "$work"' EXIT
socket="trollwick-test-$$"
game="$work/game"
mkdir "$game"
cp -r "$game_dir"/. "$game/"

screen() { tmux -L "$socket" capture-pane -p -t game; }
wait_for() {
  for _ in $(seq 1 400); do
    screen | grep -qF -- "$1" && return 0
    sleep 0.05
  done
  echo "never saw: $1"; screen; return 1
}
fail() { echo "$1"; screen; exit 1; }

send() {  # a key, SIGTERM or SIGINT for the signal, PASTE:TEXT for a bracketed paste, or NONE
  case "$1" in
    NONE) ;;
    SIGTERM | SIGINT) pkill "-${1#SIG}" -f "^$binary --terminal --dir $game\$" ;;
    PASTE:*)
      tmux -L "$socket" set-buffer -b paste -- "${1#PASTE:}"
      tmux -L "$socket" paste-buffer -p -d -b paste -t game ;;
    *) tmux -L "$socket" send-keys -t game "$1" ;;
  esac
}

# play KEY [SCREEN KEY]... : starts the game (with the environment of $game_env), types
# each key after the screen before it shows, then checks the exit status, that nothing
# came on standard error and that the terminal settings are back. A game stopped by
# Ctrl+Z is brought back to the front, as a shell's fg does.
play() {
  tmux -L "$socket" new-session -d -s game -x 80 -y "${rows:-25}" \
    "set -m; stty -a > $work/before; env ${game_env:-} $binary --terminal --dir $game 2>$work/stderr; st=\$?;
     while [ \$st -eq 148 ]; do touch $work/stopped; fg; st=\$?; done;
     { echo status \$st; stty -a; } > $work/after.new; mv $work/after.new $work/after; sleep 30"
  [ -z "${output_log:-}" ] || tmux -L "$socket" pipe-pane -o -t game "cat >> $output_log"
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
  # A game ended by a signal repeats its last screen there; otherwise nothing may come.
  # SDL's stand-in sound card announces itself, as it should.
  local noise
  noise=$(grep -v 'SDL disk i/o audio driver\|Writing to file \[\|trollwick.conf: line' "$work/stderr" || true)
  [ "${expect_status:-0}" -ne 0 ] || [ -z "$noise" ] || { echo "noise on standard error:"; echo "$noise"; return 1; }
  tmux -L "$socket" kill-session -t game
  rm -f "$work/after"
}

play Escape
# A signal ends the game too, with the terminal given back.
expect_status=143 play SIGTERM
expect_status=130 play SIGINT
play Enter "7. Exit" Escape
play Enter "7. Exit" 7 "TROLLWICK Version II" Enter
play Down "3. Exit" Down "3. Exit" Enter
echo "terminal frontend: title, main menu and every way out work"

# Ctrl+C asks first: N goes on with the game, Y ends it as the exit entry does.
play Enter "7. Exit" C-c "End TROLLWICK now?" n "7. Exit" C-c "End TROLLWICK now?" y
# Ctrl+Z gives the terminal back; brought to the front the game shows again and goes on.
rm -f "$work/stopped"
play Enter "7. Exit" C-z "7. Exit" Escape
[ -e "$work/stopped" ] || fail "Ctrl+Z did not stop the game"
# On the map Ctrl+C ends the session unsaved: the character's file stays as it was.
printf '{Enter}4{Enter}Ann{Enter}{Enter}{Esc}' | "$binary" --headless --keys - --dir "$game" >/dev/null
cp "$game/Ann.C2" "$work/Ann.before"
play Enter "7. Exit" 1 "1. Go Fishin'" Enter "1. Play in" Enter "Select Player 1:" Enter "1. Fish at" 1 "1. Fish at" Enter \
  "1 Hour" Enter "Press any key" x "F 1   H e l p" Up "F 1   H e l p" C-c "End TROLLWICK now?" y
cmp -s "$game/Ann.C2" "$work/Ann.before" || fail "the session in progress was saved"
rm "$game/Ann.C2"
echo "terminal frontend: Ctrl+C asks and ends the game, Ctrl+Z suspends it"

# The sound card: SDL's disk driver stands in for one, and the records file's missing
# beep reaches it; a driver that cannot open is told on the title screen, and quietly.
rm "$game/records.tw2"
game_env="SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$work/audio.raw" \
  play Enter "6. View Records" 6 "6. View Records" Enter "File RECORDS.TW2 not found!" x "7. Exit" Escape
[ "$(tr -d '\0' < "$work/audio.raw" | head -c 1 | wc -c)" -eq 1 ] || fail "the beep never reached the sound card"
game_env="SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$work/audio.raw" play "3" "Sound: On" Escape
game_env="SDL_AUDIODRIVER=none-such" play "3" "Sound: On (no sound device found, so silent)" Escape
cp "$game_dir/records.tw2" "$game/"
echo "terminal frontend: the speaker plays through the sound card, or the title says there is none"

# A graphics display saved for the window: the terminal plays text and keeps the choice.
printf '\011\000\001\001\001' > "$game/troll2.cfg"
play 1 "the graphics are kept for the window" Enter "5. Not Available" Escape
cmp -s "$game/troll2.cfg" <(printf '\011\000\001\001\001') || fail "the saved display was changed"
rm "$game/troll2.cfg"
echo "terminal frontend: a graphics display saved plays in text"

# A paste types all of itself, far past the keyboard's fifteen keys.
long_path="/tmp/a-long-path/for-the-characters-of-our-anglers/"
play Enter "7. Exit" 3 "3. Visit Store" Enter "*From Different Path*" Enter "Path (A:" \
  "PASTE:$long_path" "$long_path" Enter "$long_path Select Player 1:" Escape "7. Exit" Escape
echo "terminal frontend: a paste is typed whole"

# 80x24, the size most terminals open at: the game asks for a 25th row (tmux cannot give
# one) and shows the map with its top and bottom lines. ? is the key help too; Ctrl+P
# pauses; F7 and F8 set the volume and F12 takes a screenshot, each said on the bottom row
# for a moment, and the game's own row comes back after. Text the game erases in black on
# black ("Toggle Sound" under "West") is gone from the terminal too.
printf '{Enter}4{Enter}Ann{Enter}{Enter}{Esc}' | "$binary" --headless --keys - --dir "$game" >/dev/null
rm -rf "$game/trollwick.conf" "$game/screenshots"
output_log="$work/output" rows=24 play Enter "7. Exit" 1 "1. Go Fishin'" Enter "1. Play in" Enter "Select Player 1:" \
  Enter "1. Fish at" 1 "1. Fish at" Enter "1 Hour" Enter "Press any key" x "W o r l d :   C i t y" \
  "?" "F 1   o r   ? :   t h e s e   k e y s" x "H e l p" s "T o g g l e   S o u n d" Left "W e s t" \
  C-p "Paused - press any key" x "W o r l d :   C i t y" F8 "Volume 100%" F7 "Volume 90%" \
  F12 "Screenshot $game/screenshots/trollwick-" NONE "W o r l d :   C i t y" C-c "End TROLLWICK now?" y
grep -qF $'\e[8;25;80t' "$work/output" || fail "the terminal was not asked for 25 rows"
unset output_log
[ "$(ls "$game/screenshots" | wc -l)" -eq 1 ] || fail "no screenshot in $game/screenshots"
grep -qx 'volume = 90' "$game/trollwick.conf" || { cat "$game/trollwick.conf"; fail "the volume was not kept"; }
grep -qx 'blink = on' "$game/trollwick.conf" || fail "the settings file lacks its defaults"
rm "$game/Ann.C2"
echo "terminal frontend: 80x24, ? for help, pause, volume, screenshots and the settings file"

# A line of the settings file that means nothing is told once, with its number, and the
# game plays on; a terminal smaller than 80x24 is told so.
printf 'volume = 300\nloudness = 11\n' > "$game/trollwick.conf"
play NONE "trollwick.conf line 1: the volume 300 is out of 0-100, 100 taken (and more)" Escape
grep -c 'line 2: .loudness = 11. is not a setting; ignored' "$work/stderr" | grep -qx 1 || fail "line 2 not told once"
rm "$game/trollwick.conf"
tmux -L "$socket" new-session -d -s game -x 80 -y 23 "$binary --terminal --dir $game; sleep 30"
wait_for "TROLLWICK needs a terminal of 80 columns and 24 rows."
tmux -L "$socket" kill-session -t game
echo "terminal frontend: the settings file's problems are told, a small terminal is refused"
