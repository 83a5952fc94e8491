#!/usr/bin/env bash
# Installs what is missing, checks the code, and runs all tests: optimised, then under the sanitizers.
# It needs no display and no sound device. Arguments go to ctest, such as `-R Store`.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh scripts/packages.txt scripts/test-packages.txt
scripts/lint.sh

export MIREVALE_BAKE_CACHE=${MIREVALE_BAKE_CACHE:-$PWD/build/bake-cache}  # both builds bake the same pictures
for preset in release sanitize; do
    cmake --preset "$preset" --log-level=WARNING
    cmake --build --preset "$preset"
    ctest --preset "$preset" --parallel "$(nproc)" "$@"
done
