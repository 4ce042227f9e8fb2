"""Recipes for the destructive levels 41 to 100.

The hero is fenced: he stands in a cage on one side of the level (a perch under him, a roof
over him, a wall behind him, and no drawing inside), open only through a window that faces the
level. A shape dropped over him lands on the roof and slides off past his perch; only what the
level's device throws or carries in through the window reaches him."""
from shapes import BOULDER_REST, GROUND_H, GROUND_Y, HERO_ABOVE_TOP, BAG_ABOVE_TOP, box, hint, level, on, platform, top

WINDOW = 2.1        # from the perch's top to the roof's underside: the way in
PERCH_W = 1.45


def cage(side, perch_top, rng):
    """The hero's cage on `side` (-1 left, 1 right) with its perch top at `perch_top`: its
    platforms, the hero, the forbidden area inside it and the x of the window's edge."""
    hx = round(side * rng.uniform(2.15, 2.3), 2)
    inner = side * 1.75                      # the perch's window edge
    perch = platform(side * (1.75 + PERCH_W / 2), perch_top - 0.3, PERCH_W, 0.6)
    roof_under = perch_top + WINDOW
    roof = platform(side * 2.25, roof_under + 0.2, 1.9, 0.4)
    back = platform(side * 2.95, perch_top + WINDOW / 2, 0.5, WINDOW + 0.2)
    hero = on(perch, hx, HERO_ABOVE_TOP)
    # Inside the cage and a hand's width out of its window: a stroke there would be dropped at
    # the hero's feet.
    near = side * 0.95
    forbid = {"x": round((near + side * 2.7) / 2, 2), "y": round(perch_top + WINDOW / 2, 2),
              "sizeX": round(abs(side * 2.7 - near), 2), "sizeY": round(WINDOW - 0.1, 2)}
    return [perch, roof, back], hero, forbid, inner


def stars_over(y):
    return [{"x": -2.2, "y": y}, {"x": 0, "y": round(y + 0.4, 2)}, {"x": 2.2, "y": y}]


def cage_blast(n, rng, o):
    """Dynamite behind a boulder on a shelf across a gap from the cage: its blast throws the
    boulder through the window. Pushed gently the boulder rolls off the shelf and drops into
    the gap; the blast is the only way across."""
    side = rng.choice([-1, 1])
    perch_top = round(rng.uniform(0.9, 1.8), 2)
    walls, hero, forbid, inner = cage(side, perch_top, rng)
    shelf_top = round(perch_top + rng.uniform(-0.35, -0.1), 2)
    near_end = side * rng.uniform(0.3, 0.45)
    rx = near_end - side * 0.7
    # The dynamite stays clear of the top corner's column, where a careless blob would land on it.
    dyn = {"x": round(rx - side * rng.uniform(1.15, 1.3), 2), "y": round(shelf_top + 0.3, 2)}
    far_end = dyn["x"] - side * 0.45
    shelf = platform((near_end + far_end) / 2, shelf_top - 0.25, abs(near_end - far_end), 0.5)
    rock = {"x": round(rx, 2), "y": round(shelf_top + BOULDER_REST, 2)}
    # A lid over the boulder: nothing dropped from above reaches it, only the blast behind it.
    lid = platform(rx, rock["y"] + 0.9, 1.4, 0.4)
    ground = platform(0, GROUND_Y, 6.2, GROUND_H)
    g = top(ground)
    bag = dict(on(ground, round(-side * 2.5, 2), BAG_ABOVE_TOP), isWaitForBag=False)
    lists = {"listObtacleMedium": [rock], "listDynamite": [dyn], "listForbiddenObject": [forbid]}
    data = level(n, hero, bag, [ground, shelf, lid] + walls, stars_over(round(perch_top + WINDOW + 1.0, 2)), **lists)
    drop = box(dyn["x"] - 0.25, dyn["y"] + 0.5, dyn["x"] + 0.25, dyn["y"] + 1.0)
    push = box(rx - side * 0.9, shelf_top + 0.1, rx - side * 0.55, shelf_top + 0.6)
    return data, hint(drop), [push, box(rx + side * 0.9 - 0.2, shelf_top + 0.1, rx + side * 0.9 + 0.2, shelf_top + 0.5),
                              box(-side * 0.3 - 0.2, g + 0.1, -side * 0.3 + 0.2, g + 0.5)]


def cage_rocket(n, rng, o):
    """A rocket across the level points at the cage's window, and a boulder waits on a post in
    its path: a block dropped on the rocket is dragged through the boulder and in at the window.
    Pushed off its post the boulder drops short of the cage."""
    side = rng.choice([-1, 1])
    perch_top = round(rng.uniform(0.6, 1.7), 2)
    walls, hero, forbid, inner = cage(side, perch_top, rng)
    ground = platform(0, GROUND_Y, 6.2, GROUND_H)
    g = top(ground)
    post_top = round(perch_top - rng.uniform(0.15, 0.35), 2)
    px = side * rng.uniform(0.1, 0.35)
    post = platform(px, post_top - 0.3, 0.9, 0.6)
    rock = {"x": round(px, 2), "y": round(post_top + BOULDER_REST, 2)}
    ry = round(perch_top + rng.uniform(1.0, 1.3), 2)
    # Clear of the top corner's column, where a careless blob would fall on it.
    launch = {"x": round(-side * rng.uniform(1.0, 1.4), 2), "y": ry, "rotate": 0 if side > 0 else 180}
    bag = dict(on(ground, round(-side * 1.2, 2), BAG_ABOVE_TOP), isWaitForBag=False)
    lists = {"listObtacleMedium": [rock], "listRocket": [launch], "listForbiddenObject": [forbid]}
    data = level(n, hero, bag, [ground, post] + walls, stars_over(round(perch_top + WINDOW + 1.0, 2)), **lists)
    grab = box(launch["x"] - 0.3, ry + 0.45, launch["x"] + 0.3, ry + 0.95)
    return data, hint(grab), [box(px - side * 1.0 - 0.2, post_top + 1.4, px - side * 1.0 + 0.2, post_top + 1.8),
                              box(launch["x"] - 0.2, g + 0.1, launch["x"] + 0.2, g + 0.5)]


# level number -> (recipe, options); see curve.py
LEVELS = {**{n: (cage_blast, {}) for n in (53, 55, 72, 91)}, **{n: (cage_rocket, {}) for n in (54, 56, 75, 94)}}
