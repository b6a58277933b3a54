/*
 * Ties a window to the C++ object that creates it. CreateHandle passes the object along,
 * WindowProc stores it in the window's user data at WM_NCCREATE and from then on forwards messages
 * to HandleMessage. WM_NCDESTROY cuts the link and frees the font; the destructor does so for a
 * window still open.
 */
#include "app/win32/base_window.h"

#include "app/win32/pointer_casts.h"

namespace rescalc::win32 {

BaseWindow::~BaseWindow() {
  if (hwnd_ != nullptr) {
    // Cleared first, because DestroyWindow sends messages synchronously and WindowProc must not
    // call the virtual HandleMessage of a half-destroyed object.
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
    DestroyWindow(hwnd_);
  }
  Release();
}

bool BaseWindow::CreateHandle(const WindowClass& window_class, DWORD ex_style,
                              const wchar_t* caption, DWORD style, const RECT& frame,
                              HWND owner) noexcept {
  WNDCLASSEXW registered{};
  registered.cbSize = sizeof registered;
  // A class already registered under this name is used as it stands, whatever brush or icons are
  // passed now.
  if (GetClassInfoExW(instance_, window_class.name, &registered) == FALSE) {
    registered.lpfnWndProc = &WindowProc;
    registered.hInstance = instance_;
    registered.hIcon = window_class.big_icon;
    registered.hIconSm = window_class.small_icon;
    registered.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    registered.hbrBackground = window_class.background;
    registered.lpszClassName = window_class.name;
    if (RegisterClassExW(&registered) == 0) return false;
  }
  return CreateWindowExW(ex_style, window_class.name, caption, style, frame.left, frame.top,
                         frame.right - frame.left, frame.bottom - frame.top, owner, nullptr,
                         instance_, this) != nullptr;
}

void BaseWindow::PlaceControls(std::span<const ControlPlace> places, bool redraw) noexcept {
  LayOutControls(places, dpi_, font_, redraw);
}

// Nothing thrown may unwind into Windows' code: a failing WM_CREATE refuses
// the window, any other message falls back to the default handling.
LRESULT CALLBACK BaseWindow::WindowProc(HWND hwnd, UINT message, WPARAM wparam,
                                        LPARAM lparam) noexcept {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<BaseWindow*>(PointerFrom<CREATESTRUCTW*>(lparam)->lpCreateParams);
    self->hwnd_ = hwnd;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = PointerFrom<BaseWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  // Messages that arrive before WM_NCCREATE, such as WM_GETMINMAXINFO, find no object yet.
  if (self == nullptr) return DefWindowProcW(hwnd, message, wparam, lparam);
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    // Runs before Release, so the derived window still sees a valid hwnd_.
    self->OnNcDestroy();
    self->Release();
    return DefWindowProcW(hwnd, message, wparam, lparam);
  }
  try {
    return self->HandleMessage(message, wparam, lparam);
  } catch (...) {
    return message == WM_CREATE ? -1 : DefWindowProcW(hwnd, message, wparam, lparam);
  }
}

// May run twice, at WM_NCDESTROY and again in the destructor; the nulled members make the second
// call do nothing.
void BaseWindow::Release() noexcept {
  hwnd_ = nullptr;
  if (font_ != nullptr) DeleteObject(font_);
  font_ = nullptr;
}

}  // namespace rescalc::win32
