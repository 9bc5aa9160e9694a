#!/usr/bin/env bash
# Runs one scenario script headless on a fresh data folder.
# usage: run_scenario.sh GYMTAP SCRIPT [EXPECTED_EXIT [STDERR_PATTERN]]
set -u
gymtap="$1"; script="$2"; expected_exit="${3:-0}"; pattern="${4:-}"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
stderr_file="$data/stderr.txt"
# Standard error goes to a file first (a tee in a process substitution may
# not have written it all when the pattern is checked), then to the log.
"$gymtap" --headless --script "$script" --data-dir "$data/save" 2> "$stderr_file"
code=$?
cat "$stderr_file" >&2
if [ "$code" -ne "$expected_exit" ]; then
  echo "exit code $code, expected $expected_exit" >&2
  exit 1
fi
if [ -n "$pattern" ] && ! grep -qE -- "$pattern" "$stderr_file"; then
  echo "standard error did not match: $pattern" >&2
  exit 1
fi
exit 0
