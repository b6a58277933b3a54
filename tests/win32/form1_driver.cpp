// Tests rescalc.exe from outside, as another program on the desktop sees
// it: it starts the executable, finds Form1 by its caption, and drives it
// with window messages.
//
//   form1_driver layout      RESCALC_EXE
//   form1_driver layout-dpi  RESCALC_EXE
//   form1_driver first-frame RESCALC_EXE
//   form1_driver accessibility RESCALC_EXE
//   form1_driver context-menu RESCALC_EXE     (needs menu_reader.dll beside the driver)
//   form1_driver focus       RESCALC_EXE
//   form1_driver undo        RESCALC_EXE      (needs menu_reader.dll beside the driver)
//   form1_driver calculations RESCALC_EXE
//   form1_driver calculator  RESCALC_EXE FAKE_CALC_EXE
//   form1_driver about-exit  RESCALC_EXE
//   form1_driver resources   RESCALC_EXE ICON PICTURE LICENSE
//
// Expected values come from the layout table and, where a result or a
// message is computed, from the same core code the program links; beside
// those, rows whose expected texts are literals (tests/end_to_end_cases.h
// and the driver's own), so that a difference between the core as the
// tests build it and as the program runs it shows too.

#include <windows.h>
#include <commctrl.h>
#include <oleacc.h>
#include <wincodec.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "app/form/form_layout.h"
#include "app/model/main_window.h"
#include "app/text/failure_message.h"
#include "app/text/ui_text.h"
#include "app/version.h"
#include "app/win32/control_ids.h"
#include "app/win32/dib_section.h"
#include "app/win32/resource.h"
#include "calc/field_value.h"
#include "calc/solve.h"
#include "tests/end_to_end_cases.h"
#include "tests/win32/menu_reader.h"

namespace {

using rescalc::Command;
using rescalc::Control;
using rescalc::ControlKind;
using rescalc::Field;
using rescalc::FormControls;
using rescalc::TwipsToPixels;
namespace win32 = rescalc::win32;

// ---- reporting ----------------------------------------------------------

int failures = 0;

void Print(const std::wstring& text) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(), size,
                      nullptr, nullptr);
  std::fwrite(utf8.data(), 1, utf8.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

bool Check(bool ok, const std::wstring& what) {
  if (!ok) {
    ++failures;
    Print(L"FAIL: " + what);
  }
  return ok;
}

std::wstring W(std::u16string_view text) {
  return {reinterpret_cast<const wchar_t*>(text.data()), text.size()};
}
std::wstring W(std::string_view ascii) { return {ascii.begin(), ascii.end()}; }

std::wstring Quote(const std::wstring& text) {
  if (text.size() > 60)
    return L"\"" + text.substr(0, 40) + L"…\" (" + std::to_wstring(text.size()) + L" chars)";
  return L"\"" + text + L"\"";
}

std::wstring RectText(const RECT& r) {
  return L"(" + std::to_wstring(r.left) + L"," + std::to_wstring(r.top) + L")-(" +
         std::to_wstring(r.right) + L"," + std::to_wstring(r.bottom) + L")";
}

// ---- waiting, always bounded --------------------------------------------

bool WaitFor(const std::function<bool()>& done, DWORD milliseconds = 10000) {
  const ULONGLONG deadline = GetTickCount64() + milliseconds;
  for (;;) {
    if (done()) return true;
    if (GetTickCount64() >= deadline) return false;
    Sleep(20);
  }
}

// ---- windows of another process -----------------------------------------

std::wstring ClassName(HWND window) {
  wchar_t name[256] = {};
  GetClassNameW(window, name, 256);
  return name;
}

// A window's text through WM_GETTEXT, at any length.
std::wstring Text(HWND window) {
  DWORD_PTR length = 0;
  if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &length)) {
    Check(false, L"WM_GETTEXTLENGTH timed out");
    return {};
  }
  std::wstring text(length + 1, L'\0');
  DWORD_PTR copied = 0;
  SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                      SMTO_ABORTIFHUNG, 5000, &copied);
  text.resize(copied);
  return text;
}

void SetText(HWND window, const std::wstring& text) {
  DWORD_PTR result = 0;
  Check(SendMessageTimeoutW(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()),
                            SMTO_ABORTIFHUNG, 5000, &result) != 0,
        L"WM_SETTEXT timed out");
}

struct WindowSearch {
  DWORD process;
  const std::wstring* window_class;
  const std::optional<std::wstring>* caption;
  std::vector<HWND> found;
};

// An EnumWindows callback (stdcall on 32-bit x86, which a lambda is not).
BOOL CALLBACK CollectWindow(HWND window, LPARAM param) {
  auto& s = *reinterpret_cast<WindowSearch*>(param);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner != s.process || !IsWindowVisible(window)) return TRUE;
  if (ClassName(window) != *s.window_class) return TRUE;
  if (s.caption->has_value()) {
    wchar_t title[256] = {};
    GetWindowTextW(window, title, 256);
    if (title != **s.caption) return TRUE;
  }
  s.found.push_back(window);
  return TRUE;
}

// The process's visible top-level windows of a class, and with a caption.
std::vector<HWND> TopLevelWindows(DWORD process, const std::wstring& window_class,
                                  const std::optional<std::wstring>& caption = std::nullopt) {
  WindowSearch search{process, &window_class, &caption, {}};
  EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// ---- the program under test ---------------------------------------------

// One run of rescalc.exe. Ends the process if it is still running.
class App {
 public:
  explicit App(const std::wstring& exe, const std::wstring& directory = {}) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    std::wstring command_line = L"\"" + exe + L"\"";
    if (!CreateProcessW(exe.c_str(), command_line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        directory.empty() ? nullptr : directory.c_str(), &startup, &process_)) {
      Check(false, L"cannot start " + exe + L" (error " + std::to_wstring(GetLastError()) + L")");
      return;
    }
    const std::wstring caption = W(rescalc::text::kProgramName);
    // The first start in a new Wine prefix can take a while.
    WaitFor(
        [&] {
          const auto found = TopLevelWindows(process_.dwProcessId, win32::kFormClassName, caption);
          if (!found.empty()) form_ = found.front();
          return form_ != nullptr;
        },
        60000);
    Check(form_ != nullptr, L"Form1 (caption " + caption + L") did not appear");
    if (form_ != nullptr) Sync();
  }
  App(const App&) = delete;
  App& operator=(const App&) = delete;
  ~App() {
    if (process_.hProcess == nullptr) return;
    if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
      TerminateProcess(process_.hProcess, 99);
      WaitForSingleObject(process_.hProcess, 10000);
    }
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
  }

  [[nodiscard]] bool ok() const { return form_ != nullptr; }
  [[nodiscard]] HWND form() const { return form_; }
  [[nodiscard]] DWORD pid() const { return process_.dwProcessId; }
  [[nodiscard]] DWORD thread() const { return process_.dwThreadId; }
  [[nodiscard]] HANDLE process() const { return process_.hProcess; }

  [[nodiscard]] HWND ControlWindow(const Control& spec) const {
    return GetDlgItem(form_,
                      win32::ControlId(static_cast<std::size_t>(&spec - FormControls().data())));
  }
  [[nodiscard]] HWND FieldControl(Field field) const {
    return ControlWindow(rescalc::ControlFor(field));
  }
  [[nodiscard]] HWND Button(Command command) const {
    return ControlWindow(rescalc::ControlFor(command));
  }

  // Waits until the program has handled everything sent to it so far.
  void Sync() const {
    DWORD_PTR result = 0;
    SendMessageTimeoutW(form_, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 10000, &result);
  }

  std::array<std::wstring, rescalc::kFieldCount> Fields() const {
    std::array<std::wstring, rescalc::kFieldCount> texts;
    for (const Field field : rescalc::kAllFields) {
      texts[rescalc::FieldIndex(field)] = Text(FieldControl(field));
    }
    return texts;
  }
  void SetFields(const std::array<std::wstring, rescalc::kFieldCount>& texts) const {
    for (const Field field : rescalc::kAllFields) {
      SetText(FieldControl(field), texts[rescalc::FieldIndex(field)]);
    }
  }

  // Clicks a button and waits for its handler to return.
  bool Click(Command command) const {
    DWORD_PTR result = 0;
    return Check(
        SendMessageTimeoutW(Button(command), BM_CLICK, 0, 0, SMTO_NORMAL, 15000, &result) != 0,
        L"the click on " + W(rescalc::ControlFor(command).name) + L" did not return");
  }

  // Clicks a button whose handler must open the warning box; returns the
  // box's text as the program words it, without the line breaks (CR LF)
  // it adds to fit the box, and closes the box; nothing if no box came.
  // `shown` gets the text as the box shows it, `text_height` the height of
  // the box's text.
  std::optional<std::wstring> ClickForWarning(Command command, std::wstring* shown = nullptr,
                                              int* text_height = nullptr) const {
    PostMessageW(Button(command), BM_CLICK, 0, 0);
    HWND box = nullptr;
    WaitFor([&] {
      const auto boxes = TopLevelWindows(pid(), L"#32770", W(rescalc::text::kProgramName));
      if (!boxes.empty()) box = boxes.front();
      return box != nullptr;
    });
    if (!Check(box != nullptr, L"no warning box titled " + W(rescalc::text::kProgramName) +
                                   L" after clicking " + W(rescalc::ControlFor(command).name))) {
      return std::nullopt;
    }
    Check(GetWindow(box, GW_OWNER) == form_, L"the warning box is not owned by Form1");
    const HWND text_control = GetDlgItem(box, 0xFFFF);  // the message box's text control
    std::wstring text = Text(text_control);
    RECT text_rect{};
    GetClientRect(text_control, &text_rect);
    if (text_height != nullptr) *text_height = text_rect.bottom;
    if (text.empty()) {
      // Fall back to the longest static text in the box.
      for (HWND child = GetWindow(box, GW_CHILD); child != nullptr;
           child = GetWindow(child, GW_HWNDNEXT)) {
        if (_wcsicmp(ClassName(child).c_str(), L"Static") == 0) {
          std::wstring t = Text(child);
          if (t.size() > text.size()) text = t;
        }
      }
    }
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    Check(WaitFor([&] { return !IsWindow(box); }), L"the warning box did not close");
    Sync();
    if (shown != nullptr) *shown = text;
    for (std::size_t at; (at = text.find(L"\r\n")) != std::wstring::npos;) text.erase(at, 2);
    return text;
  }

 private:
  PROCESS_INFORMATION process_{};
  HWND form_ = nullptr;
};

HWND FocusOf(const App& app) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  return GetGUIThreadInfo(app.thread(), &info) ? info.hwndFocus : nullptr;
}

std::wstring NameOf(const App& app, HWND control) {
  for (const Control& spec : FormControls()) {
    if (app.ControlWindow(spec) == control) return W(spec.name);
  }
  return control == nullptr ? L"(none)" : L"(not a control of Form1)";
}

void PostKey(HWND window, WPARAM key) {
  PostMessageW(window, WM_KEYDOWN, key, 1);
  PostMessageW(window, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001u));
}

// ---- files ----------------------------------------------------------------

std::vector<unsigned char> ReadFile(const std::wstring& path) {
  std::vector<unsigned char> bytes;
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return bytes;
  LARGE_INTEGER size{};
  GetFileSizeEx(file, &size);
  bytes.resize(static_cast<std::size_t>(size.QuadPart));
  DWORD read = 0;
  if (!bytes.empty())
    ::ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
  bytes.resize(read);
  CloseHandle(file);
  return bytes;
}

// The pixels of `rect` of a 32-bit decoding of a picture file, 0x00RRGGBB
// row by row; empty if it cannot be decoded.
std::vector<std::uint32_t> PicturePixels(const std::wstring& path, const WICRect& rect) {
  IWICImagingFactory* factory = nullptr;
  IWICBitmapDecoder* decoder = nullptr;
  IWICBitmapFrameDecode* frame = nullptr;
  IWICFormatConverter* converter = nullptr;
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(rect.Width) * rect.Height);
  const UINT stride = static_cast<UINT>(rect.Width) * 4;
  if (!(SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                   IID_IWICImagingFactory, reinterpret_cast<void**>(&factory))) &&
        SUCCEEDED(factory->CreateDecoderFromFilename(path.c_str(), nullptr, GENERIC_READ,
                                                     WICDecodeMetadataCacheOnDemand, &decoder)) &&
        SUCCEEDED(decoder->GetFrame(0, &frame)) &&
        SUCCEEDED(factory->CreateFormatConverter(&converter)) &&
        SUCCEEDED(converter->Initialize(frame, GUID_WICPixelFormat32bppBGR, WICBitmapDitherTypeNone,
                                        nullptr, 0.0, WICBitmapPaletteTypeCustom)) &&
        SUCCEEDED(converter->CopyPixels(&rect, stride, stride * static_cast<UINT>(rect.Height),
                                        reinterpret_cast<BYTE*>(pixels.data()))))) {
    pixels.clear();
  }
  for (std::uint32_t& pixel : pixels) pixel &= 0xFFFFFFu;
  if (converter) converter->Release();
  if (frame) frame->Release();
  if (decoder) decoder->Release();
  if (factory) factory->Release();
  return pixels;
}

// The executable's picture: the pixels it carries, 0x00RRGGBB (the top
// byte unused) row after row; empty without them.
std::vector<std::uint32_t> BakedPicture(const std::wstring& exe) {
  std::vector<std::uint32_t> pixels;
  const HMODULE module = LoadLibraryExW(exe.c_str(), nullptr,
                                        LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  if (module == nullptr) return pixels;
  const HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(IDR_BACKGROUND), RT_RCDATA);
  const void* data = found != nullptr ? LockResource(LoadResource(module, found)) : nullptr;
  if (data != nullptr) {
    pixels.resize(SizeofResource(module, found) / 4);
    std::memcpy(pixels.data(), data, pixels.size() * 4);
  }
  FreeLibrary(module);
  for (std::uint32_t& pixel : pixels) pixel &= 0xFFFFFFu;
  return pixels;
}

// The colour of pixel (x, y) of the picture the executable carries: what
// it must draw there (the resources test checks those pixels against the
// JPEG file).
std::optional<COLORREF> PicturePixel(const std::wstring& exe, UINT x, UINT y) {
  const std::vector<std::uint32_t> pixels = BakedPicture(exe);
  const std::size_t at = static_cast<std::size_t>(y) * rescalc::kPictureWidthPx + x;
  if (x >= static_cast<UINT>(rescalc::kPictureWidthPx) || at >= pixels.size()) return std::nullopt;
  return RGB(pixels[at] >> 16 & 0xFF, pixels[at] >> 8 & 0xFF, pixels[at] & 0xFF);
}

