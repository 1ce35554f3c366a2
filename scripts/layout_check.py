#!/usr/bin/env python3
"""Checks the size rules of src/: exits 1, naming each, when a source file
has more than MAX_LINES lines or a folder holds more than MAX_FILES files
(a folder that grows past it gets a subfolder).

The include check (include_graph.py) looks at what files include, not at
their size, so a file could grow past the limit with every test passing.
"""

import argparse
import sys
from pathlib import Path

MAX_LINES = 700
MAX_FILES = 40
SOURCES = (".h", ".cpp")


def faults(src):
    found = []
    for path in sorted(src.rglob("*")):
        relative = path.relative_to(src).as_posix()
        if path.is_file() and path.suffix in SOURCES:
            with path.open("rb") as source:
                lines = sum(1 for _ in source)
            if lines > MAX_LINES:
                found.append(f"{relative}: {lines} lines, more than {MAX_LINES}: split it along its seams")
        elif path.is_dir():
            files = sum(1 for entry in path.iterdir() if entry.is_file())
            if files > MAX_FILES:
                found.append(f"{relative}/: {files} files, more than {MAX_FILES}: make a subfolder")
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--src", type=Path, default=Path(__file__).resolve().parent.parent / "src")
    args = parser.parse_args()
    found = faults(args.src)
    for fault in found:
        print(fault, file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
