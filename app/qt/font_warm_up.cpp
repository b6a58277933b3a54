#include "app/qt/font_warm_up.h"

#include <fontconfig/fontconfig.h>
#include <sched.h>

namespace rescalc {
namespace {

// The CPUs the program may run on, which the thread takes back once
// started, if it was started on fewer.
cpu_set_t g_allowed_cpus;
bool g_restore_cpus = false;

void* LoadFontConfiguration(void* /*unused*/) {
  if (g_restore_cpus) {
    pthread_setaffinity_np(pthread_self(), sizeof g_allowed_cpus, &g_allowed_cpus);
  }
  FcInit();
  return nullptr;
}

}  // namespace

FontWarmUp::FontWarmUp() {
  pthread_attr_t attr;
  if (pthread_attr_init(&attr) != 0) return;
  // Started on another CPU than this one: left to the scheduler, a new
  // thread waits on this CPU behind its parent, and once there, delays
  // the parent each time the parent wakes from waiting on the X server.
  // That cost more than the thread saved.
  if (sched_getaffinity(0, sizeof g_allowed_cpus, &g_allowed_cpus) == 0) {
    cpu_set_t others = g_allowed_cpus;
    const int here = sched_getcpu();
    if (here >= 0 && here < CPU_SETSIZE) CPU_CLR(here, &others);
    g_restore_cpus = CPU_COUNT(&others) > 0 &&
                     pthread_attr_setaffinity_np(&attr, sizeof others, &others) == 0;
  }
  // Without a thread, Qt loads the configuration itself, as it always did.
  running_ = pthread_create(&thread_, &attr, LoadFontConfiguration, nullptr) == 0;
  pthread_attr_destroy(&attr);
}

FontWarmUp::~FontWarmUp() { Wait(); }

void FontWarmUp::Wait() noexcept {
  if (running_) pthread_join(thread_, nullptr);
  running_ = false;
}

}  // namespace rescalc
