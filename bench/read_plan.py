#!/usr/bin/env python3
"""The byte ranges chronoscribe-cli read, from an strace of it.

    read_plan.py TRACE_DIR FOLDER PLAN

TRACE_DIR holds the per-thread files of `strace -ff -y -e trace=pread64,read`;
the reads of files under FOLDER (the photos, not the libraries the loader
reads) go to PLAN as the read_limit program takes them: a path, a tab, then
OFFSET:LENGTH ranges. Prints, for each extension, the photos, their reads
per photo (most and mean) and the bytes read per photo (mean)."""

import collections
import os
import re
import sys

# pread64(5</abs/path>, "..."..., 65536, 0) = 65536
PREAD = re.compile(r'^pread64\(\d+<(.*)>, .*, (\d+), (\d+)\) = (-?\d+)')
READ = re.compile(r'^read\(\d+<(.*)>, .*, (\d+)\) = (-?\d+)')


def main():
    trace_dir, folder, plan_path = sys.argv[1:4]
    folder = os.path.realpath(folder) + os.sep
    ranges = collections.OrderedDict()
    for name in sorted(os.listdir(trace_dir)):
        with open(os.path.join(trace_dir, name), errors='surrogateescape') as trace:
            for line in trace:
                m = PREAD.match(line)
                if m:
                    path, length, offset = m.group(1), int(m.group(2)), int(m.group(3))
                else:
                    m = READ.match(line)
                    if not m:
                        continue
                    # A plain read would be at the file's position; none is
                    # expected, so it is counted and read from the start.
                    path, length, offset = m.group(1), int(m.group(2)), 0
                if path.startswith(folder):
                    ranges.setdefault(path, []).append((offset, length))
    by_kind = collections.defaultdict(list)
    with open(plan_path, 'w') as plan:
        for path, spans in ranges.items():
            plan.write(path + '\t' + ' '.join(f'{o}:{n}' for o, n in spans) + '\n')
            by_kind[os.path.splitext(path)[1].lower().lstrip('.')].append(spans)
    for kind, photos in sorted(by_kind.items()):
        reads = [len(spans) for spans in photos]
        read_bytes = [sum(n for _, n in spans) for spans in photos]
        print(f'{kind}\t{len(photos)}\t{max(reads)}\t{sum(reads) / len(reads):.2f}\t'
              f'{sum(read_bytes) / len(read_bytes):.0f}')


if __name__ == '__main__':
    main()
