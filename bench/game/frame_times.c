/* Preloaded into zelvar by screen_transitions.sh: writes the main thread's CPU time of every frame,
 * from one SDL_RenderPresent to the next, in milliseconds, one line a frame, to the file named by
 * ZELVAR_FRAME_TIMES (appended to; each start of the game begins with a "start" line and the CPU
 * time up to its first frame). `--stats` gives the worst frame of a whole run; this says which frame
 * it was. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static double ThreadCpuMs(void) {
  struct timespec now;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return (double)now.tv_sec * 1e3 + (double)now.tv_nsec / 1e6;
}

void SDL_RenderPresent(void* renderer) {
  static void (*present)(void*);
  static FILE* out;
  static double last = -1.0;
  if (!present) {
    present = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
    const char* file = getenv("ZELVAR_FRAME_TIMES");
    out = file ? fopen(file, "a") : NULL;
    if (out) fprintf(out, "start\n");
  }
  const double now = ThreadCpuMs();
  if (out) fprintf(out, "%.3f\n", last < 0.0 ? now : now - last);
  present(renderer);
  if (out) fflush(out);
  last = ThreadCpuMs();
}
