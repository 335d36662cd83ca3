"""Scenery 03, repair shop: the first storefront."""
from .pieces import *  # noqa: F401,F403


def phone(svg, x, y, w, h, body=NAVY, screen=(BLUE, VIOLET), angle=0):
    t = f' transform="rotate({n(angle)} {n(x + w / 2)} {n(y + h / 2)})"' if angle else ""
    svg.add(f"<g{t}>" + path(rrect_d(x, y, w, h, w * 0.18), fill=body, stroke=shade(body, -0.3), stroke_width=1.4)
            + path(rrect_d(x + w * 0.1, y + h * 0.08, w * 0.8, h * 0.8, w * 0.08),
                   fill=svg.linear([(0, screen[0]), (1, screen[1])], 0.2, 0, 0.8, 1))
            + rect(x + w * 0.2, y + h * 0.2, w * 0.3, h * 0.05, 1, fill=WHITE, opacity=0.7) + "</g>")


def shelf_board(svg, x, y, w, colour="#E7DCC6"):
    svg.add(rect(x, y, w, 10, 2, fill=svg.lit(colour, 0.08), stroke=shade(colour, -0.35), stroke_width=1.2))
    svg.add(rect(x + 4, y + 10, w - 8, 5, fill=NAVY_DEEP, opacity=0.25))
    for bx in (x + 14, x + w - 22):
        svg.add(path(f"M{n(bx)} {n(y + 10)} L{n(bx + 8)} {n(y + 10)} L{n(bx)} {n(y + 22)} Z",
                     fill=shade(colour, -0.3)))


def radio(svg, x, y, colour):
    block(svg, x, y, 70, 44, colour, r=8, depth=4)
    svg.add(circle(x + 22, y + 22, 13, fill=shade(colour, -0.3)))
    dots = "".join(circle(x + 22 + dx, y + 22 + dy, 1.6) for dx in (-6, 0, 6) for dy in (-6, 0, 6))
    svg.add(f'<g fill="{shade(colour, 0.3)}">{dots}</g>')
    svg.add(rect(x + 42, y + 12, 20, 8, 2, fill=CREAM))
    svg.add(circle(x + 52, y + 32, 5, fill=NAVY))
    svg.add(line(x + 56, y, x + 66, y - 22, stroke=SILVER_DARK, stroke_width=2))


