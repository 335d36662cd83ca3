#!/usr/bin/env python3
"""Draws the art of Piggy Rescue, the ball-throwing minigame, as SVG under minigame/.

The play field's backdrop (a farm at dusk behind a workshop yard), the level pieces (walls, ramps,
moving platforms, bumpers, the pig pens that are the goals, the spike strips that lose a ball), the
launcher and its ball, and the small icons of the minigame's pages (pig, energy, clock, the
advertisement mark). Pieces that the levels stretch to any size (walls, ramps, movers) are plain
lit blocks that stretch well; the spike strip is a tile the scene repeats along a destroyer.

Same style as the rest of the game: flat shapes with a few gradients, light from the top left, a
darker lower side on every raised piece, the game's palette. Fixed tables only, so every run writes
the same bytes.

usage: make_minigame_art.py [--out ART_DIR] [--check]
"""
import argparse
import math
import os
import sys

from artfiles import write_or_check
from svgcolour import n, shade

NAVY = "#1B2140"
TEAL = "#3DDBA4"
AMBER = "#FFB547"
BLUE = "#5AA9FF"
ROSE = "#FF6F91"
VIOLET = "#C38FFF"
CREAM = "#F4F1E8"
GOLD = "#FFC24D"
PIG = "#FFB3C4"
PIG_DARK = "#E97E9A"
WOOD = "#C98A4B"


def svg(width, height, body, hints="", comment=""):
    head = f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="0 0 {width} {height}"'
    if hints:
        head += " " + hints
    text = head + ">\n"
    if comment:
        text += f"<!-- {comment} -->\n"
    return text + body + "</svg>\n"


def linear(name, stops, x2=0, y2=1):
    parts = "".join(f'<stop offset="{n(o)}" stop-color="{c}"/>' for o, c in stops)
    return f'<linearGradient id="{name}" x1="0" y1="0" x2="{n(x2)}" y2="{n(y2)}">{parts}</linearGradient>'


def block(colour, comment):
    """A lit block that stretches to any size: face gradient, a bright top lip, a dark lower side."""
    body = (f"<defs>{linear('face', [(0, shade(colour, 0.08)), (1, shade(colour, -0.1))])}</defs>\n"
            f'<rect width="100" height="100" fill="{shade(colour, -0.25)}"/>\n'
            f'<rect width="100" height="84" fill="url(#face)"/>\n'
            f'<rect width="100" height="10" fill="{shade(colour, 0.22)}"/>\n'
            f'<rect y="84" width="100" height="4" fill="{shade(colour, -0.35)}" opacity="0.6"/>\n')
    return svg(100, 100, body, comment=comment)


def mover():
    stripes = "".join(f'<path d="M{x} 14 L{x + 12} 14 L{x - 2} 84 L{x - 14} 84 Z" fill="{NAVY}" opacity="0.55"/>'
                      for x in range(8, 120, 26))
    body = (f"<defs>{linear('face', [(0, shade(AMBER, 0.06)), (1, shade(AMBER, -0.12))])}"
            f'<clipPath id="c"><rect width="100" height="84"/></clipPath></defs>\n'
            f'<rect width="100" height="100" fill="{shade(AMBER, -0.28)}"/>\n'
            f'<rect width="100" height="84" fill="url(#face)"/>\n'
            f'<g clip-path="url(#c)">{stripes}</g>\n'
            f'<rect width="100" height="10" fill="{shade(AMBER, 0.2)}"/>\n')
    return svg(100, 100, body, comment="a moving platform: amber with hazard stripes")


def spikes():
    teeth = "".join(f'<path d="M{x} 22 L{x + 12.5} 2 L{x + 25} 22 Z" fill="url(#steel)"/>'
                    f'<path d="M{x + 12.5} 2 L{x + 25} 22 L{x + 12.5} 22 Z" fill="{shade("#C9D1EC", -0.25)}"/>'
                    for x in range(0, 100, 25))
    body = (f"<defs>{linear('steel', [(0, '#FFFFFF'), (1, '#AEB6D3')])}"
            f"{linear('base', [(0, shade(ROSE, -0.05)), (1, shade(ROSE, -0.3))])}</defs>\n"
            f"{teeth}\n"
            f'<rect y="20" width="100" height="10" rx="2" fill="url(#base)"/>\n'
            f'<rect y="20" width="100" height="2.5" fill="{shade(ROSE, 0.15)}"/>\n')
    return svg(100, 30, body, comment="one tile of a spike strip; destroyers repeat it along their length")


