#pragma once

// The background picture: a JPEG in the executable's resources, decoded in
// memory by the Windows Imaging Component and drawn at its pixel size.

#include <windows.h>

namespace rescalc::win32 {

class Picture {
 public:
  Picture() = default;
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;
  ~Picture();

  // Decodes the RCDATA resource `resource_id`. COM must be initialised on
  // the calling thread. Returns false, and holds no picture, on failure.
  bool Load(HINSTANCE instance, int resource_id) noexcept;

  // Draws the picture unscaled with its top-left corner at (x, y).
  void Draw(HDC target, int x, int y) const noexcept;

 private:
  HBITMAP bitmap_ = nullptr;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace rescalc::win32
