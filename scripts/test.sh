#!/usr/bin/env bash
# Installs what is missing, checks the include layers, builds, and runs the whole test suite: unit
# and reference tests under ASan+UBSan, the threaded tests again under TSan, a bounded run of every
# fuzz target, a Release build of the benchmarks and the game as WebAssembly in headless Chromium.
# Each stage's time is printed at the end.
# ZELVAR_FUZZ_SECONDS sets the time per fuzz target (default 20).
set -euo pipefail
cd "$(dirname "$0")/.."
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

# stage <title>: starts a stage, ending the one before; `stage` alone ends the last one.
stage_times=()
stage_name=""
stage() {
  if [ -n "$stage_name" ]; then
    stage_times+=("$(printf '%4d s  %s' $((SECONDS - stage_start)) "$stage_name")")
  fi
  stage_name=${1:-}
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
stage "build and test (optimised, ASan + UBSan)"
configure test
cmake --build --preset test -j "$jobs"
ctest --preset test -j "$test_jobs" | tee build/test/ctest-summary.log

# Only the executables that hold threaded tests are rebuilt under TSan.
stage "TSan (threaded tests)"
threaded_targets=$(ctest --preset test -L threaded --show-only=json-v1 | python3 -c '
import json, os, sys
tests = json.load(sys.stdin).get("tests", [])
print(" ".join(sorted({os.path.basename(t["command"][0]) for t in tests if t.get("command")})))')
if [ -n "$threaded_targets" ]; then
  configure tsan
  cmake --build --preset tsan -j "$jobs" --target $threaded_targets
  ctest --preset tsan -j "$jobs"
else
  echo "no threaded tests yet"
fi

stage "fuzzing (${fuzz_seconds}s per target, ASan + UBSan)"
configure fuzz
fuzz_targets=$(ninja -C build/fuzz -t targets all | grep -oE '^fuzz/fuzz_[a-z_]+:' | sed 's|fuzz/||; s|:||' | sort -u)
cmake --build --preset fuzz -j "$jobs" --target $fuzz_targets
fuzz/run_fuzzers.sh build/fuzz "$fuzz_seconds"

# The benchmarks are built in no other stage, and in the configuration they measure; the preset
# builds them and the engine program they drive. The game and the tools are compiled and linked
# from the same sources in the sanitized builds already.
stage "release build (benchmarks)"
configure release-check
cmake --build --preset release-check -j "$jobs"

# The game as WebAssembly (its libraries built once into a prefix outside the tree, then reused),
# played end to end on a phone in headless Chromium.
stage "web build in headless Chromium (phone, touch, offline)"
web/install_web_deps.sh --tests
scripts/web.sh --build-only
npm install --silent --no-audit --no-fund --prefix tests/web >/dev/null
ctest --preset web

stage
echo
echo "=== summary ==="
printf '%s\n' "${stage_times[@]}"
total=$(grep -oE 'tests failed out of [0-9]+' build/test/ctest-summary.log | grep -oE '[0-9]+$' || echo 0)
echo "every stage passed"
echo "tests: ${total} passed, 0 failed"
