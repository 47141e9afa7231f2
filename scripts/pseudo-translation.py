#!/usr/bin/env python3
"""Writes a pseudo-language .ts from the program's .ts files: every word of theirs, each letter
swapped for an accented one, bracketed and lengthened by about a third, so that a window shown in
it has no plain letter left that did not pass through translation, and shows whether longer
words still fit. Placeholders (%1, %n) and mnemonics (&) stay as they are.
Usage: scripts/pseudo-translation.py OUT.ts IN.ts..."""
import math
import re
import sys
import xml.etree.ElementTree as ET

accented = str.maketrans(
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ",
    "áƀçďéƒĝĥíĵķĺɱñóƥʠŕšťúṽŵẋýžÁƁÇĎÉƑĜĤÍĴĶĹṀÑÓƤɊŔŠŤÚṼŴẊÝŽ")
placeholder = re.compile(r"(%(?:\d|n|L\d))")


def pseudo(text):
    pieces = placeholder.split(text)
    marked = "".join(piece if placeholder.fullmatch(piece) else piece.translate(accented)
                     for piece in pieces)
    # In words of a few, where a long text may wrap, as longer words in a real language do.
    padding = "~" * math.ceil(len(text) * 0.35)
    return f"[{marked}{' '.join(re.findall('~{1,6}', padding))}]"


def main():
    out, inputs = sys.argv[1], sys.argv[2:]
    contexts = {}
    for path in inputs:
        for context in ET.parse(path).getroot().iter("context"):
            name = context.findtext("name")
            for message in context.iter("message"):
                source = message.findtext("source")
                contexts.setdefault(name, {})[source] = message.get("numerus") == "yes"
    root = ET.Element("TS", version="2.1", language="en", sourcelanguage="en")
    for name, messages in sorted(contexts.items()):
        context = ET.SubElement(root, "context")
        ET.SubElement(context, "name").text = name
        for source, numerus in sorted(messages.items()):
            message = ET.SubElement(context, "message", numerus="yes" if numerus else "no")
            ET.SubElement(message, "source").text = source
            translation = ET.SubElement(message, "translation")
            if numerus:
                for _ in range(2):  # English has two plural forms
                    ET.SubElement(translation, "numerusform").text = pseudo(source)
            else:
                translation.text = pseudo(source)
    ET.ElementTree(root).write(out, encoding="utf-8", xml_declaration=True)


main()
