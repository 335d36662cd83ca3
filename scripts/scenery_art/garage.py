"""Scenery 01, garage: where it all starts."""
from .pieces import *  # noqa: F401,F403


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


SCENERY = dict(
    folder="01_garage", name="Garage", backdrop=garage_backdrop,
    props=[dict(name="prop_lamp", draw=garage_lamp, at=(360, 46), order=1,
                motion={"kind": "swing", "angle": 4, "period": 3.2}),
           dict(name="prop_fan", draw=desk_fan_blades, at=(410, 984), order=1,
                motion={"kind": "spin", "speed": -360})],
    workers=[("mia", "work", 170, "right"), ("ben", "work", 520, "left")],
)
