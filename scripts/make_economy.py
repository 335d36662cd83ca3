#!/usr/bin/env python3
"""Writes the power figures of Chip Merge's content tables from one economy design.

The quick-buy price of chip level Q is fixed by the game's rules: 160 x 5^Q at first, 30 % more after
every purchase. The design below chooses the rest so that price stays within minutes of the income:

  chips.json        power per second of every level (x GROWTH per level from LEVEL1_POWER) and the
                    level steps: at highest level L the quick buy sells the level Q whose first price
                    is closest to PRICE_SECONDS of the income of a board of INCOME_CHIPS chips of level
                    L; the advertisement offers Q + 1, the board drops Q - 1 (never below 1)
  buildings.json    each building costs BUILDING_SECONDS of one chip of its level
  levelup_rewards   each step's power line pays REWARD_SECONDS of one chip of the new level

Only those figures change; every other field stays as it is. Run it after editing the design, then
balance-check with the simulator (scripts/simulate).

usage: make_economy.py [--tables DIR] [--check]
"""
import argparse
import json
import math
import os
import sys

LEVELS = 40
LEVEL1_POWER = 5
GROWTH = 3.6              # power per second, times this per level
PRICE_SECONDS = 60        # the quick buy's first price, in seconds of the expected income
INCOME_CHIPS = 4          # the expected income: this many chips of the highest level
# The quick buy stays at least this many levels under the highest level L (whole levels, linear
# between the points): the further under, the more merges a new level takes.
MIN_GAP = [(1, 1), (8, 3), (12, 4.6), (20, 6), (30, 6.7), (35, 7.4), (37, 8.2), (40, 9)]
LAST_ADS_LEVEL = 38       # the store lists all but the two highest levels
BUILDING_SECONDS = 300
REWARD_SECONDS = 120
BUILDING_LEVELS = list(range(3, 30, 2)) + [32, 35]


def three_digits(value):
    """value rounded to three significant digits, as a whole number."""
    if value < 1000:
        return max(1, round(value))
    digits = int(math.floor(math.log10(value))) - 2
    return round(value / 10 ** digits) * 10 ** digits


POWERS = [three_digits(LEVEL1_POWER * GROWTH ** i) for i in range(LEVELS)]


def power(level):
    return POWERS[level - 1]


def interpolate(points, x):
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        if x <= x1:
            return y0 + (y1 - y0) * (max(x, x0) - x0) / (x1 - x0)
    return points[-1][1]


def quick_buy_level(highest):
    """The level whose first price (160 x 5^Q) is closest to PRICE_SECONDS of the expected income,
    at least MIN_GAP under the highest level."""
    income = INCOME_CHIPS * power(highest)
    wanted = math.log(PRICE_SECONDS * income / 160, 5)
    gap = int(interpolate(MIN_GAP, highest))
    return max(1, min(round(wanted), highest - gap))


def level_steps():
    steps = []
    for highest in range(1, LEVELS + 1):
        ads = max(1, min(quick_buy_level(highest) + 1, max(1, highest - 1), LAST_ADS_LEVEL))
        steps.append({"lastLevel": highest, "spawnChipLevel": max(1, ads - 2), "adsPurchaseLevel": ads})
    return steps


def lines(key, rows):
    body = ",\n".join("    " + json.dumps(row, ensure_ascii=False) for row in rows)
    return f'  "{key}": [\n{body}\n  ]'


def table_text(comment, keyed_rows):
    parts = ["  " + json.dumps("comment") + ": " + json.dumps(comment, ensure_ascii=False)]
    parts += [lines(key, rows) for key, rows in keyed_rows]
    return "{\n" + ",\n".join(parts) + "\n}\n"


def chips(table):
    for row, level_power in zip(table["chips"], POWERS):
        row["power"] = str(level_power)
    comment = (f"Power per second: {LEVEL1_POWER} at level 1, times {GROWTH} per level (three significant digits). "
               f"Level steps: at highest level L the quick buy sells the level Q whose first price (160 x 5^Q) is "
               f"closest to {PRICE_SECONDS} s of {INCOME_CHIPS} chips of level L; the advertisement offers Q + 1 "
               f"(never above L - 1 nor {LAST_ADS_LEVEL}) and the board drops Q - 1, never below 1. "
               f"Diamond prices start at 5 and rise by 9 % per level. Written by scripts/make_economy.py.")
    return table_text(comment, [("chips", table["chips"]), ("levelSteps", level_steps())])


def buildings(table):
    for row, level in zip(table["buildings"], BUILDING_LEVELS):
        row["cost"] = str(three_digits(BUILDING_SECONDS * power(level)))
    rates = sum(row["boostRate"] for row in table["buildings"])
    levels = ", ".join(str(level) for level in BUILDING_LEVELS)
    comment = (f"Sixteen buildings, for chip levels {levels}: each costs {BUILDING_SECONDS} seconds of one chip "
               f"of its level (three significant digits). Rates rise from +10 % to +25 %, +{round(rates * 100)} % "
               f"for all of them. The last one is never badged. Costs written by scripts/make_economy.py.")
    return table_text(comment, [("buildings", table["buildings"])])


def levelup_rewards(table):
    for step in table["steps"]:
        for line in step["lines"]:
            if line["type"] == "Power":
                line["power"] = str(REWARD_SECONDS * power(step["level"]))
    comment = table["comment"].split(" Power: ")[0] + (
        f" Power: {REWARD_SECONDS // 60} minutes of what one chip of the new level earns (scripts/make_economy.py)."
        " Level 2 opens the missions and level 3 the achievements, each with a help that points at its button;"
        " levels 6 and 8 open the board's two level-locked slots.")
    return table_text(comment, [("steps", table["steps"])])


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    here = os.path.dirname(os.path.abspath(__file__))
    parser.add_argument("--tables", default=os.path.join(here, "..", "content", "tables"))
    parser.add_argument("--check", action="store_true", help="only check that the tables hold these figures")
    args = parser.parse_args()
    stale = []
    for name, write in (("chips", chips), ("buildings", buildings), ("levelup_rewards", levelup_rewards)):
        path = os.path.join(args.tables, name + ".json")
        with open(path, encoding="utf-8") as f:
            old = f.read()
        new = write(json.loads(old))
        if new == old:
            continue
        stale.append(path)
        if not args.check:
            with open(path, "w", encoding="utf-8") as f:
                f.write(new)
    if args.check and stale:
        print("not what scripts/make_economy.py writes: " + ", ".join(stale), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
