// Watches rescalc.exe's window from the X server, outside Wine: what the
// screen shows from before the window is mapped. It starts a program (a
// command such as "wine Z:\...\rescalc.exe", or the same through "wine
// explorer /desktop=NAME,1280x1024" for a Wine virtual desktop) and copies
// the window's area of the screen with MIT-SHM (x_screen_poller.h: a
// thread of its own, every 1 ms and on every DAMAGE event) until none of
// it has changed for 500 ms. The area is Form1's client area where the
// layout puts it (at 96 DPI) with a margin that holds the frame and
// caption Wine draws in a virtual desktop. The caret's blinking in the
// focused field (Text1, as the program opens) does not count as a change.
//
//   x_first_frame check STARTS PICTURE COMMAND...
//     Starts the program STARTS times. A copy shows the window once any of
//     its pixels differs from the screen before the start and from the
//     desktop's colour; from then on, each copy must show the client area
//     as the final copy does (the whole picture and every control), and
//     the final copy must hold the JPEG file PICTURE. A start fails on any
//     other copy that stays 4 ms (a quarter of a 60 Hz refresh) or more;
//     a briefer one is reported, and more than one start with one fails
//     the run. A state of Wine's own, the frame on the screen with the
//     client area still one plain colour, is reported with its length,
//     and the run fails when it lasts over 4 ms in the median start.
//     The copies come at most 2 ms apart (from one copy's request to the
//     next one's pixels) in the median, and the server's drawing
//     operations between two copies are counted (x_screen_poller.h). From
//     the last copy before the window shows (or is mapped) to the first
//     copy of its final pixels, a gap over 2 ms with more than one drawing
//     operation on the area in it is blind: a state of the window could
//     have come and gone unseen. A start with a blind gap, or with copies
//     over 2 ms apart in the median, that saw nothing wrong proves nothing:
//     it is inconclusive, and another start is made in its place, up to
//     STARTS times; more inconclusive starts fail. So does a change
//     between two copies that no drawing operation accounts for (the
//     count would be wrong). Every start reports its longest gaps, the
//     gaps over 2 ms and the blind ones; the summary their distribution.
//
//   x_first_frame time ROUNDS COMMAND_PREFIX REFERENCE PROGRAM...
//     Starts each program (COMMAND_PREFIX PROGRAM) once per round, in an
//     order that changes from round to round, after a warm-up round, and
//     prints per program the median time from its start to the mapping of
//     its window and to its final pixels and its median resident memory
//     (VmRSS) 1 s after its start; for each PROGRAM, the ratio of its
//     medians to REFERENCE's with a bootstrap 90% interval over the rounds.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <numeric>
#include <optional>
#include <random>
#include <string>
#include <vector>

// After <cstdio>, which it needs.
#include <jpeglib.h>

#include "app/form/form_layout.h"
#include "bench/resident_memory.h"
#include "tests/win32/x_screen_poller.h"

