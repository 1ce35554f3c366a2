#!/usr/bin/env python3
"""The subsystems of src/ as a graph: an edge A -> B where a file of A (a
top-level folder with its sub-folders) includes a header of B. Prints the
edges; with --check, exits 1 when

- an include of a header of src/ does not name it from src/ ("journal/SaveJournal.h");
- two subsystems depend on each other, directly or through others (the loop is named);
- a subsystem includes one that LAYERS puts above it.

The libraries keep Qt Gui and Qt Widgets out of the lower layers; this keeps
the subsystems of one library apart and in the order the README describes.
"""

import argparse
import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)

# From the bottom up: a subsystem may include those before it, never those after.
LAYERS = [
    "datetime", "metadata", "formats", "changes", "clock", "library", "settings", "disk", "journal",
    "saving", "engines", "timeline", "presentation", "pictures", "resources", "controls", "ui", "cli", "app",
]


def subsystem_of(relative):
    return Path(relative).parts[0]


def scan(src):
    """The subsystem graph, and the includes that do not name their folder."""
    headers = {h.relative_to(src).as_posix() for h in src.rglob("*.h")}
    by_name = {}
    for header in headers:
        by_name.setdefault(Path(header).name, header)
    graph = {}
    unnamed = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        relative = path.relative_to(src).as_posix()
        edges = graph.setdefault(subsystem_of(relative), set())
        for name in INCLUDE.findall(path.read_text(encoding="utf-8", errors="replace")):
            if name in headers:
                target = name
            elif Path(name).name in by_name and "/" not in name:
                unnamed.append(f"{relative}: #include \"{name}\" (\"{by_name[Path(name).name]}\")")
                target = by_name[Path(name).name]
            else:
                continue
            if subsystem_of(target) != subsystem_of(relative):
                edges.add(subsystem_of(target))
    return graph, unnamed


def find_loop(graph):
    """A path that comes back to where it started, or None."""
    state = {}  # subsystem -> 1 while on the path, 2 when done
    path = []

    def visit(node):
        state[node] = 1
        path.append(node)
        for nxt in sorted(graph.get(node, ())):
            if state.get(nxt) == 1:
                return path[path.index(nxt):] + [nxt]
            if nxt not in state:
                loop = visit(nxt)
                if loop:
                    return loop
        path.pop()
        state[node] = 2
        return None

    for node in sorted(graph):
        if node not in state:
            loop = visit(node)
            if loop:
                return loop
    return None


def layer_faults(graph):
    faults = []
    for node, targets in sorted(graph.items()):
        if node not in LAYERS:
            faults.append(f"{node} is in no layer of scripts/include_graph.py")
            continue
        for target in sorted(targets):
            if target in LAYERS and LAYERS.index(target) > LAYERS.index(node):
                faults.append(f"{node} includes {target}, a layer above it")
    return faults


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--src", type=Path, default=Path(__file__).resolve().parent.parent / "src")
    parser.add_argument("--check", action="store_true", help="fail on a loop, a layer fault or a bare include")
    args = parser.parse_args()

    graph, unnamed = scan(args.src)
    if not args.check:
        for node in sorted(graph):
            if graph[node]:
                print(f"{node} -> {', '.join(sorted(graph[node]))}")
        return 0
    faults = [f"include without its folder: {line}" for line in unnamed]
    loop = find_loop(graph)
    if loop:
        faults.append("subsystems that include each other: " + " -> ".join(loop))
    faults += layer_faults(graph)
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
