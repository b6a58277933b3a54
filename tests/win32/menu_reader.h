#pragma once

// What menu_reader.dll reads of a menu in the process it is loaded into,
// laid out the same in form1_driver and in the DLL (both 32-bit builds of
// one compiler), so that the driver can copy it across processes.

#include <windows.h>

inline constexpr int kMaxMenuItems = 64;
inline constexpr int kMaxMenuCaption = 128;

struct MenuReadingItem {
  int depth;   // 0 for the menu's own items, 1 for a submenu's
  UINT type;   // MFT_*
  UINT state;  // MFS_*
  UINT id;
  BOOL has_submenu;  // its items follow it, one level deeper
  wchar_t caption[kMaxMenuCaption];
};

struct MenuReading {
  HMENU menu;  // set by the driver
  int count;   // the rest is set by ReadMenu
  DWORD error;
  MenuReadingItem items[kMaxMenuItems];
};
