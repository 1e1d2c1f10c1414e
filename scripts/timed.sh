#!/usr/bin/env bash
# timed.sh STAGE COMMAND...: runs the command and, when STAGE_TIMES names a
# file, adds a line with the stage's name, its seconds and its outcome to
# it, so that a slow or failed stage shows at the end of a long run.
set -uo pipefail
stage=$1
shift
start=$SECONDS
"$@"
status=$?
if [[ -n "${STAGE_TIMES:-}" ]]; then
  outcome=passed
  [[ $status -eq 0 ]] || outcome="failed ($status)"
  printf '%-20s %5d s  %s\n' "$stage" $((SECONDS - start)) "$outcome" >> "$STAGE_TIMES"
fi
exit $status
