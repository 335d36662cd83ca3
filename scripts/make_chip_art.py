#!/usr/bin/env python3
"""Draws Chip Merge's chip sprites and board art as SVG.

Forty chip levels, 128 x 128 each, in five tiers of eight. Within a tier every level has its own body
shape; the colour walks a ten-hue wheel, so two neighbouring levels never share shape or colour and
no two levels share both. Each tier adds to the one before:
  1-8    plain body with a lit face
  9-16   + a ring inset along the body's outline
  17-24  + four gems on the rim
  25-32  + a halo of the body's colour around the chip
  33-40  gold body and pins, jewel-coloured face, light rays and sparkles
Light comes from the top left everywhere; every piece carries a soft shadow under it.

The board art (slot socket, hover marks, locked tile, trash slot, chip boxes, backplate, badge) is made
by the same script in the same style.

Everything is computed from fixed tables with rounded numbers, so every run writes the same bytes.

usage: make_chip_art.py [--out ART_DIR] [--check] [--sheet FILE.svg]
  --out    the art folder to write into (default: content/art next to this script's folder)
  --check  write nothing; fail when a file on disk differs from what would be written
  --sheet  also write a contact sheet of every sprite (for looking at the art, not for the game)
"""
import argparse
import colorsys
import math
import os
import sys

from artfiles import write_or_check
from svgcolour import hexc, mix, n, rgb, shade

CHIP_SIZE = 128
SLOT_SIZE = 140
LEVELS = 40
TIER_SIZE = 8

NAVY = "#1B2140"
NAVY_DEEP = "#121731"
CREAM = "#F4F1E8"
TEAL = "#3DDBA4"
AMBER = "#FFB547"
ROSE = "#FF6F91"
BLUE = "#5AA9FF"

# The hue wheel, ordered so that each colour is far from the next one.
HUES = [
    "#3DDBA4",  # teal
    "#FFB547",  # amber
    "#5AA9FF",  # blue
    "#FF6F91",  # rose
    "#7BD650",  # green
    "#B487FF",  # violet
    "#FF8A4C",  # orange
    "#3FCFE6",  # cyan
    "#E46BD6",  # magenta
    "#E3D94A",  # lime
]

# Gem stones; each chip takes the one whose hue lies farthest from its own colour.
GEMS = ["#FF4D6D", "#4D8DFF", "#3DDB7A", "#FFC94D", "#B36BFF"]

GOLD_LIGHT = "#FFEBA6"
GOLD = "#FFC24D"
GOLD_DARK = "#C47A16"
SILVER_LIGHT = "#EEF2F8"
SILVER = "#B9C3D6"
SILVER_DARK = "#6F7C98"

FONT = 'font-family="DejaVu Sans" font-weight="bold"'


# ---------------------------------------------------------------- numbers, colours, geometry

def hue_distance(a, b):
    ha = colorsys.rgb_to_hls(*rgb(a))[0]
    hb = colorsys.rgb_to_hls(*rgb(b))[0]
    d = abs(ha - hb) % 1.0
    return min(d, 1.0 - d)


def contrasting_gem(colour, on_gold=False):
    # A topaz would vanish in a gold setting.
    stones = [g for g in GEMS if not (on_gold and g == GEMS[3])]
    return max(stones, key=lambda g: hue_distance(g, colour))  # max keeps the first of equals


def path_of(points):
    return "M" + " L".join(f"{n(x)} {n(y)}" for x, y in points) + " Z"


def rounded_polygon(vertices, radius, steps=6):
    """The polygon with every corner replaced by a circular arc of the given radius, as points."""
    out = []
    count = len(vertices)
    for i in range(count):
        px, py = vertices[i]
        ax, ay = vertices[i - 1]
        bx, by = vertices[(i + 1) % count]
        ux, uy = ax - px, ay - py
        vx, vy = bx - px, by - py
        lu, lv = math.hypot(ux, uy), math.hypot(vx, vy)
        ux, uy, vx, vy = ux / lu, uy / lu, vx / lu, vy / lu
        half = math.acos(max(-1.0, min(1.0, ux * vx + uy * vy))) / 2
        # The arc's tangent points sit this far from the corner; never more than a third of an edge.
        t = min(radius / math.tan(half), lu / 3, lv / 3)
        r = t * math.tan(half)
        bis_x, bis_y = ux + vx, uy + vy
        lb = math.hypot(bis_x, bis_y)
        cx, cy = px + bis_x / lb * (r / math.sin(half)), py + bis_y / lb * (r / math.sin(half))
        s_x, s_y = px + ux * t, py + uy * t
        e_x, e_y = px + vx * t, py + vy * t
        a0 = math.atan2(s_y - cy, s_x - cx)
        a1 = math.atan2(e_y - cy, e_x - cx)
        while a1 - a0 > math.pi:
            a1 -= 2 * math.pi
        while a0 - a1 > math.pi:
            a1 += 2 * math.pi
        for k in range(steps + 1):
            a = a0 + (a1 - a0) * k / steps
            out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def polar(fn, samples=144):
    return [(fn(a) * math.cos(a), fn(a) * math.sin(a))
            for a in (2 * math.pi * k / samples for k in range(samples))]


def ray_extent(points, angle):
    """How far from the origin a ray at `angle` (SVG angles: 90 points down) leaves the outline."""
    dx, dy = math.cos(angle), math.sin(angle)
    best = 0.0
    for i in range(len(points)):
        x1, y1 = points[i]
        x2, y2 = points[(i + 1) % len(points)]
        ex, ey = x2 - x1, y2 - y1
        den = dx * ey - dy * ex
        if abs(den) < 1e-12:
            continue
        t = (x1 * ey - y1 * ex) / den
        u = (x1 * dy - y1 * dx) / den
        if t > 0 and 0 <= u <= 1:
            best = max(best, t)
    return best


def star_points(cx, cy, outer, inner, spikes, rotation=-90.0):
    pts = []
    for k in range(spikes * 2):
        a = math.radians(rotation + 180.0 * k / spikes)
        r = outer if k % 2 == 0 else inner
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def sparkle(cx, cy, size, fill, opacity=1.0):
    """A four-pointed glint with concave sides."""
    s, w = size, size * 0.22
    d = (f"M{n(cx)} {n(cy - s)} Q{n(cx + w)} {n(cy - w)} {n(cx + s)} {n(cy)} "
         f"Q{n(cx + w)} {n(cy + w)} {n(cx)} {n(cy + s)} Q{n(cx - w)} {n(cy + w)} {n(cx - s)} {n(cy)} "
         f"Q{n(cx - w)} {n(cy - w)} {n(cx)} {n(cy - s)} Z")
    op = "" if opacity >= 1 else f' opacity="{n(opacity)}"'
    return f'<path d="{d}" fill="{fill}"{op}/>'


