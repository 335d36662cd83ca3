"""The workers, cut into the three pieces their clips animate: body, head and working arm."""
from .base import *  # noqa: F401,F403  (the shared shapes and palette)

#
# A worker is drawn facing right in three pieces, each in its own coordinates:
#   body  origin at the feet (bottom centre), y grows downwards, so the body lies in y < 0
#   head  origin at the neck, where it sits on the body
#   arm   origin at the shoulder; the arm hangs down along +y and the clips turn it about the origin
# RIG gives where the neck and the shoulder sit relative to the feet; the scene places Head and Arm
# there (in world units: divided by 100, y up).

SKIN = {"light": "#F6D2B0", "fair": "#FFE0C8", "tan": "#D79A6B", "brown": "#9A6240"}
OUTLINE = "#2A2140"

# Per worker: looks, tool and work-clothes colours.
WORKERS = {
    "mia": dict(name="Mia", skin=SKIN["light"], hair="#E2773A", style="ponytail", tool="wrench",
                shirt="#FBF8F0", sleeve="short", pants=TEAL, bib=True, shoes=ROSE, accent=ROSE, build=0),
    "ben": dict(name="Ben", skin=SKIN["tan"], hair="#4A2E22", style="hardhat", tool="hammer",
                shirt=BLUE, sleeve="short", pants="#3B4A7A", bib=False, shoes="#6B4A34", accent=AMBER,
                build=3),
    "kai": dict(name="Kai", skin=SKIN["brown"], hair="#2A1E24", style="curly", tool="iron",
                shirt=VIOLET, sleeve="long", pants="#3A4060", bib=False, shoes=TEAL, accent=TEAL, build=1),
    "zoe": dict(name="Zoe", skin=SKIN["fair"], hair="#3A2A4A", style="bob", tool="tablet",
                shirt=ROSE, sleeve="long", pants="#2E3560", bib=False, shoes=AMBER, accent=BLUE, build=0),
    "bot": dict(name="Bolt", robot=True, tool="claw", metal="#C9D3E3", trim=TEAL, eye=TEAL, accent=AMBER,
                build=0),
}
OUTFITS = ("work", "coat", "space")

HUMAN_RIG = {"neck": (0, -86), "shoulder": (14, -80)}
ROBOT_RIG = {"neck": (0, -80), "shoulder": (15, -72)}
SUIT = "#E9EEF6"
COAT = "#F7F4EC"

BODY_BOX = (-42, -100, 42, 0)     # x0, y0, x1, y1 around the feet
HEAD_BOX = (-44, -80, 44, 0)      # around the neck
ARM_BOX = (-40, -12, 40, 68)      # around the shoulder


def rig_of(w):
    return ROBOT_RIG if w.get("robot") else HUMAN_RIG


def piece(box, comment, pivot_x, pivot_y):
    """An SVG for one piece whose drawing uses coordinates around the pivot (pivot_x, pivot_y)."""
    x0, y0, x1, y1 = box
    svg = Svg(x1 - x0, y1 - y0, comment,
              pivot=(round((pivot_x - x0) / (x1 - x0), 4), round((y1 - pivot_y) / (y1 - y0), 4)))
    svg.add(f'<g transform="translate({n(-x0)} {n(-y0)})">')
    return svg


def finish(svg):
    svg.add("</g>")
    return svg


def outfit_colours(w, outfit):
    """torso, sleeve, pants, shoes, cuff/glove colours of a human worker in an outfit."""
    if outfit == "coat":
        return dict(torso=COAT, sleeve=COAT, sleeve_kind="long", pants=w["pants"], shoes=w["shoes"],
                    hands=w["skin"], inner=w["shirt"] if w["shirt"] != "#FBF8F0" else w["pants"])
    if outfit == "space":
        return dict(torso=SUIT, sleeve=SUIT, sleeve_kind="long", pants=SUIT, shoes="#8893AE",
                    hands=w["accent"], inner=w["accent"])
    return dict(torso=w["shirt"], sleeve=w["shirt"], sleeve_kind=w["sleeve"], pants=w["pants"],
                shoes=w["shoes"], hands=w["skin"], inner=w["shirt"])


def line_of(colour):
    return mix(shade(colour, -0.38), OUTLINE, 0.35)


def shoe_d(x0, x1):
    return (f"M{n(x0)} 0 L{n(x0)} -6 Q{n(x0)} -11 {n(x0 + 5)} -11 L{n(x1 - 7)} -11 "
            f"Q{n(x1)} -10 {n(x1)} -4 L{n(x1)} 0 Z")


