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

# bench_verdict NAME VALUE UNIT RELATION AIM DETAIL:
# "NAME: VALUE UNIT (DETAIL); aim RELATION AIM: met" (RELATION ">=", "<=" or "<")
bench_verdict() {
    awk -v name="$1" -v v="$2" -v unit="$3" -v rel="$4" -v aim="$5" -v detail="$6" 'BEGIN {
        met = (rel == ">=" ? v >= aim : rel == "<" ? v < aim : v <= aim)
        printf "%s: %.2f%s (%s); aim %s %s%s: %s\n", name, v, unit, detail, rel, aim, unit, (met ? "met" : "not met")
    }'
}
# bench_ratio A B: A / B
bench_ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.4f", a / (b > 0 ? b : 1) }'; }
