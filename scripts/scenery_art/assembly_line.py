"""Scenery 04, assembly line: the first hall with a belt."""
from .pieces import *  # noqa: F401,F403


BELT_Y = 1052             # top of the conveyor belt


def truss(svg, y0, y1, colour, step=80):
    """A steel roof truss: two chords and zig-zag struts."""
    zig = []
    for i, x in enumerate(range(-step, W + step, step)):
        zig.append((x, y1 if i % 2 else y0))
    svg.add(path(poly_d(zig, close=False), fill="none", stroke=colour, stroke_width=8, stroke_linejoin="round"))
    svg.add(rect(0, y0 - 6, W, 12, fill=svg.lit(colour, 0.08)))
    svg.add(rect(0, y1 - 6, W, 12, fill=svg.lit(colour, 0.08)))
    bolts = "".join(circle(x, y, 2.5) for x, y in zig)
    svg.add(f'<g fill="{shade(colour, -0.3)}">{bolts}</g>')


def assembly_backdrop():
    svg = backdrop_svg("Scenery 4, the assembly line: a steel hall with skylights and lamps, a conveyor belt "
                       "carrying boards past a robot arm.")
    wall = "#4F5C86"
    fill_all(svg, vertical(svg, [(0, "#343E66"), (0.3, wall), (1, "#46527C")]))
    # Corrugated wall panels.
    ribs = " ".join(f"M{x} 140 V{FLOOR_Y}" for x in range(12, W, 24))
    svg.add(path(ribs, fill="none", stroke="#5E6C99", stroke_width=8, opacity=0.4))
    svg.add(path(" ".join(f"M{x + 5} 140 V{FLOOR_Y}" for x in range(12, W, 24)), fill="none", stroke="#39446E",
                 stroke_width=2, opacity=0.4))
    # Skylights between the trusses.
    for x in (60, 300, 540):
        svg.add(path(poly_d([(x, 0), (x + 120, 0), (x + 110, 40), (x + 10, 40)]),
                     fill=vertical(svg, [(0, "#BEE6FF"), (1, "#7FB8F0")])))
        beam(svg, x + 60, 40, 100, 260, 380, "#DDF1FF", 0.16)
    truss(svg, 52, 122, "#8792B0")
    # A production board: coloured bars, no words.
    block(svg, 250, 168, 220, 110, "#1E2748", r=10, depth=6, amount=0.04)
    for i, (colour, k) in enumerate(((TEAL, 0.9), (AMBER, 0.6), (BLUE, 0.75), (ROSE, 0.4))):
        svg.add(rect(268, 182 + i * 22, 184, 14, 4, fill="#2E3866"))
        svg.add(rect(268, 182 + i * 22, 184 * k, 14, 4, fill=colour))
    # Gantry crane rail.
    svg.add(rect(0, 140, W, 14, fill=svg.lit(AMBER, 0.1)))
    hazard_stripe(svg, 0, 154, W, 8)
    # Floor with a safety lane.
    svg.add(rect(0, FLOOR_Y, W, H - FLOOR_Y, fill=vertical(svg, [(0, "#8A93AE"), (1, "#6B7494")])))
    floor_lines(svg, FLOOR_Y, "#59617F", spacing=120, rows=3, opacity=0.35)
    svg.add(path(poly_d([(0, 1150), (W, 1150), (W, 1160), (0, 1160)]), fill=AMBER, opacity=0.9))
    svg.add(path(poly_d([(0, 1262), (W, 1262), (W, 1272), (0, 1272)]), fill=AMBER, opacity=0.9))
    # The conveyor: legs, frame and rollers; the belt surface is a prop that scrolls.
    shadow_under(svg, 0, FLOOR_Y + 8, W, 0.35, 14)
    for x in range(40, W, 160):
        svg.add(rect(x, BELT_Y + 30, 14, FLOOR_Y - BELT_Y - 28, fill=svg.lit("#5E6A88"), stroke="#2F3650",
                     stroke_width=1.5))
        svg.add(rect(x - 6, FLOOR_Y - 6, 26, 8, 2, fill="#2F3650"))
    svg.add(rect(0, BELT_Y + 14, W, 22, fill=svg.lit(SILVER_DARK, 0.08), stroke="#2F3650", stroke_width=1.5))
    hazard_stripe(svg, 0, BELT_Y + 36, W, 10)
    rollers = "".join(circle(x, BELT_Y + 25, 6) for x in range(20, W, 40))
    svg.add(f'<g fill="#3E4767" stroke="{SILVER}" stroke-width="1.5">{rollers}</g>')
    # Lamps on the robot's base and the belt's control box.
    block(svg, 610, 960, 90, 92, "#3B4A7A", r=6, depth=4)
    for k, colour in enumerate((TEAL, AMBER, ROSE)):
        svg.add(circle(630 + k * 24, 980, 7, fill=svg.lit(colour, 0.2), stroke=NAVY, stroke_width=1.5))
    svg.add(path(rrect_d(622, 1000, 66, 36, 4), fill="#13203A"))
    chart_lines(svg, 628, 1006, 54, 24, TEAL, 404)
    svg.add(path(rrect_d(470, 1014, 90, 20, 4), fill=svg.lit("#5E6A88"), stroke="#2F3650", stroke_width=1.5))
    return svg