namespace {

using rescalc::bench::ResidentKb;
using rescalc::xwatch::Clock;
using rescalc::xwatch::CopyTime;
using rescalc::xwatch::Frame;
using rescalc::xwatch::Rect;
using rescalc::xwatch::ScreenPoller;

constexpr double kSettledMs = 500;
constexpr double kGiveUpMs = 60000;
constexpr double kMemoryAtMs = 1000;
constexpr double kPollMs = 1;            // from one copy's request to the next one's
constexpr double kSortEveryMs = 5;       // the watcher takes the poller's copies
constexpr double kWineStateLimitMs = 4;  // a quarter of a 60 Hz refresh
// Starts of a run that may show the window unfinished for less than
// kWineStateLimitMs. In a virtual desktop Wine now and then copies its
// window surface to the screen while the program's one BitBlt of the
// first frame is filling it (4 starts in about 780, under 1 ms each: the
// picture's bottom rows over a black client area); the program has no
// hand in that copy. A fault of the program's own shows in every start.
constexpr int kBriefUnfinishedStarts = 1;
// Between two copies, from before the window shows until its final pixels.
constexpr double kGapLimitMs = 2;
constexpr int kDpi = 96;
// Around the client area: Wine's frame and caption in a virtual desktop.
constexpr int kFrameMargin = 32;
constexpr int kCaptionMargin = 64;

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A control's rectangle on the screen, where the layout puts Form1.
Rect ScreenRect(const rescalc::TwipsRect& r) {
  const int x = rescalc::TwipsToPixels(rescalc::kFormLeftTwips, kDpi);
  const int y = rescalc::TwipsToPixels(rescalc::kFormTopTwips, kDpi);
  return {x + rescalc::TwipsToPixels(r.left, kDpi), y + rescalc::TwipsToPixels(r.top, kDpi),
          x + rescalc::TwipsToPixels(r.left + r.width, kDpi),
          y + rescalc::TwipsToPixels(r.top + r.height, kDpi)};
}

Rect ClientRect() {
  return ScreenRect({0, 0, rescalc::kClientWidthTwips, rescalc::kClientHeightTwips});
}

// What the copies hold: the client area and room for a frame around it.
Rect WatchedArea(int screen_width, int screen_height) {
  const Rect client = ClientRect();
  return {std::max(0, client.left - kFrameMargin), std::max(0, client.top - kCaptionMargin),
          std::min(screen_width, client.right + kFrameMargin),
          std::min(screen_height, client.bottom + kFrameMargin)};
}

// Where the caret blinks: the focused field inside its 2-pixel edge.
Rect CaretArea() {
  Rect r = ScreenRect(rescalc::ControlsInTabOrder().front()->rect);
  return {r.left + 2, r.top + 2, r.right - 2, r.bottom - 2};
}

// The X display as the watcher waits on it: mapping and destruction of
// top-level windows. The copies come from a ScreenPoller, on a connection
// of its own.
class Screen {
 public:
  Screen() : display_(XOpenDisplay(nullptr)) {
    if (display_ == nullptr) return;
    root_ = DefaultRootWindow(display_);
    XSelectInput(display_, root_, SubstructureNotifyMask);
    // No tooltip may open under the pointer.
    XWarpPointer(display_, None, root_, 0, 0, 0, 0, 0, 0);
    XSync(display_, False);
  }
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;
  ~Screen() {
    if (display_ != nullptr) XCloseDisplay(display_);
  }

  [[nodiscard]] bool ok() const { return display_ != nullptr; }

  // Waits at most `ms` for X events. A top-level window mapped meanwhile
  // is noted in `mapped` (and the time since `start` in `mapped_ms`), its
  // destruction or unmapping in `gone`.
  void Wait(double ms, Clock::time_point start, std::optional<Rect>& mapped, double& mapped_ms,
            Window& mapped_window, bool& gone) {
    if (XPending(display_) == 0) {
      const int fd = ConnectionNumber(display_);
      fd_set read{};
      FD_ZERO(&read);
      FD_SET(fd, &read);
      const auto micros = static_cast<long>(std::max(0.0, ms) * 1000);
      timeval timeout{micros / 1000000, micros % 1000000};
      select(fd + 1, &read, nullptr, nullptr, &timeout);
    }
    while (XPending(display_) > 0) {
      XEvent event{};
      XNextEvent(display_, &event);
      if (event.type == MapNotify && !mapped) {
        const double seen_ms = MsSince(start);
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(display_, event.xmap.window, &attributes) != 0 &&
            attributes.width >= 100 && attributes.height >= 100) {
          mapped = Rect{attributes.x, attributes.y, attributes.x + attributes.width,
                        attributes.y + attributes.height};
          mapped_ms = seen_ms;
          mapped_window = event.xmap.window;
        }
      } else if ((event.type == DestroyNotify && event.xdestroywindow.window == mapped_window) ||
                 (event.type == UnmapNotify && event.xunmap.window == mapped_window)) {
        gone = true;
      }
    }
  }

 private:
  Display* display_;
  Window root_ = 0;
};

bool SamePixels(const Frame& a, const Frame& b, const Rect& ignored) {
  for (int y = a.area.top; y < a.area.bottom; ++y) {
    for (int x = a.area.left; x < a.area.right; ++x) {
      if (!ignored.Contains(x, y) && a.At(x, y) != b.At(x, y)) return false;
    }
  }
  return true;
}

