"""Looking at it: workers assembled as the rig holds them, sceneries composed at full size."""
import os

from .base import *  # noqa: F401,F403
from .sceneries import SCENERIES
from .workers import *  # noqa: F401,F403


def inline(doc, prefix):
    """A document's inside, with its ids made unique for use inside another document."""
    return doc.inner().replace('id="g', f'id="{prefix}g').replace("url(#g", f"url(#{prefix}g")


def placed(doc, prefix, x, y, angle=0.0, extra=""):
    """The document drawn with its pivot at (x, y), turned by angle degrees (counter-clockwise on screen)."""
    px = doc.pivot[0] * doc.width if doc.pivot else doc.width / 2
    py = (1 - doc.pivot[1]) * doc.height if doc.pivot else doc.height / 2
    rot = f" rotate({n(-angle)})" if angle else ""
    return (f'<g transform="translate({n(x)} {n(y)}){rot}{extra}">'
            f'<svg x="{n(-px)}" y="{n(-py)}" width="{n(doc.width)}" height="{n(doc.height)}" '
            f'viewBox="0 0 {n(doc.width)} {n(doc.height)}">{inline(doc, prefix)}</svg></g>')


def assembled(name, outfit, x, y, facing="right", pose=(0, 0, 0, 1.0), tag="w"):
    """A worker as the rig holds it: pose = (body lift, head turn, arm turn, body height scale)."""
    lift, head_turn, arm_turn, sy = pose
    body, head, arm = worker_parts(name, outfit)
    rig = rig_of(WORKERS[name])
    flip = "" if facing == "right" else " scale(-1 1)"
    shadow = ground_shadow()
    out = [f'<g transform="translate({n(x)} {n(y)}){flip}">', placed(shadow, f"{tag}s", 0, 0),
           f'<g transform="translate(0 {n(-lift)}) scale(1 {n(sy)})">',
           placed(body, f"{tag}b", 0, 0),
           placed(head, f"{tag}h", rig["neck"][0], rig["neck"][1], head_turn),
           placed(arm, f"{tag}a", rig["shoulder"][0], rig["shoulder"][1], arm_turn),
           "</g></g>"]
    return "".join(out)


def scenery_preview(sc, tag):
    """A backdrop with its props and workers placed as the manifest says, at full size."""
    parts = [placed(sc["backdrop"](), f"{tag}bd", W / 2, H / 2)]
    for i, p in enumerate(sorted(sc["props"], key=lambda p: p.get("order", 1))):
        if p.get("order", 1) < FRONT_ORDER:
            parts.append(placed(p["draw"](), f"{tag}p{i}", *p["at"]))
    for i, (who, outfit, x, facing) in enumerate(sc["workers"]):
        parts.append(assembled(who, outfit, x, FEET_Y, facing, tag=f"{tag}w{i}"))
    for i, p in enumerate(sorted(sc["props"], key=lambda p: p.get("order", 1))):
        if p.get("order", 1) >= FRONT_ORDER:
            parts.append(placed(p["draw"](), f"{tag}q{i}", *p["at"]))
    return "".join(parts)


def workers_sheet():
    """Every worker in every outfit, in the rest pose and in the poses the clips reach."""
    poses = [(0, 0, 0, 1.0), (6, 3, 50, 1.0), (0, 0, -20, 0.94), (0, 6, 120, 1.0)]
    cell_w, cell_h = 130, 200
    parts, y = [], 20
    for name in WORKERS:
        for outfit in OUTFITS:
            for i, pose in enumerate(poses):
                x = 20 + (OUTFITS.index(outfit) * len(poses) + i) * cell_w
                parts.append(f'<rect x="{n(x)}" y="{n(y)}" width="{cell_w - 8}" height="{cell_h - 8}" rx="12" '
                             f'fill="#2A3156"/>')
                parts.append(assembled(name, outfit, x + cell_w / 2 - 4, y + cell_h - 30, "right", pose,
                                       tag=f"{name}{outfit}{i}"))
        y += cell_h
    width = 40 + len(OUTFITS) * len(poses) * cell_w
    return width, y + 20, "".join(parts)


def contact_sheet():
    scale = 0.4
    cols = 5
    ww, wh, workers = workers_sheet()
    rows = (len(SCENERIES) + cols - 1) // cols
    sw = 20 + cols * (W * scale + 20)
    width = max(ww, sw)
    height = wh + rows * (H * scale + 20) + 20
    parts = [workers]
    for i, sc in enumerate(SCENERIES):
        x = 20 + (i % cols) * (W * scale + 20)
        y = wh + (i // cols) * (H * scale + 20)
        parts.append(f'<g transform="translate({n(x)} {n(y)}) scale({scale})">{scenery_preview(sc, f"s{i}")}</g>')
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{n(width)}" height="{n(height)}" '
            f'viewBox="0 0 {n(width)} {n(height)}">\n<rect width="100%" height="100%" fill="{NAVY}"/>\n'
            + "\n".join(parts) + "\n</svg>\n")


def write_previews(folder):
    os.makedirs(folder, exist_ok=True)
    ww, wh, workers = workers_sheet()
    with open(os.path.join(folder, "workers.svg"), "w", encoding="utf-8") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{n(ww)}" height="{n(wh)}">'
                f'<rect width="100%" height="100%" fill="{NAVY}"/>{workers}</svg>\n')
    for sc in SCENERIES:
        with open(os.path.join(folder, f"{sc['folder']}.svg"), "w", encoding="utf-8") as f:
            f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}">'
                    f'{scenery_preview(sc, "p")}</svg>\n')
