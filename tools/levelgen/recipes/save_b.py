"""Recipes for the normal-mode levels 41 to 100.

Three episodes, each opened by a level that teaches one kind with room to spare: 41 the
dynamite, 61 the spikes (under water), 81 the rope. Each kind appears first where it is taught;
the levels after it combine it with what came before. Most levels build on the devices of the older recipes, but
each changes the scene around the device (which side, what else stands there, what threatens the
hero), so no two levels are one picture."""
from recipes import classic
from shapes import GROUND_H, GROUND_Y, HERO_ABOVE_TOP, ball, box, far_drop, hint, level, on, platform, scenery, stars_row, top


def _beside(data, kinds, rng):
    """Adds `kinds` on the side away from the hero, where they take part in the scene."""
    side = -1 if data["helix"]["x"] > 0 else 1
    if "wall" in kinds:  # hung high, where only what is thrown at it brings it down
        data.setdefault("listObstacleRecMedium", []).append(
            {"x": round(side * rng.uniform(2.3, 2.7), 2), "y": round(rng.uniform(3.4, 4.2), 2), "width": 0.8, "height": 1.2})
    scenery(data, [k for k in kinds if k != "wall"], side, rng, top(data["listPlatform"][0]))
    return data


def _redrawn(solution, rng):
    """The hint's one stroke drawn a little wider or taller, about its lowest point (where it
    lands), so that levels whose devices stand alike still draw their own hints."""
    line = solution["listLine"][0]["listPoints"]
    sx, sy = rng.uniform(0.8, 1.25), rng.uniform(0.85, 1.4)
    cx = sum(p["x"] for p in line) / len(line)
    low = min(p["y"] for p in line)
    for p in line:
        p["x"] = round(cx + (p["x"] - cx) * sx, 3)
        p["y"] = round(low + (p["y"] - low) * sy, 3)
    return solution


def _made(made, o, rng):
    data, solution, foils = made
    if o.get("stick"):  # a stick over the boulder: the move that turns the boulder must take it too
        rock = data["listObtacleMedium"][0]
        data["listObstacleStickMedium"] = [{"x": rock["x"], "y": round(min(rock["y"] + 1.0, 5.0), 2),
                                            "rotate": rng.choice([0, 20, -20])}]
    data = _beside(data, o.get("kinds", []), rng)
    return data, _redrawn(solution, rng) if o.get("redrawn") else solution, foils


def dynamite_blast(n, rng, o):
    """The hero on a pillar under a boulder, no room to draw over him; a block dropped on the
    dynamite beside the boulder's path blasts it off. "stick": a stick waits over the boulder."""
    return _made(classic.dynamite(n, rng, False, o), o, rng)


def rocket_carry(n, rng, o):
    """A rocket beside the hero flies a block touched to it across under the boulder."""
    return _made(classic.rocket(n, rng, False, o), o, rng)




def lift_shove(n, rng, o):
    """The bag rides a lift beside the hero; a shove meets it at its height."""
    return _made(classic.moving_ledge(n, rng, False, dict(o, turn=False)), o, rng)


def wind_carry(n, rng, o):
    """The bag waits beside an updraft that rises to the hero's ledge; shoved in, it is carried up."""
    return _made(classic.wind_lift(n, rng, False, o), o, rng)


def bouncer_knock(n, rng, o):
    """A ball dropped on a slanted spring pad is thrown into the bag on a ledge over the hero."""
    return _made(classic.bouncy_shot(n, rng, False, o), o, rng)






def bubble_detour(n, rng, o):
    """Under water the bag's bubble rises into spikes; a slanted bar on two nails leads it home."""
    return _made(classic.spike_detour(n, rng, o), o, rng)


def bubble_blast(n, rng, o):
    """Under water the bag's bubble is held down under a low lid, dynamite beside it. A block sunk
    onto the dynamite blasts the bubble out from under the lid; it floats up under a slanted roof
    that leads it to the hero on his ledge. Freed any other way it only rises against its lid."""
    side = rng.choice([-1, 1])  # the hero's side
    ground = platform(0, GROUND_Y, 6.2, GROUND_H)
    g = top(ground)
    bx = round(-side * rng.uniform(1.0, 1.5), 2)
    lid = platform(bx, g + 1.72, 1.2, 0.4)
    dx = round(bx - side * rng.uniform(1.3, 1.5), 2)
    ledge = platform(side * 2.55, rng.uniform(-1.2, -0.6), 1.3, 0.5)
    hero = on(ledge, side * 2.6, HERO_ABOVE_TOP)
    roof = platform(side * rng.uniform(0.6, 1.1), rng.uniform(0.9, 1.6), 3.6, 0.4, rotate=round(side * rng.uniform(10, 16), 1))
    bag = {"x": bx, "y": round(g + 0.75, 2), "isWaitForBag": True}
    lists = {"listDynamite": [{"x": dx, "y": round(g + 0.3, 2)}]}
    data = level(n, hero, bag, [ground, lid, ledge, roof], stars_row(3.6), isWaterLevel=True, **lists)
    fuse = box(dx - 0.25, g + 1.2, dx + 0.25, g + 1.7)
    on_lid = box(bx - 0.25, top(lid) + 0.3, bx + 0.25, top(lid) + 0.8)
    return _made((data, hint(fuse), [on_lid, far_drop(side * 1.2, g), ball(bx + side * 1.0, g + 0.5, 0.3)]), o, rng)


