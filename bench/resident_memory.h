#pragma once

// The resident memory of a Linux process, as the start-up benchmarks
// report it.

#include <sys/types.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace rescalc::bench {

// VmRSS of process `pid` in kB, or -1 if it cannot be read.
inline long ResidentKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  }
  return -1;
}

}  // namespace rescalc::bench
