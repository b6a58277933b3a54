#pragma once

// Accessible names of Form1's controls, from the layout table: a field is
// named after the label under it, each "计算" button after its group. They
// are annotations of the standard controls (Dynamic Annotation), which a
// screen reader gets through the controls' own accessible objects.

#include <windows.h>

#include <vector>

namespace rescalc::win32 {

// Names the controls (by place in FormControls()). Needs COM on the calling
// thread; loads the accessibility DLL. S_OK if every name was set, else
// the first failure.
HRESULT SetAccessibleNames(const std::vector<HWND>& controls) noexcept;

}  // namespace rescalc::win32
