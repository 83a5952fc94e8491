#!/usr/bin/env bash
# Installs whichever Debian packages of the given lists are missing. With none missing it needs no network and no root.
set -euo pipefail

if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian: install the equivalents of the packages in $* yourself." >&2
    exit 0
fi

missing=()
while read -r package; do
    status=$(dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null || true)
    grep -qx installed <<<"$status" || missing+=("$package")
done < <(grep -hvE '^(#|$)' "$@")
((${#missing[@]} > 0)) || exit 0

echo "Installing ${missing[*]}"
apt=(env DEBIAN_FRONTEND=noninteractive apt-get)
((EUID == 0)) || apt=(sudo "${apt[@]}")
"${apt[@]}" update
"${apt[@]}" install --yes --no-install-recommends "${missing[@]}"
