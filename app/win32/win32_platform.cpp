#include "app/win32/win32_platform.h"

#include <array>
#include <string>

#include "app/win32/wide_text.h"

namespace rescalc::win32 {
namespace {

bool IsAbsoluteDirectory(std::wstring_view directory) noexcept {
  const bool drive = directory.size() >= 3 && directory[1] == L':' &&
                     (directory[2] == L'\\' || directory[2] == L'/');
  const bool unc = directory.size() >= 3 && directory.substr(0, 2) == L"\\\\";
  return drive || unc;
}

std::wstring Environment(const wchar_t* name) {
  std::wstring value(256, L'\0');
  for (;;) {
    const DWORD length =
        GetEnvironmentVariableW(name, value.data(), static_cast<DWORD>(value.size()));
    if (length < value.size()) {
      value.resize(length);
      return value;
    }
    value.resize(length);  // too small: `length` includes the terminator
  }
}

// The directories searched for a program started by bare name: the
// system directory, the Windows directory and the absolute entries of
// PATH, in that order. The current directory is not among them, so a
// program of the same name planted there is never started; a relative
// PATH entry (such as ".") would name it, and is left out too.
std::wstring SearchDirectories() {
  std::wstring directories;
  const auto add = [&directories](std::wstring_view directory) {
    if (directory.empty() || directory.find(L';') != std::wstring_view::npos) return;
    if (!directories.empty()) directories += L';';
    directories += directory;
  };
  std::array<wchar_t, MAX_PATH> buffer{};
  UINT length = GetSystemDirectoryW(buffer.data(), MAX_PATH);
  if (length > 0 && length < MAX_PATH) add({buffer.data(), length});
  length = GetWindowsDirectoryW(buffer.data(), MAX_PATH);
  if (length > 0 && length < MAX_PATH) add({buffer.data(), length});

  const std::wstring path = Environment(L"PATH");
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find(L';', start);
    if (end == std::wstring::npos) end = path.size();
    std::wstring_view entry(path.data() + start, end - start);
    while (!entry.empty() && entry.front() == L' ') entry.remove_prefix(1);
    while (!entry.empty() && entry.back() == L' ') entry.remove_suffix(1);
    if (entry.size() >= 2 && entry.front() == L'"' && entry.back() == L'"') {
      entry = entry.substr(1, entry.size() - 2);
    }
    if (IsAbsoluteDirectory(entry)) add(entry);
    start = end + 1;
  }
  return directories;
}

// The full path of `program` in SearchDirectories(), or empty.
std::wstring FindProgram(const std::wstring& program) {
  const std::wstring directories = SearchDirectories();
  std::wstring found(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = SearchPathW(directories.c_str(), program.c_str(), nullptr,
                                     static_cast<DWORD>(found.size()), found.data(), nullptr);
    if (length == 0) return {};
    if (length < found.size()) {
      found.resize(length);
      return found;
    }
    found.resize(length);
  }
}

// The failure to start `program`, from a Windows error code.
ProgramStartError StartError(std::u16string_view program, DWORD error) {
  using Reason = ProgramStartError::Reason;
  const auto reason = [error] {
    switch (error) {
      case ERROR_FILE_NOT_FOUND:
      case ERROR_PATH_NOT_FOUND: return Reason::NotFound;
      case ERROR_ACCESS_DENIED: return Reason::AccessDenied;
      case ERROR_BAD_EXE_FORMAT: return Reason::NotAProgram;
      default: return Reason::Failed;
    }
  }();
  return {reason, std::u16string(program), {}, static_cast<long>(error)};
}

}  // namespace

void Win32Platform::StartProgram(std::u16string_view program, ShowState show) {
  const std::wstring name = ToWide(program);
  if (name.empty() || name.find_first_of(L"\\/:") != std::wstring::npos) {
    throw StartError(program, ERROR_INVALID_NAME);  // a bare name only, never a path
  }
  const std::wstring path = FindProgram(name);
  if (path.empty()) {
    throw StartError(program, ERROR_FILE_NOT_FOUND);
  }

  std::wstring command_line = L"\"" + path + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = static_cast<WORD>(show);
  PROCESS_INFORMATION process{};
  if (CreateProcessW(path.c_str(), command_line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                     nullptr, &startup, &process) == FALSE) {
    throw StartError(program, GetLastError());
  }
  // The program runs on its own; nothing waits for it.
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
}

void Win32Platform::ShowAboutWindow() { about_.Show(main_); }

void Win32Platform::EndApplication() {
  // Destroying the main window posts WM_QUIT, which ends the message loop.
  if (main_ != nullptr) DestroyWindow(main_);
}

}  // namespace rescalc::win32
