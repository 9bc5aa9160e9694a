#!/bin/sh
# run_built_target.sh LOCK PROGRAM [ARGUMENT...]
# Runs a fuzz target of the clang tree once fuzz.build has brought it up to
# date. Skipped (77) when that tree has no such program: fuzz.build skipped it
# because clang or its fuzzer runtime is missing. The shared lock waits out a
# build of the tree that another suite (normal or sanitizer) started meanwhile.
set -eu
lock="$1"
shift
if [ ! -x "$1" ]; then
  echo "$1 is not built (clang or its fuzzer runtime missing): skipped"
  exit 77
fi
exec flock -s "$lock" "$@"