class Svg:
    """Collects the parts of one SVG document; ids get a prefix so documents can be inlined together."""

    def __init__(self, width, height, prefix, comment, hints=""):
        self.width, self.height, self.prefix = width, height, prefix
        self.comment, self.hints = comment, hints
        self.defs, self.body = [], []

    def id(self, name):
        return f"{self.prefix}{name}"

    def url(self, name):
        return f"url(#{self.id(name)})"

    def linear(self, name, stops, x1=0, y1=0, x2=0, y2=1):
        inner = "".join(self._stop(s) for s in stops)
        self.defs.append(f'<linearGradient id="{self.id(name)}" x1="{n(x1)}" y1="{n(y1)}" x2="{n(x2)}" '
                         f'y2="{n(y2)}">{inner}</linearGradient>')
        return self.url(name)

    def radial(self, name, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, user=None):
        inner = "".join(self._stop(s) for s in stops)
        focus = "" if fx is None else f' fx="{n(fx)}" fy="{n(fy)}"'
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        self.defs.append(f'<radialGradient id="{self.id(name)}" cx="{n(cx)}" cy="{n(cy)}" r="{n(r)}"{focus}'
                         f'{units}>{inner}</radialGradient>')
        return self.url(name)

    def clip(self, name, d):
        self.defs.append(f'<clipPath id="{self.id(name)}"><path d="{d}"/></clipPath>')
        return self.url(name)

    def blur(self, name, deviation):
        self.defs.append(f'<filter id="{self.id(name)}" x="0" y="0" width="{self.width}" height="{self.height}" '
                         f'filterUnits="userSpaceOnUse"><feGaussianBlur stdDeviation="{n(deviation)}"/></filter>')
        return self.url(name)

    @staticmethod
    def _stop(stop):
        offset, colour = stop[0], stop[1]
        opacity = stop[2] if len(stop) > 2 else 1.0
        op = "" if opacity >= 1 else f' stop-opacity="{n(opacity)}"'
        return f'<stop offset="{n(offset)}" stop-color="{colour}"{op}/>'

    def add(self, element):
        self.body.append(element)

    def inner(self):
        defs = f"<defs>{''.join(self.defs)}</defs>\n" if self.defs else ""
        return defs + "\n".join(self.body) + "\n"

    def text(self):
        hints = f" {self.hints}" if self.hints else ""
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
                f'viewBox="0 0 {self.width} {self.height}"{hints}>\n'
                f"<!-- {self.comment} Made by scripts/make_chip_art.py; edit the script, not this file. -->\n"
                + self.inner() + "</svg>\n")


def soft_shadow(svg, cx, cy, rx, ry, strength=0.4, name="shadow"):
    fill = svg.radial(name, [(0, NAVY_DEEP, strength), (0.6, NAVY_DEEP, strength * 0.55), (1, NAVY_DEEP, 0)])
    svg.add(f'<ellipse cx="{n(cx)}" cy="{n(cy)}" rx="{n(rx)}" ry="{n(ry)}" fill="{fill}"/>')


# ---------------------------------------------------------------- chips

# Body outlines in units of R around the chip's centre. Each has the angles (degrees, SVG orientation)
# where its gems sit and the kind of pins it carries.
def _square():
    return rounded_polygon([(-0.94, -0.94), (0.94, -0.94), (0.94, 0.94), (-0.94, 0.94)], 0.3)


def _coin():
    return polar(lambda a: 0.94)


def _hexagon():
    return rounded_polygon([(1.1 * math.cos(math.radians(60 * k)), 1.1 * math.sin(math.radians(60 * k)))
                            for k in range(6)], 0.2)


def _rhombus():
    return rounded_polygon([(0, -1.14), (1.14, 0), (0, 1.14), (-1.14, 0)], 0.24)


def _shield():
    return rounded_polygon([(-0.98, -0.9), (0.98, -0.9), (0.98, 0.22), (0, 1.1), (-0.98, 0.22)], 0.26)


def _seal():
    return polar(lambda a: 0.9 + 0.1 * abs(math.cos(6 * a)), 240)


def _dip():
    return rounded_polygon([(-1.14, -0.74), (1.14, -0.74), (1.14, 0.74), (-1.14, 0.74)], 0.22)


def _clover():
    return polar(lambda a: 0.9 + 0.17 * math.cos(4 * a), 192)


SHAPES = [
    # name, outline, gem angles, pins
    ("square", _square, [225, 315, 45, 135], "sides"),
    ("coin", _coin, [270, 0, 90, 180], "teeth"),
    ("hexagon", _hexagon, [0, 180, 270, 90], "none"),
    ("rhombus", _rhombus, [270, 0, 90, 180], "none"),
    ("shield", _shield, [270, 208, 332, 90], "none"),
    ("seal", _seal, [225, 315, 45, 135], "none"),
    ("dip", _dip, [212, 328, 32, 148], "rows"),
    ("clover", _clover, [270, 0, 90, 180], "none"),
]

R = 44.0            # the body's half size in pixels
CX, CY = 64.0, 62.0  # the body's centre: a little above the middle, the shadow takes the bottom
DEPTH = 5.0         # how far the body's darker side shows below it
FACE = 0.84         # the face plate, as a fraction of the body
RING = 0.69         # the ring of the higher tiers


def place(points, s=1.0, dx=0.0, dy=0.0):
    return [(CX + dx + x * R * s, CY + dy + y * R * s) for x, y in points]


