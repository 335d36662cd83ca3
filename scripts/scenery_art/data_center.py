"""Scenery 07, data center: rows of racks in cool light."""
from .pieces import *  # noqa: F401,F403


RACK_TOP = 940


def datacenter_backdrop():
    svg = backdrop_svg("Scenery 7, the data center: a monitoring wall under cable trays, rows of server racks, "
                       "a raised floor glowing cool blue.")
    fill_all(svg, vertical(svg, [(0, "#141A38"), (0.35, "#28346A"), (1, "#1E2858")]))
    panel_seams(svg, 0, W, 330, FLOOR_Y, 90, "#354380", 0.6, 3)
    vents = " ".join(f"M{x + 18} {y} H{x + 72}" for x in range(0, W, 90) for y in range(420, 880, 120))
    svg.add(path(vents, fill="none", stroke="#151C40", stroke_width=4, opacity=0.35, stroke_linecap="round"))
    rng = Rng(707)
    # Cable trays with bundled cables.
    for y, colours in ((26, (BLUE, TEAL, AMBER)), (300, (ROSE, VIOLET, BLUE))):
        svg.add(rect(0, y, W, 8, fill="#3E4A7E"))
        for k, colour in enumerate(colours):
            sag = " ".join(f"Q{x + 60} {y + 18 + k * 4} {x + 120} {y + 10 + k * 3}" for x in range(-120, W, 120))
            svg.add(path(f"M-120 {y + 10 + k * 3} {sag}", fill="none", stroke=colour, stroke_width=4, opacity=0.9))
        svg.add(rect(0, y + 22, W, 5, fill="#3E4A7E"))
        for x in range(30, W, 120):
            svg.add(rect(x, y, 5, 27, fill="#56639A"))
    # The monitoring wall: a world of dots and a few graphs.
    block(svg, 60, 70, 600, 206, "#2A335E", r=12, depth=6, amount=0.05)
    svg.add(path(rrect_d(74, 84, 572, 178, 8), fill=svg.linear([(0, "#0E2A4A"), (1, "#0B1730")], 0.2, 0, 0.8, 1)))
    dots = []
    for j in range(10):
        for i in range(34):
            x, y = 110 + i * 9, 104 + j * 13
            # A rough globe: keep dots inside an ellipse with some land gaps.
            if ((x - 262) / 150) ** 2 + ((y - 164) / 68) ** 2 < 1 and rng.next() < 0.62:
                dots.append(circle(x, y, 2.2))
    svg.add(f'<g fill="{TEAL}" opacity="0.75">{"".join(dots)}</g>')
    for x, y in ((170, 130), (300, 180), (380, 120), (230, 200)):
        svg.add(circle(x, y, 7, fill=svg.glow(AMBER, 0.9)))
        svg.add(circle(x, y, 3, fill=GOLD_LIGHT))
    svg.add(path("M170 130 Q240 90 300 180 M300 180 Q350 130 380 120 M230 200 Q200 160 170 130", fill="none",
                 stroke=AMBER, stroke_width=1.6, opacity=0.7, stroke_dasharray="4 4"))
    for k in range(3):
        svg.add(path(rrect_d(458, 96 + k * 54, 174, 44, 5), fill="#13305A", opacity=0.9))
        chart_lines(svg, 468, 104 + k * 54, 154, 28, (TEAL, BLUE, ROSE)[k], 710 + k, bars=(k == 1))
    # Blue light spilling over the racks from the ceiling.
    light_pool(svg, 360, RACK_TOP - 20, 420, 120, "#5AA9FF", 0.25)
    # Raised floor with perforated tiles.
    svg.add(rect(0, FLOOR_Y, W, H - FLOOR_Y, fill=vertical(svg, [(0, "#2C3B72"), (1, "#1F2A58")])))
    floor_lines(svg, FLOOR_Y, "#4A5CA0", spacing=90, rows=3, opacity=0.55)
    light_pool(svg, 360, FLOOR_Y + 60, 380, 60, "#7FD0FF", 0.18)
    # Two fan housings over the racks (the fans are props).
    for cx in (124, 596):
        svg.add(rect(cx - 6, 940 - 20, 12, 24, fill="#3E4A7E"))
        block(svg, cx - 46, 904 - 46, 92, 92, "#3E4A7E", r=12, depth=5, amount=0.06)
        svg.add(circle(cx, 904, 40, fill="#0E1430"))
    # A row of racks along the wall.
    shadow_under(svg, 0, FLOOR_Y + 6, W, 0.45, 14)
    x = 8
    for k in range(6):
        server_rack(svg, x, RACK_TOP, 112, FLOOR_Y - RACK_TOP - 4, body="#2A335E", seed=720 + k)
        x += 118
    svg.add(rect(0, FLOOR_Y - 4, W, 6, fill="#111733"))
    return svg


def rack_leds():
    svg = Svg(700, 40, "A strip of status lights across the racks; it blinks.", pivot=(0.5, 0.5))
    rng = Rng(733)
    for k in range(6):
        for i in range(5):
            x = 20 + k * 118 + i * 15
            colour = rng.pick((TEAL, TEAL, BLUE, AMBER, ROSE))
            svg.add(circle(x, 20, 8, fill=svg.glow(colour, 0.7)))
            svg.add(circle(x, 20, 2.6, fill=colour))
    return svg


def cooling_fan():
    svg = Svg(80, 80, "A cooling fan on the top of a rack; it spins.", pivot=(0.5, 0.5))
    svg.add(circle(40, 40, 38, fill="#13203A", stroke="#56639A", stroke_width=3))
    for a in range(0, 360, 60):
        svg.add(f'<g transform="rotate({a} 40 40)">' +
                path("M40 40 C34 30 36 12 42 8 C50 10 50 26 40 40 Z", fill=svg.lit("#8FB4D9", 0.1),
                     stroke="#56639A", stroke_width=1) + "</g>")
    svg.add(circle(40, 40, 8, fill="#3E4A7E", stroke="#8FB4D9", stroke_width=1.5))
    svg.add(circle(40, 40, 3, fill=TEAL))
    return svg


SCENERY = dict(
    folder="07_data_center", name="Data Center", backdrop=datacenter_backdrop,
    props=[dict(name="prop_leds", draw=rack_leds, at=(360, 972), order=1,
                motion={"kind": "blink", "min": 0.4, "period": 0.7}),
           dict(name="prop_fan", draw=cooling_fan, at=(124, 904), order=1, motion={"kind": "spin", "speed": -480}),
           dict(name="prop_fan", draw=cooling_fan, at=(596, 904), order=1, motion={"kind": "spin", "speed": -420})],
    workers=[("zoe", "work", 140, "right"), ("kai", "coat", 370, "right"), ("bot", "work", 600, "left")],
)
