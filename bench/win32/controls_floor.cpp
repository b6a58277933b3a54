// The second floor of the startup benchmark: what rescalc.exe's window
// costs without its picture. The same manifest (common controls 6, DPI
// awareness), the same window style and desktop-colour background, and the
// 22 controls of the layout table created as rescalc.exe creates them,
// with the message font, Text1 focused. No picture, no model.

#include <windows.h>
#include <commctrl.h>

#include <string>

#include "app/form/form_layout.h"

namespace {

// Registers a window class, sizes a frame around a client area converted from twips at the
// screen's DPI, fills it with child controls in tab order, then pumps messages until the window is
// destroyed. WindowProc ends that loop: WM_DESTROY posts the quit message that makes GetMessageW
// return 0. The window stays hidden until its controls exist, so it first appears with all of them
// in place.
LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

int Px(int twips, int dpi) { return rescalc::TwipsToPixels(twips, dpi); }

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
  INITCOMMONCONTROLSEX common_controls{sizeof common_controls, ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&common_controls);
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof window_class;
  window_class.lpfnWndProc = WindowProc;
  window_class.hInstance = instance;
  window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  // A class background may be a system colour index plus one cast to a brush handle; no brush is
  // created, so none needs deleting.
  window_class.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BACKGROUND + 1));
  window_class.lpszClassName = L"StartupControlsFloor";
  if (RegisterClassExW(&window_class) == 0) return 1;
  const HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX |
                           WS_CLIPCHILDREN;
  RECT frame{0, 0, Px(rescalc::kClientWidthTwips, dpi), Px(rescalc::kClientHeightTwips, dpi)};
  AdjustWindowRectEx(&frame, kStyle, FALSE, 0);
  // The adjusted frame starts from a client area at 0,0, so its left and top are zero or negative;
  // adding them puts the client area, not the border, at the form's position.
  const int x = Px(rescalc::kFormLeftTwips, dpi) + frame.left;
  const int y = Px(rescalc::kFormTopTwips, dpi) + frame.top;
  const HWND window = CreateWindowExW(0, L"StartupControlsFloor", L"floor", kStyle, x, y,
                                      frame.right - frame.left, frame.bottom - frame.top, nullptr,
                                      nullptr, instance, nullptr);
  if (window == nullptr) return 1;
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  const HFONT font = CreateFontIndirectW(&metrics.lfMessageFont);
  HWND first_field = nullptr;
  // Creation order matters: IsDialogMessageW moves the focus through the children in that order.
  for (const rescalc::Control* spec : rescalc::ControlsInTabOrder()) {
    const wchar_t* name = L"STATIC";
    DWORD style = SS_LEFT | SS_NOPREFIX;
    DWORD ex_style = 0;
    if (spec->kind == rescalc::ControlKind::TextField) {
      name = L"EDIT";
      style = WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL;
      ex_style = WS_EX_CLIENTEDGE;
    } else if (spec->kind == rescalc::ControlKind::Button) {
      name = L"BUTTON";
      style = WS_TABSTOP | BS_PUSHBUTTON;
    }
    const std::wstring caption = spec->kind == rescalc::ControlKind::TextField
                                     ? std::wstring()
                                     : std::wstring(spec->caption.begin(), spec->caption.end());
    const HWND control = CreateWindowExW(
        ex_style, name, caption.c_str(), WS_CHILD | WS_VISIBLE | style, Px(spec->rect.left, dpi),
        Px(spec->rect.top, dpi), Px(spec->rect.width, dpi), Px(spec->rect.height, dpi), window,
        nullptr, instance, nullptr);
    if (control == nullptr) return 1;
    // The controls keep using this font handle without owning it, so it is deleted only after the
    // message loop.
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    if (first_field == nullptr && spec->kind == rescalc::ControlKind::TextField)
      first_field = control;
  }
  ShowWindow(window, show);
  SetFocus(first_field);
  // Paints the window and its children before the loop starts; UpdateWindow would cover only the
  // window itself.
  RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  MSG message{};
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    // Handles Tab and other dialog keys. When it returns true it has already dispatched the
    // message, so dispatching again would deliver it twice.
    if (IsDialogMessageW(window, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  DeleteObject(font);
  return static_cast<int>(message.wParam);
}