def human_body(w, outfit):
    c = outfit_colours(w, outfit)
    b = w["build"]
    svg = piece(BODY_BOX, f"{w['name']}'s body ({outfit}); the pivot is at the feet.", 0, 0)
    sx, sy = HUMAN_RIG["shoulder"]
    # The space suit's pack sits behind everything.
    if outfit == "space":
        svg.add(path(rrect_d(-33 - b, -94, 22, 50, 7), fill=svg.lit("#B8C2D6"), stroke=line_of("#B8C2D6"),
                     stroke_width=2))
        svg.add(rect(-30 - b, -86, 6, 30, 3, fill=w["accent"], opacity=0.9))
    # The far arm hangs behind the torso, a shade darker.
    far = shade(c["sleeve"], -0.12)
    hx, hy = -sx - 4 - b, -45
    svg.add(path(capsule_d(-sx + 1 - b, sy - 1, hx, hy - 4, 6.5), fill=far, stroke=line_of(far), stroke_width=2))
    if c["sleeve_kind"] == "short":
        skin = shade(w["skin"], -0.08)
        svg.add(path(capsule_d(-sx - 1.5 - b, sy + 15, hx, hy - 3, 5.2), fill=skin, stroke=line_of(skin),
                     stroke_width=2))
        svg.add(path(capsule_d(-sx + 1 - b, sy - 1, -sx - 1 - b, sy + 12, 7), fill=far, stroke=line_of(far),
                     stroke_width=2))
    hand = shade(c["hands"], -0.08)
    svg.add(circle(hx, hy, 6, fill=hand, stroke=line_of(hand), stroke_width=2))
    # Legs and shoes.
    for x0, x1, dl in ((-14 - b / 2, -2, -0.1), (1, 13 + b / 2, 0)):
        leg = shade(c["pants"], dl)
        svg.add(path(rrect_d(x0, -44, x1 - x0, 38, 4), fill=svg.lit(leg), stroke=line_of(leg), stroke_width=2))
        if outfit == "space":
            svg.add(rect(x0 + 1, -24, x1 - x0 - 2, 5, 1.5, fill=w["accent"]))
    for x0, x1, dl in ((-16 - b / 2, 1, -0.1), (1, 18 + b / 2, 0)):
        shoe = shade(c["shoes"], dl)
        svg.add(path(shoe_d(x0, x1), fill=svg.lit(shoe, 0.15), stroke=line_of(shoe), stroke_width=2))
        svg.add(rect(x0 + 1, -3, x1 - x0 - 2, 2.5, 1, fill=shade(shoe, -0.25)))
    # Torso: a soft bean, a coat reaching over the hips.
    tw = 23 + b
    hem = -30 if outfit == "coat" else -38
    svg.add(path(rrect_d(-tw, -95, 2 * tw, 95 + hem, 16), fill=svg.lit(c["torso"]), stroke=line_of(c["torso"]),
                 stroke_width=2.2))
    clip = svg.clip(rrect_d(-tw, -95, 2 * tw, 95 + hem, 16))
    svg.add(f'<g clip-path="{clip}">')
    # Shade on the lower right (light from the top left).
    svg.add(ellipse(tw + 4, hem + 2, tw * 0.9, 30, fill=shade(c["torso"], -0.25), opacity=0.35))
    if outfit == "work":
        if w["bib"]:
            svg.add(path(rrect_d(-tw + 5, -72, 2 * tw - 10, 40, 6), fill=svg.lit(w["pants"]),
                         stroke=line_of(w["pants"]), stroke_width=2))
            for x in (-tw + 8, tw - 14):
                svg.add(rect(x, -94, 6, 24, 2, fill=w["pants"], stroke=line_of(w["pants"]), stroke_width=1.5))
                svg.add(circle(x + 3, -73, 2.2, fill=GOLD, stroke=shade(GOLD, -0.3), stroke_width=1))
            svg.add(path(rrect_d(-7, -64, 14, 11, 3), fill=shade(w["pants"], -0.08), stroke=line_of(w["pants"]),
                         stroke_width=1.5))
        else:
            svg.add(path("M-9 -95 L0 -83 L9 -95 Z", fill=shade(c["torso"], 0.25), stroke=line_of(c["torso"]),
                         stroke_width=1.5))
            svg.add(path("M0 -83 L0 -44", stroke=shade(c["torso"], -0.18), stroke_width=1.6, fill="none"))
        if w["style"] == "hardhat":
            # A tool belt with a pouch.
            svg.add(rect(-tw, -46, 2 * tw, 8, fill="#8A5A36"))
            svg.add(path(rrect_d(-tw + 3, -46, 14, 16, 3), fill=svg.lit(AMBER), stroke=line_of(AMBER),
                         stroke_width=1.5))
            svg.add(rect(-4, -45, 8, 6, 1.5, fill=GOLD_LIGHT, stroke="#8A5A36", stroke_width=1.5))
        else:
            svg.add(rect(-tw, -44, 2 * tw, 6, fill=shade(w["pants"], -0.2)))
    elif outfit == "coat":
        svg.add(path("M-10 -95 L0 -76 L10 -95 Z", fill=svg.lit(c["inner"]), stroke=line_of(c["inner"]),
                     stroke_width=1.5))
        svg.add(path("M-12 -95 L-2 -72 L-6 -60 L-15 -92 Z", fill=shade(COAT, -0.06), stroke=line_of(COAT),
                     stroke_width=1.4))
        svg.add(path("M12 -95 L2 -72 L6 -60 L15 -92 Z", fill=shade(COAT, -0.1), stroke=line_of(COAT),
                     stroke_width=1.4))
        svg.add(path("M0 -72 L0 -30", stroke=line_of(COAT), stroke_width=1.5, fill="none"))
        for y in (-64, -52, -40):
            svg.add(circle(3, y, 1.8, fill=shade(COAT, -0.25)))
        svg.add(path(rrect_d(-tw + 5, -50, 13, 10, 2), fill="none", stroke=line_of(COAT), stroke_width=1.4))
        svg.add(rect(-tw + 8, -56, 2.4, 9, 1, fill=w.get("accent", BLUE)))
    else:
        svg.add(path(rrect_d(-13, -80, 26, 20, 5), fill=svg.lit("#DDE3EE"), stroke=line_of(SUIT), stroke_width=1.5))
        for i, colour in enumerate((TEAL, AMBER, ROSE)):
            svg.add(circle(-6 + i * 6, -70, 2.3, fill=colour))
        svg.add(rect(-tw, -54, 2 * tw, 6, fill=w["accent"]))
        svg.add(rect(-tw, -44, 2 * tw, 6, fill="#C5CEDF"))
    svg.add("</g>")
    # The company mark on the chest (under the working arm it would hide, so on the near chest side).
    if outfit != "space":
        chip_icon(svg, -9 - b / 2, -70 if not w["bib"] or outfit == "coat" else -58, 7, body=TEAL)
    return finish(svg)


