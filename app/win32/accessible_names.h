#pragma once

// Accessible names of Form1's controls, from the layout table: a field is
// named after the label under it, each "计算" button after its group. They
// are annotations of the standard controls (Dynamic Annotation), which a
// screen reader gets through the controls' own accessible objects.

#include <windows.h>

#include <vector>

namespace rescalc::win32 {

class ComApartment;

// Names the controls (by place in FormControls()) through the calling
// thread's apartment `com`; loads the accessibility DLL. S_OK if every name
// was set, else the first failure.
HRESULT SetAccessibleNames(const ComApartment& com, const std::vector<HWND>& controls) noexcept;

}  // namespace rescalc::win32