def pin_rects(kind):
    """Pins as (x, y, width, height, rotation) in pixels; the body covers their inner ends."""
    if kind == "sides":
        w, length, reach = 0.2 * R, 0.34 * R, 1.1 * R
        out = []
        for t in (-0.5, 0.0, 0.5):
            out.append((CX + t * R - w / 2, CY - reach, w, length, 0))           # top
            out.append((CX + reach - length, CY + t * R - w / 2, length, w, 0))  # right
            out.append((CX + t * R - w / 2, CY + reach - length, w, length, 0))  # bottom
            out.append((CX - reach, CY + t * R - w / 2, length, w, 0))           # left
        return out
    if kind == "teeth":
        w, length = 0.24 * R, 0.3 * R
        return [(CX - w / 2, CY - 1.1 * R, w, length, 30 * k + 15) for k in range(12)]
    if kind == "rows":
        w, length = 0.17 * R, 0.34 * R
        out = []
        for k in range(5):
            x = CX + (-0.8 + 0.4 * k) * R - w / 2
            out.append((x, CY - 0.98 * R, w, length, 0))
            out.append((x, CY + 0.98 * R - length, w, length, 0))
        return out
    return []


SPARKLE_SPOTS = [(16, 20, 8), (112, 22, 6.5), (114, 84, 7.5), (14, 90, 6), (64, 9, 5.5), (100, 110, 5),
                 (26, 112, 5), (118, 52, 5)]


def chip(level, prefix=""):
    tier = (level - 1) // TIER_SIZE          # 0..4
    shape_name, outline_fn, gem_angles, pin_kind = SHAPES[(level - 1) % TIER_SIZE]
    hue = HUES[(level - 1) % len(HUES)]
    gold = tier == 4
    gem_hue = contrasting_gem(hue, gold)

    svg = Svg(CHIP_SIZE, CHIP_SIZE, prefix,
              f"Chip level {level}: {shape_name} body, tier {tier + 1}.")
    unit = outline_fn()
    body_pts = place(unit)
    body_d = path_of(body_pts)
    face_d = path_of(place(unit, FACE))

    if gold:
        body_light, body_mid, body_dark = GOLD_LIGHT, GOLD, GOLD_DARK
        face_light, face_mid, face_dark = shade(hue, 0.02), shade(hue, -0.16), shade(hue, -0.34)
        edge = shade(GOLD_DARK, -0.12)
    else:
        body_light, body_mid, body_dark = shade(hue, 0.16), hue, shade(hue, -0.2)
        face_light, face_mid, face_dark = shade(hue, 0.24), shade(hue, 0.06), shade(hue, -0.08)
        edge = shade(hue, -0.3)
    ink = mix(shade(face_dark if gold else hue, -0.34, -0.2), NAVY_DEEP, 0.45)

    # Halo, and for the gold tier rays, behind everything; both fade out before the sprite's edge.
    if tier >= 3:
        halo = mix(hue, GOLD_LIGHT, 0.45) if gold else shade(hue, 0.1)
        glow = svg.radial("glow", [(0, halo, 0.95), (0.5, halo, 0.6), (0.78, halo, 0.22), (1, halo, 0)],
                          cx=CX, cy=CY, r=61, user=True)
        svg.add(f'<circle cx="{n(CX)}" cy="{n(CY)}" r="61" fill="{glow}"/>')
    if gold:
        rays = []
        for k in range(12):
            a0, a1 = math.radians(k * 30 - 95), math.radians(k * 30 - 85)
            rays.append(path_of([(CX, CY), (CX + 59 * math.cos(a0), CY + 59 * math.sin(a0)),
                                 (CX + 59 * math.cos(a1), CY + 59 * math.sin(a1))]))
        ray_fill = svg.radial("rays", [(0, GOLD_LIGHT, 0.9), (0.7, GOLD_LIGHT, 0.35), (1, GOLD_LIGHT, 0)],
                              cx=CX, cy=CY, r=59, user=True)
        svg.add(f'<path d="{" ".join(rays)}" fill="{ray_fill}"/>')

    bottom = max(y for _, y in body_pts) + DEPTH
    width = max(x for x, _ in body_pts) - min(x for x, _ in body_pts)
    soft_shadow(svg, CX, min(bottom + 3, 118), width * 0.5, 8.5, 0.5)

    # Pins sit under the body; silver on the plain tiers, gold from the gems on.
    pins = pin_rects(pin_kind)
    if pins:
        metal_light, metal, metal_dark = ((GOLD_LIGHT, GOLD, GOLD_DARK) if tier >= 2
                                          else (SILVER_LIGHT, SILVER, SILVER_DARK))
        pin_fill = svg.linear("pin", [(0, metal_light), (0.55, metal), (1, metal_dark)], 0, 0, 1, 1)
        parts_dark, parts = [], []
        for x, y, w, h, rot in pins:
            turn = f' transform="rotate({n(rot)} {n(CX)} {n(CY)})"' if rot else ""
            rr = n(min(w, h) * 0.35)
            parts_dark.append(f'<rect x="{n(x)}" y="{n(y + 2.5)}" width="{n(w)}" height="{n(h)}" rx="{rr}"{turn}/>')
            parts.append(f'<rect x="{n(x)}" y="{n(y)}" width="{n(w)}" height="{n(h)}" rx="{rr}"{turn}/>')
        svg.add(f'<g fill="{metal_dark}">{"".join(parts_dark)}</g>')
        svg.add(f'<g fill="{pin_fill}" stroke="{metal_dark}" stroke-width="1">{"".join(parts)}</g>')

    # The body: its darker side first, then the lit top.
    svg.add(f'<path d="{body_d}" transform="translate(0 {n(DEPTH)})" fill="{shade(body_dark, -0.1)}"/>')
    body_fill = svg.linear("body", [(0, body_light), (0.5, body_mid), (1, body_dark)], 0.2, 0, 0.8, 1)
    svg.add(f'<path d="{body_d}" fill="{body_fill}" stroke="{edge}" stroke-width="1.5" stroke-linejoin="round"/>')

    # The face plate, sunk a little into the body: a dark lip on its top edge, a light one at the bottom.
    svg.add(f'<path d="{face_d}" transform="translate(0 1.5)" fill="{shade(body_light, 0.1)}" opacity="0.8"/>')
    svg.add(f'<path d="{face_d}" transform="translate(0 -1.5)" fill="{shade(body_dark, -0.08)}" opacity="0.7"/>')
    if level == LEVELS:
        # The last level: a prism face that holds every colour of the wheel.
        stops = [(k / 5, shade(c, -0.08, 0.1)) for k, c in
                 enumerate(["#FF6F91", "#FFB547", "#7BD650", "#3FCFE6", "#5AA9FF", "#B487FF"])]
        face_fill = svg.linear("face", stops, 0.1, 0, 0.9, 1)
    elif gold or tier >= 3:
        face_fill = svg.radial("face", [(0, face_light), (0.55, face_mid), (1, face_dark)],
                               cx=0.5, cy=0.5, r=0.62, fx=0.38, fy=0.3)
    else:
        face_fill = svg.linear("face", [(0, face_light), (1, face_dark)], 0.25, 0, 0.75, 1)
    svg.add(f'<path d="{face_d}" fill="{face_fill}"/>')

    # The face's gloss, kept inside the face.
    gloss_clip = svg.clip("faceclip", face_d)
    gloss = svg.linear("gloss", [(0, "#FFFFFF", 0.55), (1, "#FFFFFF", 0)], 0, 0, 0.3, 1)
    svg.add(f'<g clip-path="{gloss_clip}"><ellipse cx="{n(CX - 0.22 * R)}" cy="{n(CY - 0.62 * R)}" '
            f'rx="{n(0.95 * R)}" ry="{n(0.5 * R)}" fill="{gloss}"/></g>')

    # Tier two on: a ring inset along the outline, with four pads where traces would meet it.
    if tier >= 1:
        ring_pts = place(unit, RING)
        ring_colour = GOLD_LIGHT if gold else "#FFFFFF"
        svg.add(f'<path d="{path_of(place(unit, RING, dy=1.2))}" fill="none" stroke="{edge}" '
                f'stroke-width="3" opacity="0.45"/>')
        svg.add(f'<path d="{path_of(ring_pts)}" fill="none" stroke="{ring_colour}" stroke-width="2.6" '
                f'opacity="0.85"/>')
        pads = []
        for a in (45, 135, 225, 315):
            ang = math.radians(a)
            d = ray_extent(unit, ang) * RING * R
            pads.append(f'<circle cx="{n(CX + d * math.cos(ang))}" cy="{n(CY + d * math.sin(ang))}" r="2.8"/>')
        svg.add(f'<g fill="{ring_colour}" stroke="{edge}" stroke-width="1">{"".join(pads)}</g>')

    # Tier three on: four cabochon gems on the rim.
    if tier >= 2:
        gem_r = 5.2 if tier == 2 else 6.0
        gem_fill = svg.radial("gem", [(0, shade(gem_hue, 0.3)), (0.45, gem_hue), (1, shade(gem_hue, -0.25))],
                              cx=0.5, cy=0.5, r=0.55, fx=0.35, fy=0.3)
        setting = GOLD if gold else SILVER_LIGHT
        for a in gem_angles:
            ang = math.radians(a)
            d = ray_extent(unit, ang) * (FACE + 1) / 2 * R
            gx, gy = CX + d * math.cos(ang), CY + d * math.sin(ang)
            svg.add(f'<circle cx="{n(gx)}" cy="{n(gy + 1.2)}" r="{n(gem_r + 1.6)}" fill="{edge}" opacity="0.6"/>')
            svg.add(f'<circle cx="{n(gx)}" cy="{n(gy)}" r="{n(gem_r + 1.4)}" fill="{setting}"/>')
            svg.add(f'<circle cx="{n(gx)}" cy="{n(gy)}" r="{n(gem_r)}" fill="{gem_fill}"/>')
            svg.add(f'<circle cx="{n(gx - gem_r * 0.35)}" cy="{n(gy - gem_r * 0.38)}" r="{n(gem_r * 0.3)}" '
                    f'fill="#FFFFFF" opacity="0.9"/>')

    # The number: a shadow, a dark outline, white on top.
    digits = str(level)
    size = 54 if len(digits) == 1 else 43
    if shape_name in ("dip",) and len(digits) == 2:
        size = 41
    baseline = CY + size * 0.364
    common = f'x="{n(CX)}" text-anchor="middle" {FONT} font-size="{size}"'
    svg.add(f'<text {common} y="{n(baseline + 3)}" fill="{NAVY_DEEP}" fill-opacity="0.45" stroke="{NAVY_DEEP}" '
            f'stroke-opacity="0.45" stroke-width="6" stroke-linejoin="round">{digits}</text>')
    svg.add(f'<text {common} y="{n(baseline)}" fill="{ink}" stroke="{ink}" stroke-width="6.5" '
            f'stroke-linejoin="round">{digits}</text>')
    number_fill = svg.linear("digits", [(0, "#FFFFFF"), (1, GOLD_LIGHT if gold else "#E4ECF7")])
    svg.add(f'<text {common} y="{n(baseline)}" fill="{number_fill}">{digits}</text>')

    # Tier five: sparkles, each level its own set of four.
    if gold:
        first = (level - 33) % len(SPARKLE_SPOTS)
        for k in range(4):
            x, y, s = SPARKLE_SPOTS[(first + 3 * k) % len(SPARKLE_SPOTS)]
            svg.add(sparkle(x, y, s + 1.5, GOLD, 0.6))
            svg.add(sparkle(x, y, s, "#FFFFFF"))
    return svg


