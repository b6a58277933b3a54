#pragma once

// The About window: modeless, at most one at a time, owned by Form1. Its
// handle() is null while it is closed.

#include <windows.h>

#include "app/win32/base_window.h"

namespace rescalc::win32 {

class AboutWindow final : public BaseWindow {
 public:
  explicit AboutWindow(HINSTANCE instance) noexcept : BaseWindow(instance) {}

  // Opens the window over `owner`, or brings the open one to the front.
  // Throws std::runtime_error if it cannot be created.
  void Show(HWND owner);

 private:
  LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
  bool OnCreate();
  void OnCommand(int id);
  void OnDpiChanged(int dpi, const RECT& suggested);
  void LayOut();
};

}  // namespace rescalc::win32
