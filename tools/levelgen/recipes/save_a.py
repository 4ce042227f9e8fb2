"""Recipes for the normal-mode levels 1 to 40.

Most of these put the hero on a pillar or a stone over a drop, so that whatever is drawn
around him (a roof, a tent, a wall beside him) has nothing to stand on and falls onto him or
away: the level's own pieces (ledges, nails, a seesaw, a stick) are what a shape must use."""
from shapes import BAG_ABOVE_TOP, HERO_ABOVE_TOP, ball, bar, box, hint, level, on, platform, stars_row, top

HEAD = 2 * HERO_ABOVE_TOP   # the hero's head above what he stands on
BOTTOM = -5.0               # where pillars start: below the view's floor line


def pillar(x, top_y, width):
    """A pillar from below the view up to `top_y`."""
    return platform(x, (top_y + BOTTOM) / 2, width, top_y - BOTTOM)


def perch(rng, o):
    """The hero on a pillar, or on a stone when "stone" is asked; returns (platforms, hero,
    the height he stands at, extra lists)."""
    hx = round(rng.uniform(*o.get("hero_x", (-0.9, 0.9))), 2)
    stand = round(rng.uniform(*o.get("stand", (-3.4, -2.2))), 2)
    if o.get("stone"):
        stone = {"x": hx, "y": round(stand - 0.45, 2)}
        return [], {"x": hx, "y": round(stand + HERO_ABOVE_TOP, 2)}, stand, {"listPlatformCircleSmall": [stone]}
    base = pillar(hx, stand, round(rng.uniform(0.8, 1.1), 2))
    return [base], on(base, hx, HERO_ABOVE_TOP), stand, {}


def falling(o, rng, x, y):
    """What hangs over the hero and falls once a shape is placed."""
    lists = {}
    what = o.get("falls", "medium")
    if what in ("medium", "both"):
        lists["listObtacleMedium"] = [{"x": round(x + rng.uniform(-0.25, 0.25), 2), "y": round(y, 2)}]
    if what in ("small", "both"):
        lists["listObtacleSmall"] = [{"x": round(x + rng.uniform(-0.3, 0.3), 2), "y": round(y + (1.2 if what == "both" else 0), 2)}]
    if what == "stick":
        lists["listObstacleStickMedium"] = [{"x": round(x, 2), "y": round(y, 2), "rotate": rng.choice([0, 15, -15])}]
    return lists


def ledge_plank(n, rng, o):
    """The hero on a tall pillar between two ledges a little above his head, something heavy
    over him: a plank laid across from ledge to ledge is his roof. A roof only as wide as the
    gap falls through it onto him, and a plank drawn lower has nothing under it. "pegs": two
    small round stones hold the plank instead of ledges. "band": no drawing in the air over
    the gap, so the plank must lie low, on the ledges."""
    lt = round(rng.uniform(0.6, 1.4), 2)
    platforms, hero, stand, lists = perch(rng, dict(o, stand=(lt - HEAD - 0.8, lt - HEAD - 0.45)))
    hx = hero["x"]
    gap = rng.uniform(*o.get("gap", (2.2, 2.7)))
    lo, hi = hx - gap / 2, hx + gap / 2
    side = rng.choice([-1, 1])
    if o.get("pegs"):
        lists["listPlatformCircleTiny"] = [{"x": round(lo - 0.15, 2), "y": round(lt - 0.25, 2)},
                                           {"x": round(hi + 0.15, 2), "y": round(lt - 0.25, 2)}]
        shelf = platform(side * 2.5, -4.0, 1.4, 0.7)
        platforms.append(shelf)
        bag = dict(on(shelf, side * 2.6, BAG_ABOVE_TOP), isWaitForBag=False)
    else:
        left = platform((lo - 3.3) / 2, lt - 0.25, lo + 3.3, 0.5)
        right = platform((hi + 3.3) / 2, lt - 0.25, 3.3 - hi, 0.5)
        platforms += [left, right]
        bag = dict(on(left if side < 0 else right, side * 2.8, BAG_ABOVE_TOP), isWaitForBag=False)
    lists.update(falling(o, rng, hx, lt + rng.uniform(1.6, 2.3)))
    if o.get("band"):
        lists["listForbiddenObject"] = [{"x": round(hx, 2), "y": round(lt + 1.2, 2), "sizeX": round(gap - 0.2, 2), "sizeY": 0.8}]
    data = level(n, hero, bag, platforms, stars_row(4.4), **lists)
    reach = 0.55 if o.get("pegs") else 0.7
    plank = bar(lo - reach, lt + 0.25, hi + reach, 0.35)  # clear of the ledges: a stroke that touches one is cut
    return data, hint(plank), [bar(hx - 0.7, lt + 0.25, hx + 0.7, 0.35), bar(lo - reach, lt - 1.2, hi + reach, 0.35)]


