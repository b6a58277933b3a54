#include "app/win32/form1.h"

#include <commctrl.h>
#include <uxtheme.h>
#include <vssym32.h>

#include <exception>
#include <stdexcept>

#include "app/form/form_layout.h"
#include "app/text/design_text.h"
#include "app/text/failure_message.h"
#include "app/text/message_lines.h"
#include "app/text/ui_text.h"
#include "app/win32/accessible_names.h"
#include "app/win32/control_ids.h"
#include "app/win32/dib_section.h"
#include "app/win32/dpi.h"
#include "app/win32/field_menu.h"
#include "app/win32/pointer_casts.h"
#include "app/win32/resource.h"
#include "app/win32/wide_text.h"

namespace rescalc::win32 {
namespace {

// A fixed frame: no sizing border, no maximize box.
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr DWORD kExStyle = 0;

// Posted once the first frame is on the screen: the work that nothing on
// it needs (tooltips, accessible names) runs then.
constexpr UINT kFirstFrameShown = WM_APP;

// The edge that a control with WS_EX_CLIENTEDGE (a field) draws around its
// client area at WM_NCPAINT, drawn into `dc` at `place`: its visual
// style's edit frame, or the classic sunken edge without one.
void DrawClientEdge(HWND control, HDC dc, const RECT& place) noexcept {
  const HTHEME theme = GetWindowTheme(control);
  if (theme != nullptr) {
    DrawThemeBackground(theme, dc, EP_EDITTEXT, ETS_NORMAL, &place, nullptr);
    return;
  }
  RECT edge = place;
  DrawEdge(dc, &edge, EDGE_SUNKEN, BF_RECT);
}

std::size_t LayoutIndex(const Control& spec) noexcept {
  return static_cast<std::size_t>(&spec - FormControls().data());
}

struct ControlClass {
  const wchar_t* name;
  DWORD style;
  DWORD ex_style;
};

// Only fields and buttons are tab stops. No button is the default one
// (BS_PUSHBUTTON, never BS_DEFPUSHBUTTON), and captions show "&" as is.
ControlClass ClassFor(ControlKind kind) noexcept {
  switch (kind) {
    case ControlKind::Label: return {L"STATIC", SS_LEFT | SS_NOPREFIX, 0};
    case ControlKind::TextField:
      return {L"EDIT", WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
    case ControlKind::Button: return {L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON, 0};
  }
  return {L"STATIC", 0, 0};
}

// Form1's outer rectangle at `dpi`: the client area from the layout, its
// top-left corner where the layout puts it, moved as little as needed to
// stay within the monitor's work area.
RECT PlacedFrame(int dpi) noexcept {
  const POINT client_origin{TwipsToPixels(kFormLeftTwips, dpi), TwipsToPixels(kFormTopTwips, dpi)};
  const RECT frame = WindowRectForClient(TwipsToPixels(kClientWidthTwips, dpi),
                                         TwipsToPixels(kClientHeightTwips, dpi), kStyle, kExStyle,
                                         dpi);
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  int x = client_origin.x + frame.left;
  int y = client_origin.y + frame.top;
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  const HMONITOR nearest = MonitorFromPoint(client_origin, MONITOR_DEFAULTTONEAREST);
  if (GetMonitorInfoW(nearest, &monitor) != FALSE) {
    const RECT& work = monitor.rcWork;
    x = FitAlong(x, width, work.left, work.right - work.left);
    y = FitAlong(y, height, work.top, work.bottom - work.top);
  }
  return {x, y, x + width, y + height};
}

// `message` broken into lines of kMessageWidthTwips at `dpi`, as wide as
// they are in the message font the warning box shows them in. The breaks
// are CR LF, the message's own line breaks LF. As it is if it cannot be
// measured.
std::u16string WarningLines(const std::u16string& message, int dpi) {
  const HFONT font = CreateMessageFont(dpi);
  const HDC dc = CreateCompatibleDC(nullptr);
  std::u16string lines = message;
  if (font != nullptr && dc != nullptr) {
    const HGDIOBJ previous = SelectObject(dc, font);
    const auto width = [dc](std::u16string_view line) {
      SIZE size{};
      GetTextExtentPoint32W(dc, reinterpret_cast<const wchar_t*>(line.data()),
                            static_cast<int>(line.size()), &size);
      return static_cast<int>(size.cx);
    };
    lines = text::BrokenIntoLines(message, width, TwipsToPixels(kMessageWidthTwips, dpi), u"\r\n");
    SelectObject(dc, previous);
  }
  if (dc != nullptr) DeleteDC(dc);
  if (font != nullptr) DeleteObject(font);
  return lines;
}

// WM_CTLCOLORSTATIC: labels paint their own background over the picture.
LRESULT LabelColours(HDC dc) noexcept {
  SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
  SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
  return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
}

}  // namespace

Form1::Form1(HINSTANCE instance)
    : BaseWindow(instance),
      platform_(instance),
      model_(platform_, *this),
      picture_(instance, IDR_BACKGROUND) {}

bool Form1::Create(int show) {
  const auto icon = [this](int metric_x, int metric_y) {
    return static_cast<HICON>(LoadImageW(instance_, MAKEINTRESOURCEW(IDI_APP), IMAGE_ICON,
                                         GetSystemMetrics(metric_x), GetSystemMetrics(metric_y),
                                         LR_DEFAULTCOLOR));
  };
  big_icon_ = icon(SM_CXICON, SM_CYICON);
  small_icon_ = icon(SM_CXSMICON, SM_CYSMICON);
  // The desktop colour, where the picture does not reach.
  const WindowClass window_class{kFormClassName, SystemColourClassBrush(COLOR_BACKGROUND),
                                 big_icon_, small_icon_};

  // Created in its place at the system's DPI, with no move before it is
  // shown; should its monitor have another DPI, WM_CREATE places it again.
  dpi_ = SystemDpi();
  const RECT frame = PlacedFrame(dpi_);
  const std::wstring caption = ToWide(text::kProgramName);
  if (!CreateHandle(window_class, kExStyle, caption.c_str(), kStyle, frame, nullptr)) {
    return false;
  }
  ComposeFirstFrame();
  ShowWindow(hwnd_, show);
  // The first frame shows the controls as they drew themselves into it:
  // they need not draw again, each a step that could reach the screen.
  for (const HWND control : controls_) {
    RedrawWindow(control, nullptr, nullptr,
                 RDW_VALIDATE | RDW_NOERASE | RDW_NOFRAME | RDW_NOINTERNALPAINT);
  }
  RedrawWindow(hwnd_, nullptr, nullptr, RDW_UPDATENOW);
  SetFocus(focus_);
  PostMessageW(hwnd_, kFirstFrameShown, 0, 0);
  return true;
}

bool Form1::PreTranslateMessage(MSG* message) noexcept {
  const HWND about = platform_.AboutWindowHandle();
  if (about != nullptr && IsDialogMessageW(about, message) != FALSE) return true;
  return hwnd_ != nullptr && IsDialogMessageW(hwnd_, message) != FALSE;
}

LRESULT Form1::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_CREATE: return OnCreate() ? 0 : -1;
    case WM_ACTIVATE: OnActivate(wparam); return 0;
    case WM_COMMAND: OnCommand(LOWORD(wparam), HIWORD(wparam)); return 0;
    case WM_ERASEBKGND: return OnEraseBackground(PointerFrom<HDC>(wparam)) ? 1 : 0;
    case WM_NOTIFY:
      // The tooltips ask for a field's text each time they show it.
      if (tooltips_.AnswerTextRequest(*PointerFrom<NMHDR*>(lparam), model_)) return 0;
      return DefWindowProcW(hwnd_, message, wparam, lparam);
    case WM_CTLCOLORSTATIC: return LabelColours(PointerFrom<HDC>(wparam));
    case WM_DPICHANGED: OnDpiChanged(HIWORD(wparam), *PointerFrom<const RECT*>(lparam)); return 0;
    case kFirstFrameShown: OnFirstFrameShown(); return 0;
    case WM_GETOBJECT:
      NameControlsForAccessibility();
      return DefWindowProcW(hwnd_, message, wparam, lparam);
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: return DefWindowProcW(hwnd_, message, wparam, lparam);
  }
}

