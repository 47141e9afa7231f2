#!/usr/bin/env python3
"""Writes the words a window description shows or speaks (Caption, Hint, AccessibleName,
AccessibleDescription, and the names in a Filter) as QT_TRANSLATE_NOOP lines that lupdate reads,
each on the line of the description it comes from, so that the translations point at it. The
context is the window's class, the one the loader translates them in.
Usage: scripts/description-words.py FORM.dfm > copy-at-the-same-path"""
import re
import sys

text_properties = {"Caption", "Hint", "AccessibleName", "AccessibleDescription"}
property_line = re.compile(r"^\s*([A-Za-z_][\w.]*)\s*=\s*(.*?)\s*$")
root_object = re.compile(r"^\s*object\s+\w+\s*:\s*(\w+)")


def string_constant(value, line_number):
    """A string value: quoted runs ('' a quote) and #code characters, joined by '+'."""
    result, at = [], 0
    while at < len(value):
        if value[at] == "'":
            end = at + 1
            while True:
                end = value.find("'", end)
                if end < 0:
                    sys.exit(f"line {line_number}: unterminated string")
                if value[end + 1:end + 2] != "'":
                    break
                end += 2
            result.append(value[at + 1:end].replace("''", "'"))
            at = end + 1
        elif value[at] == "#":
            code = re.match(r"#(\d+)", value[at:])
            if not code:
                sys.exit(f"line {line_number}: a character code expected")
            result.append(chr(int(code.group(1))))
            at += len(code.group(0))
        elif value[at] in " +":
            at += 1
        else:
            sys.exit(f"line {line_number}: cannot read {value!r}")
    return "".join(result)


def cpp_literal(text):
    escaped = text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n")
    return f'"{escaped}"'


def main():
    lines = open(sys.argv[1], encoding="utf-8").read().split("\n")
    context = next(m.group(1) for m in map(root_object.match, lines) if m)
    out = [""] * len(lines)
    number = 0
    while number < len(lines):
        start = number
        match = property_line.match(lines[number])
        number += 1
        if not match or match.group(1) not in text_properties | {"Filter"}:
            continue
        name, value = match.groups()
        while value.endswith("+") and number < len(lines):  # joined across lines
            value += " " + lines[number].strip()
            number += 1
        text = string_constant(value, start + 1)
        words = text.split("|")[0::2] if name == "Filter" else [text]
        note = ("a kind of file in the file dialog; keep the pattern in parentheses"
                if name == "Filter" else name)
        out[start] = " ".join(f"/*: {note} */ QT_TRANSLATE_NOOP({cpp_literal(context)}, "
                              f"{cpp_literal(word)});" for word in words if word)
    sys.stdout.write("\n".join(out))


main()