def nail_pair(n, rng, o):
    """The hero on a pillar with a pair of nails in the air over him, wider apart than he is:
    a bar drawn across both nails hangs there as his roof. A roof that misses a nail falls on
    him. "band": no drawing low over his head, so the bar must go through the nails."""
    ny = round(rng.uniform(*o.get("nail_y", (0.7, 1.9))), 2)
    rise = rng.uniform(1.5, 2.0)
    o = dict(o, stand=(max(-3.5, ny - HEAD - rise), max(-3.5, ny - HEAD - rise) + 0.01))
    platforms, hero, stand, lists = perch(rng, o)
    hx = hero["x"]
    spread = rng.uniform(1.2, 1.45)
    tilt = rng.uniform(-0.25, 0.25)
    nails = [(hx - spread, round(ny - tilt, 2)), (hx + spread, round(ny + tilt, 2))]
    lists["listNail"] = [{"x": round(x, 2), "y": y} for x, y in nails]
    lists.update(falling(o, rng, hx, ny + rng.uniform(1.6, 2.4)))
    if o.get("band"):
        head = stand + HEAD
        lists["listForbiddenObject"] = [{"x": round(hx, 2), "y": round((head + 0.3 + ny - 0.45) / 2, 2), "sizeX": 2.0,
                                         "sizeY": round(ny - 0.45 - head - 0.3, 2)}]
    side = -1 if hx > 0 else 1
    floor = platform(side * 2.5, -4.0, 1.4, 0.7)
    bag = dict(on(floor, side * 2.6, BAG_ABOVE_TOP), isWaitForBag=False)
    data = level(n, hero, bag, platforms + [floor], stars_row(round(ny + 3.0, 2) if ny < 1.8 else -1.6), **lists)
    (x0, y0), (x1, y1) = nails
    rod = [(x0 - 0.35, y0 - 0.2), (x1 + 0.35, y1 - 0.2), (x1 + 0.35, y1 + 0.2), (x0 - 0.35, y0 + 0.2), (x0 - 0.35, y0 - 0.15)]
    return data, hint(rod), [bar(x0 - 0.35, y0 - 0.2, (x0 + x1) / 2, 0.4), bar(hx - 0.8, ny - 0.8, hx + 0.8, 0.35)]


def bee_wall(n, rng, o):
    """The hero on a pillar, a bee on each side asked for ("bees": the sides, -1 left, 1
    right), and under each bee's line a ledge: a tall block stood on the ledge across the line
    stops that bee. A shape drawn around the hero has nothing to stand on."""
    platforms, hero, stand, lists = perch(rng, dict(o, hero_x=(-0.3, 0.3)))
    hx, hy = hero["x"], hero["y"]
    bees, blocks = [], []
    for side in o.get("bees", (rng.choice([-1, 1]),)):
        bx, by = side * 2.8, round(hy + rng.uniform(*o.get("bee_rise", (0.6, 2.4))), 2)
        bees.append({"x": bx, "y": by})
        m = hx + side * rng.uniform(1.55, 1.7)
        line_y = hy + (by - hy) * (m - hx) / (bx - hx)
        lt = line_y - rng.uniform(0.9, 1.1)
        platforms.append(platform(m + side * 0.15, lt - 0.2, 1.5, 0.4))
        blocks.append(box(m - 0.45, lt + 0.2, m + 0.45, line_y + 0.8))
    lists["listBee"] = bees
    lists.update(falling(o, rng, hx, hy + 3.2) if o.get("falls") else {})
    floor_side = -bees[0]["x"] / 2.8 if len(bees) == 1 else rng.choice([-1, 1])
    bag = dict(on(platforms[-1], platforms[-1]["x"] + floor_side * 0.0, BAG_ABOVE_TOP), isWaitForBag=False) \
        if len(bees) > 1 else None
    if bag is None:
        shelf = platform(floor_side * 2.5, -4.0, 1.4, 0.7)
        platforms.append(shelf)
        bag = dict(on(shelf, floor_side * 2.6, BAG_ABOVE_TOP), isWaitForBag=False)
    data = level(n, hero, bag, platforms, stars_row(4.0), **lists)
    wrong = [box(hx + s["x"] / 2.8 * 0.6, stand + 0.05, hx + s["x"] / 2.8 * 0.9, stand + HEAD + 0.6) for s in bees]
    return data, hint(*blocks), wrong


