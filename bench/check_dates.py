#!/usr/bin/env python3
"""Check the output of `chronoscribe-cli dates` against the manifest of make_photos.py.

    check_dates.py OUTDIR SUBSET OUTPUT

SUBSET is "large" or "small": the photos of OUTDIR/manifest.tsv under that
folder. OUTPUT holds what the program printed, one tab-separated line per
photo: path, DateTimeOriginal, DateTimeDigitized, DateTime ("-" where absent),
in any order. Paths may be relative to the current folder or absolute.

Exit status: 0 when every photo has exactly one line and its dates are those
that ExifTool reads from the sample it was made from; 2 when the lines are
right but some dates differ; 1 when lines are missing, doubled, unknown or
malformed (a benchmark of that run is worthless).
"""

import os
import sys

SHOWN = 25


def read_manifest(outdir, subset):
    wanted = {}
    with open(os.path.join(outdir, "manifest.tsv"), encoding="utf-8") as f:
        f.readline()
        for line in f:
            rel, source, *dates = line.rstrip("\n").split("\t")
            if rel.startswith(subset + "/"):
                wanted[rel] = (source, tuple(dates))
    return wanted


def show(title, items):
    if items:
        print("check_dates: %d %s, e.g.:" % (len(items), title))
        for item in items[:SHOWN]:
            print("    " + item)


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__.split("\n\n")[1])
    outdir, subset, output = sys.argv[1:]
    wanted = read_manifest(outdir, subset)
    root = os.path.abspath(outdir)

    seen = {}
    malformed, unknown, doubled = [], [], []
    wrong = {}  # source -> [count, first example]: photos of one source all fail alike
    with open(output, encoding="utf-8", errors="replace") as f:
        lines = f.read().splitlines()
    for line in lines:
        fields = line.split("\t")
        if len(fields) != 4:
            malformed.append(repr(line))
            continue
        rel = os.path.relpath(os.path.abspath(fields[0]), root).replace(os.sep, "/")
        if rel not in wanted:
            unknown.append(line)
            continue
        if rel in seen:
            doubled.append(line)
            continue
        seen[rel] = tuple(fields[1:])
        source, dates = wanted[rel]
        if "?" not in dates and seen[rel] != dates:
            entry = wrong.setdefault(source, [0, "%s: %s printed %s, ExifTool reads %s" % (
                source, rel, " | ".join(seen[rel]), " | ".join(dates))])
            entry[0] += 1
    missing = sorted(set(wanted) - set(seen))

    print("check_dates: %d lines for %d photos of %s" % (len(lines), len(wanted), subset))
    show("malformed lines (not 4 tab-separated fields)", malformed)
    show("lines for files that are not benchmark photos", unknown)
    show("photos printed more than once", doubled)
    show("photos not printed", missing)
    show("sample cameras whose photos' dates differ from ExifTool's (%d photos)"
         % sum(n for n, _ in wrong.values()), [example for _, example in wrong.values()])
    if malformed or unknown or doubled or missing:
        return 1
    if wrong:
        return 2
    print("check_dates: one line per photo, all dates as ExifTool reads them")
    return 0


if __name__ == "__main__":
    sys.exit(main())