def bumper():
    body = (f"<defs><radialGradient id='g' cx='0.38' cy='0.35' r='0.7'>"
            f"<stop offset='0' stop-color='{shade(ROSE, 0.2)}'/><stop offset='1' stop-color='{shade(ROSE, -0.18)}'/>"
            f"</radialGradient></defs>\n"
            f'<circle cx="50" cy="50" r="48" fill="{shade(ROSE, -0.3)}"/>\n'
            f'<circle cx="50" cy="48" r="46" fill="url(#g)"/>\n'
            f'<circle cx="50" cy="48" r="30" fill="none" stroke="{CREAM}" stroke-width="6" opacity="0.85"/>\n'
            f'<circle cx="50" cy="48" r="13" fill="{CREAM}"/>\n'
            f'<ellipse cx="34" cy="28" rx="12" ry="6" fill="#FFFFFF" opacity="0.5" transform="rotate(-30 34 28)"/>\n')
    return svg(100, 100, body, comment="a bouncy bumper")


def pig_face(cx, cy, r):
    """A round pig face centred at (cx, cy) with radius r."""
    ear = lambda side: (f'<path d="M{n(cx + side * r * 0.35)} {n(cy - r * 0.75)} L{n(cx + side * r * 0.95)} '
                        f'{n(cy - r * 1.05)} L{n(cx + side * r * 0.85)} {n(cy - r * 0.35)} Z" fill="{PIG_DARK}"/>')
    return (ear(-1) + ear(1) +
            f'<circle cx="{n(cx)}" cy="{n(cy)}" r="{n(r)}" fill="{PIG}"/>'
            f'<ellipse cx="{n(cx)}" cy="{n(cy + r * 0.55)}" rx="{n(r * 0.8)}" ry="{n(r * 0.35)}" fill="{PIG_DARK}" opacity="0.35"/>'
            f'<ellipse cx="{n(cx)}" cy="{n(cy + r * 0.22)}" rx="{n(r * 0.42)}" ry="{n(r * 0.3)}" fill="{PIG_DARK}"/>'
            f'<ellipse cx="{n(cx - r * 0.15)}" cy="{n(cy + r * 0.22)}" rx="{n(r * 0.08)}" ry="{n(r * 0.13)}" fill="#7A2E45"/>'
            f'<ellipse cx="{n(cx + r * 0.15)}" cy="{n(cy + r * 0.22)}" rx="{n(r * 0.08)}" ry="{n(r * 0.13)}" fill="#7A2E45"/>'
            f'<circle cx="{n(cx - r * 0.4)}" cy="{n(cy - r * 0.22)}" r="{n(r * 0.12)}" fill="{NAVY}"/>'
            f'<circle cx="{n(cx + r * 0.4)}" cy="{n(cy - r * 0.22)}" r="{n(r * 0.12)}" fill="{NAVY}"/>'
            f'<circle cx="{n(cx - r * 0.36)}" cy="{n(cy - r * 0.27)}" r="{n(r * 0.04)}" fill="#FFFFFF"/>'
            f'<circle cx="{n(cx + r * 0.44)}" cy="{n(cy - r * 0.27)}" r="{n(r * 0.04)}" fill="#FFFFFF"/>'
            f'<ellipse cx="{n(cx - r * 0.45)}" cy="{n(cy - r * 0.55)}" rx="{n(r * 0.22)}" ry="{n(r * 0.1)}" fill="#FFFFFF" opacity="0.45"/>')


def pig():
    return svg(96, 96, f'<ellipse cx="48" cy="88" rx="30" ry="6" fill="#000000" opacity="0.25"/>\n{pig_face(48, 52, 34)}\n',
               comment="a pig waiting to be rescued")


