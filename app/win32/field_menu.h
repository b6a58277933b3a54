#pragma once

// The context menu of Form1's fields, in place of the edit control's own:
// the standard edit commands in Chinese, each enabled and working as in
// the control's menu, then for a resistance field the standard values
// that can replace its number (app/text/standard_value_text.h), and for a
// divider field or 结果 the submenu of standard pairs (app/text/design_text.h),
// for R1A, R1B, R1 and R2 the 串并联组合 (app/text/combination_text.h),
// and where the tooltip holds figures, 复制数据, which copies them.
// The menu is built each time it opens and destroyed when it closes.

#include <windows.h>

#include <optional>
#include <string_view>

#include "app/text/standard_value_text.h"
#include "calc/field.h"
#include "calc/standard_values.h"

namespace rescalc::win32 {

// What the user chose from a field's menu for the model to apply: a
// standard value of `series` (MainWindow::ApplyStandardValue), its
// standard pair (MainWindow::ApplyStandardPair) or its combination
// (MainWindow::ApplyCombination).
struct FieldMenuChoice {
  enum class Kind { StandardValue, Pair, Combination };
  StandardSeries series;
  Kind kind = Kind::StandardValue;
};

// Focuses `edit`, the control of `field`, opens its menu, owned by
// `owner`, and waits for the user's choice. `at` is WM_CONTEXTMENU's
// point in screen coordinates, or (-1, -1) when the keyboard asked for
// the menu: it then opens under the caret. The menu is built from the
// fields' `texts` before it opens, which are not read after. An edit
// command is run on the control here, and its change reaches the model
// through EN_CHANGE, as typing does; a standard value or pair is returned
// for the caller to apply through the model. Nothing is returned for an
// edit command or when the menu was closed without a choice.
[[nodiscard]] std::optional<FieldMenuChoice> TrackFieldMenu(HWND owner, HWND edit, Field field,
                                                            const FieldTexts& texts, LPARAM at);

}  // namespace rescalc::win32
