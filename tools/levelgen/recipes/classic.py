"""Recipes that build a level for either mode from one function (`destructive` picks the mode),
and the curve they were first laid out on. A level that no mode's own recipe module claims is
still made by these."""
import math

from shapes import (BAG_ABOVE_TOP, BOULDER_REST, GROUND_H, GROUND_Y, HERO_ABOVE_TOP, arch, ball, bar, box,
                    dropped_on, far_drop, guard, hint, level, on, platform, scenery, stars_row, top)

# ---- recipes: each gives the level, its hint, and strokes that must not win --------------

def shield(n, rng, destructive, o):
    """A boulder above the hero; an arch over the hero takes it (normal). Destructive: the
    boulder hangs beside the hero and a ramp under it rolls it onto him."""
    ground = platform(0, GROUND_Y, rng.uniform(5.0, 6.2), GROUND_H)
    hx = rng.choice([-1.6, -1.0, 1.0, 1.6])
    hero = on(ground, hx, HERO_ABOVE_TOP)
    bx = 2.3 if hx < 0 else -2.3
    bag = dict(on(ground, bx, BAG_ABOVE_TOP), isWaitForBag=False)
    g = top(ground)
    lists = {}
    scenery(lists, o.get("scenery", []), 1 if hx < 0 else -1, rng, g)
    if not destructive:
        rock = {"x": round(hx + rng.uniform(-0.3, 0.3), 2), "y": round(rng.uniform(2.0, 3.4), 2)}
        lists["listObtacleMedium"] = [rock]
        if o.get("second"):  # a second, smaller boulder higher up
            lists["listObtacleSmall"] = [{"x": round(hx + rng.uniform(-0.4, 0.4), 2), "y": round(rock["y"] + 1.2, 2)}]
        if o.get("forbid"):  # no drawing straight over the hero: the arch must stand below the bar
            lists["listForbiddenObject"] = [{"x": hx, "y": 0.6, "sizeX": 2.4, "sizeY": 0.6}]
        if o.get("stick"):
            lists["listObstacleStickMedium"] = [{"x": round(hx, 2), "y": round(rock["y"] + 1.0, 2), "rotate": rng.choice([0, 20, -20])}]
        if o.get("bee"):
            lists["listBee"] = [{"x": round(-hx * 1.5, 2), "y": 3.5}]
        data = level(n, hero, bag, [ground], stars_row(-0.6 if not o.get("forbid") else -1.3), **lists)
        return data, hint(arch(hx, g, 1.05, 1.9)), [bar(hx - 0.6, g + 2.2, hx + 0.6), far_drop(bx, g),
                                                    box(hx - 0.3, g + 2.4, hx + 0.3, g + 3.0)]
    side = 1 if hx < 0 else -1
    rx = hx + side * 1.5
    lists["listObtacleSmall" if o.get("small") else "listObtacleMedium"] = [{"x": rx, "y": 2.4}]
    lists["listForbiddenObject"] = [guard(hx, g)]
    data = level(n, hero, bag, [ground], stars_row(-0.6), **lists)
    # A ramp on the floor under the boulder, low at the hero's side.
    ramp = [(hx + side * 0.6, g + 0.25), (rx + side * 0.7, g + 0.25), (rx + side * 0.7, g + 1.1)]
    return data, hint(ramp), [box(rx + side * 1.0 - 0.2, g + 0.3, rx + side * 1.0 + 0.2, g + 0.7),
                              box(rx - 0.3, g + 0.1, rx + 0.3, g + 0.7), dropped_on(hx)]


def pit_roof(n, rng, destructive, o):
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
    lists = {}
    scenery(lists, o.get("scenery", []), -1, rng, lt)
    if not destructive:
        rocks = [{"x": round(rng.uniform(-0.3, 0.3), 2), "y": round(rng.uniform(2.6, 3.6), 2)}]
        lists["listObtacleSmall" if n % 2 else "listObtacleMedium"] = rocks
        if o.get("second"):
            lists["listObstacleStickMedium"] = [{"x": round(rng.uniform(-0.4, 0.4), 2), "y": 1.4, "rotate": 90}]
        data = level(n, hero, bag, [floor, left, right], stars_row(1.2), **lists)
        plank = bar(-gap / 2 - 0.5, lt + 0.15, gap / 2 + 0.5, 0.35)
        return data, hint(plank), [box(-0.3, lt + 1.2, 0.3, lt + 1.6), box(2.2, lt + 0.2, 2.6, lt + 0.6),
                                   bar(-0.3, lt + 0.15, 0.3, 0.3)]
    lists["listObstacleStickMedium"] = [{"x": round(-gap / 2 - 0.3, 2), "y": round(lt + 1.0, 2), "rotate": 0}]
    lists["listForbiddenObject"] = [guard(0, top(floor), round(gap - 0.2, 2))]
    data = level(n, hero, bag, [floor, left, right], stars_row(1.2), **lists)
    push = box(-gap / 2 - 2.0, lt + 0.3, -gap / 2 - 1.2, lt + 0.9)
    return data, hint(push), [box(gap / 2 + 1.2, lt + 0.1, gap / 2 + 1.6, lt + 0.5), dropped_on(0)]


