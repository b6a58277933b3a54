#pragma once

// The background picture: a JPEG in the executable's resources, decoded in
// memory by the Windows Imaging Component and drawn at its pixel size.
// Decoding runs on a worker thread with its own COM apartment.

#include <windows.h>

namespace rescalc::win32 {

class Picture {
 public:
  Picture() = default;
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;
  ~Picture();

  // Starts decoding the RCDATA resource `resource_id` on a worker thread,
  // so that it overlaps with creating the window; Draw waits for it.
  // Without a picture (a failed decoding) Draw draws nothing.
  void StartLoading(HINSTANCE instance, int resource_id) noexcept;

  // Draws the picture unscaled with its top-left corner at (x, y).
  void Draw(HDC target, int x, int y) noexcept;

 private:
  static DWORD WINAPI DecodeOnWorker(void* picture) noexcept;
  bool Decode() noexcept;
  void WaitForDecoding() noexcept;

  HINSTANCE instance_ = nullptr;
  int resource_id_ = 0;
  HANDLE worker_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace rescalc::win32
