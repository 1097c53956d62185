#!/usr/bin/env bash
# The running program as a screen reader sees it: on a private Xvfb display
# and a private D-Bus session with the AT-SPI bus, check.py walks the
# program's accessibility tree.
#
#   run.sh PROGRAM WORK_FOLDER
set -uo pipefail
program=$1
work=$2
here=$(cd "$(dirname "$0")" && pwd)
python=/usr/bin/python3  # the system's, which has pyatspi

for tool in Xvfb dbus-run-session /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null || { echo "accessibility: $tool is missing (at-spi2-core, xvfb, dbus)"; exit 77; }
done
"$python" -c 'import pyatspi' 2>/dev/null || { echo "accessibility: python3-pyatspi is missing"; exit 77; }

rm -rf "$work"
mkdir -p "$work/runtime" "$work/config"
chmod 700 "$work/runtime"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
for ((i = 0; i < 100; i++)); do [[ -s $work/display ]] && break; sleep 0.1; done
[[ -s $work/display ]] || { echo "accessibility: Xvfb did not start"; exit 1; }

unset QT_QPA_PLATFORMTHEME XDG_CURRENT_DESKTOP QT_SCALE_FACTOR
export DISPLAY=":$(head -n 1 "$work/display")" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" \
    XDG_CONFIG_HOME="$work/config" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
dbus-run-session -- bash -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$0/bus.log" 2>&1 &
    bus=$!
    sleep 1
    "$1" >"$0/program.log" 2>&1 &
    app=$!
    "$2" "$3/check.py"
    status=$?
    kill $app $bus 2>/dev/null
    exit $status' "$work" "$program" "$python" "$here"