struct Run {
  bool ok = false;
  std::string error;
  Frame before;                // the watched area before the start
  std::vector<Frame> frames;   // each different from the one before; the last is final
  std::optional<Rect> mapped;  // the first top-level window mapped, where it is
  double mapped_ms = 0;
  double final_ms = 0;
  long resident_kb = -1;
  std::vector<CopyTime> copies;  // every copy while watching
  bool realtime = false;         // the copies made with real-time priority
};

// Starts `command` and follows the watched area until it has settled after
// a window was mapped, then ends the program and waits for its window to
// go. The poller copies the area on damage and, if it polls, on its
// schedule; this thread only sorts out the copies that change more than
// the caret, reads the resident memory and waits for X events.
Run Watch(Screen& screen, ScreenPoller& poller, const std::vector<const char*>& command) {
  Run run;
  Window mapped_window = 0;
  bool gone = false;
  // Drain what an earlier program left.
  screen.Wait(0, Clock::now(), run.mapped, run.mapped_ms, mapped_window, gone);
  run.mapped.reset();
  run.mapped_ms = 0;
  gone = false;
  if (!poller.CopyNow(run.before)) {
    run.error = "cannot copy the screen";
    return run;
  }
  std::vector<char*> argv;
  for (const char* arg : command) argv.push_back(const_cast<char*>(arg));
  argv.push_back(nullptr);
  const Clock::time_point start = Clock::now();
  poller.Start(start);
  const pid_t child = fork();
  if (child == 0) {
    setpgid(0, 0);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  if (child < 0) {
    poller.Stop();
    run.error = "cannot start the program";
    return run;
  }
  setpgid(child, child);
  const Rect caret = CaretArea();
  double last_change = 0;
  for (;;) {
    for (Frame& frame : poller.TakeChanged()) {
      const Frame& previous = run.frames.empty() ? run.before : run.frames.back();
      if (SamePixels(previous, frame, caret)) continue;
      last_change = frame.ms;
      run.frames.push_back(std::move(frame));
    }
    const double now = MsSince(start);
    if (run.resident_kb < 0 && now >= kMemoryAtMs) run.resident_kb = ResidentKb(child);
    if (now > kGiveUpMs) {
      run.error = run.mapped ? "the window did not settle" : "no window appeared";
      break;
    }
    if (run.mapped && !run.frames.empty() && now - last_change >= kSettledMs &&
        run.resident_kb >= 0) {
      run.ok = true;
      break;
    }
    screen.Wait(kSortEveryMs, start, run.mapped, run.mapped_ms, mapped_window, gone);
    if (gone) {
      run.error = "the window went away";
      break;
    }
  }
  run.copies = poller.Stop();
  run.realtime = poller.realtime();
  if (!run.frames.empty()) run.final_ms = run.frames.back().ms;
  kill(-child, SIGKILL);
  waitpid(child, nullptr, 0);
  for (int i = 0; i < 100 && run.mapped && !gone; ++i) {
    screen.Wait(100, start, run.mapped, run.mapped_ms, mapped_window, gone);
  }
  return run;
}

// With RESCALC_FRAME_DUMP set to a directory, each start's copies are
// written there as start-N-frame-M.ppm, to look at a failure.
void Dump(const Run& run, int start) {
  const char* directory = std::getenv("RESCALC_FRAME_DUMP");
  if (directory == nullptr) return;
  for (std::size_t i = 0; i < run.frames.size(); ++i) {
    const Frame& frame = run.frames[i];
    const std::string path = std::string(directory) + "/start-" + std::to_string(start) +
                             "-frame-" + std::to_string(i + 1) + ".ppm";
    std::ofstream out(path, std::ios::binary);
    out << "P6\n"
        << frame.area.right - frame.area.left << ' ' << frame.area.bottom - frame.area.top
        << "\n255\n";
    for (const std::uint32_t pixel : frame.pixels) {
      const char rgb[3] = {static_cast<char>(pixel >> 16), static_cast<char>(pixel >> 8),
                           static_cast<char>(pixel)};
      out.write(rgb, 3);
    }
  }
}

// The JPEG file's pixels, 0x00RRGGBB, row by row; empty if unreadable.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
};

