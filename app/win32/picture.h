#pragma once

// The background picture: its pixels, baked at build time into an RCDATA
// resource of the executable (32-bit words, 0x00RRGGBB, row after row from
// the top), drawn by GDI at their pixel size straight from the mapped
// resource. Nothing is decoded at start-up: no imaging component, no COM.

#include <windows.h>

namespace rescalc::win32 {

class Picture {
 public:
  // Finds the RCDATA resource `resource_id` of `instance`. Without it, or
  // if it does not hold the layout's picture size, Draw draws nothing and
  // the window still works.
  Picture(HINSTANCE instance, int resource_id) noexcept;

  [[nodiscard]] bool ok() const noexcept { return pixels_ != nullptr; }

  // Draws the picture unscaled with its top-left corner at (x, y).
  void Draw(HDC target, int x, int y) const noexcept;

  [[nodiscard]] static int width() noexcept;
  [[nodiscard]] static int height() noexcept;

 private:
  const void* pixels_ = nullptr;  // in the executable's image, never freed
};

}  // namespace rescalc::win32
