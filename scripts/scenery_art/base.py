"""The sceneries' shared ground: the screen, the palette, numbers, SVG shapes and the document."""
import math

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
