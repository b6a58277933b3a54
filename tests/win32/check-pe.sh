#!/usr/bin/env bash
# Static checks of the Windows build's binaries, with mingw's objdump.
#
#   check-pe.sh imports OBJDUMP EXE       only Windows' own DLLs; ASLR and DEP on
#   check-pe.sh sse OBJDUMP LIBRARY...    no x87 arithmetic in the program's own code
set -uo pipefail
check=${1:?imports or sse}
objdump=${2:?objdump}
shift 2

case $check in
  imports)
    exe=${1:?executable}
    headers=$("$objdump" -p "$exe") || exit 1
    status=0
    # DLLs that ship with every Windows; a runtime DLL (libstdc++-6.dll,
    # libgcc_s_dw2-1.dll, libwinpthread-1.dll) would have to sit beside the exe.
    allowed='^(kernel32|user32|gdi32|comctl32|comdlg32|ole32|oleaut32|msvcrt|advapi32|shell32|shlwapi|uxtheme|version|windowscodecs)\.dll$'
    while read -r dll; do
      echo "imports $dll"
      if ! tr '[:upper:]' '[:lower:]' <<<"$dll" | grep -Eq "$allowed"; then
        echo "FAIL: $exe imports $dll, which is not part of Windows"; status=1
      fi
    done < <(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$headers")
    for flag in DYNAMIC_BASE NX_COMPAT; do
      grep -q "$flag" <<<"$headers" || { echo "FAIL: $exe lacks $flag"; status=1; }
    done
    # A 32-bit image can move (ASLR) only with its relocations.
    "$objdump" -h "$exe" | grep -q '\.reloc' || { echo "FAIL: $exe has no relocations"; status=1; }
    exit $status
    ;;
  sse)
    # With -mfpmath=sse doubles are computed in SSE2 registers; x87 code
    # remains only to pass a double return value in st(0) (fld/fstp).
    # An x87 arithmetic instruction means the flag did not reach the code.
    found=$("$objdump" -d --no-show-raw-insn "$@" |
      grep -E '^[[:space:]]*[0-9a-f]+:[[:space:]]+f(i?(add|sub|subr|mul|div|divr)p?|sqrt|prem1?|scale|rndint)[[:space:]]' )
    sse=$("$objdump" -d --no-show-raw-insn "$@" | grep -cE '[[:space:]](add|sub|mul|div)sd[[:space:]]')
    echo "SSE2 double arithmetic instructions: $sse"
    [ "$sse" -gt 0 ] || { echo "FAIL: no SSE2 double arithmetic found"; exit 1; }
    if [ -n "$found" ]; then
      echo "FAIL: x87 arithmetic in the program's code:"; echo "$found" | head -20; exit 1
    fi
    ;;
  *)
    echo "unknown check: $check"; exit 2
    ;;
esac
