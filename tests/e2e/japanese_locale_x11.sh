#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The window under a Japanese locale, set as LANG, LC_ALL or LC_CTYPE, is
# the window under C.UTF-8 to the pixel, at start and once Enter has filled
# List1: fontconfig and Qt then name the faces in Japanese ("IPA Pゴシック"),
# and the program must find and draw the same ones. So is the window under
# an English LANG whose LANGUAGE puts Japanese first; under an English LANG,
# or LC_MESSAGES, it is translated, the same to the pixel either way.
# Its lines on standard error are in the locale's charset: under
# ja_JP.eucJP and ja_JP.SJIS, made here with localedef, the line naming the
# face drawn in IPAPGothic's place reads back through iconv as the line
# under ja_JP.UTF-8, and a runtime folder named in the locale's own bytes is
# written as those bytes.
set -euo pipefail
velmora=$1 control_places=$2
source "$(dirname "$0")/prologue.sh"
command -v compare >/dev/null || e2e_skip "ImageMagick is not installed (scripts/install-deps)"

e2e_start_xvfb 120

# The window's pixels into $2 once two grabs in a row agree and differ from
# the picture in $3, if given.
settled_grab() {
    local window=$1 out=$2 unlike=${3:-} i
    for ((i = 0; i < 100; i++)); do
        xwd -silent -id "$window" | convert xwd:- "png:$out.next"
        if [[ -e "$out" ]] && cmp -s "$out" "$out.next" &&
            { [[ -z "$unlike" ]] || ! cmp -s "$out" "$unlike"; }; then
            rm "$out.next"
            return 0
        fi
        mv "$out.next" "$out"
        sleep 0.1
    done
    e2e_fail "the window did not settle for $out"
}

