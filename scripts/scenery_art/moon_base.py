"""Scenery 10, moon base: the company's base on the Moon."""
from .pieces import *  # noqa: F401,F403


HORIZON_Y = 1010


def crater(svg, cx, cy, rx, ry, ground):
    svg.add(ellipse(cx, cy, rx, ry, fill=shade(ground, -0.12)))
    svg.add(ellipse(cx + rx * 0.08, cy + ry * 0.12, rx * 0.86, ry * 0.76, fill=shade(ground, -0.2)))
    svg.add(path(f"M{n(cx - rx)} {n(cy)} A{n(rx)} {n(ry)} 0 0 0 {n(cx + rx)} {n(cy)}", fill="none",
                 stroke=shade(ground, 0.12), stroke_width=3))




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


SCENERY = dict(
    folder="10_moon_base", name="Moon Base", backdrop=moon_backdrop,
    props=[dict(name="prop_dish", draw=antenna_dish, at=(576, 960), order=1,
                motion={"kind": "swing", "angle": 18, "period": 6.0}),
           dict(name="prop_flag", draw=flag, at=(340, 1090), order=1,
                motion={"kind": "swing", "angle": 2, "period": 2.2}),
           dict(name="prop_lander", draw=lander, at=(190, 200), order=1,
                motion={"kind": "bob", "amplitude": 0.15, "period": 3.0})],
    workers=[("ben", "space", 120, "right"), ("zoe", "space", 280, "right"), ("bot", "space", 460, "left"),
             ("mia", "space", 630, "left")],
)
