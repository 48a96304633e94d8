#!/usr/bin/env bash
# Start-up, memory and idle figures of the program against two floors: a bare Qt window and a
# window with the program's menu bar and ten picture buttons (see startup_bench.cpp), in English
# and with German chosen; on each sound server in turn, since the player may meet the server
# while the program starts.
#
# usage: bench/startup.sh [--quick]   (--quick: 3 rounds and 10 s idle instead of 15 and 60 s)
# Prints "figure<TAB>value<TAB>unit<TAB>target" lines.
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/common.bash"

rounds=15
idle_seconds=60
if [[ ${1:-} == --quick ]]; then
    rounds=3
    idle_seconds=10
fi
build_tools
measure() {
    env -i "${environment[@]}" "$tools/startup_bench" "$tools/bare_window" \
        "$tools/same_widgets" "$build/grudgebox" "$build" "$rounds" "$idle_seconds"
}
for_each_server measure
