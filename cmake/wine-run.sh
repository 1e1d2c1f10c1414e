#!/usr/bin/env bash
# wine-run.sh PREFIX PROGRAM [ARGUMENT]...
# Runs a Windows program under Wine in the prefix given, made first if it is
# missing. Wine's own messages are left out.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
export WINEPREFIX=$1
shift
export WINEDEBUG=-all
# No offer to install Mono or Gecko.
export WINEDLLOVERRIDES="mscoree,mshtml="
[[ -f "$WINEPREFIX/made" ]] || bash "$here/wine-prefix.sh" "$WINEPREFIX"
exec /usr/lib/wine/wine64 "$@"