bool Form1::OnCreate() {
  platform_.SetMainWindow(hwnd_);
  const int dpi = WindowDpi(hwnd_);
  if (dpi != dpi_) {
    dpi_ = dpi;
    const RECT frame = PlacedFrame(dpi_);
    SetWindowPos(hwnd_, nullptr, frame.left, frame.top, frame.right - frame.left,
                 frame.bottom - frame.top, SWP_NOZORDER | SWP_NOACTIVATE);
  }
  CreateControls();
  focus_ = FieldControl(Field::Text1);
  // The class icons, also set on the window so that other programs (the
  // task bar, the tests) can ask the window for them.
  SendMessageW(hwnd_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big_icon_));
  SendMessageW(hwnd_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small_icon_));

  // The controls start with the model's initial texts; the load handler
  // empties them before the window is first shown.
  model_.Load();
  loaded_ = true;
  return true;
}

void Form1::CreateControls() {
  controls_.assign(FormControls().size(), nullptr);
  // Creation order is tab order. The window is not shown yet: the controls
  // get their places and font below, before they are first drawn.
  for (const Control* spec : ControlsInTabOrder()) {
    const ControlClass control_class = ClassFor(spec->kind);
    const std::wstring caption = ToWide(spec->caption);
    const std::size_t index = LayoutIndex(*spec);
    const HWND control = CreateWindowExW(control_class.ex_style, control_class.name,
                                         caption.c_str(),
                                         WS_CHILD | WS_VISIBLE | control_class.style, 0, 0, 0, 0,
                                         hwnd_, ChildId(ControlId(index)), instance_, nullptr);
    if (control == nullptr) throw std::runtime_error("cannot create a control");
    controls_[index] = control;
    if (spec->field) {
      SendMessageW(control, EM_SETLIMITTEXT, 0, 0);
      // The subclass outlives no field: it goes at the control's WM_NCDESTROY.
      if (SetWindowSubclass(control, &FieldProc, FieldIndex(*spec->field),
                            reinterpret_cast<DWORD_PTR>(this)) == FALSE) {
        throw std::runtime_error("cannot subclass a field");
      }
    }
  }
  LayOut();
}

