#!/usr/bin/env python3
"""Draws Chip Merge's building and turbo art as SVG.

buildings/building_NN.svg (NN 01-16): the buildings bought with power, 200 x 240 each, standing on
their bottom centre (data-pivot "0.5 0"), from a garage to an orbital launch tower. Each is a front
face lit from the top left with a darker side face to its right, a roof of its kind, rows of lit
windows, a door, and the extras of its trade (chimney, antenna, dish, chip sign, rocket).

turbo/turbo_N.svg (N 1-6): the turbo's items, 128 x 128: a power bolt in a ring that gains colour,
wings and stars with each level. turbo/gauge_icon.svg is the small bolt at the gauge's end.
buildings/city_backdrop.svg is the little world the bought buildings stand in (720 x 240).

Everything is computed from fixed tables with rounded numbers, so every run writes the same bytes.

usage: make_booster_art.py [--out ART_DIR] [--check]
"""
import argparse
import math
import os
import sys

from artfiles import write_or_check
from svgcolour import mix, n, shade

NAVY = "#1B2140"
CREAM = "#F4F1E8"
GOLD = "#FFC24D"
TEAL = "#3DDBA4"
AMBER = "#FFB547"
BLUE = "#5AA9FF"
ROSE = "#FF6F91"
VIOLET = "#C38FFF"
WINDOW = "#FFE08A"
GLASS = "#8FE3FF"

B = 200  # a building's canvas: B wide, BH high
BH = 240

# (body colour, roof colour, width, height, roof kind, window columns, window rows, windows' light, extras)
BUILDINGS = [
    ("#8C6E5A", "#5E4638", 110, 62, "gable", 1, 1, WINDOW, ["garage_door"]),
    ("#6F8FB0", "#44607D", 118, 70, "gable", 2, 1, WINDOW, ["chimney"]),
    ("#C98B5E", ROSE, 122, 72, "awning", 2, 1, WINDOW, ["sign"]),
    ("#7E8C9A", "#56626E", 140, 74, "flat", 3, 1, WINDOW, ["crates"]),
    ("#9C7B6B", "#6A5247", 146, 80, "saw", 3, 1, WINDOW, ["chimney", "chimney2"]),
    ("#E8ECF4", TEAL, 128, 88, "dome", 3, 2, GLASS, ["antenna"]),
    ("#5F7DB8", "#3E5890", 104, 112, "flat", 3, 3, WINDOW, ["sign"]),
    ("#3D4768", "#2A3250", 136, 96, "flat", 4, 3, TEAL, ["leds", "antenna"]),
    ("#6D83C9", "#4B5FA0", 80, 138, "spire", 2, 5, WINDOW, []),
    ("#4E5F8E", "#36446B", 96, 150, "flat", 3, 6, GLASS, ["antenna", "helipad"]),
    ("#DDE3EE", VIOLET, 140, 84, "dome", 4, 2, GLASS, ["dish"]),
    ("#7A8A6A", "#56624A", 126, 88, "flat", 3, 2, WINDOW, ["cooling"]),
    ("#5C6B8C", "#3F4A66", 92, 156, "spire", 3, 6, TEAL, ["dish", "antenna"]),
    ("#2F3A5C", GOLD, 110, 160, "crown", 3, 7, WINDOW, ["sign"]),
    ("#BFC8DC", ROSE, 70, 120, "rocket", 0, 0, GLASS, ["gantry"]),
    ("#3A2F66", VIOLET, 120, 166, "crown", 4, 7, GLASS, ["dish", "antenna", "halo"]),
]


class Doc:
    def __init__(self, width, height, pivot=None):
        self.width, self.height, self.pivot = width, height, pivot
        self.defs, self.parts = [], []

    def text(self):
        pivot = f' data-pivot="{self.pivot}"' if self.pivot else ""
        defs = f"<defs>{''.join(self.defs)}</defs>\n" if self.defs else ""
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
                f'viewBox="0 0 {self.width} {self.height}"{pivot}>\n{defs}' + "\n".join(self.parts) + "\n</svg>\n")


def rect(x, y, w, h, fill, rx=0, extra=""):
    r = f' rx="{n(rx)}"' if rx else ""
    return f'<rect x="{n(x)}" y="{n(y)}" width="{n(w)}" height="{n(h)}"{r} fill="{fill}"{extra}/>'


