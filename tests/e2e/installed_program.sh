# Sourced by the shell journeys: installs the build at $build into $work/prefix, sets $quorin to
# its program and gives it a scratch home of its own, as a new user would have.
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cmake --install "$build" --prefix "$work/prefix" >/dev/null
quorin=$work/prefix/bin/quorin
export HOME=$work/home XDG_DATA_HOME=$work/home/.local/share XDG_CONFIG_HOME=$work/home/.config
export XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset QUORIN_DATA_ROOT
# The window these journeys read is the Chinese one, whatever the locale of the one who runs them.
export LANG=C.UTF-8
unset LANGUAGE LC_ALL LC_MESSAGES
# Chromium's sandbox refuses to start as root; an ordinary user keeps it.
if [ "$(id -u)" -eq 0 ]; then
    export QTWEBENGINE_DISABLE_SANDBOX=1
fi

# Visible windows named (the regular expression) $1, of process $2 when given: one id a line.
find_windows() {
    xdotool search --onlyvisible ${2:+--pid "$2"} --name "$1" 2>/dev/null || true
}

# Waits up to a minute for a window named $1 (of process $2 when given) and prints its id.
# xdotool's own --sync gives up when a window it walks past vanishes (BadWindow), as the
# browser's short-lived windows do, so the search is simply repeated.
wait_window() {
    local found
    for _ in $(seq 600); do
        found=$(find_windows "$@" | head -n 1)
        [ -n "$found" ] && { echo "$found"; return 0; }
        sleep 0.1
    done
    return 1
}

# Ends process $2 through the 文件 menu of its window $1 as a user does, with alt+f and x. A busy
# program may show the menu late, and an x that comes first goes to the window instead: so x is
# pressed once the menu's popup shows.
quit_through_menu() {
    local window=$1 pid=$2 before
    xdotool windowfocus --sync "$window"
    before=$(find_windows '' "$pid" | wc -l)
    xdotool key --clearmodifiers alt+f
    for _ in $(seq 300); do
        if [ "$(find_windows '' "$pid" | wc -l)" -gt "$before" ]; then
            xdotool key x
            return 0
        fi
        sleep 0.1
    done
    fail "the 文件 menu did not open"
}
