#!/usr/bin/env python3
"""Draws Chip Merge's sceneries (the pictures behind the board) and their workers as SVG.

Each scenery is one stage of the player's chip business, from a garage to a forge fed by a star (twelve
of them, in the order the highest chip level reaches them). A scenery is a
720 x 1280 backdrop (the whole portrait screen; 100 SVG units are one world unit) plus a few prop
sprites the scene moves on their own (a swinging lamp, a spinning fan, a blinking light). The middle
band (y 300 to 1000) stays calm because the board covers it; the interest sits at the top and in the
bottom band, where the workers stand on the floor line.

The workers are cut into the three pieces the character clips animate: the body (torso and legs,
pivot at the feet), the head (pivot at the neck) and the working arm with its tool (pivot at the
shoulder). Every piece carries its pivot as data-pivot on its root element. Each worker comes in three
outfits: work clothes, a cream coat for the cleaner places, and a space suit with a helmet.

sceneries.json lists every scenery with its backdrop, its props and where its workers stand.
The drawing lives in the package scenery_art/: one module per place, the workers, the pieces the
places share, the manifest and the previews.

Everything is computed from fixed tables with rounded numbers (and a fixed-seed generator for the
scattered bits), so every run writes the same bytes.

usage: make_scenery_art.py [--out ART_DIR] [--check] [--sheet FILE.svg] [--preview DIR]
  --out      the art folder to write into (default: content/art next to this script's folder)
  --check    write nothing; fail when a file on disk differs from what would be written, or when
             scenery/ holds a file the script does not make
  --sheet    also write a contact sheet: every worker assembled as the rig holds it, in the poses the
             clips reach, then every scenery with its props and workers placed as the manifest says
  --preview  also write each scenery composed at full size, and the workers' sheet, into DIR
"""
import argparse
import os
import sys

from artfiles import write_or_check
from scenery_art.manifest import all_art, manifest_text
from scenery_art.preview import contact_sheet, write_previews


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--out", default=os.path.join(here, "..", "content", "art"),
                        help="the art folder to write into")
    parser.add_argument("--check", action="store_true", help="compare with the files on disk, write nothing")
    parser.add_argument("--sheet", help="also write a contact sheet SVG to this path")
    parser.add_argument("--preview", help="also write one composed SVG per scenery (and the workers) here")
    args = parser.parse_args()

    files = {rel: doc.text() for rel, doc in all_art().items()}
    files["scenery/sceneries.json"] = manifest_text()
    stale = write_or_check(args.out, files, args.check)
    if args.check:
        # Files under scenery/ that the script no longer makes are stale too.
        root = os.path.join(args.out, "scenery")
        for folder, _, names in os.walk(root):
            for name in names:
                rel = os.path.relpath(os.path.join(folder, name), args.out).replace(os.sep, "/")
                if rel not in files:
                    stale.append(rel + " (not made by the script)")
    if args.sheet:
        with open(args.sheet, "w", encoding="utf-8", newline="\n") as f:
            f.write(contact_sheet())
    if args.preview:
        write_previews(args.preview)
    if stale:
        print("out of date (run scripts/make_scenery_art.py): " + ", ".join(sorted(stale)), file=sys.stderr)
        return 1
    print(f"{len(files)} files {'checked' if args.check else 'written'} under {os.path.normpath(args.out)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