# ---------------------------------------------------------------- board art

def rounded_rect(x, y, w, h, r, **attrs):
    extra = "".join(f' {k.replace("_", "-")}="{v}"' for k, v in attrs.items())
    return f'<rect x="{n(x)}" y="{n(y)}" width="{n(w)}" height="{n(h)}" rx="{n(r)}"{extra}/>'


def socket(svg, tint=None, tint_amount=0.0):
    """The sunken square every slot-like tile is built on."""
    base = mix("#232A4E", tint, tint_amount) if tint else "#232A4E"
    floor = svg.linear("floor", [(0, shade(base, -0.07)), (1, shade(base, 0.02))])
    svg.add(rounded_rect(8, 9, 124, 124, 24, fill=shade(base, 0.1), opacity="0.55"))  # lower lip catches light
    svg.add(rounded_rect(8, 7, 124, 124, 24, fill=floor))
    # Shade along the top inner edge: the floor lies lower than the board.
    svg.add(f'<path d="M32 7 H108 A24 24 0 0 1 132 31 V36 A24 24 0 0 0 108 14 H32 A24 24 0 0 0 8 36 V31 '
            f'A24 24 0 0 1 32 7 Z" fill="{NAVY_DEEP}" opacity="0.55"/>')
    return base


def slot():
    svg = Svg(SLOT_SIZE, SLOT_SIZE, "", "An empty slot: a shallow socket, quiet so the chips stand out.")
    base = socket(svg)
    line = shade(base, 0.12)
    svg.add(rounded_rect(26, 25, 88, 88, 14, fill="none", stroke=line, stroke_width="2", opacity="0.7"))
    dots = "".join(f'<circle cx="{x}" cy="{y}" r="3"/>' for x, y in ((22, 21), (118, 21), (22, 117), (118, 117)))
    svg.add(f'<g fill="{line}" opacity="0.8">{dots}</g>')
    # Short marks on each side where a chip's pins would rest.
    marks = []
    for k in (-16, 0, 16):
        marks.append(f'<rect x="{67 + k}" y="17" width="6" height="4" rx="2"/>')
        marks.append(f'<rect x="{67 + k}" y="117" width="6" height="4" rx="2"/>')
        marks.append(f'<rect x="16" y="{66 + k}" width="4" height="6" rx="2"/>')
        marks.append(f'<rect x="120" y="{66 + k}" width="4" height="6" rx="2"/>')
    svg.add(f'<g fill="{line}" opacity="0.6">{"".join(marks)}</g>')
    return svg


