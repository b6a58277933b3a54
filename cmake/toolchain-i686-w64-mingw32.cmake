# Cross-compiles for 32-bit x86 Windows with Debian's mingw-w64
# (g++-mingw-w64-i686). The result runs on 32-bit and 64-bit Windows.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)

set(RESCALC_MINGW_TRIPLET i686-w64-mingw32)
set(CMAKE_C_COMPILER ${RESCALC_MINGW_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${RESCALC_MINGW_TRIPLET}-g++)
set(CMAKE_RC_COMPILER ${RESCALC_MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${RESCALC_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# All code of this build does its double arithmetic in SSE2 registers.
# The x87 unit would keep intermediates in 80-bit registers: results rounded
# twice, and a step that overflows a double could survive in the register.
# UNICODE selects the wide-character Win32 API throughout.
set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse -DUNICODE -D_UNICODE")
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse -DUNICODE -D_UNICODE")

# Static runtime: no libgcc, libstdc++ or winpthread DLL beside the
# executables. ASLR (relocatable image) and DEP are switched on explicitly.
# -municode (wmain/wWinMain entry points) is a per-target link option,
# since CMake's own compiler checks link a plain main().
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -Wl,--dynamicbase -Wl,--nxcompat")

# Release executables carry no symbol tables.
set(CMAKE_EXE_LINKER_FLAGS_RELEASE_INIT "-s")
