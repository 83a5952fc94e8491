#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it in a window. Arguments go to the game.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

(
    cd "$root"
    scripts/install-packages.sh scripts/packages.txt
    cmake --preset release --log-level=WARNING
    cmake --build --preset release --target mirevale playtest
)

[[ " $*" == *" --window"* ]] || set -- --window 1280x720 "$@"
exec "$root/build/bin/mirevale" "$@"
