/*
 * Finds the DPI a window is drawn at and turns a DPI into an outer window size, a message font and
 * control places. The per-monitor functions are looked up at first use and kept in statics; where
 * one is missing or fails, the system-wide call takes over. LayOutControls gets its font from
 * CreateMessageFont and swaps it for the one its caller holds.
 */
#include "app/win32/dpi.h"

namespace rescalc::win32 {
namespace {

// The per-monitor DPI functions exist from Windows 10 on; they are looked
// up at run time so that the program still starts on older versions.
using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
using AdjustWindowRectExForDpiFn = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
using SystemParametersInfoForDpiFn = BOOL(WINAPI*)(UINT, UINT, void*, UINT, UINT);

template <typename Fn>
Fn User32Function(const char* name) noexcept {
  // Takes no reference on the module, so there is nothing to release.
  const HMODULE user32 = GetModuleHandleW(L"user32.dll");
  if (user32 == nullptr) return nullptr;
  // Casting through void* keeps GCC from warning about the function type.
  return reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(user32, name)));
}

}  // namespace

int SystemDpi() noexcept {
  const HDC screen = GetDC(nullptr);
  const int dpi = screen != nullptr ? GetDeviceCaps(screen, LOGPIXELSY) : USER_DEFAULT_SCREEN_DPI;
  if (screen != nullptr) ReleaseDC(nullptr, screen);
  // Never zero or negative: CreateMessageFont divides by this value.
  return dpi > 0 ? dpi : USER_DEFAULT_SCREEN_DPI;
}

int WindowDpi(HWND window) noexcept {
  static const auto get_dpi_for_window = User32Function<GetDpiForWindowFn>("GetDpiForWindow");
  if (get_dpi_for_window != nullptr) {
    const UINT dpi = get_dpi_for_window(window);
    // Zero means the window handle was not valid; the system's DPI then stands in.
    if (dpi != 0) return static_cast<int>(dpi);
  }
  return SystemDpi();
}

RECT WindowRectForClient(int client_width, int client_height, DWORD style, DWORD ex_style,
                         int dpi) noexcept {
  static const auto adjust_for_dpi =
      User32Function<AdjustWindowRectExForDpiFn>("AdjustWindowRectExForDpi");
  RECT rect{0, 0, client_width, client_height};
  if (adjust_for_dpi == nullptr ||
      adjust_for_dpi(&rect, style, FALSE, ex_style, static_cast<UINT>(dpi)) == FALSE) {
    // This call takes no DPI, so the frame's thickness does not follow `dpi` here. FALSE in both
    // calls means the window has no menu bar.
    AdjustWindowRectEx(&rect, style, FALSE, ex_style);
  }
  return rect;
}

HFONT CreateMessageFont(int dpi) noexcept {
  static const auto parameters_for_dpi =
      User32Function<SystemParametersInfoForDpiFn>("SystemParametersInfoForDpi");
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  if (parameters_for_dpi != nullptr &&
      parameters_for_dpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0,
                         static_cast<UINT>(dpi)) != FALSE) {
    return CreateFontIndirectW(&metrics.lfMessageFont);
  }
  if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0) == FALSE) {
    return nullptr;
  }
  // Without per-monitor metrics the font comes at the system's DPI.
  metrics.lfMessageFont.lfHeight = MulDiv(metrics.lfMessageFont.lfHeight, dpi, SystemDpi());
  // MulDiv rounds and keeps the sign of the height: -12 at a system DPI of 96 becomes -18 for a
  // `dpi` of 144.
  return CreateFontIndirectW(&metrics.lfMessageFont);
}

void LayOutControls(std::span<const ControlPlace> places, int dpi, HFONT& font,
                    bool redraw) noexcept {
  const HFONT new_font = CreateMessageFont(dpi);
  for (const ControlPlace& place : places) {
    const TwipsRect& rect = place.rect;
    MoveWindow(place.control, TwipsToPixels(rect.left, dpi), TwipsToPixels(rect.top, dpi),
               TwipsToPixels(rect.width, dpi), TwipsToPixels(rect.height, dpi),
               redraw ? TRUE : FALSE);
    // The control does not take ownership of the font. A null font, when none could be made, makes
    // it draw in the system font.
    SendMessageW(place.control, WM_SETFONT, reinterpret_cast<WPARAM>(new_font),
                 redraw ? TRUE : FALSE);
  }
  // Only after the loop, as until then some controls still draw with the old font.
  if (font != nullptr) DeleteObject(font);
  font = new_font;
}

}  // namespace rescalc::win32
