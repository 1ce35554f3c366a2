#!/usr/bin/env bash
# The desktop file and the AppStream metainfo pass the validators desktops
# and software centres use; every media type the desktop file claims is one
# the shared MIME database knows by that name (a type it does not know, or
# knows only as an alias, is never offered for a file: the file manager asks
# for the type the database names); the metainfo provides the same types; and
# the desktop file asks to be no type's default.
# Run as: desktop_files_test.sh DESKTOP METAINFO
set -uo pipefail
status=0
desktop-file-validate "$1" || status=1
appstreamcli validate --no-net "$2" || status=1
/usr/bin/python3 - "$1" "$2" /usr/share/mime/packages/*.xml <<'CHECK' || status=1
import configparser
import sys
import xml.etree.ElementTree as ET

MIME = "{http://www.freedesktop.org/standards/shared-mime-info}"
desktop_path, metainfo_path, *databases = sys.argv[1:]
entry = configparser.RawConfigParser(interpolation=None, strict=True)
entry.optionxform = str
entry.read(desktop_path, encoding="utf-8")
section = entry["Desktop Entry"]
claimed = [t for t in section.get("MimeType", "").split(";") if t]

known, aliases = set(), {}
for database in databases:
    for mime_type in ET.parse(database).getroot().iter(MIME + "mime-type"):
        known.add(mime_type.get("type"))
        for alias in mime_type.iter(MIME + "alias"):
            aliases[alias.get("type")] = mime_type.get("type")

problems = []
for mime_type in claimed:
    if mime_type in aliases and mime_type not in known:
        problems.append(f"{mime_type} is an alias: claim {aliases[mime_type]}")
    elif mime_type not in known:
        problems.append(f"{mime_type} is unknown to the shared MIME database")
if len(set(claimed)) != len(claimed):
    problems.append("a media type is claimed twice")
provided = [e.text for e in ET.parse(metainfo_path).getroot().iter("mediatype")]
if sorted(provided) != sorted(set(claimed)):
    problems.append(f"the metainfo provides {sorted(provided)}, the desktop file claims {sorted(set(claimed))}")
# KDE takes the claimant with the highest InitialPreference as the default.
if "InitialPreference" in section:
    problems.append("InitialPreference asks to be made the default")
for problem in problems:
    print(f"{desktop_path}: {problem}")
print(f"{len(claimed)} media types claimed, {len(known)} in the database")
sys.exit(1 if problems else 0)
CHECK
exit $status
