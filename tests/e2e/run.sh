#!/usr/bin/env bash
# End-to-end run of the real program on a private Xvfb server. Keyboard and
# mouse events sent from outside with xdotool create a document, add two WAV
# files, drag the second sample's VOLUME on the slider, save the document
# under a new name through File > Save As..., and quit. The saved bytes must
# equal the image that e2e_fixtures writes byte by byte from the file layout.
#
#   run.sh QUORVEL E2E_FIXTURES WORK_FOLDER
#
# A screenshot of every step goes to WORK_FOLDER/shots; on failure the screen
# is kept as WORK_FOLDER/failure.png. A missing tool skips it (exit 77), or
# fails it in CI and under scripts/test.
set -euo pipefail

readonly app_bin=$1 fixtures_bin=$2 work=$3

# The VOLUME the drag must leave; anything but the slot default 127.
readonly volume=90
readonly main_title='Quorvel for KETRON SD1'
# Controls are placed in twips; at 96 dpi a pixel is 1440 / 96 = 15 twips.
readonly dpi=96 twips_per_px=15
readonly client_blue='#C0C0FF'
readonly saved="$work/wav/Piano Set.MSP"

source "$(dirname "$0")/../support/require-tools.sh"
source "$(dirname "$0")/session.sh"
require_tools Xvfb xdotool import convert cmp awk timeout

started=$SECONDS
step=0
xvfb_pid=''
app_pid=''