def hand(svg, x, y, colour, r=6.5):
    svg.add(circle(x, y, r, fill=svg.lit(colour, 0.1), stroke=line_of(colour), stroke_width=2))
    svg.add(ellipse(x + r * 0.55, y - r * 0.45, r * 0.42, r * 0.32, fill=shade(colour, 0.1),
                    stroke=line_of(colour), stroke_width=1.4))


def tool(svg, kind, hx, hy, front):
    """The tool in the hand at (hx, hy); front=False draws the parts behind the fingers."""
    if kind == "wrench":
        if not front:
            return
        steel = SILVER
        svg.add(path(capsule_d(hx - 8, hy + 2, hx + 24, hy + 9.5, 3.8), fill=svg.lit(steel, 0.15),
                     stroke=SILVER_DARK, stroke_width=1.8))
        # An open jaw at the far end: a ring with a slot facing forward.
        jx, jy, jr = hx + 29, hy + 10.8, 8.5
        tilt = math.degrees(math.atan2(7.5, 32))
        jaw = [(jx + jr * math.cos(math.radians(a + tilt)), jy + jr * math.sin(math.radians(a + tilt)))
               for a in range(28, 333, 16)]
        slot = [(jx + 0.8 * math.cos(math.radians(tilt)) + 3.4 * math.sin(math.radians(tilt)),
                 jy + 0.8 * math.sin(math.radians(tilt)) - 3.4 * math.cos(math.radians(tilt))),
                (jx + 0.8 * math.cos(math.radians(tilt)) - 3.4 * math.sin(math.radians(tilt)),
                 jy + 0.8 * math.sin(math.radians(tilt)) + 3.4 * math.cos(math.radians(tilt)))]
        svg.add(path(poly_d(jaw + slot), fill=svg.lit(steel, 0.15), stroke=SILVER_DARK, stroke_width=1.8,
                     stroke_linejoin="round"))
        svg.add(line(hx - 4, hy + 1.5, hx + 20, hy + 7, stroke=WHITE, stroke_width=1.3, opacity=0.6,
                     stroke_linecap="round"))
    elif kind == "hammer":
        if front:
            return
        wood = "#B77A45"
        svg.add(path(capsule_d(hx - 6, hy + 1, hx + 22, hy - 3, 3.6), fill=svg.lit(wood, 0.12),
                     stroke=line_of(wood), stroke_width=1.8))
        svg.add(path(rrect_d(hx + 17, hy - 17, 11, 26, 2.5), fill=svg.lit("#5E6A88", 0.15),
                     stroke="#2F3650", stroke_width=1.8))
        svg.add(rect(hx + 19, hy - 15, 3, 22, 1.2, fill=WHITE, opacity=0.35))
    elif kind == "iron":
        if not front:
            return
        svg.add(path(capsule_d(hx - 4, hy - 1, hx + 14, hy + 8, 4.2), fill=svg.lit(BLUE, 0.15),
                     stroke=line_of(BLUE), stroke_width=1.8))
        svg.add(path(capsule_d(hx + 14, hy + 8, hx + 26, hy + 14, 1.8), fill=SILVER, stroke=SILVER_DARK,
                     stroke_width=1.2))
        svg.add(circle(hx + 27.5, hy + 14.8, 6, fill=svg.glow(AMBER, 0.9)))
        svg.add(circle(hx + 27, hy + 14.5, 2.2, fill=GOLD_LIGHT))
    elif kind == "tablet":
        if front:
            return
        svg.add(path(rrect_d(hx - 2, hy - 24, 24, 32, 4), fill=svg.lit("#2B3566", 0.1), stroke=OUTLINE,
                     stroke_width=1.8))
        svg.add(path(rrect_d(hx + 1.5, hy - 20.5, 17, 25, 2), fill=svg.linear([(0, "#7FF0C8"), (1, "#2FA9C9")],
                                                                                  0.2, 0, 0.8, 1)))
        svg.add(rect(hx + 4, hy - 17, 8, 2.2, 1, fill=WHITE, opacity=0.8))
        svg.add(rect(hx + 4, hy - 12, 12, 2.2, 1, fill=WHITE, opacity=0.5))
        svg.add(rect(hx + 4, hy - 7, 10, 2.2, 1, fill=WHITE, opacity=0.5))
    elif kind == "claw":
        if front:
            # A little chip in the claw: what the company makes.
            chip_icon(svg, hx + 3, hy + 12, 11, body=AMBER, pins=SILVER_LIGHT)
            return