def slot_outline():
    svg = Svg(SLOT_SIZE, SLOT_SIZE, "", "The highlight ring around the slot a dragged chip would land in.")
    svg.add(rounded_rect(6, 6, 128, 128, 26, fill="none", stroke=TEAL, stroke_width="10", opacity="0.25"))
    svg.add(rounded_rect(8, 8, 124, 124, 24, fill="none", stroke=TEAL, stroke_width="5"))
    svg.add(rounded_rect(10, 10, 120, 120, 22, fill="none", stroke="#B8F5DF", stroke_width="1.5",
                         opacity="0.8"))
    # Bright corner brackets, drawn over the ring.
    brackets = []
    for sx, sy in ((1, 1), (-1, 1), (1, -1), (-1, -1)):
        x0 = 70 - sx * 62
        y0 = 70 - sy * 62
        brackets.append(f'<path d="M{x0} {y0 + sy * 34} V{y0 + sy * 24} A{24} {24} 0 0 {1 if sx == sy else 0} '
                        f'{x0 + sx * 24} {y0} H{x0 + sx * 34}"/>')
    svg.add(f'<g fill="none" stroke="#E6FFF6" stroke-width="5" stroke-linecap="round">{"".join(brackets)}</g>')
    return svg


def slot_hover():
    svg = Svg(SLOT_SIZE, SLOT_SIZE, "", "A soft glow under the slot the finger is over.")
    blur = svg.blur("soft", 9)
    fill = svg.radial("glow", [(0, "#B8F5DF", 0.95), (0.6, TEAL, 0.8), (1, TEAL, 0.45)])
    svg.add(f'<g filter="{blur}">{rounded_rect(26, 26, 88, 88, 26, fill=fill)}</g>')
    svg.add(rounded_rect(20, 20, 100, 100, 24, fill="none", stroke="#E6FFF6", stroke_width="2", opacity="0.5"))
    return svg


def padlock(svg, cx, cy, scale=1.0):
    s = scale
    body = svg.linear("lock", [(0, "#FFD98A"), (0.5, AMBER), (1, "#D98A1E")], 0.2, 0, 0.8, 1)
    shackle = svg.linear("shackle", [(0, SILVER_LIGHT), (1, SILVER_DARK)], 0, 0, 1, 1)
    svg.add(f'<path d="M{n(cx - 15 * s)} {n(cy + 2 * s)} V{n(cy - 12 * s)} A{n(15 * s)} {n(15 * s)} 0 0 1 '
            f'{n(cx + 15 * s)} {n(cy - 12 * s)} V{n(cy + 2 * s)}" fill="none" stroke="{SILVER_DARK}" '
            f'stroke-width="{n(9 * s)}" stroke-linecap="round"/>')
    svg.add(f'<path d="M{n(cx - 15 * s)} {n(cy + 2 * s)} V{n(cy - 12 * s)} A{n(15 * s)} {n(15 * s)} 0 0 1 '
            f'{n(cx + 15 * s)} {n(cy - 12 * s)} V{n(cy + 2 * s)}" fill="none" stroke="{shackle}" '
            f'stroke-width="{n(6 * s)}" stroke-linecap="round"/>')
    svg.add(rounded_rect(cx - 24 * s, cy - 2 * s + 4 * s, 48 * s, 38 * s, 9 * s, fill="#A8660F"))
    svg.add(rounded_rect(cx - 24 * s, cy - 2 * s, 48 * s, 38 * s, 9 * s, fill=body, stroke="#B8741A",
                         stroke_width=n(1.5 * s)))
    svg.add(rounded_rect(cx - 19 * s, cy + 1 * s, 38 * s, 6 * s, 3 * s, fill="#FFFFFF", opacity="0.45"))
    svg.add(f'<path d="M{n(cx)} {n(cy + 9 * s)} m{n(-5 * s)} 0 a{n(5 * s)} {n(5 * s)} 0 1 1 {n(10 * s)} 0 '
            f'a{n(5 * s)} {n(5 * s)} 0 0 1 {n(-2.5 * s)} {n(4.3 * s)} v{n(8 * s)} h{n(-5 * s)} v{n(-8 * s)} '
            f'a{n(5 * s)} {n(5 * s)} 0 0 1 {n(-2.5 * s)} {n(-4.3 * s)} Z" fill="#6B3F0A"/>')