COLORREF ScreenPixel(POINT point) {
  const HDC screen = GetDC(nullptr);
  const COLORREF colour = GetPixel(screen, point.x, point.y);
  ReleaseDC(nullptr, screen);
  return colour;
}

std::wstring ColourText(COLORREF c) {
  wchar_t text[16];
  swprintf(text, 16, L"#%02x%02x%02x", GetRValue(c), GetGValue(c), GetBValue(c));
  return text;
}

// ---- layout: the window, every control, the start state -----------------

void TestLayout(const std::wstring& exe) {
  const HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  if (!Check(dpi == 96,
             L"the layout is checked at 96 DPI, the display has " + std::to_wstring(dpi)))
    return;

  App app(exe);
  if (!app.ok()) return;
  const HWND form = app.form();

  // The window: fixed frame, client area from the layout, where the layout puts it.
  const LONG style = GetWindowLongW(form, GWL_STYLE);
  Check((style & WS_THICKFRAME) == 0, L"Form1 can be resized");
  Check((style & WS_MAXIMIZEBOX) == 0, L"Form1 has a maximize box");
  Check((style & (WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX)) ==
            (WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX),
        L"Form1 lacks its caption, system menu or minimize box");
  RECT client{};
  GetClientRect(form, &client);
  const RECT expected_client{0, 0, TwipsToPixels(rescalc::kClientWidthTwips, dpi),
                             TwipsToPixels(rescalc::kClientHeightTwips, dpi)};
  Check(EqualRect(&client, &expected_client) != 0,
        L"client area " + RectText(client) + L", expected " + RectText(expected_client));
  POINT origin{0, 0};
  ClientToScreen(form, &origin);
  Check(origin.x == TwipsToPixels(rescalc::kFormLeftTwips, dpi) &&
            origin.y == TwipsToPixels(rescalc::kFormTopTwips, dpi),
        L"client area at (" + std::to_wstring(origin.x) + L"," + std::to_wstring(origin.y) +
            L"), the layout puts it at (" +
            std::to_wstring(TwipsToPixels(rescalc::kFormLeftTwips, dpi)) + L"," +
            std::to_wstring(TwipsToPixels(rescalc::kFormTopTwips, dpi)) + L")");

  // Each control: class, rectangle, caption, tab stop, no default button.
  for (const Control& spec : FormControls()) {
    const std::wstring name = W(spec.name);
    const HWND control = app.ControlWindow(spec);
    if (!Check(control != nullptr, name + L" is missing")) continue;
    const wchar_t* expected_class = spec.kind == ControlKind::Label       ? L"Static"
                                    : spec.kind == ControlKind::TextField ? L"Edit"
                                                                          : L"Button";
    Check(_wcsicmp(ClassName(control).c_str(), expected_class) == 0,
          name + L" is a " + ClassName(control) + L", expected " + expected_class);
    RECT rect{};
    GetWindowRect(control, &rect);
    MapWindowPoints(nullptr, form, reinterpret_cast<POINT*>(&rect), 2);
    // Position, width and height are each converted from twips.
    const int left = TwipsToPixels(spec.rect.left, dpi);
    const int top = TwipsToPixels(spec.rect.top, dpi);
    const RECT expected{left, top, left + TwipsToPixels(spec.rect.width, dpi),
                        top + TwipsToPixels(spec.rect.height, dpi)};
    Check(EqualRect(&rect, &expected) != 0,
          name + L" at " + RectText(rect) + L", expected " + RectText(expected));
    const LONG control_style = GetWindowLongW(control, GWL_STYLE);
    const bool tab_stop = (control_style & WS_TABSTOP) != 0;
    Check(tab_stop == (spec.kind != ControlKind::Label),
          name + (tab_stop ? L" is a tab stop" : L" is not a tab stop"));
    if (spec.kind == ControlKind::Button) {
      Check((control_style & BS_TYPEMASK) == BS_PUSHBUTTON, name + L" is not a plain push button");
    }
    if (spec.kind == ControlKind::TextField) {
      DWORD_PTR limit = 0;
      SendMessageTimeoutW(control, EM_GETLIMITTEXT, 0, 0, SMTO_ABORTIFHUNG, 5000, &limit);
      Check(limit >= 0x7FFFFFFE, name + L" has a length limit of " + std::to_wstring(limit));
    } else {
      Check(Text(control) == W(spec.caption),
            name + L" reads " + Quote(Text(control)) + L", expected " + Quote(W(spec.caption)));
    }
  }

  // Creation order (the order of the children) is the tab order.
  std::size_t place = 0;
  for (HWND child = GetWindow(form, GW_CHILD); child != nullptr && place < FormControls().size();
       child = GetWindow(child, GW_HWNDNEXT), ++place) {
    const Control* expected = rescalc::ControlsInTabOrder()[place];
    Check(child == app.ControlWindow(*expected), L"child " + std::to_wstring(place) + L" is " +
                                                     NameOf(app, child) + L", expected " +
                                                     W(expected->name));
  }

  // Start: the load handler has emptied every field.
  for (const Field field : rescalc::kAllFields) {
    const std::wstring text = Text(app.FieldControl(field));
    Check(text.empty(), W(rescalc::ControlFor(field).name) + L" starts with " + Quote(text));
  }

  // Drawing: the picture unscaled at the top-left (two pixels no control
  // covers), the labels on their own background.
  app.Sync();
  for (const POINT at :
       {POINT{4, 4}, POINT{expected_client.right - 4, expected_client.bottom - 4}}) {
    const auto want = PicturePixel(exe, static_cast<UINT>(at.x), static_cast<UINT>(at.y));
    if (!Check(want.has_value(), L"no picture in " + exe)) break;
    POINT screen_at = at;
    ClientToScreen(form, &screen_at);
    COLORREF got = 0;
    const bool same = WaitFor([&] { return (got = ScreenPixel(screen_at)) == *want; }, 5000);
    Check(same, L"client pixel (" + std::to_wstring(at.x) + L"," + std::to_wstring(at.y) +
                    L") is " + ColourText(got) + L", the picture has " + ColourText(*want) +
                    L" there");
  }
  const HWND label = app.ControlWindow(FormControls().front());
  RECT label_rect{};
  GetWindowRect(label, &label_rect);
  const POINT corner{label_rect.right - 2, label_rect.bottom - 2};
  COLORREF got = 0;
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  Check(WaitFor([&] { return (got = ScreenPixel(corner)) == face; }, 5000),
        W(FormControls().front().name) + L"'s background is " + ColourText(got) +
            L", expected the button face " + ColourText(face));
}

// ---- layout at another resolution ------------------------------------------

// Starts the program with Wine's display resolution set to `dpi` (and set
// back after): the client area and every control scale with MulDiv, the
// picture keeps its pixel size, and the desktop colour fills the rest.
void TestLayoutAtDpi(const std::wstring& exe, DWORD dpi) {
  HKEY key = nullptr;
  if (!Check(RegCreateKeyExW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", 0, nullptr, 0,
                             KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, &key,
                             nullptr) == ERROR_SUCCESS,
             L"cannot open the display settings")) {
    return;
  }
  DWORD old = 0;
  DWORD size = sizeof old;
  const bool had = RegQueryValueExW(key, L"LogPixels", nullptr, nullptr,
                                    reinterpret_cast<BYTE*>(&old), &size) == ERROR_SUCCESS;
  RegSetValueExW(key, L"LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dpi), sizeof dpi);
  {
    App app(exe);
    if (app.ok()) {
      RECT client{};
      GetClientRect(app.form(), &client);
      const int width = TwipsToPixels(rescalc::kClientWidthTwips, static_cast<int>(dpi));
      const int height = TwipsToPixels(rescalc::kClientHeightTwips, static_cast<int>(dpi));
      Check(client.right == width && client.bottom == height,
            L"at " + std::to_wstring(dpi) + L" DPI the client area is " + RectText(client) +
                L", expected " + std::to_wstring(width) + L"×" + std::to_wstring(height));
      for (const Control& spec : FormControls()) {
        RECT rect{};
        GetWindowRect(app.ControlWindow(spec), &rect);
        MapWindowPoints(nullptr, app.form(), reinterpret_cast<POINT*>(&rect), 2);
        const int d = static_cast<int>(dpi);
        const int left = MulDiv(spec.rect.left, d, 1440);
        const int top = MulDiv(spec.rect.top, d, 1440);
        const RECT expected{left, top, left + MulDiv(spec.rect.width, d, 1440),
                            top + MulDiv(spec.rect.height, d, 1440)};
        Check(EqualRect(&rect, &expected) != 0, L"at " + std::to_wstring(dpi) + L" DPI " +
                                                    W(spec.name) + L" is at " + RectText(rect) +
                                                    L", expected " + RectText(expected));
      }
      app.Sync();
      const POINT last_picture_pixel{rescalc::kPictureWidthPx - 4, rescalc::kPictureHeightPx - 4};
      const POINT beyond_picture{rescalc::kPictureWidthPx + 40, rescalc::kPictureHeightPx + 40};
      const auto want = PicturePixel(exe, static_cast<UINT>(last_picture_pixel.x),
                                     static_cast<UINT>(last_picture_pixel.y));
      for (const auto& [at, colour, what] :
           {std::tuple{last_picture_pixel, want.value_or(CLR_INVALID), L"the picture's"},
            std::tuple{beyond_picture, GetSysColor(COLOR_BACKGROUND), L"the desktop colour"}}) {
        POINT screen_at = at;
        ClientToScreen(app.form(), &screen_at);
        COLORREF got = 0;
        Check(WaitFor([&] { return (got = ScreenPixel(screen_at)) == colour; }, 5000),
              L"at " + std::to_wstring(dpi) + L" DPI client pixel (" + std::to_wstring(at.x) +
                  L"," + std::to_wstring(at.y) + L") is " + ColourText(got) + L", expected " +
                  what + L" " + ColourText(colour));
      }
    }
  }
  if (had) {
    RegSetValueExW(key, L"LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&old),
                   sizeof old);
  } else {
    RegDeleteValueW(key, L"LogPixels");
  }
  RegCloseKey(key);
}

// ---- the first frame holds the picture -------------------------------------

// The client area as the screen shows it, one capture at a time.
class ClientCapture {
 public:
  ClientCapture(HWND window, int width, int height)
      : window_(window),
        width_(width),
        height_(height),
        screen_(GetDC(nullptr)),
        memory_(CreateCompatibleDC(screen_)) {
    void* bits = nullptr;
    bitmap_ = win32::CreateDibSection32(width, height, &bits);
    bits_ = static_cast<const DWORD*>(bits);
    SelectObject(memory_, bitmap_);
  }
  ClientCapture(const ClientCapture&) = delete;
  ClientCapture& operator=(const ClientCapture&) = delete;
  ~ClientCapture() {
    DeleteDC(memory_);
    DeleteObject(bitmap_);
    ReleaseDC(nullptr, screen_);
  }

  void Take() {
    POINT origin{0, 0};
    ClientToScreen(window_, &origin);
    BitBlt(memory_, 0, 0, width_, height_, screen_, origin.x, origin.y, SRCCOPY);
    GdiFlush();
  }
  [[nodiscard]] COLORREF At(POINT p) const {
    const DWORD bgrx = bits_[static_cast<std::size_t>(p.y) * width_ + p.x];
    return RGB((bgrx >> 16) & 0xFF, (bgrx >> 8) & 0xFF, bgrx & 0xFF);
  }

 private:
  HWND window_;
  int width_;
  int height_;
  HDC screen_;
  HDC memory_;
  HBITMAP bitmap_ = nullptr;
  const DWORD* bits_ = nullptr;
};

// Starts the program and captures its client area as often as it can
// from the moment the window is visible. Every capture in which a control
// has been drawn (the labels' background, which the picture lacks there)
// must hold the picture at points that no control covers: a picture drawn
// after the controls, even for a few milliseconds, shows in the captures
// between. At 96 DPI, where the layout test has the expected places.
void TestFirstFrame(const std::wstring& exe) {
  const int width = TwipsToPixels(rescalc::kClientWidthTwips, 96);
  const int height = TwipsToPixels(rescalc::kClientHeightTwips, 96);
  const auto covered = [](POINT p) {
    for (const Control& spec : FormControls()) {
      const RECT r{TwipsToPixels(spec.rect.left, 96) - 2, TwipsToPixels(spec.rect.top, 96) - 2,
                   TwipsToPixels(spec.rect.left + spec.rect.width, 96) + 2,
                   TwipsToPixels(spec.rect.top + spec.rect.height, 96) + 2};
      if (PtInRect(&r, p) != 0) return true;
    }
    return false;
  };
  // Picture points, each unlike the desktop colour, so that a missing
  // picture shows at every one of them.
  const COLORREF desktop = GetSysColor(COLOR_BACKGROUND);
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  std::vector<std::pair<POINT, COLORREF>> picture_points;
  for (int y = 4; y < height; y += 47) {
    for (int x = 4; x < width; x += 53) {
      const POINT p{x, y};
      if (covered(p)) continue;
      const auto colour = PicturePixel(exe, static_cast<UINT>(x), static_cast<UINT>(y));
      if (!Check(colour.has_value(), L"no picture in " + exe)) return;
      if (*colour != desktop && *colour != face) picture_points.emplace_back(p, *colour);
    }
  }
  // The labels' bottom-right corners (their text never reaches there).
  std::vector<POINT> label_points;
  for (const Control& spec : FormControls()) {
    if (spec.kind != ControlKind::Label) continue;
    const POINT p{TwipsToPixels(spec.rect.left + spec.rect.width, 96) - 2,
                  TwipsToPixels(spec.rect.top + spec.rect.height, 96) - 2};
    const auto colour = PicturePixel(exe, static_cast<UINT>(p.x), static_cast<UINT>(p.y));
    if (colour && *colour != face) label_points.push_back(p);
  }
  if (!Check(picture_points.size() >= 10 && !label_points.empty(),
             L"too few points to tell the picture and the labels apart")) {
    return;
  }

  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  std::wstring command_line = L"\"" + exe + L"\"";
  if (!Check(CreateProcessW(exe.c_str(), command_line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                            nullptr, &startup, &process) != 0,
             L"cannot start " + exe)) {
    return;
  }
  const std::wstring caption = W(rescalc::text::kProgramName);
  HWND form = nullptr;
  const ULONGLONG deadline = GetTickCount64() + 60000;
  while (form == nullptr && GetTickCount64() < deadline &&
         WaitForSingleObject(process.hProcess, 0) == WAIT_TIMEOUT) {
    const auto found = TopLevelWindows(process.dwProcessId, win32::kFormClassName, caption);
    if (!found.empty()) form = found.front();
  }
  if (Check(form != nullptr, L"Form1 did not appear")) {
    ClientCapture capture(form, width, height);
    int drawn = 0;
    int captures = 0;
    bool reported = false;
    const ULONGLONG end = GetTickCount64() + 2000;
    while (GetTickCount64() < end) {
      capture.Take();
      ++captures;
      bool label_drawn = false;
      for (const POINT p : label_points) label_drawn = label_drawn || capture.At(p) == face;
      if (!label_drawn) continue;
      ++drawn;
      for (const auto& [p, colour] : picture_points) {
        if (capture.At(p) == colour || reported) continue;
        Check(false, L"capture " + std::to_wstring(captures) +
                         L" shows the labels, but client pixel (" + std::to_wstring(p.x) + L"," +
                         std::to_wstring(p.y) + L") is " + ColourText(capture.At(p)) +
                         L", the picture has " + ColourText(colour));
        reported = true;
      }
    }
    Check(drawn > 0, L"no capture in " + std::to_wstring(captures) + L" shows the labels");
    // The first frame is composed by the program, the controls' edges
    // with it; once it has settled, the controls drawing themselves again
    // must change no pixel of it (but for the caret in the focused field).
    std::vector<COLORREF> settled;
    capture.Take();
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) settled.push_back(capture.At(POINT{x, y}));
    }
    RedrawWindow(form, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    Sleep(500);
    capture.Take();
    const Control& focused = *rescalc::ControlsInTabOrder().front();
    const RECT caret{TwipsToPixels(focused.rect.left, 96) + 2,
                     TwipsToPixels(focused.rect.top, 96) + 2,
                     TwipsToPixels(focused.rect.left + focused.rect.width, 96) - 2,
                     TwipsToPixels(focused.rect.top + focused.rect.height, 96) - 2};
    bool same = true;
    for (int y = 0; y < height && same; ++y) {
      for (int x = 0; x < width && same; ++x) {
        const POINT p{x, y};
        if (PtInRect(&caret, p) != 0 || capture.At(p) == settled[y * width + x]) continue;
        same = Check(false, L"the controls drawn again change client pixel (" + std::to_wstring(x) +
                                L"," + std::to_wstring(y) + L") from " +
                                ColourText(settled[y * width + x]) + L" to " +
                                ColourText(capture.At(p)));
      }
    }
    Print(L"first-frame: " + std::to_wstring(captures) + L" captures, " + std::to_wstring(drawn) +
          L" with the labels, " + std::to_wstring(picture_points.size()) + L" picture points");
  }
  TerminateProcess(process.hProcess, 0);
  WaitForSingleObject(process.hProcess, 10000);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
}

