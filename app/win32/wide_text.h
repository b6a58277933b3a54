#pragma once

// Win32's wchar_t is a 16-bit UTF-16 code unit, as is char16_t, so the
// model's texts pass to and from the controls unchanged.

#include <windows.h>

#include <string>
#include <string_view>

namespace rescalc::win32 {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Win32 text is UTF-16");

inline const wchar_t* AsWide(const std::u16string& text) noexcept {
  return reinterpret_cast<const wchar_t*>(text.c_str());
}

// A null-terminated copy of a view (the layout's captions are views).
inline std::wstring ToWide(std::u16string_view text) {
  return {reinterpret_cast<const wchar_t*>(text.data()), text.size()};
}

// A window's whole text, at any length.
inline std::u16string WindowText(HWND window) {
  // GetWindowTextLengthW may report more than GetWindowTextW then copies
  // (never less), so the buffer is cut to what was copied.
  const int length = GetWindowTextLengthW(window);
  if (length <= 0) return {};
  std::u16string text(static_cast<std::size_t>(length), u'\0');
  const int copied = GetWindowTextW(window, reinterpret_cast<wchar_t*>(text.data()), length + 1);
  text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
  return text;
}

}  // namespace rescalc::win32
