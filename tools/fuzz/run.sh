#!/usr/bin/env bash
# Fuzzes the readers of the profile, the old save and the event records side by side, for SECONDS (600) each, and then
# launches the game on every input that was kept. The inputs, logs and findings go to build-fuzz/corpus.
set -euo pipefail
cd "$(dirname "$0")/../.."

scripts/install-packages.sh scripts/packages.txt tools/fuzz/packages.txt
cmake --preset fuzz --log-level=WARNING
cmake --build --preset fuzz

export ASAN_OPTIONS=quarantine_size_mb=8:malloc_context_size=0:detect_leaks=0  # several times as many runs a second
runs=()
for reader in profile old-save events; do
    corpus=build-fuzz/corpus/$reader
    mkdir -p "$corpus"
    fuzz=(build-fuzz/bin/fuzz "--$reader" "$corpus" "-artifact_prefix=$corpus-" -timeout=20)
    { "${fuzz[@]}" "-max_total_time=${1:-600}" && "${fuzz[@]}" --launch -runs=0; } >"$corpus.log" 2>&1 &
    runs+=($!)
done

status=0
for run in "${runs[@]}"; do
    wait "$run" || status=1
done
grep -E '^(Done|SUMMARY)' build-fuzz/corpus/*.log
exit $status
