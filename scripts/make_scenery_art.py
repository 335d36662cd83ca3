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
import json
import math
import os
import sys

from artfiles import write_or_check
from svgcolour import hexc, mix, n, rgb, shade

W, H = 720, 1280          # the backdrop: the whole portrait screen
UNIT = 100                # SVG units per world unit
FEET_Y = 1205             # where the workers stand, in backdrop units
CALM_BOTTOM = 1000        # the board covers about y 300 to 1000: every backdrop keeps that band quiet
WORKER_HEIGHT = 160       # feet to the top of a hat, helmet or antenna
FRONT_ORDER = 20          # props from this sorting order on draw in front of the workers (10 to 13)

NAVY = "#1B2140"
NAVY_DEEP = "#121731"
TEAL = "#3DDBA4"
AMBER = "#FFB547"
BLUE = "#5AA9FF"
ROSE = "#FF6F91"
VIOLET = "#C38FFF"
CREAM = "#F4F1E8"
GOLD = "#FFC24D"
GOLD_LIGHT = "#FFEBA6"
SILVER_LIGHT = "#EEF2F8"
SILVER = "#B9C3D6"
SILVER_DARK = "#6F7C98"
WHITE = "#FFFFFF"


# ---------------------------------------------------------------- numbers, colours, geometry

def poly_d(points, close=True):
    d = "M" + " L".join(f"{n(x)} {n(y)}" for x, y in points)
    return d + (" Z" if close else "")


class Rng:
    """A small linear congruential generator, so scattered details land the same on every machine."""

    def __init__(self, seed):
        self.state = seed

    def next(self):
        self.state = (self.state * 1103515245 + 12345) % 2147483648
        return self.state / 2147483648

    def uniform(self, a, b):
        return a + (b - a) * self.next()

    def pick(self, items):
        return items[int(self.next() * len(items)) % len(items)]


def attrs_text(attrs):
    out = []
    for key, value in attrs.items():
        if value is None:
            continue
        key = key.rstrip("_").replace("_", "-")
        out.append(f'{key}="{n(value) if isinstance(value, (int, float)) else value}"')
    return (" " + " ".join(out)) if out else ""


def rect(x, y, w, h, r=0, **attrs):
    rr = f' rx="{n(r)}"' if r else ""
    return f'<rect x="{n(x)}" y="{n(y)}" width="{n(w)}" height="{n(h)}"{rr}{attrs_text(attrs)}/>'


def circle(cx, cy, r, **attrs):
    return f'<circle cx="{n(cx)}" cy="{n(cy)}" r="{n(r)}"{attrs_text(attrs)}/>'


def ellipse(cx, cy, rx, ry, **attrs):
    return f'<ellipse cx="{n(cx)}" cy="{n(cy)}" rx="{n(rx)}" ry="{n(ry)}"{attrs_text(attrs)}/>'


def path(d, **attrs):
    return f'<path d="{d}"{attrs_text(attrs)}/>'


def line(x1, y1, x2, y2, **attrs):
    return f'<line x1="{n(x1)}" y1="{n(y1)}" x2="{n(x2)}" y2="{n(y2)}"{attrs_text(attrs)}/>'


def capsule_d(x1, y1, x2, y2, r):
    """A stadium from (x1, y1) to (x2, y2) with half-width r."""
    a = math.atan2(y2 - y1, x2 - x1)
    nx, ny = -math.sin(a) * r, math.cos(a) * r
    return (f"M{n(x1 + nx)} {n(y1 + ny)} L{n(x2 + nx)} {n(y2 + ny)} "
            f"A{n(r)} {n(r)} 0 0 0 {n(x2 - nx)} {n(y2 - ny)} L{n(x1 - nx)} {n(y1 - ny)} "
            f"A{n(r)} {n(r)} 0 0 0 {n(x1 + nx)} {n(y1 + ny)} Z")


def rrect_d(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    return (f"M{n(x + r)} {n(y)} H{n(x + w - r)} A{n(r)} {n(r)} 0 0 1 {n(x + w)} {n(y + r)} "
            f"V{n(y + h - r)} A{n(r)} {n(r)} 0 0 1 {n(x + w - r)} {n(y + h)} H{n(x + r)} "
            f"A{n(r)} {n(r)} 0 0 1 {n(x)} {n(y + h - r)} V{n(y + r)} A{n(r)} {n(r)} 0 0 1 {n(x + r)} {n(y)} Z")


def sparkle_d(cx, cy, s):
    w = s * 0.28
    return (f"M{n(cx)} {n(cy - s)} Q{n(cx + w)} {n(cy - w)} {n(cx + s)} {n(cy)} "
            f"Q{n(cx + w)} {n(cy + w)} {n(cx)} {n(cy + s)} Q{n(cx - w)} {n(cy + w)} {n(cx - s)} {n(cy)} "
            f"Q{n(cx - w)} {n(cy - w)} {n(cx)} {n(cy - s)} Z")


class Svg:
    """Collects the parts of one SVG document. Gradient ids are numbered in order of use."""

    def __init__(self, width, height, comment, pivot=None):
        self.width, self.height, self.comment, self.pivot = width, height, comment, pivot
        self.defs, self.body = [], []
        self.cache = {}

    def _id(self, key, make):
        if key not in self.cache:
            gid = f"g{len(self.cache) + 1}"
            self.cache[key] = gid
            self.defs.append(make(gid))
        return f"url(#{self.cache[key]})"

    @staticmethod
    def _stops(stops):
        out = []
        for stop in stops:
            offset, colour = stop[0], stop[1]
            opacity = stop[2] if len(stop) > 2 else 1.0
            op = "" if opacity >= 1 else f' stop-opacity="{n(opacity)}"'
            out.append(f'<stop offset="{n(offset)}" stop-color="{colour}"{op}/>')
        return "".join(out)

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1, user=False):
        key = ("l", tuple(map(tuple, stops)), x1, y1, x2, y2, user)
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        return self._id(key, lambda gid: f'<linearGradient id="{gid}" x1="{n(x1)}" y1="{n(y1)}" x2="{n(x2)}" '
                                         f'y2="{n(y2)}"{units}>{self._stops(stops)}</linearGradient>')

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, user=False):
        key = ("r", tuple(map(tuple, stops)), cx, cy, r, fx, fy, user)
        focus = "" if fx is None else f' fx="{n(fx)}" fy="{n(fy)}"'
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        return self._id(key, lambda gid: f'<radialGradient id="{gid}" cx="{n(cx)}" cy="{n(cy)}" r="{n(r)}"'
                                         f'{focus}{units}>{self._stops(stops)}</radialGradient>')

    def clip(self, d):
        return self._id(("c", d), lambda gid: f'<clipPath id="{gid}"><path d="{d}"/></clipPath>')

    def lit(self, colour, amount=0.12):
        """The usual face fill: lighter at the top left, darker at the bottom right."""
        return self.linear([(0, shade(colour, amount)), (0.55, colour), (1, shade(colour, -amount))],
                           0.15, 0, 0.85, 1)

    def glow(self, colour, strength=0.6):
        return self.radial([(0, colour, strength), (0.45, colour, strength * 0.45), (1, colour, 0)])

    def add(self, *elements):
        self.body.extend(elements)

    def inner(self):
        defs = f"<defs>{''.join(self.defs)}</defs>\n" if self.defs else ""
        return defs + "\n".join(self.body) + "\n"

    def text(self):
        hint = f' data-pivot="{n(self.pivot[0])} {n(self.pivot[1])}"' if self.pivot else ""
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{n(self.width)}" height="{n(self.height)}" '
                f'viewBox="0 0 {n(self.width)} {n(self.height)}"{hint}>\n'
                f"<!-- {self.comment} Made by scripts/make_scenery_art.py; edit the script, not this file. -->\n"
                + self.inner() + "</svg>\n")


def soft_shadow(svg, cx, cy, rx, ry, strength=0.35):
    fill = svg.radial([(0, NAVY_DEEP, strength), (0.6, NAVY_DEEP, strength * 0.55), (1, NAVY_DEEP, 0)])
    svg.add(ellipse(cx, cy, rx, ry, fill=fill))


def block(svg, x, y, w, h, colour, r=6, depth=6, outline=True, amount=0.1):
    """A raised box seen from the front: a darker lower side under a lit face."""
    dark = shade(colour, -0.22)
    svg.add(path(rrect_d(x, y + depth, w, h, r), fill=dark))
    svg.add(path(rrect_d(x, y, w, h, r), fill=svg.lit(colour, amount),
                 stroke=shade(colour, -0.3) if outline else None, stroke_width=1.5 if outline else None))
    svg.add(rect(x + r * 0.8, y + 2, max(1, w - r * 1.6), min(4, h * 0.15), 2, fill=WHITE, opacity=0.22))


def chip_icon(svg, cx, cy, s, body=TEAL, pins=SILVER_LIGHT):
    """The company's little chip mark: a square with pins and a lit centre."""
    half = s / 2
    pin = []
    for i in range(3):
        o = -half * 0.5 + i * half * 0.5
        w = s * 0.12
        pin.append(rect(cx + o - w / 2, cy - half - s * 0.14, w, s * 0.16, fill=pins))
        pin.append(rect(cx + o - w / 2, cy + half - s * 0.02, w, s * 0.16, fill=pins))
        pin.append(rect(cx - half - s * 0.14, cy + o - w / 2, s * 0.16, w, fill=pins))
        pin.append(rect(cx + half - s * 0.02, cy + o - w / 2, s * 0.16, w, fill=pins))
    svg.add(*pin)
    svg.add(path(rrect_d(cx - half, cy - half, s, s, s * 0.18), fill=svg.lit(body, 0.15),
                 stroke=shade(body, -0.3), stroke_width=max(0.8, s * 0.06)))
    svg.add(path(rrect_d(cx - half * 0.5, cy - half * 0.5, half, half, s * 0.08), fill=shade(body, 0.2)))


# ---------------------------------------------------------------- workers
#
# A worker is drawn facing right in three pieces, each in its own coordinates:
#   body  origin at the feet (bottom centre), y grows downwards, so the body lies in y < 0
#   head  origin at the neck, where it sits on the body
#   arm   origin at the shoulder; the arm hangs down along +y and the clips turn it about the origin
# RIG gives where the neck and the shoulder sit relative to the feet; the scene places Head and Arm
# there (in world units: divided by 100, y up).

SKIN = {"light": "#F6D2B0", "fair": "#FFE0C8", "tan": "#D79A6B", "brown": "#9A6240"}
OUTLINE = "#2A2140"

# Per worker: looks, tool and work-clothes colours.
WORKERS = {
    "mia": dict(name="Mia", skin=SKIN["light"], hair="#E2773A", style="ponytail", tool="wrench",
                shirt="#FBF8F0", sleeve="short", pants=TEAL, bib=True, shoes=ROSE, accent=ROSE, build=0),
    "ben": dict(name="Ben", skin=SKIN["tan"], hair="#4A2E22", style="hardhat", tool="hammer",
                shirt=BLUE, sleeve="short", pants="#3B4A7A", bib=False, shoes="#6B4A34", accent=AMBER,
                build=3),
    "kai": dict(name="Kai", skin=SKIN["brown"], hair="#2A1E24", style="curly", tool="iron",
                shirt=VIOLET, sleeve="long", pants="#3A4060", bib=False, shoes=TEAL, accent=TEAL, build=1),
    "zoe": dict(name="Zoe", skin=SKIN["fair"], hair="#3A2A4A", style="bob", tool="tablet",
                shirt=ROSE, sleeve="long", pants="#2E3560", bib=False, shoes=AMBER, accent=BLUE, build=0),
    "bot": dict(name="Bolt", robot=True, tool="claw", metal="#C9D3E3", trim=TEAL, eye=TEAL, accent=AMBER,
                build=0),
}
OUTFITS = ("work", "coat", "space")

HUMAN_RIG = {"neck": (0, -86), "shoulder": (14, -80)}
ROBOT_RIG = {"neck": (0, -80), "shoulder": (15, -72)}
SUIT = "#E9EEF6"
COAT = "#F7F4EC"

BODY_BOX = (-42, -100, 42, 0)     # x0, y0, x1, y1 around the feet
HEAD_BOX = (-44, -80, 44, 0)      # around the neck
ARM_BOX = (-40, -12, 40, 68)      # around the shoulder


def rig_of(w):
    return ROBOT_RIG if w.get("robot") else HUMAN_RIG


def piece(box, comment, pivot_x, pivot_y):
    """An SVG for one piece whose drawing uses coordinates around the pivot (pivot_x, pivot_y)."""
    x0, y0, x1, y1 = box
    svg = Svg(x1 - x0, y1 - y0, comment,
              pivot=(round((pivot_x - x0) / (x1 - x0), 4), round((y1 - pivot_y) / (y1 - y0), 4)))
    svg.add(f'<g transform="translate({n(-x0)} {n(-y0)})">')
    return svg


def finish(svg):
    svg.add("</g>")
    return svg


def outfit_colours(w, outfit):
    """torso, sleeve, pants, shoes, cuff/glove colours of a human worker in an outfit."""
    if outfit == "coat":
        return dict(torso=COAT, sleeve=COAT, sleeve_kind="long", pants=w["pants"], shoes=w["shoes"],
                    hands=w["skin"], inner=w["shirt"] if w["shirt"] != "#FBF8F0" else w["pants"])
    if outfit == "space":
        return dict(torso=SUIT, sleeve=SUIT, sleeve_kind="long", pants=SUIT, shoes="#8893AE",
                    hands=w["accent"], inner=w["accent"])
    return dict(torso=w["shirt"], sleeve=w["shirt"], sleeve_kind=w["sleeve"], pants=w["pants"],
                shoes=w["shoes"], hands=w["skin"], inner=w["shirt"])


def line_of(colour):
    return mix(shade(colour, -0.38), OUTLINE, 0.35)


def shoe_d(x0, x1):
    return (f"M{n(x0)} 0 L{n(x0)} -6 Q{n(x0)} -11 {n(x0 + 5)} -11 L{n(x1 - 7)} -11 "
            f"Q{n(x1)} -10 {n(x1)} -4 L{n(x1)} 0 Z")


def human_body(w, outfit):
    c = outfit_colours(w, outfit)
    b = w["build"]
    svg = piece(BODY_BOX, f"{w['name']}'s body ({outfit}); the pivot is at the feet.", 0, 0)
    sx, sy = HUMAN_RIG["shoulder"]
    # The space suit's pack sits behind everything.
    if outfit == "space":
        svg.add(path(rrect_d(-33 - b, -94, 22, 50, 7), fill=svg.lit("#B8C2D6"), stroke=line_of("#B8C2D6"),
                     stroke_width=2))
        svg.add(rect(-30 - b, -86, 6, 30, 3, fill=w["accent"], opacity=0.9))
    # The far arm hangs behind the torso, a shade darker.
    far = shade(c["sleeve"], -0.12)
    hx, hy = -sx - 4 - b, -45
    svg.add(path(capsule_d(-sx + 1 - b, sy - 1, hx, hy - 4, 6.5), fill=far, stroke=line_of(far), stroke_width=2))
    if c["sleeve_kind"] == "short":
        skin = shade(w["skin"], -0.08)
        svg.add(path(capsule_d(-sx - 1.5 - b, sy + 15, hx, hy - 3, 5.2), fill=skin, stroke=line_of(skin),
                     stroke_width=2))
        svg.add(path(capsule_d(-sx + 1 - b, sy - 1, -sx - 1 - b, sy + 12, 7), fill=far, stroke=line_of(far),
                     stroke_width=2))
    hand = shade(c["hands"], -0.08)
    svg.add(circle(hx, hy, 6, fill=hand, stroke=line_of(hand), stroke_width=2))
    # Legs and shoes.
    for x0, x1, dl in ((-14 - b / 2, -2, -0.1), (1, 13 + b / 2, 0)):
        leg = shade(c["pants"], dl)
        svg.add(path(rrect_d(x0, -44, x1 - x0, 38, 4), fill=svg.lit(leg), stroke=line_of(leg), stroke_width=2))
        if outfit == "space":
            svg.add(rect(x0 + 1, -24, x1 - x0 - 2, 5, 1.5, fill=w["accent"]))
    for x0, x1, dl in ((-16 - b / 2, 1, -0.1), (1, 18 + b / 2, 0)):
        shoe = shade(c["shoes"], dl)
        svg.add(path(shoe_d(x0, x1), fill=svg.lit(shoe, 0.15), stroke=line_of(shoe), stroke_width=2))
        svg.add(rect(x0 + 1, -3, x1 - x0 - 2, 2.5, 1, fill=shade(shoe, -0.25)))
    # Torso: a soft bean, a coat reaching over the hips.
    tw = 23 + b
    hem = -30 if outfit == "coat" else -38
    svg.add(path(rrect_d(-tw, -95, 2 * tw, 95 + hem, 16), fill=svg.lit(c["torso"]), stroke=line_of(c["torso"]),
                 stroke_width=2.2))
    clip = svg.clip(rrect_d(-tw, -95, 2 * tw, 95 + hem, 16))
    svg.add(f'<g clip-path="{clip}">')
    # Shade on the lower right (light from the top left).
    svg.add(ellipse(tw + 4, hem + 2, tw * 0.9, 30, fill=shade(c["torso"], -0.25), opacity=0.35))
    if outfit == "work":
        if w["bib"]:
            svg.add(path(rrect_d(-tw + 5, -72, 2 * tw - 10, 40, 6), fill=svg.lit(w["pants"]),
                         stroke=line_of(w["pants"]), stroke_width=2))
            for x in (-tw + 8, tw - 14):
                svg.add(rect(x, -94, 6, 24, 2, fill=w["pants"], stroke=line_of(w["pants"]), stroke_width=1.5))
                svg.add(circle(x + 3, -73, 2.2, fill=GOLD, stroke=shade(GOLD, -0.3), stroke_width=1))
            svg.add(path(rrect_d(-7, -64, 14, 11, 3), fill=shade(w["pants"], -0.08), stroke=line_of(w["pants"]),
                         stroke_width=1.5))
        else:
            svg.add(path("M-9 -95 L0 -83 L9 -95 Z", fill=shade(c["torso"], 0.25), stroke=line_of(c["torso"]),
                         stroke_width=1.5))
            svg.add(path("M0 -83 L0 -44", stroke=shade(c["torso"], -0.18), stroke_width=1.6, fill="none"))
        if w["style"] == "hardhat":
            # A tool belt with a pouch.
            svg.add(rect(-tw, -46, 2 * tw, 8, fill="#8A5A36"))
            svg.add(path(rrect_d(-tw + 3, -46, 14, 16, 3), fill=svg.lit(AMBER), stroke=line_of(AMBER),
                         stroke_width=1.5))
            svg.add(rect(-4, -45, 8, 6, 1.5, fill=GOLD_LIGHT, stroke="#8A5A36", stroke_width=1.5))
        else:
            svg.add(rect(-tw, -44, 2 * tw, 6, fill=shade(w["pants"], -0.2)))
    elif outfit == "coat":
        svg.add(path("M-10 -95 L0 -76 L10 -95 Z", fill=svg.lit(c["inner"]), stroke=line_of(c["inner"]),
                     stroke_width=1.5))
        svg.add(path("M-12 -95 L-2 -72 L-6 -60 L-15 -92 Z", fill=shade(COAT, -0.06), stroke=line_of(COAT),
                     stroke_width=1.4))
        svg.add(path("M12 -95 L2 -72 L6 -60 L15 -92 Z", fill=shade(COAT, -0.1), stroke=line_of(COAT),
                     stroke_width=1.4))
        svg.add(path("M0 -72 L0 -30", stroke=line_of(COAT), stroke_width=1.5, fill="none"))
        for y in (-64, -52, -40):
            svg.add(circle(3, y, 1.8, fill=shade(COAT, -0.25)))
        svg.add(path(rrect_d(-tw + 5, -50, 13, 10, 2), fill="none", stroke=line_of(COAT), stroke_width=1.4))
        svg.add(rect(-tw + 8, -56, 2.4, 9, 1, fill=w.get("accent", BLUE)))
    else:
        svg.add(path(rrect_d(-13, -80, 26, 20, 5), fill=svg.lit("#DDE3EE"), stroke=line_of(SUIT), stroke_width=1.5))
        for i, colour in enumerate((TEAL, AMBER, ROSE)):
            svg.add(circle(-6 + i * 6, -70, 2.3, fill=colour))
        svg.add(rect(-tw, -54, 2 * tw, 6, fill=w["accent"]))
        svg.add(rect(-tw, -44, 2 * tw, 6, fill="#C5CEDF"))
    svg.add("</g>")
    # The company mark on the chest (under the working arm it would hide, so on the near chest side).
    if outfit != "space":
        chip_icon(svg, -9 - b / 2, -70 if not w["bib"] or outfit == "coat" else -58, 7, body=TEAL)
    return finish(svg)


def hand(svg, x, y, colour, r=6.5):
    svg.add(circle(x, y, r, fill=svg.lit(colour, 0.1), stroke=line_of(colour), stroke_width=2))
    svg.add(ellipse(x + r * 0.55, y - r * 0.45, r * 0.42, r * 0.32, fill=shade(colour, 0.1),
                    stroke=line_of(colour), stroke_width=1.4))


