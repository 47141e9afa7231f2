#!/usr/bin/env python3
"""Writes the multibyte code pages' tables (src/platform/codepages/MultiBytePageTables.cpp) from
Python's own codecs, so no table is typed by hand.

A sequence is kept as its character only where the codec writes that character back as the very
same bytes, so that any file decodes and encodes back byte for byte: the second of two sequences
for one character (CP932's NEC and IBM rows, the duplicates of Big5, Johab and EUC-JP) is left
out (for CP932 the one Windows writes is kept, not Python's), and so is a character from U+F780
to U+F7FF, which the text holds as the stand-in of a byte without one. The decoder shows what is left out as the stand-ins of its bytes.

Per lead byte the table has the range of trail bytes it takes and where their characters start
in one array (0 where a pair is none); GB18030's four-byte sequences of the Basic Multilingual
Plane are runs of consecutive characters, its other planes a formula the decoder knows.
Usage: tools/make-multibyte-tables.py > src/platform/codepages/MultiBytePageTables.cpp"""

# Windows' number for each, its name as the user sees it, its form, Python's codec. The numbers
# are kept in journals, so they never change.
PAGES = [
    (932, "Shift_JIS", "DoubleByte", "cp932"),
    (20932, "EUC-JP", "EucJp", "euc_jp"),
    (54936, "GB18030", "Gb18030", "gb18030"),
    (950, "Big5", "DoubleByte", "cp950"),
    (949, "EUC-KR", "DoubleByte", "cp949"),
    (1361, "Johab", "DoubleByte", "johab"),
    (50220, "ISO-2022-JP", "Iso2022Jp", "iso2022_jp"),
    (50225, "ISO-2022-KR", "Iso2022Kr", "iso2022_kr"),
]

# What the ISO-2022 codecs write around one character of their double-byte set.
ISO2022_FRAME = {"iso2022_jp": (b"\x1b$B", b"\x1b(B"), "iso2022_kr": (b"\x1b$)C\x0e", b"\x0f")}


def cp932_rank(sequence):
    """Which of CP932's sequences for one character Windows writes: JIS X 0208's, then NEC's row
    13, then IBM's rows FA to FC, last NEC's copy of them in ED and EE (Python writes that one)."""
    lead = sequence[0]
    return 3 if lead in (0xED, 0xEE) else 2 if lead >= 0xFA else 1 if lead == 0x87 else 0


def cp932_written():
    """The sequence Windows writes for each character of CP932."""
    written = {}
    for sequence in [bytes([a, b]) for a in range(0x80, 0x100) for b in range(0x40, 0x100)]:
        try:
            text = sequence.decode("cp932")
        except UnicodeDecodeError:
            continue
        if len(text) == 1 and (text not in written or
                               cp932_rank(sequence) < cp932_rank(written[text])):
            written[text] = sequence
    return written


CP932_WRITTEN = cp932_written()


def written(codec, text):
    if codec == "cp932" and text in CP932_WRITTEN:
        return CP932_WRITTEN[text]
    return text.encode(codec)


def character(codec, sequence):
    """The one character the codec reads the sequence as, if it is kept as that character."""
    try:
        text = sequence.decode(codec)
    except UnicodeDecodeError:
        return None
    if len(text) != 1 or ord(text) < 0x80 or 0xF780 <= ord(text) <= 0xF7FF:
        return None
    if written(codec, text) != sequence:
        return None
    return ord(text)


def rows(characters_of, firsts, trails):
    """The rows of trail ranges, 256 of them, and the characters they index."""
    table, characters = [], []
    for first in range(256):
        row = {t: characters_of(first, t) for t in trails} if first in firsts else {}
        row = {t: c for t, c in row.items() if c is not None}
        if not row:
            table.append((1, 0, 0))
            continue
        low, high = min(row), max(row)
        table.append((low, high, len(characters)))
        characters.extend(row.get(t, 0) for t in range(low, high + 1))
    assert all(c <= 0xFFFF for c in characters)
    return table, characters


