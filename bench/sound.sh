#!/usr/bin/env bash
# Click-to-sink latency of the program against a plain window whose button plays the same file
# through a raw PulseAudio client, and the CPU that the program and the sound server use in the
# seconds after a sound (see sound_bench.cpp); on each sound server in turn.
#
# usage: bench/sound.sh [--quick]   (--quick: 3 rounds instead of 10)
# Prints "figure<TAB>value<TAB>unit<TAB>target" lines.
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/common.bash"

rounds=10
[[ ${1:-} != --quick ]] || rounds=3
build_tools
measure() {
    env -i "${environment[@]}" "$tools/sound_bench" "$build/grudgebox" "$tools/click_floor" \
        "$(sound_server_pids "$server")" "$rounds" "$server"
}
for_each_server measure
