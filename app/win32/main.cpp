// The entry point of the Windows program.

#include <windows.h>
#include <commctrl.h>

#include "app/win32/form1.h"

// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name): the SDK names them its way
int WINAPI wWinMain(HINSTANCE instance, HINSTANCE /*previous*/, PWSTR /*command_line*/, int show) {
  // DLLs are never loaded from the current directory.
  SetDllDirectoryW(L"");

  INITCOMMONCONTROLSEX common_controls{sizeof common_controls, ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&common_controls);
  int exit_code = 1;
  try {
    rescalc::win32::Form1 form(instance);
    if (form.Create(show)) {
      MSG message{};
      BOOL got = 0;
      while ((got = GetMessageW(&message, nullptr, 0, 0)) != 0 && got != -1) {
        if (form.PreTranslateMessage(&message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
      }
      exit_code = got == -1 ? 1 : static_cast<int>(message.wParam);
    }
  } catch (...) {
    // Only running out of memory before the window exists gets here.
  }
  return exit_code;
}
