#pragma once

// Form1, the program's window, on the plain Win32 API. It is built from
// the layout table and holds no logic: field edits go to the model, the
// model's texts come back through ShowFieldText, and a button click is
// one call of MainWindow::Click.

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/model/main_window.h"
#include "app/model/platform.h"
#include "app/win32/base_window.h"
#include "app/win32/com_apartment.h"
#include "app/win32/picture.h"
#include "app/win32/tooltips.h"
#include "app/win32/win32_platform.h"

namespace rescalc::win32 {

class Form1 final : public BaseWindow, public FieldView {
 public:
  explicit Form1(HINSTANCE instance);

  // Creates the window and its controls, runs the load handler and shows
  // the window, its first frame complete with the picture. False if the
  // window could not be created.
  bool Create(int show);

  // Keyboard navigation of Form1 and the About window (Tab and the like):
  // true if `message` was handled and must not be dispatched.
  bool PreTranslateMessage(MSG* message) noexcept;

  void ShowFieldText(Field field, const std::u16string& text) override;

 private:
  LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

  bool OnCreate();
  void OnActivate(WPARAM state);
  void OnCommand(int id, int code);
  bool OnEraseBackground(HDC dc);
  void PaintBackground(HDC dc);
  void ComposeFirstFrame();
  void ComposeControl(HDC frame, HWND control);
  void OnDpiChanged(int dpi, const RECT& suggested);
  void OnFirstFrameShown();
  void NameControlsForAccessibility() noexcept;
  void OnNcDestroy() noexcept override;

  // A field's context menu, opened by WM_CONTEXTMENU at `at`.
  void OnFieldContextMenu(Field field, LPARAM at);
  // The edit controls' subclass: their context menu is Form1's, and asking
  // one for its accessible object names the controls.
  static LRESULT CALLBACK FieldProc(HWND edit, UINT message, WPARAM wparam, LPARAM lparam,
                                    UINT_PTR field_index, DWORD_PTR form) noexcept;

  void Click(Command command);
  // Runs a user's action on the model; a failure shows its message in the
  // warning box and has changed nothing.
  void RunAction(const std::function<void()>& action);
  void ShowWarning(const std::u16string& message) const noexcept;
  void CreateControls();
  void LayOut();
  [[nodiscard]] HWND FieldControl(Field field) const noexcept;

  Win32Platform platform_;
  MainWindow model_;
  std::vector<HWND> controls_;  // by place in FormControls()
  HWND focus_ = nullptr;        // the control to focus when Form1 is activated
  HICON big_icon_ = nullptr;    // the class's and the window's icons
  HICON small_icon_ = nullptr;
  Picture picture_;
  HBITMAP first_frame_ = nullptr;
  FieldTooltips tooltips_;
  std::optional<ComApartment> com_;  // the window thread's, once the accessible names are set
  bool showing_model_text_ = false;  // in ShowFieldText: EN_CHANGE is the model's own write
  bool loaded_ = false;              // the load handler has run: a write is an undo step
};

}  // namespace rescalc::win32
