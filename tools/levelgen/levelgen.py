#!/usr/bin/env python3
"""Level generator: builds levels from recipes, each with the hint that solves it, and keeps a
level only when the game itself, played headless with the hint's strokes, wins it and the
recipe's plain wrong strokes lose it.

    tools/levelgen/levelgen.py --game build/nubbo --out assets/Resources --from 6 --to 30

Levels are written as "Levels/Level{n}.json" and "Levels/Level{n}A.json" (the destructive
variant), hints as "Hints/Hint{n}.json" and "Hints/Hint{n}A.json". The output is checked in and
reviewed like any other content; this script is how it was made, not part of the game.
"""
import argparse
import json
import math
import os
import random
import subprocess
import sys
import tempfile

# ---- the world the levels are made for (see WORLD.md) -------------------------------------

GROUND_Y = -4.0          # the usual floor's centre
GROUND_H = 0.7
HERO_ABOVE_TOP = 0.67    # the hero's centre above the surface it stands on
BAG_ABOVE_TOP = 0.47
SECONDS = 9              # a level is decided well within this, hint strokes included


def top(platform):
    return platform["y"] + platform["height"] / 2


def platform(x, y, width, height=0.6, rotate=0, **motion):
    p = {"x": round(x, 3), "y": round(y, 3), "width": round(width, 3), "height": height}
    if rotate:
        p["rotate"] = rotate
    p.update(motion)
    return p


def level(n, hero, bag, platforms, stars, **lists):
    data = {"name": "Level %d" % n, "levelID": n, "episodeId": (n - 1) // 20, "levelShape": 1,
            "helix": hero, "bag": bag, "listPlatform": platforms, "listStars": stars}
    data.update({k: v for k, v in lists.items() if v})
    return data


def on(p, x, above):
    return {"x": round(x, 3), "y": round(top(p) + above, 3)}


def stars_row(y):
    return [{"x": -2.4, "y": y}, {"x": 0, "y": y}, {"x": 2.4, "y": y}]


# ---- strokes ------------------------------------------------------------------------------

def arch(cx, ground, half, height, thick=0.3):
    """An arch over (cx, ground): up one leg, across, down the other, and back inside."""
    outer = [(cx - half, ground + 0.12), (cx - half, ground + height), (cx + half, ground + height),
             (cx + half, ground + 0.12)]
    inner = [(cx + half - thick, ground + 0.12), (cx + half - thick, ground + height - thick),
             (cx - half + thick, ground + height - thick), (cx - half + thick, ground + 0.5)]
    return outer + inner


def box(x0, y0, x1, y1):
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1), (x0, y0 + 0.05)]


def bar(x0, y, x1, thick=0.3):
    return box(x0, y, x1, y + thick)


def line(points):
    return {"listPoints": [{"x": round(x, 3), "y": round(y, 3), "z": 0} for x, y in points]}


def hint(*strokes):
    return {"LevelID": "", "listLine": [line(s) for s in strokes]}


# ---- recipes: each gives the level, its hint, and strokes that must not win --------------

