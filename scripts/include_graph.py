#!/usr/bin/env python3
"""The folders of src/ as a graph: an edge A -> B where a file of A includes a
header of B. Prints the edges; with --check, exits 1 when two folders depend on
each other, directly or through others, and names the loop.

The layering (base, core, application) is held by the libraries the build
links; a loop between folders of the same library is not, so it is checked here.
"""

import argparse
import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def folder_graph(src):
    headers = {}
    for header in src.rglob("*.h"):
        headers.setdefault(header.name, header.parent.relative_to(src).as_posix())
    graph = {}
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        folder = path.parent.relative_to(src).as_posix()
        edges = graph.setdefault(folder, set())
        for name in INCLUDE.findall(path.read_text(encoding="utf-8", errors="replace")):
            target = headers.get(Path(name).name)
            if target is not None and target != folder:
                edges.add(target)
    return graph


def find_loop(graph):
    """A path that comes back to where it started, or None."""
    state = {}  # folder -> 1 while on the path, 2 when done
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


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--src", type=Path, default=Path(__file__).resolve().parent.parent / "src")
    parser.add_argument("--check", action="store_true", help="fail when the folders include each other")
    args = parser.parse_args()

    graph = folder_graph(args.src)
    if not args.check:
        for folder in sorted(graph):
            if graph[folder]:
                print(f"{folder} -> {', '.join(sorted(graph[folder]))}")
        return 0
    loop = find_loop(graph)
    if loop:
        print("folders that include each other: " + " -> ".join(loop), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
