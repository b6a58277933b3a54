#pragma once

// A 32-bit top-down DIB section: a bitmap whose pixels live in the
// program's memory, row by row from the top, 0x00RRGGBB each. Windows
// draws into it like into any bitmap, and the program can read and write
// the pixels directly.

#include <windows.h>

namespace rescalc::win32 {

// Null if it cannot be made. `pixels`, if given, receives the first row.
[[nodiscard]] inline HBITMAP CreateDibSection32(int width, int height,
                                                void** pixels = nullptr) noexcept {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  const HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (pixels != nullptr) *pixels = bits;
  return bitmap;
}

}  // namespace rescalc::win32
