"""Scenery 11, mars colony: a town of domes on red ground."""
from .pieces import *  # noqa: F401,F403


MARS_HORIZON = 1000


def mars_backdrop():
    svg = backdrop_svg("Scenery 11, the Mars colony: a butterscotch sky with two small moons, a row of greenhouse "
                       "domes, the colony's chip plant, a launch tower and red dunes.")
    fill_all(svg, vertical(svg, [(0, "#3A2A5A"), (0.22, "#A0587A"), (0.5, "#E8916A"), (0.8, "#F2B47E"),
                                 (1, "#E89A6A")]))
    rng = Rng(1111)
    stars(svg, rng, 30, 0, 0, W, 150, rmax=1.6, sparkle_every=8)
    # Two small moons.
    for x, y, r in ((140, 120, 22), (560, 70, 11)):
        svg.add(circle(x, y, r + 12, fill=svg.glow("#FFE6D0", 0.4)))
        svg.add(circle(x, y, r, fill=svg.radial([(0, "#E8D6C8"), (1, "#A88A7A")], fx=0.3, fy=0.3)))
        svg.add(circle(x + r * 0.3, y + r * 0.2, r * 0.25, fill="#A88A7A", opacity=0.7))
    # A faint dust haze band low in the sky.
    svg.add(rect(0, 700, W, 300, fill=vertical(svg, [(0, "#FFD2A8", 0), (1, "#FFD2A8", 0.45)])))
    # Far mesas and the dunes.
    svg.add(path(poly_d([(0, MARS_HORIZON - 30), (60, MARS_HORIZON - 70), (150, MARS_HORIZON - 70),
                         (190, MARS_HORIZON - 30), (420, MARS_HORIZON - 30), (470, MARS_HORIZON - 90),
                         (600, MARS_HORIZON - 90), (650, MARS_HORIZON - 40), (W, MARS_HORIZON - 40), (W, H),
                         (0, H)]), fill="#B86A5A"))
    ground = "#D27A52"
    svg.add(path(f"M0 {MARS_HORIZON} Q180 {MARS_HORIZON - 26} 360 {MARS_HORIZON} T{W} {MARS_HORIZON - 6} V{H} H0 Z",
                 fill=vertical(svg, [(0, shade(ground, 0.06)), (1, shade(ground, -0.12))])))
    for y, a in ((1150, 0.25), (1230, 0.2)):
        svg.add(path(f"M0 {y} Q160 {y - 24} 360 {y} T{W} {y}", fill="none", stroke=shade(ground, 0.15),
                     stroke_width=4, opacity=a * 2))
    rocks = "".join(ellipse(rng.uniform(0, W), rng.uniform(1040, H), rng.uniform(3, 8), rng.uniform(2, 4))
                    for _ in range(36))
    svg.add(f'<g fill="{shade(ground, -0.25)}" opacity="0.7">{rocks}</g>')
    # Launch tower with a rocket, far away on the right.
    svg.add(rect(640, 830, 10, MARS_HORIZON - 820, fill="#7A4A5A"))
    svg.add(path(" ".join(f"M640 {y} L650 {y + 14}" for y in range(836, MARS_HORIZON, 14)), stroke="#9A6272",
                 stroke_width=2))
    svg.add(path("M600 990 L600 880 Q612 830 624 880 L624 990 Z", fill=svg.lit("#F4F1E8", 0.05),
                 stroke="#9A6272", stroke_width=1.5))
    svg.add(path("M600 990 L590 1000 L600 960 Z M624 990 L634 1000 L624 960 Z", fill=ROSE))
    svg.add(rect(604, 900, 16, 6, fill=TEAL))
    # The wind turbine's mast (its rotor is a prop).
    svg.add(path("M514 1040 L518 880 L522 880 L526 1040 Z", fill="#EEF2F8", stroke="#A89AAE", stroke_width=1.5))
    svg.add(rect(510, 872, 24, 16, 5, fill=svg.lit("#EEF2F8"), stroke="#A89AAE", stroke_width=1.5))
    # The colony: a chip plant between greenhouse domes, joined by tubes.
    shadow_under(svg, 10, 1070, 700, 0.3, 14)
    svg.add(rect(150, 1030, 420, 22, 11, fill=svg.lit("#EEF2F8"), stroke="#A89AAE", stroke_width=1.5))
    for cx, r in ((90, 76), (620, 64)):
        dome(svg, cx, 1064, r)
        for k in range(3):
            plant(svg, cx - r * 0.5 + k * r * 0.5, 1060, r / 200, pot="#5E6A88",
                  leaf=("#46C98B", "#7BD650", "#3DDBA4")[k])
    block(svg, 250, 940, 220, 124, "#EEF2F8", r=14, depth=6, amount=0.05)
    svg.add(path("M250 960 L300 910 L420 910 L470 960 Z", fill=svg.lit("#C5CEDF"), stroke="#8792B0",
                 stroke_width=1.5))
    for i in range(5):
        svg.add(path(rrect_d(264 + i * 40, 968, 28, 20, 5), fill=svg.linear([(0, GOLD_LIGHT), (1, AMBER)])))
    chip_icon(svg, 360, 1026, 34, body=TEAL)
    svg.add(rect(334, 1046, 52, 18, 4, fill="#5E6A88"))
    return svg


