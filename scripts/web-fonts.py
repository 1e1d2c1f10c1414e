#!/usr/bin/python3
"""Subsets of the IPA fonts for the browser page.

web-fonts.py OUT_DIR TEXT_FILE...

Each face keeps only the glyphs of the program's own texts: printable ASCII
(the digits and the figure's labels) and every other character that the
given source files contain. Writes OUT_DIR/fonts.css, the faces as
@font-face rules with woff2 data, and OUT_DIR/WebFaceMetrics.h, each face's
ascent and descent in font units, which the page cannot measure the way
the desktop does.
"""

import base64
import io
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

# The faces the page's font names map to, and the files Debian installs
# them as (fonts-ipafont-gothic, fonts-ipafont-mincho).
FACES = [
    ("IPAPGothic", "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf"),
    ("IPAGothic", "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf"),
    ("IPAPMincho", "/usr/share/fonts/opentype/ipafont-mincho/ipamp.ttf"),
    ("IPAMincho", "/usr/share/fonts/opentype/ipafont-mincho/ipam.ttf"),
]


def texts(paths):
    chars = {chr(c) for c in range(0x20, 0x7F)}
    for path in paths:
        with open(path, encoding="utf-8") as f:
            chars.update(c for c in f.read() if ord(c) > 0x7E and c.isprintable())
    return "".join(sorted(chars))


def woff2(path, text):
    options = subset.Options()
    options.flavor = "woff2"
    # The browsers' rasterisers hint by themselves, or only lightly; the
    # fonts' own hints were nearly two fifths of each subset.
    options.hinting = False
    options.name_IDs = [0, 1, 2, 3, 4, 5, 6, 13, 14]
    font = TTFont(path)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=text)
    subsetter.subset(font)
    out = io.BytesIO()
    font.flavor = "woff2"
    font.save(out)
    return out.getvalue()


def metrics(path):
    font = TTFont(path, lazy=True)
    os2 = font["OS/2"]
    return font["head"].unitsPerEm, os2.usWinAscent, os2.usWinDescent


def write(path, text):
    # Whole or not at all: a build stopped halfway leaves no short file.
    with open(path + ".tmp", "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(path + ".tmp", path)


def main():
    if len(sys.argv) < 3:
        sys.exit("usage: web-fonts.py OUT_DIR TEXT_FILE...")
    out_dir, sources = sys.argv[1], sys.argv[2:]
    missing = [path for _, path in FACES if not os.path.exists(path)]
    if missing:
        sys.exit("web-fonts.py: missing " + ", ".join(missing) + " (install fonts-ipafont-gothic and fonts-ipafont-mincho)")
    text = texts(sources)
    rules = []
    rows = []
    for family, path in FACES:
        data = base64.b64encode(woff2(path, text)).decode("ascii")
        rules.append('@font-face{font-family:"%s";src:url(data:font/woff2;base64,%s) format("woff2")}' % (family, data))
        rows.append('    {"%s", %d, %d, %d},' % ((family,) + metrics(path)))
    write(os.path.join(out_dir, "fonts.css"), "\n".join(rules) + "\n")
    write(os.path.join(out_dir, "WebFaceMetrics.h"),
          "// Made by scripts/web-fonts.py from the installed IPA fonts.\n"
          "#pragma once\n#include \"vcl/platform/web/WebFaces.h\"\n\n"
          "inline constexpr TWebFaceMetrics webFaceMetrics[] = {\n" + "\n".join(rows) + "\n};\n")


if __name__ == "__main__":
    main()
