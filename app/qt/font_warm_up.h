#pragma once

#include <pthread.h>
#include <sched.h>

namespace rescalc {

// Loads fontconfig's configuration and font caches on a thread of its own
// while QApplication connects to the display. Parsing the system's
// configuration files takes about as long as QApplication's start, and the
// first widget with text would otherwise wait for it. It is the very
// configuration fontconfig would load for Qt, only earlier: Qt's own
// FcInit() then finds it in place.
//
// Measured gain: 39.24 ms to the window's map with it, 44.69 ms without
// (medians of one interleaved run of 30, 15 cores, Xvfb). To measure it
// again, run tools/bench-startup-qt: its row "rescalc, no font warm-up" is
// this program built without it, in the same run.
//
// fontconfig parses its files with locale-dependent functions, so the
// program's locale must be set before this starts (setlocale in main), and
// nothing may change it while the thread runs.
class FontWarmUp {
 public:
  FontWarmUp();
  ~FontWarmUp();
  FontWarmUp(const FontWarmUp&) = delete;
  FontWarmUp& operator=(const FontWarmUp&) = delete;

  // Waits until the configuration is loaded. Call it before anything asks
  // Qt for a font, so that fontconfig never loads it twice at once.
  void Wait() noexcept;

 private:
  // What the thread is given: the CPUs the program may run on, which the
  // thread takes back once started, if it was started on fewer.
  struct Start {
    cpu_set_t allowed_cpus{};
    bool restore_cpus = false;
  };

  static void* Run(void* start) noexcept;

  Start start_;
  pthread_t thread_{};
  bool running_ = false;
};

}  // namespace rescalc