Picture ReadJpeg(const char* path) {
  Picture picture;
  FILE* file = std::fopen(path, "rb");
  if (file == nullptr) return picture;
  jpeg_decompress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_decompress(&info);
  jpeg_stdio_src(&info, file);
  if (jpeg_read_header(&info, TRUE) == JPEG_HEADER_OK) {
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    picture.width = static_cast<int>(info.output_width);
    picture.height = static_cast<int>(info.output_height);
    std::vector<unsigned char> row(static_cast<std::size_t>(picture.width) * 3);
    while (info.output_scanline < info.output_height) {
      unsigned char* rows[] = {row.data()};
      jpeg_read_scanlines(&info, rows, 1);
      for (int x = 0; x < picture.width; ++x) {
        const unsigned char* rgb = &row[static_cast<std::size_t>(x) * 3];
        picture.pixels.push_back(static_cast<std::uint32_t>(rgb[0] << 16 | rgb[1] << 8 | rgb[2]));
      }
    }
    jpeg_finish_decompress(&info);
  }
  jpeg_destroy_decompress(&info);
  std::fclose(file);
  return picture;
}

int ChannelDifference(std::uint32_t a, std::uint32_t b) {
  int most = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    most = std::max(most, std::abs(static_cast<int>((a >> shift) & 0xFF) -
                                   static_cast<int>((b >> shift) & 0xFF)));
  }
  return most;
}

struct Verdict {
  std::string picture_missing;  // what the final frame lacks, if it lacks the picture
  int unfinished = 0;           // copies of the window without the whole picture and every control
  std::string first_unfinished;
  double longest_unfinished_ms = 0;    // the longest such state, to the next copy unlike it
  double longest_empty_client_ms = 0;  // Wine's frame over a plain client area, the longest state
  double shown_ms = 0;  // the first copy that shows the window (or the mapping of the window)
  double final_ms = 0;  // the first copy that shows it as it stays
};

// True if `frame` shows the window: a pixel unlike both the screen before
// the start and the desktop's colour (the area's corner, outside any frame).
bool ShowsWindow(const Frame& frame, const Frame& before, const Rect& where) {
  const std::uint32_t desktop = frame.At(frame.area.left, frame.area.top);
  for (int y = where.top; y < where.bottom; ++y) {
    for (int x = where.left; x < where.right; ++x) {
      const std::uint32_t pixel = frame.At(x, y);
      if (pixel != before.At(x, y) && pixel != desktop) return true;
    }
  }
  return false;
}

// True if `where` is one colour in `frame`, but for the caret in it.
bool PlainColour(const Frame& frame, const Rect& where, const Rect& caret) {
  const std::uint32_t first = frame.At(where.left, where.top);
  for (int y = where.top; y < where.bottom; ++y) {
    for (int x = where.left; x < where.right; ++x) {
      if (frame.At(x, y) != first && !caret.Contains(x, y)) return false;
    }
  }
  return true;
}

