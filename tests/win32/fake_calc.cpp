// Stands in for calc.exe in the tests. It appends one line to the file
// named by RESCALC_FAKE_CALC_LOG: the startup flags and show state it was
// given and its own path, so the test sees how it was started and which
// copy ran. Then it stays running until the test signals the event named
// by RESCALC_FAKE_CALC_RELEASE (at most 30 s), so that the test can see
// that the program which started it did not wait for it.

#include <windows.h>

#include <string>

namespace {

std::wstring Environment(const wchar_t* name) {
  wchar_t buffer[1024];
  const DWORD length = GetEnvironmentVariableW(name, buffer, 1024);
  return length > 0 && length < 1024 ? std::wstring(buffer, length) : std::wstring();
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  GetStartupInfoW(&startup);
  wchar_t self[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, self, MAX_PATH);

  const std::wstring line = std::to_wstring(startup.dwFlags & STARTF_USESHOWWINDOW) + L" " +
                            std::to_wstring(startup.wShowWindow) + L" " + self + L"\n";
  const std::wstring log = Environment(L"RESCALC_FAKE_CALC_LOG");
  if (!log.empty()) {
    const HANDLE file = CreateFileW(log.c_str(), FILE_APPEND_DATA,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
      DWORD written = 0;
      WriteFile(file, line.data(), static_cast<DWORD>(line.size() * sizeof(wchar_t)), &written,
                nullptr);
      CloseHandle(file);
    }
  }
  const std::wstring release = Environment(L"RESCALC_FAKE_CALC_RELEASE");
  if (!release.empty()) {
    const HANDLE event = CreateEventW(nullptr, TRUE, FALSE, release.c_str());
    if (event != nullptr) {
      WaitForSingleObject(event, 30000);
      CloseHandle(event);
    }
  }
  return 0;
}