def goal():
    posts = "".join(f'<rect x="{x}" y="30" width="9" height="40" rx="2" fill="{shade(WOOD, -0.05)}"/>'
                    f'<rect x="{x}" y="30" width="3" height="40" fill="{shade(WOOD, 0.18)}"/>' for x in (2, 31, 60, 89))
    rails = (f'<rect x="0" y="40" width="100" height="8" fill="{WOOD}"/>'
             f'<rect x="0" y="56" width="100" height="8" fill="{shade(WOOD, -0.08)}"/>'
             f'<rect x="0" y="40" width="100" height="2" fill="{shade(WOOD, 0.2)}"/>')
    glow = (f"<defs><radialGradient id='halo' cx='0.5' cy='0.6' r='0.6'><stop offset='0' stop-color='{TEAL}' "
            f"stop-opacity='0.55'/><stop offset='1' stop-color='{TEAL}' stop-opacity='0'/></radialGradient></defs>")
    body = (f"{glow}\n<rect width='100' height='70' fill='url(#halo)'/>\n"
            f"{pig_face(50, 30, 19)}\n{posts}\n{rails}\n"
            f'<rect x="0" y="66" width="100" height="4" fill="{shade(WOOD, -0.35)}"/>\n')
    return svg(100, 70, body, comment="a goal: a pig in its pen, behind the fence the ball must reach")


def ball():
    body = (f"<defs><radialGradient id='g' cx='0.35' cy='0.32' r='0.75'><stop offset='0' stop-color='#FFF3C9'/>"
            f"<stop offset='0.45' stop-color='{GOLD}'/><stop offset='1' stop-color='{shade(AMBER, -0.22)}'/>"
            f"</radialGradient></defs>\n"
            f'<circle cx="24" cy="24" r="22" fill="url(#g)"/>\n'
            f'<circle cx="24" cy="24" r="22" fill="none" stroke="{shade(AMBER, -0.35)}" stroke-width="2"/>\n'
            f'<path d="M24 11 L27.5 19.5 L36.5 20 L29.5 26 L32 35 L24 30 L16 35 L18.5 26 L11.5 20 L20.5 19.5 Z" '
            f'fill="{CREAM}" opacity="0.9"/>\n')
    return svg(48, 48, body, comment="the thrown ball: a gold star ball, 0.44 units across; it rolls, its shine does not")


def ball_shine():
    body = (f'<ellipse cx="16" cy="12" rx="6" ry="3" fill="#FFFFFF" opacity="0.6" transform="rotate(-35 16 12)"/>\n'
            f'<circle cx="10.5" cy="19" r="1.6" fill="#FFFFFF" opacity="0.45"/>\n')
    return svg(48, 48, body, comment="the light on the ball, at its top left, held upright over the rolling ball")


def tube():
    body = (f"<defs>{linear('glass', [(0, shade(NAVY, 0.28)), (0.5, shade(NAVY, 0.1)), (1, shade(NAVY, 0.22))], x2=1, y2=0)}</defs>\n"
            f'<ellipse cx="14" cy="98" rx="13" ry="3" fill="#000000" opacity="0.3"/>\n'
            f'<rect x="2" y="2" width="24" height="94" rx="12" fill="{shade(NAVY, -0.2)}"/>\n'
            f'<rect x="4" y="4" width="20" height="90" rx="10" fill="url(#glass)"/>\n'
            f'<rect x="8" y="12" width="3" height="64" rx="1.5" fill="#FFFFFF" opacity="0.18"/>\n')
    # Its pivot is its foot, where the balls' fill starts.
    return svg(28, 100, body, hints='data-pivot="0.5 0.06"', comment="the tube by the launcher that shows the balls left")


def tube_fill():
    body = (f"<defs>{linear('fill', [(0, shade(GOLD, 0.2)), (1, shade(AMBER, -0.15))])}</defs>\n"
            f'<rect x="0" y="0" width="16" height="84" rx="8" fill="url(#fill)"/>\n'
            f'<rect x="3" y="6" width="3" height="68" rx="1.5" fill="#FFFFFF" opacity="0.4"/>\n')
    # Drawn full; the tube scales it down from its foot.
    return svg(16, 84, body, hints='data-pivot="0.5 0"', comment="the gold filling of the balls' tube, full")


