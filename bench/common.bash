# Sourced by the bench scripts: finds the program's build tree, builds the bench programs beside
# it (bench-tools/, out of the program's own build), and starts private services (an X display
# with a window manager and a sound server with a null sink, as the end-to-end tests use them),
# which are stopped when the script ends. Nothing of the caller's session is seen.
#
# The sound server is PulseAudio or PipeWire (serving PulseAudio's protocol, as today's desktops
# run it); GBX_BENCH_SERVERS names those to measure on (default: "pulse pipewire"), and each
# script takes its figures on each in turn, prefixed with the server's name.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=$(cd "${GBX_BUILD_DIR:-$here/../build}" && pwd)
tools=$build/bench-tools
services=$here/../tests/e2e/gbx-services
work=$(mktemp -d)
environment=()
read -r -a sound_servers <<<"${GBX_BENCH_SERVERS:-pulse pipewire}"

[[ -x $build/grudgebox ]] || { echo "$0: $build/grudgebox is missing; build first" >&2; exit 1; }

stop_services() {
    local service
    for service in pulse pipewire x11; do
        "$services" stop "$service" "$work/services" >/dev/null 2>&1 || true
    done
}

cleanup() {
    stop_services
    rm -rf "$work"
}
trap cleanup EXIT

build_tools() {
    cmake -S "$here" -B "$tools" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$tools" -j 2 >/dev/null
}

# start_services SERVER: the X display and that sound server (pulse or pipewire), each new.
# Fills `environment` with what a client of them needs, and nothing else.
start_services() {
    stop_services
    "$services" start x11 "$work/services" >/dev/null
    "$services" start "$1" "$work/services" >/dev/null
    mkdir -p "$work/home" "$work/runtime" && chmod 700 "$work/runtime"
    environment=(PATH="$PATH" LANG=C.UTF-8 HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime")
    local line
    while IFS= read -r line; do
        [[ -n $line ]] && environment+=("$line")
    done < <(cat "$work/services/x11.env" "$work/services/$1.env")
}

# The processes that make up the sound server, comma-separated: PulseAudio is one; PipeWire's
# PulseAudio server, the graph and the session manager all work for a stream.
sound_server_pids() {
    local names=(pulseaudio) name pid pids=()
    [[ $1 != pipewire ]] || names=(pipewire pipewire-pulse wireplumber)
    for name in "${names[@]}"; do
        read -r pid _ <"$work/services/$1/$name.pid"
        pids+=("$pid")
    done
    local IFS=,
    echo "${pids[*]}"
}

# for_each_server COMMAND...: runs COMMAND on fresh services with each sound server, its
# figures prefixed with the server's name. COMMAND sees the server's name in $server.
for_each_server() {
    local output
    for server in "${sound_servers[@]}"; do
        start_services "$server"
        output=$("$@") || return 1
        sed "s/^/$server: /" <<<"$output"
    done
}