cleanup() {
    local status=$?
    if ((status != 0)) && [[ -n $xvfb_pid && -n ${DISPLAY:-} ]]; then
        timeout 10 import -window root "$work/failure.png" 2>/dev/null &&
            echo "screen at the failure: $work/failure.png"
    fi
    [[ -n $app_pid ]] && stop_process "$app_pid"
    [[ -n $xvfb_pid ]] && stop_process "$xvfb_pid"
    exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

fail() {
    echo "FAILED at step $step: $*" >&2
    if [[ -s $work/app.log ]]; then
        echo "--- program output (last lines):" >&2
        tail -n 40 "$work/app.log" >&2
    fi
    exit 1
}

begin() {
    step=$((step + 1))
    say "step $step: $1"
}

shot() { timeout 10 import -window root "$work/shots/$(printf %02d "$step")-$1.png"; }

# Waits up to 20 s for a visible window of the program besides the main
# window: an open menu, whose popup has no WM_NAME to search by.
wait_popup() {
    local id deadline=$((SECONDS + 20))
    while ((SECONDS < deadline)); do
        running || fail "the program ended while waiting for a popup"
        for id in $(xdo search --onlyvisible --pid "$app_pid" 2>/dev/null); do
            [[ $id != "$main" ]] && return
        done
        sleep 0.1
    done
    fail "no popup of the program appeared within 20 s"
}

# Opens a menu of the main window by its access key and picks an item by its own.
menu() {
    xdo windowfocus --sync "$main"
    xdo key "alt+$1"
    wait_popup
    xdo key "$2"
}

px() { echo $(($1 / twips_per_px)); }

# Clicks the centre of a control of the main window, given in twips within
# the client area (left, top, width, height).
click_control() {
    local left=$1 top=$2 width=$3 height=$4
    xdo mousemove --window "$main" $(((2 * left + width) / (2 * twips_per_px))) \
        $((client_top + (2 * top + height) / (2 * twips_per_px))) click 1
}

# The first row of the client's light blue below the window's top edge: the
# menu bar's height. Read from a screenshot of the window, at its left edge
# where the client shows its bare background; it also waits for the first paint.
find_client_top() {
    local row deadline=$((SECONDS + 20))
    while ((SECONDS < deadline)); do
        row=$(timeout 10 import -window "$main" png:- 2>/dev/null |
            convert png:- -crop 1x200+3+0 +repage -depth 8 txt:- 2>/dev/null |
            grep -m 1 -i "$client_blue" | cut -d, -f2 | cut -d: -f1) || true
        if [[ -n $row ]]; then
            echo "$row"
            return
        fi
        sleep 0.2
    done
    fail "the window's client background never showed"
}

report_difference() {
    echo "The saved file differs from the expected image."
    echo "sizes: saved $(stat -c %s "$saved"), expected $(stat -c %s "$work/expected.msp")"
    echo "offset: saved expected (hex), first 64 differences:"
    cmp -l "$saved" "$work/expected.msp" 2>&1 | awk '
        function oct(s,  n, i) { n = 0; for (i = 1; i <= length(s); i++) n = n * 8 + substr(s, i, 1); return n }
        NF == 3 { printf "  0x%04X: %02X %02X\n", $1 - 1, oct($2), oct($3); next }
        { print "  " $0 }' | head -n 64 || true
}

# --- Fixtures and a private display -------------------------------------

rm -rf "$work"
mkdir -p "$work/shots"
"$fixtures_bin" "$work" "$volume"
start_display "$dpi"

# --- The session ---------------------------------------------------------

begin "start the program"
"$app_bin" >"$work/app.log" 2>&1 &
app_pid=$!
main=$(wait_window "$main_title")
client_top=$(find_client_top)
say "main window $main, client area from y = $client_top"
shot start

begin "File > New"
menu f n
shot new

begin "Add Wav Sample: one long name and one 8.3 name"
click_control 1920 240 2055 375
dialog=$(wait_window '^Selectionner un ou plusieurs fichier')
xdo windowfocus --sync "$dialog"
xdo type --delay 10 "\"$work/wav/Grand Piano 01.wav\" \"$work/wav/Strings.wav\""
shot add-dialog
xdo key Return
wait_gone '^Selectionner un ou plusieurs fichier'
shot added

begin "select the second sample"
# The first item lies at the top of List1; the Down key then moves to the second.
xdo mousemove --window "$main" $(px $((120 + 1575 / 2))) $((client_top + $(px 240) + 6)) click 1
xdo windowfocus --sync "$main"
xdo key Down
shot selected

begin "drag VOLUME on the slider"
click_control 2040 7320 1455 375
slider=$(wait_window '^Slider$')
# The track (after the popup's layout) lies at 610, 360 twips, 240 x 2925.
# value = Fix((Min - Max) * y / trackHeight + Max), y in twips from its top:
# end the drag on the pixel nearest the middle of the band of `volume`.
read -r end_y end_value < <(awk -v v="$volume" -v h=2925 -v t="$twips_per_px" 'BEGIN {
    y = int((126.5 - v) * h / 127 / t + 0.5)
    printf "%d %d\n", y, int((0 - 127) * y * t / h + 127) }')
((end_value == volume)) || fail "the drag end y = $end_y gives $end_value, not $volume"
track_x=$(px $((610 + 240 / 2)))
track_top=$(px 360)
xdo mousemove --window "$slider" "$track_x" $((track_top + 150)) mousedown 1
for y in 120 90 60 "$end_y"; do
    xdo mousemove --window "$slider" "$track_x" $((track_top + y))
done
shot dragging
xdo mouseup 1
# The "X" label at 1155, 0 twips closes the popup.
xdo mousemove --window "$slider" $(px $((1155 + 75))) $(px 75) click 1
wait_gone '^Slider$'
shot volume-set

begin "File > Save As... under a new name"
menu f a
dialog=$(wait_window '^Save As$')
xdo windowfocus --sync "$dialog"
xdo type --delay 10 "$saved"
shot save-dialog
xdo key Return
wait_gone '^Save As$'
for ((i = 0; i < 100; i++)); do
    [[ -f $saved ]] && (($(stat -c %s "$saved") >= 2644)) && break
    sleep 0.1
done
[[ -f $saved ]] || fail "nothing was saved as $saved"
shot saved

begin "compare the saved bytes"
if ! cmp -s "$saved" "$work/expected.msp"; then
    report_difference
    fail "the saved document is not the expected image"
fi

begin "File > Quit"
menu f q
for ((i = 0; i < 100; i++)); do
    running || break
    sleep 0.1
done
running && fail "the program still runs 10 s after Quit"
status=0
wait "$app_pid" || status=$?
app_pid=''
((status == 0)) || fail "the program ended with status $status"

say "passed"
