#!/usr/bin/env bash
# Two starts of the installed program over one new user folder: the later one brings the first
# window forward and ends, the Skins folder holds every shipped skin byte for byte, a killed
# instance's leftovers do not block the next start, and the one window's close commits the skin.
# Usage: two_instances_test.sh BUILD_DIR   (run under xvfb-run; see CMakeLists.txt)
set -euo pipefail
build=$1
work=$(mktemp -d)
title='QUORIN（VARNEK探索升级版）'
# A failure shows what each start printed and which windows were up, for a race seen once.
report() {
    for err in "$work"/err*; do
        [ -s "$err" ] && { echo "--- $(basename "$err"):"; cat "$err"; }
    done
    echo "--- windows named $title:"
    for id in $(xdotool search --name "$title" 2>/dev/null); do
        echo "$id pid $(xdotool getwindowpid "$id" 2>/dev/null || echo ?)"
    done
} >&2
trap 'code=$?; [ "$code" -eq 0 ] || report; kill -9 $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

# shellcheck source=installed_program.sh
source "$(dirname "$0")/installed_program.sh"
skins=$XDG_DATA_HOME/quorin/quorin/Skins
shipped=$work/prefix/share/quorin/Skins

windows() {
    find_windows "$title" | wc -l
}

# Waits for one of the two pids to end; prints it.
first_to_end() {
    for _ in $(seq 600); do
        for pid in "$@"; do
            kill -0 "$pid" 2>/dev/null || { echo "$pid"; return 0; }
        done
        sleep 0.1
    done
    return 1
}

echo "two starts at the same moment"
"$quorin" >"$work/out1" 2>"$work/err1" &
a=$!
"$quorin" >"$work/out2" 2>"$work/err2" &
b=$!
ended=$(first_to_end "$a" "$b") || fail "neither start ended"
code=0
wait "$ended" || code=$?
[ "$code" -eq 0 ] || fail "the second start ended with $code, not 0"
survivor=$a said=$work/err2
[ "$ended" = "$a" ] && survivor=$b said=$work/err1
grep -q 'brought forward' "$said" || fail "the second start did not say it handed over"
wait_window "$title" "$survivor" >/dev/null || fail "no main window"
sleep 2
kill -0 "$survivor" 2>/dev/null || fail "the first window ended too"
[ "$(windows)" -eq 1 ] || fail "$(windows) main windows, not 1"

echo "every shipped skin is in the Skins folder as shipped"
count=0
for skin in "$shipped"/*.skn; do
    cmp -s "$skin" "$skins/$(basename "$skin")" || fail "$(basename "$skin") differs from the shipped one"
    count=$((count + 1))
done
[ "$count" -gt 0 ] || fail "no shipped skins in $shipped"

echo "a killed instance leaves nothing that blocks the next start"
kill -9 "$survivor"
wait "$survivor" 2>/dev/null || true
# The X server drops a killed client's window when it reads the hang-up, which may come late.
for _ in $(seq 300); do
    [ "$(windows)" -eq 0 ] && break
    sleep 0.1
done
[ "$(windows)" -eq 0 ] || fail "the killed instance's window stayed"
"$quorin" >"$work/out3" 2>"$work/err3" &
c=$!
window=$(wait_window "$title" "$c") || fail "no main window after a killed instance"
sleep 2
kill -0 "$c" 2>/dev/null || fail "the start after a kill ended"

echo "a later start hands over to the running one"
code=0
timeout 60 "$quorin" >"$work/out4" 2>"$work/err4" || code=$?
[ "$code" -eq 0 ] || fail "the later start ended with $code, not 0"
grep -q 'brought forward' "$work/err4" || fail "the later start did not say it handed over"
kill -0 "$c" 2>/dev/null || fail "the running window ended"

echo "the one window's close commits the skin"
skin=$skins/普通风格.skn
before=$(stat -c %i "$skin")
quit_through_menu "$window" "$c"
timeout 30 tail --pid="$c" -f /dev/null || fail "the program did not end"
code=0
wait "$c" || code=$?
[ "$code" -eq 0 ] || fail "exit code $code after a normal close, not 0"
[ "$(stat -c %i "$skin")" != "$before" ] || fail "the skin file was not written"
echo "ok"
