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
