#include "app/win32/tooltips.h"

#include <commctrl.h>

#include <optional>
#include <string>

#include "app/form/form_layout.h"
#include "app/model/main_window.h"
#include "app/text/design_text.h"
#include "app/text/field_tooltip.h"
#include "app/win32/control_ids.h"
#include "app/win32/dpi.h"
#include "app/win32/pointer_casts.h"
#include "app/win32/wide_text.h"

namespace rescalc::win32 {
namespace {

// The field whose control is `control`, known by its id.
std::optional<Field> FieldOf(HWND control) noexcept {
  const auto specs = FormControls();
  const std::optional<std::size_t> index = LayoutIndexOf(GetDlgCtrlID(control), specs.size());
  if (!index) return std::nullopt;
  return specs[*index].field;
}

}  // namespace

void FieldTooltips::Create(HWND owner, HINSTANCE instance,
                           const std::vector<HWND>& controls) noexcept {
  if (tooltip_ != nullptr) return;
  tooltip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                             WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                             CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr, instance, nullptr);
  if (tooltip_ == nullptr) return;
  // A maximum width makes the tip break its text into lines: at each
  // line break and where a long description reaches the width.
  SendMessageW(tooltip_, TTM_SETMAXTIPWIDTH, 0,
               TwipsToPixels(kToolTipWidthTwips, WindowDpi(owner)));
  const auto specs = FormControls();
  for (std::size_t i = 0; i < specs.size() && i < controls.size(); ++i) {
    if (!specs[i].field) continue;
    // The tool is the field's window; the tooltip watches its mouse
    // messages itself (TTF_SUBCLASS) and asks the owner for the text.
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = owner;
    tool.uId = reinterpret_cast<UINT_PTR>(controls[i]);
    tool.lpszText = LPSTR_TEXTCALLBACKW;
    SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  }
}

bool FieldTooltips::AnswerTextRequest(NMHDR& header, const MainWindow& model) {
  if (tooltip_ == nullptr || header.hwndFrom != tooltip_ || header.code != TTN_GETDISPINFOW) {
    return false;
  }
  // NMHDR is the first member of the notification the tooltip sent.
  auto& request = reinterpret_cast<NMTTDISPINFOW&>(header);
  request.hinst = nullptr;
  request.szText[0] = L'\0';
  request.lpszText = request.szText;
  const std::optional<Field> field = FieldOf(PointerFrom<HWND>(header.idFrom));
  if (!field) return true;
  text_ = ToWide(text::FieldToolTip(*field, model.AllFieldTexts()));
  request.lpszText = text_.data();
  return true;
}

}  // namespace rescalc::win32
