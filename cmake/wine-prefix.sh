#!/usr/bin/env bash
# wine-prefix.sh PREFIX
# Makes a Wine prefix for the Windows build's programs: Wine's first start
# (wineboot), and the Japanese faces the program names mapped to the IPA
# fonts, as are the faces Wine's own message boxes fall back to for
# Japanese. Programs that start meanwhile wait for it. Wine's server
# keeps what is written for the programs after it, and saves it when it
# ends.
set -euo pipefail
export WINEPREFIX=$1
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
mkdir -p "$WINEPREFIX"
exec 9>"$WINEPREFIX.lock"
flock 9
[[ -f "$WINEPREFIX/made" ]] && exit 0

# The 32-bit half is missing from a 64-bit Wine, and wineboot says so.
/usr/lib/wine/wine64 wineboot -i >/dev/null 2>&1
replacements=$(mktemp --suffix=.reg)
trap 'rm -f "$replacements"' EXIT
# regedit reads Unicode files as UTF-16 with a byte order mark.
{
  printf '\xef\xbb\xbf'
  cat <<'REG'
Windows Registry Editor Version 5.00

[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]
"ＭＳ Ｐゴシック"="IPAPGothic"
"ＭＳ ゴシック"="IPAGothic"
"ＭＳ Ｐ明朝"="IPAPMincho"
"ＭＳ 明朝"="IPAMincho"
"明朝"="IPAMincho"
"MS UI Gothic"="IPAPGothic"
REG
} | iconv -f UTF-8 -t UTF-16LE >"$replacements"
/usr/lib/wine/wine64 regedit /S "$(/usr/lib/wine/wine64 winepath -w "$replacements" 2>/dev/null)" >/dev/null 2>&1
touch "$WINEPREFIX/made"