def gb18030_four_byte_runs():
    runs = []
    for index in range(10 * 126 * 10 * 4):
        b1, rest = divmod(index, 12600)
        b2, rest = divmod(rest, 1260)
        b3, b4 = divmod(rest, 10)
        c = character("gb18030", bytes([0x81 + b1, 0x30 + b2, 0x81 + b3, 0x30 + b4]))
        if c is None:
            continue
        assert c <= 0xFFFF
        last = runs[-1] if runs else None
        if last and last[0] + last[2] == index and last[1] + last[2] == c:
            last[2] += 1
        else:
            runs.append([index, c, 1])
    # The other planes, U+10000 on, from 90 30 81 30 on: the decoder's formula.
    for c, sequence in ((0x10000, b"\x90\x30\x81\x30"), (0x10FFFF, b"\xe3\x32\x9a\x35")):
        assert sequence.decode("gb18030") == chr(c) and chr(c).encode("gb18030") == sequence
    return runs


def tables(form, codec):
    singles = [character(codec, bytes([b])) or 0 for b in range(0x80, 0x100)]
    triples, runs = None, []
    if form.startswith("Iso2022"):
        before, after = ISO2022_FRAME[codec]
        singles = [0] * 128
        # Inside a run, U+F700 to U+F77F stand in for the bytes that form no pair.
        def pair(a, b):
            c = character(codec, before + bytes([a, b]) + after)
            return None if c is None or 0xF700 <= c <= 0xF7FF else c
        pairs = rows(pair, range(0x21, 0x7F), range(0x21, 0x7F))
    else:
        leads = range(0x80, 0x100) if form != "EucJp" else set(range(0x80, 0x100)) - {0x8F}
        pairs = rows(lambda a, b: character(codec, bytes([a, b])), leads, range(256))
    if form == "EucJp":
        triples = rows(lambda a, b: character(codec, bytes([0x8F, a, b])), range(0x80, 0x100),
                       range(0x80, 0x100))
    if form == "Gb18030":
        runs = gb18030_four_byte_runs()
    return singles, pairs, triples, runs


def hex_lines(values, per_line, indent="    "):
    return ",\n".join(indent + ", ".join(values[i:i + per_line])
                      for i in range(0, len(values), per_line))


def print_rows(name, table):
    print(f"constexpr TrailRange {name}[256] = {{")
    print(hex_lines([f"{{0x{a:02X}, 0x{b:02X}, {o}}}" for a, b, o in table], 6) + "};")


def print_characters(name, characters):
    print(f"constexpr char16_t {name}[] = {{")
    print(hex_lines([f"0x{c:04X}" for c in characters], 12) + "};")


def main():
    print("// Made by tools/make-multibyte-tables.py from Python's codecs; do not edit.")
    print('#include "MultiBytePageTables.h"')
    print()
    print("namespace {")
    print("// clang-format off")
    entries = []
    for number, name, form, codec in PAGES:
        singles, (pairs, characters), triples, runs = tables(form, codec)
        key = f"k{number}"
        print(f"constexpr char16_t {key}Singles[128] = {{")
        print(hex_lines([f"0x{c:04X}" for c in singles], 12) + "};")
        print_rows(f"{key}Pairs", pairs)
        if triples:
            triple_rows, triple_characters = triples
            print_rows(f"{key}Triples", [(a, b, o + len(characters)) for a, b, o in triple_rows])
            characters = characters + triple_characters
        print_characters(f"{key}Characters", characters)
        if runs:
            print(f"constexpr FourByteRun {key}FourBytes[] = {{")
            print(hex_lines([f"{{{i}, 0x{c:04X}, {n}}}" for i, c, n in runs], 4) + "};")
        entries.append(f'    {{{number}, "{name}", MultiByteForm::{form}, {key}Singles, {key}Pairs, '
                       f'{key + "Triples" if triples else "nullptr"}, {key}Characters, '
                       f'{"{" + key + "FourBytes}" if runs else "{}"}}},')
    print("// clang-format on")
    print("} // namespace")
    print()
    print(f"const std::array<MultiBytePageTable, {len(PAGES)}> kMultiBytePageTables{{{{")
    print("\n".join(entries))
    print("}};")


main()
