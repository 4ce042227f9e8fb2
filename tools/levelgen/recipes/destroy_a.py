"""Recipes for the destructive levels 1 to 40.

The hero is fenced: a shelter (a floor, two walls and a roof) shuts him in and nothing may be
drawn inside it or just before its window, so a shape dropped beside or above him lands on the
shelter, not on him. Only what travels the level's own route gets in: a cannon shot through
the window, or a ring whose twin lets things out inside a shelter with no window at all."""
from shapes import BAG_ABOVE_TOP, GROUND_H, GROUND_Y, HERO_ABOVE_TOP, ball, box, hint, level, on, platform, top

FLOOR_TOP = GROUND_Y + GROUND_H / 2
ROOM = 2.9               # a shelter's floor to the underside of its roof
WINDOW_APPROACH = 1.0    # how far before a window strokes are refused

# What can rest on a shelf: its list in the level file and its centre above the shelf.
ROCKS = {"medium": ("listObtacleMedium", 0.62), "small": ("listObtacleSmall", 0.37)}


def shelter(side, base, inner, sill=None):
    """A shelter from x `inner` to the view's edge on the `side` half, its floor's top at
    `base`. With a `sill`, the wall toward the middle stops at that height, leaving a window
    above it. Returns its platforms, where the hero stands, and the area where no stroke may
    be drawn (inside, and before the window)."""
    outer = side * 3.2
    cx = (inner + outer) / 2
    floor = platform(cx, base - GROUND_H / 2, abs(outer - inner) + 0.3, GROUND_H)
    front = ROOM if sill is None else sill
    pieces = [floor,
              platform(inner + side * 0.3, base + front / 2, 0.8, front + 0.2),
              platform(outer - side * 0.3, base + ROOM / 2, 0.8, ROOM + 0.2),
              platform(cx, base + ROOM + 0.2, abs(outer - inner) + 0.2, 0.6)]
    hero = on(floor, round(cx - side * 0.05, 2), HERO_ABOVE_TOP)
    near = inner + side * 0.3 if sill is None else inner - side * WINDOW_APPROACH
    far = outer - side * 0.3
    no_drawing = {"x": round((near + far) / 2, 2), "y": round(base + ROOM / 2, 2), "sizeX": round(abs(far - near), 2),
                  "sizeY": ROOM}
    return pieces, hero, no_drawing


def stars_over(side):
    return [{"x": -side * 2.2, "y": 3.4}, {"x": 0, "y": 4.0}, {"x": side * 2.2, "y": 3.4}]


def shove_from(side, x, y):
    """A block dropped on the shoulder of what rests at (x, y) on the `side` toward the
    hero: it rolls the other way."""
    return box(x + side * 0.2, y + 0.95, x + side * 0.9, y + 1.55)


