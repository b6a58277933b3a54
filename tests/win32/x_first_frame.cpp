// Watches rescalc.exe's window from the X server, outside Wine: what the
// screen shows from the moment the window is mapped. It starts a program
// (LAUNCHER PROGRAM, as "wine Z:\...\rescalc.exe"), and every time the X
// server reports that it drew on the screen (DAMAGE) it copies the
// window's pixels, until none has changed for 500 ms. Mapping a window
// draws nothing (Wine gives its windows no background), so the first copy
// is the first frame the program itself put on the screen. The caret's blinking in the
// focused field (Text1, as the program opens) does not count as a change.
//
//   x_first_frame check STARTS PICTURE LAUNCHER PROGRAM
//     Starts the program STARTS times. Fails when any copy shows Form1's
//     client area (where the layout puts it, at 96 DPI) without the whole
//     picture: a pixel outside every control that differs from the final
//     frame's, or a final frame unlike the JPEG file PICTURE there. Reports the copies that show
//     the picture with a control still missing or drawn only in part (not a failure). A copy taken
//     late can only miss a defect; it never makes one.
//
//   x_first_frame time RUNS LAUNCHER PROGRAM...
//     Starts the programs in turn, RUNS times each after a warm-up, and
//     prints per program the median time from its start to the final
//     pixels and its median resident memory (VmRSS) 1 s after its start.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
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
#include <optional>
#include <string>
#include <vector>

// After <cstdio>, which it needs.
#include <jpeglib.h>

#include "app/form/form_layout.h"
#include "bench/resident_memory.h"

namespace {

using rescalc::bench::ResidentKb;
using Clock = std::chrono::steady_clock;

constexpr double kSettledMs = 500;
constexpr double kGiveUpMs = 60000;
constexpr double kMemoryAtMs = 1000;
constexpr int kDpi = 96;

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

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

// Where the caret blinks: the focused field inside its 2-pixel edge.
Rect CaretArea() {
  Rect r = ScreenRect(rescalc::ControlsInTabOrder().front()->rect);
  return {r.left + 2, r.top + 2, r.right - 2, r.bottom - 2};
}

// One copy of a rectangle of the screen, 0x00RRGGBB per pixel.
struct Frame {
  double ms = 0;  // since the program's start
  Rect area;
  std::vector<std::uint32_t> pixels;
  [[nodiscard]] std::uint32_t At(int x, int y) const {
    return pixels[static_cast<std::size_t>(y - area.top) * (area.right - area.left) +
                  (x - area.left)];
  }
};

class Screen {
 public:
  Screen() : display_(XOpenDisplay(nullptr)) {
    if (display_ == nullptr) return;
    root_ = DefaultRootWindow(display_);
    int error_base = 0;
    if (XDamageQueryExtension(display_, &damage_event_, &error_base) == 0) {
      XCloseDisplay(display_);
      display_ = nullptr;
      return;
    }
    XSelectInput(display_, root_, SubstructureNotifyMask);
    damage_ = XDamageCreate(display_, root_, XDamageReportNonEmpty);
    // No tooltip may open under the pointer.
    XWarpPointer(display_, None, root_, 0, 0, 0, 0, 0, 0);
    XSync(display_, False);
  }
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;
  ~Screen() {
    if (display_ == nullptr) return;
    XDamageDestroy(display_, damage_);
    XCloseDisplay(display_);
  }

  [[nodiscard]] bool ok() const { return display_ != nullptr; }