def human_arm(w, outfit):
    c = outfit_colours(w, outfit)
    svg = piece(ARM_BOX, f"{w['name']}'s working arm ({outfit}); the pivot is at the shoulder.", 0, 0)
    hx, hy = 1.5, 42
    tool(svg, w["tool"], hx, hy, front=False)
    if c["sleeve_kind"] == "short":
        svg.add(path(capsule_d(0.5, 14, hx, hy - 4, 5.6), fill=svg.lit(w["skin"]), stroke=line_of(w["skin"]),
                     stroke_width=2))
        svg.add(path(capsule_d(0, 0, 0.5, 14, 7.8), fill=svg.lit(c["sleeve"]), stroke=line_of(c["sleeve"]),
                     stroke_width=2.2))
    else:
        svg.add(path(capsule_d(0, 0, hx, hy - 5, 7.2), fill=svg.lit(c["sleeve"]), stroke=line_of(c["sleeve"]),
                     stroke_width=2.2))
        cuff = w["accent"] if outfit == "space" else shade(c["sleeve"], -0.12)
        svg.add(path(capsule_d(0.9, hy - 12, hx, hy - 6, 7.4), fill=cuff, stroke=line_of(cuff), stroke_width=1.8))
    # A highlight along the upper arm, from the top left light.
    svg.add(path(capsule_d(-3.5, 1, -3, 11, 1.6), fill=WHITE, opacity=0.35))
    hand(svg, hx, hy, c["hands"])
    tool(svg, w["tool"], hx, hy, front=True)
    return finish(svg)