// ---- accessible names and tooltips ----------------------------------------

// A control's accessible name, as a screen reader asks for it; an empty
// optional if the control has no accessible object or no name.
std::optional<std::wstring> AccessibleName(HWND control, HRESULT& result) {
  IAccessible* accessible = nullptr;
  result = AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                      reinterpret_cast<void**>(&accessible));
  if (FAILED(result) || accessible == nullptr) return std::nullopt;
  VARIANT self{};
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  BSTR name = nullptr;
  result = accessible->get_accName(self, &name);
  accessible->Release();
  if (result != S_OK || name == nullptr) return std::nullopt;
  std::wstring text(name, SysStringLen(name));
  SysFreeString(name);
  return text;
}

// The text of a tooltip's tool for `control`, read through memory in the
// program's process (the tooltip writes it there).
std::wstring ToolText(HANDLE process, HWND tooltip, HWND owner, HWND control) {
  constexpr std::size_t kChars = 1024;
  struct Remote {
    TTTOOLINFOW tool;
    wchar_t text[kChars];
  };
  void* const remote = VirtualAllocEx(process, nullptr, sizeof(Remote), MEM_COMMIT, PAGE_READWRITE);
  if (remote == nullptr) return L"(no memory in the program)";
  Remote local{};
  local.tool.cbSize = sizeof local.tool;
  local.tool.hwnd = owner;
  local.tool.uId = reinterpret_cast<UINT_PTR>(control);
  local.tool.lpszText = static_cast<Remote*>(remote)->text;
  std::wstring text;
  DWORD_PTR result = 0;
  if (WriteProcessMemory(process, remote, &local, sizeof local, nullptr) &&
      SendMessageTimeoutW(tooltip, TTM_GETTEXTW, kChars, reinterpret_cast<LPARAM>(remote),
                          SMTO_ABORTIFHUNG, 5000, &result) &&
      ReadProcessMemory(process, remote, &local, sizeof local, nullptr)) {
    local.text[kChars - 1] = L'\0';
    text = local.text;
  }
  VirtualFreeEx(process, remote, 0, MEM_RELEASE);
  return text;
}

void TestAccessibility(const std::wstring& exe) {
  App app(exe);
  if (!app.ok()) return;
  // Both come after the first frame: wait for the tooltip window.
  HWND tooltip = nullptr;
  WaitFor([&] {
    for (HWND w = GetWindow(GetDesktopWindow(), GW_CHILD); w != nullptr;
         w = GetWindow(w, GW_HWNDNEXT)) {
      DWORD owner = 0;
      GetWindowThreadProcessId(w, &owner);
      if (owner == app.pid() && _wcsicmp(ClassName(w).c_str(), TOOLTIPS_CLASSW) == 0 &&
          GetWindow(w, GW_OWNER) == app.form()) {
        tooltip = w;
      }
    }
    return tooltip != nullptr;
  });
  app.Sync();

  // The tooltips: one tool for each field, which asks the program for its
  // text each time. With the fields empty, a field tells what it holds
  // and what its context menu offers.
  const auto tip = [](Field field, const std::wstring& figures) {
    return W(rescalc::text::FieldDescription(field)) + L"\n" + figures +
           (figures.empty() ? L"" : L"\n") + W(rescalc::text::FieldMenuHint(field));
  };
  if (Check(tooltip != nullptr, L"Form1 has no tooltip window")) {
    for (const Field field : rescalc::kAllFields) {
      const std::wstring want = tip(field, L"");
      const std::wstring got =
          ToolText(app.process(), tooltip, app.form(), app.FieldControl(field));
      const std::wstring name = W(rescalc::ControlFor(field).name);
      Check(got == want, name + L"'s tooltip reads " + Quote(got) + L", expected " + Quote(want));
    }
    DWORD_PTR count = 0;
    SendMessageTimeoutW(tooltip, TTM_GETTOOLCOUNT, 0, 0, SMTO_ABORTIFHUNG, 5000, &count);
    Check(count == rescalc::kFieldCount, L"the tooltip has " + std::to_wstring(count) +
                                             L" tools, expected " +
                                             std::to_wstring(rescalc::kFieldCount));

    // A field that holds a number shows it in engineering form with its
    // unit, and a resistance its nearest E24 and E96 values, a line each;
    // the result of a calculation as soon as it is written.
    app.SetFields({L"4k7", L"10k", L"", L"4k7", L"", L"12", L"0.5"});
    if (app.Click(Command::Command1)) {
      // A standard value's markings follow its engineering form.
      const std::wstring markings_4k7 =
          L"\n色环：黄 紫 红 金（±5%）或 黄 紫 黑 棕 棕（±1%）\n贴片代码：472 或 4701";
      const std::array<std::wstring, rescalc::kFieldCount> tips{
          // R1A and R1B, with the rest of their group known, say what
          // each standard value makes of 结果.
          tip(Field::Text1, L"4.7 kΩ" + markings_4k7 +
                                L"\nE24：4.7 kΩ → 结果 3.1973 kΩ\nE96：4.75 kΩ → 结果 3.2203 kΩ"),
          tip(Field::Text2,
              L"10 kΩ\n色环：棕 黑 橙 金（±5%）或 棕 黑 黑 红 棕（±1%）"
              L"\n贴片代码：103 或 1002 或 01C"
              L"\nE24：10 kΩ → 结果 3.1973 kΩ\nE96：10 kΩ → 结果 3.1973 kΩ"),
          tip(Field::Text3, L"3.19727891156463 kΩ\nE24：3.3 kΩ（+3.2%）\nE96：3.16 kΩ（−1.2%）"),
          tip(Field::Text4,
              L"4.7 kΩ" + markings_4k7 + L"\nE24：4.7 kΩ（精确）\nE96：4.75 kΩ（+1.1%）"),
          tip(Field::Text5, L""),
          tip(Field::Text6, L"12 V"),
          tip(Field::Text7, L"500 mV")};
      for (const Field field : rescalc::kAllFields) {
        const std::wstring& want = tips[rescalc::FieldIndex(field)];
        const std::wstring got =
            ToolText(app.process(), tooltip, app.form(), app.FieldControl(field));
        Check(got == want, W(rescalc::ControlFor(field).name) + L" holding " +
                               Quote(Text(app.FieldControl(field))) + L": the tooltip reads " +
                               Quote(got) + L", expected " + Quote(want));
      }
      // The tip on the screen: the mouse rests on 结果, and the tooltip
      // window shows the text, on more than one line.
      RECT field_rect{};
      GetWindowRect(app.FieldControl(Field::Text3), &field_rect);
      SetCursorPos((field_rect.left + field_rect.right) / 2,
                   (field_rect.top + field_rect.bottom) / 2);
      const bool shown = WaitFor([&] { return IsWindowVisible(tooltip) != FALSE; }, 5000);
      if (Check(shown, L"no tooltip showed with the mouse on Text3")) {
        Check(Text(tooltip) == tips[2],
              L"the tooltip shown on Text3 reads " + Quote(Text(tooltip)));
        RECT tip_rect{};
        GetWindowRect(tooltip, &tip_rect);
        const HDC screen = GetDC(nullptr);
        TEXTMETRICW metrics{};
        GetTextMetricsW(screen, &metrics);
        ReleaseDC(nullptr, screen);
        Check(tip_rect.bottom - tip_rect.top >= 3 * metrics.tmHeight / 2,
              L"the tooltip shown on Text3 is " + std::to_wstring(tip_rect.bottom - tip_rect.top) +
                  L" pixels high: one line");
      }
      SetCursorPos(0, 0);
    }
  }

  // The accessible names, where the system implements the annotation the
  // program sets them with: tried first on a window of the driver's own.
  // (Wine 8 has the service, but its SetHwndPropStr returns E_NOTIMPL;
  // there the names are those Wine makes up, which are printed.)
  HRESULT service = E_FAIL;
  IAccPropServices* services = nullptr;
  if (SUCCEEDED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                 IID_IAccPropServices, reinterpret_cast<void**>(&services)))) {
    const HWND own = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                     GetModuleHandleW(nullptr), nullptr);
    service = services->SetHwndPropStr(own, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                       PROPID_ACC_NAME, L"probe");
    if (SUCCEEDED(service)) {
      MSAAPROPID name_property = PROPID_ACC_NAME;
      services->ClearHwndProps(own, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, &name_property,
                               1);
    }
    DestroyWindow(own);
    services->Release();
  }
  if (FAILED(service)) {
    wchar_t code[16];
    swprintf(code, 16, L"0x%08lx", static_cast<unsigned long>(service));
    Print(L"no accessible-name annotation here (IAccPropServices::SetHwndPropStr returned " +
          std::wstring(code) + L"): the accessible names are printed, not checked");
  }
  for (const Control& spec : FormControls()) {
    if (spec.accessible_name.empty()) continue;
    HRESULT result = S_OK;
    const auto name = AccessibleName(app.ControlWindow(spec), result);
    const std::wstring got = name ? Quote(*name)
                                  : L"none (" + std::to_wstring(static_cast<long>(result)) + L")";
    if (FAILED(service)) {
      Print(L"accessible name of " + W(spec.name) + L": " + got);
    } else {
      Check(name == W(spec.accessible_name), W(spec.name) + L"'s accessible name is " + got +
                                                 L", expected " + Quote(W(spec.accessible_name)));
    }
  }
}

// ---- the fields' context menu ------------------------------------------

using Texts = std::array<std::wstring, rescalc::kFieldCount>;

// One item of a menu, as menu_reader.dll reads it in the program.
struct MenuItem {
  int depth = 0;  // 1 for the items of a submenu, which follow the submenu's item
  bool separator = false;
  bool enabled = false;
  bool highlighted = false;
  bool submenu = false;
  std::wstring caption;
};

// Reads the program's menus. A menu handle works in another process on
// Windows but not under Wine, so the reading runs in the program:
// menu_reader.dll, beside the driver, is loaded into it, and its ReadMenu
// runs there on a thread of its own, on memory of the program's.
class MenuReader {
 public:
  explicit MenuReader(HANDLE process) : process_(process) {
    wchar_t self[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring path(self);
    path = path.substr(0, path.find_last_of(L"\\/") + 1) + L"menu_reader.dll";
    const HMODULE local = LoadLibraryW(path.c_str());
    if (!Check(local != nullptr, L"cannot load " + path)) return;
    const auto* read = reinterpret_cast<const char*>(GetProcAddress(local, "ReadMenu"));
    if (!Check(read != nullptr, L"menu_reader.dll has no ReadMenu")) return;
    // kernel32 is at the same address in every process of a session.
    const auto load = reinterpret_cast<LPTHREAD_START_ROUTINE>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "LoadLibraryW")));
    const std::size_t bytes = (path.size() + 1) * sizeof(wchar_t);
    void* const remote_path = VirtualAllocEx(process_, nullptr, bytes, MEM_COMMIT, PAGE_READWRITE);
    DWORD remote_module = 0;
    if (remote_path != nullptr &&
        WriteProcessMemory(process_, remote_path, path.c_str(), bytes, nullptr) &&
        RunRemote(load, remote_path, remote_module) && remote_module != 0) {
      read_ = reinterpret_cast<LPTHREAD_START_ROUTINE>(
          remote_module + static_cast<DWORD>(read - reinterpret_cast<const char*>(local)));
    }
    if (remote_path != nullptr) VirtualFreeEx(process_, remote_path, 0, MEM_RELEASE);
    Check(read_ != nullptr, L"cannot load menu_reader.dll into the program");
  }

  // The items of `menu`, a menu of the program, each submenu's after it.
  std::vector<MenuItem> Read(HMENU menu) const {
    std::vector<MenuItem> items;
    if (read_ == nullptr) return items;
    auto local = std::make_unique<MenuReading>();
    local->menu = menu;
    void* const remote =
        VirtualAllocEx(process_, nullptr, sizeof(MenuReading), MEM_COMMIT, PAGE_READWRITE);
    DWORD result = 1;
    if (remote != nullptr &&
        WriteProcessMemory(process_, remote, local.get(), sizeof(MenuReading), nullptr) &&
        RunRemote(read_, remote, result) &&
        ReadProcessMemory(process_, remote, local.get(), sizeof(MenuReading), nullptr)) {
      Check(result == 0, L"reading the menu failed with error " + std::to_wstring(local->error));
      for (int i = 0; i < local->count && i < kMaxMenuItems; ++i) {
        const MenuReadingItem& read = local->items[i];
        MenuItem item;
        item.depth = read.depth;
        item.separator = (read.type & MFT_SEPARATOR) != 0;
        item.enabled = (read.state & (MFS_GRAYED | MFS_DISABLED)) == 0;
        item.highlighted = (read.state & MFS_HILITE) != 0;
        item.submenu = read.has_submenu != FALSE;
        item.caption = read.caption[kMaxMenuCaption - 1] == L'\0' ? std::wstring(read.caption)
                                                                  : L"(too long)";
        items.push_back(item);
      }
    } else {
      Check(false, L"cannot run ReadMenu in the program");
    }
    if (remote != nullptr) VirtualFreeEx(process_, remote, 0, MEM_RELEASE);
    return items;
  }

 private:
  bool RunRemote(LPTHREAD_START_ROUTINE start, void* parameter, DWORD& exit_code) const {
    const HANDLE thread = CreateRemoteThread(process_, nullptr, 0, start, parameter, 0, nullptr);
    if (thread == nullptr) return false;
    const bool done = WaitForSingleObject(thread, 10000) == WAIT_OBJECT_0 &&
                      GetExitCodeThread(thread, &exit_code);
    CloseHandle(thread);
    return done;
  }

  HANDLE process_;
  LPTHREAD_START_ROUTINE read_ = nullptr;
};

