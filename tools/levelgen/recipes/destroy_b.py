"""Recipes for the destructive levels 41 to 100.

The hero is fenced: he stands in a cage on one side of the level (a perch under him, a roof
over him, a wall behind him, and no drawing inside), open only through a window that faces the
level. A shape dropped over him lands on the roof and slides off past his perch; only what the
level's device throws or carries in through the window reaches him."""
import math

from shapes import BAG_ABOVE_TOP, BOULDER_REST, GROUND_H, GROUND_Y, HERO_ABOVE_TOP, box, hint, level, on, platform, top

WINDOW = 2.1        # from the perch's top to the roof's underside: the way in


def cage(side, perch_top, rng, sill=0.0, inner=1.75, hero_x=(2.3, 2.4)):
    """The hero's cage on `side` (-1 left, 1 right) with its perch top at `perch_top`: its
    platforms, the hero, the forbidden area inside it and the x of the window's edge. `sill`:
    how high over the perch the forbidden area starts."""
    hx = round(side * rng.uniform(*hero_x), 2)
    perch = platform(side * (inner + 3.2) / 2, perch_top - 0.3, 3.2 - inner, 0.6)
    inner = side * inner                     # the perch's window edge
    roof_under = perch_top + WINDOW
    roof = platform(side * 2.25, roof_under + 0.2, 1.9, 0.4)
    back = platform(side * 3.05, perch_top + WINDOW / 2, 0.3, WINDOW + 0.2)
    hero = on(perch, hx, HERO_ABOVE_TOP)
    # Inside the cage and a hand's width out of its window: a stroke there would be dropped at
    # the hero's feet.
    near = side * 0.95
    forbid = {"x": round((near + side * 2.85) / 2, 2), "y": round(perch_top + (WINDOW + sill) / 2, 2),
              "sizeX": round(abs(side * 2.85 - near), 2), "sizeY": round(WINDOW - 0.1 - sill, 2)}
    return [perch, roof, back], hero, forbid, inner


def bag_on_floor(ground, x, lists, water):
    """The bag on the floor, out of the way. Under water its bubble would float it up past the
    level once a shape is placed: a spike strip hung over it pops the bubble and it sinks back."""
    bag = dict(on(ground, round(x, 2), 0.75 if water else BAG_ABOVE_TOP), isWaitForBag=False)  # in its bubble
    if water:
        lists["listSpikeObject"] = [{"x": bag["x"], "y": round(bag["y"] + 1.6, 2), "rotate": 180, "width": 1.0, "height": 0.4}]
    return bag


def bumper(lists, o, side, perch_top, rng):
    """Under the cage's window, what falls short is turned away from the cage: a round stone
    ("bumper") or a springy wall ("spring") bounces it off, a balloon ("balloon") bursts."""
    y = round(perch_top - rng.uniform(1.7, 2.1), 2)
    if o.get("bumper"):
        lists["listPlatformCircleMedium"] = [{"x": round(side * 1.1, 2), "y": y}]
        y = round(y - 1.6, 2)  # a second one hangs under the stone
    if o.get("spring"):
        lists["listBouncy"] = [{"x": round(side * 1.2, 2), "y": y, "rotate": round(side * 25)}]
    if o.get("balloon"):
        lift = -0.3 if o.get("bumper") else 0.4  # clear of the stone above
        lists["listBalloonObject"] = [{"x": round(side * 1.1, 2), "y": round(y + lift, 2), "isFlyUp": True}]


