"""Scenery 09, orbital station: a factory above the Earth."""
from .pieces import *  # noqa: F401,F403


def earth_limb(svg, cx, cy, r, rng):
    """A slice of the planet under the station: ocean, land, cloud bands and a thin bright atmosphere."""
    svg.add(circle(cx, cy, r + 26, fill=svg.radial([(0.9, "#7FD0FF", 0.0), (0.95, "#7FD0FF", 0.6),
                                                     (1, "#7FD0FF", 0)], user=False)))
    svg.add(circle(cx, cy, r, fill=svg.radial([(0, "#1E5FB8"), (0.85, "#2F7FD8"), (1, "#7FC8FF")])))
    clip = svg.clip(f"M{n(cx - r)} {n(cy)} A{n(r)} {n(r)} 0 1 1 {n(cx + r)} {n(cy)} "
                    f"A{n(r)} {n(r)} 0 1 1 {n(cx - r)} {n(cy)} Z")
    svg.add(f'<g clip-path="{clip}">')
    for _ in range(7):
        x, y = rng.uniform(cx - r * 0.9, cx + r * 0.9), rng.uniform(cy - r, cy - r * 0.75)
        svg.add(ellipse(x, y, rng.uniform(40, 110), rng.uniform(14, 30), fill="#46C98B", opacity=0.85))
    for _ in range(8):
        x, y = rng.uniform(cx - r, cx + r), rng.uniform(cy - r, cy - r * 0.78)
        svg.add(ellipse(x, y, rng.uniform(50, 130), rng.uniform(5, 10), fill=WHITE, opacity=0.6))
    # Night side on the right.
    svg.add(rect(cx - r, cy - r, 2 * r, 2 * r, fill=svg.linear([(0.55, NAVY_DEEP, 0), (0.75, NAVY_DEEP, 0.45)],
                                                                0, 0, 1, 0)))
    svg.add("</g>")


def station_backdrop():
    svg = backdrop_svg("Scenery 9, the orbital station: a big viewport onto the Earth and the stars, white "
                       "panels with light strips, consoles and strapped cargo.")
    fill_all(svg, vertical(svg, [(0, "#C5CEDF"), (0.3, "#DCE2EE"), (1, "#C9D1E2")]))
    rng = Rng(909)
    # Viewport.
    vx, vy, vw, vh = 40, 40, 640, 250
    d = rrect_d(vx, vy, vw, vh, 90)
    svg.add(path(d, fill=vertical(svg, [(0, "#050A1E"), (1, "#101A44")])))
    clip = svg.clip(d)
    svg.add(f'<g clip-path="{clip}">')
    stars(svg, rng, 60, vx, vy, vx + vw, vy + vh, rmax=1.8, sparkle_every=12)
    earth_limb(svg, 360, vy + vh + 560, 720, rng)
    svg.add(circle(620, 90, 60, fill=svg.glow("#FFF6DC", 0.8)))
    svg.add(circle(620, 90, 14, fill=WHITE))
    svg.add("</g>")
    svg.add(path(d + " " + rrect_d(vx - 18, vy - 18, vw + 36, vh + 36, 104), fill=svg.lit("#EEF2F8", 0.05),
                 fill_rule="evenodd", stroke="#8792B0", stroke_width=2))
    svg.add(path(d, fill="none", stroke="#5E6A88", stroke_width=5))
    bolts = "".join(circle(vx - 9 + i * (vw + 18) / 12, vy - 9, 2.5) for i in range(13)) + \
        "".join(circle(vx - 9 + i * (vw + 18) / 12, vy + vh + 9, 2.5) for i in range(13))
    svg.add(f'<g fill="#8792B0">{bolts}</g>')
    svg.add(path(poly_d([(vx + 110, vy), (vx + 170, vy), (vx + 60, vy + vh), (vx + 20, vy + vh - 60)]),
                 fill=WHITE, opacity=0.06))
    # Panels and light strips.
    for y in (340, 640, 940):
        svg.add(rect(0, y, W, 3, fill="#AEB8CC"))
    panel_seams(svg, 0, W, 340, FLOOR_Y, 120, "#AEB8CC", 0.7)
    for y in (330, 350):
        svg.add(rect(0, y, W, 4, fill=BLUE, opacity=0.7 if y == 330 else 0.35))
    # Floor: metal grating with a glowing edge.
    svg.add(rect(0, FLOOR_Y, W, H - FLOOR_Y, fill=vertical(svg, [(0, "#8792B0"), (1, "#6A7594")])))
    floor_lines(svg, FLOOR_Y, "#56607E", spacing=40, rows=6, opacity=0.5, width=2.5)
    svg.add(rect(0, FLOOR_Y, W, 6, fill=TEAL))
    svg.add(rect(0, FLOOR_Y + 6, W, 12, fill=svg.linear([(0, TEAL, 0.45), (1, TEAL, 0)])))
    # Consoles on the left.
    shadow_under(svg, 20, FLOOR_Y + 6, 300, 0.3, 12)
    svg.add(path(poly_d([(24, FLOOR_Y), (24, 1040), (60, 1000), (300, 1000), (316, 1040), (316, FLOOR_Y)]),
                 fill=svg.lit("#EEF2F8", 0.04), stroke="#8792B0", stroke_width=2))
    svg.add(path(poly_d([(64, 1006), (296, 1006), (308, 1036), (40, 1036)]), fill="#1E2748"))
    for k in range(8):
        svg.add(circle(70 + k * 28, 1022, 4.5, fill=(TEAL, AMBER, BLUE, ROSE)[k % 4]))
    flat_monitor(svg, 60, 912, 110, 70, "#2A3563", NAVY_DEEP, frame="#5E6A88")
    chart_lines(svg, 72, 926, 86, 40, TEAL, 912)
    flat_monitor(svg, 190, 912, 110, 70, "#2A3563", NAVY_DEEP, frame="#5E6A88")
    svg.add(circle(245, 947, 22, fill="none", stroke=BLUE, stroke_width=2))
    svg.add(circle(245, 947, 12, fill="none", stroke=BLUE, stroke_width=2, opacity=0.6))
    svg.add(line(245, 947, 262, 934, stroke=TEAL, stroke_width=2.5))
    svg.add(rect(60, 1060, 240, 8, 4, fill="#C5CEDF"))
    # Cargo strapped to the wall on the right, and a small garden under glass.
    shadow_under(svg, 420, FLOOR_Y + 6, 290, 0.3, 12)
    for x, y, w_, h_, colour in ((560, 1010, 140, 110, "#EEF2F8"), (590, 930, 90, 80, AMBER),
                                 (430, 1040, 110, 80, BLUE)):
        block(svg, x, y, w_, h_, colour, r=8, depth=5)
        svg.add(rect(x + w_ * 0.2, y, 8, h_, fill="#5E6A88", opacity=0.8))
        svg.add(rect(x + w_ * 0.7, y, 8, h_, fill="#5E6A88", opacity=0.8))
        chip_icon(svg, x + w_ * 0.46, y + h_ * 0.45, 14, body=TEAL)
    svg.add(rect(380, 1090, 30, 30, 4, fill="#5E6A88"))
    svg.add(path("M370 1090 A25 25 0 0 1 420 1090 Z", fill="#C7F3FF", opacity=0.6, stroke="#8792B0",
                 stroke_width=2))
    plant(svg, 395, 1090, 0.55, pot="#5E6A88", leaf="#46C98B")
    return svg


