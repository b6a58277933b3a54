/*
 * Puts up a small modeless window of three static texts and a close button, or brings back the one
 * already open. Show creates it hidden, and within that call WM_CREATE reaches OnCreate, which
 * makes the controls, reads the DPI, lays them out and sizes the frame. Show can centre the window
 * only after that, because it measures the finished size. A later DPI change repeats the layout,
 * and a close command destroys the window.
 */
#include "app/win32/about_window.h"

#include <array>
#include <stdexcept>
#include <string>

#include "app/form/form_layout.h"
#include "app/text/ui_text.h"
#include "app/version.h"
#include "app/win32/control_ids.h"
#include "app/win32/dpi.h"
#include "app/win32/pointer_casts.h"
#include "app/win32/wide_text.h"

namespace rescalc::win32 {
namespace {

constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kExStyle = WS_EX_DLGMODALFRAME;

// The window's contents, in twips like Form1's layout.
constexpr int kClientWidthTwips = 5400;
constexpr int kClientHeightTwips = 2280;

struct AboutControl {
  int id;
  const wchar_t* window_class;
  DWORD style;
  TwipsRect rect;
};

// Each rect is left, top, width, height. The button ends at 4185 + 855 = 5040, level with the
// texts (360 + 4680), which leaves a right margin of 360 in the 5400 wide client area.
constexpr std::array<AboutControl, 4> kControls{{
    {kAboutNameId, L"STATIC", SS_LEFT | SS_NOPREFIX, {360, 240, 4680, 375}},
    {kAboutVersionId, L"STATIC", SS_LEFT | SS_NOPREFIX, {360, 660, 4680, 375}},
    {kAboutDescriptionId, L"STATIC", SS_LEFT | SS_NOPREFIX, {360, 1080, 4680, 375}},
    {kAboutCloseId, L"BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP, {4185, 1620, 855, 435}},
}};

// An id without a case of its own gets the close caption, so a new row in kControls needs a case
// here too.
std::u16string ControlText(int id) {
  switch (id) {
    case kAboutNameId: return std::u16string(text::kProgramName);
    case kAboutVersionId:
      return std::u16string(text::kVersionPrefix) + std::u16string(kVersionText);
    case kAboutDescriptionId: return std::u16string(text::kAboutPurpose);
    default: return std::u16string(text::kCloseCaption);
  }
}

}  // namespace

void AboutWindow::Show(HWND owner) {
  // The base clears hwnd_ at WM_NCDESTROY, so a non-null handle means the window is still open.
  if (hwnd_ != nullptr) {
    if (IsIconic(hwnd_) != FALSE) ShowWindow(hwnd_, SW_RESTORE);
    SetForegroundWindow(hwnd_);
    BringWindowToTop(hwnd_);
    return;
  }
  // Created hidden at the owner's DPI, sized, centred over the owner, shown.
  const std::wstring title = ToWide(text::kAboutTitle);
  const RECT unplaced{};  // WM_CREATE sizes it, and it is centred below
  const WindowClass window_class{kAboutClassName, GetSysColorBrush(COLOR_BTNFACE)};
  if (!CreateHandle(window_class, kExStyle, title.c_str(), kStyle, unplaced, owner)) {
    throw std::runtime_error("cannot create the About window");
  }
  RECT owner_rect{};
  GetWindowRect(owner, &owner_rect);
  RECT own{};
  GetWindowRect(hwnd_, &own);
  const int width = own.right - own.left;
  const int height = own.bottom - own.top;
  // Half the difference in size is the offset: an owner from 100 to 900 and a width of 360 give
  // 100 + (800 - 360) / 2 = 320.
  SetWindowPos(hwnd_, nullptr, owner_rect.left + (owner_rect.right - owner_rect.left - width) / 2,
               owner_rect.top + (owner_rect.bottom - owner_rect.top - height) / 2, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  ShowWindow(hwnd_, SW_SHOW);
  // Comes after ShowWindow, since activation by default puts the focus on the window itself.
  SetFocus(GetDlgItem(hwnd_, kAboutCloseId));
}

LRESULT AboutWindow::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    // -1 makes CreateWindowExW destroy the window and return null, which Show turns into its
    // exception.
    case WM_CREATE: return OnCreate() ? 0 : -1;
    case WM_COMMAND: OnCommand(LOWORD(wparam)); return 0;
    case WM_DPICHANGED: OnDpiChanged(HIWORD(wparam), *PointerFrom<const RECT*>(lparam)); return 0;
    default: return DefWindowProcW(hwnd_, message, wparam, lparam);
  }
}

// False if a control could not be created: the window is then not made.
bool AboutWindow::OnCreate() {
  for (const AboutControl& control : kControls) {
    const std::u16string text = ControlText(control.id);
    if (CreateWindowExW(0, control.window_class, AsWide(text),
                        WS_CHILD | WS_VISIBLE | control.style, 0, 0, 0, 0, hwnd_,
                        ChildId(control.id), instance_, nullptr) == nullptr) {
      return false;
    }
  }
  // PlaceControls scales by dpi_, so it must be set before LayOut.
  dpi_ = WindowDpi(hwnd_);
  LayOut();
  // At 96 DPI a pixel is 15 twips, so the client area is 360 by 152 pixels; the frame is added
  // around that.
  const RECT frame = WindowRectForClient(TwipsToPixels(kClientWidthTwips, dpi_),
                                         TwipsToPixels(kClientHeightTwips, dpi_), kStyle, kExStyle,
                                         dpi_);
  SetWindowPos(hwnd_, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  return true;
}

void AboutWindow::LayOut() {
  std::array<ControlPlace, kControls.size()> places{};
  for (std::size_t i = 0; i < kControls.size(); ++i) {
    places[i] = {GetDlgItem(hwnd_, kControls[i].id), kControls[i].rect};
  }
  PlaceControls(places, true);
}

void AboutWindow::OnCommand(int id) {
  // The close button, Enter (IDOK) and Escape (IDCANCEL) close the window.
  if (id == kAboutCloseId || id == IDCANCEL) DestroyWindow(hwnd_);
}

void AboutWindow::OnDpiChanged(int dpi, const RECT& suggested) {
  dpi_ = dpi;
  LayOut();
  SetWindowPos(hwnd_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
               suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace rescalc::win32
