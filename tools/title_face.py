#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Cuts a face down to the characters of a text file and of its
translations, under a family name of its own, so that the program can carry
the few glyphs its title needs in each of its languages.

    title_face.py SOURCE.ttf TEXT.txt FAMILY.txt OUT.ttf [TRANSLATIONS.ts ...]

FAMILY.txt holds the family's name on its first line; each Qt translation
file adds the translation of TEXT.txt's text it holds.
"""
import sys
import xml.etree.ElementTree as ElementTree

from fontTools import subset
from fontTools.ttLib import TTFont


def translations(text, translation_file):
    for message in ElementTree.parse(translation_file).iter("message"):
        if message.findtext("source") == text:
            yield message.findtext("translation") or ""


def main(source, text_file, family_file, out, *translation_files):
    with open(text_file, encoding="utf-8") as f:
        text = f.read().strip()
    for translation_file in translation_files:
        text += "".join(translations(text, translation_file))
    with open(family_file, encoding="utf-8") as f:
        family = f.readline().strip()
    font = TTFont(source)
    options = subset.Options()
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    subsetter = subset.Subsetter(options=options)
    subsetter.populate(text=text)
    subsetter.subset(font)
    # A family of its own: an installed source face keeps its name.
    names = font["name"]
    for record in names.names:
        if record.nameID in (1, 16):
            names.setName(family, record.nameID, record.platformID, record.platEncID, record.langID)
        elif record.nameID in (4, 6):
            full = family if record.nameID == 4 else family.replace(" ", "")
            names.setName(full, record.nameID, record.platformID, record.platEncID, record.langID)
    font.save(out)


if __name__ == "__main__":
    main(*sys.argv[1:])
