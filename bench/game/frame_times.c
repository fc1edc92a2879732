/* Preloaded into zelvar and into the floor program by the benchmarks of bench/game, so both are
 * timed by the same code from outside. Appends to the file named by ZELVAR_FRAME_TIMES, for each
 * start of a program:
 *   start
 *   first <ms> <cpu ms>      launch to the end of the first present, wall and process CPU (only
 *                            when ZELVAR_LAUNCHED_AT holds the launch time, bash's $EPOCHREALTIME)
 *   <wall ms> <cpu ms> [shot]  each later frame: from the first event poll after a present to the
 *                            end of the next present, wall time and the main thread's CPU; "shot"
 *                            when the frame saved a PNG (a test's work, not the program's)
 *   peak <MB>                the process's own peak resident set (VmHWM), at exit
 * The first present ends the first loop pass, which belongs to start-up. A program that never
 * presents writes nothing. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

static FILE* out;
static int frameOpen;
static int presents;
static int savedPng;
static double frameWallMs;
static double frameCpuMs;

static double ClockMs(clockid_t clock) {
  struct timespec now;
  clock_gettime(clock, &now);
  return (double)now.tv_sec * 1e3 + (double)now.tv_nsec / 1e6;
}

static void* Next(const char* name) { return dlsym(RTLD_NEXT, name); }

static void WritePeak(void) {
  FILE* status = fopen("/proc/self/status", "r");
  char line[256];
  while (status && fgets(line, sizeof line, status)) {
    if (strncmp(line, "VmHWM:", 6) == 0) fprintf(out, "peak %.1f\n", atof(line + 6) / 1024.0);
  }
  if (status) fclose(status);
  fflush(out);
}

// Opened at the first present, so that the other programs a benchmark starts (a test runner, a
// reference engine) write nothing.
static void Open(void) {
  const char* file = getenv("ZELVAR_FRAME_TIMES");
  out = file ? fopen(file, "a") : NULL;
  if (!out) return;
  fprintf(out, "start\n");
  atexit(WritePeak);
}

static void BeginFrame(void) {
  if (frameOpen) return;
  frameOpen = 1;
  frameWallMs = ClockMs(CLOCK_MONOTONIC);
  frameCpuMs = ClockMs(CLOCK_THREAD_CPUTIME_ID);
}

int SDL_PollEvent(void* event) {
  static int (*poll)(void*);
  if (!poll) poll = (int (*)(void*))Next("SDL_PollEvent");
  BeginFrame();
  return poll(event);
}

int IMG_SavePNG(void* surface, const char* file) {
  static int (*save)(void*, const char*);
  if (!save) save = (int (*)(void*, const char*))Next("IMG_SavePNG");
  savedPng = 1;
  return save(surface, file);
}

void SDL_RenderPresent(void* renderer) {
  static void (*present)(void*);
  if (!present) present = (void (*)(void*))Next("SDL_RenderPresent");
  present(renderer);
  if (presents++ == 0) {
    Open();
    const char* launched = getenv("ZELVAR_LAUNCHED_AT");
    if (out && launched)
      fprintf(out, "first %.3f %.3f\n", ClockMs(CLOCK_REALTIME) - atof(launched) * 1e3,
              ClockMs(CLOCK_PROCESS_CPUTIME_ID));
  } else if (out && frameOpen) {
    fprintf(out, "%.3f %.3f%s\n", ClockMs(CLOCK_MONOTONIC) - frameWallMs, ClockMs(CLOCK_THREAD_CPUTIME_ID) - frameCpuMs,
            savedPng ? " shot" : "");
  }
  if (out) fflush(out);
  frameOpen = 0;
  savedPng = 0;
}
