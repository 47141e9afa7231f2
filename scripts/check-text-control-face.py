#!/usr/bin/env python3
"""Holds the text control behind its face: outside its rooms (src/platform/scintilla,
screenreader and textview) and its tests, code includes only textview/TextView.h of them and names
no QScintilla type, Scintilla message or notification. Prints each place that reaches behind the face and exits 1 if there is any.
Usage: scripts/check-text-control-face.py [repository-root]"""
import re
import sys
from pathlib import Path

from source_files import quoted_includes, sources

repo = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).parent.parent).resolve()
rooms = ("src/platform/scintilla", "src/platform/screenreader", "src/platform/textview")
room_tests = "tests/platform/scintilla"
face = "textview/TextView.h"
searched = ("src", "tests", "bench", "tools")
behind = re.compile(r"\b(Qsci\w*|SendScintilla\w*|SC[IN]?_[A-Z]\w*|Scintilla(Editor|Document\w*)\b)")


def outside_the_rooms(file):
    return not any(file.is_relative_to(repo / folder) for folder in (*rooms, room_tests))


def main():
    found = []
    for folder in searched:
        for file in filter(outside_the_rooms, sources(repo / folder)):
            for number, line in enumerate(file.read_text().splitlines(), start=1):
                where = f"{file.relative_to(repo)}:{number}"
                for name in quoted_includes(line):
                    if name.split("/")[0] in {Path(r).name for r in rooms} and name != face:
                        found.append(f"{where}: includes {name}; only {face} may be")
                for name in behind.findall(line):
                    found.append(f"{where}: names {name[0]}, which only the text control's rooms may")
    for line in found:
        print(line)
    print(f"{len(found)} places outside the text control's rooms that reach behind {face}")
    return 1 if found else 0


sys.exit(main())