def shield(n, rng, destructive):
    """A boulder above the hero; an arch over the hero takes it (normal). Destructive: the
    boulder hangs beside the hero and a ramp under it rolls it onto him."""
    ground = platform(0, GROUND_Y, rng.uniform(5.0, 6.2), GROUND_H)
    hx = rng.choice([-1.6, -1.0, 1.0, 1.6])
    hero = on(ground, hx, HERO_ABOVE_TOP)
    bx = 2.3 if hx < 0 else -2.3
    bag = dict(on(ground, bx, BAG_ABOVE_TOP), isWaitForBag=False)
    g = top(ground)
    if not destructive:
        rock = {"x": hx + rng.uniform(-0.3, 0.3), "y": rng.uniform(2.0, 3.4)}
        lists = {"listObtacleMedium": [rock]}
        if n % 4 == 1:  # a second, smaller boulder higher up
            lists["listObtacleSmall"] = [{"x": hx + rng.uniform(-0.4, 0.4), "y": rock["y"] + 1.4}]
        if n % 3 == 0:  # no drawing straight over the hero: the arch must stand below the bar
            lists["listForbiddenObject"] = [{"x": hx, "y": 0.6, "sizeX": 2.4, "sizeY": 0.6}]
        data = level(n, hero, bag, [ground], stars_row(-0.6 if n % 3 else -1.3), **lists)
        return data, hint(arch(hx, g, 1.05, 1.9)), [bar(hx - 0.6, g + 2.2, hx + 0.6), box(bx - 0.2, g + 0.1, bx + 0.2, g + 0.6)]
    side = 1 if hx < 0 else -1
    rx = hx + side * 1.5
    rock = {"x": rx, "y": 2.4}
    data = level(n, hero, bag, [ground], stars_row(-0.6), listObtacleMedium=[rock],
                 listForbiddenObject=[{"x": hx, "y": g + 2.4, "sizeX": 1.0, "sizeY": 2.0}])
    # A ramp on the floor under the boulder, low at the hero's side.
    ramp = [(hx + side * 0.6, g + 0.25), (rx + side * 0.7, g + 0.25), (rx + side * 0.7, g + 1.1)]
    return data, hint(ramp), [box(rx + side * 1.0 - 0.2, g + 0.3, rx + side * 1.0 + 0.2, g + 0.7)]


def pit_roof(n, rng, destructive):
    """The hero stands in a pit between two ledges; a plank across the ledges roofs him over.
    Destructive: a stick hangs over the pit's far edge and a push sends it in."""
    gap = rng.uniform(1.4, 2.0)
    floor = platform(0, GROUND_Y, gap + 0.6, GROUND_H)
    ledge_w = (6.2 - gap) / 2
    ledge_y = GROUND_Y + rng.uniform(1.8, 2.3)
    left = platform(-(gap + ledge_w) / 2, ledge_y, ledge_w, 0.6)
    right = platform((gap + ledge_w) / 2, ledge_y, ledge_w, 0.6)
    hero = on(floor, 0, HERO_ABOVE_TOP)
    bag = dict(on(right, right["x"] + 0.6, BAG_ABOVE_TOP), isWaitForBag=False)
    lt = top(left)
    if not destructive:
        rocks = [{"x": rng.uniform(-0.3, 0.3), "y": rng.uniform(2.6, 3.6)}]
        kind = "listObtacleSmall" if n % 2 else "listObtacleMedium"
        data = level(n, hero, bag, [floor, left, right], stars_row(1.2), **{kind: rocks})
        plank = bar(-gap / 2 - 0.5, lt + 0.15, gap / 2 + 0.5, 0.35)
        return data, hint(plank), [box(-0.3, lt + 1.2, 0.3, lt + 1.6), box(2.2, lt + 0.2, 2.6, lt + 0.6)]
    stick = {"x": -gap / 2 - 0.3, "y": lt + 1.0, "rotate": 0}
    data = level(n, hero, bag, [floor, left, right], stars_row(1.2), listObstacleStickMedium=[stick],
                 listForbiddenObject=[{"x": 0, "y": lt + 1.2, "sizeX": gap - 0.2, "sizeY": 2.0}])
    push = box(-gap / 2 - 2.0, lt + 0.3, -gap / 2 - 1.2, lt + 0.9)
    return data, hint(push), [box(gap / 2 + 1.2, lt + 0.1, gap / 2 + 1.6, lt + 0.5)]


