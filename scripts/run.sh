#!/usr/bin/env bash
# Sets everything up on a fresh Debian 12 machine and lists the dates of the
# photos in the given files and folders.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/setup.sh" >&2
exec "$here/build/chronoscribe-cli" dates "${@:-.}"
