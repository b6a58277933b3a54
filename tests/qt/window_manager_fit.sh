#!/usr/bin/env bash
# Form1 under a real window manager (openbox) on a 1024 x 768 screen at
# QT_SCALE_FACTOR=2, where its framed window (382 logical pixels of client
# area on a 384-pixel-high screen) cannot fit whole: on every start the
# frame's top must be at the screen's top and its left edge on the screen,
# so that the title bar can be reached. The program is started STARTS
# times (30 by default), enough for a race that loses one start in ten.
#   window_manager_fit.sh RESCALC [STARTS]
set -euo pipefail
program=$1
starts=${2:-30}

work=$(mktemp -d)
xvfb_pid= wm_pid= app_pid=
# A process may be gone already: its kill fails, and under set -e that must
# not end the clean-up before Xvfb is stopped.
cleanup() {
  for pid in $app_pid $wm_pid $xvfb_pid; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(cat "$work/display")" XDG_RUNTIME_DIR=$work/runtime HOME=$work
mkdir -m 700 "$XDG_RUNTIME_DIR"

openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
# The window manager is up once it names itself on the root window.
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.05
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || {
  echo "openbox did not start" >&2
  cat "$work/openbox.log" >&2
  exit 1
}

# "X Y" of the top-left corner of a window, in screen pixels.
corner() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
                           END {print x, y}'
}

# In the sanitizer build: libxkbcommon-x11 hands strndup a name that is
# not NUL-terminated, which strict_string_checks reports as an overflow
# on every start under xcb.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}strict_string_checks=0

failed=0
for start in $(seq "$starts"); do
  QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=2 QT_ENABLE_HIGHDPI_SCALING=1 "$program" &
  app_pid=$!
  client=$(timeout 20 xdotool search --sync --all --onlyvisible --pid "$app_pid" --class '^rescalc$' |
    head -1)
  [ -n "$client" ] || { echo "start $start: the window did not appear" >&2; exit 1; }
  # Framed: the window manager has reparented the window into its frame
  # and said how large the frame is.
  for _ in $(seq 100); do
    xprop -id "$client" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '=' && break
    sleep 0.05
  done
  # Time for the program to see its frame and move; a misplaced frame
  # stays where it is for good.
  sleep 0.5
  frame=$(xwininfo -tree -id "$client" | awk '/Parent window id/ {print $4}')
  read -r x y < <(corner "$frame")
  if [ "$y" -ne 0 ] || [ "$x" -lt 0 ]; then
    echo "start $start: frame at $x,$y, not at the screen's top with its left edge on it"
    failed=$((failed + 1))
  fi
  kill "$app_pid"
  wait "$app_pid" 2>/dev/null || true
  app_pid=
  # The next start's window may get the same id: wait until this one is gone.
  for _ in $(seq 100); do
    xwininfo -id "$client" >/dev/null 2>&1 || break
    sleep 0.05
  done
done
echo "$((starts - failed)) of $starts starts with the frame's top at the screen's top"
[ "$failed" -eq 0 ]
