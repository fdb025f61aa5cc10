#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package of this build tree with the rules `make package`
# uses and checks it as Debian and software centres do: lintian finds no
# error and no warning, and the AppStream metadata and the desktop entry
# validate.
#   check_package.sh BUILD_DIR OUT_DIR
set -euo pipefail
build=$1 out=$2

rm -rf "$out"
mkdir -p "$out"
if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1; then
    cat "$out/cpack.log"
    exit 1
fi
deb=$(echo "$out"/velmora_*.deb)
tree=$out/tree
dpkg-deb -x "$deb" "$tree"

status=0
# The faces' packages are added by cpack from the font table.
font_packages=$(cat "$build/packaging/font_packages.txt")
echo "== Depends: $(dpkg-deb --field "$deb" Depends)"
dpkg-deb --field "$deb" Depends | grep -qF ", $font_packages" ||
    { echo "the package does not depend on the font table's $font_packages"; status=1; }
echo "== lintian $(basename "$deb")"
lintian --fail-on error,warning "$deb" || status=1
echo "== appstreamcli validate --no-net"
appstreamcli validate --no-net "$tree"/usr/share/metainfo/*.metainfo.xml || status=1
echo "== desktop-file-validate"
desktop-file-validate "$tree"/usr/share/applications/*.desktop || status=1

# A Japanese desktop shows the entry's [ja] texts, any other its English
# ones; desktop-file-validate accepts an entry with either missing.
desktop=$(echo "$tree"/usr/share/applications/*.desktop)
desktop_value() {
    awk -v key="$1" 'index($0, key "=") == 1 { print substr($0, length(key) + 2); exit }' "$desktop"
}
echo "== desktop entry's English and Japanese texts"
for key in Name GenericName Comment Keywords; do
    [[ -n $(desktop_value "$key") ]] || { echo "the desktop entry has no $key"; status=1; }
    [[ -n $(desktop_value "$key[ja]") ]] || { echo "the desktop entry has no $key[ja]"; status=1; }
done
# Its Japanese generic name is the window's title, as the project names it.
title=$(sed -n 's/^CMAKE_PROJECT_DESCRIPTION:[A-Z]*=//p' "$build/CMakeCache.txt")
[[ $(desktop_value "GenericName[ja]") == "$title" ]] ||
    { echo "GenericName[ja] is not the window's title $title"; status=1; }
# The other Japanese texts are written in Japanese, not left in English.
for key in Comment Keywords; do
    [[ $(desktop_value "$key[ja]") == *[^[:ascii:]]* ]] ||
        { echo "$key[ja] is not in Japanese"; status=1; }
done

exit $status