def satellite():
    svg = Svg(170, 90, "A satellite drifting past the viewport; it bobs and turns slowly.", pivot=(0.5, 0.5))
    panel = svg.linear([(0, "#5AA9FF"), (1, "#2F5FB8")], 0, 0, 1, 1)
    for x in (4, 110):
        svg.add(path(rrect_d(x, 28, 56, 34, 3), fill=panel, stroke="#C5CEDF", stroke_width=2))
        svg.add(path(f"M{x + 18} 28 V62 M{x + 37} 28 V62 M{x} 45 H{x + 56}", stroke="#C5CEDF", stroke_width=1.2))
    svg.add(rect(60, 43, 50, 4, fill="#C5CEDF"))
    svg.add(path(rrect_d(68, 26, 34, 38, 6), fill=svg.lit(GOLD, 0.2), stroke=shade(GOLD, -0.35), stroke_width=1.5))
    svg.add(path("M85 26 L85 12 M76 12 Q85 2 94 12", fill="none", stroke="#C5CEDF", stroke_width=2.5))
    svg.add(circle(85, 45, 5, fill=ROSE))
    return svg


def console_lights():
    svg = Svg(240, 20, "The console's row of lights; they blink.", pivot=(0.5, 0.5))
    for k in range(8):
        colour = (TEAL, AMBER, BLUE, ROSE)[k % 4]
        svg.add(circle(10 + k * 28, 10, 9, fill=svg.glow(colour, 0.8)))
        svg.add(circle(10 + k * 28, 10, 3, fill=WHITE))
    return svg


SCENERY = dict(
    folder="09_orbital_station", name="Orbital Station", backdrop=station_backdrop,
    props=[dict(name="prop_satellite", draw=satellite, at=(250, 130), order=1,
                motion={"kind": "bob", "amplitude": 0.1, "period": 4.0, "angle": 6}),
           dict(name="prop_console", draw=console_lights, at=(168, 1022), order=1,
                motion={"kind": "blink", "min": 0.3, "period": 0.9})],
    workers=[("mia", "space", 140, "right"), ("kai", "space", 370, "right"), ("bot", "space", 600, "left")],
)