def locked_slot():
    svg = Svg(SLOT_SIZE, SLOT_SIZE, "", "A locked slot: a hatched cover plate with a padlock.")
    base = "#2C2F52"
    svg.add(rounded_rect(6, 10, 128, 126, 24, fill=NAVY_DEEP, opacity="0.6"))
    plate = svg.linear("plate", [(0, shade(base, 0.08)), (1, shade(base, -0.04))])
    svg.add(rounded_rect(6, 6, 128, 126, 24, fill=plate, stroke=shade(base, -0.08), stroke_width="2"))
    hatch_clip = svg.clip("hatch", "M30 14 H110 A16 16 0 0 1 126 30 V108 A16 16 0 0 1 110 124 H30 "
                                   "A16 16 0 0 1 14 108 V30 A16 16 0 0 1 30 14 Z")
    stripes = "".join(f'<path d="M{x} 130 L{x + 120} 10" />' for x in range(-120, 140, 22))
    svg.add(f'<g clip-path="{hatch_clip}" stroke="{shade(base, 0.1)}" stroke-width="8" opacity="0.55">'
            f"{stripes}</g>")
    svg.add(rounded_rect(14, 14, 112, 110, 16, fill="none", stroke=shade(base, 0.16), stroke_width="2",
                         opacity="0.8"))
    svg.add(rounded_rect(30, 9, 80, 5, 2.5, fill="#FFFFFF", opacity="0.12"))
    bolts = "".join(f'<circle cx="{x}" cy="{y}" r="4"/>' for x, y in ((22, 22), (118, 22), (22, 116), (118, 116)))
    svg.add(f'<g fill="{shade(base, 0.2)}" stroke="{shade(base, -0.1)}" stroke-width="1.5">{bolts}</g>')
    soft_shadow(svg, 70, 110, 30, 6, 0.5, "lockshadow")
    padlock(svg, 70, 70, 1.0)
    return svg


def trash():
    svg = Svg(SLOT_SIZE, SLOT_SIZE, "", "The trash slot: a chip dropped here is gone.")
    socket(svg, ROSE, 0.22)
    svg.add(rounded_rect(10, 9, 120, 120, 22, fill="none", stroke=ROSE, stroke_width="3", opacity="0.7",
                         stroke_dasharray="10 7"))
    soft_shadow(svg, 70, 112, 30, 6, 0.55, "binshadow")
    can = svg.linear("can", [(0, "#FFC2D1"), (0.5, ROSE), (1, "#C9456A")], 0, 0, 1, 0.3)
    dark = "#8E2A4A"
    # The bin: a tapered can, ribs, and a lid with a handle.
    svg.add(f'<path d="M41 50 H99 L93 112 A6 6 0 0 1 87 117 H53 A6 6 0 0 1 47 112 Z" fill="{dark}" '
            f'transform="translate(0 3)"/>')
    svg.add(f'<path d="M41 50 H99 L93 112 A6 6 0 0 1 87 117 H53 A6 6 0 0 1 47 112 Z" fill="{can}" '
            f'stroke="{dark}" stroke-width="2"/>')
    svg.add(f'<g stroke="{dark}" stroke-width="5" stroke-linecap="round" opacity="0.75">'
            f'<path d="M57 62 L59 104"/><path d="M70 62 V104"/><path d="M83 62 L81 104"/></g>')
    svg.add('<path d="M47 58 H60 L58 108" fill="none" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round" '
            'opacity="0.35"/>')
    svg.add(f'<path d="M60 34 A4 4 0 0 1 64 30 H76 A4 4 0 0 1 80 34 V40 H74 V36 H66 V40 H60 Z" fill="{CREAM}" '
            f'stroke="{dark}" stroke-width="2"/>')
    svg.add(rounded_rect(34, 38, 72, 13, 6.5, fill=dark, transform="translate(0 3)"))
    svg.add(rounded_rect(34, 38, 72, 13, 6.5, fill=CREAM, stroke=dark, stroke_width="2"))
    svg.add(rounded_rect(40, 41, 40, 3.5, 1.75, fill="#FFFFFF", opacity="0.8"))
    return svg


BOXES = {
    # name: body colours (light, mid, dark), ribbon colours (light, mid, dark), description
    "box": (("#9CCBFF", BLUE, "#2F6FC0"), ("#FFE0A3", AMBER, "#C98118"),
            "a chip dropped onto the board comes in it"),
    "box_purchased": (("#FFB3C6", ROSE, "#C23E66"), (GOLD_LIGHT, GOLD, GOLD_DARK),
                      "a bought chip comes in it"),
}


def bow(svg, cx, cy, ribbon, scale=1.0):
    light, mid, dark = ribbon
    loop = svg.linear("loop", [(0, light), (1, dark)], 0, 0, 1, 1)

    def p(x, y):
        return f"{n(cx + x * scale)} {n(cy + y * scale)}"

    for side in (-1, 1):
        svg.add(f'<path d="M{p(0, 0)} C{p(side * 10, -20)} {p(side * 30, -15)} {p(side * 23, -3)} '
                f'C{p(side * 18, 3)} {p(side * 8, 2)} {p(0, 0)} Z" fill="{loop}" stroke="{dark}" stroke-width="2" '
                f'stroke-linejoin="round"/>')
    svg.add(f'<path d="M{p(-5, -7)} C{p(-11, -12)} {p(-18, -11)} {p(-18, -6)}" fill="none" stroke="#FFFFFF" '
            f'stroke-width="2.5" stroke-linecap="round" opacity="0.6"/>')
    svg.add(f'<ellipse cx="{n(cx)}" cy="{n(cy - scale)}" rx="{n(7 * scale)}" ry="{n(6 * scale)}" fill="{mid}" '
            f'stroke="{dark}" stroke-width="2"/>')


# The box hides a whole chip body with its pins; only the halo of the glowing tiers shows around it.
BOX_BODY = (14, 40, 100, 74)   # x, y, width, height of the front
BOX_LID = (8, 13, 112, 30)     # the lid is wider, so it reads as a lid
BOX_BOW = (64, 14)


def box_body(svg, body, ribbon):
    light, mid, dark = body
    r_light, r_mid, r_dark = ribbon
    x, y, w, h = BOX_BODY
    front = svg.linear("front", [(0, light), (0.45, mid), (1, dark)], 0.1, 0, 0.9, 1)
    svg.add(rounded_rect(x, y, w, h, 10, fill=shade(dark, -0.1), transform="translate(0 4)"))
    svg.add(rounded_rect(x, y, w, h, 10, fill=front, stroke=shade(dark, -0.1), stroke_width="2"))
    # Plank seams across the front.
    svg.add(f'<g stroke="{shade(dark, -0.05)}" stroke-width="2" opacity="0.45">'
            f'<path d="M{x + 4} {y + 22} H{x + w - 4}"/><path d="M{x + 4} {y + 45} H{x + w - 4}"/></g>')
    ribbon_fill = svg.linear("ribbon", [(0, r_light), (0.5, r_mid), (1, r_dark)], 0, 0, 1, 0)
    svg.add(f'<rect x="55" y="{y}" width="18" height="{h}" fill="{ribbon_fill}" stroke="{r_dark}" '
            f'stroke-width="1.5"/>')
    svg.add(f'<rect x="58" y="{y + 2}" width="4" height="{h - 4}" fill="#FFFFFF" opacity="0.4"/>')


