#include "tests/win32/x_screen_poller.h"

#include <X11/Xutil.h>
#include <poll.h>
#include <pthread.h>
#include <sched.h>
#include <sys/ipc.h>
#include <sys/resource.h>
#include <sys/shm.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <utility>

namespace rescalc::xwatch {

namespace {

double MsSince(Clock::time_point start, Clock::time_point now) {
  return std::chrono::duration<double, std::milli>(now - start).count();
}

// Real-time priority for the calling thread where the process may have
// it; otherwise a higher share of the processor if it may; otherwise none.
bool RaisePriority() {
  sched_param param{};
  param.sched_priority = sched_get_priority_min(SCHED_FIFO);
  if (pthread_setschedparam(pthread_self(), SCHED_FIFO, &param) == 0) return true;
  setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), -10);
  return false;
}

}  // namespace

ScreenPoller::ScreenPoller(Rect (*area_of)(int, int), double period_ms)
    : display_(XOpenDisplay(nullptr)),
      period_(std::chrono::duration_cast<Clock::duration>(
          std::chrono::duration<double, std::milli>(period_ms))) {
  if (display_ == nullptr) return;
  root_ = DefaultRootWindow(display_);
  const int screen = DefaultScreen(display_);
  area_ = area_of(DisplayWidth(display_, screen), DisplayHeight(display_, screen));
  int error_base = 0;
  if (XDamageQueryExtension(display_, &damage_event_, &error_base) == 0 ||
      XShmQueryExtension(display_) == False || !AttachImage()) {
    XCloseDisplay(display_);
    display_ = nullptr;
    return;
  }
  damage_ = XDamageCreate(display_, root_, XDamageReportRawRectangles);
  XSync(display_, False);
}

ScreenPoller::~ScreenPoller() {
  Stop();
  if (display_ == nullptr) return;
  XDamageDestroy(display_, damage_);
  XShmDetach(display_, &segment_);
  XDestroyImage(image_);
  shmdt(segment_.shmaddr);
  XCloseDisplay(display_);
}

// A 32-bit image of the area in a shared memory segment.
bool ScreenPoller::AttachImage() {
  const int screen = DefaultScreen(display_);
  image_ = XShmCreateImage(display_, DefaultVisual(display_, screen),
                           static_cast<unsigned>(DefaultDepth(display_, screen)), ZPixmap, nullptr,
                           &segment_, static_cast<unsigned>(area_.right - area_.left),
                           static_cast<unsigned>(area_.bottom - area_.top));
  if (image_ == nullptr || image_->bits_per_pixel != 32) return false;
  segment_.shmid = shmget(IPC_PRIVATE,
                          static_cast<std::size_t>(image_->bytes_per_line) * image_->height,
                          IPC_CREAT | 0600);
  if (segment_.shmid < 0) return false;
  segment_.shmaddr = image_->data = static_cast<char*>(shmat(segment_.shmid, nullptr, 0));
  // Removed once both sides have detached.
  shmctl(segment_.shmid, IPC_RMID, nullptr);
  segment_.readOnly = False;
  return segment_.shmaddr != reinterpret_cast<char*>(-1) && XShmAttach(display_, &segment_) != 0;
}

// The area's pixels into the shared image: one request and its reply.
bool ScreenPoller::Grab() {
  return XShmGetImage(display_, root_, image_, area_.left, area_.top, AllPlanes) != False;
}

// True if a DAMAGE event has come (read without waiting). Each drawing
// operation is reported as one rectangle after another, the last without
// `more`; one that touches the area is noted with its request number.
bool ScreenPoller::DamageSeen() {
  bool damaged = false;
  while (XPending(display_) > 0) {
    XEvent event{};
    XNextEvent(display_, &event);
    if (event.type != damage_event_ + XDamageNotify) continue;
    damaged = true;
    const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
    const Rect box{damage.area.x, damage.area.y, damage.area.x + damage.area.width,
                   damage.area.y + damage.area.height};
    drawing_on_area_ = drawing_on_area_ || (box.left < area_.right && area_.left < box.right &&
                                            box.top < area_.bottom && area_.top < box.bottom);
    if (damage.more) continue;
    if (drawing_on_area_ && counting_) drawing_serials_.push_back(damage.serial);
    drawing_on_area_ = false;
  }
  return damaged;
}

// Each copy's drawing operations: those the server carried out after the
// copy before (their number is that request's or later) and before it.
void ScreenPoller::CountDrawing() {
  std::sort(drawing_serials_.begin(), drawing_serials_.end());
  for (std::size_t k = 0; k < times_.size(); ++k) {
    const auto to = std::lower_bound(drawing_serials_.begin(), drawing_serials_.end(), serials_[k]);
    const auto from = std::lower_bound(drawing_serials_.begin(), drawing_serials_.end(),
                                       k == 0 ? copy_now_serial_ : serials_[k - 1]);
    times_[k].drawn = static_cast<int>(to - from);
  }
}

bool ScreenPoller::CopyNow(Frame& frame) {
  if (thread_.joinable() || display_ == nullptr) return false;
  DamageSeen();
  copy_now_serial_ = NextRequest(display_);
  if (!Grab()) return false;
  const int width = area_.right - area_.left;
  const int height = area_.bottom - area_.top;
  frame.area = area_;
  frame.pixels.resize(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(
        image_->data + static_cast<std::ptrdiff_t>(y) * image_->bytes_per_line);
    std::uint32_t* out = frame.pixels.data() + static_cast<std::ptrdiff_t>(y) * width;
    for (int x = 0; x < width; ++x) out[x] = row[x] & 0xFFFFFFu;
  }
  return true;
}

