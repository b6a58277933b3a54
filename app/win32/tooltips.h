#pragma once

// The tooltips of Form1's fields: one tooltip window, owned by Form1, with
// a tool for each field that has a description (the divider's four say
// where each quantity sits). Created once the window is on the screen.

#include <windows.h>

#include <vector>

namespace rescalc::win32 {

class FieldTooltips {
 public:
  // `controls` are Form1's controls, by place in FormControls(). Without a
  // tooltip window (it could not be made) the fields simply have no tips.
  void Create(HWND owner, HINSTANCE instance, const std::vector<HWND>& controls) noexcept;

  // The tooltip window, or null. It goes with its owner.
  [[nodiscard]] HWND handle() const noexcept { return tooltip_; }

 private:
  HWND tooltip_ = nullptr;
};

}  // namespace rescalc::win32
