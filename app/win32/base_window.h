#pragma once

// The base of the program's windows. A window belongs to one C++ object,
// passed as CreateWindowEx's creation parameter: the object learns its
// handle at WM_NCCREATE, is kept in the window's user data, and gets each
// message through HandleMessage until WM_NCDESTROY. The base owns the
// handle and what hangs on it (the controls' font) and releases both in
// one place: at WM_NCDESTROY, or when the object goes while its window is
// still open. It does not lay out, paint or decide when a window closes.

#include <windows.h>

#include <span>

#include "app/win32/dpi.h"

namespace rescalc::win32 {

class BaseWindow {
 public:
  BaseWindow(const BaseWindow&) = delete;
  BaseWindow& operator=(const BaseWindow&) = delete;

  // The window, or null when it does not exist (yet or any more).
  [[nodiscard]] HWND handle() const noexcept { return hwnd_; }

 protected:
  // What the window class of a derived window differs in.
  struct WindowClass {
    const wchar_t* name;
    HBRUSH background;
    HICON big_icon = nullptr;
    HICON small_icon = nullptr;
  };

  explicit BaseWindow(HINSTANCE instance) noexcept : instance_(instance) {}
  // A window still open when its object goes is destroyed with its
  // messages no longer reaching the object, whose members are gone by now.
  virtual ~BaseWindow();

  // Registers `window_class` (once per program) and creates the window of
  // this object; false if either could not be done.
  bool CreateHandle(const WindowClass& window_class, DWORD ex_style, const wchar_t* caption,
                    DWORD style, const RECT& frame, HWND owner) noexcept;

  // Every message but WM_NCDESTROY.
  virtual LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) = 0;
  // The window's last message that reaches the object: what the derived
  // window keeps of the handle lets go of it.
  virtual void OnNcDestroy() noexcept {}

  // Puts the controls at their places at dpi_ in a new message font.
  void PlaceControls(std::span<const ControlPlace> places, bool redraw) noexcept;

  HINSTANCE instance_;
  HWND hwnd_ = nullptr;
  int dpi_ = USER_DEFAULT_SCREEN_DPI;

 private:
  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wparam,
                                     LPARAM lparam) noexcept;
  // The end of the window, for both ways it ends.
  void Release() noexcept;

  HFONT font_ = nullptr;  // the controls' font, at dpi_
};

}  // namespace rescalc::win32