def face(svg, w, cx, cy):
    """Eyes, brows, nose, smile and cheeks of a face turned a little to the right."""
    skin = w["skin"]
    for ex, big in ((cx + 2, 0.9), (cx + 14, 1.0)):
        svg.add(ellipse(ex, cy, 3.4 * big, 4.5 * big, fill=NAVY))
        svg.add(circle(ex + 1.1, cy - 1.6, 1.4 * big, fill=WHITE))
        svg.add(path(f"M{n(ex - 3.5)} {n(cy - 8)} Q{n(ex)} {n(cy - 10.5)} {n(ex + 3.5)} {n(cy - 8.2)}",
                     fill="none", stroke=shade(w["hair"], -0.05), stroke_width=2.2, stroke_linecap="round"))
    svg.add(ellipse(cx + 20, cy + 5.5, 2.6, 2.2, fill=shade(skin, -0.12)))
    svg.add(path(f"M{n(cx + 3)} {n(cy + 10.5)} Q{n(cx + 9)} {n(cy + 16)} {n(cx + 15)} {n(cy + 10.5)}",
                 fill=shade(ROSE, -0.25), stroke=NAVY, stroke_width=2, stroke_linejoin="round",
                 stroke_linecap="round"))
    for bx in (cx - 4, cx + 19):
        svg.add(ellipse(bx, cy + 8, 4, 2.4, fill=ROSE, opacity=0.35))