def box_lid(svg, body, ribbon, dx=0.0, dy=0.0, tilt=0.0, with_bow=True):
    light, mid, dark = body
    r_light, r_mid, r_dark = ribbon
    x, y, w, h = BOX_LID
    lid = svg.linear("lid", [(0, shade(light, 0.06)), (1, mid)], 0, 0, 0, 1)
    ribbon_fill = svg.linear("lidribbon", [(0, r_light), (0.5, r_mid), (1, r_dark)], 0, 0, 1, 0)
    turn = (f' transform="translate({n(dx)} {n(dy)}) rotate({n(tilt)} {n(x + w / 2)} {n(y + h / 2)})"'
            if (dx or dy or tilt) else "")
    svg.add(f"<g{turn}>")
    svg.add(rounded_rect(x, y, w, h, 8, fill=shade(dark, -0.1), transform="translate(0 4)"))
    svg.add(rounded_rect(x, y, w, h, 8, fill=lid, stroke=shade(dark, -0.1), stroke_width="2"))
    svg.add(rounded_rect(x + 5, y + 3, w - 10, 5, 2.5, fill="#FFFFFF", opacity="0.45"))
    svg.add(f'<rect x="53" y="{y}" width="22" height="{h}" fill="{ribbon_fill}" stroke="{r_dark}" '
            f'stroke-width="1.5"/>')
    svg.add(f'<rect x="56" y="{y + 2}" width="5" height="{h - 4}" fill="#FFFFFF" opacity="0.45"/>')
    if with_bow:
        bow(svg, BOX_BOW[0], BOX_BOW[1], ribbon, 0.9)
    svg.add("</g>")


def box(name):
    body, ribbon, what = BOXES[name]
    svg = Svg(CHIP_SIZE, CHIP_SIZE, "", f"A packed chip: the box {what}; a tap opens it. "
                                        "It covers a whole chip.")
    soft_shadow(svg, 64, 119, 54, 8, 0.55)
    box_body(svg, body, ribbon)
    box_lid(svg, body, ribbon)
    return svg


def box_open(name):
    body, ribbon, what = BOXES[name]
    svg = Svg(CHIP_SIZE, CHIP_SIZE, "", f"The box {what}, bursting open: the bow undone, the lid up, "
                                        "light pouring out.")
    top = BOX_BODY[1]
    # The burst fades out before the sprite's edge, so nothing is cut off.
    glow = svg.radial("burst", [(0, "#FFFFFF", 1), (0.35, GOLD_LIGHT, 0.85), (1, GOLD_LIGHT, 0)],
                      cx=64, cy=top, r=top - 1, user=True)
    rays = []
    for k in range(9):
        a = math.radians(-90 + (k - 4) * 19)
        a0, a1 = a - math.radians(5), a + math.radians(5)
        rays.append(path_of([(64, top), (64 + 60 * math.cos(a0), top + 60 * math.sin(a0)),
                             (64 + 60 * math.cos(a1), top + 60 * math.sin(a1))]))
    svg.add(f'<circle cx="64" cy="{top}" r="{top - 1}" fill="{glow}"/>')
    svg.add(f'<path d="{" ".join(rays)}" fill="{glow}"/>')
    soft_shadow(svg, 64, 119, 54, 8, 0.55)
    box_body(svg, body, ribbon)
    # The opening, lit from inside.
    inside = svg.linear("inside", [(0, "#FFFFFF"), (1, GOLD_LIGHT)])
    x, _, w, _ = BOX_BODY
    svg.add(f'<path d="M{x + 2} {top} H{x + w - 2} L{x + w - 8} {top + 9} H{x + 8} Z" fill="{inside}"/>')
    box_lid(svg, body, ribbon, dx=-4, dy=-7, tilt=-5, with_bow=False)
    for sx, sy, s in ((108, 12, 6.5), (20, 70, 5), (112, 62, 4.5), (34, 8, 4)):
        svg.add(sparkle(sx, sy, s + 1.2, GOLD, 0.6))
        svg.add(sparkle(sx, sy, s, "#FFFFFF"))
    return svg


def board_bg():
    w, h = 720, 900
    svg = Svg(w, h, "", "The board's backplate, with faint circuit traces.", hints='data-slice="56 56 56 56"')
    plate = svg.linear("plate", [(0, "#283057"), (1, "#1E2446")])
    svg.add(rounded_rect(0, 10, w, h - 10, 48, fill="#12162E"))
    svg.add(rounded_rect(0, 0, w, h - 10, 48, fill=plate))
    clip = svg.clip("inside", f"M60 12 H{w - 60} A48 48 0 0 1 {w - 12} 60 V{h - 70} A48 48 0 0 1 {w - 60} {h - 22} "
                              f"H60 A48 48 0 0 1 12 {h - 70} V60 A48 48 0 0 1 60 12 Z")
    # Traces on a 40 px lattice: every one steps right or down with a single diagonal jog and ends on a pad.
    # A small linear congruential generator keeps the layout the same on every machine.
    state = 20240611
    def rand():
        nonlocal state
        state = (state * 1103515245 + 12345) % 2147483648
        return state / 2147483648
    traces, pads = [], []
    for _ in range(46):
        x = 40 + int(rand() * 16) * 40
        y = 40 + int(rand() * 20) * 40
        pts = [(x, y)]
        for _ in range(1 + int(rand() * 3)):
            step = 40 * (1 + int(rand() * 3))
            if rand() < 0.5:
                x += step if rand() < 0.5 else -step
            else:
                y += step
            pts.append((x, y))
        jog = 20 if rand() < 0.5 else -20
        x += jog
        y += 20
        pts.append((x, y))
        traces.append("M" + " L".join(f"{px} {py}" for px, py in pts))
        pads.append((pts[0], 5))
        pads.append(((x, y), 6.5))
    svg.add(f'<g clip-path="{clip}">')
    svg.add(f'<path d="{" ".join(traces)}" fill="none" stroke="#3A4475" stroke-width="3" '
            f'stroke-linecap="round" stroke-linejoin="round" opacity="0.55"/>')
    ring = "".join(f'<circle cx="{px}" cy="{py}" r="{r}"/>' for (px, py), r in pads)
    svg.add(f'<g fill="#1E2446" stroke="#3A4475" stroke-width="3" opacity="0.7">{ring}</g>')
    dots = "".join(f'<circle cx="{x}" cy="{y}" r="1.6"/>' for x in range(20, w, 40) for y in range(20, h, 40))
    svg.add(f'<g fill="#3A4475" opacity="0.5">{dots}</g>')
    svg.add("</g>")
    svg.add(rounded_rect(3, 3, w - 6, h - 16, 45, fill="none", stroke="#3C4680", stroke_width="3", opacity="0.8"))
    svg.add(rounded_rect(48, 10, w - 96, 8, 4, fill="#FFFFFF", opacity="0.08"))
    return svg


