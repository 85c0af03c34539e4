#!/usr/bin/env bash
# The installed program started as a user starts it, on a display of its own: it answers
# --version, refuses a data root without CiBiao.DAT before any main window (exit 1, with the
# file named), and a normal close through its 文件 menu ends with 0 and writes the skin.
# Usage: program_start_test.sh BUILD_DIR   (run under xvfb-run; see CMakeLists.txt)
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

# shellcheck source=installed_program.sh
source "$(dirname "$0")/installed_program.sh"

echo "--version"
"$quorin" --version | grep -q '^quorin ' || fail "--version"

echo "a data root without CiBiao.DAT"
mkdir -p "$work/empty"
QUORIN_DATA_ROOT=$work/empty "$quorin" >"$work/out" 2>"$work/err" &
pid=$!
dialog=$(wait_window '^Quorin$') || fail "no error dialog"
xdotool search --onlyvisible --name 'QUORIN（' >/dev/null && fail "a main window showed"
xdotool windowfocus --sync "$dialog" key Return
code=0
wait "$pid" || code=$?
[ "$code" -eq 1 ] || fail "exit code $code, not 1"
grep -q '文件没有找到 !' "$work/out" || fail "no message on standard output"
grep -q 'CiBiao.DAT' "$work/err" || fail "standard error does not name the file"

echo "a normal start and close"
"$quorin" >"$work/out" 2>"$work/err" &
pid=$!
window=$(wait_window 'QUORIN（VARNEK探索升级版）' "$pid") || fail "no main window"
sleep 2
skin=$XDG_DATA_HOME/quorin/quorin/Skins/普通风格.skn
[ -s "$skin" ] || fail "the Skins folder was not seeded"
before=$(stat -c %i "$skin")
quit_through_menu "$window" "$pid"
code=0
timeout 30 tail --pid="$pid" -f /dev/null || fail "the program did not end"
wait "$pid" || code=$?
[ "$code" -eq 0 ] || { cat "$work/err" >&2; fail "exit code $code after a normal close, not 0"; }
# The commit writes a whole new file and renames it over the old one.
[ -s "$skin" ] && [ "$(stat -c %i "$skin")" != "$before" ] || fail "the skin file was not written"
echo "ok"