def bag_drop(n, rng, destructive, o):
    """The bag waits on a ledge above the hero: knock it down to him (with a block, or a ball
    when "ball" is asked). "teleport": the bag falls into a ring that lets it out over the hero,
    far across. Destructive with the ring: a boulder waits on the ledge instead and the ring
    drops it on the hero; without it, the ramp level (a boulder shoved off a ledge over the
    hero would fall through his guard)."""
    ground = platform(0, GROUND_Y, 6.2, GROUND_H)
    side = rng.choice([-1, 1])
    ledge = platform(side * 1.7, GROUND_Y + rng.uniform(3.2, 4.2), 2.4, 0.5)
    tele = o.get("teleport")
    if tele:
        hx = -side * rng.uniform(1.8, 2.4)
    else:  # a ball throws the bag further in than a block does
        hx = side * (rng.uniform(-0.6, 0.3) if o.get("ball") else rng.uniform(0.1, 0.4))
    hero = on(ground, hx, HERO_ABOVE_TOP)
    lt = top(ledge)
    edge = ledge["x"] - side * (ledge["width"] / 2 - 0.5)
    g = top(ground)
    lists = {}
    scenery(lists, o.get("scenery", []), -side if not tele else side, rng, g)
    if tele:
        ring_in = {"x": round(edge - side * 0.7, 2), "y": round(lt - rng.uniform(0.9, 1.6), 2)}
        ring_out = {"x": round(hx, 2), "y": round(g + rng.uniform(2.4, 3.2), 2)}
        lists["listTeleport"] = [{"inputObject": ring_in, "outputObject": ring_out}]
    b = lt + BAG_ABOVE_TOP
    if o.get("ball"):
        push = ball(edge + side * rng.uniform(0.15, 0.45), b + rng.uniform(1.0, 1.6), 0.32)
    else:
        push = box(edge + side * 0.15, b + 0.75, edge + side * 0.85, b + 1.35)
    if not destructive:
        bag = dict(on(ledge, edge, BAG_ABOVE_TOP), isWaitForBag=True)
        data = level(n, hero, bag, [ground, ledge], stars_row(3.6 if lt < 2.8 else -1.2), **lists)
        foils = [far_drop(-side * 2.6 if not tele else side * 0.2, g), box(edge - side * 1.0, b + 0.9, edge - side * 0.5, b + 1.3)]
        return data, hint(push), foils
    if not tele:  # a boulder shoved off a ledge has nowhere else to go: the ramp level instead
        return shield(n, rng, True, o)
    bag = dict(on(ground, side * 0.3, BAG_ABOVE_TOP), isWaitForBag=False)
    lists["listObtacleMedium"] = [{"x": round(edge, 2), "y": round(lt + 0.62, 2)}]
    lists["listForbiddenObject"] = [guard(hx, g, 1.2)]
    data = level(n, hero, bag, [ground, ledge], stars_row(-1.2), **lists)
    r = lt + 0.62
    shove = box(edge + side * 0.2, r + 0.95, edge + side * 0.9, r + 1.55)
    return data, hint(shove), [box(-side * 2.8, g + 0.1, -side * 2.5, g + 0.4),
                               box(edge - side * 1.0, r + 0.6, edge - side * 0.5, r + 1.0), dropped_on(hx)]


def bee_guard(n, rng, destructive, o):
    """Normal: bees wait in the top corners and fly at the hero once a shape is drawn; an arch
    over him holds them off. Destructive: a boulder on a ledge must be pushed onto the hero;
    the bees are held behind a shelf."""
    if destructive:
        made = shield(n, rng, True, o)
        data = made[0]
        hx = data["helix"]["x"]
        bx = -2.7 if hx > 0 else 2.7
        data["listBee"] = [{"x": bx, "y": 3.5}]
        data["listPlatform"].append(platform(bx * 0.85, 2.9, 1.2, 0.4))
        return made
    ground = platform(0, GROUND_Y, rng.uniform(5.2, 6.2), GROUND_H)
    hx = round(rng.uniform(-1.2, 1.2), 2)
    g = top(ground)
    hero = on(ground, hx, HERO_ABOVE_TOP)
    bx = 2.5 if hx < 0 else -2.5
    bag = dict(on(ground, bx, BAG_ABOVE_TOP), isWaitForBag=False)
    # The level is decided a few seconds after the first stroke: the bees wait near enough to
    # reach the hero before then, the first on his side, a second lower across from him.
    near = 2.6 if hx > 0 else -2.6
    bees = [{"x": near, "y": round(rng.uniform(1.4, 2.2), 2)}]
    if o.get("bees", 1) > 1:
        bees.append({"x": -near, "y": round(rng.uniform(0.6, 1.4), 2)})
    lists = {"listBee": bees}
    if o.get("rock"):
        lists["listObtacleSmall"] = [{"x": round(hx + rng.uniform(-0.2, 0.2), 2), "y": 3.0}]
    scenery(lists, o.get("scenery", []), 1 if hx < 0 else -1, rng, g)
    data = level(n, hero, bag, [ground], stars_row(3.6), **lists)
    foils = [far_drop(bx, g), box(bees[0]["x"] * 0.5 - 0.3, 1.0, bees[0]["x"] * 0.5 + 0.3, 1.5)]
    return data, hint(arch(hx, g, 1.05, 1.9)), foils


def cannon(n, rng, destructive, o):
    """A cannon on a high ledge with its mice asleep beside it; the hero below across the gap.
    A block dropped on the mice wakes them, they run to the cannon and fire at the hero.
    Destructive: the same, with a wall hanging high up (the level needs something to knock
    down) and no drawing over the hero."""
    flip = rng.choice([1, -1])
    high = platform(-1.9 * flip, -1.9, 2.6, 0.6)
    low = platform(1.9 * flip, -3.3, 2.6, 0.7)
    hx = round(flip * rng.uniform(1.7, 2.6), 2)
    hero = on(low, hx, HERO_ABOVE_TOP)
    bag = dict(on(low, flip * 0.9 if abs(hx) > 2.0 else flip * 2.9, BAG_ABOVE_TOP), isWaitForBag=False)
    ht = top(high)
    mice = [{"x": round(-flip * 1.2, 2), "y": round(ht + 0.18, 2)}, {"x": round(-flip * 0.8, 2), "y": round(ht + 0.18, 2)}]
    gun = {"x": round(-2.5 * flip, 2), "y": round(ht + 0.35, 2), "rotate": round(-flip * rng.uniform(50, 85)),
           "force": 400, "scaleX": flip, "listMouseObjects": mice}
    lists = {"listCannonObject": [gun]}
    if o.get("wall"):  # the ball knocks a hanging wall onto the hero
        lists["listObstacleRecMedium"] = [{"x": hx, "y": round(rng.uniform(0.2, 1.4), 2), "width": 0.8, "height": 1.2}]
    if destructive:
        lists.setdefault("listObstacleRecMedium", []).append({"x": round(flip * 0.3, 2), "y": 3.4, "width": 1.0, "height": 0.8})
        lists["listForbiddenObject"] = [guard(hx, top(low))]
    scenery(lists, o.get("scenery", []), flip, rng, top(low))
    data = level(n, hero, bag, [high, low], stars_row(4.0 if not destructive else 2.4), **lists)
    mx = mice[0]["x"]
    drop = box(mx - 0.2, ht + 3.2, mx + 0.2, ht + 3.6)
    foils = [far_drop(flip * 0.6, top(low)), box(-flip * 2.6 - 0.2, ht + 2.6, -flip * 2.6 + 0.2, ht + 3.0)]
    return data, hint(drop), foils + ([dropped_on(hx)] if destructive else [])