def human_head(w, outfit):
    svg = piece(HEAD_BOX, f"{w['name']}'s head ({outfit}); the pivot is at the neck.", 0, 0)
    skin, hair = w["skin"], w["hair"]
    cx, cy, r = 2, -34, 25
    style = w["style"]
    space = outfit == "space"
    # Neck.
    svg.add(path(rrect_d(-5, -14, 11, 14, 3), fill=shade(skin, -0.12), stroke=line_of(skin), stroke_width=1.8))
    # Hair behind the face.
    if style == "ponytail":
        if not space:
            svg.add(path("M-20 -50 Q-40 -52 -40 -34 Q-40 -18 -30 -8 Q-34 -24 -24 -36 Z", fill=svg.lit(hair),
                         stroke=line_of(hair), stroke_width=2))
        else:
            # Tied up in a bun: a ponytail would not fit in the helmet.
            svg.add(circle(-20, -52, 8, fill=svg.lit(hair), stroke=line_of(hair), stroke_width=2))
        svg.add(circle(cx - 1, cy - 3, r + 3, fill=svg.lit(hair), stroke=line_of(hair), stroke_width=2))
    elif style == "bob":
        svg.add(path("M-27 -12 L-27 -38 A29 29 0 0 1 31 -40 L31 -22 Q20 -30 8 -30 L-6 -12 Z",
                     fill=svg.lit(hair), stroke=line_of(hair), stroke_width=2))
    elif style == "curly":
        for i in range(9):
            a = math.radians(200 + i * 18.5)
            svg.add(circle(cx - 2 + (r + 1) * math.cos(a), cy - 2 + (r + 1) * math.sin(a), 9.5,
                           fill=shade(hair, 0.04 * (i % 2)), stroke=line_of(hair), stroke_width=2))
    elif style == "hardhat":
        svg.add(path("M-24 -44 Q-28 -24 -18 -16 L-12 -30 Z", fill=svg.lit(hair), stroke=line_of(hair),
                     stroke_width=2))
    # Ear and face.
    svg.add(circle(cx - 20, cy + 2, 6.5, fill=svg.lit(skin), stroke=line_of(skin), stroke_width=2))
    svg.add(circle(cx - 20, cy + 2, 3, fill=shade(skin, -0.1)))
    svg.add(circle(cx, cy, r, fill=svg.lit(skin, 0.08), stroke=line_of(skin), stroke_width=2.2))
    face(svg, w, cx + 2, cy + 1)
    # Hair or hat in front.
    if style == "ponytail":
        svg.add(path("M-23 -36 Q-22 -62 4 -62 Q26 -62 29 -40 Q20 -50 10 -48 Q6 -42 -4 -46 Q-12 -40 -23 -36 Z",
                     fill=svg.lit(hair), stroke=line_of(hair), stroke_width=2))
        svg.add(circle(-24 if space else -29, -47 if space else -44, 4, fill=ROSE, stroke=line_of(ROSE),
                       stroke_width=1.5))
    elif style == "bob":
        svg.add(path("M-25 -30 Q-26 -62 4 -62 Q30 -62 30 -38 L24 -44 Q14 -43 6 -48 Q-4 -42 -16 -44 "
                     "Q-20 -38 -25 -30 Z", fill=svg.lit(hair), stroke=line_of(hair), stroke_width=2))
        if not space:
            # Headset: band, ear cup and a microphone near the mouth.
            svg.add(path("M-22 -34 Q-22 -66 6 -66 Q28 -66 30 -46", fill="none", stroke=NAVY, stroke_width=3.2,
                         stroke_linecap="round"))
            svg.add(path(rrect_d(-26, -40, 11, 15, 4), fill=svg.lit(w["accent"]), stroke=line_of(w["accent"]),
                         stroke_width=1.8))
            svg.add(path("M-18 -27 Q-12 -12 10 -13", fill="none", stroke=NAVY, stroke_width=2.2,
                         stroke_linecap="round"))
            svg.add(circle(11, -13, 3, fill=TEAL, stroke=line_of(TEAL), stroke_width=1.2))
    elif style == "curly":
        for i in range(5):
            a = math.radians(215 + i * 22)
            svg.add(circle(cx + 4 + (r - 6) * math.cos(a), cy - 4 + (r - 6) * math.sin(a), 8,
                           fill=shade(hair, 0.05), stroke=line_of(hair), stroke_width=1.8))
        if not space:
            # Goggles pushed up on the forehead.
            svg.add(path("M-24 -44 Q2 -56 28 -44", fill="none", stroke=shade(w["accent"], -0.25), stroke_width=4))
            for gx in (6, 20):
                svg.add(circle(gx, -48, 6.5, fill=svg.linear([(0, "#CFFCF0"), (1, TEAL)], 0.2, 0, 0.8, 1),
                               stroke=NAVY, stroke_width=2.2))
                svg.add(circle(gx - 2, -50, 1.8, fill=WHITE, opacity=0.9))
    elif style == "hardhat":
        # A short beard along the jaw.
        svg.add(path(f"M{n(cx - 20)} {n(cy + 2)} Q{n(cx - 18)} {n(cy + 26)} {n(cx + 4)} {n(cy + 26)} "
                     f"Q{n(cx + 22)} {n(cy + 25)} {n(cx + 25)} {n(cy + 6)} Q{n(cx + 20)} {n(cy + 16)} {n(cx + 14)} "
                     f"{n(cy + 9)} Q{n(cx + 9)} {n(cy + 6)} {n(cx + 3)} {n(cy + 9)} Q{n(cx - 6)} {n(cy + 16)} "
                     f"{n(cx - 20)} {n(cy + 2)} Z", fill=svg.lit(hair), stroke=line_of(hair), stroke_width=1.8))
        svg.add(path(f"M{n(cx + 5)} {n(cy + 13)} Q{n(cx + 11)} {n(cy + 18)} {n(cx + 17)} {n(cy + 13)}",
                     fill=shade(ROSE, -0.25), stroke=NAVY, stroke_width=2, stroke_linecap="round"))
        if not space:
            hat = w["accent"]
            svg.add(path("M-25 -46 Q-25 -72 4 -72 Q31 -72 31 -46 Z", fill=svg.lit(hat, 0.15), stroke=line_of(hat),
                         stroke_width=2.2))
            svg.add(path(rrect_d(-28, -49, 68, 7, 3.5), fill=svg.lit(shade(hat, -0.05)), stroke=line_of(hat),
                         stroke_width=2))
            svg.add(path("M0 -71 Q3 -62 4 -49", fill="none", stroke=shade(hat, -0.2), stroke_width=4))
            svg.add(path("M-16 -62 Q-10 -68 -2 -69", fill="none", stroke=WHITE, stroke_width=2.5, opacity=0.6,
                         stroke_linecap="round"))
        else:
            svg.add(path("M-23 -40 Q-20 -62 4 -61 Q24 -60 28 -42 Q12 -50 -4 -48 Z", fill=svg.lit(hair),
                         stroke=line_of(hair), stroke_width=2))
    if space:
        helmet(svg, cx, cy - 2, w["accent"])
    return finish(svg)