void ScreenPoller::Start(Clock::time_point start) {
  Stop();
  start_ = start;
  times_.clear();
  times_.reserve(4096);
  serials_.clear();
  serials_.reserve(4096);
  drawing_serials_.clear();
  {
    const std::lock_guard lock(changed_mutex_);
    changed_.clear();
  }
  TopUpSpares();
  stop_ = false;
  counting_ = true;
  thread_ = std::thread([this] { Run(); });
}

std::vector<CopyTime> ScreenPoller::Stop() {
  if (!thread_.joinable()) return {};
  stop_ = true;
  thread_.join();
  counting_ = false;
  CountDrawing();
  return std::move(times_);
}

std::vector<Frame> ScreenPoller::TakeChanged() {
  std::vector<Frame> changed;
  {
    const std::lock_guard lock(changed_mutex_);
    changed = std::exchange(changed_, {});
  }
  TopUpSpares();
  return changed;
}

// Buffers for the thread's changed copies, their pages touched here: a
// buffer the thread allocated itself would cost it the time of the page
// faults, right after a change, when the next copy matters most.
void ScreenPoller::TopUpSpares() {
  const auto pixels = static_cast<std::size_t>(area_.right - area_.left) *
                      static_cast<std::size_t>(area_.bottom - area_.top);
  for (;;) {
    {
      const std::lock_guard lock(changed_mutex_);
      if (spares_.size() >= kSpares) return;
    }
    std::vector<std::uint32_t> spare(pixels);
    const std::lock_guard lock(changed_mutex_);
    spares_.push_back(std::move(spare));
  }
}

// Waits for the next copy's time (or, copying on damage only, for at most
// 20 ms, to see `stop_`), copying at once on damage; then copies, keeps
// the copy if it differs from the one before, and sets the next time one
// period after the last: a late copy is followed by the next at once, not
// by a burst of the ones missed.
void ScreenPoller::Run() {
  realtime_ = RaisePriority();
  const bool polling = period_ > Clock::duration::zero();
  const int fd = ConnectionNumber(display_);
  const int width = area_.right - area_.left;
  const int height = area_.bottom - area_.top;
  const std::size_t row_bytes = static_cast<std::size_t>(width) * sizeof(std::uint32_t);
  // The copy before as the server sent it, its pixels' unused byte and
  // all: compared with the next one as it comes, it costs no conversion.
  std::vector<std::uint32_t> sent(static_cast<std::size_t>(width) * height);
  const auto row_of = [&](int y) {
    return image_->data + static_cast<std::ptrdiff_t>(y) * image_->bytes_per_line;
  };
  // The shared image still holds the caller's copy.
  for (int y = 0; y < height; ++y) {
    std::memcpy(sent.data() + static_cast<std::ptrdiff_t>(y) * width, row_of(y), row_bytes);
  }
  Clock::time_point next = Clock::now();
  while (!stop_) {
    bool damaged = DamageSeen();
    while (!damaged && !stop_) {
      const Clock::time_point now = Clock::now();
      const Clock::time_point until = polling ? next : now + std::chrono::milliseconds(20);
      if (now >= until) break;
      const auto wait = std::chrono::duration_cast<std::chrono::nanoseconds>(until - now);
      const timespec timeout{static_cast<time_t>(wait.count() / 1000000000),
                             static_cast<long>(wait.count() % 1000000000)};
      pollfd x_events{fd, POLLIN, 0};
      ppoll(&x_events, 1, &timeout, nullptr);
      damaged = DamageSeen();
      if (!polling && !damaged) continue;
    }
    if (stop_) break;
    const Clock::time_point asked = Clock::now();
    next = asked + period_;
    const unsigned long serial = NextRequest(display_);
    if (!Grab()) continue;
    const Clock::time_point received = Clock::now();
    times_.push_back({MsSince(start_, asked), MsSince(start_, received), 0});
    serials_.push_back(serial);
    next = std::max(next, received);
    int y = 0;
    while (y < height &&
           std::memcmp(row_of(y), sent.data() + static_cast<std::ptrdiff_t>(y) * width,
                       row_bytes) == 0) {
      ++y;
    }
    if (y == height) continue;
    times_.back().changed = true;
    Frame frame{MsSince(start_, asked), area_, {}};
    std::unique_lock lock(changed_mutex_);
    if (!spares_.empty()) {
      frame.pixels = std::move(spares_.back());
      spares_.pop_back();
    }
    lock.unlock();
    frame.pixels.resize(sent.size());
    for (y = 0; y < height; ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(row_of(y));
      std::memcpy(sent.data() + static_cast<std::ptrdiff_t>(y) * width, row, row_bytes);
      std::uint32_t* out = frame.pixels.data() + static_cast<std::ptrdiff_t>(y) * width;
      for (int x = 0; x < width; ++x) out[x] = row[x] & 0xFFFFFFu;
    }
    lock.lock();
    changed_.push_back(std::move(frame));
  }
}

}  // namespace rescalc::xwatch
