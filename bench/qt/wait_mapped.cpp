// Starts a program and reports how long it took to map its first window
// and how much memory it then held.
//
//   rescalc_wait_mapped [--settle MS] PROGRAM [ARG...]
//
// It listens for MapNotify on the root window of $DISPLAY before starting
// the program, so the display should show nothing else. It prints one line,
//   <milliseconds to map> <VmRSS kB at map> <VmRSS kB after settling>
// then ends the program. Exit status 0 on success.
#include <X11/Xlib.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bench/resident_memory.h"

namespace {

using rescalc::bench::ResidentKb;

double Now() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

}  // namespace

int main(int argc, char* argv[]) {
  int first = 1;
  long settle_ms = 500;
  if (argc > 2 && std::strcmp(argv[1], "--settle") == 0) {
    settle_ms = std::strtol(argv[2], nullptr, 10);
    first = 3;
  }
  if (first >= argc) {
    std::fprintf(stderr, "usage: %s [--settle MS] PROGRAM [ARG...]\n", argv[0]);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "cannot open the display\n");
    return 2;
  }
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);

  const double start = Now();
  const pid_t pid = fork();
  if (pid < 0) return 2;
  if (pid == 0) {
    close(ConnectionNumber(display));
    execvp(argv[first], argv + first);
    _exit(127);
  }

  int result = 1;
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == MapNotify && !event.xmap.override_redirect) {
      const double mapped = Now();
      const long at_map = ResidentKb(pid);
      usleep(static_cast<useconds_t>(settle_ms * 1000));
      const long settled = ResidentKb(pid);
      std::printf("%.2f %ld %ld\n", mapped - start, at_map, settled);
      result = 0;
      break;
    }
  }
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
  XCloseDisplay(display);
  return result;
}