Verdict Judge(const Run& run, const Picture& picture) {
  Verdict verdict;
  const Frame& final_frame = run.frames.back();
  const Rect client = ClientRect();
  std::vector<Rect> controls;
  for (const rescalc::Control& spec : rescalc::FormControls()) {
    controls.push_back(ScreenRect(spec.rect));
  }
  const Rect caret = CaretArea();
  const auto covered = [&](int x, int y) {
    return std::any_of(controls.begin(), controls.end(),
                       [&](const Rect& r) { return r.Contains(x, y); });
  };
  // The final frame holds the picture, drawn unscaled from the client
  // area's corner. Two JPEG decoders may round a pixel differently, by a
  // few steps of a channel; a missing picture differs by far more.
  long compared = 0;
  long unlike = 0;
  for (int y = client.top; y < client.bottom; y += 3) {
    for (int x = client.left; x < client.right; x += 3) {
      if (covered(x, y)) continue;
      const int px = x - client.left;
      const int py = y - client.top;
      if (px >= picture.width || py >= picture.height) continue;
      ++compared;
      const std::uint32_t want = picture.pixels[static_cast<std::size_t>(py) * picture.width + px];
      if (ChannelDifference(final_frame.At(x, y), want) > 24) ++unlike;
    }
  }
  if (compared == 0 || unlike * 100 > compared) {
    char text[160];
    std::snprintf(text, sizeof text,
                  "the final frame differs from the picture at %ld of %ld points", unlike,
                  compared);
    verdict.picture_missing = text;
  }
  // Every copy that shows the window must show its client area as the
  // final copy does, but for the caret.
  const Rect& area = final_frame.area;
  const Rect above{area.left, area.top, area.right, client.top};
  const Rect below{area.left, client.bottom, area.right, area.bottom};
  const Rect left_of{area.left, client.top, client.left, client.bottom};
  const Rect right_of{client.right, client.top, area.right, client.bottom};
  double empty_client_since = -1;
  double unfinished_since = -1;
  verdict.shown_ms = verdict.final_ms = final_frame.ms;
  bool shown = false;
  bool finished = false;
  for (std::size_t i = 0; i + 1 < run.frames.size(); ++i) {
    const Frame& frame = run.frames[i];
    const bool frame_shown =
        ShowsWindow(frame, run.before, above) || ShowsWindow(frame, run.before, below) ||
        ShowsWindow(frame, run.before, left_of) || ShowsWindow(frame, run.before, right_of);
    const bool client_shown = ShowsWindow(frame, run.before, client);
    const bool empty_client = frame_shown && PlainColour(frame, client, caret);
    if ((frame_shown || client_shown) && !shown) {
      shown = true;
      verdict.shown_ms = frame.ms;
    }
    if (empty_client) {
      if (empty_client_since < 0) empty_client_since = frame.ms;
      verdict.longest_empty_client_ms =
          std::max(verdict.longest_empty_client_ms, run.frames[i + 1].ms - empty_client_since);
      continue;
    }
    empty_client_since = -1;
    if (!frame_shown && !client_shown) {
      unfinished_since = -1;
      continue;
    }
    std::optional<std::pair<int, int>> unlike_final;
    for (int y = client.top; y < client.bottom && !unlike_final; ++y) {
      for (int x = client.left; x < client.right && !unlike_final; ++x) {
        if (!caret.Contains(x, y) && frame.At(x, y) != final_frame.At(x, y)) unlike_final = {x, y};
      }
    }
    if (!unlike_final) {
      if (!finished) verdict.final_ms = frame.ms;
      finished = true;
      unfinished_since = -1;
      continue;
    }
    if (unfinished_since < 0) unfinished_since = frame.ms;
    verdict.longest_unfinished_ms =
        std::max(verdict.longest_unfinished_ms, run.frames[i + 1].ms - unfinished_since);
    if (verdict.unfinished++ == 0) {
      char text[240];
      std::snprintf(text, sizeof text,
                    "copy %zu at %.1f ms shows the window unfinished: client pixel (%d,%d) is "
                    "#%06x, the final frame's #%06x%s",
                    i + 1, frame.ms, unlike_final->first - client.left,
                    unlike_final->second - client.top,
                    frame.At(unlike_final->first, unlike_final->second),
                    final_frame.At(unlike_final->first, unlike_final->second),
                    covered(unlike_final->first, unlike_final->second) ? " (in a control)" : "");
      verdict.first_unfinished = text;
    }
  }
  // Without a virtual desktop, the window Wine maps is Form1's client
  // area, in the watched area: from its mapping on, it is on the screen.
  if (run.mapped && run.mapped->Within(area))
    verdict.shown_ms = std::min(verdict.shown_ms, run.mapped_ms);
  return verdict;
}

// The gaps between the copies of a start: from one copy's request to the
// next one's pixels, the longest time the screen may have gone unseen.
// On the window (from the last copy before it shows to the first copy of
// its final pixels), a gap over kGapLimitMs in which the server drew on
// the area more than once hid a state of it for an unknown time below
// the gap: it is blind. One drawing operation in a gap hides nothing: the
// copies on either side show the states before and after it.
struct Gaps {
  std::vector<double> all;
  double longest = 0;
  double longest_at_ms = 0;  // the request of the copy before it
  double longest_on_window = 0;
  int over_limit_on_window = 0;
  int blind = 0;
  double longest_blind = 0;
  int undrawn_changes = 0;  // changes that no drawing operation accounts for
};

