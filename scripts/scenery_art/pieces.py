"""Pieces the places are built from: walls, floors, lights, furniture, machines, skies."""
from .base import *  # noqa: F401,F403
from .workers import *  # noqa: F401,F403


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