  // Waits at most `ms` for X events; true if the screen changed. A top-level
  // window mapped meanwhile is noted in `mapped`, one destroyed in `gone`.
  bool Wait(double ms, std::optional<Rect>& mapped, Window& mapped_window, bool& gone) {
    bool damaged = false;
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
      if (event.type == damage_event_ + XDamageNotify) {
        damaged = true;
      } else if (event.type == MapNotify && !mapped) {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(display_, event.xmap.window, &attributes) != 0 &&
            attributes.width >= 100 && attributes.height >= 100) {
          mapped = Rect{attributes.x, attributes.y, attributes.x + attributes.width,
                        attributes.y + attributes.height};
          mapped_window = event.xmap.window;
        }
      } else if ((event.type == DestroyNotify && event.xdestroywindow.window == mapped_window) ||
                 (event.type == UnmapNotify && event.xunmap.window == mapped_window)) {
        gone = true;
      }
    }
    if (damaged) XDamageSubtract(display_, damage_, None, None);
    return damaged;
  }

  bool Copy(const Rect& area, Frame& frame) {
    XImage* image = XGetImage(display_, root_, area.left, area.top,
                              static_cast<unsigned>(area.right - area.left),
                              static_cast<unsigned>(area.bottom - area.top), AllPlanes, ZPixmap);
    if (image == nullptr) return false;
    frame.area = area;
    frame.pixels.resize(static_cast<std::size_t>(area.right - area.left) *
                        (area.bottom - area.top));
    std::size_t i = 0;
    for (int y = 0; y < area.bottom - area.top; ++y) {
      for (int x = 0; x < area.right - area.left; ++x) {
        frame.pixels[i++] = static_cast<std::uint32_t>(XGetPixel(image, x, y)) & 0xFFFFFFu;
      }
    }
    XDestroyImage(image);
    return true;
  }

 private:
  Display* display_;
  Window root_ = 0;
  Damage damage_ = 0;
  int damage_event_ = 0;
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
  std::vector<Frame> frames;  // each different from the one before; the last is final
  Rect window;
  double final_ms = 0;
  long resident_kb = -1;
};

// Starts `launcher program` and follows its window until it settles, then
// ends the program and waits for its window to go.
Run Watch(Screen& screen, const char* launcher, const char* program) {
  Run run;
  std::optional<Rect> mapped;
  Window mapped_window = 0;
  bool gone = false;
  // Drain what an earlier program left.
  while (screen.Wait(0, mapped, mapped_window, gone)) {
  }
  mapped.reset();
  const Clock::time_point start = Clock::now();
  const pid_t child = fork();
  if (child == 0) {
    setpgid(0, 0);
    execlp(launcher, launcher, program, static_cast<char*>(nullptr));
    _exit(127);
  }
  if (child < 0) {
    run.error = "cannot start the program";
    return run;
  }
  setpgid(child, child);
  const Rect caret = CaretArea();
  double last_change = 0;
  for (;;) {
    const double now = MsSince(start);
    if (run.resident_kb < 0 && now >= kMemoryAtMs) run.resident_kb = ResidentKb(child);
    if (now > kGiveUpMs) {
      run.error = mapped ? "the window did not settle" : "no window appeared";
      break;
    }
    if (mapped && !run.frames.empty() && now - last_change >= kSettledMs && run.resident_kb >= 0) {
      run.ok = true;
      break;
    }
    double wait = 50;
    if (mapped && !run.frames.empty()) wait = kSettledMs - (now - last_change);
    if (run.resident_kb < 0) wait = std::min(wait, kMemoryAtMs - now);
    const bool damaged = screen.Wait(std::max(1.0, wait), mapped, mapped_window, gone);
    if (!damaged || !mapped) continue;
    if (gone) {
      run.error = "the window went away";
      break;
    }
    run.window = *mapped;
    Frame frame;
    frame.ms = MsSince(start);
    if (!screen.Copy(*mapped, frame)) continue;
    if (!run.frames.empty() && SamePixels(run.frames.back(), frame, caret)) continue;
    last_change = frame.ms;
    run.frames.push_back(std::move(frame));
  }
  if (!run.frames.empty()) run.final_ms = run.frames.back().ms;
  kill(-child, SIGKILL);
  waitpid(child, nullptr, 0);
  for (int i = 0; i < 100 && mapped && !gone; ++i) screen.Wait(100, mapped, mapped_window, gone);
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
  int blank = 0;                // copies without the whole picture
  int incomplete = 0;           // the picture, with a control missing or in part
  std::string first_blank;
};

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
  for (std::size_t i = 0; i + 1 < run.frames.size(); ++i) {
    const Frame& frame = run.frames[i];
    std::optional<std::pair<int, int>> missing;
    for (int y = client.top; y < client.bottom && !missing; ++y) {
      for (int x = client.left; x < client.right && !missing; ++x) {
        if (!covered(x, y) && frame.At(x, y) != final_frame.At(x, y)) missing = {x, y};
      }
    }
    if (missing) {
      if (verdict.blank++ == 0) {
        char text[200];
        std::snprintf(text, sizeof text,
                      "copy %zu at %.1f ms: client pixel (%d,%d) is #%06x, the final frame's "
                      "#%06x",
                      i + 1, frame.ms, missing->first - client.left, missing->second - client.top,
                      frame.At(missing->first, missing->second),
                      final_frame.At(missing->first, missing->second));
        verdict.first_blank = text;
      }
      continue;
    }
    if (!SamePixels(frame, final_frame, caret)) ++verdict.incomplete;
  }
  return verdict;
}

