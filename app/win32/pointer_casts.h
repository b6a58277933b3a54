#pragma once

// Windows passes pointers and handles in integers: a message's WPARAM and
// LPARAM, a window's user data, a child window's id in place of its menu,
// a class brush given as a system colour. These are the only places the
// program turns such an integer into a pointer.

#include <windows.h>

#include <cstdint>
#include <type_traits>

namespace rescalc::win32 {

// The pointer or handle that Windows passed as `value`.
template <typename Pointer, typename Integer>
[[nodiscard]] Pointer PointerFrom(Integer value) noexcept {
  static_assert(std::is_pointer_v<Pointer> && std::is_integral_v<Integer> &&
                sizeof(Integer) == sizeof(std::uintptr_t));
  // NOLINTNEXTLINE(performance-no-int-to-ptr): Win32 passes these pointers as integers
  return reinterpret_cast<Pointer>(value);
}

// A child window's id, which CreateWindowEx takes where a menu would go.
[[nodiscard]] inline HMENU ChildId(int id) noexcept {
  return PointerFrom<HMENU>(static_cast<INT_PTR>(id));
}

// A class brush that paints with system colour `index` (COLOR_*), and
// follows it when the user changes the colour.
[[nodiscard]] inline HBRUSH SystemColourClassBrush(int index) noexcept {
  return PointerFrom<HBRUSH>(static_cast<INT_PTR>(index + 1));
}

}  // namespace rescalc::win32