def seesaw_tip(n, rng, o):
    """The hero on a pillar under one end of a seesaw, something heavy over that end: dropped
    there, it tips the plank down and rolls off onto him. A block set on the far end first
    tips the plank the other way, so what falls rolls down into the block instead."""
    platforms, hero, stand, lists = perch(rng, dict(o, hero_x=(-1.6, -1.1) if o.get("side", 1) > 0 else (1.1, 1.6)))
    hx = hero["x"]
    side = 1 if hx < 0 else -1
    py = round(stand + HEAD + rng.uniform(1.0, 1.4), 2)
    px = round(hx + side * rng.uniform(1.8, 2.1), 2)
    lists["listSeesawObject"] = [{"x": px, "y": py, "rotate": 0}]
    lists.update(falling(o, rng, px - side * rng.uniform(0.9, 1.1), py + rng.uniform(1.3, 2.0)))
    shelf = platform(side * 2.6, -4.0, 1.2, 0.7)
    bag = dict(on(shelf, side * 2.7, BAG_ABOVE_TOP), isWaitForBag=False)
    data = level(n, hero, bag, platforms + [shelf], stars_row(4.0 if py < 1.8 else -1.6), **lists)
    far = px + side * rng.uniform(0.9, 1.15)
    block = box(far - 0.3, py + 0.35, far + 0.3, py + 0.95)
    return data, hint(block), [box(px - side * 0.9 - 0.3, py + 0.25, px - side * 0.9 + 0.3, py + 0.85),
                               box(side * 2.7 - 0.2, top(shelf) + 0.1, side * 2.7 + 0.2, top(shelf) + 0.5)]


def cannon_pillar(n, rng, o):
    """A cannon on a high ledge with its mice asleep beside it, the hero on a pillar across the
    drop: a shape dropped on the mice wakes them and they fire at him. "wall": a crate hangs in
    the shot's way and it is the crate, knocked down, that reaches him."""
    flip = rng.choice([1, -1])
    high = platform(-1.9 * flip, round(rng.uniform(-2.3, -1.8), 2), 2.6, 0.6)
    ht = top(high)
    hx = round(flip * rng.uniform(1.4, 2.6), 2)
    stand = round(ht - rng.uniform(0.2, 0.8), 2)
    if o.get("stone"):  # he waits on a round stone instead of a pillar
        base = platform(hx, BOTTOM, 0.9, 0.6)
        lists = {"listPlatformCircleSmall": [{"x": hx, "y": round(stand - 0.45, 2)}]}
    else:
        base = pillar(hx, stand, 0.9)
        lists = {}
    hero = {"x": hx, "y": round(stand + HERO_ABOVE_TOP, 2)}
    mice = [{"x": round(-flip * rng.uniform(1.1, 1.3), 2), "y": round(ht + 0.18, 2)},
            {"x": round(-flip * rng.uniform(0.6, 0.8), 2), "y": round(ht + 0.18, 2)}]
    gun = {"x": round(-2.5 * flip, 2), "y": round(ht + 0.35, 2), "rotate": round(-rng.uniform(74, 84)),
           "force": 400, "scaleX": flip, "listMouseObjects": mice}
    lists["listCannonObject"] = [gun]
    if o.get("wall"):
        lists["listObstacleRecMedium"] = [{"x": hx, "y": round(stand + rng.uniform(2.4, 3.2), 2), "width": 0.8, "height": 1.0}]
    shelf = platform(-flip * 0.2, -4.0, 1.2, 0.7)
    bag = dict(on(shelf, -flip * 0.2, BAG_ABOVE_TOP), isWaitForBag=False)
    data = level(n, hero, bag, [high, base, shelf], stars_row(4.0), **lists)
    mx = mice[0]["x"]  # the mouse nearer the cannon: one woken behind it would be stuck
    h = ht + rng.uniform(2.4, 3.2)
    drop = ball(mx, h, 0.25) if o.get("ball") else box(mx - 0.2, h, mx + 0.2, h + 0.4)
    return data, hint(drop), [box(flip * 0.4 - 0.2, ht + 2.6, flip * 0.4 + 0.2, ht + 3.0),
                              box(-flip * 2.6 - 0.2, ht + 2.6, -flip * 2.6 + 0.2, ht + 3.0)]