// Places and re-fonts the controls at the window's DPI.
void Form1::LayOut() {
  const auto specs = FormControls();
  std::vector<ControlPlace> places;
  places.reserve(specs.size());
  for (std::size_t i = 0; i < specs.size(); ++i) places.push_back({controls_[i], specs[i].rect});
  PlaceControls(places, IsWindowVisible(hwnd_) != FALSE);
}

// Nothing in the first frame needs the tooltips, so they come after it.
void Form1::OnFirstFrameShown() {
  if (first_frame_ != nullptr) DeleteObject(first_frame_);
  first_frame_ = nullptr;
  SetWindowLongPtrW(hwnd_, GWL_STYLE, GetWindowLongPtrW(hwnd_, GWL_STYLE) | WS_CLIPCHILDREN);
  tooltips_.Create(hwnd_, instance_, controls_);
}

// The accessible names load the accessibility DLL and COM: only once a
// screen reader or another client first asks Form1 or a field for its
// accessible object (WM_GETOBJECT), which it does before it reads a name.
void Form1::NameControlsForAccessibility() noexcept {
  if (com_) return;
  com_.emplace(COINIT_APARTMENTTHREADED);
  if (com_->ok()) SetAccessibleNames(*com_, controls_);  // without them the window still works
}

void Form1::OnActivate(WPARAM state) {
  // Like a dialog: the focus leaves with the window and comes back to the
  // control that had it (Text1 the first time).
  if (LOWORD(state) == WA_INACTIVE) {
    const HWND focus = GetFocus();
    if (focus != nullptr && IsChild(hwnd_, focus) != FALSE) focus_ = focus;
  } else if (focus_ != nullptr) {
    SetFocus(focus_);
  }
}

void Form1::OnCommand(int id, int code) {
  // Enter and Escape reach here as IDOK and IDCANCEL from IsDialogMessage;
  // Form1 has no default or cancel button, so they do nothing.
  const auto specs = FormControls();
  const std::optional<std::size_t> index = LayoutIndexOf(id, specs.size());
  if (!index) return;
  const Control& spec = specs[*index];
  if (spec.command && code == BN_CLICKED) {
    Click(*spec.command);
  } else if (spec.field && code == EN_CHANGE && !showing_model_text_) {
    model_.EditFieldText(*spec.field, WindowText(controls_[*index]));
  }
}

