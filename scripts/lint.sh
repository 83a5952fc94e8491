#!/usr/bin/env bash
# Checks the formatting, that includes point downwards, and the .clang-tidy list.
set -euo pipefail
cd "$(dirname "$0")/.."

# forbid REASON INCLUDE_PATTERN FOLDER...
forbid() {
    local found
    found=$(grep -rnsE "^#include $2" "${@:3}" || true)
    if [[ -n $found ]]; then
        printf '%s\nlint: %s\n' "$found" "$1" >&2
        exit 1
    fi
}

find src tests tools -name '*.h' -o -name '*.cpp' | xargs -P "$(nproc)" -n 50 clang-format --dry-run --Werror

game=(src/{core,table,story,map,economy})
forbid "the game sees only the standard library and our own headers" '<.*[./].*>' "${game[@]}"
forbid "only the devices know their own parts" '"platform/[a-z]+/' "${game[@]}" src/engine
forbid "the engine knows nothing of the game" '"(core|table|story|map|economy)/' src/engine src/platform
forbid "the platform knows nothing of the engine" '"engine/' src/platform
forbid "only src/platform/sdl includes SDL" '<SDL' src tools tests --exclude-dir=sdl

# Most of clang-tidy's time goes on the standard headers, so it reads each folder's sources as one file. Names that two
# of those files keep to themselves may then clash, which is no fault: only findings of the listed checks count.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
find src -name '*.cpp' | sort | while read -r source; do
    folder=$(dirname "$source")
    echo "#include \"$PWD/$source\"" >>"$work/${folder//\//_}.cpp"
done
read -ra sdl < <(pkg-config --cflags-only-I sdl2 | sed 's/-I/-isystem/g')
find "$work" -name '*.cpp' | xargs -P "$(nproc)" -I{} sh -c '"$@" >"$0.log" 2>&1; [ $? -le 1 ]' {} \
    clang-tidy --quiet --config-file=.clang-tidy {} -- \
    -std=c++20 -Isrc "${sdl[@]}" -DMIREVALE_VERSION='""' -ferror-limit=0 -w
if cat "$work"/*.log | grep -E -A2 ': warning: |file not found'; then
    echo "lint: clang-tidy has findings" >&2
    exit 1
fi
