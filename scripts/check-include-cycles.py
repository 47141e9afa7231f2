#!/usr/bin/env python3
"""Finds include cycles under src/: between units (a header and its source file count as one)
and between folders. Prints each cycle and exits 1 if there is any.
Usage: scripts/check-include-cycles.py [source-root]"""
import sys
from pathlib import Path

from source_files import quoted_includes, sources

root = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).parent.parent / "src").resolve()
search_dirs = [root / "platform", root / "windows", root / "commands", root / "cipher"]


def unit(path):
    """A header with its sources: Name.cpp, and NamePosix.cpp and NameWindows.cpp beside Name.h."""
    stem = path.relative_to(root).with_suffix("")
    for system in ("Posix", "Windows"):
        name = stem.name
        if name.endswith(system) and len(name) > len(system) and \
                (path.parent / (name[: -len(system)] + ".h")).is_file():
            return stem.with_name(name[: -len(system)]).as_posix()
    return stem.as_posix()


def resolve(name, including):
    for folder in [including.parent, *search_dirs]:
        candidate = folder / name
        if candidate.is_file():
            return candidate.resolve()
    return None


def graph():
    edges = {}
    for file in sources(root):
        targets = edges.setdefault(unit(file), set())
        for name in quoted_includes(file.read_text()):
            target = resolve(name, file)
            if target is not None and unit(target) != unit(file):
                targets.add(unit(target))
    return edges


def cycles(edges):
    """Strongly connected components of more than one node (Tarjan's algorithm)."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for target in edges.get(node, ()):
            if target not in index:
                visit(target)
                low[node] = min(low[node], low[target])
            elif target in on_stack:
                low[node] = min(low[node], index[target])
        if low[node] == index[node]:
            component = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                component.append(member)
                if member == node:
                    break
            if len(component) > 1:
                found.append(sorted(component))

    sys.setrecursionlimit(10000)
    for node in sorted(edges):
        if node not in index:
            visit(node)
    return found


units = graph()
folders = {}
for source, targets in units.items():
    folder = str(Path(source).parent)
    folders.setdefault(folder, set()).update(
        str(Path(t).parent) for t in targets if str(Path(t).parent) != folder)

failed = False
for kind, edges in (("units", units), ("folders", folders)):
    found = cycles(edges)
    print(f"{len(edges)} {kind}, {len(found)} include cycles")
    for component in found:
        print("  cycle: " + " <-> ".join(component))
    failed = failed or bool(found)
sys.exit(1 if failed else 0)