// What the test expects of a menu item.
struct ExpectedItem {
  int depth;
  std::wstring caption;  // empty for a separator
  bool enabled;
};

std::wstring ItemText(const MenuItem& item) {
  std::wstring text = std::wstring(static_cast<std::size_t>(item.depth) * 2, L' ');
  if (item.separator) return text + L"----";
  text += Quote(item.caption);
  if (!item.enabled) text += L" (greyed)";
  if (item.submenu) text += L" ▸";
  return text;
}

std::wstring MenuText(const std::vector<MenuItem>& items) {
  std::wstring text;
  for (const MenuItem& item : items) text += L"\n    " + ItemText(item);
  return text;
}

// The edit commands, enabled as the edit control's own menu enables them.
struct EditState {
  bool can_undo;
  bool selection;
  bool clipboard_text;
  bool all_selected;
};

std::vector<ExpectedItem> EditCommands(const EditState& state) {
  return {{0, L"撤消(&U)", state.can_undo},
          {0, L"", false},
          {0, L"剪切(&T)", state.selection},
          {0, L"复制(&C)", state.selection},
          {0, L"粘贴(&P)", state.clipboard_text},
          {0, L"删除(&D)", state.selection},
          {0, L"", false},
          {0, L"全选(&A)", !state.all_selected}};
}

// The edit commands, then the standard values: a greyed heading, E24 and
// E96, the other series in a submenu (labels in the order E24, E96, E6,
// E12, E48, E192), each enabled or not.
std::vector<ExpectedItem> WithStandardValues(const EditState& state,
                                             const std::array<const wchar_t*, 6>& labels,
                                             bool enabled = true) {
  std::vector<ExpectedItem> items = EditCommands(state);
  items.insert(items.end(), {{0, L"", false},
                             {0, L"标准阻值", false},
                             {0, labels[0], enabled},
                             {0, labels[1], enabled},
                             {0, L"其他系列", true},
                             {1, labels[2], enabled},
                             {1, labels[3], enabled},
                             {1, labels[4], enabled},
                             {1, labels[5], enabled}});
  return items;
}

constexpr std::array<const wchar_t*, 6> kResultValues{
    L"E24：3.3 kΩ（+3.2%）", L"E96：3.16 kΩ（−1.2%）", L"E6：3.3 kΩ（+3.2%）",
    L"E12：3.3 kΩ（+3.2%）", L"E48：3.16 kΩ（−1.2%）", L"E192：3.2 kΩ（+0.085%）"};
// R1A 4k7 with R1B 10k and 结果 3300.
constexpr std::array<const wchar_t*, 6> k4k7Values{
    L"E24：4.7 kΩ（精确；结果 −3.1%）", L"E96：4.75 kΩ（+1.1%；结果 −2.4%）",
    L"E6：4.7 kΩ（精确；结果 −3.1%）",  L"E12：4.7 kΩ（精确；结果 −3.1%）",
    L"E48：4.64 kΩ（−1.3%；结果 −4%）", L"E192：4.7 kΩ（精确；结果 −3.1%）"};
// R1B 4k7 with R1A 4k7 and 结果 2350.
constexpr std::array<const wchar_t*, 6> k4k7PairedValues{
    L"E24：4.7 kΩ（精确；结果 精确）",     L"E96：4.75 kΩ（+1.1%；结果 +0.53%）",
    L"E6：4.7 kΩ（精确；结果 精确）",      L"E12：4.7 kΩ（精确；结果 精确）",
    L"E48：4.64 kΩ（−1.3%；结果 −0.64%）", L"E192：4.7 kΩ（精确；结果 精确）"};

// A pair submenu after the menu's other items: its title, then its
// entries a level deeper.
std::vector<ExpectedItem> WithPairs(std::vector<ExpectedItem> items, const wchar_t* title,
                                    const std::vector<ExpectedItem>& entries) {
  items.push_back({0, title, true});
  items.insert(items.end(), entries.begin(), entries.end());
  return items;
}

// A menu's last entry where the tooltip holds figures: 复制数据.
std::vector<ExpectedItem> WithCopyFigures(std::vector<ExpectedItem> items) {
  items.insert(items.end(), {{0, L"", false}, {0, L"复制数据", true}});
  return items;
}

const std::vector<ExpectedItem> kResultPairs{
    {1, L"E6：4.7 kΩ ∥ 10 kΩ = 3.1973 kΩ（精确）", true},
    {1, L"E12：4.7 kΩ ∥ 10 kΩ = 3.1973 kΩ（精确）", true},
    {1, L"E24：4.7 kΩ ∥ 10 kΩ = 3.1973 kΩ（精确）", true},
    {1, L"E48+E24：4.7 kΩ ∥ 10 kΩ = 3.1973 kΩ（精确）", true},
    {1, L"E96+E24：4.7 kΩ ∥ 10 kΩ = 3.1973 kΩ（精确）", true},
    {1, L"E192+E24：4.7 kΩ ∥ 10 kΩ = 3.1973 kΩ（精确）", true}};
// 4k7 is one part of every series as stocked.
const std::vector<ExpectedItem> k4k7Combinations{
    {1, L"E6：4.7 kΩ（精确）", true},      {1, L"E12：4.7 kΩ（精确）", true},
    {1, L"E24：4.7 kΩ（精确）", true},     {1, L"E48+E24：4.7 kΩ（精确）", true},
    {1, L"E96+E24：4.7 kΩ（精确）", true}, {1, L"E192+E24：4.7 kΩ（精确）", true}};
const std::vector<ExpectedItem> kNoCombination{{1, L"请先填写正数阻值", false}};
const std::vector<ExpectedItem> kNoVoltagePairs{{1, L"请先填写 VCC 和 VREF", false}};
constexpr std::array<const wchar_t*, 6> kNoValues{L"E24", L"E96", L"E6", L"E12", L"E48", L"E192"};

void CheckMenu(const std::vector<MenuItem>& got, const std::vector<ExpectedItem>& want,
               const std::wstring& what) {
  bool same = got.size() == want.size();
  for (std::size_t i = 0; same && i < got.size(); ++i) {
    const bool separator = want[i].caption.empty();
    same = got[i].depth == want[i].depth && got[i].separator == separator &&
           (separator || (got[i].caption == want[i].caption && got[i].enabled == want[i].enabled));
  }
  if (same) return;
  std::wstring expected;
  for (const ExpectedItem& item : want) {
    expected += L"\n    " + std::wstring(static_cast<std::size_t>(item.depth) * 2, L' ') +
                (item.caption.empty() ? L"----"
                                      : Quote(item.caption) + (item.enabled ? L"" : L" (greyed)"));
  }
  Check(false, what + L": the menu holds" + MenuText(got) + L"\n  expected" + expected);
}

void SetClipboardText(const std::wstring& text) {
  if (!Check(OpenClipboard(nullptr) != FALSE, L"cannot open the clipboard")) return;
  EmptyClipboard();
  const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
  if (memory != nullptr) {
    std::memcpy(GlobalLock(memory), text.c_str(), bytes);
    GlobalUnlock(memory);
    if (SetClipboardData(CF_UNICODETEXT, memory) == nullptr) GlobalFree(memory);
  }
  CloseClipboard();
}

