#!/usr/bin/env python3
"""Builds the word table Words.tsv: line n = word n, 15 tab-separated languages, English
first; line 0 holds each language's own name. Empty cells fall back to English at run time.

words_en.txt holds the English texts (number TAB text); words_extra.txt labels the numbers
that are used without a text of their own. words_<code>.txt holds one other language in the
same form (codes in CODES, in the order of LANGS); a number missing there stays empty and falls
back to English. Unused numbers get the empty string."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
LANGS = ["English", "Français", "Deutsch", "Nederlands", "Español", "Italiano",
         "Português (Brasil)", "Čeština", "Polski", "Русский", "Ελληνικά",
         "简体中文", "繁體中文", "한국어", "日本語"]
CODES = ["en", "fr", "de", "nl", "es", "it", "pt_BR", "cs", "pl", "ru", "el",
         "zh_CN", "zh_TW", "ko", "ja"]
LAST_WORD = 1131


def read(name):
    table = {}
    path = os.path.join(HERE, name)
    if not os.path.exists(path):
        return table
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line:
                continue
            num, text = line.split("\t", 1)
            table[int(num)] = text
    return table


def main(out):
    words = read("words_extra.txt")
    words.update(read("words_en.txt"))
    others = [read("words_%s.txt" % code) for code in CODES[1:]]
    # A translation the table would drop, or one the English crew would see as a blank.
    for code, table in zip(CODES[1:], others):
        stray = sorted(n for n in table if n not in words or not 1 <= n <= LAST_WORD)
        if stray:
            sys.exit("words_%s.txt: numbers without an English text: %s" % (code, stray))
    rows = ["\t".join(LANGS)]
    for n in range(1, LAST_WORD + 1):
        rows.append("\t".join([words.get(n, "")] + [t.get(n, "") for t in others]))
    with open(out, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(rows) + "\n")


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "Dravik", "Resources", "Words.tsv"))
