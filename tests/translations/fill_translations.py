#!/usr/bin/env python3
"""Fills every entry of a Qt Linguist source with a stand-in translation, for tests and
benchmarks that need a translation with all of Mensura's texts before the translators' is
complete: each text becomes "«text»", its access keys, placeholders and line breaks kept, so a
text that went past the translator shows at once.

    fill_translations.py IN.ts OUT.ts
"""
import re
import sys

ENTRY = re.compile(
    r"(<source>(?P<source>.*?)</source>.*?)<translation[^>]*?(?:/>|>.*?</translation>)",
    re.DOTALL,
)


def fill(text):
    return ENTRY.sub(
        lambda m: m.group(1) + "<translation>«" + m.group("source") + "»</translation>", text
    )


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    with open(sys.argv[1], encoding="utf-8") as source:
        text = source.read()
    with open(sys.argv[2], "w", encoding="utf-8") as target:
        target.write(fill(text))


if __name__ == "__main__":
    main()
