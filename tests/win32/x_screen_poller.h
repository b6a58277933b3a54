#pragma once

// Copies of one area of the X screen with MIT-SHM, made by a thread of
// their own on a connection of their own: on every DAMAGE event and, when
// polling, on a schedule of the monotonic clock, so that the time between
// two copies depends neither on what the caller does with them nor on the
// caller's waits for other X events. When the process may (root, as on
// CI), the thread runs with real-time priority, so that the rest of a
// loaded machine does not delay its copies; otherwise it runs as it is.
//
// Every copy is timed: when its request went to the server and when its
// pixels came back. The server took the copy somewhere in between, so the
// screen may have gone unseen from one copy's request to the next one's
// pixels; that is the gap between two copies that the watcher reports.
// Every copy also says how many drawing operations of the server changed
// the area since the copy before. The DAMAGE events report each operation
// as it happens, with the number of the last request of this connection
// that the server had carried out: so they fall between two copies
// exactly, whatever the time between them. With at most one operation
// between two copies, no state of the area went unseen.

#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/Xdamage.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace rescalc::xwatch {

using Clock = std::chrono::steady_clock;

struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  [[nodiscard]] bool Contains(int x, int y) const {
    return x >= left && x < right && y >= top && y < bottom;
  }
  [[nodiscard]] bool Within(const Rect& outer) const {
    return left >= outer.left && top >= outer.top && right <= outer.right && bottom <= outer.bottom;
  }
};

// One copy of the area, 0x00RRGGBB per pixel, row by row.
struct Frame {
  double ms = 0;  // when the copy was asked for, since the watch's start
  Rect area;
  std::vector<std::uint32_t> pixels;
  [[nodiscard]] std::uint32_t At(int x, int y) const {
    return pixels[static_cast<std::size_t>(y - area.top) * (area.right - area.left) +
                  (x - area.left)];
  }
};

// A copy's request and its pixels' arrival, in ms since the watch's start.
struct CopyTime {
  double asked_ms = 0;
  double received_ms = 0;
  int drawn = 0;         // drawing operations on the area since the copy before
  bool changed = false;  // unlike the copy before
};

class ScreenPoller {
 public:
  // Opens a connection to the display and a shared image of `area`
  // (clipped to the screen); `area_of` gives it from the screen's size.
  // With `period_ms` 0, copies are made on damage only.
  ScreenPoller(Rect (*area_of)(int screen_width, int screen_height), double period_ms);
  ScreenPoller(const ScreenPoller&) = delete;
  ScreenPoller& operator=(const ScreenPoller&) = delete;
  ~ScreenPoller();

  [[nodiscard]] bool ok() const { return display_ != nullptr; }
  [[nodiscard]] const Rect& area() const { return area_; }

  // A copy made at once by the caller, while the thread is stopped: the
  // screen before a watch. It forgets the damage so far.
  bool CopyNow(Frame& frame);
  // Starts the thread; its copies count from `start`, the first one
  // compared with the caller's last copy.
  void Start(Clock::time_point start);
  // Stops the thread and gives the timing of every copy it made.
  std::vector<CopyTime> Stop();
  // The thread's copies unlike the copy before them, oldest first, since
  // the last call.
  std::vector<Frame> TakeChanged();
  // True if the thread ran with real-time priority.
  [[nodiscard]] bool realtime() const { return realtime_; }

 private:
  bool AttachImage();
  bool Grab();
  bool DamageSeen();
  void CountDrawing();
  void TopUpSpares();
  void Run();

  static constexpr std::size_t kSpares = 4;

  Display* display_ = nullptr;
  Window root_ = 0;
  Damage damage_ = 0;
  int damage_event_ = 0;
  Rect area_;
  XShmSegmentInfo segment_{};
  XImage* image_ = nullptr;
  Clock::duration period_{};

  std::thread thread_;
  std::atomic<bool> stop_{false};
  Clock::time_point start_;
  std::vector<CopyTime> times_;                 // the thread's own until it stops
  std::vector<unsigned long> serials_;          // each copy's request
  std::vector<unsigned long> drawing_serials_;  // each drawing operation on the area
  bool drawing_on_area_ = false;                // the operation reported so far touches it
  bool counting_ = false;                       // the thread runs: operations are noted
  unsigned long copy_now_serial_ = 0;
  std::mutex changed_mutex_;
  std::vector<Frame> changed_;
  std::vector<std::vector<std::uint32_t>> spares_;
  bool realtime_ = false;
};

}  // namespace rescalc::xwatch
