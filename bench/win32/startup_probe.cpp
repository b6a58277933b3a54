// Measures how long programs take from start to window shown: the time
// from CreateProcessW until the process has a visible top-level window
// and has answered a message sent to it (both programs paint their window
// before they enter the message loop, so by then it is on the screen).
// The programs are started in turn, RUNS times each; the probe prints
// every time and the median per program, and closes each window after.
//
//   startup_probe RUNS EXE...

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

double Now() {
  static const double frequency = [] {
    LARGE_INTEGER f{};
    QueryPerformanceFrequency(&f);
    return static_cast<double>(f.QuadPart);
  }();
  LARGE_INTEGER t{};
  QueryPerformanceCounter(&t);
  return static_cast<double>(t.QuadPart) * 1000.0 / frequency;
}

struct Search {
  DWORD process;
  HWND found;
};

// An EnumWindows callback: on 32-bit x86 it must be stdcall, which a
// lambda is not.
BOOL CALLBACK FindVisibleWindow(HWND window, LPARAM param) {
  auto& s = *reinterpret_cast<Search*>(param);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner == s.process && IsWindowVisible(window) && GetWindow(window, GW_OWNER) == nullptr) {
    s.found = window;
    return FALSE;
  }
  return TRUE;
}

HWND VisibleWindowOf(DWORD process) {
  Search search{process, nullptr};
  EnumWindows(FindVisibleWindow, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// Milliseconds to window shown, or a negative number on failure.
double MeasureOnce(const std::wstring& exe) {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  std::wstring command_line = L"\"" + exe + L"\"";
  const double start = Now();
  if (!CreateProcessW(exe.c_str(), command_line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      nullptr, &startup, &process)) {
    return -1;
  }
  double elapsed = -1;
  HWND window = nullptr;
  while (Now() - start < 30000) {
    window = VisibleWindowOf(process.dwProcessId);
    if (window != nullptr) {
      DWORD_PTR result = 0;
      if (SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, 10000, &result)) {
        elapsed = Now() - start;
      }
      break;
    }
    if (WaitForSingleObject(process.hProcess, 1) != WAIT_TIMEOUT) break;
  }
  if (window != nullptr) PostMessageW(window, WM_CLOSE, 0, 0);
  if (WaitForSingleObject(process.hProcess, 10000) != WAIT_OBJECT_0) {
    TerminateProcess(process.hProcess, 1);
    WaitForSingleObject(process.hProcess, 5000);
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return elapsed;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 3) {
    std::fputs("usage: startup_probe RUNS EXE...\n", stderr);
    return 2;
  }
  const int runs = std::max(1, _wtoi(argv[1]));
  std::vector<std::wstring> programs(argv + 2, argv + argc);
  std::vector<std::vector<double>> times(programs.size());
  for (std::size_t p = 0; p < programs.size(); ++p) MeasureOnce(programs[p]);  // warm-up
  for (int run = 0; run < runs; ++run) {
    for (std::size_t p = 0; p < programs.size(); ++p) {
      const double ms = MeasureOnce(programs[p]);
      if (ms < 0) {
        std::fwprintf(stderr, L"%ls: no window\n", programs[p].c_str());
        return 1;
      }
      times[p].push_back(ms);
    }
  }
  for (std::size_t p = 0; p < programs.size(); ++p) {
    std::sort(times[p].begin(), times[p].end());
    const double median = times[p][times[p].size() / 2];
    std::wprintf(L"median %.1f ms  min %.1f ms  max %.1f ms  (%d runs)  %ls\n", median,
                 times[p].front(), times[p].back(), runs, programs[p].c_str());
  }
  std::fflush(stdout);
  return 0;
}
