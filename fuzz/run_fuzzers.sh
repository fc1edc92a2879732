#!/usr/bin/env bash
# Runs every fuzz target for a bounded time on a copy of its seed corpus (the committed corpus
# never grows), prints the executions per target, and fails when any target finds a crash, a
# leak or a time-out, printing the input that caused it.
# Usage: fuzz/run_fuzzers.sh <build-dir> <seconds per target>
set -uo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 <build-dir> <seconds per target>" >&2
  exit 2
fi
build_dir=$1
seconds=$2
fuzz_dir=$(cd "$(dirname "$0")" && pwd)

# Longest input per target: a little beyond the longest text of its kind worth reading (the
# random-number file is about 21 kB).
declare -A max_len=(
  [fuzz_fen]=256
  [fuzz_pgn]=4096
  [fuzz_san]=64
  [fuzz_uci]=2048
  [fuzz_random_numbers]=24576
  [fuzz_level_record]=512
  [fuzz_save_file]=8192
  [fuzz_book]=4096
)

# Tokens worth splicing in, per target (dict/<name>.dict).
declare -A dictionary=(
  [fuzz_fen]=fen
  [fuzz_pgn]=notation
  [fuzz_san]=notation
  [fuzz_uci]=uci
)

# UBSan reports carry no stack unless asked; ASan's always do.
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The targets' private data folders go here too, so even a crashed target leaves nothing behind.
export TMPDIR=$work

# One target's run; its report goes to $work/<target>.report, its verdict to $work/<target>.failed.
run_target() {
  local target=$1
  local binary=$build_dir/fuzz/$target
  local report=$work/$target.report
  if [ ! -x "$binary" ]; then
    echo "$target: missing $binary" >"$report"
    touch "$work/$target.failed"
    return
  fi
  local corpus=$work/corpus/$target
  local artifacts=$work/artifacts/$target
  mkdir -p "$corpus" "$artifacts"
  cp "$fuzz_dir/corpus/$target"/* "$corpus"/
  local tokens=()
  [ -n "${dictionary[$target]:-}" ] && tokens=(-dict="$fuzz_dir/dict/${dictionary[$target]}.dict")
  local log=$work/$target.log

  "$binary" "$corpus" "${tokens[@]}" -max_total_time="$seconds" -max_len="${max_len[$target]}" \
    -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$artifacts/" >"$log" 2>&1
  local status=$?

  local runs
  runs=$(grep -oE 'stat::number_of_executed_units: [0-9]+' "$log" | grep -oE '[0-9]+$' || true)
  if [ $status -eq 0 ]; then
    echo "$target: ${runs:-?} executions in ${seconds} s, nothing found" >"$report"
    return
  fi
  touch "$work/$target.failed"
  {
    echo "$target: FAILED (exit $status) after ${runs:-?} executions"
    grep -E '^(==[0-9]+==|SUMMARY|invariant broken|board changed|  (before|after):|.*runtime error)' "$log" | head -20
    grep -E '^    #[0-9]+ ' "$log" | head -15
    for input in "$artifacts"/*; do
      [ -f "$input" ] || continue
      echo "input $(basename "$input") ($(wc -c <"$input") bytes), as text:"
      cat -v "$input"
      echo
      echo "as hex:"
      od -An -tx1 -v "$input" | head -20
    done
  } >"$report"
}

# The targets run side by side, one per core, so the stage costs the time of a few targets on a
# small machine instead of the sum of all; the reports are printed in name order.
targets=$(printf '%s\n' "${!max_len[@]}" | sort)
parallel=${ZELVAR_FUZZ_JOBS:-$(nproc)}
for target in $targets; do
  while [ "$(jobs -rp | wc -l)" -ge "$parallel" ]; do wait -n; done
  run_target "$target" &
done
wait

failed=()
for target in $targets; do
  cat "$work/$target.report"
  [ -e "$work/$target.failed" ] && failed+=("$target")
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzzing found problems in: ${failed[*]}"
  exit 1
fi
echo "fuzzing: every target ran ${seconds} s without a finding"
