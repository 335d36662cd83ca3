"""Every file the sceneries make, and sceneries.json that lists them for the scene."""
import json
import re

from .base import *  # noqa: F401,F403
from .sceneries import SCENERIES
from .workers import *  # noqa: F401,F403


def world(x, y):
    """Backdrop units to world units: origin at the screen centre, y up."""
    return [round((x - W / 2) / UNIT, 3), round((H / 2 - y) / UNIT, 3)]


def all_art():
    """Every file this script owns: path below the art folder -> Svg."""
    art = {}
    for name in WORKERS:
        for outfit in OUTFITS:
            body, head, arm = worker_parts(name, outfit)
            files = worker_files(name, outfit)
            for key, doc in (("body", body), ("head", head), ("arm", arm)):
                # Pieces shared between outfits are written once, by the first outfit that has them.
                art.setdefault(files[key][len("scenery/"):] + ".svg", doc)
    art["characters/shadow.svg"] = ground_shadow()
    for sc in SCENERIES:
        art[f"{sc['folder']}/backdrop.svg"] = sc["backdrop"]()
        for prop in sc["props"]:
            art[f"{sc['folder']}/{prop['name']}.svg"] = prop["draw"]()
    return {f"scenery/{rel}": doc for rel, doc in art.items()}


def manifest():
    characters = {}
    for name, w in WORKERS.items():
        rig = rig_of(w)
        characters[name] = {
            "name": w["name"],
            "head": world_offset(rig["neck"]),
            "arm": world_offset(rig["shoulder"]),
            "effect": [0, 1.9],
            "outfits": {outfit: worker_files(name, outfit) for outfit in OUTFITS},
        }
    sceneries = []
    for level, sc in enumerate(SCENERIES, start=1):
        check_layout(sc)
        sceneries.append({
            "level": level,
            "folder": sc["folder"],
            "name": sc["name"],
            "backdrop": f"scenery/{sc['folder']}/backdrop",
            "props": [{"sprite": f"scenery/{sc['folder']}/{p['name']}", "position": world(*p["at"]),
                       "order": p.get("order", 1), "motion": p["motion"]} for p in sc["props"]],
            "characters": [{"character": who, "outfit": outfit, "position": world(x, FEET_Y),
                            "facing": facing} for who, outfit, x, facing in sc["workers"]],
        })
    return {
        "screen": [W / UNIT, H / UNIT],
        "floorY": world(0, FEET_Y)[1],
        "order": {"backdrop": 0, "shadow": 10, "body": 11, "head": 12, "arm": 13},
        "shadow": "scenery/characters/shadow",
        "characters": characters,
        "sceneries": sceneries,
    }


def check_layout(sc):
    """The workers stand in the bottom band, clear of the board, and each scenery has two to four."""
    where = sc["folder"]
    if not 2 <= len(sc["workers"]) <= 4:
        raise SystemExit(f"{where}: a scenery needs two to four workers, not {len(sc['workers'])}")
    xs = sorted(x for _, _, x, _ in sc["workers"])
    for who, outfit, x, facing in sc["workers"]:
        if who not in WORKERS or outfit not in OUTFITS or facing not in ("left", "right"):
            raise SystemExit(f"{where}: unknown worker spot {who}/{outfit}/{facing}")
        if not 60 <= x <= W - 60:
            raise SystemExit(f"{where}: {who} at x {x} would stand off the screen")
    if any(b - a < 120 for a, b in zip(xs, xs[1:])):
        raise SystemExit(f"{where}: two workers stand closer than 120 units")
    if FEET_Y - WORKER_HEIGHT < CALM_BOTTOM:
        raise SystemExit(f"{where}: the workers would reach into the board's band")


def world_offset(p):
    return [round(p[0] / UNIT, 3), round(-p[1] / UNIT, 3)]


def manifest_text():
    """Pretty JSON with the short arrays on one line."""
    text = json.dumps(manifest(), indent=2, ensure_ascii=False)
    text = re_compact(text)
    return text + "\n"


def re_compact(text):
    return re.sub(r"\[\s+([-0-9.]+),\s+([-0-9.]+)\s+\]", r"[\1, \2]", text)
