/*
 * Looks up the picture's pixels once, in the constructor; a failed step leaves the pointer null,
 * which Draw takes as its sign to do nothing.
 */
#include "app/win32/picture.h"

#include "app/form/form_layout.h"

namespace rescalc::win32 {

Picture::Picture(HINSTANCE instance, int resource_id) noexcept {
  const HRSRC resource = FindResourceW(instance, MAKEINTRESOURCEW(resource_id), RT_RCDATA);
  if (resource == nullptr) return;
  const HGLOBAL loaded = LoadResource(instance, resource);
  const DWORD size = SizeofResource(instance, resource);
  // Draw gives GDI no buffer length, so the byte count must match here: a shorter resource would
  // be read past its end.
  if (loaded == nullptr || size != static_cast<DWORD>(width()) * static_cast<DWORD>(height()) * 4) {
    return;
  }
  pixels_ = LockResource(loaded);
}

int Picture::width() noexcept { return kPictureWidthPx; }
int Picture::height() noexcept { return kPictureHeightPx; }

void Picture::Draw(HDC target, int x, int y) const noexcept {
  if (pixels_ == nullptr) return;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width();
  info.bmiHeader.biHeight = -height();  // top-down, as baked
  info.bmiHeader.biPlanes = 1;
  // Rows of 32-bit pixels are whole DWORDs and need no padding, which is why width × height × 4 is
  // the full size.
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  SetDIBitsToDevice(target, x, y, static_cast<DWORD>(width()), static_cast<DWORD>(height()), 0, 0,
                    0, static_cast<UINT>(height()), pixels_, &info, DIB_RGB_COLORS);
}

}  // namespace rescalc::win32