Gaps GapsOf(const std::vector<CopyTime>& copies, const Verdict& verdict) {
  Gaps gaps;
  for (const CopyTime& copy : copies) {
    if (copy.changed && copy.drawn == 0) ++gaps.undrawn_changes;
  }
  for (std::size_t k = 0; k + 1 < copies.size(); ++k) {
    const double gap = copies[k + 1].received_ms - copies[k].asked_ms;
    gaps.all.push_back(gap);
    if (gap > gaps.longest) {
      gaps.longest = gap;
      gaps.longest_at_ms = copies[k].asked_ms;
    }
    // Copy k is the last before the window showed, or later, and not
    // after the first copy of the final pixels.
    const bool on_window = copies[k + 1].asked_ms >= verdict.shown_ms &&
                           copies[k].asked_ms < verdict.final_ms;
    if (!on_window) continue;
    gaps.longest_on_window = std::max(gaps.longest_on_window, gap);
    if (gap <= kGapLimitMs) continue;
    ++gaps.over_limit_on_window;
    if (copies[k + 1].drawn > 1) {
      ++gaps.blind;
      gaps.longest_blind = std::max(gaps.longest_blind, gap);
    }
  }
  return gaps;
}

int CountOver(const std::vector<double>& gaps, double limit) {
  return static_cast<int>(
      std::count_if(gaps.begin(), gaps.end(), [limit](double gap) { return gap > limit; }));
}

double Quantile(std::vector<double> values, double q) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[std::min(values.size() - 1, static_cast<std::size_t>(q * values.size()))];
}

