#!/usr/bin/env python3
"""Holds every include under src/ to HACKING.md's table of rooms: a file may include headers of
its own room and of the rooms its row names under "may use", nothing else; and no room holds
more than 12 units (a header with its sources, one system's calls included), so that each stays
one job a reader takes in. Prints each include that climbs where it may not and each room too
full, and exits 1 if there is any.
Usage: scripts/check-room-links.py [repository-root]"""
import re
import sys
from pathlib import Path

from source_files import quoted_includes, sources

repo = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).parent.parent).resolve()
row = re.compile(r"^\| `(src/[^`]+)` \|.*\| ([^|]*) \|\s*$")
most_units = 12
system_calls = re.compile(r"(Posix|Windows)$")


def rooms_from_table():
    """{room folder: set of room folders it may use}, from HACKING.md's table."""
    table = {}
    for line in (repo / "HACKING.md").read_text().splitlines():
        match = row.match(line)
        if match:
            table[match.group(1)] = [word.strip() for word in match.group(2).split(",")]
    by_name = {Path(folder).name: folder for folder in table}
    return {folder: {by_name[name] for name in uses if name in by_name}
            for folder, uses in table.items()}


def room_of(path, rooms):
    for folder in rooms:
        if path.is_relative_to(repo / folder):
            return folder
    return None


def target_room(name, including, rooms):
    """The room an include names, by its folder prefix or, bare, by where the file is."""
    if (including.parent / name).is_file():
        return room_of(including.parent / name, rooms)
    first = name.split("/")[0]
    for folder in rooms:
        if "/" in name and Path(folder).name == first:
            return folder
    found = [folder for folder in rooms if (repo / folder / name).is_file()]
    return found[0] if len(found) == 1 else None


def units(folder):
    """A room's units: its files by name, a system's own calls counted with their header."""
    return {system_calls.sub("", file.stem) for file in sources(repo / folder)}


def main():
    rooms = rooms_from_table()
    if not rooms:
        print(f"no table of rooms in {repo / 'HACKING.md'}")
        return 1
    climbing = [f"{folder}: {len(units(folder))} units, more than {most_units}"
                for folder in rooms if len(units(folder)) > most_units]
    for folder in rooms:
        for file in sources(repo / folder):
            for name in quoted_includes(file.read_text()):
                target = target_room(name, file, rooms)
                if target is not None and target != folder and target not in rooms[folder]:
                    climbing.append(f"{file.relative_to(repo)}: {name} ({folder} may not use "
                                    f"{target})")
    for line in climbing:
        print(line)
    print(f"{len(rooms)} rooms, {len(climbing)} includes where a room may not reach or rooms too full")
    return 1 if climbing else 0


sys.exit(main())