def bag_drop(n, rng, destructive):
    """The bag waits on a ledge above the hero: knock it down to him. Destructive: a boulder
    waits on the ledge instead, and the bag stands by."""
    ground = platform(0, GROUND_Y, 6.2, GROUND_H)
    side = rng.choice([-1, 1])
    ledge = platform(side * 1.7, GROUND_Y + rng.uniform(3.2, 4.2), 2.4, 0.5)
    hx = side * rng.uniform(0.1, 0.4)
    hero = on(ground, hx, HERO_ABOVE_TOP)
    lt = top(ledge)
    edge = ledge["x"] - side * (ledge["width"] / 2 - 0.5)
    if not destructive:
        bag = dict(on(ledge, edge, BAG_ABOVE_TOP), isWaitForBag=True)
        data = level(n, hero, bag, [ground, ledge], stars_row(3.6 if lt < 2.8 else -1.2))
        b = top(ledge) + BAG_ABOVE_TOP
        shove = box(edge + side * 0.15, b + 0.75, edge + side * 0.85, b + 1.35)
        return data, hint(shove), [box(-side * 2.4, top(ground) + 0.1, -side * 2.0, top(ground) + 0.5)]
    bag = dict(on(ground, -side * 2.4, BAG_ABOVE_TOP), isWaitForBag=False)
    rock = {"x": edge, "y": lt + 0.62}
    data = level(n, hero, bag, [ground, ledge], stars_row(-1.2), listObtacleMedium=[rock],
                 listForbiddenObject=[{"x": hx, "y": top(ground) + 1.6, "sizeX": 1.4, "sizeY": 1.8}])
    r = lt + 0.62
    shove = box(edge + side * 0.2, r + 0.95, edge + side * 0.9, r + 1.55)
    return data, hint(shove), [box(-side * 2.8, top(ground) + 0.1, -side * 2.5, top(ground) + 0.4)]


RECIPES = [shield, pit_roof]


# ---- checking a level in the game ---------------------------------------------------------

def play(game, level_data, hint_data, n, destructive):
    """The report of a headless run of the level with the hint's strokes."""
    with tempfile.TemporaryDirectory() as root:
        suffix = "A" if destructive else ""
        os.makedirs(os.path.join(root, "Levels"))
        os.makedirs(os.path.join(root, "Hints"))
        with open(os.path.join(root, "Levels", "Level%d%s.json" % (n, suffix)), "w") as f:
            json.dump(level_data, f)
        with open(os.path.join(root, "Hints", "Hint%d%s.json" % (n, suffix)), "w") as f:
            json.dump(hint_data, f)
        report = os.path.join(root, "report.json")
        subprocess.run([game, "--headless", "--data-dir", os.path.join(root, "data"), "--resources", root,
                        "--level", str(n), "--mode", "destroy" if destructive else "save", "--play-hint",
                        "--seconds", str(SECONDS), "--report", report],
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
        with open(report) as f:
            return json.load(f)


def good(game, n, destructive, made):
    data, solution, foils = made
    if play(game, data, solution, n, destructive)["outcome"] != "win":
        return False
    return all(play(game, data, hint(foil), n, destructive)["outcome"] != "win" for foil in foils)


def write(out, name, data):
    path = os.path.join(out, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(data, f, indent=2)
        f.write("\n")


def main():
    args = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    args.add_argument("--game", default="build/nubbo")
    args.add_argument("--out", default="assets/Resources")
    args.add_argument("--from", dest="first", type=int, required=True)
    args.add_argument("--to", dest="last", type=int, required=True)
    args.add_argument("--tries", type=int, default=12)
    a = args.parse_args()
    failed = []
    for n in range(a.first, a.last + 1):
        recipe = RECIPES[(n - a.first) % len(RECIPES)]
        for destructive in (False, True):
            rng = random.Random(n * 2 + destructive)
            for attempt in range(a.tries):
                made = recipe(n, rng, destructive)
                if good(a.game, n, destructive, made):
                    suffix = "A" if destructive else ""
                    write(a.out, "Levels/Level%d%s.json" % (n, suffix), made[0])
                    write(a.out, "Hints/Hint%d%s.json" % (n, suffix), made[1])
                    print("level %d%s: %s, try %d" % (n, "A" if destructive else "", recipe.__name__, attempt + 1))
                    break
            else:
                failed.append("%d%s" % (n, "A" if destructive else ""))
                print("level %d%s: %s found no solvable variant" % (n, "A" if destructive else "", recipe.__name__))
    if failed:
        print("unsolved: " + " ".join(failed))
        sys.exit(1)


if __name__ == "__main__":
    main()
