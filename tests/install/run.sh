#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR and checks what a desktop reads
# of it: the desktop entry (desktop-file-validate), the MIME type (xmllint,
# then update-mime-database, whose output must know *.msp and "KMSP00"), and
# the icon set (the SVG and each PNG at its size).
#
#   run.sh BUILD_FOLDER WORK_FOLDER
#
# Exits 77 when a tool it needs is missing.
set -euo pipefail
readonly build=$1 work=$2

for tool in cmake desktop-file-validate xmllint update-mime-database identify; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIPPED: $tool is not installed (scripts/install-deps --tests installs it)"
        exit 77
    fi
done

fail() { echo "FAILED: $*" >&2; exit 1; }

rm -rf "$work"
mkdir -p "$work"
DESTDIR="$work/root" cmake --install "$build" --prefix /usr >"$work/install.log"
share=$work/root/usr/share

[[ -x $work/root/usr/bin/quorvel ]] || fail "the program is not installed as usr/bin/quorvel"

entry=$share/applications/quorvel.desktop
desktop-file-validate "$entry" || fail "desktop-file-validate refused $entry"
grep -qx 'Exec=quorvel %f' "$entry" || fail "the entry does not start quorvel with the file"
grep -qx 'MimeType=application/x-ketron-msp;' "$entry" || fail "the entry does not name the MSP type"
grep -q '^Categories=.*Audio;.*Music;' "$entry" || fail "the entry is not in Audio and Music"

mime=$share/mime/packages/quorvel.xml
xmllint --noout "$mime" || fail "xmllint refused $mime"
update-mime-database "$share/mime" 2>"$work/mime.log" || fail "update-mime-database refused it: $(cat "$work/mime.log")"
grep -q 'application/x-ketron-msp:\*\.msp' "$share/mime/globs2" || fail "*.msp is not in the MIME glob list"
grep -aq 'KMSP00' "$share/mime/magic" || fail "the magic KMSP00 is not in the MIME magic"
[[ -f $share/mime/application/x-ketron-msp.xml ]] || fail "the MIME database has no entry for the type"

icons=$share/icons/hicolor
xmllint --noout "$icons/scalable/apps/quorvel.svg" || fail "the SVG icon is not well-formed"
for size in 16 22 24 32 48 64 128 256; do
    png=$icons/${size}x${size}/apps/quorvel.png
    [[ -f $png ]] || fail "no $size-pixel icon"
    [[ $(identify -format '%wx%h' "$png") == "${size}x${size}" ]] || fail "$png is not $size pixels square"
done
echo "installed and checked under $work/root"
