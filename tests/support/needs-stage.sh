#!/usr/bin/env bash
# needs-stage.sh VARIABLE RUNNER PROGRAM [ARGUMENT]...
# Runs a test that needs what a stage of make test sets up for it (the
# Windows build and its Wine prefix, the Linux program the page is held
# against), which VARIABLE names. Where VARIABLE names nothing that exists,
# the test is skipped (status 77) with a line naming RUNNER, the command
# that runs it.
set -euo pipefail
variable=$1 runner=$2
shift 2
if [[ -z "${!variable:-}" || ! -e "${!variable}" ]]; then
  echo "skipped: $variable names nothing here; $runner runs this test with what it needs"
  exit 77
fi
exec "$@"
