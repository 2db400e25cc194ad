#!/bin/bash
# usage: layering.sh COMPILER
# The build's layering check must pass a sound source file and refuse each of these breaches.
set -euo pipefail
compiler=$1
check=$(dirname "$(readlink -f "$0")")/../tools/layering.sh
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder"

passes() {
    printf '%b\n' "$1" >layer.cpp
    "$compiler" -c layer.cpp -o layer.o || exit 2
    "$check" layer.o . 2>/dev/null
}

passes '#include <cstdlib>\nvoid* allocate() { return std::malloc(1); }'
for breach in \
    '#if 0\n#include "host/renderer/Image.h"\n#endif' \
    '#include <random>' \
    '#include <cstdlib>\nint roll() { return std::rand(); }' \
    '#include <mutex>\nauto now() { return std::chrono::system_clock::now(); }' \
    'extern "C" long time(long*);\nlong now() { return time(nullptr); }' \
    'extern "C" void SDL_Quit();\nvoid quit() { SDL_Quit(); }'; do
    if passes "$breach"; then
        echo "let through: $breach"
        exit 1
    fi
done
