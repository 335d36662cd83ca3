"""Scenery 12, star forge: chips made by starlight."""
from .pieces import *  # noqa: F401,F403


def forge_backdrop():
    svg = backdrop_svg("Scenery 12, the star forge: a sun girdled by a ring of collectors over a deck where a "
                       "gate of light forges the giant chip; golden consoles on both sides.")
    fill_all(svg, vertical(svg, [(0, "#2A1A4A"), (0.3, "#1A1640"), (1, "#14123A")]))
    rng = Rng(1212)
    stars(svg, rng, 80, 0, 0, W, 960, rmax=1.8, sparkle_every=11)
    # The sun, rising over the top edge, and its collector ring.
    svg.add(circle(360, -60, 420, fill=svg.glow("#FFB547", 0.45)))
    svg.add(circle(360, -60, 230, fill=svg.radial([(0, "#FFF6DC"), (0.6, "#FFD27A"), (0.92, "#FFB547"),
                                                    (1, "#FF8A4C")])))
    svg.add(ellipse(300, 40, 120, 40, fill=svg.glow(WHITE, 0.35)))
    ring_back = "M-20 150 Q360 40 740 150"
    ring_front = "M-20 150 Q360 290 740 150"
    for d, op in ((ring_back, 0.5), (ring_front, 1.0)):
        svg.add(path(d, fill="none", stroke="#5E4A8A", stroke_width=18, opacity=op))
        svg.add(path(d, fill="none", stroke=GOLD, stroke_width=4, opacity=op, stroke_dasharray="26 10"))
    for t in (0.08, 0.26, 0.5, 0.74, 0.92):
        x = -20 + 760 * t
        y = 150 + 280 * t * (1 - t) * 1.0
        svg.add(path(rrect_d(x - 16, y - 8, 32, 16, 3), fill=svg.linear([(0, BLUE), (1, "#2F5FB8")]),
                     stroke=GOLD_LIGHT, stroke_width=1.5))
    # A nebula wash in the quiet middle.
    svg.add(ellipse(200, 620, 300, 160, fill=svg.glow(VIOLET, 0.16)))
    svg.add(ellipse(540, 800, 260, 140, fill=svg.glow(ROSE, 0.12)))
    # The deck: a railing at the back, a glowing floor grid.
    deck = 1060
    svg.add(rect(0, deck, W, H - deck, fill=vertical(svg, [(0, "#3A3470"), (1, "#221E50")])))
    floor_lines(svg, deck, TEAL, spacing=60, rows=5, opacity=0.3, width=2)
    svg.add(rect(0, deck, W, 5, fill=GOLD))
    railing(svg, 0, W, deck, "#8792B0", post_step=80, h=34)
    # The forge gate with the giant chip's glow (the chip is a prop).
    gx, gy = 360, 985
    svg.add(circle(gx, gy, 150, fill=svg.glow(TEAL, 0.35)))
    svg.add(path(poly_d([(gx - 120, deck + 24), (gx - 80, deck - 40), (gx + 80, deck - 40), (gx + 120, deck + 24)]),
                 fill=svg.lit("#5E6A88"), stroke="#2F3650", stroke_width=2))
    svg.add(circle(gx, gy, 96, fill="none", stroke=svg.lit(GOLD, 0.2), stroke_width=18))
    svg.add(circle(gx, gy, 96, fill="none", stroke=shade(GOLD, -0.3), stroke_width=2))
    for k in range(12):
        a = math.radians(k * 30)
        svg.add(circle(gx + 96 * math.cos(a), gy + 96 * math.sin(a), 4.5, fill=TEAL if k % 2 else WHITE))
    # Golden consoles on both sides.
    for x0, flip in ((16, 1), (584, -1)):
        shadow_under(svg, x0, deck + 40, 120, 0.35, 10)
        svg.add(path(poly_d([(x0, deck + 40), (x0, 1000), (x0 + 20, 970), (x0 + 100, 970), (x0 + 120, 1000),
                             (x0 + 120, deck + 40)]), fill=svg.lit(GOLD, 0.12), stroke=shade(GOLD, -0.35),
                     stroke_width=2))
        svg.add(path(rrect_d(x0 + 16, 982, 88, 44, 6), fill="#1E2748"))
        chart_lines(svg, x0 + 24, 988, 72, 30, TEAL if flip > 0 else ROSE, 1220 + x0)
        for k in range(4):
            svg.add(circle(x0 + 26 + k * 22, 1044, 5, fill=(TEAL, BLUE, ROSE, WHITE)[k]))
    return svg


def forge_chip():
    svg = Svg(120, 120, "The giant chip glowing in the forge gate; it pulses.", pivot=(0.5, 0.5))
    svg.add(circle(60, 60, 58, fill=svg.glow("#9FFFE0", 0.8)))
    chip_icon(svg, 60, 60, 52, body=TEAL, pins=GOLD_LIGHT)
    svg.add(path(sparkle_d(86, 30, 10), fill=WHITE))
    svg.add(path(sparkle_d(30, 88, 6), fill=WHITE, opacity=0.8))
    return svg


def collector():
    svg = Svg(100, 60, "A light collector of the ring drifting out from the sun; it hovers and tilts.",
              pivot=(0.5, 0.5))
    svg.add(path("M6 30 L40 20 L40 40 Z M94 30 L60 20 L60 40 Z", fill=svg.linear([(0, BLUE), (1, VIOLET)]),
                 stroke=GOLD_LIGHT, stroke_width=1.5))
    svg.add(circle(50, 30, 12, fill=svg.lit(GOLD, 0.2), stroke=shade(GOLD, -0.35), stroke_width=1.5))
    svg.add(circle(50, 30, 5, fill=WHITE))
    return svg


def freighter():
    svg = Svg(220, 90, "A freighter carrying crates of chips; it glides by.", pivot=(0.5, 0.5))
    svg.add(path("M2 40 L30 34 L30 56 Z", fill=svg.linear([(0, TEAL, 0), (1, "#CFFCF0")], 0, 0, 1, 0)))
    svg.add(path("M30 28 L170 24 Q214 36 216 46 Q214 56 170 66 L30 62 Z", fill=svg.lit("#DDE3EE", 0.05),
                 stroke="#8792B0", stroke_width=2))
    for i in range(4):
        block(svg, 44 + i * 30, 14, 26, 18, (AMBER, TEAL, ROSE, BLUE)[i], r=3, depth=3)
    svg.add(path("M176 34 Q200 38 206 46 L176 46 Z", fill="#2A3563"))
    svg.add(rect(40, 44, 120, 5, 2, fill=GOLD))
    return svg


SCENERY = dict(
    folder="12_star_forge", name="Star Forge", backdrop=forge_backdrop,
    props=[dict(name="prop_core", draw=forge_chip, at=(360, 985), order=1,
                motion={"kind": "blink", "min": 0.75, "period": 1.4}),
           dict(name="prop_collector", draw=collector, at=(600, 300), order=1,
                motion={"kind": "bob", "amplitude": 0.1, "period": 3.6, "angle": 8}),
           dict(name="prop_freighter", draw=freighter, at=(160, 330), order=1,
                motion={"kind": "bob", "amplitude": 0.08, "period": 4.2})],
    workers=[("zoe", "coat", 110, "right"), ("mia", "work", 240, "right"), ("ben", "coat", 480, "left"),
             ("kai", "work", 610, "left")],
)
