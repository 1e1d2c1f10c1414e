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
  # Stages run beside each other: each line also says when, from the
  # start of the run (STAGES_STARTED, seconds since the epoch).
  when=""
  if [[ -n "${STAGES_STARTED:-}" ]]; then
    now=$(date +%s)
    when=$(printf 'at %4d s to %4d s' $((now - STAGES_STARTED - (SECONDS - start))) $((now - STAGES_STARTED)))
  fi
  printf '%-26s %5d s  %-18s %s\n' "$stage" $((SECONDS - start)) "$when" "$outcome" >> "$STAGE_TIMES"
fi
exit $status
