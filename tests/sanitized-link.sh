#!/bin/bash
# usage: sanitized-link.sh COMPILER SOURCE_FOLDER
# A scene class that two files name must link under the address sanitizer with the system's own linker,
# as in the sanitized build on a machine without mold.
set -euo pipefail
compiler=$1
source=$(readlink -f "$2")
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder"

for unit in one two; do
    printf '#include "frame/SceneClass.h"\npellimo::SceneClass %s() { return pellimo::SceneClass::of<pellimo::TitleScene>(); }\n' \
        "$unit" >"$unit.cpp"
done
cat >main.cpp <<'CPP'
#include "frame/SceneClass.h"
pellimo::SceneClass one();
pellimo::SceneClass two();
int main() {
    using namespace pellimo;
    const bool same = one() == two() && one().is<TitleScene>() && !one().is<GameScene>();
    return same && one().description().find("TitleScene") != std::string_view::npos ? 0 : 1;
}
CPP
"$compiler" -std=c++20 -O1 -fsanitize=address -fuse-ld=bfd -I"$source/src" one.cpp two.cpp main.cpp -o linked
ASAN_OPTIONS=detect_leaks=0 ./linked