def ring(n, rng, o):
    """The hero is shut in a shelter with no window; a ring inside it lets out whatever falls
    into its twin outside. An obstacle rests on a shelf beside the twin, and the air over the
    ring is no place to draw: only a shove from the hero's side sends it off the shelf into the
    ring. "what": the obstacle (medium or small); "raised": the shelter stands on a ledge over
    nothing; "high": the shelf sits higher."""
    side = rng.choice([-1, 1])
    g = FLOOR_TOP
    inner = side * rng.uniform(1.0, 1.2)
    cx = (inner + side * 3.2) / 2
    if o.get("raised"):
        base = round(g + rng.uniform(1.2, 1.8), 2)
        floors = [platform(-side * 1.2, GROUND_Y, 4.0, GROUND_H)]
    else:
        base = g
        floors = [platform(-side * 1.2, GROUND_Y, 4.0, GROUND_H)]
    pieces, hero, shut = shelter(side, base, inner)
    if not o.get("raised"):  # one floor under both
        pieces[0] = platform(0, GROUND_Y, 6.4, GROUND_H)
        floors = []
    shelf_top = round(min(base + rng.uniform(2.6, 3.6), 1.6) + (rng.uniform(1.2, 1.6) if o.get("high") else 0), 2)
    edge = -side * rng.uniform(0.9, 1.5)  # the shelf's far end, over the ring
    shelf = platform(edge + side * 1.0, shelf_top - 0.3, 2.0, 0.6)
    key, rest = ROCKS[o.get("what", "medium")]
    rock = {"x": round(edge + side * 0.45, 2), "y": round(shelf_top + rest, 2)}
    ring_in = {"x": round(edge - side * 0.55, 2), "y": round(shelf_top - rng.uniform(1.0, 1.4), 2)}
    ring_out = {"x": round(cx, 2), "y": round(base + 2.1, 2)}
    ceiling = shelf_top + 1.6
    over_ring = {"x": ring_in["x"], "y": round((ring_in["y"] - 0.4 + ceiling) / 2, 2), "sizeX": 1.0,
                 "sizeY": round(ceiling - ring_in["y"] + 0.4, 2)}
    ground = (floors or pieces)[0]
    bag = dict(on(ground, round(-side * 0.2, 2), BAG_ABOVE_TOP), isWaitForBag=False)
    lists = {key: [rock], "listForbiddenObject": [shut, over_ring],
             "listTeleport": [{"inputObject": ring_in, "outputObject": ring_out}]}
    data = level(n, hero, bag, floors + pieces + [shelf], stars_over(side), **lists)
    wrong_way = box(rock["x"] - side * 0.9, rock["y"] + 0.6, rock["x"] - side * 0.4, rock["y"] + 1.0)
    return data, hint(shove_from(side, rock["x"], rock["y"])), [wrong_way]


def cannon_shot(n, rng, o):
    """The hero waits in a shelter whose window faces a cannon on a ledge across the way; a
    crate hangs in the window's lower half, which a drawn shape cannot knock down. The mice
    sleep beside the cannon: a block dropped on them wakes them, they fire, and the shot
    flies in at the window, over the crate. "raised": the shelter stands on a pillar; "high":
    the cannon's ledge sits higher; "bee": a bee waits over the window's approach, held up by
    the crate on its way to the hero."""
    side = rng.choice([-1, 1])
    g = FLOOR_TOP
    inner = side * rng.uniform(0.9, 1.1)
    base = round(g + rng.uniform(0.9, 1.3), 2) if o.get("raised") else g
    sill = 0.7
    pieces, hero, no_drawing = shelter(side, base, inner, sill)
    ledge = platform(-side * 1.9, base + (rng.uniform(1.4, 1.8) if o.get("high") else rng.uniform(0.4, 0.7)), 2.6, 0.6)
    ht = top(ledge)
    mice = [{"x": round(-side * 1.6, 2), "y": round(ht + 0.18, 2)}, {"x": round(-side * 1.25, 2), "y": round(ht + 0.18, 2)}]
    aim = rng.uniform(67, 71) if o.get("high") else rng.uniform(60, 64)
    gun = {"x": round(-2.5 * side, 2), "y": round(ht + 0.35, 2), "rotate": -round(aim),
           "force": 400, "scaleX": side, "listMouseObjects": mice}
    crate = {"x": round(inner + side * 0.3, 2), "y": round(base + sill + 0.75, 2), "width": 0.5, "height": 1.2}
    bag = dict(on(pieces[3], pieces[3]["x"], BAG_ABOVE_TOP), isWaitForBag=False)
    lists = {"listCannonObject": [gun], "listForbiddenObject": [no_drawing], "listObstacleRecMedium": [crate]}
    if o.get("bee"):
        # High over the window's approach: its way to the hero runs through the crate.
        lists["listBee"] = [{"x": round(inner - side * rng.uniform(0.4, 0.6), 2), "y": round(base + rng.uniform(2.3, 2.6), 2)}]
    data = level(n, hero, bag, pieces + [ledge], stars_over(side), **lists)
    above = rng.uniform(0.9, 1.6)
    if o.get("bee"):  # a ball this time, dropped between the mice
        drop = ball(-side * 1.45, ht + above + 0.3, 0.35)
    else:
        drop = box(-side * 1.85, ht + above, -side * 1.05, ht + above + 0.5)  # over both mice
    in_front = box(-side * 0.3 - 0.2, ht + 1.0, -side * 0.3 + 0.2, ht + 1.4)
    return data, hint(drop), [in_front]


