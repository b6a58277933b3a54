#pragma once

// COM on one thread, with the COM library (ole32.dll) loaded when it is
// first needed rather than when the program starts: only the accessible
// names need it, once a client asks for them, and nothing on the window's
// start waits for it.

#include <windows.h>

namespace rescalc::win32 {

class ComApartment {
 public:
  // Enters an apartment of `model` (COINIT_*) on the calling thread.
  explicit ComApartment(DWORD model) noexcept;
  ComApartment(const ComApartment&) = delete;
  ComApartment& operator=(const ComApartment&) = delete;
  // Leaves the apartment; to be destroyed on the thread that made it.
  ~ComApartment();

  // True if the thread is in the apartment.
  [[nodiscard]] bool ok() const noexcept { return entered_; }

  // CoCreateInstance of an in-process server; E_FAIL outside an apartment.
  HRESULT CreateInstance(REFCLSID clsid, REFIID iid, void** object) const noexcept;

 private:
  using CoInitializeExFn = HRESULT(WINAPI*)(void*, DWORD);
  using CoUninitializeFn = void(WINAPI*)();
  using CoCreateInstanceFn = HRESULT(WINAPI*)(REFCLSID, IUnknown*, DWORD, REFIID, void**);

  HMODULE ole32_ = nullptr;  // never freed
  CoUninitializeFn uninitialize_ = nullptr;
  CoCreateInstanceFn create_instance_ = nullptr;
  bool entered_ = false;
};

// Holds one COM interface pointer and releases it.
template <typename Interface>
class ComRef {
 public:
  ComRef() = default;
  ComRef(const ComRef&) = delete;
  ComRef& operator=(const ComRef&) = delete;
  ~ComRef() {
    if (pointer_ != nullptr) pointer_->Release();
  }
  Interface** Out() noexcept { return &pointer_; }
  Interface* operator->() const noexcept { return pointer_; }
  [[nodiscard]] Interface* Get() const noexcept { return pointer_; }

 private:
  Interface* pointer_ = nullptr;
};

}  // namespace rescalc::win32
