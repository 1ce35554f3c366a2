#!/usr/bin/env bash
# The desktop file and the AppStream metainfo pass the validators desktops
# and software centres use. Run as: desktop_files_test.sh DESKTOP METAINFO
set -uo pipefail
status=0
desktop-file-validate "$1" || status=1
appstreamcli validate --no-net "$2" || status=1
exit $status