def nail_bar(n, rng, destructive, o):
    """A nail in the air over the hero: a bar drawn across it hangs there as a roof. Drawn
    anywhere else the bar falls short. Destructive: the ramp level with a small boulder, and a
    nail on the quiet side that pins what touches it."""
    ground = platform(0, GROUND_Y, 6.2, GROUND_H)
    g = top(ground)
    hx = round(rng.uniform(-1.4, 1.4), 2)
    hero = on(ground, hx, HERO_ABOVE_TOP)
    bx = 2.6 if hx < 0 else -2.6
    bag = dict(on(ground, bx, BAG_ABOVE_TOP), isWaitForBag=False)
    lists = {}
    scenery(lists, o.get("scenery", []), 1 if hx < 0 else -1, rng, g)
    if not destructive:
        ny = round(rng.uniform(-0.2, 1.0), 2)
        lists["listNail"] = [{"x": hx, "y": ny}]
        lists["listObtacleMedium"] = [{"x": round(hx + rng.uniform(-0.2, 0.2), 2), "y": round(rng.uniform(2.6, 3.6), 2)}]
        if o.get("forbid"):  # the plain arch is ruled out: the hero's air is no place to draw
            lists["listForbiddenObject"] = [{"x": hx, "y": round((g + ny) / 2 - 0.1, 2), "sizeX": 1.4, "sizeY": round(ny - g - 0.6, 2)}]
        data = level(n, hero, bag, [ground], stars_row(-1.0 if ny > 0.5 else 2.0), **lists)
        foils = [box(hx - 0.9, ny - 0.9, hx + 0.9, ny - 0.5), far_drop(bx, g)]
        if o.get("forbid"):
            foils.append(arch(hx, g, 1.05, 1.9))
        return data, hint(box(hx - 0.9, ny - 0.2, hx + 0.9, ny + 0.2)), foils
    return shield(n, rng, True, dict(o, small=True, scenery=o.get("scenery", []) + ["nail"]))


def dynamite(n, rng, destructive, o):
    """Normal: the hero stands on a pillar under a boulder, with no room to draw over him; a
    block dropped on the dynamite beside the boulder's path blasts it off into the void.
    Destructive: a boulder rests beside the hero; the dynamite behind it blasts it into him."""
    side = rng.choice([-1, 1])
    hx = round(side * rng.uniform(0.0, 0.8), 2)
    if not destructive:
        pillar = platform(hx, GROUND_Y, 1.4, GROUND_H)
        g = top(pillar)
        hero = on(pillar, hx, HERO_ABOVE_TOP)
        shelf = platform(hx - side * 1.5, rng.uniform(0.6, 1.6), 1.2, 0.5)
        dyn = {"x": round(shelf["x"] + side * 0.2, 2), "y": round(top(shelf) + 0.3, 2)}
        rock = {"x": hx, "y": round(dyn["y"] + rng.uniform(0.3, 1.0), 2)}
        bagshelf = platform(side * 2.5, -2.2, 1.2, 0.5)
        bag = dict(on(bagshelf, side * 2.5, BAG_ABOVE_TOP), isWaitForBag=False)
        lists = {"listDynamite": [dyn], "listObtacleMedium": [rock],
                 "listForbiddenObject": [{"x": hx, "y": round((g + rock["y"]) / 2 - 0.3, 2), "sizeX": 1.8,
                                          "sizeY": round(rock["y"] - g - 1.2, 2)}]}
        scenery(lists, o.get("scenery", []), side, rng, g)
        data = level(n, hero, bag, [pillar, shelf, bagshelf], stars_row(3.8), **lists)
        drop = box(dyn["x"] - 0.2, dyn["y"] + 0.5, dyn["x"] + 0.2, dyn["y"] + 0.9)
        return data, hint(drop), [arch(hx, g, 0.9, 1.8), far_drop(side * 2.5, top(bagshelf)),
                                  box(rock["x"] - side * 0.9 - 0.2, rock["y"] + 0.8, rock["x"] - side * 0.9 + 0.2, rock["y"] + 1.2)]
    ground = platform(0, GROUND_Y, 6.2, GROUND_H)
    g = top(ground)
    hx = round(-side * rng.uniform(0.2, 0.8), 2)  # room on the dynamite's side for the boulder and the blast
    hero = on(ground, hx, HERO_ABOVE_TOP)
    rock = {"x": round(hx + side * rng.uniform(1.4, 1.9), 2), "y": round(g + BOULDER_REST, 2)}
    dyn = {"x": round(rock["x"] + side * rng.uniform(1.0, 1.3), 2), "y": round(g + 0.3, 2)}
    bag = dict(on(ground, -side * 2.6, BAG_ABOVE_TOP), isWaitForBag=False)
    lists = {"listDynamite": [dyn], "listObtacleMedium": [rock], "listForbiddenObject": [guard(hx, g)]}
    scenery(lists, o.get("scenery", []), -side, rng, g)
    data = level(n, hero, bag, [ground], stars_row(1.0), **lists)
    drop = box(dyn["x"] - 0.2, g + 1.3, dyn["x"] + 0.2, g + 1.7)
    return data, hint(drop), [far_drop(-side * 1.8, g), dropped_on(hx),
                              box(rock["x"] - 0.2, g + 1.6, rock["x"] + 0.2, g + 2.0)]


