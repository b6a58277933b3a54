#pragma once

// What the window model asks of Windows: starting a program, the About
// window and ending the application.

#include <windows.h>

#include <string_view>

#include "app/model/platform.h"
#include "app/win32/about_window.h"

namespace rescalc::win32 {

class Win32Platform final : public Platform {
 public:
  explicit Win32Platform(HINSTANCE instance) noexcept : about_(instance) {}

  // The window that owns the About window and whose end ends the program.
  void SetMainWindow(HWND window) noexcept { main_ = window; }
  // The open About window, or null (the message loop routes its keys).
  [[nodiscard]] HWND AboutWindowHandle() const noexcept { return about_.handle(); }

  void StartProgram(std::u16string_view program, ShowState show) override;
  void ShowAboutWindow() override;
  void EndApplication() override;

 private:
  HWND main_ = nullptr;
  AboutWindow about_;
};

}  // namespace rescalc::win32
