# shellcheck shell=bash
# Helpers that the benchmark scripts source.

# bench_require SCRIPT COMMAND:DEBIAN_PACKAGE ...
# Exits 1, with the apt-get line that brings them, when any command is missing.
bench_require() {
    local script=$1 pair
    local missing=()
    shift
    for pair in "$@"; do
        command -v "${pair%%:*}" >/dev/null 2>&1 || missing+=("${pair#*:}")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "$script: missing tools; install them with:" >&2
        echo "    apt-get install -y ${missing[*]}" >&2
        exit 1
    fi
}