def repair_backdrop():
    svg = backdrop_svg("Scenery 3, the repair shop: shelves of mended gadgets, a neon chip sign, a tiled floor "
                       "and the service counter.")
    wall = "#4D5FA8"
    fill_all(svg, vertical(svg, [(0, "#3E4C8E"), (0.35, wall), (1, "#45559C")]))
    # Soft vertical stripes of wallpaper.
    stripes = " ".join(f"M{x} 0 V{FLOOR_Y}" for x in range(30, W, 60))
    svg.add(path(stripes, fill="none", stroke="#5C6FBB", stroke_width=22, opacity=0.35))
    # Ceiling spots and their light.
    for x in (110, 360, 610):
        svg.add(rect(x - 18, 0, 36, 16, 4, fill=NAVY))
        svg.add(ellipse(x, 16, 14, 5, fill=GOLD_LIGHT))
        beam(svg, x, 18, 28, 170, 280, "#FFF3CF", 0.18)
    svg.add(rect(0, 0, W, 8, fill=NAVY_DEEP))
    # Shelves of repaired gadgets on both sides of the sign.
    for x0 in (24, 496):
        shelf_board(svg, x0, 160, 200)
        shelf_board(svg, x0, 282, 200)
    radio(svg, 36, 116, AMBER)
    phone(svg, 122, 112, 26, 48, screen=(TEAL, BLUE))
    phone(svg, 156, 120, 24, 40, body="#E8E2D4", screen=(ROSE, VIOLET))
    svg.add(path("M196 160 Q196 120 210 120 Q224 120 224 160", fill="none", stroke=ROSE, stroke_width=6))
    svg.add(path(rrect_d(190, 142, 12, 20, 4), fill=svg.lit(ROSE)))
    svg.add(path(rrect_d(218, 142, 12, 20, 4), fill=svg.lit(ROSE)))
    # Retro television (its screen is a prop), a game pad and a camera.
    block(svg, 40, 206, 88, 76, "#C9955E", r=10, depth=5)
    svg.add(path(rrect_d(48, 214, 60, 58, 8), fill="#1E2748"))
    svg.add(circle(118, 230, 4, fill=NAVY))
    svg.add(circle(118, 246, 4, fill=NAVY))
    svg.add(line(70, 206, 56, 184, stroke=NAVY, stroke_width=2))
    svg.add(line(86, 206, 100, 184, stroke=NAVY, stroke_width=2))
    svg.add(path("M146 262 Q146 246 160 246 L196 246 Q210 246 210 262 Q210 280 196 276 L160 276 Q146 280 146 262 Z",
                 fill=svg.lit(VIOLET), stroke=line_of(VIOLET), stroke_width=1.5))
    svg.add(rect(156, 258, 14, 4, 1, fill=NAVY))
    svg.add(rect(161, 253, 4, 14, 1, fill=NAVY))
    svg.add(circle(190, 256, 3, fill=ROSE))
    svg.add(circle(198, 264, 3, fill=TEAL))
    block(svg, 520, 118, 74, 42, "#2E3560", r=6, depth=4)
    svg.add(circle(557, 139, 14, fill=svg.lit(SILVER), stroke=NAVY, stroke_width=2))
    svg.add(circle(557, 139, 7, fill=BLUE))
    svg.add(rect(528, 112, 16, 8, 2, fill="#2E3560"))
    phone(svg, 606, 110, 28, 50, body=ROSE, screen=(AMBER, ROSE))
    phone(svg, 644, 118, 22, 42, screen=(TEAL, BLUE))
    radio(svg, 512, 238, TEAL)
    svg.add(path(rrect_d(600, 226, 70, 56, 6), fill=svg.lit(SILVER), stroke=SILVER_DARK, stroke_width=1.5))
    svg.add(path(rrect_d(608, 234, 54, 38, 3), fill=svg.linear([(0, "#8FE3FF"), (1, BLUE)], 0.2, 0, 0.8, 1)))
    svg.add(rect(600, 282, 70, 0.1, fill=NAVY))
    # Chequered tile floor.
    svg.add(rect(0, FLOOR_Y, W, H - FLOOR_Y, fill="#D9D4E6"))
    tiles = []
    rows = 5
    vy = -400.0
    for j in range(rows):
        ya = FLOOR_Y + (H - FLOOR_Y) * (j / rows) ** 1.3
        yb = FLOOR_Y + (H - FLOOR_Y) * ((j + 1) / rows) ** 1.3
        for i in range(-10, 11):
            if (i + j) % 2:
                continue
            def xat(xw, y):
                return W / 2 + (xw - W / 2) * (y - vy) / (FLOOR_Y - vy)
            x0, x1 = W / 2 + i * 64, W / 2 + (i + 1) * 64
            tiles.append(poly_d([(xat(x0, ya), ya), (xat(x1, ya), ya), (xat(x1, yb), yb), (xat(x0, yb), yb)]))
    svg.add(path(" ".join(tiles), fill="#3B4A7A", opacity=0.9))
    svg.add(rect(0, FLOOR_Y, W, H - FLOOR_Y, fill=vertical(svg, [(0, NAVY_DEEP, 0.35), (0.5, NAVY_DEEP, 0.05),
                                                                 (1, NAVY_DEEP, 0.2)])))
    # The counter along the back.
    shadow_under(svg, 0, FLOOR_Y + 8, W, 0.3, 14)
    svg.add(rect(0, 1046, W, FLOOR_Y - 1046, fill=vertical(svg, [(0, "#E7DCC6"), (1, "#C9BFA8")])))
    for x in range(0, W, 90):
        svg.add(rect(x + 8, 1058, 74, FLOOR_Y - 1068, 4, fill="none", stroke="#B3A88F", stroke_width=2))
    svg.add(rect(0, 1070, W, 10, fill=TEAL, opacity=0.9))
    svg.add(rect(0, 1032, W, 18, fill=svg.lit("#2E3560", 0.08)))
    svg.add(rect(0, 1032, W, 3, fill=WHITE, opacity=0.25))
    # On the counter: a till, a repair mat with an opened phone, a magnifier lamp and a bell.
    block(svg, 30, 972, 100, 60, "#5A6BA8", r=6, depth=4)
    svg.add(path(rrect_d(40, 980, 56, 22, 3), fill="#13203A"))
    svg.add(rect(46, 986, 30, 8, 2, fill=TEAL))
    keys = "".join(rect(40 + (k % 4) * 14, 1008 + (k // 4) * 9, 10, 6, 1.5) for k in range(8))
    svg.add(f'<g fill="{CREAM}">{keys}</g>')
    svg.add(rect(104, 982, 18, 40, 3, fill=shade("#5A6BA8", -0.15)))
    svg.add(path(rrect_d(230, 1016, 150, 16, 3), fill=TEAL, opacity=0.85))
    phone(svg, 262, 996, 34, 22, body=NAVY, screen=("#2F9E5E", "#1D5E3A"), angle=0)
    for k in range(4):
        svg.add(rect(266 + k * 7, 1000, 4, 4, 1, fill=GOLD))
    phone(svg, 314, 998, 36, 20, body=ROSE, screen=("#F3F6FB", "#C5CEDF"))
    svg.add(path("M440 1032 L446 980 L500 952", fill="none", stroke=SILVER_DARK, stroke_width=5, stroke_linecap="round"))
    svg.add(circle(510, 946, 22, fill="#C5E9FF", opacity=0.6, stroke=SILVER_DARK, stroke_width=4))
    svg.add(ellipse(436, 1030, 22, 5, fill=NAVY))
    svg.add(path("M600 1030 Q600 1004 618 1004 Q636 1004 636 1030 Z", fill=svg.lit(GOLD, 0.15),
                 stroke=shade(GOLD, -0.35), stroke_width=1.5))
    svg.add(circle(618, 1000, 4, fill=GOLD))
    svg.add(rect(594, 1028, 48, 5, 2, fill=shade(GOLD, -0.25)))
    return svg


def neon_sign():
    svg = Svg(230, 170, "The shop's neon sign: a chip with a lightning bolt; it flickers.", pivot=(0.5, 0.5))
    svg.add(rect(14, 14, 202, 142, 18, fill="#1B2140", opacity=0.55))
    glow = svg.radial([(0, ROSE, 0.45), (0.6, ROSE, 0.15), (1, ROSE, 0)])
    svg.add(ellipse(115, 85, 112, 84, fill=glow))
    neon = dict(fill="none", stroke_linecap="round", stroke_linejoin="round")
    box = rrect_d(70, 42, 90, 86, 14)
    pins = " ".join(f"M{x} 30 V42 M{x} 128 V140" for x in (90, 115, 140)) + " " + \
           " ".join(f"M58 {y} H70 M160 {y} H172" for y in (62, 85, 108))
    bolt = "M122 52 L98 90 L116 90 L106 120 L134 78 L116 78 Z"
    for d, colour in ((box + " " + pins, ROSE), (bolt, GOLD_LIGHT)):
        svg.add(path(d, stroke=colour, stroke_width=11, opacity=0.35, **neon))
        svg.add(path(d, stroke=colour, stroke_width=5, **neon))
        svg.add(path(d, stroke=WHITE, stroke_width=1.6, opacity=0.85, **neon))
    return svg


def tv_screen():
    svg = Svg(60, 58, "The glow of the old television's screen; it flickers.", pivot=(0.5, 0.5))
    svg.add(path(rrect_d(0, 0, 60, 58, 8), fill=svg.radial([(0, "#BFF6FF"), (0.7, "#5AA9FF"), (1, "#3656A8")])))
    bars = [TEAL, AMBER, ROSE, VIOLET, BLUE]
    for i, colour in enumerate(bars):
        svg.add(rect(8 + i * 9, 12, 8, 30, fill=colour, opacity=0.55))
    svg.add(ellipse(20, 14, 14, 6, fill=WHITE, opacity=0.35))
    return svg


SCENERY = dict(
    folder="03_repair_shop", name="Repair Shop", backdrop=repair_backdrop,
    props=[dict(name="prop_neon", draw=neon_sign, at=(360, 190), order=1,
                motion={"kind": "blink", "min": 0.55, "period": 1.6}),
           dict(name="prop_tv", draw=tv_screen, at=(78, 243), order=1,
                motion={"kind": "blink", "min": 0.7, "period": 0.5})],
    workers=[("zoe", "work", 150, "right"), ("kai", "work", 380, "right"), ("ben", "work", 610, "left")],
)
