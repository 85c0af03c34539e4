#!/usr/bin/env bash
# The Debian package as a user gets it: unpacked with dpkg-deb into a scratch folder, it holds
# the programs, the data root, the desktop integration, the manual pages and the copyright;
# its desktop entry validates; and the unpacked program starts on its own data root under
# Xvfb (the start journey), as quorin-tool checks that data root clean.
# Usage: package_test.sh PACKAGE.deb   (under xvfb-run; scripts/test runs it)
set -euo pipefail
deb=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

dpkg-deb -x "$deb" "$work/root"
usr=$work/root/usr
version=$(dpkg-deb -f "$deb" Version)

echo "the package's files"
for file in bin/quorin bin/quorin-tool share/quorin/CiBiao.DAT share/quorin/CiBiaoFL.DAT \
    share/quorin/Skins/普通风格.skn share/quorin/translations/quorin_en.qm \
    share/quorin/Help/en/QUORIN.htm share/applications/org.quorin.Quorin.desktop \
    share/metainfo/org.quorin.Quorin.metainfo.xml \
    share/icons/hicolor/scalable/apps/org.quorin.Quorin.svg share/man/man1/quorin.1.gz \
    share/man/man1/quorin-tool.1.gz share/doc/quorin/copyright share/doc/quorin/changelog.gz; do
    [ -f "$usr/$file" ] || fail "no $file"
done
dpkg-deb -c "$deb" | awk '{print $2}' | grep -vx 'root/root' && fail "a file not owned by root"

echo "the desktop entry and the manual pages"
desktop-file-validate "$usr/share/applications/org.quorin.Quorin.desktop"
zcat "$usr/share/man/man1/quorin-tool.1.gz" | grep -q '^\.SH EXIT STATUS' || fail "no exit codes"

echo "the unpacked programs on their own data root"
unset QUORIN_DATA_ROOT
[ "$("$usr/bin/quorin" --version)" = "quorin $version" ] || fail "quorin --version"
"$usr/bin/quorin-tool" check >"$work/check" || fail "quorin-tool check: $(cat "$work/check")"
python3 "$here/../e2e/journeys.py" --prefix "$usr" --shots "$work/shots" start
echo "package test passed"
