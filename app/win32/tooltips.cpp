#include "app/win32/tooltips.h"

#include <commctrl.h>

#include <string>

#include "app/form_layout.h"
#include "app/ui_text.h"
#include "app/win32/dpi.h"
#include "app/win32/wide_text.h"

namespace rescalc::win32 {
namespace {

// Long descriptions wrap at this width (in twips, like the layout).
constexpr int kTipWidthTwips = 4500;

}  // namespace

void FieldTooltips::Create(HWND owner, HINSTANCE instance,
                           const std::vector<HWND>& controls) noexcept {
  if (tooltip_ != nullptr) return;
  tooltip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                             WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                             CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr, instance, nullptr);
  if (tooltip_ == nullptr) return;
  SendMessageW(tooltip_, TTM_SETMAXTIPWIDTH, 0, TwipsToPixels(kTipWidthTwips, WindowDpi(owner)));
  const auto specs = FormControls();
  for (std::size_t i = 0; i < specs.size() && i < controls.size(); ++i) {
    if (!specs[i].field) continue;
    const std::u16string_view description = text::FieldDescription(*specs[i].field);
    if (description.empty()) continue;
    // The tool is the field's window; the tooltip watches its mouse
    // messages itself (TTF_SUBCLASS) and keeps a copy of the text.
    std::wstring tip = ToWide(description);
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = owner;
    tool.uId = reinterpret_cast<UINT_PTR>(controls[i]);
    tool.lpszText = tip.data();
    SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  }
}

}  // namespace rescalc::win32
