#!/usr/bin/env bash
# Runs a command and checks its exit code and that its output matches a pattern.
# usage: check_command.sh EXPECTED_EXIT PATTERN COMMAND...
set -u
expected="$1"; pattern="$2"; shift 2
output="$("$@" 2>&1)"
code=$?
echo "$output"
if [ "$code" -ne "$expected" ]; then echo "exit code $code, expected $expected"; exit 1; fi
if ! grep -qE -- "$pattern" <<<"$output"; then echo "output did not match: $pattern"; exit 1; fi
