"""Scenery 05, lab: clean walls and a view into the clean room."""
from .pieces import *  # noqa: F401,F403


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


SCENERY = dict(
    folder="05_lab", name="Lab", backdrop=lab_backdrop,
    props=[dict(name="prop_status_light", draw=status_light, at=(662, 48), order=1,
                motion={"kind": "blink", "min": 0.3, "period": 1.0}),
           dict(name="prop_bubbles", draw=bubbles, at=(170, 960), order=1,
                motion={"kind": "bob", "amplitude": 0.1, "period": 1.6, "fade": 0.2})],
    workers=[("kai", "coat", 150, "right"), ("zoe", "coat", 380, "right"), ("bot", "coat", 600, "left")],
)