def launcher():
    body = (f"<defs>{linear('barrel', [(0, shade(BLUE, 0.15)), (0.5, BLUE), (1, shade(BLUE, -0.25))], x2=1, y2=0)}</defs>\n"
            f'<rect x="10" y="4" width="40" height="20" rx="5" fill="{shade(BLUE, -0.3)}"/>\n'
            f'<rect x="14" y="14" width="32" height="72" rx="6" fill="url(#barrel)"/>\n'
            f'<rect x="8" y="8" width="44" height="14" rx="5" fill="{shade(BLUE, 0.05)}"/>\n'
            f'<rect x="8" y="8" width="44" height="4" rx="2" fill="{shade(BLUE, 0.3)}"/>\n'
            f'<rect x="18" y="40" width="24" height="6" rx="2" fill="{TEAL}"/>\n'
            f'<circle cx="30" cy="88" r="20" fill="{shade(NAVY, 0.12)}"/>\n'
            f'<circle cx="30" cy="88" r="9" fill="{TEAL}"/>\n')
    # Its pivot is the ball's place: the hub at the bottom, so the barrel turns about it.
    return svg(60, 110, body, hints='data-pivot="0.5 0.2"', comment="the launcher's barrel; it turns about the hub")


def launcher_base():
    body = (f'<ellipse cx="55" cy="64" rx="46" ry="6" fill="#000000" opacity="0.3"/>\n'
            f'<path d="M14 62 L30 22 L80 22 L96 62 Z" fill="{shade(NAVY, 0.2)}"/>\n'
            f'<path d="M30 22 L80 22 L84 32 L26 32 Z" fill="{shade(NAVY, 0.32)}"/>\n'
            f'<rect x="8" y="56" width="94" height="10" rx="4" fill="{shade(NAVY, 0.06)}"/>\n'
            f'<circle cx="30" cy="60" r="9" fill="{AMBER}"/><circle cx="80" cy="60" r="9" fill="{AMBER}"/>\n'
            f'<circle cx="30" cy="60" r="3" fill="{NAVY}"/><circle cx="80" cy="60" r="3" fill="{NAVY}"/>\n')
    return svg(110, 70, body, hints='data-pivot="0.5 0.75"', comment="the launcher's stand")


def energy():
    body = (f'<circle cx="32" cy="32" r="30" fill="{shade(TEAL, -0.3)}"/>\n'
            f'<circle cx="32" cy="30" r="28" fill="{TEAL}"/>\n'
            f'<path d="M36 8 L18 35 L30 35 L26 56 L46 26 L34 26 Z" fill="{CREAM}"/>\n'
            f'<ellipse cx="22" cy="16" rx="8" ry="4" fill="#FFFFFF" opacity="0.4" transform="rotate(-30 22 16)"/>\n')
    return svg(64, 64, body, comment="the minigame's energy: one play")


def clock():
    ticks = "".join(f'<rect x="31" y="10" width="2" height="6" fill="{NAVY}" transform="rotate({a} 32 33)"/>'
                    for a in range(0, 360, 30))
    body = (f'<circle cx="32" cy="34" r="28" fill="{shade(AMBER, -0.3)}"/>\n'
            f'<circle cx="32" cy="32" r="28" fill="{AMBER}"/>\n'
            f'<circle cx="32" cy="33" r="22" fill="{CREAM}"/>\n{ticks}\n'
            f'<path d="M32 33 L32 18" stroke="{NAVY}" stroke-width="3.5" stroke-linecap="round"/>\n'
            f'<path d="M32 33 L43 39" stroke="{ROSE}" stroke-width="3" stroke-linecap="round"/>\n'
            f'<circle cx="32" cy="33" r="3" fill="{NAVY}"/>\n')
    return svg(64, 64, body, comment="seconds of boosted income per rescued pig")


