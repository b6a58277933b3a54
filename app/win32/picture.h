#pragma once

// The background picture: a JPEG in the executable's resources, decoded in
// memory by the Windows Imaging Component and drawn at its pixel size.
// Decoding runs on a worker thread with its own COM apartment; the window
// is shown without waiting for it and draws the picture once it is there.

#include <windows.h>

#include <atomic>

namespace rescalc::win32 {

class Picture {
 public:
  Picture() = default;
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;
  ~Picture();

  // Starts decoding the RCDATA resource `resource_id` on a worker thread.
  // When the picture is ready the worker invalidates the part of `window`
  // it covers (drawn at the top-left corner), so that it gets painted.
  void StartLoading(HINSTANCE instance, int resource_id, HWND window) noexcept;

  // True once the picture is decoded; until then, and without a picture
  // (a failed decoding), Draw draws nothing.
  [[nodiscard]] bool Ready() const noexcept { return ready_.load(std::memory_order_acquire); }

  // Draws the picture unscaled with its top-left corner at (x, y), if Ready().
  void Draw(HDC target, int x, int y) const noexcept;

 private:
  static DWORD WINAPI DecodeOnWorker(void* picture) noexcept;
  bool Decode() noexcept;
  void WaitForDecoding() noexcept;

  HINSTANCE instance_ = nullptr;
  int resource_id_ = 0;
  HWND window_ = nullptr;
  HANDLE worker_ = nullptr;
  // Written by the worker before it sets ready_, read only after.
  HBITMAP bitmap_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  std::atomic<bool> ready_ = false;
};

}  // namespace rescalc::win32
