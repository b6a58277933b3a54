#include "app/qt/font_warm_up.h"

#include <fontconfig/fontconfig.h>

namespace rescalc {

void* FontWarmUp::Run(void* start) noexcept {
  const auto* given = static_cast<const Start*>(start);
  if (given->restore_cpus) {
    pthread_setaffinity_np(pthread_self(), sizeof given->allowed_cpus, &given->allowed_cpus);
  }
  FcInit();
  return nullptr;
}

FontWarmUp::FontWarmUp() {
  pthread_attr_t attr;
  if (pthread_attr_init(&attr) != 0) return;
  // Started on another CPU than this one: left to the scheduler, a new
  // thread waits on this CPU behind its parent, and once there, delays
  // the parent each time the parent wakes from waiting on the X server.
  // That cost more than the thread saved.
  if (sched_getaffinity(0, sizeof start_.allowed_cpus, &start_.allowed_cpus) == 0) {
    cpu_set_t others = start_.allowed_cpus;
    const int here = sched_getcpu();
    if (here >= 0 && here < CPU_SETSIZE) CPU_CLR(here, &others);
    start_.restore_cpus = CPU_COUNT(&others) > 0 &&
                          pthread_attr_setaffinity_np(&attr, sizeof others, &others) == 0;
  }
  // Without a thread, Qt loads the configuration itself, as it always did.
  // start_ outlives the thread: Wait() joins it before this object goes.
  running_ = pthread_create(&thread_, &attr, &FontWarmUp::Run, &start_) == 0;
  pthread_attr_destroy(&attr);
}

FontWarmUp::~FontWarmUp() { Wait(); }

void FontWarmUp::Wait() noexcept {
  if (running_) pthread_join(thread_, nullptr);
  running_ = false;
}

}  // namespace rescalc