def helmet(svg, cx, cy, accent):
    """A glass bubble over the head with a collar ring; the face stays readable through it."""
    r = 36
    svg.add(circle(cx, cy, r, fill=svg.radial([(0, "#DFF6FF", 0.06), (0.75, "#9FDDFF", 0.16),
                                                (1, "#6FC3F0", 0.42)], fx=0.38, fy=0.32),
                   stroke="#7FA8C8", stroke_width=2.5))
    svg.add(path(f"M{n(cx - 26)} {n(cy - 14)} A28 28 0 0 1 {n(cx - 6)} {n(cy - 30)}", fill="none", stroke=WHITE,
                 stroke_width=4, stroke_linecap="round", opacity=0.75))
    svg.add(circle(cx + 22, cy - 20, 2.5, fill=WHITE, opacity=0.7))
    svg.add(path(rrect_d(cx - 24, -10, 48, 10, 4), fill=svg.lit("#C5CEDF"), stroke=line_of("#C5CEDF"),
                 stroke_width=2))
    svg.add(rect(cx - 20, -7, 40, 3, 1.5, fill=accent))


def robot_body(w, outfit):
    metal = w["metal"] if outfit != "space" else "#E8DFC6"
    trim = w["trim"] if outfit == "work" else (BLUE if outfit == "coat" else GOLD)
    if outfit == "coat":
        metal = "#EEF2F8"
    svg = piece(BODY_BOX, f"{w['name']} the robot's body ({outfit}); the pivot is at the feet.", 0, 0)
    sx, sy = ROBOT_RIG["shoulder"]
    dark = "#4A5472"
    # Far arm behind.
    far = shade(metal, -0.15)
    svg.add(path(capsule_d(-sx, sy, -sx - 4, -40, 5.5), fill=far, stroke=line_of(far), stroke_width=2))
    svg.add(circle(-sx - 4, -38, 5.5, fill=shade(trim, -0.1), stroke=line_of(trim), stroke_width=1.8))
    # A tread base on two wheels.
    svg.add(path(rrect_d(-22, -18, 44, 18, 9), fill=svg.lit(dark, 0.1), stroke=OUTLINE, stroke_width=2))
    for x in (-12, 0, 12):
        svg.add(circle(x, -9, 5.2, fill=svg.lit("#8792B0"), stroke=OUTLINE, stroke_width=1.5))
        svg.add(circle(x, -9, 1.8, fill=dark))
    svg.add(rect(-6, -28, 12, 12, 2, fill=shade(metal, -0.3), stroke=line_of(metal), stroke_width=1.5))
    # Torso: a rounded box with a chest screen.
    svg.add(path(rrect_d(-24, -86, 48, 60, 13), fill=svg.lit(metal, 0.12), stroke=line_of(metal), stroke_width=2.2))
    svg.add(f'<g clip-path="{svg.clip(rrect_d(-24, -86, 48, 60, 13))}">')
    svg.add(ellipse(22, -30, 18, 20, fill=shade(metal, -0.25), opacity=0.35))
    svg.add("</g>")
    svg.add(path(rrect_d(-15, -74, 26, 22, 5), fill=NAVY, stroke=line_of(metal), stroke_width=1.8))
    svg.add(path("M-11 -63 L-6 -63 L-3 -69 L1 -57 L4 -63 L8 -63", fill="none", stroke=trim, stroke_width=2.2,
                 stroke_linecap="round", stroke_linejoin="round"))
    svg.add(rect(-20, -44, 40, 5, 2.5, fill=trim))
    for i, colour in enumerate((ROSE, AMBER, TEAL)):
        svg.add(circle(-12 + i * 7, -34, 2.4, fill=colour, stroke=line_of(colour), stroke_width=1))
    svg.add(path("M-16 -84 Q-4 -88 10 -84", fill="none", stroke=WHITE, stroke_width=2.5, opacity=0.6,
                 stroke_linecap="round"))
    return finish(svg)


