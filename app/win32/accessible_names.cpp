#include "app/win32/accessible_names.h"

// The GUIDs of oleacc.h are defined here, so that the program needs no
// import library of the accessibility DLL: COM loads it when it is asked.
#include <initguid.h>
#include <oleacc.h>

#include <string>

#include "app/form/form_layout.h"
#include "app/win32/com_apartment.h"
#include "app/win32/wide_text.h"

namespace rescalc::win32 {

HRESULT SetAccessibleNames(const ComApartment& com, const std::vector<HWND>& controls) noexcept {
  ComRef<IAccPropServices> services;
  HRESULT result = com.CreateInstance(CLSID_AccPropServices, IID_IAccPropServices,
                                      reinterpret_cast<void**>(services.Out()));
  if (FAILED(result)) return result;
  const auto specs = FormControls();
  for (std::size_t i = 0; i < specs.size() && i < controls.size(); ++i) {
    if (specs[i].accessible_name.empty()) continue;
    try {
      const std::wstring name = ToWide(specs[i].accessible_name);
      const HRESULT set = services->SetHwndPropStr(controls[i], static_cast<DWORD>(OBJID_CLIENT),
                                                   CHILDID_SELF, PROPID_ACC_NAME, name.c_str());
      if (FAILED(set) && SUCCEEDED(result)) result = set;
    } catch (...) {
      result = E_OUTOFMEMORY;
    }
  }
  return result;
}

}  // namespace rescalc::win32