def ring_bag(n, rng, o):
    """The bag waits on a high ledge, the hero stands on a pillar across the view, and a ring
    under the ledge's edge lets out over him: a shove off the ledge drops the bag into the
    ring and onto him. Anything that only shields him wins nothing: the level waits for the
    bag."""
    side = rng.choice([-1, 1])  # the ledge's side
    ledge = platform(side * 2.0, round(rng.uniform(*o.get("ledge_y", (0.2, 1.4))), 2), 2.4, 0.5)
    lt = top(ledge)
    edge = ledge["x"] - side * 0.7
    bag = dict(on(ledge, edge, BAG_ABOVE_TOP), isWaitForBag=True)
    platforms, hero, stand, lists = perch(rng, dict(o, hero_x=(-side * 2.2, -side * 1.6) if side > 0 else (1.6, 2.2)))
    hx = hero["x"]
    ring_in = {"x": round(edge - side * 0.75, 2), "y": round(lt - rng.uniform(1.0, 1.6), 2)}
    ring_out = {"x": round(hx, 2), "y": round(stand + HEAD + rng.uniform(1.2, 1.8), 2)}
    lists["listTeleport"] = [{"inputObject": ring_in, "outputObject": ring_out}]
    lists.update(falling(o, rng, -side * 0.3, 3.6) if o.get("falls") else {})
    data = level(n, hero, bag, platforms + [ledge], stars_row(round(min(lt + 2.2, 4.6), 2)), **lists)
    b = lt + BAG_ABOVE_TOP
    if o.get("ball"):
        push = ball(edge + side * 0.35, b + rng.uniform(1.0, 1.5), 0.32)
    else:
        push = box(edge + side * 0.2, b + 0.75, edge + side * 0.9, b + 1.35)
    return data, hint(push), [box(edge - side * 1.0, b + 0.9, edge - side * 0.5, b + 1.3),
                              box(hx - 0.3, ring_out["y"] + 0.6, hx + 0.3, ring_out["y"] + 1.0)]


# level number -> (recipe, options); see curve.py
LEVELS = {
    1: (ledge_plank, {"gap": (2.2, 2.4)}),
    2: (ledge_plank, {"band": True, "falls": "small"}),
    3: (nail_pair, {}),
    4: (ledge_plank, {"stone": True, "falls": "stick"}),
    5: (bee_wall, {}),
    6: (nail_pair, {"stone": True, "falls": "small", "band": True}),
    7: (bee_wall, {"bee_rise": (1.6, 2.6), "stone": True}),
    8: (ledge_plank, {"falls": "both", "gap": (2.5, 2.8)}),
    9: (seesaw_tip, {}),
    10: (bee_wall, {"bee_rise": (-1.4, -0.6), "stand": (-1.4, -0.6)}),
    11: (ledge_plank, {"pegs": True}),
    12: (cannon_pillar, {}),
    13: (seesaw_tip, {"side": -1, "falls": "small", "stone": True}),
    14: (cannon_pillar, {"wall": True}),
    15: (nail_pair, {"falls": "small", "stone": True}),
    16: (ledge_plank, {"pegs": True, "band": True, "falls": "stick"}),
    17: (bee_wall, {"stone": True}),
    18: (seesaw_tip, {"side": -1, "falls": "small"}),
    19: (cannon_pillar, {"wall": True, "stone": True}),
    20: (nail_pair, {"falls": "both"}),
    21: (ring_bag, {}),
    22: (ring_bag, {"stone": True, "ledge_y": (1.6, 2.4)}),
    23: (ledge_plank, {"pegs": True, "falls": "small"}),
    24: (nail_pair, {"stone": True, "falls": "both"}),
    25: (nail_pair, {"falls": "small"}),
    26: (ledge_plank, {"stone": True}),
    27: (ring_bag, {"ledge_y": (-0.6, 0.2)}),
    28: (nail_pair, {"band": True, "falls": "both"}),
    29: (ledge_plank, {"band": True, "falls": "both"}),
    30: (ring_bag, {"ball": True, "ledge_y": (1.6, 2.4)}),
    31: (bee_wall, {"stone": True, "bee_rise": (-1.4, -0.6), "stand": (-1.4, -0.6)}),
    32: (seesaw_tip, {"side": -1, "falls": "both", "stone": True}),
    33: (cannon_pillar, {"stone": True}),
    34: (nail_pair, {"band": True}),
    35: (ring_bag, {"stone": True}),
    36: (ledge_plank, {"pegs": True, "stone": True, "falls": "both"}),
    37: (seesaw_tip, {"stone": True}),
    38: (ledge_plank, {"falls": "stick"}),
    39: (ring_bag, {"stone": True, "ledge_y": (-0.6, 0.4)}),
    40: (ledge_plank, {"stone": True, "band": True}),
}