def poly(points, fill, extra=""):
    return f'<polygon points="{" ".join(f"{n(x)},{n(y)}" for x, y in points)}" fill="{fill}"{extra}/>'


def vgrad(doc, gid, top, bottom):
    doc.defs.append(f'<linearGradient id="{gid}" x1="0" y1="0" x2="0.6" y2="1">'
                    f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>')
    return f"url(#{gid})"


def building(index, look):
    body, roof, w, h, kind, cols, rows, light, extras = look
    doc = Doc(B, BH, "0.5 0")
    ground = BH - 8
    depth = 16  # the side face's width
    x0 = (B - w - depth) / 2
    top = ground - h
    face = vgrad(doc, "face", shade(body, 0.08), shade(body, -0.06))
    side = shade(body, -0.2)
    p = doc.parts
    p.append(f'<ellipse cx="{n(B / 2)}" cy="{n(ground + 2)}" rx="{n((w + depth) / 2 + 10)}" ry="6" fill="#0A0D1A" opacity="0.35"/>')

    # Behind the body: what stands on the roof line at the back.
    if "chimney" in extras:
        p.append(rect(x0 + w * 0.68, top - 34, 14, 40, shade(roof, -0.05)))
        p.append(rect(x0 + w * 0.68 - 2, top - 38, 18, 6, shade(roof, -0.15), 2))
        p.append(f'<circle cx="{n(x0 + w * 0.68 + 10)}" cy="{n(top - 50)}" r="8" fill="{CREAM}" opacity="0.55"/>')
        p.append(f'<circle cx="{n(x0 + w * 0.68 + 20)}" cy="{n(top - 62)}" r="6" fill="{CREAM}" opacity="0.35"/>')
    if "chimney2" in extras:
        p.append(rect(x0 + w * 0.22, top - 28, 12, 34, shade(roof, -0.05)))
        p.append(f'<circle cx="{n(x0 + w * 0.22 + 6)}" cy="{n(top - 40)}" r="6" fill="{CREAM}" opacity="0.45"/>')
    if "gantry" in extras:
        gx = x0 + w + depth + 4
        p.append(rect(gx, ground - h - 20, 8, h + 20, "#56607A"))
        for k in range(6):
            y = ground - 14 - k * (h + 6) / 6
            p.append(rect(gx - 18, y, 26, 4, "#6A7594"))
    if "cooling" in extras:
        cx = x0 + w + depth - 2
        p.append(poly([(cx - 26, ground), (cx - 18, ground - 70), (cx + 18, ground - 70), (cx + 26, ground)], "#A9B2C4"))
        p.append(f'<circle cx="{n(cx)}" cy="{n(ground - 86)}" r="14" fill="{CREAM}" opacity="0.5"/>')

    # The side face and the front.
    if kind != "rocket":
        p.append(poly([(x0 + w, top), (x0 + w + depth, top - 8), (x0 + w + depth, ground - 4), (x0 + w, ground)], side))
        p.append(rect(x0, top, w, h, face))
        p.append(rect(x0, top, w, 5, shade(body, 0.2)))

    # The roof.
    if kind == "gable":
        p.append(poly([(x0 - 8, top + 2), (x0 + w / 2, top - h * 0.55), (x0 + w + 8, top + 2)], roof))
        p.append(poly([(x0 + w / 2, top - h * 0.55), (x0 + w + depth + 6, top - h * 0.55 - 6),
                       (x0 + w + depth + 8, top - 6), (x0 + w + 8, top + 2)], shade(roof, -0.12)))
    elif kind == "awning":
        stripes = 6
        sw = (w + 12) / stripes
        for k in range(stripes):
            p.append(poly([(x0 - 6 + k * sw, top + 22), (x0 - 6 + (k + 1) * sw, top + 22),
                           (x0 - 2 + (k + 1) * sw, top + 36), (x0 - 2 + k * sw, top + 36)],
                          roof if k % 2 == 0 else CREAM))
        p.append(rect(x0 - 4, top - 10, w + 8, 12, shade(roof, -0.1), 3))
    elif kind == "flat":
        p.append(rect(x0 - 4, top - 8, w + 8, 10, roof, 2))
        p.append(poly([(x0 + w + 4, top - 8), (x0 + w + depth + 2, top - 14), (x0 + w + depth + 2, top - 6),
                       (x0 + w + 4, top + 2)], shade(roof, -0.15)))
    elif kind == "saw":
        teeth = 4
        tw = w / teeth
        for k in range(teeth):
            p.append(poly([(x0 + k * tw, top), (x0 + k * tw, top - 26), (x0 + (k + 1) * tw, top)], roof))
            p.append(poly([(x0 + k * tw + 3, top - 4), (x0 + k * tw + 3, top - 20), (x0 + k * tw + 14, top - 4)], GLASS, ' opacity="0.8"'))
    elif kind == "dome":
        r = w * 0.36
        cx = x0 + w / 2
        dome = vgrad(doc, "dome", shade(roof, 0.15), shade(roof, -0.15))
        p.append(f'<path d="M{n(cx - r)},{n(top)} A{n(r)},{n(r * 0.9)} 0 0 1 {n(cx + r)},{n(top)} Z" fill="{dome}"/>')
        p.append(f'<path d="M{n(cx - r * 0.6)},{n(top - r * 0.45)} A{n(r * 0.7)},{n(r * 0.6)} 0 0 1 {n(cx - r * 0.1)},{n(top - r * 0.82)}" '
                 f'stroke="#FFFFFF" stroke-width="4" fill="none" opacity="0.6" stroke-linecap="round"/>')
    elif kind == "spire":
        cx = x0 + w / 2
        p.append(poly([(x0 + 6, top), (cx, top - 44), (x0 + w - 6, top)], roof))
        p.append(rect(cx - 2, top - 66, 4, 24, "#C9D1EC"))
        p.append(f'<circle cx="{n(cx)}" cy="{n(top - 68)}" r="4" fill="{ROSE}"/>')
    elif kind == "crown":
        cx = x0 + w / 2
        p.append(rect(x0 + 8, top - 14, w - 16, 14, shade(body, -0.1)))
        p.append(rect(x0 + 22, top - 30, w - 44, 16, shade(body, -0.15)))
        p.append(poly([(cx - 10, top - 30), (cx, top - 58), (cx + 10, top - 30)], roof))
        p.append(rect(x0 + 8, top - 16, w - 16, 3, roof))
    elif kind == "rocket":
        cx = x0 + w / 2 + depth / 2
        body_grad = vgrad(doc, "hull", "#FFFFFF", body)
        p.append(poly([(cx - w / 2 + 6, ground - 14), (cx - w / 2 - 10, ground), (cx - w / 2 + 8, ground - 40)], roof))
        p.append(poly([(cx + w / 2 - 6, ground - 14), (cx + w / 2 + 10, ground), (cx + w / 2 - 8, ground - 40)], shade(roof, -0.1)))
        p.append(f'<path d="M{n(cx - w / 2 + 8)},{n(ground - 8)} L{n(cx - w / 2 + 8)},{n(ground - h)} '
                 f'Q{n(cx)},{n(ground - h - 70)} {n(cx + w / 2 - 8)},{n(ground - h)} L{n(cx + w / 2 - 8)},{n(ground - 8)} Z" fill="{body_grad}"/>')
        p.append(f'<circle cx="{n(cx)}" cy="{n(ground - h + 10)}" r="14" fill="{GLASS}" stroke="{shade(body, -0.3)}" stroke-width="4"/>')
        p.append(rect(cx - w / 2 + 8, ground - h * 0.45, w - 16, 8, roof))
        p.append(poly([(cx - 12, ground - 8), (cx + 12, ground - 8), (cx, ground + 4)], AMBER))

    # Windows.
    if cols and rows:
        margin = 12
        usable_w = w - 2 * margin
        usable_h = h - 34 - (22 if kind == "awning" else 0)
        ww = min(22, usable_w / cols - 8)
        wh = min(18, usable_h / rows - 8)
        gx = (usable_w - cols * ww) / max(1, cols - 1) if cols > 1 else 0
        gy = (usable_h - rows * wh) / max(1, rows - 1) if rows > 1 else 0
        y_first = top + 12 + (38 if kind == "awning" else 0)
        for r in range(rows):
            for c in range(cols):
                x = x0 + margin + c * (ww + gx) if cols > 1 else x0 + (w - ww) / 2 - (18 if "garage_door" in extras else 0)
                y = y_first + r * (wh + gy)
                lit = (r * 3 + c * 5 + index) % 4 != 0
                p.append(rect(x, y, ww, wh, light if lit else shade(body, -0.28), 2))
                if lit:
                    p.append(rect(x + 2, y + 2, ww * 0.4, wh * 0.35, "#FFFFFF", 1, ' opacity="0.45"'))

    # The door, or the garage's roller door.
    if kind != "rocket":
        if "garage_door" in extras:
            p.append(rect(x0 + w * 0.42, ground - 40, w * 0.5, 40, "#4A3A30"))
            for k in range(4):
                p.append(rect(x0 + w * 0.42, ground - 38 + k * 10, w * 0.5, 2, "#6B584A"))
        else:
            dw = 20 if w < 120 else 26
            p.append(rect(x0 + w / 2 - dw / 2, ground - 30, dw, 30, shade(body, -0.35), 3))
            p.append(f'<circle cx="{n(x0 + w / 2 + dw / 2 - 5)}" cy="{n(ground - 15)}" r="2" fill="{GOLD}"/>')

    # What stands in front or on top.
    if "sign" in extras:
        sx, sy = x0 + w / 2 - 20, top + (4 if kind == "awning" else -6) - (12 if kind in ("crown",) else 0)
        if kind == "crown":
            sy = top + h * 0.42
        p.append(rect(sx, sy, 40, 16, NAVY, 4))
        p.append(rect(sx + 14, sy + 3, 12, 10, TEAL, 2))
        for k in range(3):
            p.append(rect(sx + 10, sy + 4 + k * 3, 3, 1.5, CREAM))
            p.append(rect(sx + 27, sy + 4 + k * 3, 3, 1.5, CREAM))
    if "crates" in extras:
        for k, (cx, s) in enumerate([(x0 - 12, 20), (x0 + 4, 16)]):
            p.append(rect(cx, ground - s, s, s, "#C08A4A" if k == 0 else "#A9753C", 2))
            p.append(rect(cx + 2, ground - s / 2 - 1, s - 4, 2, "#7E5528"))
    if "antenna" in extras:
        ax = x0 + w * 0.3
        p.append(rect(ax, top - 44, 3, 40, "#C9D1EC"))
        p.append(f'<circle cx="{n(ax + 1.5)}" cy="{n(top - 46)}" r="4" fill="{ROSE}"/>')
    if "dish" in extras:
        dx, dy = x0 + w * 0.78, top - 22 if kind != "spire" else top + 10
        p.append(rect(dx - 2, dy, 4, 18, "#9AA3C4"))
        p.append(f'<path d="M{n(dx - 16)},{n(dy - 2)} A16,12 0 0 0 {n(dx + 16)},{n(dy - 2)} Z" fill="{CREAM}" transform="rotate(-25 {n(dx)} {n(dy)})"/>')
        p.append(f'<circle cx="{n(dx + 4)}" cy="{n(dy - 12)}" r="3" fill="{TEAL}"/>')
    if "leds" in extras:
        for k in range(cols * 2):
            p.append(f'<circle cx="{n(x0 + 12 + k * (w - 24) / max(1, cols * 2 - 1))}" cy="{n(ground - 40)}" r="2.5" fill="{TEAL if k % 3 else ROSE}"/>')
    if "helipad" in extras:
        p.append(f'<ellipse cx="{n(x0 + w * 0.62)}" cy="{n(top - 12)}" rx="16" ry="4" fill="{GOLD}"/>')
    if "halo" in extras:
        p.append(f'<ellipse cx="{n(x0 + w / 2)}" cy="{n(top - 40)}" rx="{n(w * 0.42)}" ry="8" fill="none" '
                 f'stroke="{VIOLET}" stroke-width="3" opacity="0.8"/>')
    return doc


def bolt(cx, cy, s, fill):
    pts = [(0.1, -1), (-0.55, 0.12), (-0.05, 0.12), (-0.2, 1), (0.55, -0.18), (0.05, -0.18), (0.25, -1)]
    return poly([(cx + x * s, cy + y * s) for x, y in pts], fill, f' stroke="{shade(fill, -0.35)}" stroke-width="3" stroke-linejoin="round"')


# (ring colour, glow, wings, stars)
TURBO = [
    (BLUE, False, 0, 0),
    (TEAL, False, 1, 0),
    (AMBER, True, 1, 1),
    (ROSE, True, 2, 2),
    (VIOLET, True, 2, 3),
    (GOLD, True, 3, 4),
]


def turbo(level, look):
    ring, glow, wings, stars = look
    doc = Doc(128, 128)
    p = doc.parts
    cx, cy = 64, 62
    if glow:
        doc.defs.append(f'<radialGradient id="glow"><stop offset="0.5" stop-color="{ring}" stop-opacity="0.55"/>'
                        f'<stop offset="1" stop-color="{ring}" stop-opacity="0"/></radialGradient>')
        p.append(f'<circle cx="{cx}" cy="{cy}" r="62" fill="url(#glow)"/>')
    for k in range(wings):
        spread = 30 + k * 8
        for side in (-1, 1):
            p.append(poly([(cx + side * 30, cy - 8 + k * 8), (cx + side * (30 + spread), cy - 22 + k * 12),
                           (cx + side * (26 + spread * 0.7), cy + 2 + k * 8), (cx + side * 30, cy + 10 + k * 6)],
                          mix(ring, CREAM, 0.25 + 0.15 * k), f' stroke="{shade(ring, -0.3)}" stroke-width="2"'))
    p.append(f'<ellipse cx="{cx}" cy="{cy + 44}" rx="30" ry="6" fill="#0A0D1A" opacity="0.3"/>')
    face = vgrad(doc, "face", shade(ring, 0.18), shade(ring, -0.18))
    p.append(f'<circle cx="{cx}" cy="{cy}" r="38" fill="{face}" stroke="{shade(ring, -0.35)}" stroke-width="4"/>')
    p.append(f'<circle cx="{cx}" cy="{cy}" r="29" fill="{NAVY}"/>')
    p.append(bolt(cx, cy, 24, GOLD))
    for k in range(stars):
        a = math.radians(-90 + (k - (stars - 1) / 2) * 34)
        sx, sy = cx + math.cos(a) * 50, cy + math.sin(a) * 50
        pts = []
        for j in range(10):
            r = 8 if j % 2 == 0 else 3.5
            b = math.radians(-90 + j * 36)
            pts.append((sx + math.cos(b) * r, sy + math.sin(b) * r))
        p.append(poly(pts, CREAM, f' stroke="{GOLD}" stroke-width="1.5"'))
    return doc


def gauge_icon():
    doc = Doc(64, 64)
    doc.parts.append(f'<circle cx="32" cy="32" r="28" fill="{NAVY}" stroke="{AMBER}" stroke-width="4"/>')
    doc.parts.append(bolt(32, 32, 19, GOLD))
    return doc


def city_backdrop():
    """The buildings window's little world: dusk sky, a far skyline, hills and the ground the
    buildings stand on, in two rows of plots (720 x 240, the band above the board)."""
    doc = Doc(720, 240)
    sky = vgrad(doc, "sky", "#2B3468", "#E58FA8")
    p = doc.parts
    p.append(rect(0, 0, 720, 240, sky))
    p.append(f'<circle cx="560" cy="70" r="34" fill="#FFE3A8" opacity="0.85"/>')
    for k in range(24):
        x = k * 31 - 6
        h = 30 + (k * 37) % 46
        p.append(rect(x, 150 - h, 26, h + 10, "#4A4F86", 2, ' opacity="0.55"'))
    p.append('<path d="M0,150 Q120,118 240,146 T480,140 T720,136 L720,240 L0,240 Z" fill="#3E6B6A"/>')
    p.append(rect(0, 164, 720, 76, "#35525E"))
    p.append(rect(0, 160, 720, 6, "#4F7E80"))
    p.append(rect(0, 212, 720, 28, "#2A3E4C"))
    return doc


def all_art():
    art = {}
    for i, look in enumerate(BUILDINGS):
        art[f"buildings/building_{i + 1:02d}.svg"] = building(i, look)
    for i, look in enumerate(TURBO):
        art[f"turbo/turbo_{i + 1}.svg"] = turbo(i, look)
    art["turbo/gauge_icon.svg"] = gauge_icon()
    art["buildings/city_backdrop.svg"] = city_backdrop()
    return art


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--out", default=os.path.join(here, "..", "content", "art"), help="the art folder to write into")
    parser.add_argument("--check", action="store_true", help="compare with the files on disk, write nothing")
    args = parser.parse_args()
    art = all_art()
    stale = write_or_check(args.out, {rel: doc.text() for rel, doc in art.items()}, args.check)
    if stale:
        print("out of date (run scripts/make_booster_art.py): " + ", ".join(stale), file=sys.stderr)
        return 1
    print(f"{len(art)} files {'checked' if args.check else 'written'} under {os.path.normpath(args.out)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
