"""Scenery 06, factory: a big hall of pipes, gears and presses."""
from .pieces import *  # noqa: F401,F403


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


SCENERY = dict(
    folder="06_factory", name="Factory", backdrop=factory_backdrop,
    props=[dict(name="prop_gear_big", draw=big_gear, at=(330, 1014), order=1,
                motion={"kind": "spin", "speed": -40}),
           dict(name="prop_gear_small", draw=small_gear, at=(408, 936), order=1,
                motion={"kind": "spin", "speed": 62}),
           dict(name="prop_beacon", draw=beacon, at=(135, 868), order=1,
                motion={"kind": "blink", "min": 0.25, "period": 0.8})],
    workers=[("ben", "work", 120, "right"), ("mia", "work", 290, "right"), ("kai", "work", 450, "left"),
             ("bot", "work", 620, "left")],
)
