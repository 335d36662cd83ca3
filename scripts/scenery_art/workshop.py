"""Scenery 02, workshop: a rented room with tall windows."""
from .pieces import *  # noqa: F401,F403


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


SCENERY = dict(
    folder="02_workshop", name="Workshop", backdrop=workshop_backdrop,
    props=[dict(name="prop_clock_hand", draw=clock_hand, at=(360, 156), order=1,
                motion={"kind": "spin", "speed": -30}),
           dict(name="prop_smoke", draw=solder_smoke, at=(288, 962), order=1,
                motion={"kind": "bob", "amplitude": 0.08, "period": 2.0, "fade": 0.3})],
    workers=[("kai", "work", 130, "right"), ("mia", "work", 370, "right"), ("ben", "work", 600, "left")],
)