LRESULT CALLBACK Form1::FieldProc(HWND edit, UINT message, WPARAM wparam, LPARAM lparam,
                                  UINT_PTR field_index, DWORD_PTR form) noexcept {
  switch (message) {
    case WM_CONTEXTMENU:
      // The edit control would open its own menu and not tell Form1.
      if (field_index >= kFieldCount) break;
      try {
        PointerFrom<Form1*>(form)->OnFieldContextMenu(kAllFields[field_index], lparam);
      } catch (...) {
        // Not even the warning could be shown; the fields are as they were.
      }
      return 0;
    case WM_GETOBJECT: PointerFrom<Form1*>(form)->NameControlsForAccessibility(); break;
    case WM_NCDESTROY: RemoveWindowSubclass(edit, &FieldProc, field_index); break;
    default: break;
  }
  return DefSubclassProc(edit, message, wparam, lparam);
}

void Form1::OnFieldContextMenu(Field field, LPARAM at) {
  RunAction([&] {
    const std::optional<FieldMenuChoice> choice =
        TrackFieldMenu(hwnd_, FieldControl(field), field, model_.AllFieldTexts(), at);
    if (!choice) return;
    switch (choice->kind) {
      case FieldMenuChoice::Kind::StandardValue:
        model_.ApplyStandardValue(field, choice->series);
        break;
      case FieldMenuChoice::Kind::Pair: model_.ApplyStandardPair(field, choice->series); break;
      case FieldMenuChoice::Kind::Combination:
        model_.ApplyCombination(field, choice->series);
        break;
    }
  });
}

void Form1::Click(Command command) {
  RunAction([&] { model_.Click(command); });
}

void Form1::RunAction(const std::function<void()>& action) {
  try {
    action();
  } catch (...) {
    ShowWarning(FailureMessage(std::current_exception()));
  }
}

void Form1::ShowWarning(const std::u16string& message) const noexcept {
  // The box would break a long line wherever it fills, even before the
  // last character alone; the program breaks the lines instead.
  std::u16string shown;
  try {
    shown = WarningLines(message, WindowDpi(hwnd_));
  } catch (...) {
    shown.clear();
  }
  const std::wstring title = ToWide(text::kProgramName);
  MessageBoxW(hwnd_, AsWide(shown.empty() ? message : shown), title.c_str(),
              MB_OK | MB_ICONWARNING);
}

void Form1::ShowFieldText(Field field, const std::u16string& text) {
  const HWND edit = FieldControl(field);
  // Both ways raise EN_CHANGE before they return; the model's own write
  // is not reported back to it as an edit.
  showing_model_text_ = true;
  if (!loaded_) {
    // The load handler's texts are the fields' first: nothing to undo.
    SetWindowTextW(edit, AsWide(text));
  } else if (text != WindowText(edit)) {
    // Written as if pasted over the whole text, undo allowed: the edit
    // control's one level of undo (Ctrl+Z, 撤消) gives back what the field
    // held. Its undo buffer is emptied first, or the control could join
    // the write to an earlier deletion and give that text back instead.
    // A write that changes nothing keeps the undo the field had.
    SendMessageW(edit, EM_EMPTYUNDOBUFFER, 0, 0);
    SendMessageW(edit, EM_SETSEL, 0, -1);
    SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(AsWide(text)));
    // Read from its first character, as SetWindowTextW leaves it.
    SendMessageW(edit, EM_SETSEL, 0, 0);
    SendMessageW(edit, EM_SCROLLCARET, 0, 0);
  }
  showing_model_text_ = false;
}

bool Form1::OnEraseBackground(HDC dc) {
  if (first_frame_ == nullptr) {
    PaintBackground(dc);
    return true;
  }
  // Until the first frame is on the screen, every erase puts it there
  // whole, the controls with it: the window clips its children only from
  // then on, and they have no drawing of their own left to do.
  const HDC source = CreateCompatibleDC(dc);
  const HGDIOBJ previous = SelectObject(source, first_frame_);
  RECT client{};
  GetClientRect(hwnd_, &client);
  BitBlt(dc, 0, 0, client.right, client.bottom, source, 0, 0, SRCCOPY);
  SelectObject(source, previous);
  DeleteDC(source);
  return true;
}

