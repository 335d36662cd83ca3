"""Scenery 08, city tower: the head office above the city."""
from .pieces import *  # noqa: F401,F403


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


SCENERY = dict(
    folder="08_city_tower", name="City Tower", backdrop=tower_backdrop,
    props=[dict(name="prop_drone", draw=drone, at=(330, 150), order=1,
                motion={"kind": "bob", "amplitude": 0.12, "period": 2.6}),
           dict(name="prop_hologram", draw=hologram, at=(426, 966), order=1,
                motion={"kind": "bob", "amplitude": 0.05, "period": 2.0, "fade": 0.3})],
    workers=[("zoe", "work", 120, "right"), ("mia", "coat", 290, "right"), ("ben", "work", 460, "left"),
             ("kai", "work", 620, "left")],
)
