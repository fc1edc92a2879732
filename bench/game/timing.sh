# Sourced by the benchmarks of bench/game (with $work set): builds the frame timer (frame_times.c)
# and the floor program (floor.c) into $work, and runs programs under the timer.

cc -O2 -shared -fPIC -o "$work/frame_times.so" bench/game/frame_times.c -ldl
# shellcheck disable=SC2046
cc -O2 -o "$work/floor" bench/game/floor.c $(pkg-config --cflags --libs sdl2 SDL2_ttf)

have_window=$(command -v xvfb-run >/dev/null && echo yes || true)

# timed <headless|windowed> <times file> <command...>: the command under the timer, which notes the
# moment of the launch itself (in a window, once Xvfb is up, so the server's start is not counted).
timed() {
  local mode=$1 times=$2
  shift 2
  # shellcheck disable=SC2016
  local launch=(bash -c 'ZELVAR_LAUNCHED_AT=$EPOCHREALTIME ZELVAR_FRAME_TIMES=$0 LD_PRELOAD=$1 exec "${@:2}"'
                "$times" "$work/frame_times.so" "$@")
  if [ "$mode" = windowed ]; then
    SDL_RENDER_DRIVER=software xvfb-run -a -s "-screen 0 1080x1920x24" "${launch[@]}"
  else
    "${launch[@]}"
  fi
}

# starts <count> <headless|windowed> <times file> <command...>: that many more starts, timed.
starts() {
  local count=$1 start
  shift
  for ((start = 0; start < count; start++)); do timed "$@"; done
}

# floor <headless|windowed> <times file>: two seconds of the floor program, then four more starts of
# it into <times file>.starts.
floor() {
  local mode=$1 times=$2 options=()
  [ "$mode" = headless ] && options=(--headless)
  timed "$mode" "$times" "$work/floor" --frames 120 "${options[@]}"
  starts 4 "$mode" "$times.starts" "$work/floor" --frames 1 "${options[@]}"
}