def conveyor_belt():
    svg = Svg(800, 20, "The conveyor's belt surface; it scrolls left by one chevron (20) and wraps.",
              pivot=(0.5, 0.5))
    svg.add(rect(0, 0, 800, 20, fill="#2A3050"))
    chevrons = " ".join(f"M{x} 3 L{x + 8} 10 L{x} 17" for x in range(0, 800, 20))
    svg.add(path(chevrons, fill="none", stroke="#4A5472", stroke_width=3))
    svg.add(rect(0, 0, 800, 3, fill=WHITE, opacity=0.15))
    return svg


def belt_load():
    svg = Svg(1440, 60, "Boards and boxes riding the belt, one every 160 units; it moves with the belt, "
              "left by 320 (a board and a box) and back.", pivot=(0.5, 0))
    for i, x in enumerate(range(20, 1440, 160)):
        if i % 2 == 0:
            svg.add(path(rrect_d(x, 32, 92, 22, 3), fill=svg.lit("#2F9E5E"), stroke="#1D5E3A", stroke_width=1.5))
            for k in range(3):
                svg.add(rect(x + 10 + k * 26, 36, 18, 13, 2, fill=NAVY))
                svg.add(rect(x + 14 + k * 26, 40, 10, 5, 1, fill=TEAL if k != 1 else AMBER))
        else:
            block(svg, x + 8, 6, 76, 48, "#C9955E", r=4, depth=4)
            svg.add(rect(x + 40, 6, 12, 22, fill="#E5C08C"))
    return svg


def robot_arm_prop():
    base = (140, 220)
    elbow = (96, 112)
    wrist = (40, 180)
    svg = Svg(200, 240, "The assembly robot's arm; it sways about its base joint.",
              pivot=(base[0] / 200, round((240 - base[1]) / 240, 4)))
    arm = AMBER
    svg.add(path(capsule_d(base[0], base[1], elbow[0], elbow[1], 16), fill=svg.lit(arm, 0.15), stroke=line_of(arm),
                 stroke_width=2))
    svg.add(path(capsule_d(elbow[0], elbow[1], wrist[0], wrist[1], 12), fill=svg.lit(arm, 0.15),
                 stroke=line_of(arm), stroke_width=2))
    for (x, y), r in ((base, 20), (elbow, 15), (wrist, 10)):
        svg.add(circle(x, y, r, fill=svg.lit("#5E6A88"), stroke="#2F3650", stroke_width=2))
        svg.add(circle(x, y, r * 0.4, fill=SILVER))
    wx, wy = wrist
    svg.add(path(f"M{wx - 10} {wy + 8} L{wx - 16} {wy + 38} L{wx - 8} {wy + 38} L{wx - 2} {wy + 14} Z "
                 f"M{wx + 10} {wy + 8} L{wx + 16} {wy + 38} L{wx + 8} {wy + 38} L{wx + 2} {wy + 14} Z",
                 fill="#5E6A88", stroke="#2F3650", stroke_width=1.5))
    svg.add(path("M112 184 Q100 160 90 142", fill="none", stroke=WHITE, stroke_width=3, opacity=0.5,
                 stroke_linecap="round"))
    return svg


def hall_lamp():
    svg = Svg(180, 230, "A hall lamp hanging on its rod; it sways a little about the top.", pivot=(0.5, 1))
    svg.add(ellipse(90, 200, 88, 40, fill=svg.glow("#FFF1C8", 0.5)))
    svg.add(rect(87, 0, 6, 140, fill="#2F3650"))
    svg.add(path("M40 190 L60 142 L120 142 L140 190 Z", fill=svg.lit("#5E6A88", 0.12), stroke="#2F3650",
                 stroke_width=2))
    svg.add(ellipse(90, 190, 50, 8, fill=GOLD_LIGHT))
    svg.add(rect(60, 138, 60, 8, 3, fill="#3E4767"))
    return svg


SCENERY = dict(
    folder="04_assembly_line", name="Assembly Line", backdrop=assembly_backdrop,
    props=[dict(name="prop_belt", draw=conveyor_belt, at=(360, BELT_Y + 4), order=1,
                motion={"kind": "scroll", "dx": -0.2, "speed": 0.4}),
           dict(name="prop_load", draw=belt_load, at=(360, BELT_Y), order=2,
                motion={"kind": "scroll", "dx": -3.2, "speed": 0.4}),
           dict(name="prop_robot_arm", draw=robot_arm_prop, at=(620, 964), order=2,
                motion={"kind": "swing", "angle": 14, "period": 2.4}),
           dict(name="prop_lamp", draw=hall_lamp, at=(150, 122), order=1,
                motion={"kind": "swing", "angle": 2, "period": 4.0}),
           dict(name="prop_lamp", draw=hall_lamp, at=(570, 122), order=1,
                motion={"kind": "swing", "angle": 2, "period": 4.6})],
    workers=[("ben", "work", 120, "right"), ("bot", "work", 360, "right"), ("mia", "work", 590, "left")],
)
