# Shared by the tests of the whole programs. Each is given the build folder, and runs in an empty folder of its own.
set -euo pipefail

build=$(realpath "$1")
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT
cd "$scratch"
unset DISPLAY WAYLAND_DISPLAY

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# play <data folder> <options...> has the automatic player play, and leaves report.json. A stall or an error fails.
play() {
    "$build/turnkey-playtest" --data-dir "$1" --report report.json "${@:2}" || fail "turnkey-playtest ${*:2}"
}

# expect <jq condition on report.json>
expect() {
    jq -e "$1" report.json >/dev/null || fail "$1 does not hold of $(jq -c . report.json)"
}

# refuses <culprit> <options...>: the game must stop with one line that names the culprit, and not by a signal.
refuses() {
    local status=0
    "${game:-$build/turnkey}" "${@:2}" 2>errors.txt || status=$?
    [[ $status == 1 && $(wc -l <errors.txt) == 1 ]] && grep -qF -- "$1" errors.txt ||
        fail "turnkey ${*:2} ended with status $status and said: $(cat errors.txt)"
}
