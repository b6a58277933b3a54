#include "app/win32/field_menu.h"

#include <windowsx.h>

#include <algorithm>
#include <string>

#include "app/text/combination_text.h"
#include "app/text/design_text.h"
#include "app/text/field_tooltip.h"
#include "app/text/standard_value_text.h"
#include "app/text/ui_text.h"
#include "app/win32/wide_text.h"

namespace rescalc::win32 {
namespace {

// The menu's command ids. TrackPopupMenuEx returns 0 when nothing was
// chosen, so every id is above it; a standard value's or pair's id
// carries its series.
enum MenuId : UINT {
  kUndo = 1,
  kCut,
  kCopy,
  kPaste,
  kDelete,
  kSelectAll,
  kCopyFigures,
  kFirstSeries = 0x100,
  kFirstPair = 0x200,
  kFirstCombination = 0x300,
};

UINT SeriesId(StandardSeries series) noexcept { return kFirstSeries + static_cast<UINT>(series); }
UINT PairId(StandardSeries series) noexcept { return kFirstPair + static_cast<UINT>(series); }
UINT CombinationId(StandardSeries series) noexcept {
  return kFirstCombination + static_cast<UINT>(series);
}

// A popup menu that is destroyed with its submenus when it goes.
class PopupMenu {
 public:
  PopupMenu() : menu_(CreatePopupMenu()) {}
  PopupMenu(const PopupMenu&) = delete;
  PopupMenu& operator=(const PopupMenu&) = delete;
  ~PopupMenu() {
    if (menu_ != nullptr) DestroyMenu(menu_);
  }

  [[nodiscard]] HMENU handle() const noexcept { return menu_; }
  // Hands the menu to a parent menu, which destroys it from then on.
  HMENU release() noexcept {
    const HMENU menu = menu_;
    menu_ = nullptr;
    return menu;
  }

 private:
  HMENU menu_;
};

void AppendItem(HMENU menu, UINT id, std::u16string_view caption, bool enabled) {
  const std::wstring text = ToWide(caption);
  AppendMenuW(menu, MF_STRING | (enabled ? MF_ENABLED : MF_GRAYED), id, text.c_str());
}

void AppendSeparator(HMENU menu) { AppendMenuW(menu, MF_SEPARATOR, 0, nullptr); }

// The selected characters of an edit control, from `start` up to `end`.
// (EM_GETSEL's result holds them only up to 65535.)
struct Selection {
  DWORD start = 0;
  DWORD end = 0;
};

Selection SelectionOf(HWND edit) noexcept {
  Selection selection;
  SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&selection.start),
               reinterpret_cast<LPARAM>(&selection.end));
  return selection;
}

// The edit commands, enabled as the edit control enables them in its own
// menu: Undo when there is something to undo, Cut, Copy and Delete with a
// selection, Paste with text on the clipboard, Select All unless the
// whole text (the empty text included) is selected already.
void AppendEditCommands(HMENU menu, HWND edit) {
  const auto [start, end] = SelectionOf(edit);
  const bool selection = start != end;
  const auto length = static_cast<DWORD>(GetWindowTextLengthW(edit));
  AppendItem(menu, kUndo, text::kUndoCaption, SendMessageW(edit, EM_CANUNDO, 0, 0) != 0);
  AppendSeparator(menu);
  AppendItem(menu, kCut, text::kCutCaption, selection);
  AppendItem(menu, kCopy, text::kCopyCaption, selection);
  AppendItem(menu, kPaste, text::kPasteCaption,
             IsClipboardFormatAvailable(CF_UNICODETEXT) != FALSE);
  AppendItem(menu, kDelete, text::kDeleteCaption, selection);
  AppendSeparator(menu);
  AppendItem(menu, kSelectAll, text::kSelectAllCaption, !(start == 0 && end >= length));
}

// The standard values of a resistance field: a greyed heading, E24 and
// E96, and the other series in a submenu.
void AppendStandardValues(HMENU menu, const text::StandardValueMenu& values) {
  AppendItem(menu, 0, text::kStandardValuesTitle, false);
  for (const text::StandardValueEntry& entry : values.section) {
    AppendItem(menu, SeriesId(entry.series), entry.label, entry.enabled);
  }
  PopupMenu others;
  for (const text::StandardValueEntry& entry : values.others) {
    AppendItem(others.handle(), SeriesId(entry.series), entry.label, entry.enabled);
  }
  const std::wstring title = ToWide(text::kOtherSeriesTitle);
  if (AppendMenuW(menu, MF_STRING | MF_POPUP, reinterpret_cast<UINT_PTR>(others.handle()),
                  title.c_str()) != FALSE) {
    others.release();
  }
}

// A submenu of pairs or combinations titled `title`: an entry with a
// series gets the id `id_of` gives it, one without is greyed out.
template <typename Entries, typename IdOf>
void AppendSubmenu(HMENU menu, std::u16string_view title, const Entries& entries, IdOf id_of) {
  PopupMenu submenu;
  for (const auto& entry : entries) {
    AppendItem(submenu.handle(), entry.series ? id_of(*entry.series) : 0, entry.label,
               entry.series.has_value());
  }
  const std::wstring caption = ToWide(title);
  if (AppendMenuW(menu, MF_STRING | MF_POPUP, reinterpret_cast<UINT_PTR>(submenu.handle()),
                  caption.c_str()) != FALSE) {
    submenu.release();
  }
}

