#pragma once

// Resolution-dependent sizes. The layout is in twips; a window turns them
// into pixels at its own DPI, which may change when it moves to another
// monitor. Twips become pixels with rescalc::TwipsToPixels.

#include <windows.h>

#include <span>

#include "app/form/form_layout.h"

namespace rescalc::win32 {

// The system's DPI: the primary monitor's when the session started.
[[nodiscard]] int SystemDpi() noexcept;

// The DPI a window is drawn at: its monitor's with per-monitor awareness,
// the system's on Windows versions without it.
[[nodiscard]] int WindowDpi(HWND window) noexcept;

// A control and its place in twips, for LayOutControls.
struct ControlPlace {
  HWND control;
  TwipsRect rect;
};

// Puts each control at its place at `dpi` and gives it the message font
// at that DPI, which replaces `font` (the old one is deleted once no
// control uses it). Redraws the controls if `redraw`.
void LayOutControls(std::span<const ControlPlace> places, int dpi, HFONT& font,
                    bool redraw) noexcept;

// The outer rectangle of a window with the given style whose client area
// is `client_width` by `client_height` pixels at `dpi`, relative to the
// client area's top-left corner (so left and top are zero or negative).
[[nodiscard]] RECT WindowRectForClient(int client_width, int client_height, DWORD style,
                                       DWORD ex_style, int dpi) noexcept;

// The system's message font at `dpi`; it shows Chinese. The caller owns it
// (DeleteObject). Null if there is no such font.
[[nodiscard]] HFONT CreateMessageFont(int dpi) noexcept;

}  // namespace rescalc::win32
