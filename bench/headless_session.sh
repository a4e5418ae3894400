#!/usr/bin/env bash
# The headless game fishing without a break: an angler casts at the City Park Lake pier
# and lets the retrieve run to the end of a 4-hour session, session after session. Prints
# table rows: CPU per game hour with sound on and off, peak memory after 4 and 24 game
# hours, a tournament with 1, 2 and 4 players, and the time from start to the title screen.
# Needs GNU time.
# Usage: bench/headless_session.sh [build-dir]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/.." && pwd)
build=$(cd "${1:-$top/build}" && pwd)
source "$here/lib.sh"
[ -x "$build/bench/bench_rigged_angler" ] || { echo "headless_session: build with -DTROLLWICK_BENCHMARKS=ON first" >&2; exit 2; }
command -v /usr/bin/time >/dev/null || { echo "headless_session: needs GNU time (apt-get install time)" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One session from the main menu back to it: to the pier, rig, cast, and wait out the four
# hours; then the reckoning (anonymous, its pages, no transcript, the money) and the menu.
# A line that tangles in every cast, or a chance the keys do not answer, cuts a run short:
# the first seed (from 1) whose run plays every session is the one measured.
session='1{Enter}1{Enter}1{Enter}1{Enter}4{Enter}x{Right}{Up}{Up}{Up}{Up}y{Enter}'
session+='3{Enter}3{Enter}{Enter}5{Enter}{Enter}2{Enter}{Enter}1{Enter}{Enter}7{Enter}1{Enter}{Enter}x'
# A tangled line asks to cast again ("y", and a key after the next cast's message); in the
# retrieve those keys only open the spool.
session+='yxyxyxyx'
session+='{Wait 14500000}{Snap}y{Enter}{Enter}{Enter}{Enter}nxx'

# run SESSIONS SOUND SEED: prints "cpu-seconds peak-KiB sessions-played"
run() {
  rm -rf "$work/game"
  cp -r "$build/game" "$work/game"
  "$build/bench/bench_rigged_angler" "$work/game"
  write_settings "$work/game" 0 "$2"
  local keys="{Enter}"
  for _ in $(seq "$1"); do keys+=$session; done
  echo "$keys" >"$work/keys"
  /usr/bin/time -f "%U %S %M" -o "$work/usage" "$build/trollwick" --headless --keys "$work/keys" --dir "$work/game" \
    --seed "$3" >"$work/snaps"
  read -r user system peak <"$work/usage"
  awk -v u="$user" -v s="$system" -v m="$peak" -v n="$(grep -c 'The fishing session is over!' "$work/snaps")" \
    'BEGIN {printf "%.2f %d %d\n", u + s, m, n}'
}

row() { printf '| headless | %s | %s |\n' "$1" "$2"; }
# full SESSIONS SOUND: prints "cpu-seconds peak-KiB seed" of the first run that plays them all
full() {
  local try cpu peak played
  for try in $(seq 40); do
    read -r cpu peak played < <(run "$1" "$2" "$try")
    [ "$played" -eq "$1" ] && { echo "$cpu $peak $try"; return; }
  done
  echo "headless_session: no seed played $1 sessions" >&2
  exit 1
}
for sound in 1 0; do
  read -r cpu peak used < <(full 6 "$sound")
  row "CPU per game hour, fishing, sound $([ "$sound" = 1 ] && echo on || echo off) (24 game hours, seed $used)" \
    "$(awk -v c="$cpu" 'BEGIN {printf "%.3f s", c / 24}')"
  [ "$sound" = 1 ] && row "peak memory after 24 game hours, sound on" "$((peak / 1024)) MiB"
done
read -r _ peak4 _ < <(full 1 1)
row "peak memory after 4 game hours, sound on" "$((peak4 / 1024)) MiB"
# A tournament of 4 hours at Willow Creek Ponds for 1, 2 and 4 players, each of whom waits
# out every turn of 15 minutes on the map: the turns, the clock, the others on the map.
tournament() {  # PLAYERS: prints "cpu-seconds peak-KiB"
  rm -rf "$work/game"
  cp -r "$build/game" "$work/game"
  local names=(Al Bo Cy Di) keys="{Enter}1{Enter}2{Enter}y$1{Enter}" i
  [ "$1" -gt 1 ] || keys+="{Wait 5000}x"  # one player wonders who will win
  for i in $(seq "$1"); do
    "$build/bench/bench_rigged_angler" "$work/game" "${names[$((i - 1))]}" 2
    for _ in $(seq 2 "$i"); do keys+="{Down}"; done  # player i is the i-th name of the list
    keys+="{Enter}"
  done
  write_settings "$work/game" 0 1
  keys+="2{Enter}9{Enter}4{Enter}x{Wait 1000}x"
  for _ in $(seq $((20 * $1 + 8))); do keys+='{Wait 1000000} {Wait 5000}x{Wait 1000}'; done
  echo "$keys" >"$work/keys"
  /usr/bin/time -f "%U %S %M" -o "$work/usage" "$build/trollwick" --headless --keys "$work/keys" --dir "$work/game" \
    --seed 1 >"$work/snaps"
  grep -q 'The fishing session is over!' "$work/snaps" || { echo "headless_session: the tournament of $1 did not end" >&2; exit 1; }
  read -r user system peak <"$work/usage"
  awk -v u="$user" -v s="$system" -v m="$peak" 'BEGIN {printf "%.3f %d\n", u + s, m}'
}
for players in 1 2 4; do
  read -r cpu peak < <(tournament "$players")
  row "tournament of 4 game hours, $players player(s): CPU" "$cpu s"
  row "tournament of 4 game hours, $players player(s): peak memory" "$((peak / 1024)) MiB"
done

cp -r "$build/game" "$work/title"
start=$(date +%s%N)
for _ in $(seq 20); do "$build/trollwick" --headless --keys /dev/null --dir "$work/title" >/dev/null; done
row "start-up to the title screen (a whole process)" "$(awk -v ns=$(($(date +%s%N) - start)) 'BEGIN {printf "%.1f ms", ns / 20 / 1e6}')"
