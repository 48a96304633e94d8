# Sourced by the bench scripts: finds the program's build tree, builds the bench programs beside
# it (bench-tools/, out of the program's own build), and starts private services (an X display
# with a window manager and a sound server with a null sink, as the end-to-end tests use them),
# which are stopped when the script ends. Nothing of the caller's session is seen.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=$(cd "${GBX_BUILD_DIR:-$here/../build}" && pwd)
tools=$build/bench-tools
services=$here/../tests/e2e/gbx-services
work=$(mktemp -d)
environment=()

[[ -x $build/grudgebox ]] || { echo "$0: $build/grudgebox is missing; build first" >&2; exit 1; }

cleanup() {
    "$services" stop pulse "$work/services" >/dev/null 2>&1 || true
    "$services" stop x11 "$work/services" >/dev/null 2>&1 || true
    rm -rf "$work"
}
trap cleanup EXIT

build_tools() {
    cmake -S "$here" -B "$tools" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$tools" -j 2 >/dev/null
}

# Fills `environment` with what a client of the private services needs, and nothing else.
start_services() {
    "$services" start x11 "$work/services" >/dev/null
    "$services" start pulse "$work/services" >/dev/null
    mkdir -p "$work/home" "$work/runtime" && chmod 700 "$work/runtime"
    environment=(PATH="$PATH" LANG=C.UTF-8 HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime")
    local line
    while IFS= read -r line; do
        [[ -n $line ]] && environment+=("$line")
    done < <(cat "$work/services/x11.env" "$work/services/pulse.env")
}

sound_server_pid() {
    local pid
    read -r pid _ <"$work/services/pulse/pulseaudio.pid"
    echo "$pid"
}
