#pragma once

// Identifiers of Form1 and its controls. The test driver, which inspects
// the running program from outside, finds the controls through them.

#include <cstddef>
#include <optional>

namespace rescalc::win32 {

inline constexpr const wchar_t* kFormClassName = L"RescalcForm1";
inline constexpr const wchar_t* kAboutClassName = L"RescalcAbout";

// A control's id is kFirstControlId plus its place in FormControls().
// IsDialogMessage sends WM_COMMAND with IDOK for Enter and IDCANCEL for
// Escape, so the controls' ids stay clear of 1 and 2.
inline constexpr int kFirstControlId = 1000;

constexpr int ControlId(std::size_t layout_index) noexcept {
  return kFirstControlId + static_cast<int>(layout_index);
}

// The place in FormControls() of the control with `id`, if `id` is one of
// the `count` controls' ids.
constexpr std::optional<std::size_t> LayoutIndexOf(int id, std::size_t count) noexcept {
  if (id < kFirstControlId || id >= ControlId(count)) return std::nullopt;
  return static_cast<std::size_t>(id - kFirstControlId);
}

// The About window's controls.
inline constexpr int kAboutNameId = 200;
inline constexpr int kAboutVersionId = 201;
inline constexpr int kAboutDescriptionId = 202;
inline constexpr int kAboutCloseId = 1;  // IDOK: Enter closes the window

}  // namespace rescalc::win32
