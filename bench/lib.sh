# Sourced by the measurement scripts: what a running game costs, and the keys that walk a
# fresh rigged angler (bench_rigged_angler) from the title screen to a retrieve.

# measure PID SECONDS: prints "CPU-percent wake-ups-per-second" of the process (all its
# threads) over that many seconds; a wake-up is a sleep the process chose to end.
measure() {
  local pid=$1 seconds=$2
  cpu_ns() { cat /proc/"$pid"/task/*/schedstat 2>/dev/null | awk '{n += $1} END {print n + 0}'; }
  switches() { cat /proc/"$pid"/task/*/status 2>/dev/null | awk '/^voluntary_ctxt_switches/ {n += $2} END {print n + 0}'; }
  local c0 w0 c1 w1
  c0=$(cpu_ns); w0=$(switches)
  sleep "$seconds"
  c1=$(cpu_ns); w1=$(switches)
  awk -v c=$((c1 - c0)) -v w=$((w1 - w0)) -v s="$seconds" 'BEGIN {printf "%.2f %.0f\n", c / 1e7 / s, w / s}'
}

# The screens measured, in the order they are reached, and the keys (tmux's names) that
# lead from each to the next; "@N" waits N seconds. A line that tangles asks to cast again
# ("y"); in the retrieve, those keys only open the spool.
screens=(title "main menu" map "hole grid" "cast cursor" retrieve)
declare -A keys_to=(
  [title]=""
  ["main menu"]="Enter"
  [map]="1 Enter 1 Enter 1 Enter 1 Enter 4 Enter x"
  ["hole grid"]="Right Up Up Up Up y"
  ["cast cursor"]="Enter 3 Enter 3 Enter Enter 5 Enter Enter 2 Enter Enter 1 Enter Enter 7 Enter 1 Enter"
  [retrieve]="Enter @3 x y @3 x y @3 x y @3 x"
)
# On a graphics screen the title leads to the fish scene, and a key from there to the menu.
graphics_screens=(title "fish scene" "main menu" map "hole grid" "cast cursor" retrieve)
declare -A graphics_keys_to=([title]="" ["fish scene"]="Enter" ["main menu"]="space")

# type_keys SENDER KEYS: sends each key with SENDER, a moment apart.
type_keys() {
  local sender=$1 key
  for key in $2; do
    if [[ $key == @* ]]; then sleep "${key#@}"; else "$sender" "$key"; sleep 0.3; fi
  done
}

# The settings file: display mode (0 text, 9 VGA), mono colour, sound, rod after cast, alarm.
write_settings() {  # DIR MODE SOUND
  printf "\\x$(printf %02x "$2")\\x00\\x$(printf %02x "$3")\\x01\\x01" >"$1/troll2.cfg"
}
