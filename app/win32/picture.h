#pragma once

// The background picture: a JPEG in the executable's resources, decoded in
// memory by the Windows Imaging Component and drawn at its pixel size.
// Decoding runs on a worker thread with its own COM apartment, started
// before the window and its controls are created, so that the two overlap;
// the decoder is unloaded as soon as the picture is in the program's own
// bitmap. The window's first paint waits for the picture, so that the
// first frame on the screen already holds it.

#include <windows.h>

namespace rescalc::win32 {

class InProcessServer;

class Picture {
 public:
  Picture() = default;
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;
  ~Picture();

  // Starts decoding the RCDATA resource `resource_id` on a worker thread.
  void StartLoading(HINSTANCE instance, int resource_id) noexcept;

  // Waits for the decoding to end (at once after the first call); true if
  // there is a picture. Without one (a failed decoding) Draw draws nothing
  // and the window still works.
  bool Wait() noexcept;

  // Draws the picture unscaled with its top-left corner at (x, y), once
  // Wait() has returned true.
  void Draw(HDC target, int x, int y) const noexcept;

  [[nodiscard]] int width() const noexcept { return width_; }
  [[nodiscard]] int height() const noexcept { return height_; }

 private:
  static DWORD WINAPI DecodeOnWorker(void* picture) noexcept;
  // Joins the worker, once it has also unloaded the decoder.
  void Join() noexcept;
  bool Decode(const InProcessServer& codecs) noexcept;

  HINSTANCE instance_ = nullptr;
  int resource_id_ = 0;
  HANDLE worker_ = nullptr;
  HANDLE decoded_ = nullptr;  // set by the worker once the bitmap is made
  bool waiting_ = false;      // until Wait() has seen decoded_ set
  // Written by the worker, read only once Wait() has seen decoded_ set.
  HBITMAP bitmap_ = nullptr;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace rescalc::win32
