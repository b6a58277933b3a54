// Measures how long programs take from start to their first complete
// frame: the time from CreateProcessW until the window's client area on
// the screen shows what it will go on showing. The probe captures the
// client area from the screen as fast as it can once the window is
// visible, and stops when the picture has not changed for kSettledMs; the
// time is that of the first capture of the final picture (a picture drawn
// late, after the controls, counts at its own time). The focused control's
// rectangle is left out of the comparison, since its caret blinks.
//
// The programs are started in turn, RUNS times each (one warm-up run each
// first); the probe prints the median, minimum and maximum per program,
// and closes each window after.
//
//   startup_probe RUNS EXE...

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

#include "app/win32/dib_section.h"

namespace {

constexpr double kSettledMs = 500;
constexpr double kGiveUpMs = 30000;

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

// A hash of the window's client area as the screen shows it, without the
// rectangle of the control that has the focus.
class ClientCapture {
 public:
  ClientCapture() : screen_(GetDC(nullptr)), memory_(CreateCompatibleDC(screen_)) {}
  ClientCapture(const ClientCapture&) = delete;
  ClientCapture& operator=(const ClientCapture&) = delete;
  ~ClientCapture() {
    if (bitmap_ != nullptr) DeleteObject(bitmap_);
    DeleteDC(memory_);
    ReleaseDC(nullptr, screen_);
  }

  std::uint64_t Hash(HWND window, DWORD thread) {
    RECT client{};
    GetClientRect(window, &client);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    const int width = client.right;
    const int height = client.bottom;
    if (width <= 0 || height <= 0) return 0;
    if (width != width_ || height != height_) Resize(width, height);
    BitBlt(memory_, 0, 0, width, height, screen_, origin.x, origin.y, SRCCOPY);
    GdiFlush();
    RECT skip{0, 0, 0, 0};
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (GetGUIThreadInfo(thread, &info) && info.hwndFocus != nullptr && info.hwndFocus != window) {
      GetWindowRect(info.hwndFocus, &skip);
      MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&skip), 2);
    }
    std::uint64_t hash = 1469598103934665603ull;
    for (int y = 0; y < height; ++y) {
      const std::uint32_t* row = bits_ + static_cast<std::size_t>(y) * width;
      for (int x = 0; x < width; ++x) {
        if (x >= skip.left && x < skip.right && y >= skip.top && y < skip.bottom) continue;
        hash = (hash ^ (row[x] & 0xFFFFFFu)) * 1099511628211ull;
      }
    }
    return hash;
  }

 private:
  void Resize(int width, int height) {
    if (bitmap_ != nullptr) DeleteObject(bitmap_);
    void* bits = nullptr;
    bitmap_ = rescalc::win32::CreateDibSection32(width, height, &bits);
    bits_ = static_cast<std::uint32_t*>(bits);
    SelectObject(memory_, bitmap_);
    width_ = width;
    height_ = height;
  }

  HDC screen_;
  HDC memory_;
  HBITMAP bitmap_ = nullptr;
  std::uint32_t* bits_ = nullptr;
  int width_ = 0;
  int height_ = 0;
};

// Milliseconds to the first complete frame, or a negative number on failure.
double MeasureOnce(const std::wstring& exe, ClientCapture& capture) {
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
  while (Now() - start < kGiveUpMs) {
    window = VisibleWindowOf(process.dwProcessId);
    if (window != nullptr) break;
    if (WaitForSingleObject(process.hProcess, 0) != WAIT_TIMEOUT) break;
    Sleep(0);
  }
  if (window != nullptr) {
    std::uint64_t last = 0;
    double since = -1;  // when the screen first showed `last`
    for (;;) {
      const double now = Now();
      const std::uint64_t hash = capture.Hash(window, process.dwThreadId);
      if (since < 0 || hash != last) {
        last = hash;
        since = now;
      } else if (now - since >= kSettledMs) {
        elapsed = since - start;
        break;
      }
      if (now - start > kGiveUpMs) break;
    }
    PostMessageW(window, WM_CLOSE, 0, 0);
  }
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
  // Window rectangles and captures in the screen's own pixels.
  SetProcessDPIAware();
  const int runs = std::max(1, _wtoi(argv[1]));
  std::vector<std::wstring> programs(argv + 2, argv + argc);
  std::vector<std::vector<double>> times(programs.size());
  ClientCapture capture;
  for (std::size_t p = 0; p < programs.size(); ++p) MeasureOnce(programs[p], capture);  // warm-up
  for (int run = 0; run < runs; ++run) {
    for (std::size_t p = 0; p < programs.size(); ++p) {
      const double ms = MeasureOnce(programs[p], capture);
      if (ms < 0) {
        std::fwprintf(stderr, L"%ls: no complete frame\n", programs[p].c_str());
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
