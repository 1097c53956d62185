#!/usr/bin/env bash
# The Key Map as a tool window of the main window, under a window manager
# (openbox) on a private Xvfb server: a click on the maximized main window
# leaves the Key Map above it, and Ctrl+S pressed in the Key Map saves the kit.
#
#   tool-windows.sh QUORVEL E2E_FIXTURES WORK_FOLDER
#
# Screenshots go to WORK_FOLDER/shots; on failure the screen is kept as
# WORK_FOLDER/failure.png. A missing tool skips it (exit 77), or fails it in
# CI and under scripts/test.
set -euo pipefail

readonly app_bin=$1 fixtures_bin=$2 work=$3
readonly main_title='Quorvel for KETRON SD1'

source "$(dirname "$0")/../support/require-tools.sh"
source "$(dirname "$0")/session.sh"
require_tools Xvfb openbox xdotool xprop import stat timeout

started=$SECONDS
xvfb_pid=''
wm_pid=''
app_pid=''

fail() {
    echo "FAILED: $*" >&2
    [[ -s $work/app.log ]] && { echo "--- program output (last lines):" >&2; tail -n 40 "$work/app.log" >&2; }
    exit 1
}

cleanup() {
    local status=$?
    if ((status != 0)) && [[ -n $xvfb_pid && -n ${DISPLAY:-} ]]; then
        timeout 10 import -window root "$work/failure.png" 2>/dev/null &&
            echo "screen at the failure: $work/failure.png"
    fi
    [[ -n $app_pid ]] && stop_process "$app_pid"
    [[ -n $wm_pid ]] && stop_process "$wm_pid"
    [[ -n $xvfb_pid ]] && stop_process "$xvfb_pid"
    exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

shot() { timeout 10 import -window root "$work/shots/$1.png"; }

# The program's windows from the bottom of the stack to its top, as the
# window manager keeps them.
stacking() { timeout 10 xprop -root -notype _NET_CLIENT_LIST_STACKING | grep -o '0x[0-9a-f]*'; }

# True when window `upper` lies above window `lower` (decimal ids).
above() {
    local list upper_at lower_at
    list=$(stacking)
    upper_at=$(grep -nx "$(printf '0x%x' "$1")" <<<"$list" | cut -d: -f1)
    lower_at=$(grep -nx "$(printf '0x%x' "$2")" <<<"$list" | cut -d: -f1)
    [[ -n $upper_at && -n $lower_at ]] && ((upper_at > lower_at))
}

rm -rf "$work"
mkdir -p "$work/shots"
"$fixtures_bin" "$work" 90
kit=$work/wav/Kit.MSP
cp "$work/expected.msp" "$kit"
start_display 96

openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
for ((i = 0; i < 100; i++)); do
    timeout 10 xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    kill -0 "$wm_pid" 2>/dev/null || fail "openbox did not start: $(cat "$work/openbox.log")"
    sleep 0.1
done
say "openbox runs"

"$app_bin" "$kit" >"$work/app.log" 2>&1 &
app_pid=$!
main=$(wait_window "$main_title")
xdo windowactivate --sync "$main"
xdo key F4
keymap=$(wait_window '^Key Map$')
shot key-map-open
above "$keymap" "$main" || fail "the Key Map opened below the main window"

say "a click on the main window"
# A bare spot of the form, left of the preview area and above the global settings.
xdo mousemove --window "$main" 300 90 click 1
for ((i = 0; i < 20; i++)); do
    [[ $(xdo getactivewindow) == "$main" ]] && break
    sleep 0.1
done
[[ $(xdo getactivewindow) == "$main" ]] || fail "the click did not activate the main window"
sleep 0.5  # whatever the window manager restacks on activation is done by now
shot main-clicked
above "$keymap" "$main" || fail "a click on the main window hid the Key Map behind it"

say "Ctrl+S in the Key Map"
touch -d '2001-01-01' "$kit"
before=$(stat -c %Y "$kit")
xdo windowactivate --sync "$keymap"
xdo key ctrl+s
for ((i = 0; i < 100; i++)); do
    (($(stat -c %Y "$kit") != before)) && break
    sleep 0.1
done
(($(stat -c %Y "$kit") != before)) || fail "Ctrl+S in the Key Map did not save the kit"
cmp -s "$kit" "$work/expected.msp" || fail "the kit saved from the Key Map is not the kit"
shot saved
say "passed"
