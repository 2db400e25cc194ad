#!/bin/bash
# Installs the packages that are missing, then builds the given targets in build/. Without a target it builds
# everything, and also installs what only the checks need.
set -euo pipefail
cd "$(dirname "$0")/.."

filter='s/#.*//'
(($# == 0)) || filter="/^# Only for/,\$d; $filter"

missing=()
for package in $(sed "$filter" tools/packages.txt); do
    [[ $(dpkg-query -W -f='${db:Status-Status} ' "$package" 2>/dev/null) =~ (^| )installed ]] || missing+=("$package")
done

if ((${#missing[@]})); then
    echo "Installing ${missing[*]}"
    as_root=(env DEBIAN_FRONTEND=noninteractive)
    ((EUID == 0)) || as_root=(sudo "${as_root[@]}")
    # One unreachable source need not stop us: the install says so if it matters.
    "${as_root[@]}" apt-get update -q || true
    "${as_root[@]}" apt-get install -q -y --no-install-recommends "${missing[@]}"
fi

[[ -f build/build.ninja ]] || cmake --preset default
cmake --build --preset default --target "${@:-all}"