def rocket(n, rng, destructive, o):
    """Normal: a boulder above the hero and no room to draw over him; a rocket waits at the
    side: a block touched to it is flown across under the boulder and takes the blow.
    Destructive: a boulder on a shelf beside the hero; the rocket drags a block into it."""
    side = rng.choice([-1, 1])
    ground = platform(0, GROUND_Y, 6.2, GROUND_H)
    g = top(ground)
    hx = round(side * rng.uniform(0.3, 1.0), 2)
    hero = on(ground, hx, HERO_ABOVE_TOP)
    bag = dict(on(ground, -side * 2.6, BAG_ABOVE_TOP), isWaitForBag=False)
    ry = round(rng.uniform(-1.4, 0.4), 2) if not destructive else round(rng.uniform(-0.6, 1.6), 2)
    lx = hx - side * rng.uniform(1.3, 1.8) if not destructive else -side * 2.5
    launch = {"x": round(lx, 2), "y": ry, "rotate": 0 if side > 0 else 180}
    lists = {"listRocket": [launch]}
    grab = box(launch["x"] - 0.3, ry + 0.2, launch["x"] + 0.3, ry + 0.6)
    if not destructive:
        rock = {"x": hx, "y": round(rng.uniform(2.8, 4.2), 2)}
        lists["listObtacleMedium"] = [rock]
        lists["listForbiddenObject"] = [{"x": hx, "y": round((g + ry) / 2 + 0.1, 2), "sizeX": 1.8, "sizeY": round(ry - g - 0.6, 2)}]
        scenery(lists, o.get("scenery", []), side, rng, g)
        data = level(n, hero, bag, [ground], stars_row(4.0), **lists)
        return data, hint(grab), [far_drop(-side * 1.6, g), box(hx - 0.3, rock["y"] + 0.8, hx + 0.3, rock["y"] + 1.2)]
    shelf = platform(hx - side * 0.9, ry - 0.5, 1.0, 0.6)
    rock = {"x": round(shelf["x"], 2), "y": round(top(shelf) + BOULDER_REST, 2)}
    lists["listObtacleMedium"] = [rock]
    lists["listForbiddenObject"] = [guard(hx, g)]
    scenery(lists, o.get("scenery", []), side, rng, g)
    data = level(n, hero, bag, [ground, shelf], stars_row(4.0), **lists)
    return data, hint(grab), [far_drop(-side * 1.6, g), dropped_on(hx), box(rock["x"] - 0.2, rock["y"] + 0.8, rock["x"] + 0.2, rock["y"] + 1.2)]


def seesaw(n, rng, destructive, o):
    """A seesaw hangs over the hero, its near end above his head, and a boulder waits over
    that end. Normal: a block on the far end tips the plank first, so the boulder rolls into
    the block, not off onto the hero. Destructive: the boulder waits over the far end; a prop
    weight on the near end tips the plank first, so the boulder lands uphill, rolls back down
    the plank and drops off onto the hero."""
    side = rng.choice([-1, 1])
    ground = platform(0, GROUND_Y, 6.2, GROUND_H)
    g = top(ground)
    px = round(side * rng.uniform(0.2, 0.8), 2)
    py = round(g + rng.uniform(2.2, 2.8), 2)
    saw = {"x": px, "y": py, "rotate": 0}
    hx = round(px - side * (rng.uniform(1.9, 2.7) if destructive else rng.uniform(1.5, 2.0)), 2)
    hero = on(ground, hx, HERO_ABOVE_TOP)
    bag = dict(on(ground, side * 2.7, BAG_ABOVE_TOP), isWaitForBag=False)
    lists = {"listSeesawObject": [saw]}
    scenery(lists, o.get("scenery", []), side, rng, g)
    far = px + side * rng.uniform(0.8, 1.3)
    if not destructive:
        lists["listObtacleMedium"] = [{"x": round(px - side * rng.uniform(0.8, 1.3), 2), "y": round(py + rng.uniform(1.2, 2.2), 2)}]
        data = level(n, hero, bag, [ground], stars_row(-0.4), **lists)
        block = box(far - 0.3, py + 0.3, far + 0.3, py + 0.9)
        return data, hint(block), [far_drop(side * 2.0, g), box(px - 0.3, py + 2.6, px + 0.3, py + 3.0)]
    lists["listObtacleMedium"] = [{"x": round(far, 2), "y": round(py + rng.uniform(1.2, 2.2), 2)}]
    lists["listForbiddenObject"] = [guard(hx, g, 1.0)]
    data = level(n, hero, bag, [ground], stars_row(-0.4), **lists)
    near = px - side * rng.uniform(0.9, 1.3)
    weight = box(near - 0.3, py + 0.3, near + 0.3, py + 0.9)
    return data, hint(weight), [far_drop(side * 2.2, g), dropped_on(hx), box(far - 0.3, py + 0.3, far + 0.3, py + 0.9)]


def moving_ledge(n, rng, destructive, o):
    """Normal: the bag rides a lift beside the hero; the shove must meet it at the height it is
    at when the stroke lands. "turn": a paddle swings over the hero under a boulder, and no
    drawing is allowed below it; a block laid on the paddle takes the blow. Destructive: a
    boulder rests on a shelf that slides to and fro beside the hero, and a shove sends it down
    onto him; or on a shelf that swings away from him, so that it rolls off the far side and
    only a ramp at the floor's far end sends it back to him."""
    ground = platform(0, GROUND_Y, 6.2, GROUND_H)
    g = top(ground)
    side = rng.choice([-1, 1])
    lists = {}
    scenery(lists, o.get("scenery", []), -side, rng, g)
    if not destructive and o.get("turn"):
        hx = round(side * rng.uniform(0.0, 1.0), 2)
        hero = on(ground, hx, HERO_ABOVE_TOP)
        bag = dict(on(ground, -side * 2.6, BAG_ABOVE_TOP), isWaitForBag=False)
        paddle = platform(hx + side * rng.uniform(-0.3, 0.3), rng.uniform(0.0, 1.0), 2.2, 0.5,
                          speedRotate=round(rng.uniform(1.2, 2.2), 2), maxRotate=round(rng.choice([-1, 1]) * rng.uniform(12, 25)))
        pt = top(paddle)
        lists["listObtacleMedium"] = [{"x": round(hx + rng.uniform(-0.2, 0.2), 2), "y": round(pt + rng.uniform(1.8, 2.8), 2)}]
        lists["listForbiddenObject"] = [{"x": hx, "y": round((g + paddle["y"]) / 2, 2), "sizeX": 2.4,
                                         "sizeY": round(paddle["y"] - g - 0.6, 2)}]
        data = level(n, hero, bag, [ground, paddle], stars_row(4.0), **lists)
        px = paddle["x"]
        block = box(px - 0.35, pt + 0.15, px + 0.35, pt + 0.65)
        return data, hint(block), [far_drop(-side * 2.0, g), box(px - 0.35, pt + 2.6, px + 0.35, pt + 3.1) if pt < 1.2 else far_drop(side * 2.7, g)]
    if not destructive:
        hx = round(side * rng.uniform(0.1, 0.4), 2)
        hero = on(ground, hx, HERO_ABOVE_TOP)
        lift = platform(side * 1.7, rng.uniform(-0.6, 0.6), 2.0, 0.5, timeMoving=round(rng.uniform(1.2, 2.2), 2),
                        speed={"x": 0, "y": round(rng.choice([-1, 1]) * rng.uniform(0.8, 1.6), 2)})
        edge = lift["x"] - side * 0.5
        bag = dict(on(lift, edge, BAG_ABOVE_TOP), isWaitForBag=True)
        b = top(lift) + BAG_ABOVE_TOP + rng.uniform(-0.4, 0.6)
        shove = box(edge + side * 0.15, b + 0.75, edge + side * 0.85, b + 1.35)
        data = level(n, hero, bag, [ground, lift], stars_row(3.8), **lists)
        return data, hint(shove), [far_drop(-side * 2.6, g), box(edge - side * 1.0, b + 0.9, edge - side * 0.5, b + 1.3)]
    hx = round(-side * rng.uniform(0.4, 1.0), 2)
    hero = on(ground, hx, HERO_ABOVE_TOP)
    if o.get("turn"):
        # It tips away from the hero, so the boulder it drops rolls off the far side.
        ledge = platform(side * 1.3, rng.uniform(-0.2, 0.8), 1.6, 0.5, speedRotate=round(rng.uniform(1.2, 2.2), 2),
                         maxRotate=round(-side * rng.uniform(12, 25)))
    else:
        ledge = platform(side * 1.6, rng.uniform(-0.2, 0.8), 1.4, 0.5, timeMoving=round(rng.uniform(1.5, 2.5), 2),
                         speed={"x": round(-side * rng.uniform(1.6, 2.6), 2), "y": 0})
    lt = top(ledge)
    cx = ledge["x"]
    if o.get("turn"):  # a ramp at the floor's far end sends the boulder back across to the hero
        solution = [(side * 0.8, g + 0.25), (side * 3.2, g + 0.25), (side * 3.2, lt - 1.0)]
        bag = dict(on(ground, -side * 2.7, BAG_ABOVE_TOP), isWaitForBag=False)
    else:
        solution = box(cx + side * 0.25, lt + 1.2, cx + side * 0.85, lt + 1.7)
        bag = dict(on(ground, side * 2.7, BAG_ABOVE_TOP), isWaitForBag=False)
    lists["listObtacleMedium"] = [{"x": round(cx - side * 0.1, 2), "y": round(lt + BOULDER_REST, 2)}]
    lists["listForbiddenObject"] = [guard(hx, g)]
    data = level(n, hero, bag, [ground, ledge], stars_row(3.8), **lists)
    return data, hint(solution), [far_drop(side * 2.6, g), dropped_on(hx)]


