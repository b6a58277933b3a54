#pragma once

// Resource identifiers, shared by rescalc.rc and the code (and by the
// test driver, which reads the resources back from the executable).
#define IDI_APP 1
#define IDR_BACKGROUND 100