// The choice that `id` stands for, if it is a standard value, pair or
// combination.
std::optional<FieldMenuChoice> ChoiceOf(UINT id) noexcept {
  using Kind = FieldMenuChoice::Kind;
  for (const StandardSeries series : kAllStandardSeries) {
    if (id == SeriesId(series)) return FieldMenuChoice{series, Kind::StandardValue};
    if (id == PairId(series)) return FieldMenuChoice{series, Kind::Pair};
    if (id == CombinationId(series)) return FieldMenuChoice{series, Kind::Combination};
  }
  return std::nullopt;
}

// Where the menu opens: at the mouse, or for the keyboard under the
// caret (the control's left end when it has none), inside the control.
POINT MenuPoint(HWND edit, LPARAM at) noexcept {
  if (at != -1) return {GET_X_LPARAM(at), GET_Y_LPARAM(at)};
  RECT client{};
  GetClientRect(edit, &client);
  POINT point{client.left, client.bottom};
  POINT caret{};
  if (GetFocus() == edit && GetCaretPos(&caret) != FALSE && caret.x >= client.left &&
      caret.x < client.right) {
    point.x = caret.x;
  }
  ClientToScreen(edit, &point);
  return point;
}

// Puts `text` on the clipboard as Unicode text for `owner`. A clipboard
// that another program holds open leaves it as it was.
void CopyToClipboard(HWND owner, std::u16string_view text) {
  const std::wstring wide = ToWide(text);
  const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (wide.size() + 1) * sizeof(wchar_t));
  if (memory == nullptr) return;
  bool taken = false;
  if (void* const data = GlobalLock(memory); data != nullptr) {
    std::copy_n(wide.c_str(), wide.size() + 1, static_cast<wchar_t*>(data));
    GlobalUnlock(memory);
    if (OpenClipboard(owner) != FALSE) {
      EmptyClipboard();
      taken = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
      CloseClipboard();
    }
  }
  // The clipboard owns the memory once it has taken it. (cppcheck takes
  // GlobalUnlock for a free; it only releases the lock.)
  // cppcheck-suppress doubleFree
  if (!taken) GlobalFree(memory);
}

void RunEditCommand(HWND edit, UINT id) noexcept {
  switch (id) {
    case kUndo: SendMessageW(edit, EM_UNDO, 0, 0); break;
    case kCut: SendMessageW(edit, WM_CUT, 0, 0); break;
    case kCopy: SendMessageW(edit, WM_COPY, 0, 0); break;
    case kPaste: SendMessageW(edit, WM_PASTE, 0, 0); break;
    case kDelete: SendMessageW(edit, WM_CLEAR, 0, 0); break;
    case kSelectAll: SendMessageW(edit, EM_SETSEL, 0, -1); break;
    default: break;
  }
}

}  // namespace

std::optional<FieldMenuChoice> TrackFieldMenu(HWND owner, HWND edit, Field field,
                                              const FieldTexts& texts, LPARAM at) {
  // As in the control's own menu, the commands work on the field the
  // menu belongs to, which takes the focus.
  if (GetFocus() != edit) SetFocus(edit);
  PopupMenu menu;
  if (menu.handle() == nullptr) return std::nullopt;
  AppendEditCommands(menu.handle(), edit);
  const std::optional<text::StandardValueMenu> values = text::StandardValueMenuFor(field, texts);
  const std::optional<text::PairMenu> pairs = text::PairMenuFor(field, texts);
  const std::optional<text::CombinationMenu> combinations = text::CombinationMenuFor(field, texts);
  if (values || pairs || combinations) AppendSeparator(menu.handle());
  if (values) AppendStandardValues(menu.handle(), *values);
  // The divider's or 结果's pairs, then R1A's, R1B's, R1's or R2's
  // combinations.
  if (pairs) AppendSubmenu(menu.handle(), pairs->title, pairs->entries, PairId);
  if (combinations) {
    AppendSubmenu(menu.handle(), combinations->title, combinations->entries, CombinationId);
  }
  // The tooltip's figures, only where it holds more than its description
  // and hint; Windows text ends its lines with CR LF.
  const bool figures = !text::FieldFigures(field, texts).empty();
  if (figures) {
    AppendSeparator(menu.handle());
    AppendItem(menu.handle(), kCopyFigures, text::kCopyFiguresCaption, true);
  }
  const POINT point = MenuPoint(edit, at);
  // TPM_RETURNCMD: the choice comes back here, so it runs before any
  // message that follows the menu.
  const auto id = static_cast<UINT>(TrackPopupMenuEx(
      menu.handle(), TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD | TPM_NONOTIFY,
      point.x, point.y, owner, nullptr));
  if (const std::optional<FieldMenuChoice> choice = ChoiceOf(id)) return choice;
  if (id == kCopyFigures) {
    CopyToClipboard(owner, text::CopiedFigures(field, texts, u"\r\n"));
    return std::nullopt;
  }
  RunEditCommand(edit, id);
  return std::nullopt;
}

}  // namespace rescalc::win32
