#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR and checks what a desktop reads
# of it: the desktop entry (desktop-file-validate), the MIME type (xmllint,
# then update-mime-database, whose output must know *.msp and "KMSP00"), the
# icon set (the SVG and each PNG at its size), the AppStream description
# (appstreamcli) and the manual page. Then it makes the Debian package with
# cpack and checks it: its files, dependencies, recommendations and
# description (dpkg-deb), that apt could
# install it here (apt-get --simulate), that the program it holds starts and
# names its licence, and that lintian finds no error.
#
#   run.sh BUILD_FOLDER WORK_FOLDER
#
# A missing tool skips it (exit 77), or fails it in CI and under scripts/test.
set -euo pipefail
readonly build=$1 work=$2

source "$(dirname "$0")/../support/require-tools.sh"
require_tools cmake desktop-file-validate xmllint update-mime-database identify appstreamcli man \
    cpack dpkg-deb dpkg-shlibdeps file apt-get lintian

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

metainfo=$share/metainfo/io.github.quorvel.quorvel.metainfo.xml
appstreamcli validate --no-net "$metainfo" >"$work/appstream.log" ||
    fail "appstreamcli refused $metainfo: $(cat "$work/appstream.log")"
grep -q '<mediatype>application/x-ketron-msp</mediatype>' "$metainfo" || fail "the metainfo does not name the MSP type"
grep -q '<launchable type="desktop-id">quorvel.desktop</launchable>' "$metainfo" ||
    fail "the metainfo does not name the desktop entry"

manual=$share/man/man1/quorvel.1.gz
[[ -f $manual ]] || fail "no manual page at usr/share/man/man1/quorvel.1.gz"
page=$(MANWIDTH=80 man --warnings -l "$manual" 2>"$work/man.log") || fail "man cannot show the manual page"
[[ ! -s $work/man.log ]] || fail "the manual page has warnings: $(cat "$work/man.log")"
for part in 'EXIT STATUS' 'FILES' 'EXAMPLES' --check --dump --import --out --preset --export --convert \
    --map-keys --drums --balance; do
    grep -q -- "$part" <<<"$page" || fail "the manual page does not mention $part"
done
echo "installed and checked under $work/root"

# The Debian package.
rm -rf "$work/package"
(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1) ||
    fail "cpack failed: $(tail -20 "$work/cpack.log")"
debs=("$work"/package/quorvel_*.deb)
[[ ${#debs[@]} == 1 && -f ${debs[0]} ]] || fail "cpack made no quorvel_*.deb"
deb=${debs[0]}

dpkg-deb --contents "$deb" | awk '{print $6}' | sed 's|^\./|/|' >"$work/contents"
for path in /usr/bin/quorvel /usr/share/applications/quorvel.desktop /usr/share/mime/packages/quorvel.xml \
    /usr/share/icons/hicolor/scalable/apps/quorvel.svg /usr/share/icons/hicolor/48x48/apps/quorvel.png \
    /usr/share/metainfo/io.github.quorvel.quorvel.metainfo.xml /usr/share/man/man1/quorvel.1.gz \
    /usr/share/doc/quorvel/copyright /usr/share/doc/quorvel/changelog.gz; do
    grep -qx "$path" "$work/contents" || fail "the package lacks $path"
done
! grep -q '^/usr/\(include\|lib\)/' "$work/contents" || fail "the package holds headers or libraries of the build"

depends=$(dpkg-deb --field "$deb" Depends)
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libpulse0 libsndfile1 \
    libsoxr0 libgig libebur128 librtmidi; do
    grep -q "$library" <<<"$depends" || fail "the computed dependencies lack $library: $depends"
done
grep -q 'qt6-qpa-plugins' <<<"$depends" || fail "the package does not depend on qt6-qpa-plugins: $depends"
recommends=$(dpkg-deb --field "$deb" Recommends)
grep -q 'qt6-translations-l10n' <<<"$recommends" ||
    fail "the package does not recommend qt6-translations-l10n: $recommends"
description=$(dpkg-deb --field "$deb" Description)
for part in 'imports instruments' 'converting the samples' 'Balance Levels' 'plays the whole'; do
    grep -q "$part" <<<"$(tr '\n' ' ' <<<"$description" | tr -s ' ')" ||
        fail "the package's description does not mention \"$part\": $description"
done
[[ $(dpkg-deb --field "$deb" Package) == quorvel ]] || fail "the package is not named quorvel"

# Every dependency resolves against this machine's packages; nothing is installed.
apt-get install --simulate --no-install-recommends "$deb" >"$work/apt.log" 2>&1 ||
    fail "apt-get cannot install the package: $(tail -20 "$work/apt.log")"

rm -rf "$work/unpacked"
dpkg-deb --extract "$deb" "$work/unpacked"
version=$(QT_QPA_PLATFORM=offscreen "$work/unpacked/usr/bin/quorvel" --version) ||
    fail "the packaged program does not start"
grep -q '^Quorvel [0-9]' <<<"$version" || fail "the packaged program printed no version: $version"
grep -q 'GPL-3.0-or-later' <<<"$version" || fail "--version does not name the licence: $version"

lintian --fail-on error --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 ||
    fail "lintian reports errors: $(cat "$work/lintian.log")"
sed 's/^/lintian: /' "$work/lintian.log"
echo "packaged and checked: $deb"