def new_badge():
    svg = Svg(80, 80, "", "Marks something new: a star burst around a white star, no text.")
    soft_shadow(svg, 40, 72, 26, 5, 0.45)
    burst = svg.radial("burst", [(0, "#FF9BB4"), (0.6, ROSE), (1, "#D9466E")], fx=0.38, fy=0.32)
    pts = star_points(40, 38, 36, 28, 14)
    svg.add(f'<path d="{path_of(pts)}" fill="#A32D52" transform="translate(0 3)"/>')
    svg.add(f'<path d="{path_of(pts)}" fill="{burst}" stroke="#A32D52" stroke-width="2" stroke-linejoin="round"/>')
    svg.add(f'<circle cx="40" cy="38" r="22" fill="none" stroke="{GOLD_LIGHT}" stroke-width="2.5" opacity="0.9"/>')
    star = svg.linear("star", [(0, "#FFFFFF"), (1, GOLD_LIGHT)])
    inner = star_points(40, 39, 17, 7.2, 5)
    svg.add(f'<path d="{path_of(inner)}" fill="{GOLD_DARK}" transform="translate(0 2)" stroke="{GOLD_DARK}" '
            f'stroke-width="3" stroke-linejoin="round"/>')
    svg.add(f'<path d="{path_of(inner)}" fill="{star}" stroke="#FFFFFF" stroke-width="1.5" stroke-linejoin="round"/>')
    svg.add(sparkle(64, 14, 6, "#FFFFFF"))
    return svg


# ---------------------------------------------------------------- output

def all_art():
    """Every file this script owns: path below the art folder -> Svg."""
    art = {}
    for level in range(1, LEVELS + 1):
        art[f"chips/chip_{level:02d}.svg"] = chip(level)
    art["board/slot.svg"] = slot()
    art["board/slot_outline.svg"] = slot_outline()
    art["board/slot_hover.svg"] = slot_hover()
    art["board/locked_slot.svg"] = locked_slot()
    art["board/trash.svg"] = trash()
    art["board/box.svg"] = box("box")
    art["board/box_open.svg"] = box_open("box")
    art["board/box_purchased.svg"] = box("box_purchased")
    art["board/box_purchased_open.svg"] = box_open("box_purchased")
    art["board/board_bg.svg"] = board_bg()
    art["board/new_badge.svg"] = new_badge()
    return art


def contact_sheet(art):
    """All sprites on one page: the chips at full size and at 64 px, then the board pieces."""
    cell, small = 136, 68
    cols = 8
    rows = (LEVELS + cols - 1) // cols
    width = cols * cell + 24
    parts = []
    y = 12
    # Full size, on the board's colour, with each chip's inner art inlined under its own id prefix.
    for i in range(LEVELS):
        level = i + 1
        x, yy = 12 + (i % cols) * cell, y + (i // cols) * cell
        doc = chip(level, prefix=f"c{level:02d}")
        parts.append(f'<rect x="{x}" y="{yy}" width="{cell - 4}" height="{cell - 4}" rx="14" fill="#232A4E"/>')
        parts.append(f'<svg x="{x + 2}" y="{yy + 2}" width="128" height="128" viewBox="0 0 128 128">'
                     f"{doc.inner()}</svg>")
    y += rows * cell + 12
    for i in range(LEVELS):
        level = i + 1
        x, yy = 12 + (i % 16) * small, y + (i // 16) * small
        doc = chip(level, prefix=f"s{level:02d}")
        parts.append(f'<svg x="{x}" y="{yy}" width="64" height="64" viewBox="0 0 128 128">{doc.inner()}</svg>')
    y += (LEVELS + 15) // 16 * small + 12
    x = 12
    for name in ("slot", "slot_outline", "slot_hover", "locked_slot", "trash", "box", "box_open",
                 "box_purchased", "box_purchased_open", "new_badge"):
        doc = art[f"board/{name}.svg"]
        # Board pieces have unprefixed ids; give them one so they do not clash on the sheet.
        inner = doc.inner().replace('id="', f'id="{name}-').replace("url(#", f"url(#{name}-")
        if x + doc.width > width:
            x, y = 12, y + 152
        parts.append(f'<rect x="{x}" y="{y}" width="{doc.width}" height="{doc.height}" fill="#1E2446"/>')
        parts.append(f'<svg x="{x}" y="{y}" width="{doc.width}" height="{doc.height}" '
                     f'viewBox="0 0 {doc.width} {doc.height}">{inner}</svg>')
        x += doc.width + 12
    y += 152
    height = y + 12
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n<rect width="{width}" height="{height}" fill="#1B2140"/>\n'
            + "\n".join(parts) + "\n</svg>\n")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--out", default=os.path.join(here, "..", "content", "art"),
                        help="the art folder to write into")
    parser.add_argument("--check", action="store_true", help="compare with the files on disk, write nothing")
    parser.add_argument("--sheet", help="also write a contact sheet SVG to this path")
    args = parser.parse_args()

    art = all_art()
    stale = write_or_check(args.out, {rel: doc.text() for rel, doc in art.items()}, args.check)
    if args.sheet:
        with open(args.sheet, "w", encoding="utf-8", newline="\n") as f:
            f.write(contact_sheet(art))
    if stale:
        print("out of date (run scripts/make_chip_art.py): " + ", ".join(stale), file=sys.stderr)
        return 1
    print(f"{len(art)} files {'checked' if args.check else 'written'} under {os.path.normpath(args.out)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
