#!/bin/bash
# usage: layering.sh LIBRARY FOLDER...
# Fails when a layer that must reach the machine only through src/platform goes round it. System headers are
# always within the compiler's reach, so this reads the layer's includes and the symbols that it leaves to
# the linker.
set -euo pipefail
library=$1
shift

headers='(\.\./|host/|SDL|cairo|pango|librsvg|curl/|AL/|sndfile|httplib|(chrono|random|ctime|time\.h|sys/time\.h|sys/random\.h)[>"])'
libraries='SDL_|cairo_|pango_|rsvg_|curl_|alc?[A-Z]|sf_'
clocks='(time|clock|clock_gettime|gettimeofday|timespec_get|localtime|localtime_r)$|std::chrono::.*::now'
chance='(s?rand|rand_r|s?random|[dlms]rand48|arc4random.*|getrandom|getentropy|sqlite3_randomness)$|std::random_device'

symbols=$(nm --undefined-only --demangle --print-file-name "$library")
breaches=$(
    grep -rsnE --include='*.h' --include='*.cpp' "^\s*#\s*include\s*[<\"]$headers" "$@" || true
    grep -E " U ($libraries|$clocks|$chance)" <<<"$symbols" | sed -E 's/: +U /: uses /' || true
)

if [[ -n $breaches ]]; then
    sed 's/$/  <- error: this layer may reach the machine only through src\/platform/' <<<"$breaches" >&2
    exit 1
fi
