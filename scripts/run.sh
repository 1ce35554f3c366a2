#!/usr/bin/env bash
# Sets everything up on a fresh Debian 12 machine and starts Chronoscribe with
# the given photos and folders (none: it shows the Open dialog).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/setup.sh" >&2
exec "$here/build/chronoscribe" "$@"