def robot_arm(w, outfit):
    metal = w["metal"] if outfit != "space" else "#E8DFC6"
    if outfit == "coat":
        metal = "#EEF2F8"
    trim = w["trim"] if outfit == "work" else (BLUE if outfit == "coat" else GOLD)
    svg = piece(ARM_BOX, f"{w['name']} the robot's working arm ({outfit}); the pivot is at the shoulder.", 0, 0)
    hx, hy = 2, 42
    svg.add(circle(0, 0, 7.5, fill=svg.lit(trim), stroke=line_of(trim), stroke_width=2))
    svg.add(path(capsule_d(0, 2, 1, 20, 5), fill=svg.lit(metal), stroke=line_of(metal), stroke_width=2))
    svg.add(circle(1, 21, 5.5, fill=svg.lit(trim), stroke=line_of(trim), stroke_width=1.8))
    svg.add(path(capsule_d(1, 22, hx, hy - 4, 4.6), fill=svg.lit(metal), stroke=line_of(metal), stroke_width=2))
    # Two claw fingers around the chip.
    steel = "#5E6A88"
    svg.add(path(f"M{n(hx - 3)} {n(hy - 4)} Q{n(hx - 12)} {n(hy + 6)} {n(hx - 4)} {n(hy + 16)} "
                 f"L{n(hx - 1)} {n(hy + 13)} Q{n(hx - 6)} {n(hy + 6)} {n(hx + 1)} {n(hy - 1)} Z",
                 fill=svg.lit(steel), stroke=OUTLINE, stroke_width=1.6))
    tool(svg, "claw", hx, hy, front=True)
    svg.add(path(f"M{n(hx + 4)} {n(hy - 4)} Q{n(hx + 16)} {n(hy + 6)} {n(hx + 10)} {n(hy + 17)} "
                 f"L{n(hx + 7)} {n(hy + 14)} Q{n(hx + 10)} {n(hy + 6)} {n(hx + 1)} {n(hy - 1)} Z",
                 fill=svg.lit(steel), stroke=OUTLINE, stroke_width=1.6))
    svg.add(circle(hx + 0.5, hy - 3, 4.5, fill=svg.lit(shade(metal, -0.1)), stroke=line_of(metal), stroke_width=1.6))
    return finish(svg)


def robot_head(w, outfit):
    metal = w["metal"] if outfit != "space" else "#E8DFC6"
    if outfit == "coat":
        metal = "#EEF2F8"
    svg = piece(HEAD_BOX, f"{w['name']} the robot's head ({outfit}); the pivot is at the neck.", 0, 0)
    eye = w["eye"] if outfit != "space" else "#8FE3FF"
    svg.add(rect(-6, -12, 12, 12, 2, fill="#4A5472", stroke=OUTLINE, stroke_width=1.5))
    svg.add(line(2, -56, 2, -70, stroke="#4A5472", stroke_width=3, stroke_linecap="round"))
    svg.add(circle(2, -72, 7, fill=svg.glow(w["accent"], 0.7)))
    svg.add(circle(2, -72, 4.5, fill=svg.lit(w["accent"], 0.2), stroke=line_of(w["accent"]), stroke_width=1.5))
    svg.add(circle(-27, -33, 6, fill=svg.lit(w["trim"]), stroke=line_of(w["trim"]), stroke_width=1.8))
    svg.add(path(rrect_d(-27, -58, 58, 48, 15), fill=svg.lit(metal, 0.12), stroke=line_of(metal), stroke_width=2.2))
    svg.add(path(rrect_d(-19, -51, 44, 33, 10), fill=svg.linear([(0, "#2A3563"), (1, NAVY_DEEP)]),
                 stroke=line_of(metal), stroke_width=1.6))
    for ex in (-4, 13):
        svg.add(ellipse(ex, -36, 6, 7, fill=svg.glow(eye, 0.6)))
        svg.add(ellipse(ex, -36, 3.4, 4.8, fill=eye))
        svg.add(circle(ex + 1, -38, 1.3, fill=WHITE))
    svg.add(path("M0 -26 Q4.5 -22 9 -26", fill="none", stroke=eye, stroke_width=2.2, stroke_linecap="round"))
    svg.add(path("M-20 -55 Q-6 -60 12 -56", fill="none", stroke=WHITE, stroke_width=2.5, opacity=0.65,
                 stroke_linecap="round"))
    return finish(svg)


def worker_parts(name, outfit):
    w = WORKERS[name]
    if w.get("robot"):
        return robot_body(w, outfit), robot_head(w, outfit), robot_arm(w, outfit)
    return human_body(w, outfit), human_head(w, outfit), human_arm(w, outfit)


def worker_files(name, outfit):
    """Sprite names of the three pieces; the work clothes carry no suffix. A coat leaves a person's head as
    it is, so the coat outfit shares the work head."""
    suffix = "" if outfit == "work" else f"_{outfit}"
    head_suffix = "" if outfit == "coat" and not WORKERS[name].get("robot") else suffix
    base = f"scenery/characters/{name}"
    return {"body": f"{base}/body{suffix}", "head": f"{base}/head{head_suffix}", "arm": f"{base}/arm{suffix}"}


def ground_shadow():
    svg = Svg(90, 24, "The soft shadow under a worker's feet; it stays on the floor while the body moves.")
    soft_shadow(svg, 45, 12, 44, 11, 0.45)
    return svg
