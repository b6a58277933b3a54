#pragma once

// The tooltips of Form1's fields: one tooltip window, owned by Form1, with
// a tool for each field. A tool asks for its text each time it is about
// to show (TTN_GETDISPINFO), so that it tells what the field holds then:
// the field's description, its number with the unit and the nearest
// standard values (text::FieldToolTip), one a line. Created once the
// window is on the screen.

#include <windows.h>

#include <string>
#include <vector>

namespace rescalc {
class MainWindow;
}

namespace rescalc::win32 {

class FieldTooltips {
 public:
  // `controls` are Form1's controls, by place in FormControls(). Without a
  // tooltip window (it could not be made) the fields simply have no tips.
  void Create(HWND owner, HINSTANCE instance, const std::vector<HWND>& controls) noexcept;

  // Answers the owner's WM_NOTIFY if it is a tool's request for its text,
  // with the text of the field as `model` holds it; false for any other
  // notification. A field with nothing to say shows no tip.
  bool AnswerTextRequest(NMHDR& header, const MainWindow& model);

 private:
  HWND tooltip_ = nullptr;  // goes with its owner
  std::wstring text_;       // the last text answered, which the tooltip reads after the answer
};

}  // namespace rescalc::win32
