# Sourced by the end-to-end runs: a private Xvfb display and the real program
# on it, driven from outside with xdotool. The run defines fail() and sets
# work, app_pid and xvfb_pid (empty until started).

say() { echo "[$((SECONDS - started))s] $*"; }

# Every X client call is bounded, so a stuck server cannot hang the run.
xdo() { timeout 10 xdotool "$@"; }

stop_process() {
    local pid=$1 i
    kill "$pid" 2>/dev/null || return 0
    for ((i = 0; i < 50; i++)); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

running() { [[ -n $app_pid ]] && kill -0 "$app_pid" 2>/dev/null; }

# The id of the first visible window whose name matches `regex`, waiting up
# to 20 s for it to appear.
wait_window() {
    local regex=$1 id deadline=$((SECONDS + 20))
    while ((SECONDS < deadline)); do
        running || fail "the program ended while waiting for the window /$regex/"
        id=$(xdo search --onlyvisible --name "$regex" 2>/dev/null | head -n 1) || true
        if [[ -n $id ]]; then
            echo "$id"
            return
        fi
        sleep 0.1
    done
    fail "no window named /$regex/ appeared within 20 s"
}

wait_gone() {
    local regex=$1 deadline=$((SECONDS + 20))
    while ((SECONDS < deadline)); do
        [[ -z $(xdo search --onlyvisible --name "$regex" 2>/dev/null) ]] && return
        sleep 0.1
    done
    fail "the window /$regex/ is still open after 20 s"
}

# Starts Xvfb at the dpi given and points DISPLAY and Qt at it, with Qt's own widgets
# (no desktop theme, so no native file dialogs) and nothing written outside
# the work folder.
start_display() {
    local screen_dpi=$1 i
    mkdir -p "$work/runtime" "$work/config" "$work/cache"
    chmod 700 "$work/runtime"
    # -displayfd picks a free display number and writes it once the server is ready.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi "$screen_dpi" -nolisten tcp -noreset \
        3>"$work/display" >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for ((i = 0; i < 100; i++)); do
        [[ -s $work/display ]] && break
        kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
        sleep 0.1
    done
    [[ -s $work/display ]] || fail "Xvfb gave no display number within 10 s"
    export DISPLAY=":$(head -n 1 "$work/display")"
    say "Xvfb on $DISPLAY"
    unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_ENABLE_HIGHDPI_SCALING \
        QT_FONT_DPI QT_QPA_PLATFORMTHEME XDG_CURRENT_DESKTOP DESKTOP_SESSION
    export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" \
        XDG_CACHE_HOME="$work/cache"
}