int CheckStarts(int starts, const char* picture_path, const std::vector<const char*>& command) {
  const Picture picture = ReadJpeg(picture_path);
  if (picture.pixels.empty()) {
    std::fprintf(stderr, "x_first_frame: cannot read the picture %s\n", picture_path);
    return 1;
  }
  Screen screen;
  ScreenPoller poller(WatchedArea, kPollMs);
  if (!screen.ok() || !poller.ok()) {
    std::fputs("x_first_frame: no X display with the DAMAGE and MIT-SHM extensions\n", stderr);
    return 1;
  }
  // A start with a blind gap is made again, up to as many times as there
  // are starts: a loaded machine makes some blind, but it fails only if
  // it can check fewer starts than it cannot.
  const int most_inconclusive = starts;
  int passed = 0;
  int failed = 0;
  int inconclusive = 0;
  double longest_empty_client = 0;
  std::vector<double> empty_clients;  // each start's longest frame over an empty client area
  int brief_unfinished = 0;
  double longest_on_window = 0;
  int over_limit_on_window = 0;
  std::vector<double> all_gaps;
  bool realtime = false;
  for (int start = 1; passed + failed < starts && inconclusive <= most_inconclusive; ++start) {
    const Run run = Watch(screen, poller, command);
    realtime = realtime || run.realtime;
    if (!run.ok) {
      std::printf("start %d: FAIL: %s\n", start, run.error.c_str());
      ++failed;
      continue;
    }
    Dump(run, start);
    const Verdict verdict = Judge(run, picture);
    const Gaps gaps = GapsOf(run.copies, verdict);
    all_gaps.insert(all_gaps.end(), gaps.all.begin(), gaps.all.end());
    std::printf(
        "start %d: %zu copies, %zu changes, the window from %.1f ms, final at %.1f ms; copies at "
        "most %.2f ms apart from before the window to its final pixels, %d gaps over %.0f ms "
        "there, %d of them blind; over the whole start at most %.2f ms apart (at %.1f ms), %d "
        "gaps over %.0f ms; %d copies of the window unfinished; Wine's frame over an empty "
        "client area for %.1f ms\n",
        start, run.copies.size(), run.frames.size(), verdict.shown_ms, verdict.final_ms,
        gaps.longest_on_window, gaps.over_limit_on_window, kGapLimitMs, gaps.blind, gaps.longest,
        gaps.longest_at_ms, CountOver(gaps.all, kGapLimitMs), kGapLimitMs, verdict.unfinished,
        verdict.longest_empty_client_ms);
    bool ok = true;
    // The copies' count of drawing operations is what tells a blind gap.
    if (gaps.undrawn_changes > 0) {
      std::printf("start %d: FAIL: %d changes between copies without a drawing operation\n", start,
                  gaps.undrawn_changes);
      ok = false;
    }
    if (!verdict.picture_missing.empty()) {
      std::printf("start %d: FAIL: %s\n", start, verdict.picture_missing.c_str());
      ok = false;
    }
    // An unfinished window for a quarter of a refresh or more fails the
    // start; a briefer one is counted, and more than one start with one
    // fails the run (see kBriefUnfinishedStarts).
    if (verdict.unfinished > 0) {
      const bool brief = verdict.longest_unfinished_ms < kWineStateLimitMs;
      std::printf("start %d: %s: %s, for %.1f ms\n", start, brief ? "brief" : "FAIL",
                  verdict.first_unfinished.c_str(), verdict.longest_unfinished_ms);
      if (brief) {
        ++brief_unfinished;
      } else {
        ok = false;
      }
    }
    empty_clients.push_back(verdict.longest_empty_client_ms);
    longest_empty_client = std::max(longest_empty_client, verdict.longest_empty_client_ms);
    if (!ok) {
      ++failed;
      continue;
    }
    // What was seen is right, but a state of the window could have come
    // and gone unseen: the start proves nothing, and another is made.
    if (Quantile(gaps.all, 0.5) > kGapLimitMs) {
      std::printf("start %d: inconclusive: copies %.2f ms apart in the median\n", start,
                  Quantile(gaps.all, 0.5));
      ++inconclusive;
      continue;
    }
    if (gaps.blind > 0) {
      std::printf(
          "start %d: inconclusive: copies %.2f ms apart, with more than one drawing operation "
          "between them, while the window was drawn\n",
          start, gaps.longest_blind);
      ++inconclusive;
      continue;
    }
    ++passed;
    longest_on_window = std::max(longest_on_window, gaps.longest_on_window);
    over_limit_on_window += gaps.over_limit_on_window;
  }
  std::printf(
      "%d of %d starts passed, %d failed, %d inconclusive (at most %d allowed); in the starts "
      "that passed, copies at "
      "most %.2f ms apart from before the window to its final pixels, %d gaps there over %.0f "
      "ms, none blind; over all starts, copies %.2f ms apart in the median, %.2f ms at the 99th "
      "percentile, at most %.2f ms, %d gaps over %.0f ms; the poller %s real-time priority\n",
      passed, starts, failed, inconclusive, most_inconclusive, longest_on_window,
      over_limit_on_window, kGapLimitMs, Quantile(all_gaps, 0.5), Quantile(all_gaps, 0.99),
      Quantile(all_gaps, 1), CountOver(all_gaps, kGapLimitMs), kGapLimitMs,
      realtime ? "with" : "without");
  // Wine's own state is judged over the starts: its median above the limit
  // fails, while a single long one is a loaded machine's (5.7 to 6.6 ms
  // on a cold first start or under load, at most 1.7 ms in 400 quiet
  // starts).
  const double median_empty_client = Quantile(empty_clients, 0.5);
  std::printf(
      "Wine's frame over an empty client area: %.1f ms in the median start, %.1f ms at the "
      "longest (the median's limit %.0f ms); %d starts with a brief unfinished window (at most "
      "%d allowed)\n",
      median_empty_client, longest_empty_client, kWineStateLimitMs, brief_unfinished,
      kBriefUnfinishedStarts);
  std::fflush(stdout);
  return passed == starts && median_empty_client <= kWineStateLimitMs &&
                 brief_unfinished <= kBriefUnfinishedStarts
             ? 0
             : 1;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The ratio of the medians of `a` to `b` (paired by round) and its
// bootstrap 90% interval: rounds drawn again with replacement.
struct Ratio {
  double value = 0;
  double low = 0;
  double high = 0;
};

Ratio RatioOfMedians(const std::vector<double>& a, const std::vector<double>& b,
                     std::mt19937& random) {
  Ratio ratio{Median(a) / Median(b), 0, 0};
  constexpr int kResamples = 2000;
  std::vector<double> ratios;
  std::uniform_int_distribution<std::size_t> pick(0, a.size() - 1);
  std::vector<double> sa(a.size());
  std::vector<double> sb(b.size());
  for (int r = 0; r < kResamples; ++r) {
    for (std::size_t i = 0; i < a.size(); ++i) {
      const std::size_t round = pick(random);
      sa[i] = a[round];
      sb[i] = b[round];
    }
    ratios.push_back(Median(sa) / Median(sb));
  }
  std::sort(ratios.begin(), ratios.end());
  ratio.low = ratios[kResamples * 5 / 100];
  ratio.high = ratios[kResamples * 95 / 100 - 1];
  return ratio;
}

int TimePrograms(int rounds, const char* prefix, const std::vector<const char*>& programs) {
  Screen screen;
  ScreenPoller poller(WatchedArea, 0);
  if (!screen.ok() || !poller.ok()) {
    std::fputs("x_first_frame: no X display with the DAMAGE and MIT-SHM extensions\n", stderr);
    return 1;
  }
  std::vector<std::vector<double>> mapped(programs.size());
  std::vector<std::vector<double>> final_pixels(programs.size());
  std::vector<std::vector<double>> memory(programs.size());
  std::mt19937 random(20240924);
  std::vector<std::size_t> order(programs.size());
  std::iota(order.begin(), order.end(), 0);
  for (int round = 0; round <= rounds; ++round) {  // round 0 warms up
    std::shuffle(order.begin(), order.end(), random);
    for (const std::size_t p : order) {
      const Run watched = Watch(screen, poller, {prefix, programs[p]});
      if (!watched.ok) {
        std::fprintf(stderr, "%s: %s\n", programs[p], watched.error.c_str());
        return 1;
      }
      if (round == 0) continue;
      mapped[p].push_back(watched.mapped_ms);
      final_pixels[p].push_back(watched.final_ms);
      memory[p].push_back(static_cast<double>(watched.resident_kb));
    }
  }
  for (std::size_t p = 0; p < programs.size(); ++p) {
    std::printf("map %.1f ms  final pixels %.1f ms  VmRSS at 1 s %.0f kB  (%d rounds)  %s\n",
                Median(mapped[p]), Median(final_pixels[p]), Median(memory[p]), rounds, programs[p]);
  }
  for (std::size_t p = 1; p < programs.size(); ++p) {
    const Ratio map = RatioOfMedians(mapped[p], mapped[0], random);
    const Ratio pixels = RatioOfMedians(final_pixels[p], final_pixels[0], random);
    std::printf(
        "against the reference: map %.3f (90%% %.3f-%.3f)  final pixels %.3f (90%% %.3f-%.3f)  "
        "VmRSS %+.0f kB  %s\n",
        map.value, map.low, map.high, pixels.value, pixels.low, pixels.high,
        Median(memory[p]) - Median(memory[0]), programs[p]);
  }
  std::fflush(stdout);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // The poller's thread has a connection of its own, but Xlib's lists of
  // extensions' displays are shared.
  XInitThreads();
  const std::string mode = argc > 1 ? argv[1] : "";
  const int count = argc > 2 ? std::atoi(argv[2]) : 0;
  if (mode == "check" && argc >= 5 && count > 0) {
    return CheckStarts(count, argv[3], std::vector<const char*>(argv + 4, argv + argc));
  }
  if (mode == "time" && argc >= 6 && count > 0) {
    return TimePrograms(count, argv[3], std::vector<const char*>(argv + 4, argv + argc));
  }
  std::fputs(
      "usage: x_first_frame check STARTS PICTURE COMMAND...\n"
      "       x_first_frame time ROUNDS COMMAND_PREFIX REFERENCE PROGRAM...\n",
      stderr);
  return 2;
}
