#!/usr/bin/env bash
# test-windows.sh WINDOWS_BUILD LINUX_BUILD
# The Windows build's tests: its suites under Wine on an X server of their
# own with a window manager, then the program under Wine against the Linux
# build's pictures (the end-to-end tests start their own X server). One
# Wine prefix, made anew for the run, and one wineserver kept for all of
# it: without it every program would start Wine's services again.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
windows=$(realpath "$1")
linux=$(realpath "$2")
timed="bash $here/scripts/timed.sh"

export WINEPREFIX="$windows/wine"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
rm -rf "$WINEPREFIX"
rm -f "$WINEPREFIX/made"
$timed "wine prefix" bash "$here/cmake/wine-prefix.sh" "$WINEPREFIX"

wineserver -p
trap 'wineserver -k 2>/dev/null || true' EXIT
# Wine's services start with the first program and live as long as the
# server; started here, they hold none of the tests' output pipes open.
/usr/lib/wine/wine64 cmd /c exit </dev/null >/dev/null 2>&1

# The suites' windows need a window manager to be maximised, and to be
# shown without Wine waiting for one.
suites() {
  openbox --sm-disable >/dev/null 2>&1 &
  local manager=$!
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break
    sleep 0.1
  done
  local status=0
  (cd "$windows" && ctest --output-on-failure -j 2) || status=$?
  kill "$manager"
  wait "$manager" 2>/dev/null || true
  return $status
}
export -f suites
export windows
$timed "windows suites" xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" bash -c suites

cd "$linux" && $timed "windows end to end" ctest --output-on-failure -L windows