int CheckStarts(int starts, const char* picture_path, const char* launcher, const char* program) {
  const Picture picture = ReadJpeg(picture_path);
  if (picture.pixels.empty()) {
    std::fprintf(stderr, "x_first_frame: cannot read the picture %s\n", picture_path);
    return 1;
  }
  Screen screen;
  if (!screen.ok()) {
    std::fputs("x_first_frame: no X display with the DAMAGE extension\n", stderr);
    return 1;
  }
  int failed = 0;
  int incomplete = 0;
  for (int start = 1; start <= starts; ++start) {
    const Run run = Watch(screen, launcher, program);
    if (!run.ok) {
      std::printf("start %d: FAIL: %s\n", start, run.error.c_str());
      ++failed;
      continue;
    }
    if (!ClientRect().Within(run.window)) {
      std::printf(
          "start %d: FAIL: the window (%d,%d)-(%d,%d) does not hold the client area "
          "where the layout puts it\n",
          start, run.window.left, run.window.top, run.window.right, run.window.bottom);
      ++failed;
      continue;
    }
    Dump(run, start);
    const Verdict verdict = Judge(run, picture);
    std::printf(
        "start %d: %zu frames in %.0f ms; %d without the whole picture, %d with the "
        "picture and a control missing\n",
        start, run.frames.size(), run.final_ms, verdict.blank, verdict.incomplete);
    if (!verdict.picture_missing.empty()) {
      std::printf("start %d: FAIL: %s\n", start, verdict.picture_missing.c_str());
    }
    if (verdict.blank > 0) std::printf("start %d: FAIL: %s\n", start, verdict.first_blank.c_str());
    if (verdict.blank > 0 || !verdict.picture_missing.empty()) ++failed;
    incomplete += verdict.incomplete;
  }
  std::printf(
      "%d of %d starts showed a frame without the whole picture; %d frames showed the "
      "picture with a control missing\n",
      failed, starts, incomplete);
  std::fflush(stdout);
  return failed == 0 ? 0 : 1;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

int TimePrograms(int runs, const char* launcher, const std::vector<const char*>& programs) {
  Screen screen;
  if (!screen.ok()) {
    std::fputs("x_first_frame: no X display with the DAMAGE extension\n", stderr);
    return 1;
  }
  std::vector<std::vector<double>> times(programs.size());
  std::vector<std::vector<double>> memory(programs.size());
  for (int run = 0; run <= runs; ++run) {  // run 0 warms up
    for (std::size_t p = 0; p < programs.size(); ++p) {
      const Run watched = Watch(screen, launcher, programs[p]);
      if (!watched.ok) {
        std::fprintf(stderr, "%s: %s\n", programs[p], watched.error.c_str());
        return 1;
      }
      if (run == 0) continue;
      times[p].push_back(watched.final_ms);
      memory[p].push_back(static_cast<double>(watched.resident_kb));
    }
  }
  for (std::size_t p = 0; p < programs.size(); ++p) {
    std::printf("final pixels %.1f ms  VmRSS at 1 s %.0f kB  (%d runs)  %s\n", Median(times[p]),
                Median(memory[p]), runs, programs[p]);
  }
  std::fflush(stdout);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  const int count = argc > 2 ? std::atoi(argv[2]) : 0;
  if (mode == "check" && argc == 6 && count > 0) {
    return CheckStarts(count, argv[3], argv[4], argv[5]);
  }
  if (mode == "time" && argc >= 5 && count > 0) {
    return TimePrograms(count, argv[3], std::vector<const char*>(argv + 4, argv + argc));
  }
  std::fputs(
      "usage: x_first_frame check STARTS PICTURE LAUNCHER PROGRAM\n"
      "       x_first_frame time RUNS LAUNCHER PROGRAM...\n",
      stderr);
  return 2;
}