def tool(svg, kind, hx, hy, front):
    """The tool in the hand at (hx, hy); front=False draws the parts behind the fingers."""
    if kind == "wrench":
        if not front:
            return
        steel = SILVER
        svg.add(path(capsule_d(hx - 8, hy + 2, hx + 24, hy + 9.5, 3.8), fill=svg.lit(steel, 0.15),
                     stroke=SILVER_DARK, stroke_width=1.8))
        # An open jaw at the far end: a ring with a slot facing forward.
        jx, jy, jr = hx + 29, hy + 10.8, 8.5
        tilt = math.degrees(math.atan2(7.5, 32))
        jaw = [(jx + jr * math.cos(math.radians(a + tilt)), jy + jr * math.sin(math.radians(a + tilt)))
               for a in range(28, 333, 16)]
        slot = [(jx + 0.8 * math.cos(math.radians(tilt)) + 3.4 * math.sin(math.radians(tilt)),
                 jy + 0.8 * math.sin(math.radians(tilt)) - 3.4 * math.cos(math.radians(tilt))),
                (jx + 0.8 * math.cos(math.radians(tilt)) - 3.4 * math.sin(math.radians(tilt)),
                 jy + 0.8 * math.sin(math.radians(tilt)) + 3.4 * math.cos(math.radians(tilt)))]
        svg.add(path(poly_d(jaw + slot), fill=svg.lit(steel, 0.15), stroke=SILVER_DARK, stroke_width=1.8,
                     stroke_linejoin="round"))
        svg.add(line(hx - 4, hy + 1.5, hx + 20, hy + 7, stroke=WHITE, stroke_width=1.3, opacity=0.6,
                     stroke_linecap="round"))
    elif kind == "hammer":
        if front:
            return
        wood = "#B77A45"
        svg.add(path(capsule_d(hx - 6, hy + 1, hx + 22, hy - 3, 3.6), fill=svg.lit(wood, 0.12),
                     stroke=line_of(wood), stroke_width=1.8))
        svg.add(path(rrect_d(hx + 17, hy - 17, 11, 26, 2.5), fill=svg.lit("#5E6A88", 0.15),
                     stroke="#2F3650", stroke_width=1.8))
        svg.add(rect(hx + 19, hy - 15, 3, 22, 1.2, fill=WHITE, opacity=0.35))
    elif kind == "iron":
        if not front:
            return
        svg.add(path(capsule_d(hx - 4, hy - 1, hx + 14, hy + 8, 4.2), fill=svg.lit(BLUE, 0.15),
                     stroke=line_of(BLUE), stroke_width=1.8))
        svg.add(path(capsule_d(hx + 14, hy + 8, hx + 26, hy + 14, 1.8), fill=SILVER, stroke=SILVER_DARK,
                     stroke_width=1.2))
        svg.add(circle(hx + 27.5, hy + 14.8, 6, fill=svg.glow(AMBER, 0.9)))
        svg.add(circle(hx + 27, hy + 14.5, 2.2, fill=GOLD_LIGHT))
    elif kind == "tablet":
        if front:
            return
        svg.add(path(rrect_d(hx - 2, hy - 24, 24, 32, 4), fill=svg.lit("#2B3566", 0.1), stroke=OUTLINE,
                     stroke_width=1.8))
        svg.add(path(rrect_d(hx + 1.5, hy - 20.5, 17, 25, 2), fill=svg.linear([(0, "#7FF0C8"), (1, "#2FA9C9")],
                                                                                  0.2, 0, 0.8, 1)))
        svg.add(rect(hx + 4, hy - 17, 8, 2.2, 1, fill=WHITE, opacity=0.8))
        svg.add(rect(hx + 4, hy - 12, 12, 2.2, 1, fill=WHITE, opacity=0.5))
        svg.add(rect(hx + 4, hy - 7, 10, 2.2, 1, fill=WHITE, opacity=0.5))
    elif kind == "claw":
        if front:
            # A little chip in the claw: what the company makes.
            chip_icon(svg, hx + 3, hy + 12, 11, body=AMBER, pins=SILVER_LIGHT)
            return


def human_arm(w, outfit):
    c = outfit_colours(w, outfit)
    svg = piece(ARM_BOX, f"{w['name']}'s working arm ({outfit}); the pivot is at the shoulder.", 0, 0)
    hx, hy = 1.5, 42
    tool(svg, w["tool"], hx, hy, front=False)
    if c["sleeve_kind"] == "short":
        svg.add(path(capsule_d(0.5, 14, hx, hy - 4, 5.6), fill=svg.lit(w["skin"]), stroke=line_of(w["skin"]),
                     stroke_width=2))
        svg.add(path(capsule_d(0, 0, 0.5, 14, 7.8), fill=svg.lit(c["sleeve"]), stroke=line_of(c["sleeve"]),
                     stroke_width=2.2))
    else:
        svg.add(path(capsule_d(0, 0, hx, hy - 5, 7.2), fill=svg.lit(c["sleeve"]), stroke=line_of(c["sleeve"]),
                     stroke_width=2.2))
        cuff = w["accent"] if outfit == "space" else shade(c["sleeve"], -0.12)
        svg.add(path(capsule_d(0.9, hy - 12, hx, hy - 6, 7.4), fill=cuff, stroke=line_of(cuff), stroke_width=1.8))
    # A highlight along the upper arm, from the top left light.
    svg.add(path(capsule_d(-3.5, 1, -3, 11, 1.6), fill=WHITE, opacity=0.35))
    hand(svg, hx, hy, c["hands"])
    tool(svg, w["tool"], hx, hy, front=True)
    return finish(svg)


def face(svg, w, cx, cy):
    """Eyes, brows, nose, smile and cheeks of a face turned a little to the right."""
    skin = w["skin"]
    for ex, big in ((cx + 2, 0.9), (cx + 14, 1.0)):
        svg.add(ellipse(ex, cy, 3.4 * big, 4.5 * big, fill=NAVY))
        svg.add(circle(ex + 1.1, cy - 1.6, 1.4 * big, fill=WHITE))
        svg.add(path(f"M{n(ex - 3.5)} {n(cy - 8)} Q{n(ex)} {n(cy - 10.5)} {n(ex + 3.5)} {n(cy - 8.2)}",
                     fill="none", stroke=shade(w["hair"], -0.05), stroke_width=2.2, stroke_linecap="round"))
    svg.add(ellipse(cx + 20, cy + 5.5, 2.6, 2.2, fill=shade(skin, -0.12)))
    svg.add(path(f"M{n(cx + 3)} {n(cy + 10.5)} Q{n(cx + 9)} {n(cy + 16)} {n(cx + 15)} {n(cy + 10.5)}",
                 fill=shade(ROSE, -0.25), stroke=NAVY, stroke_width=2, stroke_linejoin="round",
                 stroke_linecap="round"))
    for bx in (cx - 4, cx + 19):
        svg.add(ellipse(bx, cy + 8, 4, 2.4, fill=ROSE, opacity=0.35))


def human_head(w, outfit):
    svg = piece(HEAD_BOX, f"{w['name']}'s head ({outfit}); the pivot is at the neck.", 0, 0)
    skin, hair = w["skin"], w["hair"]
    cx, cy, r = 2, -34, 25
    style = w["style"]
    space = outfit == "space"
    # Neck.
    svg.add(path(rrect_d(-5, -14, 11, 14, 3), fill=shade(skin, -0.12), stroke=line_of(skin), stroke_width=1.8))
    # Hair behind the face.
    if style == "ponytail":
        if not space:
            svg.add(path("M-20 -50 Q-40 -52 -40 -34 Q-40 -18 -30 -8 Q-34 -24 -24 -36 Z", fill=svg.lit(hair),
                         stroke=line_of(hair), stroke_width=2))
        else:
            # Tied up in a bun: a ponytail would not fit in the helmet.
            svg.add(circle(-20, -52, 8, fill=svg.lit(hair), stroke=line_of(hair), stroke_width=2))
        svg.add(circle(cx - 1, cy - 3, r + 3, fill=svg.lit(hair), stroke=line_of(hair), stroke_width=2))
    elif style == "bob":
        svg.add(path("M-27 -12 L-27 -38 A29 29 0 0 1 31 -40 L31 -22 Q20 -30 8 -30 L-6 -12 Z",
                     fill=svg.lit(hair), stroke=line_of(hair), stroke_width=2))
    elif style == "curly":
        for i in range(9):
            a = math.radians(200 + i * 18.5)
            svg.add(circle(cx - 2 + (r + 1) * math.cos(a), cy - 2 + (r + 1) * math.sin(a), 9.5,
                           fill=shade(hair, 0.04 * (i % 2)), stroke=line_of(hair), stroke_width=2))
    elif style == "hardhat":
        svg.add(path("M-24 -44 Q-28 -24 -18 -16 L-12 -30 Z", fill=svg.lit(hair), stroke=line_of(hair),
                     stroke_width=2))
    # Ear and face.
    svg.add(circle(cx - 20, cy + 2, 6.5, fill=svg.lit(skin), stroke=line_of(skin), stroke_width=2))
    svg.add(circle(cx - 20, cy + 2, 3, fill=shade(skin, -0.1)))
    svg.add(circle(cx, cy, r, fill=svg.lit(skin, 0.08), stroke=line_of(skin), stroke_width=2.2))
    face(svg, w, cx + 2, cy + 1)
    # Hair or hat in front.
    if style == "ponytail":
        svg.add(path("M-23 -36 Q-22 -62 4 -62 Q26 -62 29 -40 Q20 -50 10 -48 Q6 -42 -4 -46 Q-12 -40 -23 -36 Z",
                     fill=svg.lit(hair), stroke=line_of(hair), stroke_width=2))
        svg.add(circle(-24 if space else -29, -47 if space else -44, 4, fill=ROSE, stroke=line_of(ROSE),
                       stroke_width=1.5))
    elif style == "bob":
        svg.add(path("M-25 -30 Q-26 -62 4 -62 Q30 -62 30 -38 L24 -44 Q14 -43 6 -48 Q-4 -42 -16 -44 "
                     "Q-20 -38 -25 -30 Z", fill=svg.lit(hair), stroke=line_of(hair), stroke_width=2))
        if not space:
            # Headset: band, ear cup and a microphone near the mouth.
            svg.add(path("M-22 -34 Q-22 -66 6 -66 Q28 -66 30 -46", fill="none", stroke=NAVY, stroke_width=3.2,
                         stroke_linecap="round"))
            svg.add(path(rrect_d(-26, -40, 11, 15, 4), fill=svg.lit(w["accent"]), stroke=line_of(w["accent"]),
                         stroke_width=1.8))
            svg.add(path("M-18 -27 Q-12 -12 10 -13", fill="none", stroke=NAVY, stroke_width=2.2,
                         stroke_linecap="round"))
            svg.add(circle(11, -13, 3, fill=TEAL, stroke=line_of(TEAL), stroke_width=1.2))
    elif style == "curly":
        for i in range(5):
            a = math.radians(215 + i * 22)
            svg.add(circle(cx + 4 + (r - 6) * math.cos(a), cy - 4 + (r - 6) * math.sin(a), 8,
                           fill=shade(hair, 0.05), stroke=line_of(hair), stroke_width=1.8))
        if not space:
            # Goggles pushed up on the forehead.
            svg.add(path("M-24 -44 Q2 -56 28 -44", fill="none", stroke=shade(w["accent"], -0.25), stroke_width=4))
            for gx in (6, 20):
                svg.add(circle(gx, -48, 6.5, fill=svg.linear([(0, "#CFFCF0"), (1, TEAL)], 0.2, 0, 0.8, 1),
                               stroke=NAVY, stroke_width=2.2))
                svg.add(circle(gx - 2, -50, 1.8, fill=WHITE, opacity=0.9))
    elif style == "hardhat":
        # A short beard along the jaw.
        svg.add(path(f"M{n(cx - 20)} {n(cy + 2)} Q{n(cx - 18)} {n(cy + 26)} {n(cx + 4)} {n(cy + 26)} "
                     f"Q{n(cx + 22)} {n(cy + 25)} {n(cx + 25)} {n(cy + 6)} Q{n(cx + 20)} {n(cy + 16)} {n(cx + 14)} "
                     f"{n(cy + 9)} Q{n(cx + 9)} {n(cy + 6)} {n(cx + 3)} {n(cy + 9)} Q{n(cx - 6)} {n(cy + 16)} "
                     f"{n(cx - 20)} {n(cy + 2)} Z", fill=svg.lit(hair), stroke=line_of(hair), stroke_width=1.8))
        svg.add(path(f"M{n(cx + 5)} {n(cy + 13)} Q{n(cx + 11)} {n(cy + 18)} {n(cx + 17)} {n(cy + 13)}",
                     fill=shade(ROSE, -0.25), stroke=NAVY, stroke_width=2, stroke_linecap="round"))
        if not space:
            hat = w["accent"]
            svg.add(path("M-25 -46 Q-25 -72 4 -72 Q31 -72 31 -46 Z", fill=svg.lit(hat, 0.15), stroke=line_of(hat),
                         stroke_width=2.2))
            svg.add(path(rrect_d(-28, -49, 68, 7, 3.5), fill=svg.lit(shade(hat, -0.05)), stroke=line_of(hat),
                         stroke_width=2))
            svg.add(path("M0 -71 Q3 -62 4 -49", fill="none", stroke=shade(hat, -0.2), stroke_width=4))
            svg.add(path("M-16 -62 Q-10 -68 -2 -69", fill="none", stroke=WHITE, stroke_width=2.5, opacity=0.6,
                         stroke_linecap="round"))
        else:
            svg.add(path("M-23 -40 Q-20 -62 4 -61 Q24 -60 28 -42 Q12 -50 -4 -48 Z", fill=svg.lit(hair),
                         stroke=line_of(hair), stroke_width=2))
    if space:
        helmet(svg, cx, cy - 2, w["accent"])
    return finish(svg)


def helmet(svg, cx, cy, accent):
    """A glass bubble over the head with a collar ring; the face stays readable through it."""
    r = 36
    svg.add(circle(cx, cy, r, fill=svg.radial([(0, "#DFF6FF", 0.06), (0.75, "#9FDDFF", 0.16),
                                                (1, "#6FC3F0", 0.42)], fx=0.38, fy=0.32),
                   stroke="#7FA8C8", stroke_width=2.5))
    svg.add(path(f"M{n(cx - 26)} {n(cy - 14)} A28 28 0 0 1 {n(cx - 6)} {n(cy - 30)}", fill="none", stroke=WHITE,
                 stroke_width=4, stroke_linecap="round", opacity=0.75))
    svg.add(circle(cx + 22, cy - 20, 2.5, fill=WHITE, opacity=0.7))
    svg.add(path(rrect_d(cx - 24, -10, 48, 10, 4), fill=svg.lit("#C5CEDF"), stroke=line_of("#C5CEDF"),
                 stroke_width=2))
    svg.add(rect(cx - 20, -7, 40, 3, 1.5, fill=accent))


def robot_body(w, outfit):
    metal = w["metal"] if outfit != "space" else "#E8DFC6"
    trim = w["trim"] if outfit == "work" else (BLUE if outfit == "coat" else GOLD)
    if outfit == "coat":
        metal = "#EEF2F8"
    svg = piece(BODY_BOX, f"{w['name']} the robot's body ({outfit}); the pivot is at the feet.", 0, 0)
    sx, sy = ROBOT_RIG["shoulder"]
    dark = "#4A5472"
    # Far arm behind.
    far = shade(metal, -0.15)
    svg.add(path(capsule_d(-sx, sy, -sx - 4, -40, 5.5), fill=far, stroke=line_of(far), stroke_width=2))
    svg.add(circle(-sx - 4, -38, 5.5, fill=shade(trim, -0.1), stroke=line_of(trim), stroke_width=1.8))
    # A tread base on two wheels.
    svg.add(path(rrect_d(-22, -18, 44, 18, 9), fill=svg.lit(dark, 0.1), stroke=OUTLINE, stroke_width=2))
    for x in (-12, 0, 12):
        svg.add(circle(x, -9, 5.2, fill=svg.lit("#8792B0"), stroke=OUTLINE, stroke_width=1.5))
        svg.add(circle(x, -9, 1.8, fill=dark))
    svg.add(rect(-6, -28, 12, 12, 2, fill=shade(metal, -0.3), stroke=line_of(metal), stroke_width=1.5))
    # Torso: a rounded box with a chest screen.
    svg.add(path(rrect_d(-24, -86, 48, 60, 13), fill=svg.lit(metal, 0.12), stroke=line_of(metal), stroke_width=2.2))
    svg.add(f'<g clip-path="{svg.clip(rrect_d(-24, -86, 48, 60, 13))}">')
    svg.add(ellipse(22, -30, 18, 20, fill=shade(metal, -0.25), opacity=0.35))
    svg.add("</g>")
    svg.add(path(rrect_d(-15, -74, 26, 22, 5), fill=NAVY, stroke=line_of(metal), stroke_width=1.8))
    svg.add(path("M-11 -63 L-6 -63 L-3 -69 L1 -57 L4 -63 L8 -63", fill="none", stroke=trim, stroke_width=2.2,
                 stroke_linecap="round", stroke_linejoin="round"))
    svg.add(rect(-20, -44, 40, 5, 2.5, fill=trim))
    for i, colour in enumerate((ROSE, AMBER, TEAL)):
        svg.add(circle(-12 + i * 7, -34, 2.4, fill=colour, stroke=line_of(colour), stroke_width=1))
    svg.add(path("M-16 -84 Q-4 -88 10 -84", fill="none", stroke=WHITE, stroke_width=2.5, opacity=0.6,
                 stroke_linecap="round"))
    return finish(svg)


def robot_arm(w, outfit):
    metal = w["metal"] if outfit != "space" else "#E8DFC6"
    if outfit == "coat":
        metal = "#EEF2F8"
    trim = w["trim"] if outfit == "work" else (BLUE if outfit == "coat" else GOLD)
    svg = piece(ARM_BOX, f"{w['name']} the robot's working arm ({outfit}); the pivot is at the shoulder.", 0, 0)
    hx, hy = 2, 42
    svg.add(circle(0, 0, 7.5, fill=svg.lit(trim), stroke=line_of(trim), stroke_width=2))
    svg.add(path(capsule_d(0, 2, 1, 20, 5), fill=svg.lit(metal), stroke=line_of(metal), stroke_width=2))
    svg.add(circle(1, 21, 5.5, fill=svg.lit(trim), stroke=line_of(trim), stroke_width=1.8))
    svg.add(path(capsule_d(1, 22, hx, hy - 4, 4.6), fill=svg.lit(metal), stroke=line_of(metal), stroke_width=2))
    # Two claw fingers around the chip.
    steel = "#5E6A88"
    svg.add(path(f"M{n(hx - 3)} {n(hy - 4)} Q{n(hx - 12)} {n(hy + 6)} {n(hx - 4)} {n(hy + 16)} "
                 f"L{n(hx - 1)} {n(hy + 13)} Q{n(hx - 6)} {n(hy + 6)} {n(hx + 1)} {n(hy - 1)} Z",
                 fill=svg.lit(steel), stroke=OUTLINE, stroke_width=1.6))
    tool(svg, "claw", hx, hy, front=True)
    svg.add(path(f"M{n(hx + 4)} {n(hy - 4)} Q{n(hx + 16)} {n(hy + 6)} {n(hx + 10)} {n(hy + 17)} "
                 f"L{n(hx + 7)} {n(hy + 14)} Q{n(hx + 10)} {n(hy + 6)} {n(hx + 1)} {n(hy - 1)} Z",
                 fill=svg.lit(steel), stroke=OUTLINE, stroke_width=1.6))
    svg.add(circle(hx + 0.5, hy - 3, 4.5, fill=svg.lit(shade(metal, -0.1)), stroke=line_of(metal), stroke_width=1.6))
    return finish(svg)


def robot_head(w, outfit):
    metal = w["metal"] if outfit != "space" else "#E8DFC6"
    if outfit == "coat":
        metal = "#EEF2F8"
    svg = piece(HEAD_BOX, f"{w['name']} the robot's head ({outfit}); the pivot is at the neck.", 0, 0)
    eye = w["eye"] if outfit != "space" else "#8FE3FF"
    svg.add(rect(-6, -12, 12, 12, 2, fill="#4A5472", stroke=OUTLINE, stroke_width=1.5))
    svg.add(line(2, -56, 2, -70, stroke="#4A5472", stroke_width=3, stroke_linecap="round"))
    svg.add(circle(2, -72, 7, fill=svg.glow(w["accent"], 0.7)))
    svg.add(circle(2, -72, 4.5, fill=svg.lit(w["accent"], 0.2), stroke=line_of(w["accent"]), stroke_width=1.5))
    svg.add(circle(-27, -33, 6, fill=svg.lit(w["trim"]), stroke=line_of(w["trim"]), stroke_width=1.8))
    svg.add(path(rrect_d(-27, -58, 58, 48, 15), fill=svg.lit(metal, 0.12), stroke=line_of(metal), stroke_width=2.2))
    svg.add(path(rrect_d(-19, -51, 44, 33, 10), fill=svg.linear([(0, "#2A3563"), (1, NAVY_DEEP)]),
                 stroke=line_of(metal), stroke_width=1.6))
    for ex in (-4, 13):
        svg.add(ellipse(ex, -36, 6, 7, fill=svg.glow(eye, 0.6)))
        svg.add(ellipse(ex, -36, 3.4, 4.8, fill=eye))
        svg.add(circle(ex + 1, -38, 1.3, fill=WHITE))
    svg.add(path("M0 -26 Q4.5 -22 9 -26", fill="none", stroke=eye, stroke_width=2.2, stroke_linecap="round"))
    svg.add(path("M-20 -55 Q-6 -60 12 -56", fill="none", stroke=WHITE, stroke_width=2.5, opacity=0.65,
                 stroke_linecap="round"))
    return finish(svg)


def worker_parts(name, outfit):
    w = WORKERS[name]
    if w.get("robot"):
        return robot_body(w, outfit), robot_head(w, outfit), robot_arm(w, outfit)
    return human_body(w, outfit), human_head(w, outfit), human_arm(w, outfit)


def worker_files(name, outfit):
    """Sprite names of the three pieces; the work clothes carry no suffix. A coat leaves a person's head as
    it is, so the coat outfit shares the work head."""
    suffix = "" if outfit == "work" else f"_{outfit}"
    head_suffix = "" if outfit == "coat" and not WORKERS[name].get("robot") else suffix
    base = f"scenery/characters/{name}"
    return {"body": f"{base}/body{suffix}", "head": f"{base}/head{head_suffix}", "arm": f"{base}/arm{suffix}"}


def ground_shadow():
    svg = Svg(90, 24, "The soft shadow under a worker's feet; it stays on the floor while the body moves.")
    soft_shadow(svg, 45, 12, 44, 11, 0.45)
    return svg


# ---------------------------------------------------------------- scenery pieces

FLOOR_Y = 1120            # where the back wall meets the floor


def backdrop_svg(comment):
    return Svg(W, H, comment)


def fill_all(svg, fill):
    svg.add(rect(0, 0, W, H, fill=fill))


def vertical(svg, stops):
    return svg.linear(stops, 0, 0, 0, 1)


def floor_lines(svg, y0, colour, vanish_y=-500, spacing=60, rows=5, power=1.7, opacity=0.5, width=2,
                radial=True, horizontal=True):
    """Perspective seams on a floor from y0 to the bottom: rays from a vanishing point and rows."""
    parts = []
    if radial:
        for i in range(-12, 13):
            x0 = W / 2 + i * spacing
            # From the wall line towards the viewer, spreading out.
            t = (H - y0) / (y0 - vanish_y)
            x1 = x0 + (x0 - W / 2) * t
            parts.append(f"M{n(x0)} {n(y0)} L{n(x1)} {H}")
    if horizontal:
        for k in range(1, rows + 1):
            y = y0 + (H - y0) * (k / (rows + 0.5)) ** power
            parts.append(f"M0 {n(y)} H{W}")
    svg.add(path(" ".join(parts), fill="none", stroke=colour, stroke_width=width, opacity=opacity))


