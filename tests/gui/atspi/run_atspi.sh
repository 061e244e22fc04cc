#!/usr/bin/env bash
# The window as assistive technology sees it: on a display of its own
# (Xvfb) and an accessibility bus of its own (dbus-run-session), an AT-SPI
# client walks every page in every language, then does a task with key
# events alone; the simulated mouse must hold what the task set.
# Usage: run_atspi.sh VELTRAX VELTRAXCTL
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if [[ "${1:-}" != --inner ]]; then
  # The client needs the system's Python, where Debian's pyatspi lives.
  if [[ ! -x /usr/bin/python3 ]] || ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
    echo "FAIL: needs /usr/bin/python3 with python3-pyatspi and gir1.2-atspi-2.0 (scripts/packages.txt)" >&2
    exit 1
  fi
  for tool in Xvfb xdotool dbus-run-session; do
    command -v "$tool" >/dev/null || { echo "FAIL: needs $tool (scripts/packages.txt)" >&2; exit 1; }
  done
  exec dbus-run-session -- bash "$0" --inner "$@" 2> >(grep -v '^dbus-daemon' >&2)
fi
shift
veltrax=$1
veltraxctl=$2

run=$(mktemp -d)
xvfb=""
app=""
cleanup() {
  [[ -n "$app" ]] && kill "$app" 2>/dev/null
  [[ -n "$xvfb" ]] && kill "$xvfb" 2>/dev/null
  rm -rf "$run"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$run/display" 2>"$run/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [[ -s "$run/display" ]] && break; sleep 0.1; done
[[ -s "$run/display" ]] || { echo "FAIL: Xvfb did not start" >&2; cat "$run/xvfb.log" >&2; exit 1; }

export DISPLAY=":$(cat "$run/display")"
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 GSETTINGS_BACKEND=memory
export XDG_DATA_HOME="$run/data" XDG_CONFIG_HOME="$run/config" XDG_CACHE_HOME="$run/cache" XDG_STATE_HOME="$run/state"
export XDG_RUNTIME_DIR="$run/runtime"
mkdir -m 700 -p "$XDG_RUNTIME_DIR"

# One run of the window with a client: $1 the client's command, the rest
# the window's options.
with_window() {
  local command=$1
  shift
  "$veltrax" "$@" >"$run/veltrax.log" 2>&1 &
  app=$!
  if ! /usr/bin/python3 "$here/atspi_client.py" "$command" veltrax "$@"; then
    cat "$run/veltrax.log" >&2
    exit 1
  fi
}

echo "== every page in every language, the engineer page too"
with_window walk --engineer "--simulate=$run/walk.bin"
kill "$app" && wait "$app" 2>/dev/null || true
app=""

echo "== the keyboard alone"
state="$run/mouse.bin"
with_window keyboard "--simulate=$state"
# Closing the window keeps the simulated mouse's memory in its state file.
for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$app" 2>/dev/null; then echo "FAIL: the window did not close" >&2; exit 1; fi
app=""
"$veltraxctl" "--simulate=$state" show --json >"$run/show.json"
/usr/bin/python3 - "$run/show.json" <<'PY'
import json, sys
shown = json.load(open(sys.argv[1]))
button = shown["buttons"]["A"][2]
dpi = shown["dpi"]["values"][1]
print("the mouse holds: button 3 %s (%s), DPI level 2 %d" % (button["name"], button["code"], dpi))
if button["code"] != "010400" or dpi != 2000:
    sys.exit("FAIL: the mouse does not hold what the keyboard set")
PY
echo "PASS"
