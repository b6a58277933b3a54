#pragma once

#include <windows.h>

#include "app/win32/handle_values.h"

namespace rescalc::win32 {

// The window procedure of a class whose every window belongs to one C++
// object, passed as CreateWindowEx's creation parameter. The object learns
// its handle at WM_NCCREATE, is kept in the window's user data, and gets
// each message through its HandleMessage. Nothing it throws may unwind
// into Windows' code: a failing WM_CREATE refuses the window, any other
// message falls back to the default handling. (Button failures never get
// here: Form1 reports them where it clicks.)
template <class Window>
LRESULT CALLBACK WindowProcOf(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) noexcept {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<Window*>(PointerFrom<CREATESTRUCTW*>(lparam)->lpCreateParams);
    self->hwnd_ = hwnd;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = PointerFrom<Window*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (self == nullptr) return DefWindowProcW(hwnd, message, wparam, lparam);
  try {
    return self->HandleMessage(message, wparam, lparam);
  } catch (...) {
    return message == WM_CREATE ? -1 : DefWindowProcW(hwnd, message, wparam, lparam);
  }
}

}  // namespace rescalc::win32
