#!/usr/bin/env bash
# Sound figures on private services (an X display and a sound server with a null sink, as the
# end-to-end tests use them): how long cmdSnds_Click holds the window, the time from a click to
# the first sample at the sink against a minimal PulseAudio client, and the CPU that the
# program and the sound server use while the program sits idle after a sound.
#
# usage: bench/sound.sh [--quick]   (--quick: 3 rounds and 10 s idle instead of 10 and 60 s)
# Prints "figure<TAB>value<TAB>unit" lines.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=${GBX_BUILD_DIR:-$here/../build}
services=$here/../tests/support/gbx-services
rounds=10
idle_seconds=60
if [[ ${1:-} == --quick ]]; then
    rounds=3
    idle_seconds=10
fi
for program in gbx_bench_sound grudgebox gbx9.010 gbx20.010; do
    [[ -e $build/$program ]] || { echo "sound.sh: $build/$program is missing; build first" >&2; exit 1; }
done

work=$(mktemp -d)
program_pid=
cleanup() {
    [[ -z $program_pid ]] || kill "$program_pid" 2>/dev/null || true
    "$services" stop pulse "$work/services" >/dev/null 2>&1 || true
    "$services" stop x11 "$work/services" >/dev/null 2>&1 || true
    rm -rf "$work"
}
trap cleanup EXIT

"$services" start x11 "$work/services" >&2
"$services" start pulse "$work/services" >&2
set -a
# shellcheck source=/dev/null
. "$work/services/x11.env"
# shellcheck source=/dev/null
. "$work/services/pulse.env"
set +a
export HOME=$work/home
mkdir -p "$HOME"

# CPU time of a process, in clock ticks (the command name in field 2 has no blanks here).
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
cpu_percent() {  # ticks_before ticks_after seconds
    awk -v a="$1" -v b="$2" -v s="$3" -v hz="$(getconf CLK_TCK)" \
        'BEGIN { printf "%.2f", (b - a) / hz / s * 100 }'
}
measure_idle() {  # seconds pid...: prints the CPU percentage of each pid over that time
    local seconds=$1 pid before=() after=() i
    shift
    for pid in "$@"; do before+=("$(cpu_ticks "$pid")"); done
    sleep "$seconds"
    for pid in "$@"; do after+=("$(cpu_ticks "$pid")"); done
    for i in "${!before[@]}"; do cpu_percent "${before[i]}" "${after[i]}" "$seconds"; echo; done
}

# In-process figures: the real window offscreen, the real player on the private server.
(cd "$work" && QT_QPA_PLATFORM=offscreen "$build/gbx_bench_sound" "$rounds")

read -r server_pid _ <"$work/services/pulse/pulseaudio.pid"
mapfile -t baseline < <(measure_idle "$idle_seconds" "$server_pid")
printf 'sound server CPU over %d s, no program\t%s\t%%\n' "$idle_seconds" "${baseline[0]}"

# The real program on the display: one click on Dynamite, then nothing.
mkdir "$work/run"
printf '1500\r\n3000\r\n0\r\n0\r\n' >"$work/run/GBX.stg"
(cd "$work/run" && exec "$build/grudgebox" >"$work/program.log" 2>&1) &
program_pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Grudgebox Jr\.$' | head -n 1)
geometry=$(xwininfo -id "$window")
left=$(awk '/Absolute upper-left X/ { print $4 }' <<<"$geometry")
top=$(awk '/Absolute upper-left Y/ { print $4 }' <<<"$geometry")
height=$(awk '/Height:/ { print $2 }' <<<"$geometry")
xdotool mousemove "$((left + 20))" "$((top + height - 42 + 20))" click 1
sleep "$(soxi -D "$build/gbx20.010" 2>/dev/null || echo 3)"
mapfile -t idle < <(measure_idle "$idle_seconds" "$program_pid" "$server_pid")
printf 'program CPU over %d s after a sound\t%s\t%%\n' "$idle_seconds" "${idle[0]}"
printf 'sound server CPU over %d s after a sound\t%s\t%%\n' "$idle_seconds" "${idle[1]}"
