#!/bin/sh
# Runs every fuzz target of a checked build for the given seconds over its corpus in
# tests/fuzz/corpus/<target> (seeds and kept regression inputs, only read); what a run finds
# new goes to <build>/fuzz-work/<target>; generated seeds in <build>/fuzz-seeds/<target> are read too. Stops at the first target that fails, showing the
# sanitizer's report and the input that caused it.
set -e
build=$1
seconds=${2:-60}
here=$(cd "$(dirname "$0")/.." && pwd)
for target in "$build"/fuzz/fuzz_*; do
  name=$(basename "$target")
  corpus="$here/tests/fuzz/corpus/${name#fuzz_}"
  work="$build/fuzz-work/${name#fuzz_}"
  report="$build/fuzz-work/$name-report"
  seeds="$build/fuzz-seeds/${name#fuzz_}"
  mkdir -p "$work" "$corpus" "$seeds"
  rm -f "$report".*
  echo "== $name: $seconds s"
  # Damaged inputs are told on standard error at every run, so it is closed; the sanitizers
  # write their reports to files instead.
  if ! ASAN_OPTIONS="$ASAN_OPTIONS:log_path=$report" UBSAN_OPTIONS="$UBSAN_OPTIONS:log_path=$report" \
    "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -close_fd_mask=2 \
    -print_final_stats=1 -artifact_prefix="$build/fuzz-work/$name-" "$work" "$corpus" "$seeds"; then
    cat "$report".* 2>/dev/null || true
    ls "$build/fuzz-work/$name-"* 2>/dev/null || true
    exit 1
  fi
done
