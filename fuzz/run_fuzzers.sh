#!/usr/bin/env bash
# Runs each fuzz target for SECONDS on a scratch copy of its seed corpus, so that the
# inputs a run finds stay out of the repository. A failing input is kept in
# BUILD_DIR/fuzz-artifacts/. Usage: run_fuzzers.sh BUILD_DIR SECONDS
set -euo pipefail
build=${1:-build-fuzz}
seconds=${2:-60}
here=$(cd "$(dirname "$0")" && pwd)
artifacts="$build/fuzz-artifacts"
mkdir -p "$artifacts"

status=0
for target in time_text ini_file; do
  scratch=$(mktemp -d)
  cp "$here/corpus/$target/"* "$scratch/"
  echo "== fuzz_$target, $seconds s"
  "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$artifacts/$target-" "$scratch" || status=1
  rm -rf "$scratch"
done
exit $status
