#!/bin/sh
# Runs every fuzz target of a checked build for the given seconds over its corpus in
# tests/fuzz/corpus/<target> (seeds and kept regression inputs, only read); what a run finds
# new goes to <build>/fuzz-work/<target>. Stops at the first target that fails.
set -e
build=$1
seconds=${2:-60}
here=$(cd "$(dirname "$0")/.." && pwd)
for target in "$build"/fuzz/fuzz_*; do
  name=$(basename "$target")
  corpus="$here/tests/fuzz/corpus/${name#fuzz_}"
  work="$build/fuzz-work/${name#fuzz_}"
  mkdir -p "$work" "$corpus"
  echo "== $name: $seconds s"
  # Standard error is closed for the inputs: damaged data is told there on every run.
  "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -close_fd_mask=2 \
    -print_final_stats=1 -artifact_prefix="$build/fuzz-work/$name-" "$work" "$corpus"
done