def rope_buttress(n, rng, o):
    """A raised rope swings its iron ball at the hero; a buttress under the swing takes it."""
    return _made(classic.rope_swing(n, rng, False, dict(o, sturdy=True)), o, rng)


# level number -> (recipe, options); see curve.py
LEVELS = {
    41: (dynamite_blast, {}),
    42: (dynamite_blast, {"kinds": ["circles"]}),
    43: (rocket_carry, {}),
    44: (dynamite_blast, {"kinds": ["nail", "wall"]}),
    45: (rocket_carry, {"kinds": ["balloon"]}),
    46: (rocket_carry, {"kinds": ["circles"]}),
    47: (lift_shove, {"kinds": ["medium_circle"]}),
    48: (wind_carry, {}),
    49: (bouncer_knock, {}),
    50: (lift_shove, {"kinds": ["bouncy"], "redrawn": True}),
    51: (rocket_carry, {"kinds": ["bouncy"]}),
    52: (bouncer_knock, {"kinds": ["medium_circle"]}),
    53: (wind_carry, {"kinds": ["circles"]}),
    54: (dynamite_blast, {"kinds": ["balloon"]}),
    55: (bouncer_knock, {"tight": True}),
    56: (lift_shove, {"kinds": ["wind"], "redrawn": True}),
    57: (dynamite_blast, {"kinds": ["wind"]}),
    58: (wind_carry, {"kinds": ["bouncy"], "precise": True}),
    59: (rocket_carry, {"kinds": ["medium_circle"]}),
    60: (bouncer_knock, {"kinds": ["circles"], "redrawn": True}),
    61: (bubble_detour, {}),
    62: (bubble_blast, {}),
    63: (dynamite_blast, {"kinds": ["spike"], "redrawn": True}),
    64: (rocket_carry, {"kinds": ["balloon"]}),
    65: (bubble_detour, {"kinds": ["circles"]}),
    66: (lift_shove, {"kinds": ["bouncy"]}),
    67: (lift_shove, {"kinds": ["medium_circle"]}),
    68: (bubble_detour, {"kinds": ["balloon"]}),
    69: (bouncer_knock, {"kinds": ["wind"], "redrawn": True}),
    70: (dynamite_blast, {"kinds": ["medium_circle"], "stick": True}),
    71: (bubble_detour, {"kinds": ["medium_circle"]}),
    72: (dynamite_blast, {"kinds": ["balloon"], "redrawn": True}),
    73: (rocket_carry, {"kinds": ["nail", "wall"], "redrawn": True}),
    74: (lift_shove, {"kinds": ["balloon"]}),
    75: (bubble_blast, {"kinds": ["circles"], "redrawn": True}),
    76: (rocket_carry, {"kinds": ["medium_circle"], "redrawn": True}),
    77: (bouncer_knock, {"tight": True, "kinds": ["balloon"]}),
    78: (dynamite_blast, {"kinds": ["bouncy"], "redrawn": True}),
    79: (rocket_carry, {"kinds": ["wind"]}),
    80: (bubble_detour, {"kinds": ["bouncy"]}),
    81: (rope_buttress, {"sturdy": True}),
    82: (bubble_blast, {"kinds": ["rope"], "redrawn": True}),
    83: (dynamite_blast, {"kinds": ["rope"], "stick": True, "redrawn": True}),
    84: (dynamite_blast, {"kinds": ["rope", "spike"], "redrawn": True}),
    86: (rocket_carry, {"kinds": ["rope"]}),
    87: (bubble_blast, {"kinds": ["bouncy"], "redrawn": True}),
    88: (bouncer_knock, {"kinds": ["rope"]}),
    89: (wind_carry, {"kinds": ["rope"], "precise": True, "redrawn": True}),
    90: (bubble_detour, {"kinds": ["rope"]}),
    91: (lift_shove, {"kinds": ["rope"]}),
    92: (lift_shove, {"kinds": ["spike", "wall"], "redrawn": True}),
    94: (bubble_blast, {"kinds": ["medium_circle"], "redrawn": True}),
    95: (rocket_carry, {"kinds": ["spike"]}),
    96: (wind_carry, {"kinds": ["circles"], "redrawn": True}),
    97: (bouncer_knock, {"tight": True, "kinds": ["spike"], "redrawn": True}),
    98: (dynamite_blast, {"kinds": ["circles"]}),
    99: (bubble_detour, {"redrawn": True}),
    100: (rocket_carry, {"kinds": ["bouncy"], "stick": True, "redrawn": True}),
}
