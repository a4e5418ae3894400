# Sourced by the measurement scripts: what a running game costs, and the keys that walk a
# fresh rigged angler (bench_rigged_angler) from the title screen to a retrieve.

# measure PID SECONDS: prints "CPU-percent wake-ups-per-second" of the process (all its
# threads) over that many seconds; a wake-up is a sleep the process chose to end. A thread
# that ends meanwhile takes its counts with it, so only threads alive at the end count
# (with all they did since the start, if they began meanwhile).
measure() {
  local pid=$1 seconds=$2
  sample() {  # tid cpu-ns voluntary-switches, a line a thread
    local task
    for task in /proc/"$pid"/task/*; do
      [ -r "$task/schedstat" ] || continue
      echo "${task##*/} $(cut -d' ' -f1 "$task/schedstat" 2>/dev/null || echo 0)" \
        "$(awk '/^voluntary_ctxt_switches/ {print $2}' "$task/status" 2>/dev/null || echo 0)"
    done
  }
  local before after
  before=$(sample)
  sleep "$seconds"
  after=$(sample)
  awk -v s="$seconds" 'NR == FNR {c[$1] = $2; w[$1] = $3; next}
    {cpu += $2 - c[$1]; wake += $3 - w[$1]}
    END {printf "%.2f %.0f\n", cpu / 1e7 / s, wake / s}' <(echo "$before") <(echo "$after")
}

# peak PID: prints "peak-MiB threads" of a running process.
peak() {
  awk '/^VmHWM/ {m = $2} /^Threads/ {t = $2} END {printf "%.1f %d\n", m / 1024, t}' /proc/"$1"/status
}

# The screens measured, in the order they are reached, and the keys (tmux's names) that
# lead from each to the next; "@N" waits N seconds. A line that tangles asks to cast again
# ("y"); in the retrieve, those keys only open the spool.
screens=(title "main menu" store map "hole grid" "cast cursor" retrieve)
declare -A keys_to=(
  [title]=""
  ["main menu"]="Enter"
  [store]="3 Enter Enter 2 Enter"
  [map]="Escape Escape 1 Enter 1 Enter 1 Enter 1 Enter 4 Enter x"
  ["hole grid"]="Right Up Up Up Up y"
  ["cast cursor"]="Enter 3 Enter 3 Enter Enter 5 Enter Enter 2 Enter Enter 1 Enter Enter 7 Enter 1 Enter"
  [retrieve]="Enter @3 x y @3 x y @3 x y @3 x"
)
# On a graphics screen the title leads to the fish scene, and a key from there to the menu.
graphics_screens=(title "fish scene" "main menu" store map "hole grid" "cast cursor" retrieve)
declare -A graphics_keys_to=([title]="" ["fish scene"]="Enter" ["main menu"]="space")

# type_keys SENDER KEYS: sends each key with SENDER, a moment apart.
type_keys() {
  local sender=$1 key
  for key in $2; do
    if [[ $key == @* ]]; then sleep "${key#@}"; else "$sender" "$key"; sleep 0.3; fi
  done
}

# The settings file: display mode (0 text, 3 EGA, 9 VGA), mono colour, sound, rod after cast,
# fish alarm (by default on; the waiting screens are measured in silence, with it off).
write_settings() {  # DIR MODE SOUND [ALARM]
  printf "\\x$(printf %02x "$2")\\x00\\x$(printf %02x "$3")\\x01\\x$(printf %02x "${4:-1}")" >"$1/troll2.cfg"
}

# The time a screen is given to settle before it is measured: long enough for the sound
# device to be let go after the screen's own tones.
settle=2.5

# goal_cells FIGURE GOAL: "figure | goal" cells, the figure marked when it misses the goal;
# a goal is "<= N" or "-" (none).
goal_cells() {
  local figure=$1 goal=$2
  if [ "$goal" = "-" ]; then printf '%s | - ' "$figure"; return; fi
  local limit=${goal#<= }
  awk -v f="$figure" -v l="$limit" -v g="$goal" 'BEGIN {printf "%s | %s%s ", f, g, (f + 0 <= l + 0 ? "" : " (missed)")}'
}
