#!/usr/bin/env bash
# Installs what is missing, checks the include layers, builds, and runs the whole test suite: unit
# and reference tests under ASan+UBSan, the threaded tests again under TSan, a bounded run of every
# fuzz target, a Release build of the benchmarks and the game as WebAssembly in headless Chromium.
# Each stage's time and the size of its build folder are printed at the end.
# ZELVAR_FUZZ_SECONDS sets the time per fuzz target (default 20).
# ZELVAR_PRUNE_BUILDS=1 (CI sets it) deletes each stage's build folder once the stage has passed, so
# the run needs room for its largest build, not for all of them; developers keep theirs for
# incremental builds.
set -euo pipefail
cd "$(dirname "$0")/.."

# A full run from a fresh clone peaks at about 1.9 GB under build/ (1.6 GB when pruning) and the
# first web build adds the web libraries' 0.2 GB in ~/.cache: a disk that cannot hold that fails
# here, not in the middle of a compilation.
prune=${ZELVAR_PRUNE_BUILDS:-0}
needed_mb=${ZELVAR_NEEDED_MB:-$([ "$prune" = 1 ] && echo 2000 || echo 2500)}
free_mb=$(df -Pm . | awk 'NR == 2 {print $4}')
echo "free disk space: ${free_mb} MB on $(df -P . | awk 'NR == 2 {print $6}') (a run from a fresh clone needs about ${needed_mb} MB)"
if [ "$free_mb" -lt "$needed_mb" ]; then
  echo "not enough free disk space: ${free_mb} MB free, a full run needs about ${needed_mb} MB" >&2
  echo "(free some space, delete old folders under build/, or set ZELVAR_NEEDED_MB to run anyway)" >&2
  exit 1
fi

scripts/install-deps.sh

jobs=$(nproc)
# Many tests spend their time waiting: on the clock (a fixed step never runs ahead of it), on a
# computer's move, on Stockfish. Three tests per core keep the cores busy: on two cores the ASan
# tests took 244 s two at a time and 127 s six at a time (eight at a time pass as well).
test_jobs=$((jobs * 3))
fuzz_seconds=${ZELVAR_FUZZ_SECONDS:-20}

# Tests get their own data folders; nothing here may touch a real player's.
export ZELVAR_DATA_DIR="$(mktemp -d)"
trap 'rm -rf "$ZELVAR_DATA_DIR"' EXIT

# stage <title> [<build folder>]: starts a stage, ending the one before; `stage` alone ends the
# last one. A stage's build folder is measured when it ends, then deleted when pruning.
stage_times=()
stage_name=""
stage_dir=""
stage() {
  if [ -n "$stage_name" ]; then
    local size=""
    if [ -n "$stage_dir" ] && [ -d "$stage_dir" ]; then
      size="  ($stage_dir: $(du -sm "$stage_dir" | cut -f1) MB)"
      if [ "$prune" = 1 ]; then rm -rf "$stage_dir"; fi
    fi
    stage_times+=("$(printf '%4d s  %s%s' $((SECONDS - stage_start)) "$stage_name" "$size")")
  fi
  stage_name=${1:-}
  stage_dir=${2:-}
  stage_start=$SECONDS
  if [ -n "$stage_name" ]; then printf '\n=== %s ===\n' "$stage_name"; fi
}

# Every build is a preset in CMakePresets.json, so `cmake --preset <name>` reproduces it exactly;
# each one builds in build/<name>.
configure() { cmake --preset "$1" >/dev/null; }

# Before anything is built: the screens know the game only through its ports (see the script).
stage "include layers"
scripts/check-layers.sh

stage "reference tools (chess.js)"
if [ -f tests/reference/js/package.json ]; then
  npm install --silent --no-audit --no-fund --prefix tests/reference/js >/dev/null
fi

# One optimised ASan+UBSan build runs every test, reference checks included: a separate plain
# build would double the compile time on a 2-core machine and catch less.
stage "build and test (optimised, ASan + UBSan)" build/test
configure test
cmake --build --preset test -j "$jobs"
ctest --preset test -j "$test_jobs" | tee build/test/ctest-summary.log
tests_passed=$(grep -oE 'tests failed out of [0-9]+' build/test/ctest-summary.log | grep -oE '[0-9]+$' || echo 0)
# Only the executables that hold threaded tests are rebuilt under TSan.
threaded_targets=$(ctest --preset test -L threaded --show-only=json-v1 | python3 -c '
import json, os, sys
tests = json.load(sys.stdin).get("tests", [])
print(" ".join(sorted({os.path.basename(t["command"][0]) for t in tests if t.get("command")})))')

stage "TSan (threaded tests)" build/tsan
if [ -n "$threaded_targets" ]; then
  configure tsan
  cmake --build --preset tsan -j "$jobs" --target $threaded_targets
  ctest --preset tsan -j "$jobs"
else
  echo "no threaded tests yet"
fi

stage "fuzzing (${fuzz_seconds}s per target, ASan + UBSan)" build/fuzz
configure fuzz
fuzz_targets=$(ninja -C build/fuzz -t targets all | grep -oE '^fuzz/fuzz_[a-z_]+:' | sed 's|fuzz/||; s|:||' | sort -u)
cmake --build --preset fuzz -j "$jobs" --target $fuzz_targets
fuzz/run_fuzzers.sh build/fuzz "$fuzz_seconds"

# The benchmarks are built in no other stage, and in the configuration they measure; the preset
# builds them and the engine program they drive. The game and the tools are compiled and linked
# from the same sources in the sanitized builds already.
stage "release build (benchmarks)" build/release-check
configure release-check
cmake --build --preset release-check -j "$jobs"

# The game as WebAssembly (its libraries built once into a prefix outside the tree, then reused),
# played end to end on a phone in headless Chromium.
stage "web build in headless Chromium (phone, touch, offline)" build/web
web/install_web_deps.sh --tests
scripts/web.sh --build-only
npm install --silent --no-audit --no-fund --prefix tests/web >/dev/null
ctest --preset web

stage
echo
echo "=== summary ==="
printf '%s\n' "${stage_times[@]}"
echo "free disk space at the end: $(df -Pm . | awk 'NR == 2 {print $4}') MB"
echo "every stage passed"
echo "tests: ${tests_passed} passed, 0 failed"
