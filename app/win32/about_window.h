#pragma once

// The About window: modeless, at most one at a time, owned by Form1.

#include <windows.h>

#include "app/win32/window_proc.h"

namespace rescalc::win32 {

class AboutWindow {
 public:
  explicit AboutWindow(HINSTANCE instance) noexcept : instance_(instance) {}
  AboutWindow(const AboutWindow&) = delete;
  AboutWindow& operator=(const AboutWindow&) = delete;
  ~AboutWindow();

  // Opens the window over `owner`, or brings the open one to the front.
  // Throws std::runtime_error if it cannot be created.
  void Show(HWND owner);

  // The open window, or null.
  [[nodiscard]] HWND handle() const noexcept { return hwnd_; }

 private:
  template <class Window>
  friend LRESULT CALLBACK WindowProcOf(HWND hwnd, UINT message, WPARAM wparam,
                                       LPARAM lparam) noexcept;
  LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam);
  bool OnCreate();
  void OnCommand(int id);
  void OnDpiChanged(int dpi, const RECT& suggested);
  void OnNcDestroy() noexcept;
  void LayOut();

  HINSTANCE instance_;
  HWND hwnd_ = nullptr;
  HFONT font_ = nullptr;
  int dpi_ = USER_DEFAULT_SCREEN_DPI;
};

}  // namespace rescalc::win32
