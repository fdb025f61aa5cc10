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
exit $status