def backdrop():
    """720 x 1280 at dusk: sky, hills, a barn and a windmill far off, the yard's floor at the bottom."""
    rnd = [(37 * i * i + 11 * i) % 997 / 997 for i in range(1, 80)]
    stars = "".join(f'<circle cx="{n(40 + rnd[i] * 640)}" cy="{n(60 + rnd[i + 1] * 360)}" r="{n(1 + rnd[i + 2] * 1.6)}" '
                    f'fill="#FFFFFF" opacity="{n(0.25 + rnd[i + 3] * 0.5)}"/>' for i in range(0, 72, 4))
    clouds = "".join(f'<g opacity="0.16" fill="{CREAM}"><ellipse cx="{x}" cy="{y}" rx="{w}" ry="{w * 0.32:.0f}"/>'
                     f'<ellipse cx="{x + w * 0.45:.0f}" cy="{y - w * 0.18:.0f}" rx="{w * 0.55:.0f}" ry="{w * 0.3:.0f}"/></g>'
                     for x, y, w in ((150, 330, 90), (520, 250, 110), (380, 470, 70)))
    hills = (f'<path d="M0 820 C140 740 260 760 380 800 C500 840 600 760 720 780 L720 1280 L0 1280 Z" fill="#2E3F6E"/>\n'
             f'<path d="M0 900 C120 850 240 880 360 900 C480 920 600 860 720 880 L720 1280 L0 1280 Z" fill="#283660"/>\n')
    barn = (f'<g transform="translate(470 760)"><path d="M0 70 L0 25 L45 0 L90 25 L90 70 Z" fill="#7C3A55"/>'
            f'<path d="M-6 28 L45 -4 L96 28" stroke="#5A2740" stroke-width="8" fill="none"/>'
            f'<rect x="30" y="34" width="30" height="36" fill="#4A2136"/>'
            f'<path d="M30 34 L60 70 M60 34 L30 70" stroke="#9E5474" stroke-width="3"/>'
            f'<rect x="38" y="12" width="14" height="12" fill="{GOLD}" opacity="0.85"/></g>\n')
    mill = (f'<g transform="translate(170 720)"><path d="M-12 110 L-6 0 L6 0 L12 110 Z" fill="#3B4C7E"/>'
            + "".join(f'<rect x="-4" y="-60" width="8" height="60" fill="#4B5D92" transform="rotate({a})"/>'
                      for a in (20, 110, 200, 290))
            + f'<circle r="7" fill="{AMBER}"/></g>\n')
    floor = (f'<rect y="1060" width="720" height="220" fill="#232B4D"/>\n'
             f'<rect y="1060" width="720" height="8" fill="#36406A"/>\n'
             + "".join(f'<rect x="{x}" y="1100" width="60" height="4" rx="2" fill="#2C3559"/>' for x in range(20, 720, 110)))
    body = (f"<defs>{linear('sky', [(0, '#141A3A'), (0.55, '#2B2F63'), (0.8, '#5B3F72'), (1, '#8A4F6E')])}</defs>\n"
            f'<rect width="720" height="1280" fill="url(#sky)"/>\n{stars}\n'
            f'<circle cx="590" cy="170" r="46" fill="{CREAM}" opacity="0.9"/>'
            f'<circle cx="606" cy="160" r="40" fill="#232A58" opacity="0.35"/>\n'
            f"{clouds}\n{hills}{mill}{barn}{floor}")
    return svg(720, 1280, body, comment="the minigame's field at dusk; the pieces stand in the middle band")


def all_art():
    return {
        "minigame/backdrop.svg": backdrop(),
        "minigame/wall.svg": block("#4B5A9A", "a wall: a navy-violet block that stretches to any size"),
        "minigame/ramp.svg": block(TEAL, "a ramp: a teal block, turned by the level"),
        "minigame/mover.svg": mover(),
        "minigame/spikes.svg": spikes(),
        "minigame/bumper.svg": bumper(),
        "minigame/goal.svg": goal(),
        "minigame/pig.svg": pig(),
        "minigame/ball.svg": ball(),
        "minigame/ball_shine.svg": ball_shine(),
        "minigame/tube.svg": tube(),
        "minigame/tube_fill.svg": tube_fill(),
        "minigame/launcher.svg": launcher(),
        "minigame/launcher_base.svg": launcher_base(),
        "minigame/energy.svg": energy(),
        "minigame/clock.svg": clock(),
    }


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--out", default=os.path.join(here, "..", "content", "art"), help="the art folder to write into")
    parser.add_argument("--check", action="store_true", help="compare with the files on disk, write nothing")
    args = parser.parse_args()
    art = all_art()
    stale = write_or_check(args.out, art, args.check)
    if stale:
        print("out of date (run scripts/make_minigame_art.py): " + ", ".join(stale), file=sys.stderr)
        return 1
    print(f"{len(art)} files {'checked' if args.check else 'written'} under {os.path.normpath(args.out)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