def bouncy_shot(n, rng, destructive, o):
    """The bag (destructive: a boulder) waits on a ledge over the hero, and the air over the
    ledge is no place to draw. A ball dropped on the slanted spring pad beyond the ledge is
    thrown sideways into it and knocks it down onto the hero. "tight": a second pad turned the
    other way sits where a careless ball lands."""
    side = rng.choice([-1, 1])
    ground = platform(0, GROUND_Y, 6.2, GROUND_H)
    g = top(ground)
    ledge = platform(side * 1.2, GROUND_Y + rng.uniform(3.0, 3.9), 1.4, 0.5)
    lt = top(ledge)
    edge = side * 1.0
    hx = round(side * rng.uniform(0.0, 0.35), 2)
    hero = on(ground, hx, HERO_ABOVE_TOP)
    tilt = rng.uniform(38, 50)
    pad = {"x": round(side * 2.5, 2), "y": round(lt + 0.47 + rng.uniform(0.1, 0.6), 2), "rotate": round(side * tilt, 1)}
    lists = {"listBouncy": [pad],
             "listForbiddenObject": [{"x": side * 1.2, "y": round((lt + 1.0 + 5.2) / 2, 2), "sizeX": 1.5, "sizeY": round(5.2 - lt - 1.0, 2)}]}
    if o.get("tight"):
        lists["listBouncy"].append({"x": round(-side * 2.4, 2), "y": round(g + 1.6, 2), "rotate": round(side * 35, 1)})
    scenery(lists, o.get("scenery", []), -side, rng, g)
    shot = ball(pad["x"] + side * rng.uniform(-0.15, 0.15), pad["y"] + rng.uniform(1.2, 1.9), 0.3)
    shove = box(edge + side * 0.15, lt + 1.2, edge + side * 0.85, lt + 1.8)
    block_on_pad = box(pad["x"] - 0.25, pad["y"] + 1.2, pad["x"] + 0.25, pad["y"] + 1.7)
    if not destructive:
        bag = dict(on(ledge, edge, BAG_ABOVE_TOP), isWaitForBag=True)
        data = level(n, hero, bag, [ground, ledge], stars_row(4.0), **lists)
        return data, hint(shot), [shove, block_on_pad, far_drop(-side * 2.6, g)]
    lists["listObtacleMedium"] = [{"x": edge, "y": round(lt + 0.62, 2)}]
    lists["listForbiddenObject"].append(guard(hx, g, 1.0))
    bag = dict(on(ground, -side * 2.6, BAG_ABOVE_TOP), isWaitForBag=False)
    data = level(n, hero, bag, [ground, ledge], stars_row(4.0), **lists)
    beside = ball(pad["x"] + side * 0.75, pad["y"] + 1.5, 0.3)  # past the pad's end: it drops to the floor
    return data, hint(shot), [beside, far_drop(-side * 1.8, g), dropped_on(hx)]


def wind_lift(n, rng, destructive, o):
    """The hero stands on a high ledge beside an updraft that rises from a pocket on the floor.
    Normal: the bag waits in the pocket beside the wind; a block shoves it in and the wind
    carries it up to the hero. Destructive: a boulder drops into the pocket and is shoved in
    the same way. A shove from the wrong side pushes it away from the wind."""
    side = rng.choice([-1, 1])
    ground = platform(0, GROUND_Y, 6.2, GROUND_H)
    g = top(ground)
    ledge_top = round(g + rng.uniform(2.6, 3.4), 2)
    ledge = platform(side * 2.1, ledge_top - 0.3, 2.2, 0.6)
    lt = top(ledge)
    wx = side * rng.uniform(0.3, 0.6)
    hx = round(wx + side * rng.uniform(0.85, 1.0), 2)  # clear of the wind
    hero = on(ledge, hx, HERO_ABOVE_TOP)
    wind_top = lt + rng.uniform(0.2, 1.2)
    wind = {"x": round(wx, 2), "y": round((g + wind_top) / 2, 2), "sizeX": 0.9, "sizeY": round(wind_top - g, 2)}
    lists = {"listWindObject": [wind]}
    scenery(lists, o.get("scenery", []), -side, rng, g)
    sx = wx - side * rng.uniform(1.0, 1.15)  # what waits beside the wind, on the far side from the hero
    if not destructive:
        bag = dict(on(ground, sx, BAG_ABOVE_TOP), isWaitForBag=True)
        b = g + BAG_ABOVE_TOP
    else:
        bag = dict(on(ground, -side * 2.7, BAG_ABOVE_TOP), isWaitForBag=False)
        lists["listObtacleMedium"] = [{"x": round(sx, 2), "y": round(g + rng.uniform(1.2, 2.0), 2)}]
        lists["listForbiddenObject"] = [guard(hx, lt, 1.0)]
        b = g + 0.6
    data = level(n, hero, bag, [ground, ledge], stars_row(4.2), **lists)
    shove = box(sx - side * 0.85, b + 0.75, sx - side * 0.15, b + 1.35)
    wrong = box(sx + side * 0.15, b + 0.75, sx + side * 0.85, b + 1.35)
    foils = [wrong, far_drop(side * 2.2, lt)] + ([dropped_on(hx)] if destructive else [])
    return data, hint(shove), foils