def light_pool(svg, cx, cy, rx, ry, colour, strength=0.35):
    svg.add(ellipse(cx, cy, rx, ry, fill=svg.glow(colour, strength)))


def beam(svg, x, y, top_w, bottom_w, length, colour, strength=0.22):
    """A soft cone of light from a lamp at (x, y) downwards."""
    fill = svg.linear([(0, colour, strength), (1, colour, 0)])
    svg.add(path(poly_d([(x - top_w / 2, y), (x + top_w / 2, y), (x + bottom_w / 2, y + length),
                         (x - bottom_w / 2, y + length)]), fill=fill))


def panel_seams(svg, x0, x1, y0, y1, step, colour, opacity=0.3, width=2):
    d = " ".join(f"M{n(x)} {n(y0)} V{n(y1)}" for x in range(int(x0), int(x1) + 1, step))
    svg.add(path(d, fill="none", stroke=colour, stroke_width=width, opacity=opacity))


def skirting(svg, y, colour, h=14):
    svg.add(rect(0, y - h, W, h, fill=svg.lit(colour, 0.06)))
    svg.add(rect(0, y - h, W, 2.5, fill=WHITE, opacity=0.18))
    svg.add(rect(0, y, W, 5, fill=NAVY_DEEP, opacity=0.25))


def cardboard(svg, x, y, w, h, colour="#C9955E", mark=True):
    block(svg, x, y, w, h, colour, r=4, depth=5, amount=0.08)
    svg.add(rect(x + w / 2 - 6, y, 12, h * 0.45, fill=shade(colour, 0.18), opacity=0.85))
    if mark and w > 50:
        chip_icon(svg, x + w * 0.72, y + h * 0.62, min(16, h * 0.25), body=shade(colour, -0.18),
                  pins=shade(colour, -0.18))


def shadow_under(svg, x, y, w, strength=0.3, h=10):
    soft_shadow(svg, x + w / 2, y, w * 0.6, h, strength)


def crt_monitor(svg, x, y, s=1.0, screen=TEAL):
    """An old boxy monitor: the business's first computer."""
    w, h = 96 * s, 78 * s
    svg.add(path(rrect_d(x + 14 * s, y + 8 * s, w - 28 * s, h, 10 * s), fill=shade("#D9D2BF", -0.18)))
    block(svg, x, y, w, h, "#E3DCC8", r=10 * s, depth=6 * s)
    svg.add(path(rrect_d(x + 10 * s, y + 9 * s, w - 20 * s, h - 24 * s, 8 * s),
                 fill=svg.linear([(0, shade(screen, 0.1)), (1, shade(screen, -0.35))], 0.2, 0, 0.8, 1),
                 stroke="#5D5748", stroke_width=2 * s))
    for i in range(3):
        svg.add(rect(x + 18 * s, y + (17 + i * 10) * s, (34 - i * 8) * s, 4 * s, 2 * s, fill=WHITE, opacity=0.55))
    svg.add(ellipse(x + 30 * s, y + 18 * s, 16 * s, 6 * s, fill=WHITE, opacity=0.18))
    svg.add(circle(x + w - 16 * s, y + h - 8 * s, 3 * s, fill=TEAL))
    svg.add(rect(x + w / 2 - 16 * s, y + h + 4 * s, 32 * s, 8 * s, 3 * s, fill="#B7AF9A"))


def flat_monitor(svg, x, y, w, h, screen_top, screen_bottom, frame=NAVY, stand=True):
    if stand:
        svg.add(rect(x + w / 2 - 5, y + h - 2, 10, 16, fill=shade(frame, -0.05)))
        svg.add(rect(x + w / 2 - 18, y + h + 12, 36, 5, 2.5, fill=shade(frame, 0.05)))
    svg.add(path(rrect_d(x, y, w, h, 5), fill=frame, stroke=shade(frame, -0.3), stroke_width=1.5))
    svg.add(path(rrect_d(x + 4, y + 4, w - 8, h - 8, 3),
                 fill=svg.linear([(0, screen_top), (1, screen_bottom)], 0.2, 0, 0.8, 1)))
    svg.add(path(poly_d([(x + 4, y + 4), (x + w * 0.45, y + 4), (x + w * 0.2, y + h - 4), (x + 4, y + h - 4)]),
                 fill=WHITE, opacity=0.08))


def chart_lines(svg, x, y, w, h, colour, seed, bars=False, width=2.5):
    rng = Rng(seed)
    if bars:
        k = 6
        bw = w / (k * 1.6)
        for i in range(k):
            bh = h * rng.uniform(0.25, 0.95)
            svg.add(rect(x + i * bw * 1.6 + bw * 0.3, y + h - bh, bw, bh, 1.5, fill=colour, opacity=0.9))
        return
    p = [(x + w * i / 7, y + h * (1 - rng.uniform(0.1, 0.5) - i * 0.06)) for i in range(8)]
    svg.add(path(poly_d(p, close=False), fill="none", stroke=colour, stroke_width=width, stroke_linejoin="round",
                 stroke_linecap="round"))


def plant(svg, x, y, s=1.0, pot=ROSE, leaf="#46C98B"):
    """A potted plant standing at (x, y)."""
    shadow_under(svg, x - 24 * s, y, 48 * s, 0.3, 6 * s)
    for i, (dx, dy, a) in enumerate(((-16, -52, -35), (14, -58, 30), (-4, -70, -5), (-22, -34, -60),
                                     (22, -38, 60))):
        lx, ly = x + dx * s, y - 30 * s + dy * s * 0.6
        svg.add(f'<g transform="translate({n(lx)} {n(ly)}) rotate({n(a)})">'
                + ellipse(0, 0, 8 * s, 22 * s, fill=svg.lit(shade(leaf, -0.06 * (i % 2)), 0.12),
                          stroke=shade(leaf, -0.3), stroke_width=1.5)
                + line(0, -18 * s, 0, 18 * s, stroke=shade(leaf, -0.2), stroke_width=1.4) + "</g>")
    svg.add(path(poly_d([(x - 20 * s, y - 34 * s), (x + 20 * s, y - 34 * s), (x + 15 * s, y), (x - 15 * s, y)]),
                 fill=svg.lit(pot, 0.12), stroke=shade(pot, -0.3), stroke_width=1.5))
    svg.add(rect(x - 22 * s, y - 38 * s, 44 * s, 8 * s, 3 * s, fill=shade(pot, 0.08), stroke=shade(pot, -0.3),
                 stroke_width=1.5))


def stars(svg, rng, count, x0, y0, x1, y1, colour=WHITE, rmin=0.8, rmax=2.2, sparkle_every=9):
    dots = []
    for i in range(count):
        x, y, r = rng.uniform(x0, x1), rng.uniform(y0, y1), rng.uniform(rmin, rmax)
        if sparkle_every and i % sparkle_every == 0:
            svg.add(path(sparkle_d(x, y, r * 3.2), fill=colour, opacity=0.9))
        else:
            dots.append(circle(x, y, r, opacity=round(rng.uniform(0.4, 1.0), 2)))
    svg.add(f'<g fill="{colour}">' + "".join(dots) + "</g>")


def clouds(svg, rng, count, x0, y0, x1, y1, colour=WHITE, opacity=0.8, s=1.0):
    for _ in range(count):
        cx, cy = rng.uniform(x0, x1), rng.uniform(y0, y1)
        k = s * rng.uniform(0.7, 1.2)
        puffs = [ellipse(cx, cy, 46 * k, 14 * k), circle(cx - 16 * k, cy - 8 * k, 16 * k),
                 circle(cx + 10 * k, cy - 12 * k, 20 * k)]
        svg.add(f'<g fill="{colour}" opacity="{n(opacity)}">' + "".join(puffs) + "</g>")


def skyline(svg, rng, y_base, x0, x1, colour, hmin, hmax, wmin=30, wmax=70, windows=None, window_p=0.35):
    """A row of buildings standing on y_base, with lit windows, kept between x0 and x1."""
    svg.add(f'<g clip-path="{svg.clip(poly_d([(x0, 0), (x1, 0), (x1, y_base), (x0, y_base)]))}">')
    x = x0
    while x < x1:
        bw = rng.uniform(wmin, wmax)
        bh = rng.uniform(hmin, hmax)
        svg.add(rect(x, y_base - bh, bw + 1, bh, fill=colour))
        if rng.next() < 0.3:
            svg.add(rect(x + bw * 0.4, y_base - bh - 14, 3, 14, fill=colour))
        if windows:
            cells = []
            for wy in range(int(y_base - bh + 8), int(y_base - 6), 12):
                for wx in range(int(x + 5), int(x + bw - 6), 10):
                    if rng.next() < window_p:
                        cells.append(rect(wx, wy, 5, 6))
            if cells:
                svg.add(f'<g fill="{windows}" opacity="0.85">' + "".join(cells) + "</g>")
        x += bw + rng.uniform(-4, 6)
    svg.add("</g>")


def window_frame(svg, x, y, w, h, frame, cols=2, rows=2, bar=6, border=10):
    """The frame and bars of a window, drawn over whatever view is behind it."""
    fr = svg.lit(frame, 0.1)
    svg.add(path(rrect_d(x - border, y - border, w + 2 * border, h + 2 * border, 6) + " " +
                 rrect_d(x, y, w, h, 2), fill=fr, fill_rule="evenodd", stroke=shade(frame, -0.3),
                 stroke_width=1.5))
    for i in range(1, cols):
        bx = x + w * i / cols - bar / 2
        svg.add(rect(bx, y, bar, h, fill=fr))
    for j in range(1, rows):
        by = y + h * j / rows - bar / 2
        svg.add(rect(x, by, w, bar, fill=fr))
    svg.add(rect(x - border, y + h + border - 2, w + 2 * border, 8, 3, fill=shade(frame, -0.12)))
    # Glass glare.
    svg.add(path(poly_d([(x + w * 0.1, y), (x + w * 0.28, y), (x + w * 0.08, y + h), (x - 0 + w * 0.0, y + h),
                         (x, y + h * 0.7)]), fill=WHITE, opacity=0.07))


def pipe_h(svg, x0, x1, y, r, colour):
    svg.add(rect(x0, y - r, x1 - x0, 2 * r, fill=svg.linear([(0, shade(colour, 0.18)), (0.45, colour),
                                                              (1, shade(colour, -0.25))])))
    svg.add(rect(x0, y - r * 0.55, x1 - x0, r * 0.3, fill=WHITE, opacity=0.2))


def pipe_v(svg, x, y0, y1, r, colour):
    svg.add(rect(x - r, y0, 2 * r, y1 - y0, fill=svg.linear([(0, shade(colour, 0.18)), (0.45, colour),
                                                              (1, shade(colour, -0.25))], 0, 0, 1, 0)))
    svg.add(rect(x - r * 0.55, y0, r * 0.3, y1 - y0, fill=WHITE, opacity=0.2))


def flange(svg, x, y, w, h, colour):
    svg.add(rect(x - w / 2, y - h / 2, w, h, 2, fill=svg.lit(shade(colour, -0.08)), stroke=shade(colour, -0.3),
                 stroke_width=1.2))


def gauge(svg, cx, cy, r, face=CREAM, needle=ROSE, angle=-40):
    svg.add(circle(cx, cy, r + 3, fill=svg.lit(SILVER), stroke=SILVER_DARK, stroke_width=1.5))
    svg.add(circle(cx, cy, r, fill=face))
    for i in range(7):
        a = math.radians(150 + i * 40)
        svg.add(line(cx + r * 0.75 * math.cos(a), cy + r * 0.75 * math.sin(a), cx + r * 0.92 * math.cos(a),
                     cy + r * 0.92 * math.sin(a), stroke=NAVY, stroke_width=1.2))
    a = math.radians(angle - 90)
    svg.add(line(cx, cy, cx + r * 0.75 * math.cos(a), cy + r * 0.75 * math.sin(a), stroke=needle,
                 stroke_width=2, stroke_linecap="round"))
    svg.add(circle(cx, cy, r * 0.14, fill=NAVY))


def hazard_stripe(svg, x, y, w, h, a=AMBER, b=NAVY, step=22):
    clip = svg.clip(rrect_d(x, y, w, h, 0.1))
    stripes = []
    k = int(-h / step) - 1
    while x + k * step < x + w + h:
        sx = x + k * step
        stripes.append(poly_d([(sx, y + h), (sx + step / 2, y + h), (sx + step / 2 + h, y), (sx + h, y)]))
        k += 1
    svg.add(rect(x, y, w, h, fill=a))
    svg.add(f'<g clip-path="{clip}">' + path(" ".join(stripes), fill=b) + "</g>")


def server_rack(svg, x, y, w, h, body="#2A335E", seed=1, led_colours=(TEAL, BLUE, AMBER)):
    rng = Rng(seed)
    block(svg, x, y, w, h, body, r=5, depth=6, amount=0.06)
    unit = 14
    for uy in range(int(y + 10), int(y + h - 12), unit):
        svg.add(rect(x + 7, uy, w - 14, unit - 4, 2, fill=shade(body, -0.1), stroke=shade(body, 0.12),
                     stroke_width=1))
        for k in range(3):
            if rng.next() < 0.7:
                svg.add(circle(x + w - 14 - k * 7, uy + (unit - 4) / 2, 1.9, fill=rng.pick(led_colours)))
        svg.add(rect(x + 12, uy + 3, (w - 40) * rng.uniform(0.3, 0.7), 2.5, 1, fill=WHITE, opacity=0.15))


def railing(svg, x0, x1, y, colour, post_step=60, h=40):
    svg.add(rect(x0, y - h, x1 - x0, 5, 2.5, fill=svg.lit(colour)))
    svg.add(rect(x0, y - h / 2, x1 - x0, 3, 1.5, fill=colour))
    for x in range(int(x0), int(x1) + 1, post_step):
        svg.add(rect(x - 2, y - h, 4, h, fill=colour))


# ---------------------------------------------------------------- sceneries

SCENERIES = []


# ---------------------------------------------------------------- 01 garage: where it all starts

def garage_backdrop():
    svg = backdrop_svg("Scenery 1, the garage: plywood walls, a pegboard of tools, a dusk window, a workbench "
                       "with the first computer and a stack of boxes.")
    fill_all(svg, vertical(svg, [(0, "#7A5E52"), (0.3, "#A88467"), (0.7, "#A5825F"), (1, "#8C6C54")]))
    light_pool(svg, 360, 210, 420, 330, "#FFE2A8", 0.38)
    panel_seams(svg, 0, W, 40, FLOOR_Y, 120, "#5E4434", 0.35)
    rng = Rng(101)
    nails = "".join(circle(x + 10, y, 1.6) for x in range(0, W, 120) for y in (70, 400, 700, 1000))
    svg.add(f'<g fill="#5E4434" opacity="0.5">{nails}</g>')
    # Rafters.
    svg.add(rect(0, 0, W, 40, fill=vertical(svg, [(0, "#4C3427"), (1, "#6E4D38")])))
    svg.add(rect(0, 40, W, 6, fill="#3A281E", opacity=0.6))
    for x0, x1 in ((0, 130), (W, W - 130)):
        svg.add(path(poly_d([(x0, 120), (x0, 150), (x1, 46), (x1 + (20 if x1 > x0 else -20), 46)]),
                     fill="#6E4D38", stroke="#3A281E", stroke_width=1.5))
    svg.add(rect(352, 40, 16, 8, 2, fill=SILVER_DARK))
    # Pegboard with tools.
    block(svg, 36, 84, 270, 196, "#B0835A", r=6, depth=6, amount=0.05)
    holes = "".join(circle(x, y, 1.8) for x in range(52, 300, 16) for y in (100 + 16 * k for k in range(11)))
    svg.add(f'<g fill="#6E4A30" opacity="0.7">{holes}</g>')
    wood, steel = "#C98B50", SILVER
    # Hammer.
    svg.add(path(capsule_d(70, 120, 70, 220, 5), fill=svg.lit(wood), stroke=line_of(wood), stroke_width=1.5))
    svg.add(path(rrect_d(52, 108, 38, 16, 3), fill=svg.lit("#5E6A88"), stroke="#2F3650", stroke_width=1.5))
    # Saw.
    svg.add(path("M108 112 L150 112 L150 230 L112 250 Z", fill=svg.lit(steel, 0.15), stroke=SILVER_DARK,
                 stroke_width=1.5))
    teeth = "".join(f"L{112 + (k % 2) * 5} {250 - k * 6}" for k in range(1, 23))
    svg.add(path(f"M112 250 {teeth}", fill="none", stroke=SILVER_DARK, stroke_width=1.2))
    svg.add(path(rrect_d(104, 96, 52, 24, 8), fill=svg.lit(ROSE), stroke=line_of(ROSE), stroke_width=1.5))
    svg.add(rect(118, 103, 24, 9, 4, fill="#B0835A"))
    # Screwdrivers.
    for x, colour in ((180, TEAL), (204, AMBER)):
        svg.add(path(capsule_d(x, 150, x, 214, 2), fill=steel, stroke=SILVER_DARK, stroke_width=1))
        svg.add(path(rrect_d(x - 7, 110, 14, 42, 6), fill=svg.lit(colour), stroke=line_of(colour), stroke_width=1.5))
    # Wrench.
    svg.add(f'<g transform="rotate(-20 250 180)">' +
            path(capsule_d(250, 130, 250, 230, 5), fill=svg.lit(steel, 0.15), stroke=SILVER_DARK, stroke_width=1.5)
            + circle(250, 124, 12, fill=svg.lit(steel, 0.15), stroke=SILVER_DARK, stroke_width=1.5)
            + rect(245, 108, 10, 14, fill="#B0835A") + "</g>")
    # A coil of cable.
    svg.add(circle(270, 240, 20, fill="none", stroke=BLUE, stroke_width=6))
    svg.add(circle(270, 240, 12, fill="none", stroke=shade(BLUE, -0.15), stroke_width=5))
    # Window with the neighbourhood at dusk.
    wx, wy, ww, wh = 480, 96, 190, 150
    svg.add(rect(wx, wy, ww, wh, fill=vertical(svg, [(0, "#232860"), (0.55, "#6B4C92"), (1, "#F29A88")])))
    stars(svg, rng, 16, wx + 6, wy + 6, wx + ww - 6, wy + 70, rmax=1.6)
    svg.add(circle(wx + 140, wy + 38, 16, fill=GOLD_LIGHT))
    svg.add(circle(wx + 148, wy + 32, 14, fill="#2E3068"))
    roofs = poly_d([(wx, wy + wh), (wx, wy + 118), (wx + 40, wy + 96), (wx + 80, wy + 118), (wx + 80, wy + 110),
                    (wx + 120, wy + 110), (wx + 120, wy + 100), (wx + 150, wy + 86), (wx + ww, wy + 108),
                    (wx + ww, wy + wh)])
    svg.add(path(roofs, fill="#2A2856"))
    svg.add(rect(wx + 30, wy + 118, 10, 10, fill=GOLD_LIGHT, opacity=0.9))
    svg.add(rect(wx + 134, wy + 112, 10, 12, fill=GOLD_LIGHT, opacity=0.9))
    svg.add(circle(wx + 100, wy + 96, 20, fill="#22234A"))
    svg.add(circle(wx + 88, wy + 106, 14, fill="#22234A"))
    window_frame(svg, wx, wy, ww, wh, "#EDE6D6")
    # Floor: concrete with an oil stain.
    svg.add(rect(0, FLOOR_Y, W, H - FLOOR_Y, fill=vertical(svg, [(0, "#7C7F96"), (1, "#5C6080")])))
    light_pool(svg, 330, FLOOR_Y + 60, 360, 90, "#FFE2A8", 0.25)
    floor_lines(svg, FLOOR_Y, "#4B4F6C", spacing=180, rows=2, opacity=0.45)
    svg.add(ellipse(300, 1250, 70, 14, fill="#3E4260", opacity=0.5))
    svg.add(ellipse(330, 1246, 30, 7, fill="#3E4260", opacity=0.5))
    svg.add(rect(0, FLOOR_Y - 8, W, 8, fill="#6F5340"))
    svg.add(rect(0, FLOOR_Y, W, 4, fill=NAVY_DEEP, opacity=0.3))
    # Workbench.
    shadow_under(svg, 20, FLOOR_Y + 6, 430, 0.35, 12)
    for x in (36, 412):
        svg.add(rect(x, 1040, 16, FLOOR_Y + 4 - 1040, fill=svg.lit("#8A5A36"), stroke="#5A3A24", stroke_width=1.5))
    svg.add(rect(36, 1090, 392, 10, fill="#8A5A36", stroke="#5A3A24", stroke_width=1.5))
    block(svg, 68, 1052, 86, 38, "#E0524F", r=5, depth=4)
    svg.add(rect(96, 1044, 30, 10, 4, fill="none", stroke="#8E2C2A", stroke_width=4))
    svg.add(rect(68, 1066, 86, 4, fill="#8E2C2A", opacity=0.6))
    block(svg, 172, 1060, 30, 30, SILVER, r=3, depth=3)
    svg.add(rect(172, 1068, 30, 8, fill=BLUE))
    block(svg, 220, 1066, 60, 24, "#C9955E", r=3, depth=3)
    svg.add(path(rrect_d(14, 1028, 440, 18, 4), fill=svg.lit("#C08550", 0.1), stroke="#6E4528", stroke_width=1.5))
    svg.add(rect(18, 1030, 432, 4, 2, fill=WHITE, opacity=0.25))
    # A vice, the first computer and a desk fan on the bench.
    block(svg, 30, 1000, 56, 28, "#4E7BC8", r=4, depth=4)
    svg.add(rect(20, 990, 76, 12, 3, fill=svg.lit(SILVER), stroke=SILVER_DARK, stroke_width=1.2))
    svg.add(path(capsule_d(90, 1012, 120, 1012, 3), fill=SILVER, stroke=SILVER_DARK, stroke_width=1))
    crt_monitor(svg, 190, 946, 1.0, TEAL)
    svg.add(path(rrect_d(296, 1016, 86, 12, 3), fill=svg.lit("#D8D0BC"), stroke="#8F8672", stroke_width=1.2))
    keys = "".join(rect(300 + k * 8, 1019, 6, 3, 1) for k in range(10))
    svg.add(f'<g fill="#8F8672">{keys}</g>')
    svg.add(ellipse(410, 1026, 22, 5, fill="#3B4A7A"))
    svg.add(rect(406, 990, 8, 36, 3, fill="#3B4A7A"))
    svg.add(circle(410, 984, 30, fill="#2E3A66", stroke="#1E2748", stroke_width=2))
    # Cardboard boxes, the first stock.
    shadow_under(svg, 480, FLOOR_Y + 6, 240, 0.35, 12)
    cardboard(svg, 492, 1004, 128, 116)
    cardboard(svg, 624, 1036, 88, 84, "#BE8A55")
    cardboard(svg, 508, 924, 96, 80, "#D3A06B")
    cardboard(svg, 636, 980, 64, 56, "#C9955E", mark=False)
    # A cable across the floor.
    svg.add(path("M420 1100 C430 1160 360 1170 300 1180 S160 1230 -10 1215", fill="none", stroke="#2A2F52",
                 stroke_width=5, stroke_linecap="round"))
    return svg


