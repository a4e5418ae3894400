#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each one for SECONDS (default 60), seeded
# with the files the game ships (in each target's own input form). Findings and the grown
# corpora stay in build-fuzz/findings/ and build-fuzz/corpus/; the script fails when a
# target finds a crash.
#   scripts/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
shift || true
build="$top/build-fuzz"
"$top/scripts/ensure-packages.sh"
CXX=clang++ cmake -S "$top" -B "$build" -DTROLLWICK_FUZZ=ON -DTROLLWICK_TESTS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
all=(fuzz_character_file fuzz_configuration_file fuzz_instructions_file fuzz_records_files fuzz_startup_files
  fuzz_user_worlds fuzz_world_file)
# The targets, and the game with its files for the seeds.
cmake --build "$build" -j"$(nproc)" --target "${all[@]}" trollwick game_data >/dev/null
game="$build/game"

# One seed: the bytes of its arguments (printf escapes first, then files), as one input.
seed() {
  local target=$1 name=$2 prefix=$3
  shift 3
  mkdir -p "$build/seeds/$target"
  {
    printf "$prefix"
    if [ $# -gt 0 ]; then cat "$@"; fi
  } >"$build/seeds/$target/$name"
}

make_seeds() {
  rm -rf "$build/seeds"
  local n w
  for n in 01 02 03 04 05 06 07 08 09 10; do
    seed fuzz_startup_files "file$n" "\\x$(printf %02x $((10#$n - 1)))" "$game/file$n.tw2"
  done
  for w in $(ls "$game" | sed -n 's/^world\([0-9]*\)\.tw2$/\1/p'); do
    seed fuzz_world_file "world$w" "\\x$(printf %02x $((w - 1)))" "$game/world$w.tw2"
  done
  seed fuzz_world_file millpond '\x1e' "$game/MILLPOND.TW2"
  seed fuzz_user_worlds list '1\r\n31\r\nMill Pond\r\nMILLPOND.TW2\r\n'
  # the length of records.tw2, low byte first, then both files whole
  local length
  length=$(stat -c %s "$game/records.tw2")
  seed fuzz_records_files shipped "\\x$(printf %02x $((length % 256)))\\x$(printf %02x $((length / 256)))" \
    "$game/records.tw2" "$game/records2.tw2"
  seed fuzz_instructions_file doc '\x00' "$game/troll2.doc"
  seed fuzz_instructions_file doc-paged '\x06\x04\x04\x06\x03\x01\x05' "$game/troll2.doc"
  local mode
  for mode in 0 1 3 7 9; do seed fuzz_configuration_file "mode$mode" "\\x0$mode\\x07\\x01\\x00\\x01"; done
  # a character as the game itself creates one, and one back from a session's shopping
  local characters
  characters=$(mktemp -d)
  cp -r "$game"/. "$characters"
  printf '{Enter}4{Enter}Seed Sam{Enter}{Enter}x3{Enter}1{Enter}3{Enter}{Esc}' |
    "$build/trollwick" --headless --keys - --seed 1 --dir "$characters" >/dev/null
  seed fuzz_character_file new '' "$characters/Seed_Sam.C2"
  rm -rf "$characters"
}

make_seeds
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=("${all[@]}")

# One target for the given time, in a directory of its own (libFuzzer writes crash files
# to the current directory).
fuzz_one() {
  local target=$1 corpus="$build/corpus/$1" findings="$build/findings/$1"
  mkdir -p "$corpus" "$findings"
  local status=0
  (cd "$findings" && "$build/fuzz/$target" "$corpus" "$build/seeds/$target" -max_total_time="$seconds" \
    -timeout=20 -rss_limit_mb=4096 -print_final_stats=1 >"$findings/log" 2>&1) || status=$?
  echo "$status" >"$findings/status"
}

# As many targets at once as there are cores.
for target in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$(nproc)" ]; do wait -n; done
  echo "== $target, ${seconds}s"
  rm -f "$build/findings/$target/status"
  fuzz_one "$target" &
done
wait
failed=0
for target in "${targets[@]}"; do
  findings="$build/findings/$target"
  if [ "$(cat "$findings/status" 2>/dev/null)" = 0 ]; then
    echo "$target: $(awk '/^stat::number_of_executed_units/ {print $2}' "$findings/log") runs, nothing found"
  else
    echo "$target: FOUND a fault; see $findings/log"
    tail -30 "$findings/log"
    failed=1
  fi
done
exit $failed
