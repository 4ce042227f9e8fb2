"""Recipes for the destructive levels 1 to 40.

The hero is fenced: walls, a roof and a floor shut him in, and there is no drawing inside, so
a shape dropped beside or above him lands on his shelter, not on him. Only what travels the
level's own route gets to him (a ring that lets things out inside the shelter)."""
from shapes import BAG_ABOVE_TOP, GROUND_H, GROUND_Y, HERO_ABOVE_TOP, ball, box, hint, level, on, platform

FLOOR_TOP = GROUND_Y + GROUND_H / 2


ROCKS = {"medium": ("listObtacleMedium", 0.62), "small": ("listObtacleSmall", 0.37), "stick": ("listObstacleStickMedium", 0.14)}


def ring(n, rng, o):
    """The hero is shut in a box of his own; a ring inside it lets out whatever falls into its
    twin outside. An obstacle rests on a shelf beside the twin, and the air over the ring is no
    place to draw: only a shove from the hero's side sends it off the shelf into the ring.
    "what": the obstacle (medium, small or stick); "raised": the box stands on a ledge over
    nothing; "cradle": the obstacle rests between two round pegs instead of on a shelf's end,
    and must be lifted over the outer one."""
    side = rng.choice([-1, 1])
    g = FLOOR_TOP
    inner, outer = side * rng.uniform(1.0, 1.2), side * 3.2
    cx = (inner + outer) / 2
    if o.get("raised"):
        base = round(g + rng.uniform(1.2, 1.8), 2)
        ground = platform(cx, base - GROUND_H / 2, abs(outer - inner) + 0.3, GROUND_H)
        floors = [ground, platform(-side * 1.2, GROUND_Y, 4.0, GROUND_H)]
    else:
        base = g
        ground = platform(0, GROUND_Y, 6.4, GROUND_H)
        floors = [ground]
    height = 2.9
    hero = on(ground, round(cx, 2), HERO_ABOVE_TOP)
    walls = [platform(inner + side * 0.3, base + height / 2, 0.8, height + 0.2),
             platform(outer - side * 0.3, base + height / 2, 0.8, height + 0.2),
             platform(cx, base + height + 0.2, abs(outer - inner) + 0.2, 0.6)]
    shut = {"x": round(cx, 2), "y": round(base + height / 2, 2), "sizeX": round(abs(outer - inner) - 0.6, 2), "sizeY": height}
    shelf_top = round(min(base + rng.uniform(2.6, 3.6), 1.6) + (rng.uniform(0.8, 1.4) if o.get("high") else 0), 2)
    edge = -side * rng.uniform(0.9, 1.5)  # the shelf's far end, over the ring
    lists = {}
    key, rest = ROCKS[o.get("what", "medium")]
    if o.get("cradle"):
        # Two pegs hold the obstacle between them, the outer one over the ring's side.
        small = o["cradle"] == "small"
        peg_r = 0.45 if small else 0.25
        rock_x = edge + side * 0.2
        gap = 0.95 if o.get("what", "medium") == "medium" else 0.6
        pegs = [{"x": round(rock_x - side * gap / 2 - side * peg_r, 2), "y": round(shelf_top - 0.5 + peg_r, 2)},
                {"x": round(rock_x + side * gap / 2 + side * peg_r, 2), "y": round(shelf_top - 0.5 + peg_r, 2)}]
        lists["listPlatformCircleSmall" if small else "listPlatformCircleTiny"] = pegs
        shelf = platform(rock_x + side * 0.2, shelf_top - 0.8, 2.2, 0.6)
        rock_y = shelf_top - 0.5 + peg_r + 0.35
        pieces = [shelf]
    else:
        # A stick lies over the shelf's end, just short of tipping into the ring below.
        rock_x = edge + side * (0.45 if key != "listObstacleStickMedium" else 0.12)
        rock_y = shelf_top + rest
        pieces = [platform(edge + side * 1.0, shelf_top - 0.3, 2.0, 0.6)]
    rock = {"x": round(rock_x, 2), "y": round(rock_y, 2)}
    if key == "listObstacleStickMedium":
        rock["rotate"] = 0
    lists[key] = [rock]
    ring_in = {"x": round(edge - side * 0.55, 2), "y": round(shelf_top - rng.uniform(1.0, 1.4), 2)}
    ring_out = {"x": round(cx, 2), "y": round(base + 2.1, 2)}
    stick = key == "listObstacleStickMedium"
    ceiling = shelf_top - 0.15 if stick else shelf_top + 1.6  # a stick's end roofs its ring itself
    over_ring = {"x": ring_in["x"], "y": round((ring_in["y"] - 0.4 + ceiling) / 2, 2), "sizeX": 1.0,
                 "sizeY": round(ceiling - ring_in["y"] + 0.4, 2)}
    bag = dict(on(floors[-1], round(-side * 0.2, 2), BAG_ABOVE_TOP), isWaitForBag=False)
    lists.update({"listForbiddenObject": [shut, over_ring], "listTeleport": [{"inputObject": ring_in, "outputObject": ring_out}]})
    data = level(n, hero, bag, floors + pieces + walls, [{"x": -side * 2.2, "y": 3.4}, {"x": 0, "y": 4.0}, {"x": side * 2.2, "y": 3.4}], **lists)
    r = rock_y
    if stick:
        return data, hint(ball(edge - side * 0.7, shelf_top + 0.9, 0.3)), [ball(edge + side * 1.0, shelf_top + 0.9, 0.3)]
    shove = box(rock_x + side * 0.2, r + 0.95, rock_x + side * 0.9, r + 1.55)
    return data, hint(shove), [box(rock_x - side * 0.9, r + 0.6, rock_x - side * 0.4, r + 1.0)]


LEVELS = {21: (ring, {}), 22: (ring, {"what": "small", "raised": True}), 23: (ring, {"raised": True}),
          24: (ring, {"what": "small"}), 25: (ring, {"raised": True, "high": True}), 26: (ring, {"what": "small", "high": True})}
