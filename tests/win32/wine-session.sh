#!/usr/bin/env bash
# A private Wine session for the Windows build's tests: its own Wine prefix
# inside the build directory and its own Xvfb display, so that the tests
# run the same on a machine where Wine has never run.
#
#   wine-session.sh BUILD_DIR start        create the prefix if needed, start Xvfb and wineserver
#   wine-session.sh BUILD_DIR run CMD...   run CMD (a Windows program and its
#                                          arguments) under Wine in the session
#   wine-session.sh BUILD_DIR native CMD...  run CMD (a Linux program) with the
#                                          session's display and Wine prefix
#   wine-session.sh BUILD_DIR stop         end wineserver and Xvfb
#
# Every wait is bounded. Programs started in the session never hold the
# caller's output open (ctest would wait for them): their output goes to a
# file, which is printed when the command ends.
set -uo pipefail

build=$(cd "${1:?build directory}" && pwd)
action=${2:?start, run or stop}
shift 2

state="$build/wine-session"
export WINEPREFIX="$build/wineprefix"
export WINEARCH=win32
export WINEDEBUG=${WINEDEBUG:--all}
# No Mono or Gecko: nothing here needs them, and without them wineboot
# would offer to download them.
export WINEDLLOVERRIDES="mscoree,mshtml="
unset WINESERVER WINELOADER

log() { printf 'wine-session: %s\n' "$*" >&2; }
# shellcheck source=../../tools/lib/xvfb.sh
source "$(dirname "$0")/../../tools/lib/xvfb.sh"

# Runs a Wine command with a time limit, its output through a file.
run_bounded() {
  local limit=$1; shift
  local out
  out=$(mktemp "$state/out.XXXXXX")
  timeout -k 10 "$limit" "$@" </dev/null >"$out" 2>&1
  local rc=$?
  cat "$out"; rm -f "$out"
  [ $rc -eq 124 ] && log "timed out after ${limit}s: $*"
  return $rc
}

case $action in
  start)
    mkdir -p "$state"
    xvfb_running "$state" || xvfb_start "$state" || exit 1
    xvfb_use "$state"
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
      log "creating the Wine prefix (first run takes a while)"
      run_bounded 600 wineboot -i || { log "wineboot failed"; exit 1; }
      # Windows falls back from its UI fonts to a Chinese one through font
      # links; a new Wine prefix has none, and would draw the captions as
      # empty boxes.
      for font in Tahoma "MS Shell Dlg" "MS Shell Dlg 2" "Microsoft Sans Serif" "Segoe UI"; do
        run_bounded 60 wine reg add \
          'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink' \
          /v "$font" /t REG_MULTI_SZ /d 'wqy-microhei.ttc,WenQuanYi Micro Hei' /f >/dev/null
      done
      run_bounded 60 wineserver -w
    fi
    # Wine draws the caption buttons (minimize, close) with glyphs of its
    # Marlett font. Debian's fonts-wine installs it where this Wine does
    # not look, so a prefix without it shows the glyphs' letters; the
    # system's fonts folder of the prefix is where every Wine looks.
    for font in marlett.ttf; do
      for dir in /usr/share/wine/fonts /usr/lib/wine/fonts /usr/share/fonts/truetype/wine; do
        if [ -f "$dir/$font" ]; then
          [ -f "$WINEPREFIX/drive_c/windows/Fonts/$font" ] ||
            cp "$dir/$font" "$WINEPREFIX/drive_c/windows/Fonts/$font"
          break
        fi
      done
    done
    # The tests put their own calc.exe on PATH; Wine's own must not be
    # found first in the system directory.
    rm -f "$WINEPREFIX/drive_c/windows/system32/calc.exe" \
          "$WINEPREFIX/drive_c/windows/syswow64/calc.exe"
    # A persistent wineserver (ended by "stop", or 60 s after the last
    # program if stop never comes), started with its output in a file.
    # One left from an earlier session (which makes -p fail) is replaced.
    if ! run_bounded 30 wineserver -p60; then
      run_bounded 30 wineserver -k
      run_bounded 30 wineserver -w
      run_bounded 30 wineserver -p60 || { log "wineserver did not start"; exit 1; }
    fi
    ;;
  run|native)
    xvfb_running "$state" || { log "no session: run '$0 $build start' first"; exit 1; }
    xvfb_use "$state"
    # "winpath:/unix/path" becomes the Windows path (drive Z: is the root).
    args=()
    for arg in "$@"; do
      if [[ $arg == winpath:/* ]]; then
        arg=${arg#winpath:}
        arg="Z:${arg//\//\\}"
      fi
      args+=("$arg")
    done
    [ "$action" = run ] && args=(wine "${args[@]}")
    run_bounded "${RESCALC_WINE_TIMEOUT:-240}" "${args[@]}"
    ;;
  stop)
    [ -d "$state" ] || exit 0
    run_bounded 30 wineserver -k
    xvfb_stop "$state"
    exit 0
    ;;
  *)
    log "unknown action: $action"; exit 2
    ;;
esac