def tiers(o):
    """Two choices from the level's tier, so that levels of one recipe with the same options are
    built apart: the first moves the cage 0.9 m, the second moves the bag across the level and the
    device a little, so that neither the picture nor the hint repeats."""
    t = o.get("tier", 0)
    return t % 2, (t // 2) % 2


def hint_step(o, steps):
    """This level's place among the recipe's levels, as one step of each of `steps` (the counts
    of choices): levels of one recipe draw their hints apart even where their pictures are
    alike."""
    i = o.get("nth", 0)
    picks = []
    for count in steps:
        picks.append(i % count)
        i //= count
    return picks


def stars_over(y):
    y = min(y, 4.2)  # below the heads-up
    return [{"x": -2.2, "y": y}, {"x": 0, "y": round(y + 0.4, 2)}, {"x": 2.2, "y": y}]


def cage_blast(n, rng, o):
    """Dynamite beside a boulder under a lid on a shelf across a gap from the cage: its blast
    throws the boulder through the window. Pushed gently the boulder rolls off the shelf and drops
    into the gap; the blast is the only way across. "bumper": a round stone (or, "spring", a
    springy wall) in the gap turns away what drops into it. "water": under water."""
    side = rng.choice([-1, 1])
    high, low_shelf = tiers(o)
    perch_top = round((1.85 if high else 0.95) + rng.uniform(-0.05, 0.05), 2)
    walls, hero, forbid, inner = cage(side, perch_top, rng)
    shelf_top = round(perch_top - (0.45 if low_shelf else 0.15) + rng.uniform(-0.05, 0.05), 2)
    lists = {"listForbiddenObject": [forbid]}
    rx = side * rng.uniform(0.3, 0.45) - side * 0.7
    # The dynamite stays clear of the top corner's column, where a careless blob would land on it.
    dyn = {"x": round(rx - side * rng.uniform(1.15, 1.3), 2), "y": round(shelf_top + 0.3, 2)}
    ends = (rx + side * 0.7, dyn["x"] - side * 0.45)
    shelf = platform(sum(ends) / 2, shelf_top - 0.25, abs(ends[0] - ends[1]), 0.5)
    rock = {"x": round(rx, 2), "y": round(shelf_top + BOULDER_REST, 2)}
    # A lid over the boulder: nothing dropped from above reaches it, only the blast beside it.
    lid = platform(rx, rock["y"] + 0.9, 1.4, 0.4)
    ground = platform(0, GROUND_Y, 6.2, GROUND_H)
    g = top(ground)
    water = o.get("water", False)
    lists.update({"listObtacleMedium": [rock], "listDynamite": [dyn]})
    bumper(lists, o, side, perch_top, rng)
    bag = bag_on_floor(ground, side * 0.3 if low_shelf else -side * 2.5, lists, water)
    data = level(n, hero, bag, [ground, shelf, lid] + walls, stars_over(round(perch_top + WINDOW + 1.0, 2)),
                 isWaterLevel=water, **lists)
    high_drop, wide, shifted = hint_step(o, (4, 2, 3))
    half = 0.45 if wide else 0.25
    cx, low = dyn["x"] + 0.2 * (shifted - 1), dyn["y"] + 0.5 + 0.25 * high_drop
    drop = box(cx - half, low, cx + half, low + 0.5)
    nudge = box(rx + side * 0.9 - 0.2, shelf_top + 0.1, rx + side * 0.9 + 0.2, shelf_top + 0.5)
    return data, hint(drop), [nudge, box(-side * 0.3 - 0.2, g + 0.1, -side * 0.3 + 0.2, g + 0.5)]


def cage_rocket(n, rng, o):
    """A rocket across the level points at the cage's window, and a boulder waits on a post in
    its path: a block dropped on the rocket is dragged through the boulder and in at the window.
    Pushed off its post the boulder drops short of the cage."""
    side = rng.choice([-1, 1])
    high, far = tiers(o)
    perch_top = round((1.6 if high else 0.7) + rng.uniform(-0.05, 0.05), 2)
    walls, hero, forbid, inner = cage(side, perch_top, rng)
    ground = platform(0, GROUND_Y, 6.2, GROUND_H)
    g = top(ground)
    post_top = round(perch_top - rng.uniform(0.15, 0.35), 2)
    px = side * rng.uniform(0.1, 0.35)
    # "lift": the post bobs up and down; the rocket's tow meets the boulder at any of its heights.
    bob = {"timeMoving": round(rng.uniform(1.0, 1.4), 2), "speed": {"x": 0, "y": round(rng.uniform(0.2, 0.3), 2)}} if o.get("lift") else {}
    post = platform(px, post_top - 0.3, 0.9, 0.6, **bob)
    rock = {"x": round(px, 2), "y": round(post_top + BOULDER_REST, 2)}
    ry = round(perch_top + 1.15, 2)
    # Clear of the top corner's column, where a careless blob would fall on it.
    launch = {"x": round(-side * ((1.4 if far else 0.5) + rng.uniform(-0.05, 0.05)), 2), "y": ry, "rotate": 0 if side > 0 else 180}
    water = o.get("water", False)
    lists = {"listObtacleMedium": [rock], "listRocket": [launch], "listForbiddenObject": [forbid]}
    bumper(lists, o, side, perch_top, rng)
    bag = bag_on_floor(ground, -side * 1.2, lists, water)
    pieces = [ground, post] + walls
    if water:  # a cap keeps the boulder from floating off its post before the rocket comes
        pieces.append(platform(px, rock["y"] + 0.9, 1.1, 0.4))
    data = level(n, hero, bag, pieces, stars_over(round(perch_top + WINDOW + 1.0, 2)), isWaterLevel=water, **lists)
    up, wide, shifted = hint_step(o, (4, 2, 3))
    half = 0.5 if wide else 0.3
    cx, low = launch["x"] + 0.2 * (shifted - 1), ry + 0.45 + 0.25 * up
    grab = box(cx - half, low, cx + half, low + 0.5)
    return data, hint(grab), [box(px - 0.2, post_top + 1.6, px + 0.2, post_top + 2.0),
                              box(launch["x"] - 0.2, g + 0.1, launch["x"] + 0.2, g + 0.5)]


def updraft(n, rng, o):
    """A boulder and, past the end of its shelf, dynamite share one lid: nothing dropped reaches
    either. Under the dynamite an updraft hangs in the air: a shape drawn in it is carried up into
    the dynamite, whose blast throws the boulder through the cage's window. The updraft stops
    short of the floor, so what falls or topples there stays there."""
    side = rng.choice([-1, 1])
    high, low_shelf = tiers(o)
    perch_top = round((1.75 if high else 0.85) + rng.uniform(-0.05, 0.05), 2)
    walls, hero, forbid, inner = cage(side, perch_top, rng)
    shelf_top = round(perch_top - (0.45 if low_shelf else 0.15) + rng.uniform(-0.05, 0.05), 2)
    rx = side * rng.uniform(0.3, 0.45) - side * 0.7
    dyn = {"x": round(rx - side * rng.uniform(1.2, 1.3), 2), "y": round(shelf_top + 0.35, 2)}
    ends = (rx + side * 0.7, dyn["x"] + side * 0.5)
    shelf = platform(sum(ends) / 2, shelf_top - 0.25, abs(ends[0] - ends[1]), 0.5)
    rock = {"x": round(rx, 2), "y": round(shelf_top + BOULDER_REST, 2)}
    lid_ends = (rx + side * 0.7, dyn["x"] - side * 0.55)
    lid = platform(sum(lid_ends) / 2, rock["y"] + 0.9, abs(lid_ends[0] - lid_ends[1]), 0.4)
    ground = platform(0, GROUND_Y, 6.2, GROUND_H)
    g = top(ground)
    wind_top = dyn["y"] + 0.2
    wind_foot = round(dyn["y"] - rng.uniform(2.5, 2.7), 2)
    wind = {"x": dyn["x"], "y": round((wind_foot + wind_top) / 2, 2), "sizeX": 0.8, "sizeY": round(wind_top - wind_foot, 2)}
    lists = {"listObtacleMedium": [rock], "listDynamite": [dyn], "listForbiddenObject": [forbid], "listWindObject": [wind]}
    bumper(lists, o, side, perch_top, rng)
    bag = bag_on_floor(ground, -side * 2.5 if low_shelf else side * 0.2, lists, False)
    data = level(n, hero, bag, [ground, shelf, lid] + walls, stars_over(round(perch_top + WINDOW + 1.0, 2)), **lists)
    up, tall, shifted = hint_step(o, (5, 2, 2))
    cx, low = dyn["x"] + (0.1 if shifted else -0.1), wind_foot + 0.15 + 0.4 * up
    seed = box(cx - 0.2, low, cx + 0.2, low + (0.7 if tall else 0.4))
    beside = box(dyn["x"] - 0.2, g + 0.1, dyn["x"] + 0.2, g + 0.5)  # under the updraft, on the floor
    return data, hint(seed), [beside, box(rx - 0.2, lid["y"] + 0.3, rx + 0.2, lid["y"] + 0.7)]


ROPE_REACH = 2.12        # a rope's ring to the centre of the iron ball at its end


def rope_bridge(n, rng, o):
    """The hero's cage stands on the floor across a trench. A rope hangs raised on the far side,
    and once a shape is placed its iron ball swings down and knocks a boulder along the floor
    toward him; the trench swallows it unless it is filled first."""
    c = rng.choice([-1, 1])                      # the cage's side; the rope is raised on the other
    t = o.get("tier", 0)
    lift = (0, 1.0, 2.0)[t % 3]                  # the whole scene on a ledge this much higher
    g = GROUND_Y + GROUND_H / 2 + lift
    walls, hero, forbid, inner = cage(c, g, rng, inner=1.5, hero_x=(2.05, 2.15))
    tilt = rng.uniform(30, 38)
    ax = round(-c * (2.85 - ROPE_REACH * math.sin(math.radians(tilt))), 2)  # the raised ball just in view
    rock = {"x": round(ax + c * 0.95, 2), "y": round(g + BOULDER_REST, 2)}
    ay = round(rock["y"] + ROPE_REACH, 2)       # the ball meets the boulder at the bottom of its arc
    edge = rock["x"] + c * rng.uniform(0.85, 0.95)
    floor = platform((edge - c * 3.1) / 2, GROUND_Y + lift, abs(edge + c * 3.1), GROUND_H)
    bag_side = c if (t // 3) % 2 == 0 else -c   # the bag's shelf high over the cage or over the rope
    shelf = platform(bag_side * 2.5, rng.uniform(2.6, 3.2), 1.2, 0.5)
    bag = dict(on(shelf, bag_side * 2.5, BAG_ABOVE_TOP), isWaitForBag=False)
    lists = {"listRope": [{"x": ax, "y": ay, "rotate": round(-c * tilt, 1)}], "listObtacleMedium": [rock],
             "listForbiddenObject": [forbid]}
    depth = 0.8
    trench = platform((edge + inner) / 2, g - depth - 0.3, abs(inner - edge) + 0.6, 0.6)
    data = level(n, hero, bag, [floor, trench, shelf] + walls, stars_over(3.6), **lists)
    # A block that fills the trench nearly to the brim, clear of its sides by a finger's slip.
    ends = (edge + c * (0.25 if t < 3 else 0.45), inner - c * 0.25)  # the second three leave a wider slot
    fill = box(min(ends), g - depth + 0.2, max(ends), g - 0.05)
    low = box((edge + inner) / 2 - 0.25, g - depth + 0.1, (edge + inner) / 2 + 0.25, g - depth + 0.5)
    return data, hint(fill), [low, box(-c * 2.2 - 0.2, g + 0.1, -c * 2.2 + 0.2, g + 0.5)]


# The curve: each episode opens with a level that teaches its new device with room to spare,
# then mixes it with what came before. 41 teaches the dynamite, 61 the rocket, 81 the rope.
CURVE = [
    # 41-60: dynamite, then the updraft, the springs, the stones, the balloons and the water around it
    (cage_blast, {}), (cage_blast, {"bumper": True}), (updraft, {}), (cage_blast, {"spring": True}),
    (updraft, {"bumper": True}), (cage_blast, {"water": True}), (cage_blast, {"balloon": True}),
    (updraft, {"spring": True}), (cage_blast, {"water": True, "bumper": True}), (updraft, {"balloon": True}),
    (cage_blast, {"water": True, "spring": True}), (updraft, {}), (cage_blast, {"bumper": True, "balloon": True}),
    (updraft, {"spring": True, "bumper": True}), (cage_blast, {}), (updraft, {"balloon": True}),
    (cage_blast, {"water": True, "balloon": True}), (updraft, {"bumper": True}), (cage_blast, {"spring": True}),
    (updraft, {"spring": True, "balloon": True}),
    # 61-80: the rocket, then its post on a lift, and the rocket under water
    (cage_rocket, {}), (cage_rocket, {"bumper": True}), (cage_blast, {"bumper": True, "spring": True}),
    (cage_rocket, {"lift": True}), (updraft, {}), (cage_rocket, {"water": True}), (cage_rocket, {"spring": True}),
    (cage_blast, {"water": True}), (cage_rocket, {"lift": True, "balloon": True}), (updraft, {"bumper": True}),
    (cage_rocket, {"water": True, "bumper": True}), (cage_blast, {"balloon": True}), (cage_rocket, {"lift": True, "spring": True}),
    (updraft, {"spring": True}), (cage_rocket, {"balloon": True}), (cage_blast, {"water": True, "bumper": True}),
    (cage_rocket, {"lift": True, "bumper": True}), (updraft, {"balloon": True}), (cage_rocket, {"water": True, "spring": True}),
    (cage_blast, {"spring": True}),
    # 81-100: the rope, then everything together
    (rope_bridge, {}), (cage_rocket, {"lift": True}), (rope_bridge, {}), (cage_blast, {"water": True, "spring": True}),
    (updraft, {"bumper": True}), (rope_bridge, {}), (cage_rocket, {"water": True}), (cage_blast, {"bumper": True}),
    (updraft, {"spring": True, "balloon": True}), (updraft, {"spring": True}), (cage_rocket, {"lift": True, "balloon": True}),
    (rope_bridge, {}),
    (cage_blast, {"water": True, "balloon": True}), (updraft, {}), (cage_rocket, {"spring": True}),
    (cage_blast, {"spring": True, "balloon": True}),
    (cage_blast, {"bumper": True}), (cage_rocket, {"water": True, "bumper": True}), (updraft, {"balloon": True}),
    (cage_blast, {"bumper": True, "spring": True}),
]

# level number -> (recipe, options); see curve.py
def numbered(curve):
    """Level number -> (recipe, options), each use of a recipe with the same kinds of piece in its
    own tier, and each use of a recipe with its own place for the hint."""
    seen, nth = {}, {}
    levels = {}
    for k, (recipe, options) in enumerate(curve):
        # A lift changes no kind of piece: a level with one is laid out like one without.
        key = (recipe.__name__, tuple(sorted(name for name in options if name != "lift")))
        levels[41 + k] = (recipe, dict(options, tier=seen.get(key, 0), nth=nth.get(recipe, 0)))
        seen[key] = seen.get(key, 0) + 1
        nth[recipe] = nth.get(recipe, 0) + 1
    return levels


LEVELS = numbered(CURVE)
