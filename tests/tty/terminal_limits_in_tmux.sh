#!/usr/bin/env bash
# The terminal frontend at the edges of what a terminal gives: a terminal that goes away
# without a hang-up signal ends the game at once, a locale that is not UTF-8 still draws
# a readable map in ASCII and line signs, and a terminal that cannot place the cursor is
# refused with a word and status 2.
set -euo pipefail
binary=$1
game_dir=$2
work=$(mktemp -d)
socket="trollwick-limits-$$"
trap 'tmux -L "$socket" kill-server 2>/dev/null || true; rm -rf "$work"' EXIT
game="$work/game"
mkdir "$game"
cp -r "$game_dir"/. "$game/"
printf '{Enter}4{Enter}Ann{Enter}{Enter}{Esc}' | "$binary" --headless --keys - --dir "$game" >/dev/null

screen() { tmux -L "$socket" capture-pane -p -t game "$@"; }
wait_for() {
  for _ in $(seq 1 400); do
    screen | grep -qF -- "$1" && return 0
    sleep 0.05
  done
  echo "never saw: $1"; screen; return 1
}
fail() { echo "$1"; screen || true; exit 1; }
start() {  # start ENVIRONMENT...: the game in a fresh 80x25 terminal
  tmux -L "$socket" new-session -d -s game -x 80 -y 25 "env $* $binary --terminal --dir $game; sleep 30"
}
keys() { for key in "$@"; do tmux -L "$socket" send-keys -t game "$key"; sleep 0.2; done; }

# The map of City Park Lake as shown, its ten rows of sixteen signs (the terminal's
# line-drawing signs stand out as their letter between shift-out and shift-in).
map_signs() {
  start "$@"
  wait_for "TROLLWICK VERSION 2.2"
  keys Enter 1 Enter Enter Enter 1 Enter Enter x
  wait_for "F 1   H e l p"
  sleep 0.3
  screen -e | sed -n 3,12p | sed -e 's/\x1b\[[0-9;]*m//g' -e 's/\x0e\(.\)\x0f/{\1}/g' | cut -c11- |
    awk '{ n = split($0, cell, " "); line = ""; for (i = 1; i <= 16; i++) line = line " " (i <= n ? cell[i] : "(none)"); print line }'
  tmux -L "$socket" kill-session -t game
}

# 1. Without UTF-8 the title says so on a row of its own, once, and the map keeps a sign of
#    its own for every sign the UTF-8 map shows, with no blank among them.
start LANG=C LC_ALL=C
wait_for "This terminal is not set for UTF-8: the game is drawn in ASCII and lines."
[ "$(screen | grep -c 'not set for UTF-8')" -eq 1 ] || fail "the word about UTF-8 is not on a row of its own"
keys 2 Enter Escape n
wait_for "1. Run TROLLWICK II"
sleep 0.3
! screen | grep -q 'not set for UTF-8' || fail "the word about UTF-8 was said twice"
tmux -L "$socket" kill-session -t game
start LANG=C.UTF-8
wait_for "TROLLWICK VERSION 2.2"
! screen | grep -q 'not set for UTF-8' || fail "a UTF-8 terminal was told it is none"
tmux -L "$socket" kill-session -t game
map_signs LANG=C.UTF-8 > "$work/utf8"
map_signs LANG=C LC_ALL=C > "$work/plain"
paste -d '\n' "$work/utf8" "$work/plain" | awk '
  NR % 2 == 1 { n = split($0, wide, " "); next }
  { split($0, plain, " ")
    for (i = 1; i <= n; i++) {
      if (plain[i] == "(none)") { print "a blank where the map shows " wide[i]; bad = 1 }
      if ((wide[i] in as) && as[wide[i]] != plain[i]) { print wide[i] " drawn two ways"; bad = 1 }
      if ((plain[i] in of) && of[plain[i]] != wide[i]) { print of[plain[i]] " and " wide[i] " both drawn " plain[i]; bad = 1 }
      as[wide[i]] = plain[i]; of[plain[i]] = wide[i]
    }
  }
  END { exit bad }' || { cat "$work/utf8" "$work/plain"; exit 1; }
[ "$(tr -s ' ' '\n' < "$work/utf8" | sort -u | wc -l)" -ge 8 ] || { cat "$work/utf8"; fail "the map was not reached"; }
echo "terminal limits: without UTF-8 the map keeps a sign for every sign, and the title says so once"

# 2. A game started with setsid has no controlling terminal, so closing the terminal sends
#    it no SIGHUP: it sees the end of its input and ends at once as after one, its files whole.
tmux -L "$socket" new-session -d -s game -x 80 -y 25 \
  "trap '' HUP; exec 3<&0; setsid -w $binary --terminal --dir $game <&3 & echo \$! > $work/pid; wait \$!; echo \$? > $work/status"
wait_for "TROLLWICK VERSION 2.2"
keys Enter 3 Enter
wait_for "Select Player 1:"
cp "$game/Ann.C2" "$work/Ann.before"
tmux -L "$socket" kill-session -t game
for _ in $(seq 1 100); do [ -s "$work/status" ] && break; sleep 0.05; done
[ -s "$work/status" ] || { kill -KILL "$(cat "$work/pid")" || true; fail "the game went on without its terminal"; }
[ "$(cat "$work/status")" -eq 129 ] || fail "a lost terminal ended the game with status $(cat "$work/status")"
cmp -s "$game/Ann.C2" "$work/Ann.before" || fail "the character changed"
! ls -A "$game" | grep -q '^\.~' || fail "a temporary or a lock was left behind: $(ls -A "$game" | grep '^\.~')"
echo "terminal limits: a terminal gone without a hang-up ends the game at once"

# 3. A terminal that cannot place the cursor, or one the terminal database does not know.
for term in dumb no-such-terminal; do
  status=0
  out=$(script -qec "env TERM=$term $binary --terminal --dir $game" /dev/null 2>&1) || status=$?
  [ "$status" -eq 2 ] || { echo "$out"; fail "TERM=$term ended with status $status"; }
  grep -q "the game needs a terminal that can place the cursor" <<<"$out" || { echo "$out"; fail "TERM=$term: no word"; }
done
echo "terminal limits: a terminal that cannot place the cursor is refused with status 2"