# The window at start and after Enter under the locale assignments $@, into
# $e2e_tmp/$*-start.png and -filled.png, spaces as '+'.
grab_under() {
    local assignments="$*"
    local assignment=${assignments// /+}
    e2e_start_app "$velmora" 60 env -u LANG -u LC_ALL -u LC_CTYPE -u LC_MESSAGES -u LANGUAGE "$@"
    local app_pid=$e2e_app_pid window
    window=$(e2e_find_window)
    settled_grab "$window" "$e2e_tmp/$assignment-start.png"
    e2e_focus "$window"
    e2e_press_enter "$window"
    settled_grab "$window" "$e2e_tmp/$assignment-filled.png" "$e2e_tmp/$assignment-start.png"
    kill "$app_pid"
    wait "$app_pid" 2>/dev/null || true
}

# Pixels that differ between the grabs of assignments $1 and $2 at $3.
pixels_between() {
    compare -metric AE "$e2e_tmp/$1-$3.png" "$e2e_tmp/$2-$3.png" null: 2>&1 || true
}

grab_under LANG=C.UTF-8
for assignment in LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8 LC_CTYPE=ja_JP.UTF-8 \
    LANGUAGE=ja+LANG=en_US.UTF-8; do
    grab_under ${assignment//+/ }
    for moment in start filled; do
        differ=$(pixels_between LANG=C.UTF-8 "$assignment" $moment)
        [[ "$differ" == 0 ]] ||
            e2e_fail "under $assignment the window $moment differs from C.UTF-8's in $differ pixels"
        echo "$assignment, $moment: 0 pixels differ from C.UTF-8"
    done
done
grab_under LANG=en_US.UTF-8
grab_under LC_MESSAGES=en_US.UTF-8 LANG=ja_JP.UTF-8
for moment in start filled; do
    differ=$(pixels_between LANG=C.UTF-8 LANG=en_US.UTF-8 $moment)
    # The captions and, once filled, the list: thousands of pixels.
    ((differ > 1000)) ||
        e2e_fail "under LANG=en_US.UTF-8 the window $moment differs from C.UTF-8's in $differ pixels"
    echo "LANG=en_US.UTF-8, $moment: $differ pixels differ from C.UTF-8"
    differ=$(pixels_between LANG=en_US.UTF-8 LC_MESSAGES=en_US.UTF-8+LANG=ja_JP.UTF-8 $moment)
    [[ "$differ" == 0 ]] ||
        e2e_fail "under LC_MESSAGES=en_US.UTF-8 the window $moment differs from LANG=en_US.UTF-8's in $differ pixels"
    echo "LC_MESSAGES=en_US.UTF-8 LANG=ja_JP.UTF-8, $moment: 0 pixels differ from LANG=en_US.UTF-8"
done
if grep -q 'is not installed' "$e2e_tmp/app.log"; then
    e2e_fail "a face was reported missing: $(grep 'is not installed' "$e2e_tmp/app.log")"
fi

command -v localedef >/dev/null || e2e_skip "localedef is not installed (scripts/install-deps)"
export LOCPATH="$e2e_tmp/locales"
mkdir "$LOCPATH"
declare -A locale_of=([UTF-8]=ja_JP.UTF-8 [EUC-JP]=ja_JP.eucJP [SHIFT_JIS]=ja_JP.SJIS)
for charset in "${!locale_of[@]}"; do
    # Shift_JIS has the yen sign where ASCII has the backslash.
    localedef --no-warnings=ascii -i ja_JP -f "$charset" "$LOCPATH/${locale_of[$charset]}" ||
        e2e_fail "localedef cannot make ${locale_of[$charset]} (locales, scripts/install-deps)"
done
# Japanese drawn by IPAGothic alone, which fontconfig names IPAゴシック in
# Japanese.
cat >"$e2e_tmp/only-ipagothic.conf" <<'CONF'
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <selectfont>
    <acceptfont><pattern><patelt name="family"><string>IPAGothic</string></patelt></pattern></acceptfont>
    <rejectfont><pattern><patelt name="lang"><string>ja</string></patelt></pattern></rejectfont>
  </selectfont>
</fontconfig>
CONF

# The line naming the face drawn instead, under locale $1, into $2.
fallback_line() {
    local locale=$1 out=$2
    e2e_spawn 60 env -u LC_ALL -u LC_CTYPE -u LANGUAGE "LANG=$locale" \
        FONTCONFIG_FILE="$e2e_tmp/only-ipagothic.conf" "$velmora" 2>"$out.log"
    local app_pid=$!
    e2e_wait_until grep -aq 'instead$' "$out.log" ||
        e2e_fail "under $locale no line named the face drawn instead: $(cat -v "$out.log")"
    kill "$app_pid"
    wait "$app_pid" 2>/dev/null || true
    cat "$out.log" >>"$e2e_tmp/app.log"
    grep -a 'instead$' "$out.log" >"$out"
}

fallback_line ja_JP.UTF-8 "$e2e_tmp/UTF-8.line"
grep -q 'drawn in IPAゴシック at' "$e2e_tmp/UTF-8.line" ||
    e2e_fail "under ja_JP.UTF-8 the line names no IPAゴシック: $(cat "$e2e_tmp/UTF-8.line")"
for charset in EUC-JP SHIFT_JIS; do
    locale=${locale_of[$charset]}
    fallback_line "$locale" "$e2e_tmp/$charset.line"
    read_back=$(iconv -f "$charset" -t UTF-8 "$e2e_tmp/$charset.line") ||
        e2e_fail "under $locale the line is not $charset: $(cat -v "$e2e_tmp/$charset.line")"
    [[ "$read_back" == "$(cat "$e2e_tmp/UTF-8.line")" ]] ||
        e2e_fail "under $locale the line reads back as '$read_back'"
    echo "$locale: $(wc -c <"$e2e_tmp/$charset.line") bytes, read back through iconv as under UTF-8"
done

for charset in UTF-8 EUC-JP SHIFT_JIS; do
    locale=${locale_of[$charset]}
    runtime="$e2e_tmp/$(printf 'ランタイム' | iconv -t "$charset")"
    mkdir -m 700 "$runtime"
    env -u DISPLAY -u LC_ALL -u LC_CTYPE "LANG=$locale" XDG_RUNTIME_DIR="$runtime" \
        WAYLAND_DISPLAY=velmora-no-socket QT_QPA_PLATFORM=wayland "$velmora" \
        2>"$e2e_tmp/$charset.wayland" && e2e_fail "under $locale the program opened on no socket"
    printf 'velmora: cannot open its window: there is no Wayland socket %s (WAYLAND_DISPLAY=%s)\n' \
        "$runtime/velmora-no-socket" velmora-no-socket >"$e2e_tmp/$charset.expected"
    cmp -s "$e2e_tmp/$charset.wayland" "$e2e_tmp/$charset.expected" ||
        e2e_fail "under $locale the runtime folder's bytes are not written as they are: $(cat -v "$e2e_tmp/$charset.wayland")"
    echo "$locale: the runtime folder written as its own bytes"
done
