#!/usr/bin/env python3
"""Check the dates of shifted benchmark photos against the manifest of make_photos.py.

    check_shifted.py OUTDIR HOURS DATES

DATES holds what ExifTool read from the shifted copies of OUTDIR/large, one
tab-separated line per photo: file name, then the Exif DateTimeOriginal,
CreateDate and ModifyDate ("-" where absent). Every date the manifest lists
must have moved forward by HOURS hours, and every absent one stay absent.

Prints how many photos are right and a few that are not. Exit status: 0 when
every photo is right, 2 when some are not, 1 when lines are missing.
"""

import datetime
import os
import sys

from check_dates import read_manifest

FORMAT = "%Y:%m:%d %H:%M:%S"
SHOWN = 5


def expected_dates(outdir, hours):
    wanted = {}
    for rel, (_source, dates) in read_manifest(outdir, "large").items():
        moved = []
        for date in dates:
            if date in ("-", "?"):
                moved.append(date)
            else:
                then = datetime.datetime.strptime(date, FORMAT) + datetime.timedelta(hours=hours)
                moved.append(then.strftime(FORMAT))
        wanted[os.path.basename(rel)] = tuple(moved)
    return wanted


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__.split("\n\n")[1])
    outdir, hours, output = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    wanted = expected_dates(outdir, hours)
    seen, wrong = {}, []
    with open(output, encoding="utf-8", errors="replace") as f:
        for line in f.read().splitlines():
            fields = line.split("\t")
            if len(fields) != 4 or fields[0] not in wanted:
                continue
            seen[fields[0]] = tuple(fields[1:])
            expected = wanted[fields[0]]
            if any(e != "?" and e != got for e, got in zip(expected, seen[fields[0]])):
                wrong.append("%s: %s, expected %s" % (fields[0], " | ".join(seen[fields[0]]), " | ".join(expected)))
    missing = sorted(set(wanted) - set(seen))
    print("check_shifted: %d of %d photos have every date moved by %d h"
          % (len(seen) - len(wrong), len(wanted), hours))
    for example in (["not read: " + m for m in missing] + wrong)[:SHOWN]:
        print("    " + example)
    if missing:
        return 1
    return 2 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
