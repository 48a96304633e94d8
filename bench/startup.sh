#!/usr/bin/env bash
# Start-up, memory and idle figures of the program against a bare Qt Widgets window (the floor,
# built from bench/startup), on private services (an X display with a window manager and a
# sound server with a null sink, as the end-to-end tests use them): start-up to first paint and
# to ready, peak resident memory, and CPU while idle with worry sounds off and on. The floor is
# also started with the program's libraries loaded, to show what loading them costs.
#
# usage: bench/startup.sh [--quick]   (--quick: 3 start-ups and 10 s idle instead of 11 and 60 s)
# Prints "figure<TAB>value<TAB>unit" lines.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=$(cd "${GBX_BUILD_DIR:-$here/../build}" && pwd)
services=$here/../tests/support/gbx-services
runs=11
idle_seconds=60
if [[ ${1:-} == --quick ]]; then
    runs=3
    idle_seconds=10
fi
[[ -x $build/grudgebox ]] || { echo "startup.sh: $build/grudgebox is missing; build first" >&2; exit 1; }

work=$(mktemp -d)
cleanup() {
    "$services" stop pulse "$work/services" >/dev/null 2>&1 || true
    "$services" stop x11 "$work/services" >/dev/null 2>&1 || true
    rm -rf "$work"
}
trap cleanup EXIT

tools=$build/bench-startup
cmake -S "$here/startup" -B "$tools" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$tools" -j "$(nproc)" >/dev/null
"$services" start x11 "$work/services" >/dev/null
"$services" start pulse "$work/services" >/dev/null

# Only the private services: nothing of the caller's session.
mkdir -p "$work/home" "$work/runtime" && chmod 700 "$work/runtime"
environment=(PATH="$PATH" LANG=C.UTF-8 HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime")
while IFS= read -r line; do
    [[ -n $line ]] && environment+=("$line")
done < <(cat "$work/services/x11.env" "$work/services/pulse.env")

# The libraries the program needs beyond the floor's, for the floor to load as well.
needed() { objdump -p "$1" | awk '$1 == "NEEDED" { print $2 }' | sort; }
libraries=$(comm -13 <(needed "$tools/bare_window") <(needed "$build/grudgebox") | tr '\n' ' ')

env -i "${environment[@]}" "$tools/startup_bench" "$tools/bare_window" "$build/grudgebox" \
    "$build" "$runs" "$idle_seconds" "$libraries"