def balloon_ride(n, rng, destructive, o):
    """Normal: the bag waits on a perch beside a balloon that hangs still; shoved off, it falls
    into the balloon, which catches it and holds it in the air. A second shape that pops the
    balloon lets the bag go, onto a slanted shelf that rolls it down to the hero; a shape
    dropped where the bag would land without the balloon does nothing. Destructive: the ramp
    level, with a balloon on the quiet side."""
    if destructive:
        return shield(n, rng, True, dict(o, scenery=o.get("scenery", []) + ["balloon"]))
    side = rng.choice([-1, 1])
    ground = platform(0, GROUND_Y, 6.2, GROUND_H)
    g = top(ground)
    hx = round(-side * rng.uniform(1.6, 2.4), 2)
    hero = on(ground, hx, HERO_ABOVE_TOP)
    tilt = rng.uniform(10, 18)
    length = 2.6
    cx = side * rng.uniform(0.9, 1.3)
    cy = g + rng.uniform(1.2, 2.0)
    shelf = platform(cx, cy, length, 0.5, rotate=round(side * tilt, 1))
    over = cx + side * (length / 2 - rng.uniform(0.5, 0.9))  # the balloon hangs over the shelf's high part
    by = round(cy + rng.uniform(1.8, 2.4), 2)
    perch = platform(over + side * 0.75, by + rng.uniform(0.8, 1.1), 1.2, 0.5)
    edge = perch["x"] - side * 0.35
    bag = dict(on(perch, edge, BAG_ABOVE_TOP), isWaitForBag=True)
    lists = {"listBalloonObject": [{"x": round(over, 2), "y": by, "isFlyUp": False}]}
    scenery(lists, o.get("scenery", []), -side, rng, g)
    data = level(n, hero, bag, [ground, shelf, perch], stars_row(4.0), **lists)
    b = top(perch) + BAG_ABOVE_TOP
    shove = box(edge + side * 0.15, b + 0.75, edge + side * 0.75, b + 1.35)
    pop = box(over - 0.25, by + rng.uniform(1.0, 1.5), over + 0.25, by + 1.9)
    low = cx - side * (length / 2 - rng.uniform(0.3, 0.7))
    foils = [shove, pop, box(low - 0.25, cy + 2.0, low + 0.25, cy + 2.5), far_drop(hx + side * 1.2, g)]
    return data, hint(shove, pop), foils


def slanted_bar(x0, y0, x1, y1, thick=0.3):
    """A bar from (x0, y0) to (x1, y1) along its underside, `thick` above it."""
    dx, dy = x1 - x0, y1 - y0
    k = thick / math.hypot(dx, dy)
    nx, ny = -dy * k, dx * k
    if ny < 0:
        nx, ny = -nx, -ny
    return [(x0, y0), (x1, y1), (x1 + nx, y1 + ny), (x0 + nx, y0 + ny), (x0, y0 + 0.05)]


def spike_detour(n, rng, o):
    """Under water the bag's bubble floats straight up into a spike strip, pops, and the bag
    sinks out of the level. Two nails hold a slanted bar drawn across them as a roof that runs up to the hero on
    his ledge: the bubble slides along under it and into him."""
    side = rng.choice([-1, 1])
    # No floor under the bag: once its bubble pops it sinks out of the level, which loses it.
    ground = platform(-side * 2.4, GROUND_Y, 1.4, GROUND_H)
    g = top(ground)
    hx = round(side * rng.uniform(1.6, 2.0), 2)
    bx = round(-side * rng.uniform(0.3, 0.9), 2)
    bag = {"x": bx, "y": round(g + 0.75, 2), "isWaitForBag": True}
    tilt = math.tan(math.radians(rng.uniform(10, 15)))
    in_column = round(rng.uniform(-1.1, -0.5), 2)  # the roof's underside over the bag
    end = hx + side * 0.3  # the roof's high end, just past the hero's head
    under_end = in_column + tilt * abs(end - bx)
    lt = round(under_end - rng.uniform(1.75, 1.95), 2)
    edge = hx - side * 0.7
    ledge = platform((edge + side * 3.2) / 2, lt - 0.3, abs(side * 3.2 - edge), 0.6)
    hero = on(ledge, hx, HERO_ABOVE_TOP)
    start = bx - side * 1.2

    def under(x):
        return under_end - tilt * abs(end - x)

    nails = [{"x": round(x, 2), "y": round(under(x) + 0.15, 2)} for x in (bx - side * 0.9, edge)]
    # Hung point down, toward the bubble coming up.
    spike = {"x": bx, "y": round(in_column + rng.uniform(0.9, 1.3), 2), "rotate": 180, "width": 1.2, "height": 0.4}
    lists = {"listSpikeObject": [spike], "listNail": nails}
    data = level(n, hero, bag, [ground, ledge], stars_row(3.6), isWaterLevel=True, **lists)
    roof = slanted_bar(start, under(start), end, under_end)
    flat = bar(bx - 0.6, in_column, bx + 0.6)  # a flat lid over the bag, on no nail
    foils = [flat, ball(bx, in_column + 0.3, 0.35), far_drop(-side * 2.6, g),
             slanted_bar(edge - side * 0.6, under(edge), end, under_end)]
    return data, hint(roof), foils