def garage_lamp():
    svg = Svg(200, 260, "The garage's hanging lamp on its cord; it swings about the hook at the top.",
              pivot=(0.5, 1))
    svg.add(circle(100, 190, 90, fill=svg.glow("#FFE7B0", 0.55)))
    svg.add(line(100, 0, 100, 150, stroke="#2A2140", stroke_width=2.5))
    svg.add(rect(93, 144, 14, 16, 3, fill="#3B4A7A"))
    svg.add(path("M64 190 Q64 158 100 156 Q136 158 136 190 Z", fill=svg.lit(TEAL, 0.15), stroke=line_of(TEAL),
                 stroke_width=2))
    svg.add(ellipse(100, 190, 36, 6, fill=shade(TEAL, -0.3)))
    svg.add(circle(100, 196, 13, fill=svg.radial([(0, WHITE), (0.6, GOLD_LIGHT), (1, GOLD)])))
    svg.add(path("M78 168 Q84 162 94 161", fill="none", stroke=WHITE, stroke_width=3, opacity=0.6,
                 stroke_linecap="round"))
    return svg


def desk_fan_blades():
    svg = Svg(64, 64, "The desk fan's blades and guard; they spin about the centre.", pivot=(0.5, 0.5))
    blade = svg.lit(BLUE, 0.15)
    for a in (0, 120, 240):
        svg.add(f'<g transform="rotate({a} 32 32)">' +
                path("M32 32 C24 22 24 8 32 5 C42 6 42 20 32 32 Z", fill=blade, stroke=line_of(BLUE),
                     stroke_width=1.4) + "</g>")
    svg.add(circle(32, 32, 28, fill="none", stroke="#C5CEDF", stroke_width=2.5))
    svg.add(circle(32, 32, 18, fill="none", stroke="#C5CEDF", stroke_width=1.2, opacity=0.7))
    svg.add(circle(32, 32, 6, fill=svg.lit(SILVER), stroke=SILVER_DARK, stroke_width=1.2))
    return svg


SCENERIES.append(dict(
    folder="01_garage", name="Garage", backdrop=garage_backdrop,
    props=[dict(name="prop_lamp", draw=garage_lamp, at=(360, 46), order=1,
                motion={"kind": "swing", "angle": 4, "period": 3.2}),
           dict(name="prop_fan", draw=desk_fan_blades, at=(410, 984), order=1,
                motion={"kind": "spin", "speed": -360})],
    workers=[("mia", "work", 170, "right"), ("ben", "work", 520, "left")],
))


# ---------------------------------------------------------------- 02 workshop: a rented room with tall windows

def bricks(svg, y0, y1, colour, mortar, seed, opacity=0.35, bw=48, bh=22):
    """A brick wall's courses; a few bricks a shade off so it does not look printed."""
    rng = Rng(seed)
    odd = []
    rows = []
    for j, y in enumerate(range(int(y0), int(y1), bh)):
        rows.append(f"M0 {y} H{W}")
        off = (bw / 2) * (j % 2)
        x = -off
        while x < W:
            rows.append(f"M{n(x)} {y} V{y + bh}")
            if rng.next() < 0.12:
                odd.append(rect(x + 1, y + 1, bw - 2, bh - 2, fill=shade(colour, rng.uniform(-0.06, 0.06))))
            x += bw
    svg.add(*odd)
    svg.add(path(" ".join(rows), fill="none", stroke=mortar, stroke_width=2, opacity=opacity))


def workshop_backdrop():
    svg = backdrop_svg("Scenery 2, the workshop: brick walls, tall windows onto the town, a clock, an electronics "
                       "bench and a cabinet of parts drawers.")
    brick = "#A8604F"
    fill_all(svg, vertical(svg, [(0, "#94574C"), (0.4, brick), (1, "#8C5244")]))
    bricks(svg, 0, FLOOR_Y, brick, "#E9CDB8", 202, opacity=0.28)
    rng = Rng(202)
    # Two tall windows with the town in daylight, and their light falling into the room.
    for wx in (40, 470):
        ww, wy, wh = 210, 50, 250
        svg.add(rect(wx, wy, ww, wh, fill=vertical(svg, [(0, "#6FB8F5"), (0.7, "#B8E2FF"), (1, "#E6F5FF")])))
        clouds(svg, rng, 2, wx + 30, wy + 40, wx + ww - 40, wy + 120, opacity=0.85, s=0.7)
        skyline(svg, rng, wy + wh, wx, wx + ww, "#8FB4D9", 40, 90, 20, 40)
        skyline(svg, rng, wy + wh, wx - 10, wx + ww, "#7497C2", 20, 60, 24, 46, windows=GOLD_LIGHT,
                window_p=0.15)
        window_frame(svg, wx, wy, ww, wh, "#3B4A7A", cols=3, rows=4, bar=5, border=12)
        beam_fill = svg.linear([(0, "#FFF6DC", 0.18), (1, "#FFF6DC", 0)])
        svg.add(path(poly_d([(wx, wy + wh + 12), (wx + ww, wy + wh + 12), (wx + ww + 160, wy + wh + 420),
                             (wx + 160, wy + wh + 420)]), fill=beam_fill))
    # The clock between them; its minute hand is a prop.
    svg.add(circle(360, 160, 60, fill=svg.glow(NAVY_DEEP, 0.3)))
    svg.add(circle(360, 156, 52, fill=svg.lit("#3B4A7A"), stroke="#1E2748", stroke_width=2))
    svg.add(circle(360, 156, 44, fill=svg.lit(CREAM, 0.05)))
    for i in range(12):
        a = math.radians(i * 30)
        r0 = 34 if i % 3 else 30
        svg.add(line(360 + r0 * math.cos(a), 156 + r0 * math.sin(a), 360 + 39 * math.cos(a), 156 + 39 * math.sin(a),
                     stroke=NAVY, stroke_width=3 if i % 3 == 0 else 1.6, stroke_linecap="round"))
    svg.add(line(360, 156, 378, 146, stroke=NAVY, stroke_width=5, stroke_linecap="round"))
    svg.add(path("M330 120 Q346 110 364 110", fill="none", stroke=WHITE, stroke_width=3, opacity=0.5,
                 stroke_linecap="round"))
    # Wooden floor.
    svg.add(rect(0, FLOOR_Y, W, H - FLOOR_Y, fill=vertical(svg, [(0, "#9C6A43"), (1, "#7A4E31")])))
    floor_lines(svg, FLOOR_Y, "#5A3721", spacing=54, rows=0, opacity=0.45, horizontal=False)
    light_pool(svg, 380, FLOOR_Y + 70, 330, 70, "#FFF0C8", 0.22)
    skirting(svg, FLOOR_Y, "#6E3F32")
    # Electronics bench: an oscilloscope, a soldering station and a board under repair.
    shadow_under(svg, 20, FLOOR_Y + 6, 360, 0.35, 12)
    for x in (34, 340):
        svg.add(rect(x, 1040, 14, FLOOR_Y + 2 - 1040, fill=svg.lit(SILVER_DARK), stroke="#434C68", stroke_width=1.5))
    svg.add(rect(40, 1092, 306, 6, fill=SILVER_DARK))
    svg.add(path(rrect_d(20, 1030, 346, 16, 4), fill=svg.lit("#E7DCC6", 0.06), stroke="#8F8672", stroke_width=1.5))
    block(svg, 40, 958, 110, 72, "#4E5A80", r=8, depth=5)
    svg.add(path(rrect_d(50, 968, 66, 48, 4), fill="#0F3A33"))
    svg.add(path("M52 992 Q60 974 68 992 T84 992 T100 992 T116 992", fill="none", stroke="#7CF5C9",
                 stroke_width=2.2))
    for k in range(3):
        svg.add(circle(134, 976 + k * 16, 5, fill=svg.lit((AMBER, TEAL, ROSE)[k]), stroke=NAVY, stroke_width=1))
    block(svg, 176, 998, 64, 32, "#E0524F", r=5, depth=4)
    svg.add(rect(186, 1006, 26, 12, 2, fill="#301A22"))
    svg.add(rect(188, 1009, 8, 6, 1, fill="#FF9C6B"))
    svg.add(path("M232 998 Q250 960 268 986", fill="none", stroke=NAVY, stroke_width=3))
    svg.add(path(capsule_d(262, 980, 286, 964, 4), fill=svg.lit(BLUE), stroke=line_of(BLUE), stroke_width=1.4))
    svg.add(path(rrect_d(256, 1014, 96, 16, 2), fill=svg.lit("#2F9E5E"), stroke="#1D5E3A", stroke_width=1.4))
    for k in range(4):
        svg.add(rect(264 + k * 21, 1017, 12, 9, 1.5, fill=NAVY))
    # Parts cabinet full of small coloured drawers.
    shadow_under(svg, 410, FLOOR_Y + 6, 170, 0.35, 12)
    block(svg, 414, 940, 160, 180, "#3B4A7A", r=6, depth=6, amount=0.05)
    drawer_colours = [TEAL, AMBER, BLUE, ROSE, VIOLET]
    for j in range(6):
        for i in range(4):
            colour = drawer_colours[(i + j * 2) % len(drawer_colours)]
            x, y = 424 + i * 36, 952 + j * 27
            svg.add(path(rrect_d(x, y, 32, 22, 3), fill=svg.lit(colour, 0.1), stroke=line_of(colour),
                         stroke_width=1.2))
            svg.add(rect(x + 10, y + 13, 12, 4, 2, fill=WHITE, opacity=0.8))
    # A plant on a stool by the cabinet, and a coil of wire on the floor.
    block(svg, 608, 1060, 74, 12, "#C08550", r=4, depth=4)
    for x in (614, 666):
        svg.add(rect(x, 1070, 8, FLOOR_Y - 1068, fill="#8A5A36"))
    plant(svg, 645, 1060, 0.9, pot=AMBER)
    return svg


def clock_hand():
    svg = Svg(16, 100, "The clock's minute hand; it turns about the centre of the clock.", pivot=(0.5, 0.5))
    svg.add(path(capsule_d(8, 50, 8, 12, 3), fill=ROSE, stroke=shade(ROSE, -0.3), stroke_width=1))
    svg.add(circle(8, 50, 6, fill=NAVY))
    svg.add(circle(8, 50, 2.5, fill=GOLD))
    return svg


def solder_smoke():
    svg = Svg(60, 90, "A wisp of smoke over the soldering iron; it rises and fades.", pivot=(0.5, 0))
    svg.add(path("M30 88 C16 70 44 60 30 44 C18 30 40 22 32 6", fill="none", stroke=WHITE, stroke_width=5,
                 stroke_linecap="round", opacity=0.55))
    svg.add(path("M36 84 C28 72 44 64 38 54", fill="none", stroke=WHITE, stroke_width=3, stroke_linecap="round",
                 opacity=0.4))
    return svg


SCENERIES.append(dict(
    folder="02_workshop", name="Workshop", backdrop=workshop_backdrop,
    props=[dict(name="prop_clock_hand", draw=clock_hand, at=(360, 156), order=1,
                motion={"kind": "spin", "speed": -30}),
           dict(name="prop_smoke", draw=solder_smoke, at=(288, 962), order=1,
                motion={"kind": "bob", "amplitude": 0.08, "period": 2.0, "fade": 0.3})],
    workers=[("kai", "work", 130, "right"), ("mia", "work", 370, "right"), ("ben", "work", 600, "left")],
))


# ---------------------------------------------------------------- 03 repair shop: the first storefront

def phone(svg, x, y, w, h, body=NAVY, screen=(BLUE, VIOLET), angle=0):
    t = f' transform="rotate({n(angle)} {n(x + w / 2)} {n(y + h / 2)})"' if angle else ""
    svg.add(f"<g{t}>" + path(rrect_d(x, y, w, h, w * 0.18), fill=body, stroke=shade(body, -0.3), stroke_width=1.4)
            + path(rrect_d(x + w * 0.1, y + h * 0.08, w * 0.8, h * 0.8, w * 0.08),
                   fill=svg.linear([(0, screen[0]), (1, screen[1])], 0.2, 0, 0.8, 1))
            + rect(x + w * 0.2, y + h * 0.2, w * 0.3, h * 0.05, 1, fill=WHITE, opacity=0.7) + "</g>")


def shelf_board(svg, x, y, w, colour="#E7DCC6"):
    svg.add(rect(x, y, w, 10, 2, fill=svg.lit(colour, 0.08), stroke=shade(colour, -0.35), stroke_width=1.2))
    svg.add(rect(x + 4, y + 10, w - 8, 5, fill=NAVY_DEEP, opacity=0.25))
    for bx in (x + 14, x + w - 22):
        svg.add(path(f"M{n(bx)} {n(y + 10)} L{n(bx + 8)} {n(y + 10)} L{n(bx)} {n(y + 22)} Z",
                     fill=shade(colour, -0.3)))


def radio(svg, x, y, colour):
    block(svg, x, y, 70, 44, colour, r=8, depth=4)
    svg.add(circle(x + 22, y + 22, 13, fill=shade(colour, -0.3)))
    dots = "".join(circle(x + 22 + dx, y + 22 + dy, 1.6) for dx in (-6, 0, 6) for dy in (-6, 0, 6))
    svg.add(f'<g fill="{shade(colour, 0.3)}">{dots}</g>')
    svg.add(rect(x + 42, y + 12, 20, 8, 2, fill=CREAM))
    svg.add(circle(x + 52, y + 32, 5, fill=NAVY))
    svg.add(line(x + 56, y, x + 66, y - 22, stroke=SILVER_DARK, stroke_width=2))


