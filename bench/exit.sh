#!/usr/bin/env bash
# Time from Exit (Alt+X) to the end of the process, with no sound server, an idle one, while a
# sound plays, right after a sound and with the sound server stopped (see exit_bench.cpp), on
# each sound server in turn. A run still going after 20 s is ended and counts as "> 20000 ms".
#
# usage: bench/exit.sh [--quick]   (--quick: 2 runs of each case instead of 5)
# Prints "figure<TAB>value<TAB>unit<TAB>target" lines.
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/common.bash"

runs=5
cap_seconds=20
[[ ${1:-} != --quick ]] || runs=2
build_tools
measure() {
    env -i "${environment[@]}" "$tools/exit_bench" "$build/grudgebox" \
        "$(sound_server_pids "$server")" "$runs" "$cap_seconds"
}
for_each_server measure
