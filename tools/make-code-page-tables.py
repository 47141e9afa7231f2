#!/usr/bin/env python3
"""Writes the single-byte code pages' tables (src/platform/codepages/CodePageTables.cpp) from
Python's own codecs, so no table is typed by hand. A byte a code page leaves undefined gets a
stand-in character of its own: the C1 control of the same value from 0x80 to 0x9F (as the WHATWG
Encoding Standard decodes Windows-1252), else U+F700 plus the byte, in the Private Use Area.
Usage: tools/make-code-page-tables.py > src/platform/codepages/CodePageTables.cpp"""
import codecs

# Windows' number for each, its name as the user sees it, Python's codec. The numbers are kept in
# journals, so they never change. Windows numbers ISO-8859-n as 28590 + n, but not -10, -11, -14
# and -16: they take the numbers that rule gives them, which Windows can only ever give the same
# page and which no other code page of Windows has.
CODE_PAGES = [
    (1250, "Windows-1250", "cp1250"),
    (1251, "Windows-1251", "cp1251"),
    (1252, "Windows-1252", "cp1252"),
    (1253, "Windows-1253", "cp1253"),
    (1254, "Windows-1254", "cp1254"),
    (1255, "Windows-1255", "cp1255"),
    (1256, "Windows-1256", "cp1256"),
    (1257, "Windows-1257", "cp1257"),
    (1258, "Windows-1258", "cp1258"),
    (874, "Windows-874", "cp874"),
    (20866, "KOI8-R", "koi8_r"),
    (21866, "KOI8-U", "koi8_u"),
    (28591, "ISO-8859-1", "latin_1"),
    (28592, "ISO-8859-2", "iso8859_2"),
    (28593, "ISO-8859-3", "iso8859_3"),
    (28594, "ISO-8859-4", "iso8859_4"),
    (28595, "ISO-8859-5", "iso8859_5"),
    (28596, "ISO-8859-6", "iso8859_6"),
    (28597, "ISO-8859-7", "iso8859_7"),
    (28598, "ISO-8859-8", "iso8859_8"),
    (28599, "ISO-8859-9", "iso8859_9"),
    (28600, "ISO-8859-10", "iso8859_10"),
    (28601, "ISO-8859-11", "iso8859_11"),
    (28603, "ISO-8859-13", "iso8859_13"),
    (28604, "ISO-8859-14", "iso8859_14"),
    (28605, "ISO-8859-15", "iso8859_15"),
    (28606, "ISO-8859-16", "iso8859_16"),
    (866, "IBM 866", "cp866"),
    (437, "IBM 437", "cp437"),
    (850, "IBM 850", "cp850"),
    (852, "IBM 852", "cp852"),
    (855, "IBM 855", "cp855"),
    (10000, "Mac Roman", "mac_roman"),
    (10007, "Mac Cyrillic", "mac_cyrillic"),
    (10029, "Mac Central European", "mac_latin2"),
]


def table(codec):
    characters, stand_ins = [], []
    for byte in range(256):
        try:
            characters.append(ord(bytes([byte]).decode(codec)))
        except UnicodeDecodeError:
            characters.append(None)
            stand_ins.append(byte)
    for byte in stand_ins:
        c1 = byte if 0x80 <= byte <= 0x9F and byte not in characters else 0xF700 + byte
        characters[byte] = c1
    assert len(set(characters)) == 256, f"{codec} maps two bytes to one character"
    return characters


def main():
    print("// Made by tools/make-code-page-tables.py from Python's codecs; do not edit.")
    print('#include "CodePageTables.h"')
    print()
    print("// clang-format off")
    print(f"const std::array<CodePageTable, {len(CODE_PAGES)}> kCodePageTables{{{{")
    for number, name, codec in CODE_PAGES:
        characters = table(codec)
        print(f'    {{{number},\n     "{name}",')
        rows = [", ".join(f"0x{c:04X}" for c in characters[row:row + 8])
                for row in range(0, 256, 8)]
        print("     {" + ",\n      ".join(rows) + "}},")
    print("}};")
    print("// clang-format on")


main()