def repair_backdrop():
    svg = backdrop_svg("Scenery 3, the repair shop: shelves of mended gadgets, a neon chip sign, a tiled floor "
                       "and the service counter.")
    wall = "#4D5FA8"
    fill_all(svg, vertical(svg, [(0, "#3E4C8E"), (0.35, wall), (1, "#45559C")]))
    # Soft vertical stripes of wallpaper.
    stripes = " ".join(f"M{x} 0 V{FLOOR_Y}" for x in range(30, W, 60))
    svg.add(path(stripes, fill="none", stroke="#5C6FBB", stroke_width=22, opacity=0.35))
    # Ceiling spots and their light.
    for x in (110, 360, 610):
        svg.add(rect(x - 18, 0, 36, 16, 4, fill=NAVY))
        svg.add(ellipse(x, 16, 14, 5, fill=GOLD_LIGHT))
        beam(svg, x, 18, 28, 170, 280, "#FFF3CF", 0.18)
    svg.add(rect(0, 0, W, 8, fill=NAVY_DEEP))
    # Shelves of repaired gadgets on both sides of the sign.
    for x0 in (24, 496):
        shelf_board(svg, x0, 160, 200)
        shelf_board(svg, x0, 282, 200)
    radio(svg, 36, 116, AMBER)
    phone(svg, 122, 112, 26, 48, screen=(TEAL, BLUE))
    phone(svg, 156, 120, 24, 40, body="#E8E2D4", screen=(ROSE, VIOLET))
    svg.add(path("M196 160 Q196 120 210 120 Q224 120 224 160", fill="none", stroke=ROSE, stroke_width=6))
    svg.add(path(rrect_d(190, 142, 12, 20, 4), fill=svg.lit(ROSE)))
    svg.add(path(rrect_d(218, 142, 12, 20, 4), fill=svg.lit(ROSE)))
    # Retro television (its screen is a prop), a game pad and a camera.
    block(svg, 40, 206, 88, 76, "#C9955E", r=10, depth=5)
    svg.add(path(rrect_d(48, 214, 60, 58, 8), fill="#1E2748"))
    svg.add(circle(118, 230, 4, fill=NAVY))
    svg.add(circle(118, 246, 4, fill=NAVY))
    svg.add(line(70, 206, 56, 184, stroke=NAVY, stroke_width=2))
    svg.add(line(86, 206, 100, 184, stroke=NAVY, stroke_width=2))
    svg.add(path("M146 262 Q146 246 160 246 L196 246 Q210 246 210 262 Q210 280 196 276 L160 276 Q146 280 146 262 Z",
                 fill=svg.lit(VIOLET), stroke=line_of(VIOLET), stroke_width=1.5))
    svg.add(rect(156, 258, 14, 4, 1, fill=NAVY))
    svg.add(rect(161, 253, 4, 14, 1, fill=NAVY))
    svg.add(circle(190, 256, 3, fill=ROSE))
    svg.add(circle(198, 264, 3, fill=TEAL))
    block(svg, 520, 118, 74, 42, "#2E3560", r=6, depth=4)
    svg.add(circle(557, 139, 14, fill=svg.lit(SILVER), stroke=NAVY, stroke_width=2))
    svg.add(circle(557, 139, 7, fill=BLUE))
    svg.add(rect(528, 112, 16, 8, 2, fill="#2E3560"))
    phone(svg, 606, 110, 28, 50, body=ROSE, screen=(AMBER, ROSE))
    phone(svg, 644, 118, 22, 42, screen=(TEAL, BLUE))
    radio(svg, 512, 238, TEAL)
    svg.add(path(rrect_d(600, 226, 70, 56, 6), fill=svg.lit(SILVER), stroke=SILVER_DARK, stroke_width=1.5))
    svg.add(path(rrect_d(608, 234, 54, 38, 3), fill=svg.linear([(0, "#8FE3FF"), (1, BLUE)], 0.2, 0, 0.8, 1)))
    svg.add(rect(600, 282, 70, 0.1, fill=NAVY))
    # Chequered tile floor.
    svg.add(rect(0, FLOOR_Y, W, H - FLOOR_Y, fill="#D9D4E6"))
    tiles = []
    rows = 5
    vy = -400.0
    for j in range(rows):
        ya = FLOOR_Y + (H - FLOOR_Y) * (j / rows) ** 1.3
        yb = FLOOR_Y + (H - FLOOR_Y) * ((j + 1) / rows) ** 1.3
        for i in range(-10, 11):
            if (i + j) % 2:
                continue
            def xat(xw, y):
                return W / 2 + (xw - W / 2) * (y - vy) / (FLOOR_Y - vy)
            x0, x1 = W / 2 + i * 64, W / 2 + (i + 1) * 64
            tiles.append(poly_d([(xat(x0, ya), ya), (xat(x1, ya), ya), (xat(x1, yb), yb), (xat(x0, yb), yb)]))
    svg.add(path(" ".join(tiles), fill="#3B4A7A", opacity=0.9))
    svg.add(rect(0, FLOOR_Y, W, H - FLOOR_Y, fill=vertical(svg, [(0, NAVY_DEEP, 0.35), (0.5, NAVY_DEEP, 0.05),
                                                                 (1, NAVY_DEEP, 0.2)])))
    # The counter along the back.
    shadow_under(svg, 0, FLOOR_Y + 8, W, 0.3, 14)
    svg.add(rect(0, 1046, W, FLOOR_Y - 1046, fill=vertical(svg, [(0, "#E7DCC6"), (1, "#C9BFA8")])))
    for x in range(0, W, 90):
        svg.add(rect(x + 8, 1058, 74, FLOOR_Y - 1068, 4, fill="none", stroke="#B3A88F", stroke_width=2))
    svg.add(rect(0, 1070, W, 10, fill=TEAL, opacity=0.9))
    svg.add(rect(0, 1032, W, 18, fill=svg.lit("#2E3560", 0.08)))
    svg.add(rect(0, 1032, W, 3, fill=WHITE, opacity=0.25))
    # On the counter: a till, a repair mat with an opened phone, a magnifier lamp and a bell.
    block(svg, 30, 972, 100, 60, "#5A6BA8", r=6, depth=4)
    svg.add(path(rrect_d(40, 980, 56, 22, 3), fill="#13203A"))
    svg.add(rect(46, 986, 30, 8, 2, fill=TEAL))
    keys = "".join(rect(40 + (k % 4) * 14, 1008 + (k // 4) * 9, 10, 6, 1.5) for k in range(8))
    svg.add(f'<g fill="{CREAM}">{keys}</g>')
    svg.add(rect(104, 982, 18, 40, 3, fill=shade("#5A6BA8", -0.15)))
    svg.add(path(rrect_d(230, 1016, 150, 16, 3), fill=TEAL, opacity=0.85))
    phone(svg, 262, 996, 34, 22, body=NAVY, screen=("#2F9E5E", "#1D5E3A"), angle=0)
    for k in range(4):
        svg.add(rect(266 + k * 7, 1000, 4, 4, 1, fill=GOLD))
    phone(svg, 314, 998, 36, 20, body=ROSE, screen=("#F3F6FB", "#C5CEDF"))
    svg.add(path("M440 1032 L446 980 L500 952", fill="none", stroke=SILVER_DARK, stroke_width=5, stroke_linecap="round"))
    svg.add(circle(510, 946, 22, fill="#C5E9FF", opacity=0.6, stroke=SILVER_DARK, stroke_width=4))
    svg.add(ellipse(436, 1030, 22, 5, fill=NAVY))
    svg.add(path("M600 1030 Q600 1004 618 1004 Q636 1004 636 1030 Z", fill=svg.lit(GOLD, 0.15),
                 stroke=shade(GOLD, -0.35), stroke_width=1.5))
    svg.add(circle(618, 1000, 4, fill=GOLD))
    svg.add(rect(594, 1028, 48, 5, 2, fill=shade(GOLD, -0.25)))
    return svg


def neon_sign():
    svg = Svg(230, 170, "The shop's neon sign: a chip with a lightning bolt; it flickers.", pivot=(0.5, 0.5))
    svg.add(rect(14, 14, 202, 142, 18, fill="#1B2140", opacity=0.55))
    glow = svg.radial([(0, ROSE, 0.45), (0.6, ROSE, 0.15), (1, ROSE, 0)])
    svg.add(ellipse(115, 85, 112, 84, fill=glow))
    neon = dict(fill="none", stroke_linecap="round", stroke_linejoin="round")
    box = rrect_d(70, 42, 90, 86, 14)
    pins = " ".join(f"M{x} 30 V42 M{x} 128 V140" for x in (90, 115, 140)) + " " + \
           " ".join(f"M58 {y} H70 M160 {y} H172" for y in (62, 85, 108))
    bolt = "M122 52 L98 90 L116 90 L106 120 L134 78 L116 78 Z"
    for d, colour in ((box + " " + pins, ROSE), (bolt, GOLD_LIGHT)):
        svg.add(path(d, stroke=colour, stroke_width=11, opacity=0.35, **neon))
        svg.add(path(d, stroke=colour, stroke_width=5, **neon))
        svg.add(path(d, stroke=WHITE, stroke_width=1.6, opacity=0.85, **neon))
    return svg


def tv_screen():
    svg = Svg(60, 58, "The glow of the old television's screen; it flickers.", pivot=(0.5, 0.5))
    svg.add(path(rrect_d(0, 0, 60, 58, 8), fill=svg.radial([(0, "#BFF6FF"), (0.7, "#5AA9FF"), (1, "#3656A8")])))
    bars = [TEAL, AMBER, ROSE, VIOLET, BLUE]
    for i, colour in enumerate(bars):
        svg.add(rect(8 + i * 9, 12, 8, 30, fill=colour, opacity=0.55))
    svg.add(ellipse(20, 14, 14, 6, fill=WHITE, opacity=0.35))
    return svg


SCENERIES.append(dict(
    folder="03_repair_shop", name="Repair Shop", backdrop=repair_backdrop,
    props=[dict(name="prop_neon", draw=neon_sign, at=(360, 190), order=1,
                motion={"kind": "blink", "min": 0.55, "period": 1.6}),
           dict(name="prop_tv", draw=tv_screen, at=(78, 243), order=1,
                motion={"kind": "blink", "min": 0.7, "period": 0.5})],
    workers=[("zoe", "work", 150, "right"), ("kai", "work", 380, "right"), ("ben", "work", 610, "left")],
))


# ---------------------------------------------------------------- 04 assembly line: the first hall with a belt

BELT_Y = 1052             # top of the conveyor belt


def truss(svg, y0, y1, colour, step=80):
    """A steel roof truss: two chords and zig-zag struts."""
    zig = []
    for i, x in enumerate(range(-step, W + step, step)):
        zig.append((x, y1 if i % 2 else y0))
    svg.add(path(poly_d(zig, close=False), fill="none", stroke=colour, stroke_width=8, stroke_linejoin="round"))
    svg.add(rect(0, y0 - 6, W, 12, fill=svg.lit(colour, 0.08)))
    svg.add(rect(0, y1 - 6, W, 12, fill=svg.lit(colour, 0.08)))
    bolts = "".join(circle(x, y, 2.5) for x, y in zig)
    svg.add(f'<g fill="{shade(colour, -0.3)}">{bolts}</g>')


def assembly_backdrop():
    svg = backdrop_svg("Scenery 4, the assembly line: a steel hall with skylights and lamps, a conveyor belt "
                       "carrying boards past a robot arm.")
    wall = "#4F5C86"
    fill_all(svg, vertical(svg, [(0, "#343E66"), (0.3, wall), (1, "#46527C")]))
    # Corrugated wall panels.
    ribs = " ".join(f"M{x} 140 V{FLOOR_Y}" for x in range(12, W, 24))
    svg.add(path(ribs, fill="none", stroke="#5E6C99", stroke_width=8, opacity=0.4))
    svg.add(path(" ".join(f"M{x + 5} 140 V{FLOOR_Y}" for x in range(12, W, 24)), fill="none", stroke="#39446E",
                 stroke_width=2, opacity=0.4))
    # Skylights between the trusses.
    for x in (60, 300, 540):
        svg.add(path(poly_d([(x, 0), (x + 120, 0), (x + 110, 40), (x + 10, 40)]),
                     fill=vertical(svg, [(0, "#BEE6FF"), (1, "#7FB8F0")])))
        beam(svg, x + 60, 40, 100, 260, 380, "#DDF1FF", 0.16)
    truss(svg, 52, 122, "#8792B0")
    # A production board: coloured bars, no words.
    block(svg, 250, 168, 220, 110, "#1E2748", r=10, depth=6, amount=0.04)
    for i, (colour, k) in enumerate(((TEAL, 0.9), (AMBER, 0.6), (BLUE, 0.75), (ROSE, 0.4))):
        svg.add(rect(268, 182 + i * 22, 184, 14, 4, fill="#2E3866"))
        svg.add(rect(268, 182 + i * 22, 184 * k, 14, 4, fill=colour))
    # Gantry crane rail.
    svg.add(rect(0, 140, W, 14, fill=svg.lit(AMBER, 0.1)))
    hazard_stripe(svg, 0, 154, W, 8)
    # Floor with a safety lane.
    svg.add(rect(0, FLOOR_Y, W, H - FLOOR_Y, fill=vertical(svg, [(0, "#8A93AE"), (1, "#6B7494")])))
    floor_lines(svg, FLOOR_Y, "#59617F", spacing=120, rows=3, opacity=0.35)
    svg.add(path(poly_d([(0, 1150), (W, 1150), (W, 1160), (0, 1160)]), fill=AMBER, opacity=0.9))
    svg.add(path(poly_d([(0, 1262), (W, 1262), (W, 1272), (0, 1272)]), fill=AMBER, opacity=0.9))
    # The conveyor: legs, frame and rollers; the belt surface is a prop that scrolls.
    shadow_under(svg, 0, FLOOR_Y + 8, W, 0.35, 14)
    for x in range(40, W, 160):
        svg.add(rect(x, BELT_Y + 30, 14, FLOOR_Y - BELT_Y - 28, fill=svg.lit("#5E6A88"), stroke="#2F3650",
                     stroke_width=1.5))
        svg.add(rect(x - 6, FLOOR_Y - 6, 26, 8, 2, fill="#2F3650"))
    svg.add(rect(0, BELT_Y + 14, W, 22, fill=svg.lit(SILVER_DARK, 0.08), stroke="#2F3650", stroke_width=1.5))
    hazard_stripe(svg, 0, BELT_Y + 36, W, 10)
    rollers = "".join(circle(x, BELT_Y + 25, 6) for x in range(20, W, 40))
    svg.add(f'<g fill="#3E4767" stroke="{SILVER}" stroke-width="1.5">{rollers}</g>')
    # Lamps on the robot's base and the belt's control box.
    block(svg, 610, 960, 90, 92, "#3B4A7A", r=6, depth=4)
    for k, colour in enumerate((TEAL, AMBER, ROSE)):
        svg.add(circle(630 + k * 24, 980, 7, fill=svg.lit(colour, 0.2), stroke=NAVY, stroke_width=1.5))
    svg.add(path(rrect_d(622, 1000, 66, 36, 4), fill="#13203A"))
    chart_lines(svg, 628, 1006, 54, 24, TEAL, 404)
    svg.add(path(rrect_d(470, 1014, 90, 20, 4), fill=svg.lit("#5E6A88"), stroke="#2F3650", stroke_width=1.5))
    return svg


def conveyor_belt():
    svg = Svg(800, 20, "The conveyor's belt surface; it scrolls left by one chevron (20) and wraps.",
              pivot=(0.5, 0.5))
    svg.add(rect(0, 0, 800, 20, fill="#2A3050"))
    chevrons = " ".join(f"M{x} 3 L{x + 8} 10 L{x} 17" for x in range(0, 800, 20))
    svg.add(path(chevrons, fill="none", stroke="#4A5472", stroke_width=3))
    svg.add(rect(0, 0, 800, 3, fill=WHITE, opacity=0.15))
    return svg


def belt_load():
    svg = Svg(1440, 60, "Boards and boxes riding the belt, one every 160 units; it moves with the belt, "
              "left by 320 (a board and a box) and back.", pivot=(0.5, 0))
    for i, x in enumerate(range(20, 1440, 160)):
        if i % 2 == 0:
            svg.add(path(rrect_d(x, 32, 92, 22, 3), fill=svg.lit("#2F9E5E"), stroke="#1D5E3A", stroke_width=1.5))
            for k in range(3):
                svg.add(rect(x + 10 + k * 26, 36, 18, 13, 2, fill=NAVY))
                svg.add(rect(x + 14 + k * 26, 40, 10, 5, 1, fill=TEAL if k != 1 else AMBER))
        else:
            block(svg, x + 8, 6, 76, 48, "#C9955E", r=4, depth=4)
            svg.add(rect(x + 40, 6, 12, 22, fill="#E5C08C"))
    return svg


def robot_arm_prop():
    base = (140, 220)
    elbow = (96, 112)
    wrist = (40, 180)
    svg = Svg(200, 240, "The assembly robot's arm; it sways about its base joint.",
              pivot=(base[0] / 200, round((240 - base[1]) / 240, 4)))
    arm = AMBER
    svg.add(path(capsule_d(base[0], base[1], elbow[0], elbow[1], 16), fill=svg.lit(arm, 0.15), stroke=line_of(arm),
                 stroke_width=2))
    svg.add(path(capsule_d(elbow[0], elbow[1], wrist[0], wrist[1], 12), fill=svg.lit(arm, 0.15),
                 stroke=line_of(arm), stroke_width=2))
    for (x, y), r in ((base, 20), (elbow, 15), (wrist, 10)):
        svg.add(circle(x, y, r, fill=svg.lit("#5E6A88"), stroke="#2F3650", stroke_width=2))
        svg.add(circle(x, y, r * 0.4, fill=SILVER))
    wx, wy = wrist
    svg.add(path(f"M{wx - 10} {wy + 8} L{wx - 16} {wy + 38} L{wx - 8} {wy + 38} L{wx - 2} {wy + 14} Z "
                 f"M{wx + 10} {wy + 8} L{wx + 16} {wy + 38} L{wx + 8} {wy + 38} L{wx + 2} {wy + 14} Z",
                 fill="#5E6A88", stroke="#2F3650", stroke_width=1.5))
    svg.add(path("M112 184 Q100 160 90 142", fill="none", stroke=WHITE, stroke_width=3, opacity=0.5,
                 stroke_linecap="round"))
    return svg


def hall_lamp():
    svg = Svg(180, 230, "A hall lamp hanging on its rod; it sways a little about the top.", pivot=(0.5, 1))
    svg.add(ellipse(90, 200, 88, 40, fill=svg.glow("#FFF1C8", 0.5)))
    svg.add(rect(87, 0, 6, 140, fill="#2F3650"))
    svg.add(path("M40 190 L60 142 L120 142 L140 190 Z", fill=svg.lit("#5E6A88", 0.12), stroke="#2F3650",
                 stroke_width=2))
    svg.add(ellipse(90, 190, 50, 8, fill=GOLD_LIGHT))
    svg.add(rect(60, 138, 60, 8, 3, fill="#3E4767"))
    return svg


SCENERIES.append(dict(
    folder="04_assembly_line", name="Assembly Line", backdrop=assembly_backdrop,
    props=[dict(name="prop_belt", draw=conveyor_belt, at=(360, BELT_Y + 4), order=1,
                motion={"kind": "scroll", "dx": -0.2, "speed": 0.4}),
           dict(name="prop_load", draw=belt_load, at=(360, BELT_Y), order=2,
                motion={"kind": "scroll", "dx": -3.2, "speed": 0.4}),
           dict(name="prop_robot_arm", draw=robot_arm_prop, at=(620, 964), order=2,
                motion={"kind": "swing", "angle": 14, "period": 2.4}),
           dict(name="prop_lamp", draw=hall_lamp, at=(150, 122), order=1,
                motion={"kind": "swing", "angle": 2, "period": 4.0}),
           dict(name="prop_lamp", draw=hall_lamp, at=(570, 122), order=1,
                motion={"kind": "swing", "angle": 2, "period": 4.6})],
    workers=[("ben", "work", 120, "right"), ("bot", "work", 360, "right"), ("mia", "work", 590, "left")],
))


# ---------------------------------------------------------------- 05 lab: clean walls and a view into the clean room

def flask(svg, x, y, s, liquid):
    """A round-bottomed flask standing at (x, y)."""
    neck_w, r = 10 * s, 20 * s
    glass = "#E6F6FF"
    d = (f"M{n(x - neck_w / 2)} {n(y - 2 * r - 26 * s)} L{n(x - neck_w / 2)} {n(y - 2 * r + 4 * s)} "
         f"A{n(r)} {n(r)} 0 1 0 {n(x + neck_w / 2)} {n(y - 2 * r + 4 * s)} L{n(x + neck_w / 2)} "
         f"{n(y - 2 * r - 26 * s)} Z")
    svg.add(path(d, fill=glass, opacity=0.55, stroke="#8FB4D9", stroke_width=1.5))
    svg.add(path(f"M{n(x - r * 0.92)} {n(y - r * 0.9)} A{n(r)} {n(r)} 0 0 0 {n(x + r * 0.92)} {n(y - r * 0.9)} Z",
                 fill=svg.lit(liquid, 0.15)))
    svg.add(ellipse(x, y - r * 0.9, r * 0.92, 3 * s, fill=shade(liquid, 0.2)))
    svg.add(ellipse(x - r * 0.45, y - r * 1.25, 3 * s, 6 * s, fill=WHITE, opacity=0.6))
    svg.add(rect(x - neck_w / 2 - 2, y - 2 * r - 28 * s, neck_w + 4, 4 * s, 1.5, fill="#8FB4D9"))


def microscope(svg, x, y):
    c = "#EEF2F8"
    svg.add(ellipse(x, y - 4, 34, 6, fill=svg.lit("#3B4A7A")))
    svg.add(path(f"M{x - 6} {y - 8} Q{x - 30} {y - 50} {x - 4} {y - 86} L{x + 6} {y - 78} Q{x - 14} {y - 48} "
                 f"{x + 8} {y - 8} Z", fill=svg.lit(c), stroke=line_of(c), stroke_width=1.5))
    svg.add(rect(x - 2, y - 40, 36, 6, 2, fill=svg.lit(SILVER), stroke=SILVER_DARK, stroke_width=1.2))
    svg.add(f'<g transform="rotate(-28 {x + 10} {y - 80})">' +
            path(rrect_d(x + 2, y - 110, 16, 62, 5), fill=svg.lit(c), stroke=line_of(c), stroke_width=1.5) +
            rect(x + 4, y - 116, 12, 8, 2, fill=NAVY) + rect(x + 4, y - 52, 12, 10, 2, fill=SILVER_DARK) + "</g>")
    svg.add(circle(x - 8, y - 52, 6, fill=TEAL))


def wafer(svg, cx, cy, r):
    svg.add(circle(cx, cy, r + 6, fill=svg.lit(SILVER), stroke=SILVER_DARK, stroke_width=1.5))
    svg.add(circle(cx, cy, r, fill=svg.radial([(0, "#E9D6FF"), (0.4, "#9FD8FF"), (0.75, "#7CF5C9"),
                                                (1, "#FFB8C9")], fx=0.35, fy=0.3)))
    cells = []
    step = r / 4
    for i in range(-4, 5):
        for j in range(-4, 5):
            x, y = cx + i * step, cy + j * step
            if (x - cx) ** 2 + (y - cy) ** 2 < (r - step * 0.8) ** 2:
                cells.append(rect(x - step * 0.4, y - step * 0.4, step * 0.8, step * 0.8, 1))
    svg.add(f'<g fill="{WHITE}" opacity="0.35">{"".join(cells)}</g>')


def lab_backdrop():
    svg = backdrop_svg("Scenery 5, the lab: clean white walls, a window into the clean room with its machines, "
                       "benches with a microscope, flasks and a wafer.")
    fill_all(svg, vertical(svg, [(0, "#C9D6E6"), (0.3, "#DDE6F0"), (1, "#CCD8E6")]))
    panel_seams(svg, 0, W, 330, FLOOR_Y, 180, "#AFBFD4", 0.5)
    svg.add(path(" ".join(f"M0 {y} H{W}" for y in (640, 900)), stroke="#AFBFD4", stroke_width=2, opacity=0.5))
    # Ceiling light panels.
    svg.add(rect(0, 0, W, 22, fill="#AEBBD0"))
    for x in (40, 280, 520):
        svg.add(rect(x, 6, 160, 12, 4, fill=WHITE))
        beam(svg, x + 80, 18, 150, 240, 60, WHITE, 0.5)
    # Clean-room window: machines in violet light.
    wx, wy, ww, wh = 44, 76, 632, 210
    svg.add(rect(wx, wy, ww, wh, fill=vertical(svg, [(0, "#D7C7FF"), (1, "#A9B8F2")])))
    svg.add(rect(wx, wy + wh - 40, ww, 40, fill="#97A6E0"))
    for x, w_, h_ in ((70, 120, 110), (230, 90, 140), (360, 140, 100), (540, 110, 130)):
        y = wy + wh - 30 - h_
        block(svg, x, y, w_, h_, "#EEF0FA", r=10, depth=0, amount=0.04)
        svg.add(path(rrect_d(x + 14, y + 16, w_ - 28, 30, 6), fill="#3B4A7A"))
        svg.add(rect(x + 20, y + 24, (w_ - 40) * 0.6, 6, 3, fill=TEAL))
        svg.add(circle(x + w_ - 20, y + h_ - 20, 6, fill=AMBER))
    # A robot arm inside handling a wafer.
    svg.add(path(capsule_d(500, 250, 470, 190, 8), fill="#EEF0FA", stroke="#97A6E0", stroke_width=2))
    svg.add(path(capsule_d(470, 190, 430, 200, 6), fill="#EEF0FA", stroke="#97A6E0", stroke_width=2))
    svg.add(circle(424, 202, 12, fill="#C7F3FF", stroke="#97A6E0", stroke_width=2))
    window_frame(svg, wx, wy, ww, wh, "#EEF2F8", cols=3, rows=1, bar=10, border=12)
    # Hazard plate and the status light's housing above the window.
    svg.add(path(poly_d([(614, 14 + 26), (640, 14 + 26 - 0), (627, 14)]), fill=AMBER))
    # Floor: pale tiles.
    svg.add(rect(0, FLOOR_Y, W, H - FLOOR_Y, fill=vertical(svg, [(0, "#B7C4D8"), (1, "#97A6C0")])))
    floor_lines(svg, FLOOR_Y, "#8795B0", spacing=90, rows=3, opacity=0.5)
    skirting(svg, FLOOR_Y, TEAL, h=10)
    # Two benches: white tops over teal cabinets.
    for x0, x1 in ((16, 330), (390, 704)):
        shadow_under(svg, x0, FLOOR_Y + 6, x1 - x0, 0.3, 12)
        svg.add(rect(x0 + 6, 1046, x1 - x0 - 12, FLOOR_Y - 1046, fill=svg.lit("#2BB58A", 0.06)))
        for k in range(3):
            cx0 = x0 + 12 + k * (x1 - x0 - 24) / 3
            svg.add(path(rrect_d(cx0 + 3, 1054, (x1 - x0 - 24) / 3 - 6, 58, 4), fill="none", stroke="#1F8C6B",
                         stroke_width=2))
            svg.add(rect(cx0 + (x1 - x0 - 24) / 6 - 12, 1064, 24, 4, 2, fill="#E6FFF6"))
        svg.add(path(rrect_d(x0, 1030, x1 - x0, 18, 4), fill=svg.lit(WHITE, 0.0), stroke="#AFBFD4", stroke_width=1.5))
    microscope(svg, 84, 1030)
    flask(svg, 170, 1030, 1.0, ROSE)
    flask(svg, 222, 1030, 0.75, VIOLET)
    svg.add(rect(250, 976, 60, 6, 2, fill=SILVER_DARK))
    for k, colour in enumerate((AMBER, TEAL, BLUE, ROSE)):
        svg.add(rect(254 + k * 14, 982, 8, 44, 4, fill="#E6F6FF", opacity=0.7, stroke="#8FB4D9", stroke_width=1))
        svg.add(rect(254 + k * 14, 1000 - k * 3, 8, 26 + k * 3, 4, fill=colour))
    wafer(svg, 460, 986, 34)
    svg.add(rect(446, 1022, 28, 8, 2, fill=SILVER_DARK))
    flat_monitor(svg, 540, 948, 110, 70, "#2A3563", NAVY_DEEP, frame="#3B4A7A")
    chart_lines(svg, 552, 960, 86, 44, TEAL, 505)
    chart_lines(svg, 552, 964, 86, 40, ROSE, 506)
    return svg


def status_light():
    svg = Svg(60, 60, "The lab's status light; it blinks.", pivot=(0.5, 0.5))
    svg.add(circle(30, 30, 29, fill=svg.glow(TEAL, 0.7)))
    svg.add(circle(30, 30, 12, fill=svg.radial([(0, "#E6FFF6"), (0.6, TEAL), (1, "#1F8C6B")], fx=0.35, fy=0.3),
                   stroke=NAVY, stroke_width=2.5))
    return svg


def bubbles():
    svg = Svg(40, 70, "Bubbles rising from the flask; they bob and fade.", pivot=(0.5, 0))
    for x, y, r in ((20, 60, 4), (14, 42, 3), (24, 28, 3.5), (17, 12, 2.5)):
        svg.add(circle(x, y, r, fill=WHITE, opacity=0.5, stroke="#F7C6D6", stroke_width=1.2))
    return svg


SCENERIES.append(dict(
    folder="05_lab", name="Lab", backdrop=lab_backdrop,
    props=[dict(name="prop_status_light", draw=status_light, at=(662, 48), order=1,
                motion={"kind": "blink", "min": 0.3, "period": 1.0}),
           dict(name="prop_bubbles", draw=bubbles, at=(170, 960), order=1,
                motion={"kind": "bob", "amplitude": 0.1, "period": 1.6, "fade": 0.2})],
    workers=[("kai", "coat", 150, "right"), ("zoe", "coat", 380, "right"), ("bot", "coat", 600, "left")],
))


# ---------------------------------------------------------------- 06 factory: a big hall of pipes, gears and presses

def gear_d(cx, cy, r_out, r_in, teeth, hole):
    pts_ = []
    for i in range(teeth * 4):
        a = 2 * math.pi * i / (teeth * 4)
        r = r_out if i % 4 in (1, 2) else r_in
        pts_.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    d = poly_d(pts_)
    d += (f" M{n(cx + hole)} {n(cy)} A{n(hole)} {n(hole)} 0 1 0 {n(cx - hole)} {n(cy)} "
          f"A{n(hole)} {n(hole)} 0 1 0 {n(cx + hole)} {n(cy)} Z")
    return d


def gear_svg(size, teeth, colour, comment):
    svg = Svg(size, size, comment, pivot=(0.5, 0.5))
    c = size / 2
    r_out = c - 2
    svg.add(path(gear_d(c, c, r_out, r_out * 0.84, teeth, r_out * 0.18), fill=svg.lit(colour, 0.14),
                 stroke=line_of(colour), stroke_width=2, fill_rule="evenodd"))
    svg.add(circle(c, c, r_out * 0.6, fill="none", stroke=shade(colour, -0.18), stroke_width=r_out * 0.12))
    for k in range(4):
        a = math.radians(45 + k * 90)
        svg.add(circle(c + r_out * 0.42 * math.cos(a), c + r_out * 0.42 * math.sin(a), r_out * 0.1,
                       fill=shade(colour, -0.25)))
    return svg


def barrel(svg, x, y, colour):
    svg.add(path(rrect_d(x, y - 70, 50, 70, 8), fill=svg.linear([(0, shade(colour, 0.15)), (0.4, colour),
                                                                 (1, shade(colour, -0.25))], 0, 0, 1, 0),
                 stroke=line_of(colour), stroke_width=1.5))
    for yy in (y - 56, y - 16):
        svg.add(rect(x, yy, 50, 5, fill=shade(colour, -0.25)))
    svg.add(ellipse(x + 25, y - 70, 24, 5, fill=shade(colour, 0.2)))


def factory_backdrop():
    svg = backdrop_svg("Scenery 6, the factory: tall windows onto chimneys, big pipes and gauges, a pair of "
                       "gears, a press, barrels and stacked crates.")
    fill_all(svg, vertical(svg, [(0, "#3A3250"), (0.35, "#5A4A66"), (1, "#4A3E5A")]))
    rng = Rng(606)
    # Tall windows onto the chimneys of the industrial town.
    for wx in (30, 250, 470):
        ww, wy, wh = 220, 30, 220
        svg.add(rect(wx, wy, ww, wh, fill=vertical(svg, [(0, "#FFC58A"), (0.6, "#FF9A7A"), (1, "#C86A86")])))
        svg.add(circle(wx + 150, wy + 150, 30, fill="#FFE6B0", opacity=0.8))
        for k in range(2):
            cx = wx + 30 + k * 100 + (wx // 10) % 30
            svg.add(rect(cx, wy + 90, 22, wh - 90, fill="#7A4A66"))
            svg.add(rect(cx - 3, wy + 88, 28, 8, fill="#6A3E5A"))
            for j in range(4):
                svg.add(circle(cx + 11 + j * 9 + rng.uniform(-3, 3), wy + 76 - j * 16, 10 + j * 3, fill=WHITE,
                               opacity=0.45 - j * 0.08))
        skyline(svg, rng, wy + wh, wx, wx + ww, "#8C4F72", 20, 60, 30, 60)
        window_frame(svg, wx + 8, wy, ww - 16, wh, "#3A4060", cols=4, rows=4, bar=4, border=8)
    # Pipes along the wall under the windows.
    pipe_h(svg, 0, W, 282, 14, "#6F8FB8")
    pipe_h(svg, 0, W, 316, 9, "#C86A50")
    for x in (120, 360, 600):
        flange(svg, x, 282, 14, 34, "#6F8FB8")
        flange(svg, x + 40, 316, 10, 24, "#C86A50")
    pipe_v(svg, 690, 282, FLOOR_Y, 12, "#6F8FB8")
    gauge(svg, 690, 380, 20)
    pipe_v(svg, 36, 316, 900, 8, "#C86A50")
    gauge(svg, 36, 360, 14, angle=30)
    # Walls: riveted panels.
    panel_seams(svg, 0, W, 340, FLOOR_Y, 120, "#3A3050", 0.5)
    rivets = "".join(circle(x + 8, y, 2) for x in range(0, W, 120) for y in range(360, FLOOR_Y, 80))
    svg.add(f'<g fill="#6E5E7E" opacity="0.6">{rivets}</g>')
    # Floor.
    svg.add(rect(0, FLOOR_Y, W, H - FLOOR_Y, fill=vertical(svg, [(0, "#6E6A86"), (1, "#524E6C")])))
    floor_lines(svg, FLOOR_Y, "#44405C", spacing=140, rows=3, opacity=0.5)
    hazard_stripe(svg, 0, FLOOR_Y, W, 10)
    # A stamping press on the left.
    shadow_under(svg, 20, FLOOR_Y + 8, 240, 0.4, 14)
    block(svg, 30, 900, 200, 40, "#C86A50", r=8, depth=6)
    svg.add(rect(48, 940, 26, FLOOR_Y - 940, fill=svg.lit("#5E6A88"), stroke="#2F3650", stroke_width=1.5))
    svg.add(rect(186, 940, 26, FLOOR_Y - 940, fill=svg.lit("#5E6A88"), stroke="#2F3650", stroke_width=1.5))
    svg.add(rect(92, 940, 76, 56, 4, fill=svg.lit(SILVER), stroke=SILVER_DARK, stroke_width=1.5))
    svg.add(rect(82, 1060, 96, 20, 3, fill="#2F3650"))
    block(svg, 30, 1080, 200, 40, "#C86A50", r=6, depth=4)
    hazard_stripe(svg, 40, 1092, 180, 10)
    svg.add(path(rrect_d(104, 1040, 54, 18, 3), fill="#2F9E5E", stroke="#1D5E3A", stroke_width=1.5))
    # The gearbox: an open housing; the two gears on it are props.
    shadow_under(svg, 250, FLOOR_Y + 8, 220, 0.4, 14)
    block(svg, 256, 930, 208, 190, "#2F3650", r=10, depth=6, amount=0.05)
    bolts = "".join(circle(x, y, 3) for x in (270, 450) for y in (946, 1000, 1054, 1104))
    svg.add(f'<g fill="#5E6A88">{bolts}</g>')
    svg.add(circle(330, 1014, 80, fill="#232A4A"))
    svg.add(circle(408, 936, 52, fill="#232A4A"))
    hazard_stripe(svg, 262, 1100, 196, 10)
    # Barrels and crates on the right.
    shadow_under(svg, 470, FLOOR_Y + 8, 250, 0.4, 14)
    barrel(svg, 478, FLOOR_Y, BLUE)
    barrel(svg, 532, FLOOR_Y, TEAL)
    cardboard(svg, 590, 1010, 120, 110, "#B88050")
    cardboard(svg, 604, 930, 92, 80, "#C9955E")
    return svg


def big_gear():
    return gear_svg(150, 14, "#8792B0", "The factory's big gear; it turns about its centre.")


def small_gear():
    return gear_svg(96, 9, AMBER, "The factory's small gear, meshed with the big one; it turns the other way.")


def beacon():
    svg = Svg(80, 80, "A warning beacon on the press; its light blinks.", pivot=(0.5, 0.5))
    svg.add(circle(40, 40, 39, fill=svg.glow(AMBER, 0.8)))
    svg.add(path("M28 50 Q28 26 40 26 Q52 26 52 50 Z", fill=svg.lit(AMBER, 0.25), stroke=line_of(AMBER),
                 stroke_width=1.5))
    svg.add(rect(24, 50, 32, 8, 2, fill="#2F3650"))
    svg.add(ellipse(35, 36, 3, 6, fill=WHITE, opacity=0.8))
    return svg


SCENERIES.append(dict(
    folder="06_factory", name="Factory", backdrop=factory_backdrop,
    props=[dict(name="prop_gear_big", draw=big_gear, at=(330, 1014), order=1,
                motion={"kind": "spin", "speed": -40}),
           dict(name="prop_gear_small", draw=small_gear, at=(408, 936), order=1,
                motion={"kind": "spin", "speed": 62}),
           dict(name="prop_beacon", draw=beacon, at=(135, 868), order=1,
                motion={"kind": "blink", "min": 0.25, "period": 0.8})],
    workers=[("ben", "work", 120, "right"), ("mia", "work", 290, "right"), ("kai", "work", 450, "left"),
             ("bot", "work", 620, "left")],
))


# ---------------------------------------------------------------- 07 data center: rows of racks in cool light

RACK_TOP = 940


def datacenter_backdrop():
    svg = backdrop_svg("Scenery 7, the data center: a monitoring wall under cable trays, rows of server racks, "
                       "a raised floor glowing cool blue.")
    fill_all(svg, vertical(svg, [(0, "#141A38"), (0.35, "#28346A"), (1, "#1E2858")]))
    panel_seams(svg, 0, W, 330, FLOOR_Y, 90, "#354380", 0.6, 3)
    vents = " ".join(f"M{x + 18} {y} H{x + 72}" for x in range(0, W, 90) for y in range(420, 880, 120))
    svg.add(path(vents, fill="none", stroke="#151C40", stroke_width=4, opacity=0.35, stroke_linecap="round"))
    rng = Rng(707)
    # Cable trays with bundled cables.
    for y, colours in ((26, (BLUE, TEAL, AMBER)), (300, (ROSE, VIOLET, BLUE))):
        svg.add(rect(0, y, W, 8, fill="#3E4A7E"))
        for k, colour in enumerate(colours):
            sag = " ".join(f"Q{x + 60} {y + 18 + k * 4} {x + 120} {y + 10 + k * 3}" for x in range(-120, W, 120))
            svg.add(path(f"M-120 {y + 10 + k * 3} {sag}", fill="none", stroke=colour, stroke_width=4, opacity=0.9))
        svg.add(rect(0, y + 22, W, 5, fill="#3E4A7E"))
        for x in range(30, W, 120):
            svg.add(rect(x, y, 5, 27, fill="#56639A"))
    # The monitoring wall: a world of dots and a few graphs.
    block(svg, 60, 70, 600, 206, "#2A335E", r=12, depth=6, amount=0.05)
    svg.add(path(rrect_d(74, 84, 572, 178, 8), fill=svg.linear([(0, "#0E2A4A"), (1, "#0B1730")], 0.2, 0, 0.8, 1)))
    dots = []
    for j in range(10):
        for i in range(34):
            x, y = 110 + i * 9, 104 + j * 13
            # A rough globe: keep dots inside an ellipse with some land gaps.
            if ((x - 262) / 150) ** 2 + ((y - 164) / 68) ** 2 < 1 and rng.next() < 0.62:
                dots.append(circle(x, y, 2.2))
    svg.add(f'<g fill="{TEAL}" opacity="0.75">{"".join(dots)}</g>')
    for x, y in ((170, 130), (300, 180), (380, 120), (230, 200)):
        svg.add(circle(x, y, 7, fill=svg.glow(AMBER, 0.9)))
        svg.add(circle(x, y, 3, fill=GOLD_LIGHT))
    svg.add(path("M170 130 Q240 90 300 180 M300 180 Q350 130 380 120 M230 200 Q200 160 170 130", fill="none",
                 stroke=AMBER, stroke_width=1.6, opacity=0.7, stroke_dasharray="4 4"))
    for k in range(3):
        svg.add(path(rrect_d(458, 96 + k * 54, 174, 44, 5), fill="#13305A", opacity=0.9))
        chart_lines(svg, 468, 104 + k * 54, 154, 28, (TEAL, BLUE, ROSE)[k], 710 + k, bars=(k == 1))
    # Blue light spilling over the racks from the ceiling.
    light_pool(svg, 360, RACK_TOP - 20, 420, 120, "#5AA9FF", 0.25)
    # Raised floor with perforated tiles.
    svg.add(rect(0, FLOOR_Y, W, H - FLOOR_Y, fill=vertical(svg, [(0, "#2C3B72"), (1, "#1F2A58")])))
    floor_lines(svg, FLOOR_Y, "#4A5CA0", spacing=90, rows=3, opacity=0.55)
    light_pool(svg, 360, FLOOR_Y + 60, 380, 60, "#7FD0FF", 0.18)
    # Two fan housings over the racks (the fans are props).
    for cx in (124, 596):
        svg.add(rect(cx - 6, 940 - 20, 12, 24, fill="#3E4A7E"))
        block(svg, cx - 46, 904 - 46, 92, 92, "#3E4A7E", r=12, depth=5, amount=0.06)
        svg.add(circle(cx, 904, 40, fill="#0E1430"))
    # A row of racks along the wall.
    shadow_under(svg, 0, FLOOR_Y + 6, W, 0.45, 14)
    x = 8
    for k in range(6):
        server_rack(svg, x, RACK_TOP, 112, FLOOR_Y - RACK_TOP - 4, body="#2A335E", seed=720 + k)
        x += 118
    svg.add(rect(0, FLOOR_Y - 4, W, 6, fill="#111733"))
    return svg


def rack_leds():
    svg = Svg(700, 40, "A strip of status lights across the racks; it blinks.", pivot=(0.5, 0.5))
    rng = Rng(733)
    for k in range(6):
        for i in range(5):
            x = 20 + k * 118 + i * 15
            colour = rng.pick((TEAL, TEAL, BLUE, AMBER, ROSE))
            svg.add(circle(x, 20, 8, fill=svg.glow(colour, 0.7)))
            svg.add(circle(x, 20, 2.6, fill=colour))
    return svg


def cooling_fan():
    svg = Svg(80, 80, "A cooling fan on the top of a rack; it spins.", pivot=(0.5, 0.5))
    svg.add(circle(40, 40, 38, fill="#13203A", stroke="#56639A", stroke_width=3))
    for a in range(0, 360, 60):
        svg.add(f'<g transform="rotate({a} 40 40)">' +
                path("M40 40 C34 30 36 12 42 8 C50 10 50 26 40 40 Z", fill=svg.lit("#8FB4D9", 0.1),
                     stroke="#56639A", stroke_width=1) + "</g>")
    svg.add(circle(40, 40, 8, fill="#3E4A7E", stroke="#8FB4D9", stroke_width=1.5))
    svg.add(circle(40, 40, 3, fill=TEAL))
    return svg


SCENERIES.append(dict(
    folder="07_data_center", name="Data Center", backdrop=datacenter_backdrop,
    props=[dict(name="prop_leds", draw=rack_leds, at=(360, 972), order=1,
                motion={"kind": "blink", "min": 0.4, "period": 0.7}),
           dict(name="prop_fan", draw=cooling_fan, at=(124, 904), order=1, motion={"kind": "spin", "speed": -480}),
           dict(name="prop_fan", draw=cooling_fan, at=(596, 904), order=1, motion={"kind": "spin", "speed": -420})],
    workers=[("zoe", "work", 140, "right"), ("kai", "coat", 370, "right"), ("bot", "work", 600, "left")],
))


# ---------------------------------------------------------------- 08 city tower: the head office above the city

def tower_backdrop():
    svg = backdrop_svg("Scenery 8, the city tower: a panoramic window onto the skyline at sunset, a wood-panelled "
                       "office with a trophy shelf of golden chips, a desk and plants.")
    fill_all(svg, vertical(svg, [(0, "#3A2E52"), (0.4, "#4A3A5E"), (1, "#3E3254")]))
    rng = Rng(808)
    # The panoramic window.
    wx, wy, ww, wh = 0, 0, W, 330
    svg.add(rect(wx, wy, ww, wh, fill=vertical(svg, [(0, "#5B4BA8"), (0.45, "#E57AA0"), (0.8, "#FFB27A"),
                                                       (1, "#FFD8A0")])))
    svg.add(circle(540, 196, 110, fill=svg.glow("#FFE6B0", 0.7)))
    svg.add(circle(540, 196, 44, fill="#FFE6A8"))
    clouds(svg, rng, 5, 40, 50, 680, 170, colour="#FFD6E0", opacity=0.55, s=1.0)
    skyline(svg, rng, wh, -20, W + 20, "#B86A9A", 60, 170, 30, 60)
    skyline(svg, rng, wh, -20, W + 20, "#7A4A86", 40, 140, 36, 70, windows=GOLD_LIGHT, window_p=0.25)
    # One tower stands out: the company's own sister building, a chip on its crown.
    svg.add(rect(140, 96, 70, wh - 96, fill="#5E3C78"))
    svg.add(path(poly_d([(140, 96), (175, 60), (210, 96)]), fill="#5E3C78"))
    svg.add(line(175, 60, 175, 30, stroke="#5E3C78", stroke_width=4))
    chip_icon(svg, 175, 120, 22, body=TEAL)
    cells = "".join(rect(150 + i * 14, 150 + j * 16, 8, 8) for i in range(4) for j in range(10) if (i + j) % 3)
    svg.add(f'<g fill="{GOLD_LIGHT}" opacity="0.8">{cells}</g>')
    # Mullions and the sill.
    for x in range(0, W + 1, 180):
        svg.add(rect(x - 6, 0, 12, wh, fill=svg.lit("#2A2140", 0.08)))
    svg.add(rect(0, wh - 4, W, 22, fill=svg.lit("#2A2140", 0.06)))
    svg.add(rect(0, wh + 18, W, 6, fill=NAVY_DEEP, opacity=0.5))
    for x in range(0, W, 180):
        svg.add(path(poly_d([(x + 30, 0), (x + 80, 0), (x + 20, wh - 4), (x - 30 + 30, wh - 4)]), fill=WHITE,
                     opacity=0.06))
    # Wood-panelled wall.
    panel_seams(svg, 0, W, wh + 24, FLOOR_Y, 90, "#2E2444", 0.5, 3)
    # Floor: polished dark wood with the window's reflection.
    svg.add(rect(0, FLOOR_Y, W, H - FLOOR_Y, fill=vertical(svg, [(0, "#5A3A4E"), (1, "#3E2838")])))
    floor_lines(svg, FLOOR_Y, "#2E1E2C", spacing=70, rows=0, opacity=0.5, horizontal=False)
    light_pool(svg, 360, FLOOR_Y + 90, 380, 70, "#FFB27A", 0.2)
    skirting(svg, FLOOR_Y, "#2A2140")
    # Trophy shelf with golden chips.
    shadow_under(svg, 30, FLOOR_Y + 6, 220, 0.4, 12)
    block(svg, 30, 940, 220, 180, "#6E4A38", r=6, depth=6, amount=0.05)
    for j, y in enumerate((1000, 1066)):
        svg.add(rect(40, y, 200, 8, 2, fill="#4A3026"))
        for i in range(3):
            cx = 76 + i * 64
            svg.add(circle(cx, y - 24, 26, fill=svg.glow(GOLD, 0.35)))
            chip_icon(svg, cx, y - 24, 30, body=GOLD if (i + j) % 2 == 0 else "#C3CEDF", pins=GOLD_LIGHT)
            svg.add(path(sparkle_d(cx + 16, y - 40, 5), fill=WHITE))
    svg.add(rect(40, 1084, 200, 28, 3, fill="#4A3026"))
    # A sleek desk with a laptop and a globe.
    shadow_under(svg, 300, FLOOR_Y + 6, 260, 0.4, 12)
    svg.add(path(poly_d([(320, 1044), (340, FLOOR_Y), (352, FLOOR_Y), (340, 1044)]), fill="#C5CEDF"))
    svg.add(path(poly_d([(540, 1044), (520, FLOOR_Y), (508, FLOOR_Y), (520, 1044)]), fill="#C5CEDF"))
    svg.add(path(rrect_d(296, 1030, 268, 16, 5), fill=svg.lit("#EEF2F8", 0.04), stroke="#8792B0", stroke_width=1.5))
    svg.add(path(poly_d([(372, 1030), (452, 1030), (460, 1022), (380, 1022)]), fill=SILVER))
    svg.add(path(poly_d([(384, 1022), (396, 968), (466, 968), (454, 1022)]), fill="#2A3156"))
    svg.add(path(poly_d([(390, 1017), (400, 974), (460, 974), (450, 1017)]),
                 fill=svg.linear([(0, "#3DDBA4"), (1, "#2F7FC8")], 0.2, 0, 0.8, 1)))
    chip_icon(svg, 426, 996, 14, body=GOLD, pins=GOLD_LIGHT)
    svg.add(circle(520, 996, 24, fill=svg.radial([(0, "#9FE7FF"), (0.7, BLUE), (1, "#2F5FB8")], fx=0.35, fy=0.3)))
    svg.add(path("M506 986 Q514 980 520 988 Q528 996 536 990 M504 1004 Q514 998 524 1008", fill="none",
                 stroke="#46C98B", stroke_width=5, stroke_linecap="round"))
    svg.add(path("M520 1020 L520 1030 M508 1030 H532", stroke="#8792B0", stroke_width=3))
    svg.add(path("M492 996 A28 28 0 0 1 548 996", fill="none", stroke=GOLD, stroke_width=2.5))
    # A tall plant in the corner.
    plant(svg, 650, FLOOR_Y, 1.6, pot="#2A2140", leaf="#46C98B")
    return svg


def drone():
    svg = Svg(120, 70, "A delivery drone outside the window, carrying a parcel; it hovers.", pivot=(0.5, 0.5))
    svg.add(rect(20, 14, 80, 5, 2.5, fill="#2A2140"))
    for x in (22, 98):
        svg.add(ellipse(x, 12, 18, 3.5, fill=WHITE, opacity=0.7))
        svg.add(rect(x - 2, 12, 4, 10, fill="#2A2140"))
    svg.add(path(rrect_d(40, 18, 40, 18, 8), fill=svg.lit(TEAL, 0.15), stroke=line_of(TEAL), stroke_width=1.5))
    svg.add(circle(60, 27, 4, fill=NAVY))
    svg.add(line(52, 36, 48, 44, stroke="#2A2140", stroke_width=2))
    svg.add(line(68, 36, 72, 44, stroke="#2A2140", stroke_width=2))
    block(svg, 42, 44, 36, 22, "#C9955E", r=3, depth=3)
    svg.add(rect(57, 44, 6, 22, fill=ROSE))
    return svg


def hologram():
    svg = Svg(120, 130, "A hologram of the company's chip floating over the desk; it hovers and shimmers.",
              pivot=(0.5, 0))
    svg.add(path(poly_d([(44, 130), (76, 130), (110, 30), (10, 30)]),
                 fill=svg.linear([(0, TEAL, 0.0), (1, TEAL, 0.3)])))
    svg.add(circle(60, 50, 44, fill=svg.glow(TEAL, 0.5)))
    half = 24
    svg.add(path(rrect_d(60 - half, 50 - half, 2 * half, 2 * half, 8), fill=TEAL, opacity=0.35, stroke="#9FFFE0",
                 stroke_width=2.5))
    for k in range(3):
        o = -12 + k * 12
        svg.add(path(f"M{60 + o} {50 - half - 10} V{50 - half} M{60 + o} {50 + half} V{50 + half + 10} "
                     f"M{60 - half - 10} {50 + o} H{60 - half} M{60 + half} {50 + o} H{60 + half + 10}",
                     stroke="#9FFFE0", stroke_width=3, stroke_linecap="round"))
    svg.add(path("M66 36 L52 54 L62 54 L54 68 L70 48 L60 48 Z", fill="#E6FFF6", opacity=0.9))
    svg.add(path(" ".join(f"M16 {y} H104" for y in range(20, 90, 8)), stroke=WHITE, stroke_width=1, opacity=0.12))
    return svg


SCENERIES.append(dict(
    folder="08_city_tower", name="City Tower", backdrop=tower_backdrop,
    props=[dict(name="prop_drone", draw=drone, at=(330, 150), order=1,
                motion={"kind": "bob", "amplitude": 0.12, "period": 2.6}),
           dict(name="prop_hologram", draw=hologram, at=(426, 966), order=1,
                motion={"kind": "bob", "amplitude": 0.05, "period": 2.0, "fade": 0.3})],
    workers=[("zoe", "work", 120, "right"), ("mia", "coat", 290, "right"), ("ben", "work", 460, "left"),
             ("kai", "work", 620, "left")],
))


# ---------------------------------------------------------------- 09 orbital station: a factory above the Earth

def earth_limb(svg, cx, cy, r, rng):
    """A slice of the planet under the station: ocean, land, cloud bands and a thin bright atmosphere."""
    svg.add(circle(cx, cy, r + 26, fill=svg.radial([(0.9, "#7FD0FF", 0.0), (0.95, "#7FD0FF", 0.6),
                                                     (1, "#7FD0FF", 0)], user=False)))
    svg.add(circle(cx, cy, r, fill=svg.radial([(0, "#1E5FB8"), (0.85, "#2F7FD8"), (1, "#7FC8FF")])))
    clip = svg.clip(f"M{n(cx - r)} {n(cy)} A{n(r)} {n(r)} 0 1 1 {n(cx + r)} {n(cy)} "
                    f"A{n(r)} {n(r)} 0 1 1 {n(cx - r)} {n(cy)} Z")
    svg.add(f'<g clip-path="{clip}">')
    for _ in range(7):
        x, y = rng.uniform(cx - r * 0.9, cx + r * 0.9), rng.uniform(cy - r, cy - r * 0.75)
        svg.add(ellipse(x, y, rng.uniform(40, 110), rng.uniform(14, 30), fill="#46C98B", opacity=0.85))
    for _ in range(8):
        x, y = rng.uniform(cx - r, cx + r), rng.uniform(cy - r, cy - r * 0.78)
        svg.add(ellipse(x, y, rng.uniform(50, 130), rng.uniform(5, 10), fill=WHITE, opacity=0.6))
    # Night side on the right.
    svg.add(rect(cx - r, cy - r, 2 * r, 2 * r, fill=svg.linear([(0.55, NAVY_DEEP, 0), (0.75, NAVY_DEEP, 0.45)],
                                                                0, 0, 1, 0)))
    svg.add("</g>")


def station_backdrop():
    svg = backdrop_svg("Scenery 9, the orbital station: a big viewport onto the Earth and the stars, white "
                       "panels with light strips, consoles and strapped cargo.")
    fill_all(svg, vertical(svg, [(0, "#C5CEDF"), (0.3, "#DCE2EE"), (1, "#C9D1E2")]))
    rng = Rng(909)
    # Viewport.
    vx, vy, vw, vh = 40, 40, 640, 250
    d = rrect_d(vx, vy, vw, vh, 90)
    svg.add(path(d, fill=vertical(svg, [(0, "#050A1E"), (1, "#101A44")])))
    clip = svg.clip(d)
    svg.add(f'<g clip-path="{clip}">')
    stars(svg, rng, 60, vx, vy, vx + vw, vy + vh, rmax=1.8, sparkle_every=12)
    earth_limb(svg, 360, vy + vh + 560, 720, rng)
    svg.add(circle(620, 90, 60, fill=svg.glow("#FFF6DC", 0.8)))
    svg.add(circle(620, 90, 14, fill=WHITE))
    svg.add("</g>")
    svg.add(path(d + " " + rrect_d(vx - 18, vy - 18, vw + 36, vh + 36, 104), fill=svg.lit("#EEF2F8", 0.05),
                 fill_rule="evenodd", stroke="#8792B0", stroke_width=2))
    svg.add(path(d, fill="none", stroke="#5E6A88", stroke_width=5))
    bolts = "".join(circle(vx - 9 + i * (vw + 18) / 12, vy - 9, 2.5) for i in range(13)) + \
        "".join(circle(vx - 9 + i * (vw + 18) / 12, vy + vh + 9, 2.5) for i in range(13))
    svg.add(f'<g fill="#8792B0">{bolts}</g>')
    svg.add(path(poly_d([(vx + 110, vy), (vx + 170, vy), (vx + 60, vy + vh), (vx + 20, vy + vh - 60)]),
                 fill=WHITE, opacity=0.06))
    # Panels and light strips.
    for y in (340, 640, 940):
        svg.add(rect(0, y, W, 3, fill="#AEB8CC"))
    panel_seams(svg, 0, W, 340, FLOOR_Y, 120, "#AEB8CC", 0.7)
    for y in (330, 350):
        svg.add(rect(0, y, W, 4, fill=BLUE, opacity=0.7 if y == 330 else 0.35))
    # Floor: metal grating with a glowing edge.
    svg.add(rect(0, FLOOR_Y, W, H - FLOOR_Y, fill=vertical(svg, [(0, "#8792B0"), (1, "#6A7594")])))
    floor_lines(svg, FLOOR_Y, "#56607E", spacing=40, rows=6, opacity=0.5, width=2.5)
    svg.add(rect(0, FLOOR_Y, W, 6, fill=TEAL))
    svg.add(rect(0, FLOOR_Y + 6, W, 12, fill=svg.linear([(0, TEAL, 0.45), (1, TEAL, 0)])))
    # Consoles on the left.
    shadow_under(svg, 20, FLOOR_Y + 6, 300, 0.3, 12)
    svg.add(path(poly_d([(24, FLOOR_Y), (24, 1040), (60, 1000), (300, 1000), (316, 1040), (316, FLOOR_Y)]),
                 fill=svg.lit("#EEF2F8", 0.04), stroke="#8792B0", stroke_width=2))
    svg.add(path(poly_d([(64, 1006), (296, 1006), (308, 1036), (40, 1036)]), fill="#1E2748"))
    for k in range(8):
        svg.add(circle(70 + k * 28, 1022, 4.5, fill=(TEAL, AMBER, BLUE, ROSE)[k % 4]))
    flat_monitor(svg, 60, 912, 110, 70, "#2A3563", NAVY_DEEP, frame="#5E6A88")
    chart_lines(svg, 72, 926, 86, 40, TEAL, 912)
    flat_monitor(svg, 190, 912, 110, 70, "#2A3563", NAVY_DEEP, frame="#5E6A88")
    svg.add(circle(245, 947, 22, fill="none", stroke=BLUE, stroke_width=2))
    svg.add(circle(245, 947, 12, fill="none", stroke=BLUE, stroke_width=2, opacity=0.6))
    svg.add(line(245, 947, 262, 934, stroke=TEAL, stroke_width=2.5))
    svg.add(rect(60, 1060, 240, 8, 4, fill="#C5CEDF"))
    # Cargo strapped to the wall on the right, and a small garden under glass.
    shadow_under(svg, 420, FLOOR_Y + 6, 290, 0.3, 12)
    for x, y, w_, h_, colour in ((560, 1010, 140, 110, "#EEF2F8"), (590, 930, 90, 80, AMBER),
                                 (430, 1040, 110, 80, BLUE)):
        block(svg, x, y, w_, h_, colour, r=8, depth=5)
        svg.add(rect(x + w_ * 0.2, y, 8, h_, fill="#5E6A88", opacity=0.8))
        svg.add(rect(x + w_ * 0.7, y, 8, h_, fill="#5E6A88", opacity=0.8))
        chip_icon(svg, x + w_ * 0.46, y + h_ * 0.45, 14, body=TEAL)
    svg.add(rect(380, 1090, 30, 30, 4, fill="#5E6A88"))
    svg.add(path("M370 1090 A25 25 0 0 1 420 1090 Z", fill="#C7F3FF", opacity=0.6, stroke="#8792B0",
                 stroke_width=2))
    plant(svg, 395, 1090, 0.55, pot="#5E6A88", leaf="#46C98B")
    return svg


def satellite():
    svg = Svg(170, 90, "A satellite drifting past the viewport; it bobs and turns slowly.", pivot=(0.5, 0.5))
    panel = svg.linear([(0, "#5AA9FF"), (1, "#2F5FB8")], 0, 0, 1, 1)
    for x in (4, 110):
        svg.add(path(rrect_d(x, 28, 56, 34, 3), fill=panel, stroke="#C5CEDF", stroke_width=2))
        svg.add(path(f"M{x + 18} 28 V62 M{x + 37} 28 V62 M{x} 45 H{x + 56}", stroke="#C5CEDF", stroke_width=1.2))
    svg.add(rect(60, 43, 50, 4, fill="#C5CEDF"))
    svg.add(path(rrect_d(68, 26, 34, 38, 6), fill=svg.lit(GOLD, 0.2), stroke=shade(GOLD, -0.35), stroke_width=1.5))
    svg.add(path("M85 26 L85 12 M76 12 Q85 2 94 12", fill="none", stroke="#C5CEDF", stroke_width=2.5))
    svg.add(circle(85, 45, 5, fill=ROSE))
    return svg


def console_lights():
    svg = Svg(240, 20, "The console's row of lights; they blink.", pivot=(0.5, 0.5))
    for k in range(8):
        colour = (TEAL, AMBER, BLUE, ROSE)[k % 4]
        svg.add(circle(10 + k * 28, 10, 9, fill=svg.glow(colour, 0.8)))
        svg.add(circle(10 + k * 28, 10, 3, fill=WHITE))
    return svg


SCENERIES.append(dict(
    folder="09_orbital_station", name="Orbital Station", backdrop=station_backdrop,
    props=[dict(name="prop_satellite", draw=satellite, at=(250, 130), order=1,
                motion={"kind": "bob", "amplitude": 0.1, "period": 4.0, "angle": 6}),
           dict(name="prop_console", draw=console_lights, at=(168, 1022), order=1,
                motion={"kind": "blink", "min": 0.3, "period": 0.9})],
    workers=[("mia", "space", 140, "right"), ("kai", "space", 370, "right"), ("bot", "space", 600, "left")],
))


# ---------------------------------------------------------------- 10 moon base: the company's base on the Moon

HORIZON_Y = 1010


def crater(svg, cx, cy, rx, ry, ground):
    svg.add(ellipse(cx, cy, rx, ry, fill=shade(ground, -0.12)))
    svg.add(ellipse(cx + rx * 0.08, cy + ry * 0.12, rx * 0.86, ry * 0.76, fill=shade(ground, -0.2)))
    svg.add(path(f"M{n(cx - rx)} {n(cy)} A{n(rx)} {n(ry)} 0 0 0 {n(cx + rx)} {n(cy)}", fill="none",
                 stroke=shade(ground, 0.12), stroke_width=3))


def dome(svg, cx, base_y, r, colour="#EEF2F8"):
    svg.add(path(f"M{n(cx - r)} {n(base_y)} A{n(r)} {n(r)} 0 0 1 {n(cx + r)} {n(base_y)} Z",
                 fill=svg.radial([(0, "#E6FBFF", 0.5), (0.8, "#9FDDFF", 0.55), (1, "#7FC8F0", 0.8)], fx=0.35,
                                 fy=0.3), stroke="#C5CEDF", stroke_width=3))
    for k in (-0.5, 0, 0.5):
        svg.add(path(f"M{n(cx + k * r)} {n(base_y)} Q{n(cx + k * r * 0.6)} {n(base_y - r * 0.9)} {n(cx)} "
                     f"{n(base_y - r)}", fill="none", stroke="#C5CEDF", stroke_width=2, opacity=0.8))
    svg.add(path(f"M{n(cx - r * 0.7)} {n(base_y - r * 0.45)} Q{n(cx - r * 0.55)} {n(base_y - r * 0.85)} "
                 f"{n(cx - r * 0.15)} {n(base_y - r * 0.95)}", fill="none", stroke=WHITE, stroke_width=4,
                 opacity=0.7, stroke_linecap="round"))
    svg.add(rect(cx - r - 6, base_y - 6, 2 * r + 12, 12, 4, fill=svg.lit(colour), stroke="#8792B0",
                 stroke_width=1.5))


def moon_backdrop():
    svg = backdrop_svg("Scenery 10, the moon base: the Earth in a starry sky, domes with lit gardens, solar "
                       "panels, a rover and a landing pad on the grey ground.")
    fill_all(svg, vertical(svg, [(0, "#0B0F2A"), (0.6, "#141A3E"), (1, "#1E2650")]))
    rng = Rng(1010)
    stars(svg, rng, 70, 0, 0, W, 320, rmax=2.0, sparkle_every=10)
    stars(svg, rng, 40, 0, 320, W, HORIZON_Y - 40, rmax=1.3, sparkle_every=0)
    # The Earth, lit from the left.
    ex, ey, er = 540, 160, 84
    svg.add(circle(ex, ey, er + 40, fill=svg.glow("#7FD0FF", 0.45)))
    svg.add(circle(ex, ey, er, fill=svg.radial([(0, "#5AA9FF"), (0.8, "#2F6FD0"), (1, "#1E4FA8")], fx=0.3,
                                                fy=0.3)))
    clip = svg.clip(f"M{ex - er} {ey} A{er} {er} 0 1 1 {ex + er} {ey} A{er} {er} 0 1 1 {ex - er} {ey} Z")
    svg.add(f'<g clip-path="{clip}">')
    for x, y, rx, ry in ((510, 130, 34, 22), (570, 190, 40, 18), (500, 200, 16, 10), (590, 110, 20, 12)):
        svg.add(ellipse(x, y, rx, ry, fill="#46C98B"))
    for x, y, rx in ((520, 100, 50), (560, 160, 60), (500, 230, 40)):
        svg.add(ellipse(x, y, rx, 6, fill=WHITE, opacity=0.7))
    svg.add(rect(ex - er, ey - er, 2 * er, 2 * er, fill=svg.linear([(0.45, NAVY_DEEP, 0), (1, NAVY_DEEP, 0.65)],
                                                                    0, 0, 1, 0.4)))
    svg.add("</g>")
    # A far ridge and the ground.
    ground = "#9AA0B8"
    svg.add(path(poly_d([(0, HORIZON_Y), (80, HORIZON_Y - 30), (170, HORIZON_Y - 12), (260, HORIZON_Y - 44),
                         (380, HORIZON_Y - 16), (470, HORIZON_Y - 36), (600, HORIZON_Y - 10), (720, HORIZON_Y - 40),
                         (720, H), (0, H)]), fill="#6E7494"))
    svg.add(path(f"M0 {HORIZON_Y + 20} Q200 {HORIZON_Y - 10} 380 {HORIZON_Y + 10} T{W} {HORIZON_Y} V{H} H0 Z",
                 fill=vertical(svg, [(0, shade(ground, 0.05)), (1, shade(ground, -0.12))])))
    crater(svg, 110, 1230, 70, 14, ground)
    crater(svg, 520, 1250, 50, 10, ground)
    crater(svg, 300, 1140, 30, 6, ground)
    crater(svg, 660, 1150, 26, 5, ground)
    pebbles = "".join(ellipse(rng.uniform(0, W), rng.uniform(1060, H), rng.uniform(2, 5), rng.uniform(1, 2.5))
                      for _ in range(40))
    svg.add(f'<g fill="{shade(ground, -0.2)}" opacity="0.7">{pebbles}</g>')
    # Habitat domes with gardens, joined by a tube.
    shadow_under(svg, 20, 1060, 330, 0.35, 12)
    svg.add(rect(120, 1016, 120, 26, 12, fill=svg.lit("#EEF2F8"), stroke="#8792B0", stroke_width=1.5))
    for cx, r in ((100, 80), (270, 56)):
        dome(svg, cx, 1054, r)
        plant(svg, cx - r * 0.32, 1050, r / 150, pot="#5E6A88", leaf="#46C98B")
        plant(svg, cx + r * 0.3, 1050, r / 200, pot="#5E6A88", leaf="#7BD650")
    svg.add(circle(120, 1016, 6, fill=GOLD_LIGHT))
    # Solar panels.
    for x in (360, 440):
        svg.add(line(x + 30, 1050, x + 30, 1010, stroke="#5E6A88", stroke_width=5))
        svg.add(path(poly_d([(x, 1010), (x + 64, 1010), (x + 74, 970), (x + 10, 970)]),
                     fill=svg.linear([(0, "#5AA9FF"), (1, "#2F5FB8")], 0, 0, 1, 1), stroke="#C5CEDF", stroke_width=2))
        svg.add(path(f"M{x + 5} 990 H{x + 69} M{x + 26} 1010 L{x + 31} 970 M{x + 48} 1010 L{x + 53} 970",
                     stroke="#C5CEDF", stroke_width=1.2))
    # The antenna's mast (its dish is a prop) and a rover.
    svg.add(path(poly_d([(560, 1060), (572, 960), (580, 960), (592, 1060)]), fill="#8792B0", stroke="#5E6A88",
                 stroke_width=1.5))
    svg.add(path("M564 1030 L588 1000 M566 1000 L586 1030", stroke="#5E6A88", stroke_width=2))
    shadow_under(svg, 600, 1100, 110, 0.4, 8)
    block(svg, 610, 1040, 96, 36, "#EEF2F8", r=10, depth=4)
    svg.add(path(rrect_d(626, 1048, 34, 16, 5), fill="#2A3563"))
    svg.add(rect(670, 1050, 24, 8, 3, fill=AMBER))
    svg.add(line(620, 1040, 612, 1014, stroke="#5E6A88", stroke_width=3))
    svg.add(circle(612, 1012, 4, fill=ROSE))
    for x in (626, 658, 690):
        svg.add(circle(x, 1084, 13, fill=svg.lit("#4A5472"), stroke=OUTLINE, stroke_width=2))
        svg.add(circle(x, 1084, 5, fill="#8792B0"))
    return svg


def antenna_dish():
    svg = Svg(110, 110, "The base's antenna dish; it sweeps slowly about its hinge.", pivot=(0.5, 0.2))
    svg.add(path("M12 40 Q55 100 98 40 Z", fill=svg.lit("#EEF2F8", 0.05), stroke="#8792B0", stroke_width=2.5))
    svg.add(path("M22 44 Q55 86 88 44", fill="none", stroke="#C5CEDF", stroke_width=2))
    svg.add(line(55, 60, 55, 18, stroke="#5E6A88", stroke_width=3))
    svg.add(circle(55, 16, 5, fill=ROSE))
    svg.add(circle(55, 16, 12, fill=svg.glow(ROSE, 0.5)))
    svg.add(rect(48, 74, 14, 14, 3, fill="#5E6A88"))
    return svg


def flag():
    svg = Svg(90, 130, "The company's flag on the Moon: a chip on teal; it sways about the foot of its pole.",
              pivot=(0.1, 0))
    svg.add(rect(7, 6, 4, 124, 2, fill=SILVER))
    svg.add(rect(9, 8, 76, 4, 2, fill=SILVER))
    svg.add(path("M11 12 L85 12 Q80 30 85 56 L11 56 Z", fill=svg.lit(TEAL, 0.12), stroke=line_of(TEAL),
                 stroke_width=1.5))
    chip_icon(svg, 46, 34, 18, body=GOLD, pins=GOLD_LIGHT)
    return svg


def lander():
    svg = Svg(150, 150, "A supply lander coming in over the base; it hovers on its flame.", pivot=(0.5, 0.5))
    svg.add(path("M60 108 L75 148 L90 108 Z", fill=svg.linear([(0, GOLD_LIGHT), (0.5, AMBER, 0.8),
                                                               (1, ROSE, 0)])))
    for x0, x1 in ((44, 22), (106, 128)):
        svg.add(line(x0, 88, x1, 118, stroke="#8792B0", stroke_width=4))
        svg.add(rect(x1 - 9, 116, 18, 5, 2, fill="#5E6A88"))
    svg.add(path("M40 96 L50 50 Q75 30 100 50 L110 96 Z", fill=svg.lit("#EEF2F8", 0.06), stroke="#8792B0",
                 stroke_width=2))
    svg.add(rect(52, 96, 46, 14, 4, fill=svg.lit(GOLD, 0.15), stroke=shade(GOLD, -0.35), stroke_width=1.5))
    svg.add(circle(75, 64, 11, fill=svg.radial([(0, "#C7F3FF"), (1, BLUE)]), stroke="#5E6A88", stroke_width=2.5))
    svg.add(rect(50, 78, 50, 5, 2, fill=ROSE))
    return svg


SCENERIES.append(dict(
    folder="10_moon_base", name="Moon Base", backdrop=moon_backdrop,
    props=[dict(name="prop_dish", draw=antenna_dish, at=(576, 960), order=1,
                motion={"kind": "swing", "angle": 18, "period": 6.0}),
           dict(name="prop_flag", draw=flag, at=(340, 1090), order=1,
                motion={"kind": "swing", "angle": 2, "period": 2.2}),
           dict(name="prop_lander", draw=lander, at=(190, 200), order=1,
                motion={"kind": "bob", "amplitude": 0.15, "period": 3.0})],
    workers=[("ben", "space", 120, "right"), ("zoe", "space", 280, "right"), ("bot", "space", 460, "left"),
             ("mia", "space", 630, "left")],
))


# ---------------------------------------------------------------- 11 mars colony: a town of domes on red ground

MARS_HORIZON = 1000


def mars_backdrop():
    svg = backdrop_svg("Scenery 11, the Mars colony: a butterscotch sky with two small moons, a row of greenhouse "
                       "domes, the colony's chip plant, a launch tower and red dunes.")
    fill_all(svg, vertical(svg, [(0, "#3A2A5A"), (0.22, "#A0587A"), (0.5, "#E8916A"), (0.8, "#F2B47E"),
                                 (1, "#E89A6A")]))
    rng = Rng(1111)
    stars(svg, rng, 30, 0, 0, W, 150, rmax=1.6, sparkle_every=8)
    # Two small moons.
    for x, y, r in ((140, 120, 22), (560, 70, 11)):
        svg.add(circle(x, y, r + 12, fill=svg.glow("#FFE6D0", 0.4)))
        svg.add(circle(x, y, r, fill=svg.radial([(0, "#E8D6C8"), (1, "#A88A7A")], fx=0.3, fy=0.3)))
        svg.add(circle(x + r * 0.3, y + r * 0.2, r * 0.25, fill="#A88A7A", opacity=0.7))
    # A faint dust haze band low in the sky.
    svg.add(rect(0, 700, W, 300, fill=vertical(svg, [(0, "#FFD2A8", 0), (1, "#FFD2A8", 0.45)])))
    # Far mesas and the dunes.
    svg.add(path(poly_d([(0, MARS_HORIZON - 30), (60, MARS_HORIZON - 70), (150, MARS_HORIZON - 70),
                         (190, MARS_HORIZON - 30), (420, MARS_HORIZON - 30), (470, MARS_HORIZON - 90),
                         (600, MARS_HORIZON - 90), (650, MARS_HORIZON - 40), (W, MARS_HORIZON - 40), (W, H),
                         (0, H)]), fill="#B86A5A"))
    ground = "#D27A52"
    svg.add(path(f"M0 {MARS_HORIZON} Q180 {MARS_HORIZON - 26} 360 {MARS_HORIZON} T{W} {MARS_HORIZON - 6} V{H} H0 Z",
                 fill=vertical(svg, [(0, shade(ground, 0.06)), (1, shade(ground, -0.12))])))
    for y, a in ((1150, 0.25), (1230, 0.2)):
        svg.add(path(f"M0 {y} Q160 {y - 24} 360 {y} T{W} {y}", fill="none", stroke=shade(ground, 0.15),
                     stroke_width=4, opacity=a * 2))
    rocks = "".join(ellipse(rng.uniform(0, W), rng.uniform(1040, H), rng.uniform(3, 8), rng.uniform(2, 4))
                    for _ in range(36))
    svg.add(f'<g fill="{shade(ground, -0.25)}" opacity="0.7">{rocks}</g>')
    # Launch tower with a rocket, far away on the right.
    svg.add(rect(640, 830, 10, MARS_HORIZON - 820, fill="#7A4A5A"))
    svg.add(path(" ".join(f"M640 {y} L650 {y + 14}" for y in range(836, MARS_HORIZON, 14)), stroke="#9A6272",
                 stroke_width=2))
    svg.add(path("M600 990 L600 880 Q612 830 624 880 L624 990 Z", fill=svg.lit("#F4F1E8", 0.05),
                 stroke="#9A6272", stroke_width=1.5))
    svg.add(path("M600 990 L590 1000 L600 960 Z M624 990 L634 1000 L624 960 Z", fill=ROSE))
    svg.add(rect(604, 900, 16, 6, fill=TEAL))
    # The wind turbine's mast (its rotor is a prop).
    svg.add(path("M514 1040 L518 880 L522 880 L526 1040 Z", fill="#EEF2F8", stroke="#A89AAE", stroke_width=1.5))
    svg.add(rect(510, 872, 24, 16, 5, fill=svg.lit("#EEF2F8"), stroke="#A89AAE", stroke_width=1.5))
    # The colony: a chip plant between greenhouse domes, joined by tubes.
    shadow_under(svg, 10, 1070, 700, 0.3, 14)
    svg.add(rect(150, 1030, 420, 22, 11, fill=svg.lit("#EEF2F8"), stroke="#A89AAE", stroke_width=1.5))
    for cx, r in ((90, 76), (620, 64)):
        dome(svg, cx, 1064, r)
        for k in range(3):
            plant(svg, cx - r * 0.5 + k * r * 0.5, 1060, r / 200, pot="#5E6A88",
                  leaf=("#46C98B", "#7BD650", "#3DDBA4")[k])
    block(svg, 250, 940, 220, 124, "#EEF2F8", r=14, depth=6, amount=0.05)
    svg.add(path("M250 960 L300 910 L420 910 L470 960 Z", fill=svg.lit("#C5CEDF"), stroke="#8792B0",
                 stroke_width=1.5))
    for i in range(5):
        svg.add(path(rrect_d(264 + i * 40, 968, 28, 20, 5), fill=svg.linear([(0, GOLD_LIGHT), (1, AMBER)])))
    chip_icon(svg, 360, 1026, 34, body=TEAL)
    svg.add(rect(334, 1046, 52, 18, 4, fill="#5E6A88"))
    return svg


def wind_turbine():
    svg = Svg(120, 120, "The colony's wind turbine rotor; it spins about its hub.", pivot=(0.5, 0.5))
    for a in (0, 120, 240):
        svg.add(f'<g transform="rotate({a} 60 60)">' +
                path("M60 60 L56 10 Q60 2 64 10 Z", fill=svg.lit("#F4F1E8", 0.05), stroke="#A89AAE",
                     stroke_width=1.5) + rect(57, 40, 6, 6, 1, fill=ROSE) + "</g>")
    svg.add(circle(60, 60, 8, fill=svg.lit(SILVER), stroke=SILVER_DARK, stroke_width=1.5))
    return svg


def shuttle():
    svg = Svg(170, 80, "A shuttle crossing the Martian sky; it hovers along.", pivot=(0.5, 0.5))
    svg.add(path("M4 44 L30 38 L30 50 Z", fill=svg.linear([(0, AMBER, 0), (1, GOLD_LIGHT)], 0, 0, 1, 0)))
    svg.add(path("M30 36 L120 30 Q160 36 166 44 Q160 52 120 56 L30 52 Z", fill=svg.lit("#F4F1E8", 0.05),
                 stroke="#8792B0", stroke_width=2))
    svg.add(path("M60 52 L90 74 L110 74 L100 54 Z M60 34 L90 14 L104 14 L100 32 Z", fill=svg.lit(BLUE, 0.1),
                 stroke=line_of(BLUE), stroke_width=1.5))
    svg.add(path("M132 36 Q152 38 158 44 L132 44 Z", fill="#2A3563"))
    for x in (56, 76, 96):
        svg.add(circle(x, 43, 4, fill="#8FE3FF", stroke="#5E6A88", stroke_width=1.2))
    return svg


def mars_beacon():
    svg = Svg(40, 40, "The launch tower's top light; it blinks.", pivot=(0.5, 0.5))
    svg.add(circle(20, 20, 19, fill=svg.glow(ROSE, 0.9)))
    svg.add(circle(20, 20, 4, fill=WHITE))
    return svg


SCENERIES.append(dict(
    folder="11_mars_colony", name="Mars Colony", backdrop=mars_backdrop,
    props=[dict(name="prop_turbine", draw=wind_turbine, at=(520, 880), order=1,
                motion={"kind": "spin", "speed": -90}),
           dict(name="prop_shuttle", draw=shuttle, at=(400, 200), order=1,
                motion={"kind": "bob", "amplitude": 0.1, "period": 3.4}),
           dict(name="prop_beacon", draw=mars_beacon, at=(645, 826), order=1,
                motion={"kind": "blink", "min": 0.2, "period": 1.1})],
    workers=[("kai", "space", 130, "right"), ("ben", "space", 300, "right"), ("zoe", "space", 450, "left"),
             ("bot", "space", 620, "left")],
))


# ---------------------------------------------------------------- 12 star forge: chips made by starlight

def forge_backdrop():
    svg = backdrop_svg("Scenery 12, the star forge: a sun girdled by a ring of collectors over a deck where a "
                       "gate of light forges the giant chip; golden consoles on both sides.")
    fill_all(svg, vertical(svg, [(0, "#2A1A4A"), (0.3, "#1A1640"), (1, "#14123A")]))
    rng = Rng(1212)
    stars(svg, rng, 80, 0, 0, W, 960, rmax=1.8, sparkle_every=11)
    # The sun, rising over the top edge, and its collector ring.
    svg.add(circle(360, -60, 420, fill=svg.glow("#FFB547", 0.45)))
    svg.add(circle(360, -60, 230, fill=svg.radial([(0, "#FFF6DC"), (0.6, "#FFD27A"), (0.92, "#FFB547"),
                                                    (1, "#FF8A4C")])))
    svg.add(ellipse(300, 40, 120, 40, fill=svg.glow(WHITE, 0.35)))
    ring_back = "M-20 150 Q360 40 740 150"
    ring_front = "M-20 150 Q360 290 740 150"
    for d, op in ((ring_back, 0.5), (ring_front, 1.0)):
        svg.add(path(d, fill="none", stroke="#5E4A8A", stroke_width=18, opacity=op))
        svg.add(path(d, fill="none", stroke=GOLD, stroke_width=4, opacity=op, stroke_dasharray="26 10"))
    for t in (0.08, 0.26, 0.5, 0.74, 0.92):
        x = -20 + 760 * t
        y = 150 + 280 * t * (1 - t) * 1.0
        svg.add(path(rrect_d(x - 16, y - 8, 32, 16, 3), fill=svg.linear([(0, BLUE), (1, "#2F5FB8")]),
                     stroke=GOLD_LIGHT, stroke_width=1.5))
    # A nebula wash in the quiet middle.
    svg.add(ellipse(200, 620, 300, 160, fill=svg.glow(VIOLET, 0.16)))
    svg.add(ellipse(540, 800, 260, 140, fill=svg.glow(ROSE, 0.12)))
    # The deck: a railing at the back, a glowing floor grid.
    deck = 1060
    svg.add(rect(0, deck, W, H - deck, fill=vertical(svg, [(0, "#3A3470"), (1, "#221E50")])))
    floor_lines(svg, deck, TEAL, spacing=60, rows=5, opacity=0.3, width=2)
    svg.add(rect(0, deck, W, 5, fill=GOLD))
    railing(svg, 0, W, deck, "#8792B0", post_step=80, h=34)
    # The forge gate with the giant chip's glow (the chip is a prop).
    gx, gy = 360, 985
    svg.add(circle(gx, gy, 150, fill=svg.glow(TEAL, 0.35)))
    svg.add(path(poly_d([(gx - 120, deck + 24), (gx - 80, deck - 40), (gx + 80, deck - 40), (gx + 120, deck + 24)]),
                 fill=svg.lit("#5E6A88"), stroke="#2F3650", stroke_width=2))
    svg.add(circle(gx, gy, 96, fill="none", stroke=svg.lit(GOLD, 0.2), stroke_width=18))
    svg.add(circle(gx, gy, 96, fill="none", stroke=shade(GOLD, -0.3), stroke_width=2))
    for k in range(12):
        a = math.radians(k * 30)
        svg.add(circle(gx + 96 * math.cos(a), gy + 96 * math.sin(a), 4.5, fill=TEAL if k % 2 else WHITE))
    # Golden consoles on both sides.
    for x0, flip in ((16, 1), (584, -1)):
        shadow_under(svg, x0, deck + 40, 120, 0.35, 10)
        svg.add(path(poly_d([(x0, deck + 40), (x0, 1000), (x0 + 20, 970), (x0 + 100, 970), (x0 + 120, 1000),
                             (x0 + 120, deck + 40)]), fill=svg.lit(GOLD, 0.12), stroke=shade(GOLD, -0.35),
                     stroke_width=2))
        svg.add(path(rrect_d(x0 + 16, 982, 88, 44, 6), fill="#1E2748"))
        chart_lines(svg, x0 + 24, 988, 72, 30, TEAL if flip > 0 else ROSE, 1220 + x0)
        for k in range(4):
            svg.add(circle(x0 + 26 + k * 22, 1044, 5, fill=(TEAL, BLUE, ROSE, WHITE)[k]))
    return svg


def forge_chip():
    svg = Svg(120, 120, "The giant chip glowing in the forge gate; it pulses.", pivot=(0.5, 0.5))
    svg.add(circle(60, 60, 58, fill=svg.glow("#9FFFE0", 0.8)))
    chip_icon(svg, 60, 60, 52, body=TEAL, pins=GOLD_LIGHT)
    svg.add(path(sparkle_d(86, 30, 10), fill=WHITE))
    svg.add(path(sparkle_d(30, 88, 6), fill=WHITE, opacity=0.8))
    return svg


def collector():
    svg = Svg(100, 60, "A light collector of the ring drifting out from the sun; it hovers and tilts.",
              pivot=(0.5, 0.5))
    svg.add(path("M6 30 L40 20 L40 40 Z M94 30 L60 20 L60 40 Z", fill=svg.linear([(0, BLUE), (1, VIOLET)]),
                 stroke=GOLD_LIGHT, stroke_width=1.5))
    svg.add(circle(50, 30, 12, fill=svg.lit(GOLD, 0.2), stroke=shade(GOLD, -0.35), stroke_width=1.5))
    svg.add(circle(50, 30, 5, fill=WHITE))
    return svg


def freighter():
    svg = Svg(220, 90, "A freighter carrying crates of chips; it glides by.", pivot=(0.5, 0.5))
    svg.add(path("M2 40 L30 34 L30 56 Z", fill=svg.linear([(0, TEAL, 0), (1, "#CFFCF0")], 0, 0, 1, 0)))
    svg.add(path("M30 28 L170 24 Q214 36 216 46 Q214 56 170 66 L30 62 Z", fill=svg.lit("#DDE3EE", 0.05),
                 stroke="#8792B0", stroke_width=2))
    for i in range(4):
        block(svg, 44 + i * 30, 14, 26, 18, (AMBER, TEAL, ROSE, BLUE)[i], r=3, depth=3)
    svg.add(path("M176 34 Q200 38 206 46 L176 46 Z", fill="#2A3563"))
    svg.add(rect(40, 44, 120, 5, 2, fill=GOLD))
    return svg


SCENERIES.append(dict(
    folder="12_star_forge", name="Star Forge", backdrop=forge_backdrop,
    props=[dict(name="prop_core", draw=forge_chip, at=(360, 985), order=1,
                motion={"kind": "blink", "min": 0.75, "period": 1.4}),
           dict(name="prop_collector", draw=collector, at=(600, 300), order=1,
                motion={"kind": "bob", "amplitude": 0.1, "period": 3.6, "angle": 8}),
           dict(name="prop_freighter", draw=freighter, at=(160, 330), order=1,
                motion={"kind": "bob", "amplitude": 0.08, "period": 4.2})],
    workers=[("zoe", "coat", 110, "right"), ("mia", "work", 240, "right"), ("ben", "coat", 480, "left"),
             ("kai", "work", 610, "left")],
))


def world(x, y):
    """Backdrop units to world units: origin at the screen centre, y up."""
    return [round((x - W / 2) / UNIT, 3), round((H / 2 - y) / UNIT, 3)]


# ---------------------------------------------------------------- output

def all_art():
    """Every file this script owns: path below the art folder -> Svg."""
    art = {}
    for name in WORKERS:
        for outfit in OUTFITS:
            body, head, arm = worker_parts(name, outfit)
            files = worker_files(name, outfit)
            for key, doc in (("body", body), ("head", head), ("arm", arm)):
                # Pieces shared between outfits are written once, by the first outfit that has them.
                art.setdefault(files[key][len("scenery/"):] + ".svg", doc)
    art["characters/shadow.svg"] = ground_shadow()
    for sc in SCENERIES:
        art[f"{sc['folder']}/backdrop.svg"] = sc["backdrop"]()
        for prop in sc["props"]:
            art[f"{sc['folder']}/{prop['name']}.svg"] = prop["draw"]()
    return {f"scenery/{rel}": doc for rel, doc in art.items()}


def manifest():
    characters = {}
    for name, w in WORKERS.items():
        rig = rig_of(w)
        characters[name] = {
            "name": w["name"],
            "head": world_offset(rig["neck"]),
            "arm": world_offset(rig["shoulder"]),
            "effect": [0, 1.9],
            "outfits": {outfit: worker_files(name, outfit) for outfit in OUTFITS},
        }
    sceneries = []
    for level, sc in enumerate(SCENERIES, start=1):
        check_layout(sc)
        sceneries.append({
            "level": level,
            "folder": sc["folder"],
            "name": sc["name"],
            "backdrop": f"scenery/{sc['folder']}/backdrop",
            "props": [{"sprite": f"scenery/{sc['folder']}/{p['name']}", "position": world(*p["at"]),
                       "order": p.get("order", 1), "motion": p["motion"]} for p in sc["props"]],
            "characters": [{"character": who, "outfit": outfit, "position": world(x, FEET_Y),
                            "facing": facing} for who, outfit, x, facing in sc["workers"]],
        })
    return {
        "screen": [W / UNIT, H / UNIT],
        "floorY": world(0, FEET_Y)[1],
        "order": {"backdrop": 0, "shadow": 10, "body": 11, "head": 12, "arm": 13},
        "shadow": "scenery/characters/shadow",
        "characters": characters,
        "sceneries": sceneries,
    }


def check_layout(sc):
    """The workers stand in the bottom band, clear of the board, and each scenery has two to four."""
    where = sc["folder"]
    if not 2 <= len(sc["workers"]) <= 4:
        raise SystemExit(f"{where}: a scenery needs two to four workers, not {len(sc['workers'])}")
    xs = sorted(x for _, _, x, _ in sc["workers"])
    for who, outfit, x, facing in sc["workers"]:
        if who not in WORKERS or outfit not in OUTFITS or facing not in ("left", "right"):
            raise SystemExit(f"{where}: unknown worker spot {who}/{outfit}/{facing}")
        if not 60 <= x <= W - 60:
            raise SystemExit(f"{where}: {who} at x {x} would stand off the screen")
    if any(b - a < 120 for a, b in zip(xs, xs[1:])):
        raise SystemExit(f"{where}: two workers stand closer than 120 units")
    if FEET_Y - WORKER_HEIGHT < CALM_BOTTOM:
        raise SystemExit(f"{where}: the workers would reach into the board's band")


def world_offset(p):
    return [round(p[0] / UNIT, 3), round(-p[1] / UNIT, 3)]


def manifest_text():
    """Pretty JSON with the short arrays on one line."""
    text = json.dumps(manifest(), indent=2, ensure_ascii=False)
    text = re_compact(text)
    return text + "\n"


def re_compact(text):
    import re
    return re.sub(r"\[\s+([-0-9.]+),\s+([-0-9.]+)\s+\]", r"[\1, \2]", text)


# ---------------------------------------------------------------- looking at it

def inline(doc, prefix):
    """A document's inside, with its ids made unique for use inside another document."""
    return doc.inner().replace('id="g', f'id="{prefix}g').replace("url(#g", f"url(#{prefix}g")


def placed(doc, prefix, x, y, angle=0.0, extra=""):
    """The document drawn with its pivot at (x, y), turned by angle degrees (counter-clockwise on screen)."""
    px = doc.pivot[0] * doc.width if doc.pivot else doc.width / 2
    py = (1 - doc.pivot[1]) * doc.height if doc.pivot else doc.height / 2
    rot = f" rotate({n(-angle)})" if angle else ""
    return (f'<g transform="translate({n(x)} {n(y)}){rot}{extra}">'
            f'<svg x="{n(-px)}" y="{n(-py)}" width="{n(doc.width)}" height="{n(doc.height)}" '
            f'viewBox="0 0 {n(doc.width)} {n(doc.height)}">{inline(doc, prefix)}</svg></g>')


def assembled(name, outfit, x, y, facing="right", pose=(0, 0, 0, 1.0), tag="w"):
    """A worker as the rig holds it: pose = (body lift, head turn, arm turn, body height scale)."""
    lift, head_turn, arm_turn, sy = pose
    body, head, arm = worker_parts(name, outfit)
    rig = rig_of(WORKERS[name])
    flip = "" if facing == "right" else " scale(-1 1)"
    shadow = ground_shadow()
    out = [f'<g transform="translate({n(x)} {n(y)}){flip}">', placed(shadow, f"{tag}s", 0, 0),
           f'<g transform="translate(0 {n(-lift)}) scale(1 {n(sy)})">',
           placed(body, f"{tag}b", 0, 0),
           placed(head, f"{tag}h", rig["neck"][0], rig["neck"][1], head_turn),
           placed(arm, f"{tag}a", rig["shoulder"][0], rig["shoulder"][1], arm_turn),
           "</g></g>"]
    return "".join(out)


def scenery_preview(sc, tag):
    """A backdrop with its props and workers placed as the manifest says, at full size."""
    parts = [placed(sc["backdrop"](), f"{tag}bd", W / 2, H / 2)]
    for i, p in enumerate(sorted(sc["props"], key=lambda p: p.get("order", 1))):
        if p.get("order", 1) < FRONT_ORDER:
            parts.append(placed(p["draw"](), f"{tag}p{i}", *p["at"]))
    for i, (who, outfit, x, facing) in enumerate(sc["workers"]):
        parts.append(assembled(who, outfit, x, FEET_Y, facing, tag=f"{tag}w{i}"))
    for i, p in enumerate(sorted(sc["props"], key=lambda p: p.get("order", 1))):
        if p.get("order", 1) >= FRONT_ORDER:
            parts.append(placed(p["draw"](), f"{tag}q{i}", *p["at"]))
    return "".join(parts)


def workers_sheet():
    """Every worker in every outfit, in the rest pose and in the poses the clips reach."""
    poses = [(0, 0, 0, 1.0), (6, 3, 50, 1.0), (0, 0, -20, 0.94), (0, 6, 120, 1.0)]
    cell_w, cell_h = 130, 200
    parts, y = [], 20
    for name in WORKERS:
        for outfit in OUTFITS:
            for i, pose in enumerate(poses):
                x = 20 + (OUTFITS.index(outfit) * len(poses) + i) * cell_w
                parts.append(f'<rect x="{n(x)}" y="{n(y)}" width="{cell_w - 8}" height="{cell_h - 8}" rx="12" '
                             f'fill="#2A3156"/>')
                parts.append(assembled(name, outfit, x + cell_w / 2 - 4, y + cell_h - 30, "right", pose,
                                       tag=f"{name}{outfit}{i}"))
        y += cell_h
    width = 40 + len(OUTFITS) * len(poses) * cell_w
    return width, y + 20, "".join(parts)


def contact_sheet():
    scale = 0.4
    cols = 5
    ww, wh, workers = workers_sheet()
    rows = (len(SCENERIES) + cols - 1) // cols
    sw = 20 + cols * (W * scale + 20)
    width = max(ww, sw)
    height = wh + rows * (H * scale + 20) + 20
    parts = [workers]
    for i, sc in enumerate(SCENERIES):
        x = 20 + (i % cols) * (W * scale + 20)
        y = wh + (i // cols) * (H * scale + 20)
        parts.append(f'<g transform="translate({n(x)} {n(y)}) scale({scale})">{scenery_preview(sc, f"s{i}")}</g>')
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{n(width)}" height="{n(height)}" '
            f'viewBox="0 0 {n(width)} {n(height)}">\n<rect width="100%" height="100%" fill="{NAVY}"/>\n'
            + "\n".join(parts) + "\n</svg>\n")


def write_previews(folder):
    os.makedirs(folder, exist_ok=True)
    ww, wh, workers = workers_sheet()
    with open(os.path.join(folder, "workers.svg"), "w", encoding="utf-8") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{n(ww)}" height="{n(wh)}">'
                f'<rect width="100%" height="100%" fill="{NAVY}"/>{workers}</svg>\n')
    for sc in SCENERIES:
        with open(os.path.join(folder, f"{sc['folder']}.svg"), "w", encoding="utf-8") as f:
            f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}">'
                    f'{scenery_preview(sc, "p")}</svg>\n')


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
