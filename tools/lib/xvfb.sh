# A private Xvfb display for the scripts and tests that need an X server:
# one start-up, one wait and one stop, with the display's number and the
# server's pid kept in a directory of the caller's.
#
#   xvfb_start DIR    start Xvfb on a free display, export DISPLAY
#   xvfb_use DIR      export DISPLAY for the Xvfb started in DIR
#   xvfb_running DIR  true while that Xvfb runs
#   xvfb_stop DIR     end it (waits at most 5 s, then kills it)
# shellcheck shell=bash

xvfb_running() {
  [ -s "$1/xvfb.pid" ] && kill -0 "$(cat "$1/xvfb.pid")" 2>/dev/null && [ -s "$1/display" ]
}

xvfb_use() {
  DISPLAY=":$(head -n1 "$1/display" | tr -dc 0-9)"
  export DISPLAY
}

xvfb_start() {
  local dir=$1
  mkdir -p "$dir"
  rm -f "$dir/display" "$dir/xvfb.pid"
  # Xvfb picks a free display and writes its number to fd 3. In a session
  # of its own, it outlives the process group of whoever started it (a
  # test fixture) until xvfb_stop.
  setsid Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset \
    </dev/null >"$dir/xvfb.log" 2>&1 3>"$dir/display" &
  echo $! >"$dir/xvfb.pid"
  for _ in $(seq 200); do
    if [ -s "$dir/display" ]; then
      xvfb_use "$dir"
      return 0
    fi
    kill -0 "$(cat "$dir/xvfb.pid")" 2>/dev/null || break
    sleep 0.05
  done
  echo "Xvfb did not start:" >&2
  cat "$dir/xvfb.log" >&2
  return 1
}

xvfb_stop() {
  local dir=$1 pid
  [ -s "$dir/xvfb.pid" ] || return 0
  pid=$(cat "$dir/xvfb.pid")
  kill "$pid" 2>/dev/null || true
  # Reaped here if this shell started it; otherwise waited for below.
  wait "$pid" 2>/dev/null || true
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -9 "$pid" 2>/dev/null || true
  rm -f "$dir/xvfb.pid" "$dir/display"
  return 0
}
