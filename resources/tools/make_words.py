#!/usr/bin/env python3
"""Builds the word table Words.tsv: line n = word n, 15 tab-separated languages, English
first; line 0 holds each language's own name. Empty cells fall back to English at run time.

words_en.txt holds the English texts (number TAB text); words_extra.txt labels the numbers
that are used without a text of their own. Unused numbers get the empty string."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
LANGS = ["English", "Français", "Deutsch", "Nederlands", "Español", "Italiano",
         "Português (Brasil)", "Čeština", "Polski", "Русский", "Ελληνικά",
         "简体中文", "繁體中文", "한국어", "日本語"]
LAST_WORD = 687


def read(name):
    table = {}
    with open(os.path.join(HERE, name), encoding="utf-8") as f:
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
    rows = ["\t".join(LANGS)]
    for n in range(1, LAST_WORD + 1):
        rows.append(words.get(n, "") + "\t" * (len(LANGS) - 1))
    with open(out, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(rows) + "\n")


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "Dravik", "Resources", "Words.tsv"))
