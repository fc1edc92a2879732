#!/usr/bin/env bash
# Perft speed of zelvar-uci against Debian's Stockfish in one run: the same positions and depths,
# the two engines taking turns (ours, theirs, ours, theirs ...) so that a change in machine load
# hits both alike. Each engine is started once and timed from "go perft" to its "Nodes searched"
# line, so start-up (Stockfish loads its network) is not counted.
# Usage: bench/perft_vs_stockfish.sh [zelvar-uci] [rounds]   (build with -DCMAKE_BUILD_TYPE=Release)
set -euo pipefail

ours=${1:-$(dirname "$0")/../build/release/app/zelvar-uci}
rounds=${2:-3}
theirs=${STOCKFISH:-/usr/games/stockfish}

positions=(
  "startpos|6"
  "fen r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1|5"
)

for engine in "$ours" "$theirs"; do
  [ -x "$engine" ] || { echo "not an executable: $engine" >&2; exit 2; }
done

# zelvar-uci writes its random-number file on first use: keep it out of a player's folder.
export ZELVAR_DATA_DIR=${ZELVAR_DATA_DIR:-$(mktemp -d)}

now_ns() { date +%s%N; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# engine variable name, executable: starts the engine on two FIFOs and keeps both ends open.
start_engine() {
  local name=$1 executable=$2 to from
  mkfifo "$work/$name.in" "$work/$name.out"
  "$executable" <"$work/$name.in" >"$work/$name.out" 2>/dev/null &
  exec {to}>"$work/$name.in"
  exec {from}<"$work/$name.out"
  declare -g "${name}_to=$to" "${name}_from=$from"
}

# engine variable name, position, depth -> prints "<nodes> <nanoseconds>"
perft_run() {
  local to_var=${1}_to from_var=${1}_from
  local to=${!to_var} from=${!from_var} position=$2 depth=$3 line start
  printf 'position %s\nisready\n' "$position" >&"$to"
  while read -r line <&"$from"; do [[ $line == readyok* ]] && break; done
  start=$(now_ns)
  printf 'go perft %s\n' "$depth" >&"$to"
  while read -r line <&"$from"; do
    if [[ $line == "Nodes searched:"* ]]; then
      echo "${line##* } $(($(now_ns) - start))"
      return
    fi
  done
}

start_engine ours "$ours"
start_engine theirs "$theirs"

rate() { awk -v n="$1" -v ns="$2" 'BEGIN { printf "%.1f", n / (ns / 1e9) / 1e6 }'; }

total_nodes=0; total_ours_ns=0; total_theirs_ns=0
printf '%-10s %5s %5s %14s %12s %12s %7s\n' position depth round nodes "ours Mn/s" "theirs Mn/s" ratio
for entry in "${positions[@]}"; do
  position=${entry%|*}
  depth=${entry##*|}
  label=$([[ $position == startpos ]] && echo start || echo kiwipete)
  for ((round = 1; round <= rounds; round++)); do
    read -r nodes ours_ns < <(perft_run ours "$position" "$depth") || true
    read -r their_nodes theirs_ns < <(perft_run theirs "$position" "$depth") || true
    if [ -z "${nodes:-}" ] || [ -z "${their_nodes:-}" ]; then
      echo "an engine ended before answering go perft $depth on $label" >&2
      exit 1
    fi
    if [ "$nodes" != "$their_nodes" ]; then
      echo "node counts differ on $label depth $depth: ours $nodes, theirs $their_nodes" >&2
      exit 1
    fi
    printf '%-10s %5s %5s %14s %12s %12s %7s\n' "$label" "$depth" "$round" "$nodes" "$(rate "$nodes" "$ours_ns")" \
      "$(rate "$nodes" "$theirs_ns")" "$(awk -v a="$theirs_ns" -v b="$ours_ns" 'BEGIN { printf "%.2f", a / b }')"
    total_nodes=$((total_nodes + nodes))
    total_ours_ns=$((total_ours_ns + ours_ns))
    total_theirs_ns=$((total_theirs_ns + theirs_ns))
  done
done

echo
echo "zelvar-uci: $(rate "$total_nodes" "$total_ours_ns") M nodes/s"
echo "stockfish:  $(rate "$total_nodes" "$total_theirs_ns") M nodes/s"
echo "ratio (zelvar-uci / stockfish): $(awk -v a="$total_theirs_ns" -v b="$total_ours_ns" 'BEGIN { printf "%.2f", a / b }')"

printf 'quit\n' >&"$ours_to"
printf 'quit\n' >&"$theirs_to"
wait