def water_rise(n, rng, destructive, o):
    """Under water what hangs in the level floats up once a shape is placed, and drawn shapes
    still sink. Normal: a boulder waits under a slanted roof that runs up to the hero on his
    ledge; a block stood on the ledge under the roof's end stops it. "detour": the bag's way
    up passes a spike strip instead (spike_detour). Destructive: the boulder waits under the
    far end of a seesaw beside the hero's ledge and would lift that end and float off; a weight
    on that end tips the plank the other way and the boulder slides along under it into the
    hero. "spike": a spike strip under the roof pops the bag's bubble."""
    if o.get("detour") and not destructive:
        return spike_detour(n, rng, o)
    side = rng.choice([-1, 1])
    ground = platform(0, GROUND_Y, 6.2, GROUND_H)
    g = top(ground)
    ledge_top = round(rng.uniform(-1.6, -0.6), 2)
    inner = 0.5  # the ledge runs from here to the wall on the hero's side
    ledge = platform(side * (inner + 3.2) / 2, ledge_top - 0.3, 3.2 - inner, 0.6)
    lt = top(ledge)
    hx = round(side * rng.uniform(1.4, 1.7), 2)
    hero = on(ledge, hx, HERO_ABOVE_TOP)
    bag = dict(on(ground, side * 2.5, 0.75), isWaitForBag=False)  # in its bubble under the ledge
    lists = {}
    if not destructive:
        end = abs(hx) - 0.55  # the roof's high end, short of the hero
        length = end + rng.uniform(1.6, 2.2)
        tilt = rng.uniform(8, 14)
        under_end = lt + rng.uniform(1.35, 1.55)
        mid = end - length / 2
        mid_under = under_end - math.tan(math.radians(tilt)) * length / 2
        roof = platform(side * mid, mid_under + 0.2 * math.cos(math.radians(tilt)), length, 0.4, rotate=round(side * tilt, 1))
        far = end - length + 0.7
        rock_y = mid_under - math.tan(math.radians(tilt)) * (mid - far) - rng.uniform(0.9, 1.6)
        lists["listObtacleMedium"] = [{"x": round(side * far, 2), "y": round(rock_y, 2)}]
        scenery(lists, o.get("scenery", []), -side, rng, g)
        data = level(n, hero, bag, [ground, ledge, roof], stars_row(3.6), isWaterLevel=True, **lists)
        wedge = box(side * (inner + 0.05), lt + 0.12, side * (inner + 0.45), under_end - 0.45)
        foils = [far_drop(-side * 2.4, g), box(side * (mid - 0.2), under_end + 0.4, side * (mid + 0.2), under_end + 0.8),
                 box(side * (far - 0.25), g + 0.1, side * (far + 0.25), g + 0.6)]
        return data, hint(wedge), foils
    # Destructive: the boulder floats up under a short roof beside the ledge and stays there;
    # the dynamite on a shelf behind it blasts it along under the roof into the hero.
    rock = {"x": round(side * (inner - rng.uniform(0.8, 1.0)), 2), "y": round(lt + rng.uniform(0.6, 0.8), 2)}
    roof = platform(rock["x"] - side * 0.1, rock["y"] + 0.85, 1.5, 0.4)
    shelf = platform(rock["x"] - side * rng.uniform(1.2, 1.4), lt, 0.9, 0.5)
    dyn = {"x": round(shelf["x"], 2), "y": round(top(shelf) + 0.3, 2)}
    lists = {"listObtacleMedium": [rock], "listDynamite": [dyn], "listForbiddenObject": [guard(hx, lt, 1.0)]}
    scenery(lists, o.get("scenery", []), -side, rng, g)
    data = level(n, hero, bag, [ground, ledge, roof, shelf], stars_row(3.6), isWaterLevel=True, **lists)
    drop = box(dyn["x"] - 0.2, dyn["y"] + 0.5, dyn["x"] + 0.2, dyn["y"] + 0.9)
    return data, hint(drop), [far_drop(rock["x"], g), dropped_on(hx),
                              box(roof["x"] - 0.2, top(roof) + 0.2, roof["x"] + 0.2, top(roof) + 0.6)]

ROPE_REACH = 2.12        # a rope's ring to the centre of the iron ball at its end


def rope_swing(n, rng, destructive, o):
    """A rope hangs raised to one side, held until the first shape is placed; then its iron
    ball swings down through the bottom of its arc. Normal: the hero stands just past the
    bottom, and a buttress drawn on the floor under the swing takes the blow, clear of him (a low
    block under the swing does nothing). Destructive: the ball knocks a boulder at the bottom of its arc along
    the floor, into a pit before the hero; a plank laid over the pit rolls it on to him."""
    side = rng.choice([-1, 1])  # the rope is raised on this side and swings toward the other
    if not destructive:
        ax = round(side * rng.uniform(0.3, 0.8), 2)
        raise_ = round(side * rng.uniform(50, 75), 1)
        ground = platform(0, GROUND_Y, 6.2, GROUND_H)
        g = top(ground)
        low = g + rng.uniform(0.75, 0.95)  # the ball's centre at the bottom of its arc: the hero's chest
        ay = round(low + ROPE_REACH, 2)
        hx = round(ax - side * rng.uniform(1.15, 1.35), 2)
        hero = on(ground, hx, HERO_ABOVE_TOP)
        bag = dict(on(ground, round(-side * 2.6, 2), BAG_ABOVE_TOP), isWaitForBag=False)
        lists = {"listRope": [{"x": ax, "y": ay, "rotate": raise_}]}
        scenery(lists, o.get("scenery", []), side, rng, g)
        data = level(n, hero, bag, [ground], stars_row(3.4), **lists)
        # A buttress: upright on the hero's side, its slope toward the swing, so the blow pushes
        # it down onto the floor rather than over.
        # It must not touch the hero: a drawn shape that does loses the level.
        near, foot = ax - side * 0.05, ax + side * rng.uniform(1.0, 1.3)
        wall = [(near, g + 0.05), (foot, g + 0.05), (near, g + rng.uniform(1.6, 1.9)), (near, g + 0.1)]
        under = box(ax - 0.3, g + 0.05, ax + 0.3, g + 0.3)
        return data, hint(wall), [under, far_drop(side * 2.6, g), ball(hx, 4.0, 0.35)]
    tilt = rng.uniform(30, 38)
    raise_ = round(side * tilt, 1)
    ax = round(side * (2.85 - ROPE_REACH * math.sin(math.radians(tilt))), 2)  # the raised ball just in view
    g = GROUND_Y + GROUND_H / 2
    rock = {"x": round(ax - side * 0.95, 2), "y": round(g + BOULDER_REST, 2)}
    ay = round(rock["y"] + ROPE_REACH, 2)  # the ball meets the boulder at the bottom of its arc
    edge = rock["x"] - side * rng.uniform(0.85, 0.95)  # where the floor under the rope ends
    far_edge = edge - side * rng.uniform(1.0, 1.15)
    near_floor = platform((edge + side * 3.1) / 2, GROUND_Y, abs(side * 3.1 - edge), GROUND_H)
    far_floor = platform((far_edge - side * 3.1) / 2, GROUND_Y, abs(far_edge + side * 3.1), GROUND_H)
    hx = round(far_edge - side * rng.uniform(0.75, 0.85), 2)
    hero = on(far_floor, hx, HERO_ABOVE_TOP)
    shelf = platform(-side * 2.4, rng.uniform(0.6, 1.4), 1.1, 0.4)  # the bag, out of the way
    bag = dict(on(shelf, shelf["x"], BAG_ABOVE_TOP), isWaitForBag=False)
    lists = {"listRope": [{"x": ax, "y": ay, "rotate": raise_}], "listObtacleMedium": [rock],
             "listForbiddenObject": [guard(hx, g)]}
    scenery(lists, o.get("scenery", []), side, rng, g)
    data = level(n, hero, bag, [near_floor, far_floor, shelf], stars_row(3.4), **lists)
    # The plank rests well on both floors, under the boulder's curve and short of the hero.
    ends = (edge + side * 0.3, far_edge - side * 0.3)
    plank = bar(min(ends), g + 0.05, max(ends), 0.15)
    in_pit = box((edge + far_edge) / 2 - 0.25, g - 0.6, (edge + far_edge) / 2 + 0.25, g - 0.1)
    return data, hint(plank), [in_pit, far_drop(side * 2.0, g), dropped_on(hx)]


