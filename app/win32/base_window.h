#pragma once

// The base of the program's window classes. A window belongs to one C++
// object, passed as CreateWindowEx's creation parameter: the object learns
// its handle at WM_NCCREATE, is kept in the window's user data, and gets
// each message through HandleMessage until WM_NCDESTROY, after which the
// handle is gone and the object no longer hears from the window.

#include <windows.h>

#include "app/win32/pointer_casts.h"

namespace rescalc::win32 {

template <class Derived>
class BaseWindow {
 public:
  BaseWindow(const BaseWindow&) = delete;
  BaseWindow& operator=(const BaseWindow&) = delete;

  // The window, or null when it does not exist (yet or any more).
  [[nodiscard]] HWND handle() const noexcept { return hwnd_; }

 protected:
  BaseWindow() = default;
  // A window still open when its object goes is destroyed with its
  // messages no longer reaching the object, whose members are gone by now.
  virtual ~BaseWindow() {
    if (hwnd_ == nullptr) return;
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
    DestroyWindow(hwnd_);
  }

  // Creates the window of this object; false if it could not be created.
  bool CreateHandle(DWORD ex_style, const wchar_t* class_name, const wchar_t* caption, DWORD style,
                    const RECT& frame, HWND owner, HINSTANCE instance) noexcept {
    return CreateWindowExW(ex_style, class_name, caption, style, frame.left, frame.top,
                           frame.right - frame.left, frame.bottom - frame.top, owner, nullptr,
                           instance, static_cast<BaseWindow*>(this)) != nullptr;
  }

  // The window procedure of Derived's window class. Nothing thrown may
  // unwind into Windows' code: a failing WM_CREATE refuses the window, any
  // other message falls back to the default handling.
  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wparam,
                                     LPARAM lparam) noexcept {
    if (message == WM_NCCREATE) {
      auto* self = static_cast<BaseWindow*>(PointerFrom<CREATESTRUCTW*>(lparam)->lpCreateParams);
      self->hwnd_ = hwnd;
      SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = PointerFrom<BaseWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (self == nullptr) return DefWindowProcW(hwnd, message, wparam, lparam);
    if (message == WM_NCDESTROY) {
      SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
      self->OnNcDestroy();
      self->hwnd_ = nullptr;
      return DefWindowProcW(hwnd, message, wparam, lparam);
    }
    try {
      return self->HandleMessage(message, wparam, lparam);
    } catch (...) {
      return message == WM_CREATE ? -1 : DefWindowProcW(hwnd, message, wparam, lparam);
    }
  }

  // Every message but WM_NCDESTROY.
  virtual LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) = 0;
  // The window's last message: what depends on the handle lets go of it.
  virtual void OnNcDestroy() noexcept {}

  HWND hwnd_ = nullptr;
};

}  // namespace rescalc::win32
