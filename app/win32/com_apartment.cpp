#include "app/win32/com_apartment.h"

#include <objbase.h>

#include <array>
#include <string>

namespace rescalc::win32 {
namespace {

template <typename Fn>
Fn Function(HMODULE module, const char* name) noexcept {
  // Casting through void* keeps GCC from warning about the function type.
  return reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

// A DLL from the system directory, never from anywhere else.
HMODULE LoadSystemLibrary(const wchar_t* name) noexcept {
  std::array<wchar_t, MAX_PATH> directory{};
  const UINT length = GetSystemDirectoryW(directory.data(), MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return nullptr;
  try {
    const std::wstring path = std::wstring(directory.data(), length) + L'\\' + name;
    return LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
  } catch (...) {
    return nullptr;
  }
}

}  // namespace

ComApartment::ComApartment(DWORD model) noexcept : ole32_(LoadSystemLibrary(L"ole32.dll")) {
  if (ole32_ == nullptr) return;
  const auto initialize = Function<CoInitializeExFn>(ole32_, "CoInitializeEx");
  uninitialize_ = Function<CoUninitializeFn>(ole32_, "CoUninitialize");
  create_instance_ = Function<CoCreateInstanceFn>(ole32_, "CoCreateInstance");
  entered_ = initialize != nullptr && uninitialize_ != nullptr && create_instance_ != nullptr &&
             SUCCEEDED(initialize(nullptr, model));
}

ComApartment::~ComApartment() {
  // The library stays loaded: what COM loaded through it may still use it.
  if (entered_) uninitialize_();
}

HRESULT ComApartment::CreateInstance(REFCLSID clsid, REFIID iid, void** object) const noexcept {
  if (!entered_) return E_FAIL;
  return create_instance_(clsid, nullptr, CLSCTX_INPROC_SERVER, iid, object);
}

}  // namespace rescalc::win32