RECIPES = {f.__name__: f for f in (shield, pit_roof, bag_drop, bee_guard, cannon, nail_bar, dynamite, rocket, seesaw,
                                   moving_ledge, water_rise, bouncy_shot, wind_lift, balloon_ride,
                                   rope_swing)}


# ---- the curve: which recipe (and what it adds) makes each level ---------------------------

def plan():
    """Level number -> (recipe, options). Tutorials first (one stroke each), then one mechanic
    at a time, then mixes of what came before, with more in the scene to read and avoid."""
    p = {
        1: ("shield", {"forbid": True}), 2: ("bag_drop", {"ball": True}), 3: ("pit_roof", {}),
        4: ("bag_drop", {}), 5: ("bee_guard", {}), 6: ("cannon", {}), 7: ("shield", {}),
        8: ("shield", {"second": True}), 9: ("pit_roof", {}), 10: ("shield", {"forbid": True}),
        11: ("pit_roof", {}), 12: ("bag_drop", {}),
    }
    alone = [  # a mechanic by itself, four levels each
        ("bee_guard", [{}, {"bees": 2}, {"rock": True}, {"bees": 2, "rock": True}]),
        ("cannon", [{}, {}, {"wall": True}, {"wall": True}]),
        ("seesaw", [{}, {}, {}, {}]),
        ("nail_bar", [{}, {}, {"forbid": True}, {"forbid": True}]),
        ("bag_drop", [{"teleport": True}, {"teleport": True}, {"teleport": True}, {"teleport": True, "ball": True}]),
        ("dynamite", [{}, {}, {}, {}]),
        ("rocket", [{}, {}, {}, {}]),
        ("moving_ledge", [{}, {"turn": True}, {}, {"turn": True}]),
    ]
    newer = [  # the later mechanics, each the key to its level, alone first
        ("wind_lift", [{}, {}, {}, {"scenery": ["spike"]}]),
        ("rope_swing", [{"sturdy": True}, {"sturdy": True}, {"sturdy": True}, {"sturdy": True, "scenery": ["nail"]}]),
        ("balloon_ride", [{}, {}, {}, {"scenery": ["rope"]}]),
        ("bouncy_shot", [{}, {}, {"tight": True}, {"tight": True}]),
        ("water_rise", [{}, {}, {}, {}, {"scenery": ["spike"], "detour": True}, {}, {"scenery": ["spike"], "detour": True}, {}]),
    ]
    # What came before, combined. "later": options added the second time a mix comes round;
    # "precise": a stroke a little beside the hint's must fail too.
    mixed = [
        ("bouncy_shot", {"tight": True, "scenery": ["wind"], "later": {"precise": True}}),
        ("wind_lift", {"scenery": ["bouncy"], "later": {"precise": True}}),
        ("water_rise", {"scenery": ["spike"]}),
        ("balloon_ride", {"scenery": ["rope"]}),
        ("cannon", {"wall": True, "scenery": ["balloon"], "later": {"precise": True}}),
        ("moving_ledge", {"turn": True, "scenery": ["wind"], "later": {"turn": False}}),
        ("nail_bar", {"forbid": True, "scenery": ["bouncy"]}),
        ("bag_drop", {"teleport": True, "ball": True, "scenery": ["spike"], "later": {"precise": True}}),
        ("wind_lift", {"scenery": ["rope"], "later": {"precise": True}}),
        ("bouncy_shot", {"tight": True, "scenery": ["medium_circle"], "later": {"precise": True}}),
        ("dynamite", {"scenery": ["balloon"]}),
        ("water_rise", {"scenery": ["circles"]}),
        ("shield", {"bee": True, "forbid": True, "stick": True}),
        ("rocket", {"scenery": ["medium_circle"]}),
        ("pit_roof", {"second": True, "scenery": ["balloon"]}),
        ("seesaw", {"scenery": ["medium_circle"]}),
        ("moving_ledge", {"scenery": ["circles"], "later": {"precise": True}}),
        ("bee_guard", {"bees": 2, "rock": True, "scenery": ["bouncy"]}),
        ("rope_swing", {"sturdy": True, "scenery": ["circles"], "later": {"precise": True}}),
    ]
    n = 13
    for recipe, variants in alone:
        for v in variants:
            p[n] = (recipe, v)
            n += 1
    for recipe, variants in newer:
        for v in variants:
            p[n] = (recipe, v)
            n += 1
    k = 0
    while n <= 100:
        recipe, options = mixed[k % len(mixed)]
        # The second time round some get less room (their "later" options).
        p[n] = (recipe, dict(options, **options.get("later", {})) if k >= len(mixed) else options)
        n += 1
        k += 1
    return p
