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
# cpack writes an apostrophe of the description file as &apos;, which
# apt and dpkg show as it stands; lintian lets it pass.
if dpkg-deb --field "$deb" Description | grep -E '&[a-z]+;|&#'; then
    echo "the package's description holds XML entities"
    status=1
fi
echo "== lintian $(basename "$deb")"
lintian --fail-on error,warning "$deb" || status=1
echo "== appstreamcli validate --no-net"
appstreamcli validate --no-net "$tree"/usr/share/metainfo/*.metainfo.xml || status=1
# Software centres show the metainfo's Japanese texts on a Japanese desktop
# and its English ones elsewhere; appstreamcli accepts it with none of them
# translated, or with a paragraph left out of one language.
echo "== metainfo's English and Japanese texts"
python3 - "$tree"/usr/share/metainfo/*.metainfo.xml <<'PY' || status=1
import sys
import xml.etree.ElementTree as ET

LANG = "{http://www.w3.org/XML/1998/namespace}lang"
component = ET.parse(sys.argv[1]).getroot()
faults = []
for path in ("summary", "description/p", "screenshots/screenshot/caption"):
    english = [e for e in component.findall(path) if e.get(LANG) is None]
    japanese = [e for e in component.findall(path) if e.get(LANG) == "ja"]
    if not english or len(japanese) != len(english):
        faults.append(f"has {len(english)} English and {len(japanese)} Japanese {path}")
    if not all(any(ord(c) > 0x7F for c in e.text or "") for e in japanese):
        faults.append(f"a Japanese {path} is not in Japanese")
languages = {e.text for e in component.findall("languages/lang")}
if languages != {"ja", "en"}:
    faults.append(f"lists the languages {sorted(languages)}, not en and ja")
for fault in faults:
    print(f"metainfo: {fault}")
sys.exit(1 if faults else 0)
PY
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

# Each manual page renders without a warning, as man renders it where it is
# installed: the Japanese one with groff's Japanese line breaking. lintian
# passes over the lines groff cannot adjust, as Japanese ones are.
for dir in man1 ja/man1; do
    page=$tree/usr/share/man/$dir/velmora.1.gz
    echo "== man --warnings -l /usr/share/man/$dir/velmora.1.gz"
    if [[ ! -f $page ]]; then
        echo "the package has no /usr/share/man/$dir/velmora.1.gz"
        status=1
        continue
    fi
    rendered=$out/${dir//\//-}.txt
    LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" >"$rendered" 2>"$out/man.err" || status=1
    if [[ -s $out/man.err ]]; then
        cat "$out/man.err"
        status=1
    fi
done
# The Japanese page keeps its UTF-8 text, and a line of its source that ends
# inside a Japanese paragraph runs on into the next without a space.
if [[ -f $out/ja-man1.txt ]]; then
    name_line=$(zcat "$tree"/usr/share/man/ja/man1/velmora.1.gz | sed -n '/^\.SH 名前/{n;s/\\-/-/;p;q}')
    [[ -n $name_line ]] && grep -qF -- "$name_line" "$out/ja-man1.txt" ||
        { echo "the Japanese manual page does not show its name line '$name_line'"; status=1; }
    if LC_ALL=C.UTF-8 grep -nP '[^\x00-\x7F] +[^\x00-\x7F]' "$out/ja-man1.txt"; then
        echo "the Japanese manual page puts spaces between Japanese characters"
        status=1
    fi
fi
exit $status
