#!/usr/bin/env bash
# Makes the README's screenshots from the real program: a full-HD Xvfb
# with openbox, the window maximised, the button pressed with xdotool.
#   scripts/screenshots.sh <teisekibun binary> <output folder>
set -euo pipefail

binary=${1:?usage: screenshots.sh <teisekibun binary> <output folder>}
out=${2:?usage: screenshots.sh <teisekibun binary> <output folder>}
mkdir -p "$out"

work=$(mktemp -d)
pids=()
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[i]}" 2>/dev/null || true
    wait "${pids[i]}" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT

# Polls a command until it succeeds, for at most the given seconds.
wait_for() {
  local seconds=$1
  shift
  local deadline=$((SECONDS + seconds))
  until "$@"; do
    ((SECONDS < deadline)) || { echo "gave up waiting for: $*" >&2; return 1; }
    sleep 0.1
  done
}

Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -br -noreset 3>"$work/display" 2>/dev/null &
pids+=($!)
wait_for 10 test -s "$work/display"
export DISPLAY=:$(head -n 1 "$work/display")
export QT_QPA_PLATFORM=xcb

# Openbox runs its startup command once it manages windows.
openbox --sm-disable --startup "xprop -root -f _WINDOW_MANAGER_STARTED 8s -set _WINDOW_MANAGER_STARTED yes" 2>/dev/null &
pids+=($!)
wait_for 10 sh -c 'xprop -root _WINDOW_MANAGER_STARTED | grep -q yes'

"$binary" &
pids+=($!)
window=$(timeout 30 xdotool search --sync --onlyvisible --all --pid "$!" --name '^定積分$' | head -n 1)
wait_for 30 sh -c "xprop -id $window _NET_WM_STATE | grep -q MAXIMIZED_HORZ"

# The screen once it has stopped changing.
settled() {
  local previous=""
  for _ in $(seq 50); do
    import -window root -depth 8 ppm:"$work/shot.ppm"
    local now
    now=$(md5sum <"$work/shot.ppm")
    [[ "$now" == "$previous" ]] && return 0
    previous=$now
    sleep 0.1
  done
  echo "the screen does not settle" >&2
  return 1
}

# Start-up draws no strips; the presses draw 1, 3, 7, then 15, ..., 255.
# Each press waits for its picture: a change, then a still screen.
press() {
  for _ in $(seq "$1"); do
    local before
    before=$(md5sum <"$work/shot.ppm")
    xdotool key Return
    wait_for 10 sh -c "import -window root -depth 8 ppm:'$work/shot.ppm' && [ \"\$(md5sum <'$work/shot.ppm')\" != '$before' ]"
    settled
  done
}

save() {
  convert "$work/shot.ppm" -strip -define png:compression-level=9 "$out/$1"
  echo "made $out/$1 ($(stat -c %s "$out/$1") bytes)"
}

settled
press 3
save screenshot-7-strips.png
press 5
save screenshot-255-strips.png