def seesaw_lift(n, rng, o):
    """The ring's shelter again, its twin hung in the air over the far end of a seesaw; no
    stroke may be drawn around the ring. A boulder rests on that end, held by a peg at its tip
    and a peg under it. A weight on the near end tips the plank and lifts the boulder into
    the ring. "what": the obstacle (medium or small); "high": the seesaw stands higher."""
    side = rng.choice([-1, 1])
    g = FLOOR_TOP
    inner = side * rng.uniform(1.0, 1.2)
    pieces, hero, shut = shelter(side, g, inner)
    pieces[0] = platform(0, GROUND_Y, 6.4, GROUND_H)
    cx = (inner + side * 3.2) / 2
    lift = rng.uniform(3.0, 3.4) if o.get("high") else rng.uniform(1.8, 2.4)
    hinge = {"x": round(-side * rng.uniform(0.8, 0.95), 2), "y": round(g + lift, 2), "rotate": 0}
    tip = hinge["x"] - side * 1.5
    # The far end rests low on the lower peg, the boulder against the upper one at the tip.
    under = {"x": round(hinge["x"] - side * 1.1, 2), "y": round(hinge["y"] - 0.75, 2)}
    stop = {"x": round(tip - side * 0.3, 2), "y": round(hinge["y"] - 0.05, 2)}
    key, rest = ROCKS[o.get("what", "medium")]
    rock = {"x": round(tip + side * 0.7, 2), "y": round(hinge["y"] + rest + 0.1, 2)}
    # Out of reach of the boulder at rest, in its way once the far end rises.
    ring_in = {"x": round(tip + side * 0.6, 2), "y": round(rock["y"] + rest + rng.uniform(0.4, 0.5), 2)}
    ring_out = {"x": round(cx, 2), "y": round(g + 2.1, 2)}
    left, right = sorted((rock["x"] + side * 0.6, -side * 3.2))
    around_ring = {"x": round((left + right) / 2, 2), "y": round(ring_in["y"] + 0.3, 2), "sizeX": round(right - left, 2),
                   "sizeY": 1.6}
    bag = dict(on(pieces[0], round(side * 0.3, 2), BAG_ABOVE_TOP), isWaitForBag=False)
    lists = {key: [rock], "listSeesawObject": [hinge], "listPlatformCircleSmall": [under],
             "listPlatformCircleTiny": [stop], "listForbiddenObject": [shut, around_ring],
             "listTeleport": [{"inputObject": ring_in, "outputObject": ring_out}]}
    data = level(n, hero, bag, pieces, stars_over(side), **lists)
    near = hinge["x"] + side * 1.1
    weight = box(near - 0.35, hinge["y"] + 0.9, near + 0.35, hinge["y"] + 1.6)
    return data, hint(weight), [box(hinge["x"] - 0.3, hinge["y"] + 0.9, hinge["x"] + 0.3, hinge["y"] + 1.5)]


LEVELS = {
    1: (cannon_shot, {}), 2: (cannon_shot, {"raised": True}), 4: (cannon_shot, {"high": True}),
    5: (cannon_shot, {"raised": True, "high": True}), 7: (cannon_shot, {"bee": True}),
    8: (cannon_shot, {"bee": True, "raised": True}), 10: (cannon_shot, {"bee": True, "high": True}),
    21: (ring, {}), 22: (ring, {"what": "small", "raised": True}), 23: (ring, {"raised": True}),
    24: (ring, {"what": "small"}), 25: (ring, {"raised": True, "high": True}), 26: (ring, {"what": "small", "high": True}),
    29: (ring, {"high": True}), 30: (ring, {"what": "small", "raised": True, "high": True}),
    31: (seesaw_lift, {}), 32: (seesaw_lift, {"what": "small", "high": True}), 35: (seesaw_lift, {"high": True}),
    36: (seesaw_lift, {"what": "small"}),
}
