// Reads a menu of the process it is loaded into, for form1_driver. A
// menu handle is only usable in the process that made the menu under
// Wine (on Windows any process may read it), so the driver loads this DLL
// into rescalc.exe and runs ReadMenu there on a thread of its own
// (CreateRemoteThread), with a MenuReading in rescalc.exe's memory that
// it writes before and reads after.

#include "tests/win32/menu_reader.h"

#include <windows.h>

namespace {

// Appends the items of `menu` and, after each submenu's item, the
// submenu's items one level deeper.
void Read(HMENU menu, int depth, MenuReading& reading) {
  const int count = GetMenuItemCount(menu);
  for (int i = 0; i < count && reading.count < kMaxMenuItems; ++i) {
    MenuReadingItem& item = reading.items[reading.count];
    MENUITEMINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_STRING;
    info.dwTypeData = item.caption;
    info.cch = kMaxMenuCaption - 1;
    if (GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &info) == FALSE) {
      reading.error = GetLastError();
      return;
    }
    item.depth = depth;
    item.type = info.fType;
    item.state = info.fState;
    item.id = info.wID;
    item.has_submenu = info.hSubMenu != nullptr;
    ++reading.count;
    if (info.hSubMenu != nullptr) Read(info.hSubMenu, depth + 1, reading);
  }
}

}  // namespace

extern "C" __declspec(dllexport) DWORD WINAPI ReadMenu(void* parameter) {
  auto& reading = *static_cast<MenuReading*>(parameter);
  reading.count = 0;
  reading.error = 0;
  if (GetMenuItemCount(reading.menu) < 0) {
    reading.error = GetLastError() != 0 ? GetLastError() : ERROR_INVALID_MENU_HANDLE;
    return 1;
  }
  Read(reading.menu, 0, reading);
  return reading.error == 0 ? 0 : 1;
}
