#!/usr/bin/env bash
# test-windows.sh WINDOWS_BUILD LINUX_BUILD
# The Windows build's tests: its suites under Wine on an X server of their
# own with a window manager, then the program under Wine against the Linux
# build's pictures. One Wine prefix, made anew for the run; one wineserver
# kept for all the suites, without which every program would start Wine's
# services again, and one for each X server of the end-to-end tests, which
# start theirs on their own display: a program on another display than
# its server's desktop may end with an X error.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
timed_script="$here/scripts/timed.sh"

# test-windows.sh --suites WINDOWS_BUILD, on the suites' X server: the
# suites' windows need a window manager to be maximised, and to be shown
# without Wine waiting for one.
if [[ "${1:-}" == --suites ]]; then
  # Wine keeps the screen it first sees for as long as its server runs:
  # the server starts here, on a screen of the end-to-end tests' size. Its
  # services start with the prefix's first program and live as long as
  # the server; started without the tests' output, they hold none of its
  # pipes open.
  wineserver -p
  bash "$timed_script" "wine prefix" bash "$here/cmake/wine-prefix.sh" "$WINEPREFIX" </dev/null >/dev/null
  # Openbox runs its startup command once it manages windows.
  openbox --sm-disable --startup "xprop -root -f _WINDOW_MANAGER_STARTED 8s -set _WINDOW_MANAGER_STARTED yes" >/dev/null 2>&1 &
  manager=$!
  for _ in $(seq 100); do
    xprop -root _WINDOW_MANAGER_STARTED 2>/dev/null | grep -q yes && break
    sleep 0.1
  done
  status=0
  (cd "$2" && ctest --output-on-failure -j 2) || status=$?
  kill "$manager"
  wait "$manager" 2>/dev/null || true
  # The server saves the prefix's registry as it ends.
  wineserver -k 2>/dev/null || true
  wineserver -w
  exit $status
fi

windows=$(realpath "$1")
linux=$(realpath "$2")
timed="bash $timed_script"

export WINEPREFIX="$windows/wine"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
# The server's place is found from the prefix's folder, which must exist
# before it starts.
rm -rf "$WINEPREFIX"
mkdir -p "$WINEPREFIX"

trap 'wineserver -k 2>/dev/null || true' EXIT
$timed "windows prefix and suites" xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" bash "$here/scripts/test-windows.sh" --suites "$windows"

export TEISEKIBUN_WINDOWS_BUILD="$windows"
cd "$linux" && $timed "windows end to end" ctest --output-on-failure -L windows