def wind_turbine():
    svg = Svg(120, 120, "The colony's wind turbine rotor; it spins about its hub.", pivot=(0.5, 0.5))
    for a in (0, 120, 240):
        svg.add(f'<g transform="rotate({a} 60 60)">' +
                path("M60 60 L56 10 Q60 2 64 10 Z", fill=svg.lit("#F4F1E8", 0.05), stroke="#A89AAE",
                     stroke_width=1.5) + rect(57, 40, 6, 6, 1, fill=ROSE) + "</g>")
    svg.add(circle(60, 60, 8, fill=svg.lit(SILVER), stroke=SILVER_DARK, stroke_width=1.5))
    return svg


def shuttle():
    svg = Svg(170, 80, "A shuttle crossing the Martian sky; it hovers along.", pivot=(0.5, 0.5))
    svg.add(path("M4 44 L30 38 L30 50 Z", fill=svg.linear([(0, AMBER, 0), (1, GOLD_LIGHT)], 0, 0, 1, 0)))
    svg.add(path("M30 36 L120 30 Q160 36 166 44 Q160 52 120 56 L30 52 Z", fill=svg.lit("#F4F1E8", 0.05),
                 stroke="#8792B0", stroke_width=2))
    svg.add(path("M60 52 L90 74 L110 74 L100 54 Z M60 34 L90 14 L104 14 L100 32 Z", fill=svg.lit(BLUE, 0.1),
                 stroke=line_of(BLUE), stroke_width=1.5))
    svg.add(path("M132 36 Q152 38 158 44 L132 44 Z", fill="#2A3563"))
    for x in (56, 76, 96):
        svg.add(circle(x, 43, 4, fill="#8FE3FF", stroke="#5E6A88", stroke_width=1.2))
    return svg


def mars_beacon():
    svg = Svg(40, 40, "The launch tower's top light; it blinks.", pivot=(0.5, 0.5))
    svg.add(circle(20, 20, 19, fill=svg.glow(ROSE, 0.9)))
    svg.add(circle(20, 20, 4, fill=WHITE))
    return svg


SCENERY = dict(
    folder="11_mars_colony", name="Mars Colony", backdrop=mars_backdrop,
    props=[dict(name="prop_turbine", draw=wind_turbine, at=(520, 880), order=1,
                motion={"kind": "spin", "speed": -90}),
           dict(name="prop_shuttle", draw=shuttle, at=(400, 200), order=1,
                motion={"kind": "bob", "amplitude": 0.1, "period": 3.4}),
           dict(name="prop_beacon", draw=mars_beacon, at=(645, 826), order=1,
                motion={"kind": "blink", "min": 0.2, "period": 1.1})],
    workers=[("kai", "space", 130, "right"), ("ben", "space", 300, "right"), ("zoe", "space", 450, "left"),
             ("bot", "space", 620, "left")],
)