void Form1::PaintBackground(HDC dc) {
  // The picture covers its own part of the client area; the brush fills
  // the rest, so nothing is painted twice.
  RECT client{};
  GetClientRect(hwnd_, &client);
  const int saved = SaveDC(dc);
  if (picture_.ok()) {
    picture_.Draw(dc, 0, 0);
    ExcludeClipRect(dc, 0, 0, Picture::width(), Picture::height());
  }
  FillRect(dc, &client, PointerFrom<HBRUSH>(GetClassLongPtrW(hwnd_, GCLP_HBRBACKGROUND)));
  RestoreDC(dc, saved);
}

// A control in the first frame: its edge, if it has one, and then its
// client area printed into a bitmap of that area's size that holds the
// background behind it (the standard controls print at the origin of the
// device context whatever its viewport, and print no edge of their own).
void Form1::ComposeControl(HDC frame, HWND control) {
  RECT place{};
  GetWindowRect(control, &place);
  MapWindowPoints(nullptr, hwnd_, reinterpret_cast<POINT*>(&place), 2);
  if ((GetWindowLongPtrW(control, GWL_EXSTYLE) & WS_EX_CLIENTEDGE) != 0) {
    DrawClientEdge(control, frame, place);
  }
  RECT inner{};
  GetClientRect(control, &inner);
  MapWindowPoints(control, hwnd_, reinterpret_cast<POINT*>(&inner), 2);
  const int width = inner.right - inner.left;
  const int height = inner.bottom - inner.top;
  const HDC print = CreateCompatibleDC(frame);
  const HBITMAP bits = CreateDibSection32(width, height);
  if (print != nullptr && bits != nullptr) {
    const HGDIOBJ shown = SelectObject(print, bits);
    BitBlt(print, 0, 0, width, height, frame, inner.left, inner.top, SRCCOPY);
    SendMessageW(control, WM_PRINT, reinterpret_cast<WPARAM>(print), PRF_CLIENT | PRF_ERASEBKGND);
    BitBlt(frame, inner.left, inner.top, width, height, print, 0, 0, SRCCOPY);
    SelectObject(print, shown);
  }
  if (bits != nullptr) DeleteObject(bits);
  if (print != nullptr) DeleteDC(print);
}

void Form1::ComposeFirstFrame() {
  RECT client{};
  GetClientRect(hwnd_, &client);
  first_frame_ = CreateDibSection32(client.right, client.bottom);
  const HDC frame = CreateCompatibleDC(nullptr);
  if (first_frame_ == nullptr || frame == nullptr) {
    if (frame != nullptr) DeleteDC(frame);
    return;  // the window is then drawn the usual way, one part at a time
  }
  const HGDIOBJ previous = SelectObject(frame, first_frame_);
  PaintBackground(frame);
  // In the order in which the controls draw themselves (their creation
  // order): a label overlaps the field under it by a pixel.
  for (const Control* entry : ControlsInTabOrder()) {
    ComposeControl(frame, controls_[LayoutIndex(*entry)]);
  }
  SelectObject(frame, previous);
  DeleteDC(frame);
}

void Form1::OnDpiChanged(int dpi, const RECT& suggested) {
  dpi_ = dpi;
  LayOut();
  // The suggested rectangle is on the new monitor; the size follows from
  // the client area in twips at the new DPI.
  const RECT frame = WindowRectForClient(TwipsToPixels(kClientWidthTwips, dpi_),
                                         TwipsToPixels(kClientHeightTwips, dpi_), kStyle, kExStyle,
                                         dpi_);
  SetWindowPos(hwnd_, nullptr, suggested.left, suggested.top, frame.right - frame.left,
               frame.bottom - frame.top, SWP_NOZORDER | SWP_NOACTIVATE);
  InvalidateRect(hwnd_, nullptr, TRUE);
}

void Form1::OnNcDestroy() noexcept {
  platform_.SetMainWindow(nullptr);
  controls_.clear();
  focus_ = nullptr;
}

HWND Form1::FieldControl(Field field) const noexcept {
  return controls_[LayoutIndex(ControlFor(field))];
}

}  // namespace rescalc::win32