std::optional<std::wstring> ClipboardText() {
  std::optional<std::wstring> text;
  if (!Check(OpenClipboard(nullptr) != FALSE, L"cannot open the clipboard")) return text;
  const HANDLE data = GetClipboardData(CF_UNICODETEXT);
  if (data != nullptr) {
    if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
      text = chars;
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return text;
}

// The visible popup menus of the program.
std::vector<HWND> PopupMenus(const App& app) { return TopLevelWindows(app.pid(), L"#32768"); }

// The menu of a popup menu window.
HMENU MenuOf(HWND popup) {
  DWORD_PTR menu = 0;
  SendMessageTimeoutW(popup, MN_GETHMENU, 0, 0, SMTO_ABORTIFHUNG, 5000, &menu);
  return reinterpret_cast<HMENU>(menu);
}

// Opens `field`'s context menu, as a right click at its centre does or,
// with `keyboard`, as the menu key or Shift+F10 does (the point is then
// -1, -1); returns the menu's window.
HWND OpenFieldMenu(const App& app, Field field, bool keyboard = false) {
  const HWND control = app.FieldControl(field);
  RECT rect{};
  GetWindowRect(control, &rect);
  const LPARAM at = keyboard
                        ? static_cast<LPARAM>(-1)
                        : MAKELPARAM((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
  PostMessageW(control, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(control), at);
  HWND popup = nullptr;
  WaitFor(
      [&] {
        const auto popups = PopupMenus(app);
        popup = popups.size() == 1 ? popups.front() : nullptr;
        return popup != nullptr;
      },
      5000);
  Check(popup != nullptr, L"WM_CONTEXTMENU on " + W(rescalc::ControlFor(field).name) +
                              L" opened no menu of the program");
  return popup;
}

// Posts keys to the open menu, which takes them from the program's queue.
void MenuKeys(HWND popup, std::initializer_list<WPARAM> keys) {
  for (const WPARAM key : keys) PostKey(popup, key);
}

// Chooses an item of the open menu by its access key, then waits for
// the menu to close and its command to run.
void ChooseByAccessKey(const App& app, HWND popup, wchar_t key) {
  PostMessageW(popup, WM_CHAR, key, 1);
  Check(WaitFor([&] { return PopupMenus(app).empty(); }, 5000),
        std::wstring(L"the menu did not close after its access key ") + key);
  app.Sync();
}

void CloseMenu(const App& app, HWND popup) {
  MenuKeys(popup, {VK_ESCAPE});
  Check(WaitFor([&] { return PopupMenus(app).empty(); }, 5000), L"Escape did not close the menu");
  app.Sync();
}

std::pair<DWORD, DWORD> Selection(HWND edit) {
  DWORD start = 0;
  DWORD end = 0;
  DWORD_PTR result = 0;
  SendMessageTimeoutW(edit, EM_GETSEL, 0, 0, SMTO_ABORTIFHUNG, 5000, &result);
  start = LOWORD(result);
  end = HIWORD(result);
  return {start, end};
}

void CheckFields(const App& app, const Texts& want, const std::wstring& what) {
  const Texts got = app.Fields();
  for (std::size_t i = 0; i < got.size(); ++i) {
    Check(got[i] == want[i], what + L": Text" + std::to_wstring(i + 1) + L" is " + Quote(got[i]) +
                                 L", expected " + Quote(want[i]));
  }
}

// Types each field's text as the keyboard does, a character at a time
// into the emptied field (each WM_CHAR is handled before the next is
// sent), so that the model gets the text through EN_CHANGE.
void Type(const App& app, const std::array<std::u16string_view, rescalc::kFieldCount>& texts) {
  for (const Field field : rescalc::kAllFields) {
    const HWND control = app.FieldControl(field);
    SetText(control, L"");
    DWORD_PTR result = 0;
    for (const char16_t c : texts[rescalc::FieldIndex(field)]) {
      Check(SendMessageTimeoutW(control, WM_CHAR, c, 1, SMTO_ABORTIFHUNG, 5000, &result) != 0,
            L"typing into " + W(rescalc::ControlFor(field).name) + L" timed out");
    }
  }
}

void TestContextMenu(const std::wstring& exe) {
  App app(exe);
  if (!app.ok()) return;
  const MenuReader reader(app.process());
  const HWND text1 = app.FieldControl(Field::Text1);
  const HWND text2 = app.FieldControl(Field::Text2);
  const HWND text3 = app.FieldControl(Field::Text3);
  SetClipboardText(L"clipboard");

  // The menu of a computed result: the edit commands, then the standard
  // values of 4k7 ∥ 10k. The field takes the focus; nothing is selected,
  // and the program's write can be undone.
  app.SetFields({L"4k7", L"10k", L"", L"", L"", L"", L""});
  if (!app.Click(Command::Command1)) return;
  CheckFields(app, {L"4k7", L"10k", L"3197.27891156463", L"", L"", L"", L""}, L"4k7 ∥ 10k");
  HWND popup = OpenFieldMenu(app, Field::Text3);
  if (popup == nullptr) return;
  Check(FocusOf(app) == text3,
        L"with its menu open the focus is on " + NameOf(app, FocusOf(app)) + L", not Text3");
  const std::vector<MenuItem> result_menu = reader.Read(MenuOf(popup));
  CheckMenu(result_menu,
            WithCopyFigures(WithPairs(WithStandardValues({true, false, true, false}, kResultValues),
                                      L"并联组合", kResultPairs)),
            L"Text3 holding 3197.27891156463");
  // A right click opens the menu at the mouse.
  RECT popup_rect{};
  RECT field_rect{};
  GetWindowRect(popup, &popup_rect);
  GetWindowRect(text3, &field_rect);
  Check(popup_rect.left == (field_rect.left + field_rect.right) / 2 &&
            popup_rect.top == (field_rect.top + field_rect.bottom) / 2,
        L"the menu opened at " + RectText(popup_rect) + L", not at the point clicked");

  // E96 chosen with the keyboard: End goes to the last item (复制数据),
  // Up to the pairs, Up to the other series, Up to E96, Enter chooses it.
  // Only Text3 changes.
  MenuKeys(popup, {VK_END, VK_UP, VK_UP, VK_UP});
  bool on_e96 = false;
  WaitFor(
      [&] {
        const auto items = reader.Read(MenuOf(popup));
        on_e96 = false;
        for (const MenuItem& item : items) {
          if (item.highlighted)
            on_e96 = item.depth == 0 && item.caption == L"E96：3.16 kΩ（−1.2%）";
        }
        return on_e96;
      },
      5000);
  if (Check(on_e96,
            L"End, Up, Up, Up did not move to E96:" + MenuText(reader.Read(MenuOf(popup))))) {
    MenuKeys(popup, {VK_RETURN});
    Check(WaitFor([&] { return PopupMenus(app).empty(); }, 5000),
          L"Enter on E96 did not close the menu");
    app.Sync();
    CheckFields(app, {L"4k7", L"10k", L"3.16k", L"", L"", L"", L""}, L"E96 chosen in Text3's menu");
  } else {
    CloseMenu(app, popup);
  }

  // The other series in the submenu: Right opens it on its first item, E6.
  if ((popup = OpenFieldMenu(app, Field::Text3)) != nullptr) {
    MenuKeys(popup, {VK_END, VK_UP, VK_UP, VK_RIGHT});
    std::vector<HWND> popups;
    WaitFor([&] { return (popups = PopupMenus(app)).size() == 2; }, 5000);
    if (Check(popups.size() == 2, L"Right on 其他系列 opened no submenu")) {
      const HWND submenu = popups.front() == popup ? popups.back() : popups.front();
      const std::vector<MenuItem> items = reader.Read(MenuOf(submenu));
      Check(items.size() == 4 && items.front().highlighted &&
                items.front().caption == L"E6：3.3 kΩ（+4.4%）",
            L"the submenu of 3160 is not on E6:" + MenuText(items));
      MenuKeys(submenu, {VK_RETURN});
      Check(WaitFor([&] { return PopupMenus(app).empty(); }, 5000),
            L"Enter on E6 did not close the menu");
      app.Sync();
      CheckFields(app, {L"4k7", L"10k", L"3.3k", L"", L"", L"", L""},
                  L"E6 chosen in Text3's submenu");
    } else {
      CloseMenu(app, popup);
    }
  }

  // From the keyboard (the menu key, Shift+F10: the point is -1, -1) the
  // menu opens under the field's caret. An empty field has nothing to
  // cut, copy, delete or select, and an empty resistance field (R2) names
  // the series greyed out. Voltages have no standard values: VCC and VREF
  // offer the edit commands and, like R2, the pair submenu, which says
  // that VCC and VREF are needed.
  for (const Field field : {Field::Text5, Field::Text6, Field::Text7}) {
    if ((popup = OpenFieldMenu(app, field, true)) == nullptr) continue;
    const std::wstring name = W(rescalc::ControlFor(field).name);
    const EditState empty{false, false, true, true};
    std::vector<ExpectedItem> own = EditCommands(empty);
    own.push_back({0, L"", false});
    const std::vector<ExpectedItem> with_pairs =
        WithPairs(field == Field::Text5 ? WithStandardValues(empty, kNoValues, false) : own,
                  L"标准阻值配对", kNoVoltagePairs);
    CheckMenu(reader.Read(MenuOf(popup)),
              field == Field::Text5 ? WithPairs(with_pairs, L"串并联组合", kNoCombination)
                                    : with_pairs,
              name + L" empty");
    GetWindowRect(popup, &popup_rect);
    GetWindowRect(app.FieldControl(field), &field_rect);
    Check(popup_rect.left >= field_rect.left && popup_rect.left < field_rect.right &&
              popup_rect.top >= field_rect.bottom - 4 && popup_rect.top <= field_rect.bottom,
          L"from the keyboard " + name + L"'s menu opened at " + RectText(popup_rect) +
              L", the field is at " + RectText(field_rect));
    Check(FocusOf(app) == app.FieldControl(field),
          L"the menu of " + name + L" left the focus on " + NameOf(app, FocusOf(app)));
    CloseMenu(app, popup);
  }
  CheckFields(app, {L"4k7", L"10k", L"3.3k", L"", L"", L"", L""}, L"closed menus");

  // Select All and Copy put a field's text on the clipboard.
  if ((popup = OpenFieldMenu(app, Field::Text1)) != nullptr) ChooseByAccessKey(app, popup, L'a');
  Check(Selection(text1) == std::pair<DWORD, DWORD>{0, 3},
        L"Select All did not select all of Text1");
  if ((popup = OpenFieldMenu(app, Field::Text1)) != nullptr) {
    CheckMenu(reader.Read(MenuOf(popup)),
              WithCopyFigures(WithPairs(WithStandardValues({false, true, true, true}, k4k7Values),
                                        L"串并联组合", k4k7Combinations)),
              L"Text1 all selected");
    ChooseByAccessKey(app, popup, L'c');
  }
  Check(ClipboardText() == L"4k7", L"Copy put " + Quote(ClipboardText().value_or(L"(no text)")) +
                                       L" on the clipboard, expected \"4k7\"");

  // Paste into an empty field: the model has the text, as if typed.
  SetText(text2, L"");
  SetText(text3, L"");
  if ((popup = OpenFieldMenu(app, Field::Text2)) != nullptr) ChooseByAccessKey(app, popup, L'p');
  CheckFields(app, {L"4k7", L"4k7", L"", L"", L"", L"", L""}, L"Paste into Text2");
  if (app.Click(Command::Command1)) {
    CheckFields(app, {L"4k7", L"4k7", L"2350", L"", L"", L"", L""}, L"4k7 ∥ pasted 4k7");
  }
  // Undo takes the paste back, in the field and in the model.
  if ((popup = OpenFieldMenu(app, Field::Text2)) != nullptr) {
    CheckMenu(
        reader.Read(MenuOf(popup)),
        WithCopyFigures(WithPairs(WithStandardValues({true, false, true, false}, k4k7PairedValues),
                                  L"串并联组合", k4k7Combinations)),
        L"Text2 after the paste");
    ChooseByAccessKey(app, popup, L'u');
  }
  CheckFields(app, {L"4k7", L"", L"2350", L"", L"", L"", L""}, L"Undo in Text2");
  if (app.Click(Command::Command1)) {
    CheckFields(app, {L"4k7", L"4700", L"2350", L"", L"", L"", L""}, L"R1B after the undo");
  }

  // Cut empties the field into the clipboard, Delete without it.
  SetClipboardText(L"clipboard");
  if ((popup = OpenFieldMenu(app, Field::Text1)) != nullptr) ChooseByAccessKey(app, popup, L'a');
  if ((popup = OpenFieldMenu(app, Field::Text1)) != nullptr) ChooseByAccessKey(app, popup, L't');
  Check(ClipboardText() == L"4k7", L"Cut put " + Quote(ClipboardText().value_or(L"(no text)")) +
                                       L" on the clipboard, expected \"4k7\"");
  CheckFields(app, {L"", L"4700", L"2350", L"", L"", L"", L""}, L"Cut in Text1");
  if (app.Click(Command::Command1)) {
    CheckFields(app, {L"4700", L"4700", L"2350", L"", L"", L"", L""}, L"R1A after the cut");
  }
  if ((popup = OpenFieldMenu(app, Field::Text2)) != nullptr) ChooseByAccessKey(app, popup, L'a');
  if ((popup = OpenFieldMenu(app, Field::Text2)) != nullptr) ChooseByAccessKey(app, popup, L'd');
  Check(ClipboardText() == L"4k7",
        L"Delete changed the clipboard to " + Quote(ClipboardText().value_or(L"(no text)")));
  CheckFields(app, {L"4700", L"", L"2350", L"", L"", L"", L""}, L"Delete in Text2");
  if (app.Click(Command::Command1)) {
    CheckFields(app, {L"4700", L"4700", L"2350", L"", L"", L"", L""}, L"R1B after the delete");
  }
  // 复制数据, the last entry, puts the tooltip's figures on the clipboard,
  // each line ended by CR LF.
  app.SetFields({L"", L"", L"", L"", L"", L"12", L""});
  if ((popup = OpenFieldMenu(app, Field::Text6)) != nullptr) {
    MenuKeys(popup, {VK_END, VK_RETURN});
    Check(WaitFor([&] { return PopupMenus(app).empty(); }, 5000),
          L"Enter on 复制数据 did not close the menu");
    app.Sync();
  }
  Check(ClipboardText() == L"12 V\r\n", L"复制数据 put " +
                                            Quote(ClipboardText().value_or(L"(no text)")) +
                                            L" on the clipboard, expected \"12 V\\r\\n\"");
  Check(TopLevelWindows(app.pid(), L"#32770").empty(), L"a message box is open");
}

// ---- focus: Text1 first, then Tab through fields and buttons ------------

void TestFocus(const std::wstring& exe) {
  App app(exe);
  if (!app.ok()) return;
  std::vector<HWND> chain;
  for (const Control* spec : rescalc::ControlsInTabOrder()) {
    if (spec->kind != ControlKind::Label) chain.push_back(app.ControlWindow(*spec));
  }
  HWND focus = nullptr;
  WaitFor([&] { return (focus = FocusOf(app)) == app.FieldControl(Field::Text1); }, 5000);
  Check(focus == app.FieldControl(Field::Text1),
        L"the focus starts on " + NameOf(app, focus) + L", not Text1");

  // Tab is handled by IsDialogMessage in the message loop, from a posted
  // key message as from the keyboard. Two rounds: after the last button
  // the focus comes back to Text1.
  for (std::size_t step = 1; step <= 2 * chain.size(); ++step) {
    const HWND expected = chain[step % chain.size()];
    PostKey(FocusOf(app), VK_TAB);
    WaitFor([&] { return (focus = FocusOf(app)) == expected; }, 5000);
    if (!Check(focus == expected, L"Tab number " + std::to_wstring(step) + L" went to " +
                                      NameOf(app, focus) + L", expected " +
                                      NameOf(app, expected))) {
      break;
    }
  }

  // The focus is back on Text1. No button is the default or the cancel
  // button: Enter and Escape in a field click nothing (IsDialogMessage
  // turns them into IDOK and IDCANCEL, which Form1 ignores), and tabbing
  // over the buttons has made none of them the default.
  const HWND text1 = app.FieldControl(Field::Text1);
  SetText(text1, L"6");
  for (const WPARAM key : {VK_RETURN, VK_ESCAPE}) {
    const std::wstring name = key == VK_RETURN ? L"Enter" : L"Escape";
    PostKey(text1, key);
    app.Sync();
    Sleep(300);
    app.Sync();
    Check(WaitForSingleObject(app.process(), 0) == WAIT_TIMEOUT && IsWindow(app.form()),
          name + L" in Text1 ended the program");
    Check(TopLevelWindows(app.pid(), L"#32770").empty(), name + L" in Text1 opened a message box");
    Check(app.Fields() ==
              std::array<std::wstring, rescalc::kFieldCount>{L"6", L"", L"", L"", L"", L"", L""},
          name + L" in Text1 changed the fields");
    Check(FocusOf(app) == text1,
          name + L" in Text1 moved the focus to " + NameOf(app, FocusOf(app)));
  }
  for (const Control& spec : FormControls()) {
    if (spec.kind != ControlKind::Button) continue;
    Check((GetWindowLongW(app.ControlWindow(spec), GWL_STYLE) & BS_TYPEMASK) == BS_PUSHBUTTON,
          W(spec.name) + L" became a default button");
  }
}

// ---- calculations, faults, texts ----------------------------------------

// The text the core writes for a result, to check a field to the last digit.
std::wstring Written(const rescalc::SolveResult& result) {
  return W(rescalc::WriteFieldValue(result.value));
}

struct CalculationCase {
  const wchar_t* what;
  Command button;
  Texts before;
  Texts after;  // every field after the click
};

// The message for a failure, as the core words it.
std::wstring MessageFor(const std::function<void()>& failing) {
  try {
    failing();
  } catch (...) {
    return W(rescalc::FailureMessage(std::current_exception()));
  }
  Check(false, L"the core did not fail where the test expects it to");
  return {};
}

struct FaultCase {
  const wchar_t* what;
  Command button;
  Texts before;
  std::wstring message;
};

// A warning box's text as shown, `text_height` pixels high: each line,
// in the message font, no wider than kMessageWidthTwips; as many lines
// shown as the text has (the box broke none itself); and no paragraph of
// several lines ends with a line of one character ("值。").
void CheckWarningLines(const std::wstring& shown, int text_height, const std::wstring& what) {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  const HFONT font = CreateFontIndirectW(&metrics.lfMessageFont);
  const HDC dc = CreateCompatibleDC(nullptr);
  const HGDIOBJ previous = SelectObject(dc, font);
  TEXTMETRICW font_metrics{};
  GetTextMetricsW(dc, &font_metrics);
  const int max_width = TwipsToPixels(rescalc::kMessageWidthTwips, GetDeviceCaps(dc, LOGPIXELSX));
  int lines = 0;
  bool paragraph_broken = false;
  for (std::size_t begin = 0; begin <= shown.size();) {
    std::size_t end = std::min(shown.find(L'\n', begin), shown.size());
    const bool added = end > begin && shown[end - 1] == L'\r';  // CR LF: a break of the program's
    std::wstring line = shown.substr(begin, end - begin - (added ? 1 : 0));
    ++lines;
    while (!line.empty() && line.back() == L' ') line.pop_back();
    SIZE size{};
    GetTextExtentPoint32W(dc, line.c_str(), static_cast<int>(line.size()), &size);
    Check(size.cx <= max_width, what + L": the line " + Quote(line) + L" is " +
                                    std::to_wstring(size.cx) + L" px wide, more than " +
                                    std::to_wstring(max_width));
    if (!added && paragraph_broken) {
      int characters = 0;
      for (const wchar_t c : line) {
        if (std::wstring_view(L"，。、；：！？）”’").find(c) == std::wstring_view::npos &&
            !(c >= 0xDC00 && c <= 0xDFFF))
          ++characters;
      }
      Check(characters > 1, what + L": a paragraph ends with the line " + Quote(line));
    }
    paragraph_broken = added;
    begin = end + 1;
  }
  Check(text_height == lines * font_metrics.tmHeight,
        what + L": the box shows " + std::to_wstring(text_height) + L" px of text, " +
            std::to_wstring(lines) + L" lines of " + std::to_wstring(font_metrics.tmHeight) +
            L" px: " + Quote(shown));
  SelectObject(dc, previous);
  DeleteDC(dc);
  DeleteObject(font);
}

void TestCalculations(const std::wstring& exe) {
  App app(exe);
  if (!app.ok()) return;

  // Padded with 40000 spaces: far beyond an edit control's default limit
  // and any fixed buffer, and read in full only if the whole text arrives.
  const std::wstring long_six = std::wstring(40000, L' ') + L"6";
  const std::wstring two_thirds = Written(rescalc::SolveParallel(1, 2, 0));

  const std::vector<CalculationCase> cases{
      {L"parallel: result",
       Command::Command1,
       {L"6", L"3", L"", L"", L"", L"", L""},
       {L"6", L"3", L"2", L"", L"", L"", L""}},
      {L"parallel: R1A",
       Command::Command1,
       {L"", L"3", L"2", L"", L"", L"", L""},
       {L"6", L"3", L"2", L"", L"", L"", L""}},
      {L"parallel: negative R1A",
       Command::Command1,
       {L"", L"2", L"3", L"", L"", L"", L""},
       {L"-6", L"2", L"3", L"", L"", L"", L""}},
      {L"parallel: R1B",
       Command::Command1,
       {L"6", L"", L"2", L"", L"", L"", L""},
       {L"6", L"3", L"2", L"", L"", L"", L""}},
      {L"parallel: exact 0.75",
       Command::Command1,
       {L"1", L"3", L"", L"", L"", L"", L""},
       {L"1", L"3", L"0.75", L"", L"", L"", L""}},
      {L"parallel: 15 digits",
       Command::Command1,
       {L"1", L"2", L"", L"", L"", L"", L""},
       {L"1", L"2", two_thirds, L"", L"", L"", L""}},
      {L"parallel: 15 digits, literal",
       Command::Command1,
       {L"1", L"2", L"", L"", L"", L"", L""},
       {L"1", L"2", L"0.666666666666667", L"", L"", L"", L""}},
      {L"parallel: units and multipliers",
       Command::Command1,
       {L"6kΩ", L"3k", L"", L"", L"", L"", L""},
       {L"6kΩ", L"3k", L"2000", L"", L"", L"", L""}},
      {L"parallel: full-width digits",
       Command::Command1,
       {L"６", L"３", L"", L"", L"", L"", L""},
       {L"６", L"３", L"2", L"", L"", L"", L""}},
      {L"parallel: a 40001-character field",
       Command::Command1,
       {long_six, L"3", L"", L"", L"", L"", L""},
       {long_six, L"3", L"2", L"", L"", L"", L""}},
      {L"parallel leaves the divider alone",
       Command::Command1,
       {L"6", L"3", L"", L"1", L"2", L"3", L"4"},
       {L"6", L"3", L"2", L"1", L"2", L"3", L"4"}},
      {L"divider: VCC",
       Command::Command2,
       {L"", L"", L"", L"3", L"1", L"", L"1.25"},
       {L"", L"", L"", L"3", L"1", L"5", L"1.25"}},
      {L"divider: VREF",
       Command::Command2,
       {L"", L"", L"", L"3", L"1", L"5", L""},
       {L"", L"", L"", L"3", L"1", L"5", L"1.25"}},
      {L"divider: R1",
       Command::Command2,
       {L"", L"", L"", L"", L"1", L"5", L"1.25"},
       {L"", L"", L"", L"3", L"1", L"5", L"1.25"}},
      {L"divider: R2",
       Command::Command2,
       {L"", L"", L"", L"3", L"", L"5", L"1.25"},
       {L"", L"", L"", L"3", L"1", L"5", L"1.25"}},
      {L"divider leaves the parallel group alone",
       Command::Command2,
       {L"7", L"8", L"9", L"3", L"1", L"", L"1.25"},
       {L"7", L"8", L"9", L"3", L"1", L"5", L"1.25"}},
      {L"clear",
       Command::Command3,
       {L"1", L"2", L"3", L"4", L"5", L"6", L"7"},
       {L"", L"", L"", L"", L"", L"", L""}},
  };
  for (const CalculationCase& c : cases) {
    app.SetFields(c.before);
    if (!app.Click(c.button)) continue;
    Check(TopLevelWindows(app.pid(), L"#32770").empty(),
          std::wstring(c.what) + L": a message box opened");
    const Texts got = app.Fields();
    for (std::size_t i = 0; i < got.size(); ++i) {
      Check(got[i] == c.after[i], std::wstring(c.what) + L": Text" + std::to_wstring(i + 1) +
                                      L" is " + Quote(got[i]) + L", expected " + Quote(c.after[i]));
    }
  }

  // The program's own writes reach the fields but are not edits: after
  // each, what the user types into the fields is what the next
  // calculation reads, the field just written too.
  struct WriteThenType {
    const wchar_t* what;
    Texts before;
    Command write;
    std::array<std::u16string_view, rescalc::kFieldCount> typed;
    Command button;
    Texts after;
  };
  const std::vector<WriteThenType> writes{
      {L"clear over empty fields, then typed",
       {L"", L"", L"", L"", L"", L"", L""},
       Command::Command3,
       {u"6", u"3", u"", u"", u"", u"", u""},
       Command::Command1,
       {L"6", L"3", L"2", L"", L"", L"", L""}},
      {L"a result, then typed over",
       {L"6", L"3", L"", L"", L"", L"", L""},
       Command::Command1,
       {u"", u"3", u"4", u"", u"", u"", u""},
       Command::Command1,
       {L"-12", L"3", L"4", L"", L"", L"", L""}},
      {L"clear, then the divider typed",
       {L"1", L"2", L"3", L"4", L"5", L"6", L"7"},
       Command::Command3,
       {u"", u"", u"", u"3", u"1", u"", u"1.25"},
       Command::Command2,
       {L"", L"", L"", L"3", L"1", L"5", L"1.25"}},
  };
  for (const WriteThenType& c : writes) {
    app.SetFields(c.before);
    if (!app.Click(c.write)) continue;
    Type(app, c.typed);
    if (!app.Click(c.button)) continue;
    CheckFields(app, c.after, c.what);
  }

  // Faults: the warning box with the core's message, then every field as it was.
  const std::wstring not_a_number = L"abc1😀";
  const std::vector<FaultCase> faults{
      {L"parallel: R1A·R1B overflows",
       Command::Command1,
       {L"1e300", L"1e300", L"", L"4", L"5", L"6", L"7"},
       MessageFor([] {
         try {
           (void)rescalc::SolveParallel(1e300, 1e300, 0);
         } catch (const rescalc::ArithmeticFault& fault) {
           throw rescalc::CalculationFault(fault, rescalc::Calculation::Parallel, {Field::Text3});
         }
       })},
      {L"divider: zero divisor",
       Command::Command2,
       {L"1", L"2", L"3", L"3", L"", L"5", L"5"},
       MessageFor([] {
         try {
           (void)rescalc::SolveDivider(3, 0, 5, 5);
         } catch (const rescalc::ArithmeticFault& fault) {
           throw rescalc::CalculationFault(fault, rescalc::Calculation::Divider, {Field::Text5});
         }
       })},
      {L"parallel: not a number, quoted back exactly",
       Command::Command1,
       {not_a_number, L"3", L"", L"", L"", L"", L""},
       MessageFor([&] {
         const std::u16string text(not_a_number.begin(), not_a_number.end());
         try {
           (void)rescalc::ReadFieldValue(text);
         } catch (const rescalc::FieldValueError& error) {
           throw rescalc::FieldInputError(Field::Text1, error, text);
         }
       })},
      // The same three as the user reads them, and a long text cut to
      // twenty characters (the surrogate pair counts as one).
      {L"parallel: R1A·R1B overflows, literal",
       Command::Command1,
       {L"1e300", L"1e300", L"", L"4", L"5", L"6", L"7"},
       L"无法求出“结果”：计算结果超出了本程序能表示的数值范围（绝对值最大约为 "
       L"1.8e308）。请检查输入的数值和单位。"},
      {L"divider: zero divisor, literal",
       Command::Command2,
       {L"1", L"2", L"3", L"3", L"", L"5", L"5"},
       L"无法求出“R2”：“VCC”与“VREF”相等，计算时会除以零。请修改其中一个数值。"},
      {L"parallel: not a number, literal",
       Command::Command1,
       {not_a_number, L"3", L"", L"", L"", L"", L""},
       L"“R1A”中的内容不是有效的数值：“abc1😀”。\n可以输入如 4.7、4k7、10 kΩ、2.2M "
       L"这样的阻值。"},
      {L"parallel: a long text quoted in part",
       Command::Command1,
       {L"", L"1😀cdefghijklmnopqrstuvwxyz", L"", L"", L"", L"", L""},
       L"“R1B”中的内容不是有效的数值：“1😀cdefghijklmnopqrst…”。\n可以输入如 4.7、4k7、10 "
       L"kΩ、2.2M 这样的阻值。"},
  };
  for (const FaultCase& c : faults) {
    app.SetFields(c.before);
    const auto message = app.ClickForWarning(c.button);
    if (message) {
      Check(*message == c.message, std::wstring(c.what) + L": the warning reads " +
                                       Quote(*message) + L", expected " + Quote(c.message));
    }
    const Texts got = app.Fields();
    for (std::size_t i = 0; i < got.size(); ++i) {
      Check(got[i] == c.before[i], std::wstring(c.what) + L": Text" + std::to_wstring(i + 1) +
                                       L" changed to " + Quote(got[i]) + L" from " +
                                       Quote(c.before[i]));
    }
  }
  // The shared end-to-end rows, typed a character at a time: inexact
  // results whose last digit shows a formula in another order, fused or
  // widened arithmetic, and fault messages, all as literals.
  namespace e2e = rescalc::end_to_end;
  for (const e2e::Calculation& c : e2e::kCalculations) {
    const std::wstring what = L"end-to-end " + W(std::string_view(c.name));
    Texts want;
    for (const Field field : rescalc::kAllFields)
      want[rescalc::FieldIndex(field)] = W(c.typed[rescalc::FieldIndex(field)]);
    want[rescalc::FieldIndex(c.written)] = W(c.text);
    Type(app, c.typed);
    if (!app.Click(c.command)) continue;
    Check(TopLevelWindows(app.pid(), L"#32770").empty(), what + L": a message box opened");
    CheckFields(app, want, what);
  }
  for (const e2e::Fault& c : e2e::kFaults) {
    const std::wstring what = L"end-to-end " + W(std::string_view(c.name));
    Texts typed;
    for (const Field field : rescalc::kAllFields)
      typed[rescalc::FieldIndex(field)] = W(c.typed[rescalc::FieldIndex(field)]);
    Type(app, c.typed);
    const auto message = app.ClickForWarning(c.command);
    if (message) {
      Check(*message == W(c.message), what + L": the warning reads " + Quote(*message) +
                                          L", expected " + Quote(W(c.message)));
    }
    CheckFields(app, typed, what + L" changed a field");
  }

  // A refused text of Chinese characters, quoted at every length up to
  // where it is cut: the box shows the lines as the program broke them,
  // none ending a paragraph with a single character, which a break
  // anywhere would leave at some length.
  for (std::wstring typed = L"1五"; typed.size() <= 21; typed += L'五') {
    app.SetFields({typed, L"3", L"", L"", L"", L"", L""});
    std::wstring shown;
    int text_height = 0;
    if (app.ClickForWarning(Command::Command1, &shown, &text_height)) {
      CheckWarningLines(shown, text_height, L"the warning for R1A " + Quote(typed));
    }
  }

  // The program keeps running and calculating.
  app.SetFields({L"6", L"3", L"", L"", L"", L"", L""});
  if (app.Click(Command::Command1)) {
    Check(Text(app.FieldControl(Field::Text3)) == L"2", L"no calculation after the faults");
  }
}

// ---- Command4: the calculator from the search path, never from the
// current directory ----------------------------------------------------------

std::wstring Environment(const wchar_t* name) {
  std::wstring value(32768, L'\0');
  const DWORD length =
      GetEnvironmentVariableW(name, value.data(), static_cast<DWORD>(value.size()));
  value.resize(length < value.size() ? length : 0);
  return value;
}

std::vector<std::wstring> LogLines(const std::wstring& log) {
  const std::vector<unsigned char> bytes = ReadFile(log);
  std::wstring text(bytes.size() / sizeof(wchar_t), L'\0');
  if (!text.empty()) std::memcpy(text.data(), bytes.data(), text.size() * sizeof(wchar_t));
  std::vector<std::wstring> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find(L'\n', start)) != std::wstring::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

void TestCalculator(const std::wstring& exe, const std::wstring& fake_calc) {
  // Wine's own calc.exe has been taken out of this prefix's system
  // directory, so the fake on PATH is the one a correct search finds.
  wchar_t system[MAX_PATH] = {};
  wchar_t windows[MAX_PATH] = {};
  GetSystemDirectoryW(system, MAX_PATH);
  GetWindowsDirectoryW(windows, MAX_PATH);
  const std::wstring system_path = std::wstring(system) + L";" + windows;
  wchar_t found[MAX_PATH] = {};
  if (!Check(SearchPathW(system_path.c_str(), L"calc.exe", nullptr, MAX_PATH, found, nullptr) == 0,
             L"a calc.exe is in the system directories: " + std::wstring(found))) {
    return;
  }

  wchar_t temp[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, temp);
  const std::wstring root =
      std::wstring(temp) + L"rescalc-calc-" + std::to_wstring(GetCurrentProcessId());
  const std::wstring on_path = root + L"\\bin";
  const std::wstring planted = root + L"\\planted";
  CreateDirectoryW(root.c_str(), nullptr);
  CreateDirectoryW(on_path.c_str(), nullptr);
  CreateDirectoryW(planted.c_str(), nullptr);
  const std::wstring good = on_path + L"\\calc.exe";
  const std::wstring bad = planted + L"\\calc.exe";
  if (!Check(CopyFileW(fake_calc.c_str(), good.c_str(), FALSE) &&
                 CopyFileW(fake_calc.c_str(), bad.c_str(), FALSE),
             L"cannot copy the fake calc.exe")) {
    return;
  }
  const std::wstring log = root + L"\\calc.log";
  const std::wstring release_name = L"rescalc-fake-calc-" + std::to_wstring(GetCurrentProcessId());
  const HANDLE release = CreateEventW(nullptr, TRUE, FALSE, release_name.c_str());
  SetEnvironmentVariableW(L"RESCALC_FAKE_CALC_LOG", log.c_str());
  SetEnvironmentVariableW(L"RESCALC_FAKE_CALC_RELEASE", release_name.c_str());
  const std::wstring path = Environment(L"PATH");

  // On PATH, with a planted copy in the current directory: the one on
  // PATH starts, minimized with the focus, and the click does not wait for it.
  {
    DeleteFileW(log.c_str());
    SetEnvironmentVariableW(L"PATH", (on_path + L";" + path).c_str());
    App app(exe, planted);
    if (app.ok() && app.Click(Command::Command4)) {
      Check(TopLevelWindows(app.pid(), L"#32770").empty(),
            L"Command4 with calc.exe on PATH opened a message box");
      std::vector<std::wstring> lines;
      WaitFor([&] { return !(lines = LogLines(log)).empty(); }, 15000);
      // The click has returned while the fake still waits to be released.
      if (Check(lines.size() == 1,
                L"expected one calc.exe started, got " + std::to_wstring(lines.size()))) {
        Print(L"calc.exe started as: " + lines.front());
        // "FLAGS SHOW PATH"
        const std::wstring& line = lines.front();
        wchar_t* end = nullptr;
        const unsigned long flags = std::wcstoul(line.c_str(), &end, 10);
        const unsigned long show = std::wcstoul(end, &end, 10);
        const bool parsed = *end == L' ';
        const std::wstring started = parsed ? std::wstring(end + 1) : std::wstring();
        Check(parsed && _wcsicmp(started.c_str(), good.c_str()) == 0,
              L"started " + started + L", expected " + good);
        Check(parsed && flags == STARTF_USESHOWWINDOW, L"STARTF_USESHOWWINDOW is not set");
        Check(parsed && show == 2,
              L"show state " + std::to_wstring(show) + L", expected 2 (SW_SHOWMINIMIZED)");
      }
    }
    SetEvent(release);
  }

  // Only the planted copy, in the current directory, and "." on PATH: it
  // must not start; the click fails with the warning and changes nothing.
  {
    ResetEvent(release);
    DeleteFileW(log.c_str());
    SetEnvironmentVariableW(L"PATH", (L".;" + path).c_str());
    App app(exe, planted);
    if (app.ok()) {
      app.SetFields({L"1", L"", L"", L"", L"", L"", L"7"});
      const auto message = app.ClickForWarning(Command::Command4);
      const std::wstring expected =
          L"找不到计算器程序“calc.exe”：系统目录和 PATH 中都没有它。"
          L"请安装计算器，或把它所在的目录加入 PATH。";
      if (message) {
        Check(*message == expected,
              L"the warning reads " + Quote(*message) + L", expected " + Quote(expected));
      }
      Check(app.Fields() == Texts{L"1", L"", L"", L"", L"", L"", L"7"},
            L"a failed start changed the fields");
      Sleep(1000);
      const auto lines = LogLines(log);
      Check(lines.empty(), L"the calc.exe planted in the current directory ran: " +
                               (lines.empty() ? std::wstring() : lines.front()));
    }
    SetEvent(release);
  }
  SetEnvironmentVariableW(L"PATH", path.c_str());
  CloseHandle(release);
  Sleep(500);  // let the fakes exit before their files go
  DeleteFileW(good.c_str());
  DeleteFileW(bad.c_str());
  DeleteFileW(log.c_str());
  RemoveDirectoryW(on_path.c_str());
  RemoveDirectoryW(planted.c_str());
  RemoveDirectoryW(root.c_str());
}

// ---- About, and the two ways out ----------------------------------------

void TestAboutAndExit(const std::wstring& exe) {
  {
    App app(exe);
    if (!app.ok()) return;
    const auto about_windows = [&] { return TopLevelWindows(app.pid(), win32::kAboutClassName); };
    if (!app.Click(Command::Command5)) return;
    std::vector<HWND> abouts;
    WaitFor([&] { return !(abouts = about_windows()).empty(); }, 10000);
    if (!Check(abouts.size() == 1,
               L"Command5 opened " + std::to_wstring(abouts.size()) + L" About windows"))
      return;
    const HWND about = abouts.front();
    Check(GetWindow(about, GW_OWNER) == app.form(), L"the About window is not owned by Form1");
    Check(Text(GetDlgItem(about, win32::kAboutNameId)) == W(rescalc::text::kProgramName),
          L"the About window lacks the program's name");
    Check(Text(GetDlgItem(about, win32::kAboutVersionId)).find(W(rescalc::kVersionText)) !=
              std::wstring::npos,
          L"the About window lacks the version " + W(rescalc::kVersionText));
    Check(!Text(GetDlgItem(about, win32::kAboutDescriptionId)).empty(),
          L"the About window says nothing about the program");
    Check(!Text(GetDlgItem(about, win32::kAboutCloseId)).empty(),
          L"the About window has no close button");

    // Modeless: Form1 calculates while it is open.
    app.SetFields({L"6", L"3", L"", L"", L"", L"", L""});
    if (app.Click(Command::Command1)) {
      Check(Text(app.FieldControl(Field::Text3)) == L"2",
            L"Form1 does not calculate while About is open");
    }
    // One instance: a second click brings the same window to the front.
    if (app.Click(Command::Command5)) {
      abouts = about_windows();
      Check(abouts.size() == 1 && abouts.front() == about,
            L"a second click left " + std::to_wstring(abouts.size()) + L" About windows");
      Check(WaitFor([&] { return GetForegroundWindow() == about; }, 5000),
            L"a second click did not bring the About window to the front");
    }
    // The close button closes it, and Escape closes the next one.
    DWORD_PTR result = 0;
    SendMessageTimeoutW(GetDlgItem(about, win32::kAboutCloseId), BM_CLICK, 0, 0, SMTO_NORMAL, 10000,
                        &result);
    Check(WaitFor([&] { return !IsWindow(about); }),
          L"the close button did not close the About window");
    if (app.Click(Command::Command5)) {
      HWND again = nullptr;
      WaitFor([&] {
        abouts = about_windows();
        again = abouts.empty() ? nullptr : abouts.front();
        return again != nullptr;
      });
      if (Check(again != nullptr, L"Command5 did not open the About window again")) {
        PostKey(GetDlgItem(again, win32::kAboutCloseId), VK_ESCAPE);
        Check(WaitFor([&] { return !IsWindow(again); }), L"Escape did not close the About window");
      }
    }
    Check(IsWindow(app.form()) && WaitForSingleObject(app.process(), 0) == WAIT_TIMEOUT,
          L"closing the About window ended the program");
  }
  // Command6 and the close box end the program.
  for (const bool close_box : {false, true}) {
    App app(exe);
    if (!app.ok()) continue;
    const std::wstring how = close_box ? L"the close box" : L"Command6";
    if (close_box) {
      PostMessageW(app.form(), WM_SYSCOMMAND, SC_CLOSE, 0);
    } else {
      PostMessageW(app.Button(Command::Command6), BM_CLICK, 0, 0);
    }
    if (Check(WaitForSingleObject(app.process(), 15000) == WAIT_OBJECT_0,
              how + L" did not end the program")) {
      DWORD code = 1;
      GetExitCodeProcess(app.process(), &code);
      Check(code == 0, how + L": exit code " + std::to_wstring(code));
    }
  }
}

// ---- resources of the executable ----------------------------------------

#pragma pack(push, 2)
struct IconDirEntry {  // in an .ico file
  BYTE width, height, colours, reserved;
  WORD planes, bit_count;
  DWORD bytes, offset;
};
struct GroupIconEntry {  // in an RT_GROUP_ICON resource
  BYTE width, height, colours, reserved;
  WORD planes, bit_count;
  DWORD bytes;
  WORD id;
};
#pragma pack(pop)

std::vector<unsigned char> Resource(HMODULE module, const wchar_t* type, const wchar_t* name,
                                    std::optional<WORD> language = std::nullopt) {
  const HRSRC found = language ? FindResourceExW(module, type, name, *language)
                               : FindResourceW(module, name, type);
  if (found == nullptr) return {};
  const HGLOBAL loaded = LoadResource(module, found);
  const auto* data = static_cast<const unsigned char*>(LockResource(loaded));
  return data == nullptr ? std::vector<unsigned char>()
                         : std::vector<unsigned char>(data, data + SizeofResource(module, found));
}

std::wstring VersionString(const std::vector<unsigned char>& info, const wchar_t* name) {
  void* value = nullptr;
  UINT length = 0;
  const std::wstring query = std::wstring(L"\\StringFileInfo\\080404B0\\") + name;
  if (!VerQueryValueW(info.data(), query.c_str(), &value, &length) || length == 0) return {};
  return std::wstring(static_cast<const wchar_t*>(value), length - 1);
}

// The licence's copyright line, as the version record carries it.
std::wstring CopyrightLine(const std::wstring& licence_path) {
  const std::vector<unsigned char> bytes = ReadFile(licence_path);
  const std::string text(bytes.begin(), bytes.end());
  const std::size_t start = text.find("Copyright ");
  if (start == std::string::npos) return {};
  const std::size_t end = text.find_first_of("\r\n", start);
  return W(std::string_view(text).substr(start, end - start));
}

void TestResources(const std::wstring& exe, const std::wstring& icon_path,
                   const std::wstring& picture_path, const std::wstring& licence_path) {
  // The version record, in Simplified Chinese.
  DWORD handle = 0;
  std::vector<unsigned char> info(GetFileVersionInfoSizeW(exe.c_str(), &handle));
  if (Check(!info.empty() &&
                GetFileVersionInfoW(exe.c_str(), 0, static_cast<DWORD>(info.size()), info.data()),
            L"no version resource")) {
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    const DWORD high = MAKELONG(rescalc::kVersionMinor, rescalc::kVersionMajor);
    const DWORD low = MAKELONG(rescalc::kVersionTweak, rescalc::kVersionPatch);
    if (Check(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length) &&
                  fixed != nullptr,
              L"no fixed version information")) {
      Check(fixed->dwFileVersionMS == high && fixed->dwFileVersionLS == low,
            L"the file version is not " + W(rescalc::kVersionText));
      Check(fixed->dwProductVersionMS == high && fixed->dwProductVersionLS == low,
            L"the product version is not " + W(rescalc::kVersionText));
    }
    WORD* translation = nullptr;
    Check(VerQueryValueW(info.data(), L"\\VarFileInfo\\Translation",
                         reinterpret_cast<void**>(&translation), &length) &&
              length == 4 && translation[0] == 0x0804 && translation[1] == 1200,
          L"the translation is not 0x0804, code page 1200");
    for (const wchar_t* name : {L"FileVersion", L"ProductVersion"}) {
      Check(VersionString(info, name) == W(rescalc::kVersionText),
            std::wstring(name) + L" reads " + Quote(VersionString(info, name)));
    }
    const std::wstring copyright = CopyrightLine(licence_path);
    Check(!copyright.empty(), L"no copyright line in " + licence_path);
    for (const auto& [name, want] :
         {std::pair{L"ProductName", W(rescalc::text::kProgramName)},
          std::pair{L"FileDescription", W(rescalc::text::kProgramName)},
          std::pair{L"LegalCopyright", copyright},
          std::pair{L"InternalName", std::wstring(L"rescalc")},
          std::pair{L"OriginalFilename", std::wstring(L"rescalc.exe")}}) {
      Check(VersionString(info, name) == want, std::wstring(name) + L" reads " +
                                                   Quote(VersionString(info, name)) +
                                                   L", expected " + Quote(want));
    }
  }

  const HMODULE module = LoadLibraryExW(exe.c_str(), nullptr,
                                        LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  if (!Check(module != nullptr, L"cannot load " + exe + L" as a data file")) return;
  const WORD chinese = MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED);
  Check(!Resource(module, RT_VERSION, MAKEINTRESOURCEW(VS_VERSION_INFO), chinese).empty(),
        L"the version resource is not in language 0x0804");

  // The icon: the three images of the icon file, byte for byte.
  const std::vector<unsigned char> ico = ReadFile(icon_path);
  const std::vector<unsigned char> group =
      Resource(module, RT_GROUP_ICON, MAKEINTRESOURCEW(IDI_APP));
  if (Check(ico.size() > 6 && group.size() > 6, L"no icon file or no icon resource")) {
    const WORD file_count = *reinterpret_cast<const WORD*>(&ico[4]);
    const WORD count = *reinterpret_cast<const WORD*>(&group[4]);
    Check(file_count == 3, L"the icon file holds " + std::to_wstring(file_count) + L" images");
    if (Check(count == file_count && group.size() >= 6 + count * sizeof(GroupIconEntry),
              L"the icon resource holds " + std::to_wstring(count) + L" images")) {
      for (WORD i = 0; i < count; ++i) {
        IconDirEntry file{};
        GroupIconEntry res{};
        std::memcpy(&file, &ico[6 + i * sizeof file], sizeof file);
        std::memcpy(&res, &group[6 + i * sizeof res], sizeof res);
        const std::wstring which =
            L"icon image " + std::to_wstring(i + 1) + L" (" + std::to_wstring(file.width) + L"×" +
            std::to_wstring(file.height) + L", " + std::to_wstring(file.bit_count) + L" bit)";
        Check(res.width == file.width && res.height == file.height && res.colours == file.colours &&
                  res.bit_count == file.bit_count && res.bytes == file.bytes,
              which + L": the directory entries differ");
        const std::vector<unsigned char> image =
            Resource(module, RT_ICON, MAKEINTRESOURCEW(res.id));
        Check(file.offset + file.bytes <= ico.size() &&
                  image == std::vector<unsigned char>(ico.begin() + file.offset,
                                                      ico.begin() + file.offset + file.bytes),
              which + L": the image differs from the icon file");
      }
    }
  }
  // The picture: the JPEG file's pixels, decoded at build time. WIC decodes
  // them here with another decoder, which upsamples the colour and rounds
  // its own way: about half a step of a channel on average, and more than
  // 24 steps at a few dozen pixels of sharp colour edges. The picture moved
  // by one pixel already differs by 2 steps on average; one flipped, with
  // its channels swapped or another picture, by far more.
  const std::vector<std::uint32_t> baked = BakedPicture(exe);
  const std::vector<std::uint32_t> decoded =
      PicturePixels(picture_path, {0, 0, rescalc::kPictureWidthPx, rescalc::kPictureHeightPx});
  if (Check(!decoded.empty(), L"cannot decode " + picture_path) &&
      Check(baked.size() == decoded.size(),
            L"the RCDATA picture holds " + std::to_wstring(baked.size()) + L" pixels, expected " +
                std::to_wstring(decoded.size()))) {
    long total = 0;       // of the channels' differences
    std::size_t off = 0;  // pixels with a channel off by more than 24
    for (std::size_t i = 0; i < decoded.size(); ++i) {
      int most = 0;
      for (int shift = 0; shift <= 16; shift += 8) {
        const int d = std::abs(static_cast<int>(baked[i] >> shift & 0xFF) -
                               static_cast<int>(decoded[i] >> shift & 0xFF));
        total += d;
        most = std::max(most, d);
      }
      if (most > 24) ++off;
    }
    const double mean = static_cast<double>(total) / static_cast<double>(decoded.size() * 3);
    std::printf(
        "the RCDATA picture against WIC's decoding: mean channel difference %.3f, %zu "
        "pixels off by more than 24\n",
        mean, off);
    Check(mean < 1.0 && off * 1000 < decoded.size(),
          L"the RCDATA picture is not " + picture_path + L" decoded");
  }
  // The manifest: common controls 6, per-monitor-v2 DPI awareness.
  const std::vector<unsigned char> manifest = Resource(module, RT_MANIFEST, MAKEINTRESOURCEW(1));
  const std::string text(manifest.begin(), manifest.end());
  Check(text.find("Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\"") != std::string::npos,
        L"the manifest does not ask for common controls version 6");
  Check(text.find("PerMonitorV2") != std::string::npos,
        L"the manifest does not declare per-monitor-v2 DPI awareness");
  FreeLibrary(module);
}

// ---- the design assistant: standard pairs from a field's menu ----------

// Opens the pair submenu of `field`'s menu from the keyboard (End, then
// Up `ups` times past the entries below it, then Right) and returns its
// window; it must stay narrower than Form1. Below it stands 复制数据 in a
// field with figures.
HWND OpenPairSubmenu(const App& app, Field field, HWND& popup, int ups = 1) {
  popup = OpenFieldMenu(app, field);
  if (popup == nullptr) return nullptr;
  MenuKeys(popup, {VK_END});
  for (int i = 0; i < ups; ++i) MenuKeys(popup, {VK_UP});
  MenuKeys(popup, {VK_RIGHT});
  std::vector<HWND> popups;
  WaitFor([&] { return (popups = PopupMenus(app)).size() == 2; }, 5000);
  if (!Check(popups.size() == 2,
             W(rescalc::ControlFor(field).name) + L": Right opened no submenu")) {
    CloseMenu(app, popup);
    return nullptr;
  }
  const HWND submenu = popups.front() == popup ? popups.back() : popups.front();
  RECT submenu_rect{};
  RECT client{};
  GetWindowRect(submenu, &submenu_rect);
  GetClientRect(app.form(), &client);
  Check(submenu_rect.right - submenu_rect.left < client.right,
        L"the pair submenu is " + std::to_wstring(submenu_rect.right - submenu_rect.left) +
            L" pixels wide, Form1 " + std::to_wstring(client.right));
  return submenu;
}

// Chooses the submenu's item `downs` below its first and waits for the
// menu to close.
void ChooseInSubmenu(const App& app, HWND submenu, int downs) {
  for (int i = 0; i < downs; ++i) MenuKeys(submenu, {VK_DOWN});
  MenuKeys(submenu, {VK_RETURN});
  Check(WaitFor([&] { return PopupMenus(app).empty(); }, 5000), L"Enter did not close the menu");
  app.Sync();
}

void TestDesignAssistant(const std::wstring& exe) {
  App app(exe);
  if (!app.ok()) return;
  const MenuReader reader(app.process());

  // 12 V → 3.3 V with R2 10 kΩ solved for R1; the E24 pair from VREF's
  // menu replaces R1 and R2 and keeps VCC and VREF.
  app.SetFields({L"", L"", L"", L"", L"10k", L"12", L"3.3"});
  if (!app.Click(Command::Command2)) return;
  CheckFields(app, {L"", L"", L"", L"26363.6363636364", L"10k", L"12", L"3.3"}, L"R1 solved");
  HWND popup = nullptr;
  if (const HWND submenu = OpenPairSubmenu(app, Field::Text7, popup)) {
    CheckMenu(reader.Read(MenuOf(submenu)),
              {{0, L"按 R2 ≈ 10 kΩ 选配", false},
               {0, L"E6：R1 10 kΩ，R2 3.3 kΩ（VREF −9.8% 或 VCC +11%）", true},
               {0, L"E12：R1 18 kΩ，R2 6.8 kΩ（VREF −0.29% 或 VCC +0.29%）", true},
               {0, L"E24：R1 24 kΩ，R2 9.1 kΩ（VREF −0.027% 或 VCC +0.027%）", true},
               {0, L"E48+E24：R1 24 kΩ，R2 9.1 kΩ（VREF −0.027% 或 VCC +0.027%）", true},
               {0, L"E96+E24：R1 24 kΩ，R2 9.1 kΩ（VREF −0.027% 或 VCC +0.027%）", true},
               {0, L"E192+E24：R1 34.8 kΩ，R2 13.2 kΩ（精确）", true}},
              L"VREF's 标准阻值配对");
    // Down from the greyed anchor line, over E6 and E12.
    ChooseInSubmenu(app, submenu, 3);
    CheckFields(app, {L"", L"", L"", L"24k", L"9.1k", L"12", L"3.3"}, L"E24 pair chosen");
  }

  // Without VCC the submenu only says why, and nothing can be chosen.
  SetText(app.FieldControl(Field::Text6), L"");
  // R1's menu ends with 标准阻值配对, 串并联组合 and 复制数据.
  if (const HWND submenu = OpenPairSubmenu(app, Field::Text4, popup, 2)) {
    CheckMenu(reader.Read(MenuOf(submenu)), {{0, L"请先填写 VCC 和 VREF", false}},
              L"R1's 标准阻值配对 without VCC");
    // Escape closes the submenu, a second one the menu.
    MenuKeys(submenu, {VK_ESCAPE});
    Check(WaitFor([&] { return PopupMenus(app).size() == 1; }, 5000),
          L"Escape did not close the submenu");
    CloseMenu(app, popup);
  }
  CheckFields(app, {L"", L"", L"", L"24k", L"9.1k", L"", L"3.3"}, L"no pair without VCC");

  // 结果's 并联组合: E96 writes R1A and R1B, and only them.
  SetText(app.FieldControl(Field::Text3), L"3k2");
  if (const HWND submenu = OpenPairSubmenu(app, Field::Text3, popup)) {
    ChooseInSubmenu(app, submenu, 4);
    CheckFields(app, {L"3.32k", L"88.7k", L"3k2", L"24k", L"9.1k", L"", L"3.3"},
                L"E96 parallel pair chosen");
  }

  // R1A's 串并联组合: E24's 27 kΩ ∥ 1.1 MΩ replaces R1A alone.
  SetText(app.FieldControl(Field::Text1), L"26363.6363636364");
  if (const HWND submenu = OpenPairSubmenu(app, Field::Text1, popup)) {
    const std::vector<MenuItem> items = reader.Read(MenuOf(submenu));
    Check(items.size() == 6 && items[2].caption == L"E24：27 kΩ ∥ 1.1 MΩ = 26.353 kΩ（−0.04%）",
          L"R1A's 串并联组合:" + MenuText(items));
    ChooseInSubmenu(app, submenu, 2);
    CheckFields(app, {L"26353.1499556344", L"88.7k", L"3k2", L"24k", L"9.1k", L"", L"3.3"},
                L"E24 combination chosen");
  }
  Check(TopLevelWindows(app.pid(), L"#32770").empty(), L"a message box is open");
}

// ---- undo after the program writes ------------------------------------------

// Ctrl+Z in a field, as the edit control gets it from the keyboard: the
// WM_CHAR of Ctrl+Z.
void PressCtrlZ(HWND edit) {
  DWORD_PTR result = 0;
  Check(SendMessageTimeoutW(edit, WM_CHAR, 0x1A, 1, SMTO_ABORTIFHUNG, 5000, &result) != 0,
        L"Ctrl+Z timed out");
}

// Selects all of a field's text and deletes it through its menu, as the
// user would.
void DeleteWithMenu(const App& app, Field field) {
  if (HWND popup = OpenFieldMenu(app, field)) ChooseByAccessKey(app, popup, L'a');
  if (HWND popup = OpenFieldMenu(app, field)) ChooseByAccessKey(app, popup, L'd');
}

// Each write of the program is the one undo step the edit control keeps,
// as a typed edit is: Ctrl+Z or 撤消 gives back the text it replaced, and
// the model has what the field shows (the next calculation reads it).
void TestUndo(const std::wstring& exe) {
  App app(exe);
  if (!app.ok()) return;
  const MenuReader reader(app.process());
  const HWND r1 = app.FieldControl(Field::R1);
  const HWND r2 = app.FieldControl(Field::R2);
  // The load handler's empty texts are the fields' first.
  for (const Field field : rescalc::kAllFields) {
    Check(SendMessageW(app.FieldControl(field), EM_CANUNDO, 0, 0) == 0,
          W(rescalc::ControlFor(field).name) + L" can undo after the start");
  }
  Type(app, {u"", u"", u"", u"100k", u"10k", u"12", u"3.3"});

  // The E24 pair from R1's menu replaces the typed R1 and R2: Home, Down
  // to 标准阻值配对, Right opens it.
  HWND popup = OpenFieldMenu(app, Field::R1);
  if (popup == nullptr) return;
  int pairs_at = -1;
  int at = 0;
  for (const MenuItem& entry : reader.Read(MenuOf(popup))) {
    if (entry.separator || entry.depth != 0) continue;
    if (entry.caption == L"标准阻值配对") pairs_at = at;
    ++at;
  }
  if (!Check(pairs_at >= 0, L"R1's menu has no 标准阻值配对")) {
    CloseMenu(app, popup);
    return;
  }
  MenuKeys(popup, {VK_HOME});
  for (int i = 0; i < pairs_at; ++i) MenuKeys(popup, {VK_DOWN});
  MenuKeys(popup, {VK_RIGHT});
  std::vector<HWND> popups;
  WaitFor([&] { return (popups = PopupMenus(app)).size() == 2; }, 5000);
  if (!Check(popups.size() == 2, L"Right on 标准阻值配对 opened no submenu")) {
    CloseMenu(app, popup);
    return;
  }
  if (const HWND submenu = popups.front() == popup ? popups.back() : popups.front()) {
    int downs = -1;
    int item = 0;
    for (const MenuItem& entry : reader.Read(MenuOf(submenu))) {
      if (entry.separator) continue;
      if (entry.caption.rfind(L"E24：", 0) == 0) downs = item;
      ++item;
    }
    if (!Check(downs >= 0, L"R1's pair submenu has no E24 entry")) {
      CloseMenu(app, popup);
      return;
    }
    ChooseInSubmenu(app, submenu, downs);
  }
  const Texts paired = app.Fields();
  if (!Check(paired[3] != L"100k" && paired[4] != L"10k" && paired[5] == L"12" &&
                 paired[6] == L"3.3",
             L"the pair did not replace R1 and R2 alone: R1 " + Quote(paired[3]) + L", R2 " +
                 Quote(paired[4]))) {
    return;
  }
  PressCtrlZ(r2);
  CheckFields(app, {L"", L"", L"", paired[3], L"10k", L"12", L"3.3"}, L"Ctrl+Z in R2");
  PressCtrlZ(r1);
  CheckFields(app, {L"", L"", L"", L"100k", L"10k", L"12", L"3.3"}, L"Ctrl+Z in R1");

  // R2 solved from the R1 that the undo gave back, and the result undone
  // after the user's own deletion before it.
  DeleteWithMenu(app, Field::R2);
  const Texts solved{L"", L"", L"", L"100k", L"37931.0344827586", L"12", L"3.3"};
  if (app.Click(Command::Command2)) CheckFields(app, solved, L"R2 from R1 100k");
  Check(Selection(r2) == std::pair<DWORD, DWORD>{0, 0},
        L"the written R2 is not read from its start");
  PressCtrlZ(r2);
  CheckFields(app, {L"", L"", L"", L"100k", L"", L"12", L"3.3"}, L"Ctrl+Z after 计算");
  if (app.Click(Command::Command2)) CheckFields(app, solved, L"R2 from R1 100k again");

  // 清空 is a step of each field it empties; R1A, empty before, has none.
  if (app.Click(Command::Command3)) CheckFields(app, {}, L"清空");
  Check(SendMessageW(app.FieldControl(Field::R1A), EM_CANUNDO, 0, 0) == 0,
        L"R1A, empty before 清空, can undo");
  if ((popup = OpenFieldMenu(app, Field::Vcc)) != nullptr) ChooseByAccessKey(app, popup, L'u');
  CheckFields(app, {L"", L"", L"", L"", L"", L"12", L""}, L"撤消 in VCC after 清空");
  Check(TopLevelWindows(app.pid(), L"#32770").empty(), L"a message box is open");
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  // Coordinates of other programs' windows in physical pixels, unscaled.
  SetProcessDPIAware();
  const std::wstring test = argc > 1 ? argv[1] : L"";
  const auto arg = [&](int i) { return i < argc ? std::wstring(argv[i]) : std::wstring(); };
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  if (test == L"layout" && argc == 3) {
    TestLayout(arg(2));
  } else if (test == L"layout-dpi" && argc == 3) {
    TestLayoutAtDpi(arg(2), 144);
  } else if (test == L"first-frame" && argc == 3) {
    TestFirstFrame(arg(2));
  } else if (test == L"accessibility" && argc == 3) {
    TestAccessibility(arg(2));
  } else if (test == L"focus" && argc == 3) {
    TestFocus(arg(2));
  } else if (test == L"context-menu" && argc == 3) {
    TestContextMenu(arg(2));
  } else if (test == L"design-assistant" && argc == 3) {
    TestDesignAssistant(arg(2));
  } else if (test == L"undo" && argc == 3) {
    TestUndo(arg(2));
  } else if (test == L"calculations" && argc == 3) {
    TestCalculations(arg(2));
  } else if (test == L"calculator" && argc == 4) {
    TestCalculator(arg(2), arg(3));
  } else if (test == L"about-exit" && argc == 3) {
    TestAboutAndExit(arg(2));
  } else if (test == L"resources" && argc == 6) {
    TestResources(arg(2), arg(3), arg(4), arg(5));
  } else {
    Print(
        L"usage: form1_driver "
        L"layout|layout-dpi|first-frame|accessibility|context-menu|design-assistant|focus|undo|"
        L"calculations|calculator|about-exit|resources EXE [FILES]");
    return 2;
  }
  Print(failures == 0 ? L"passed: " + test : std::to_wstring(failures) + L" failed: " + test);
  return failures == 0 ? 0 : 1;
}
