"""Recipes for the normal-mode levels 41 to 100.

Three episodes, each opened by a level that teaches one kind with room to spare: 41 the
dynamite, 61 the water, 81 the rope. Each kind appears first where it is taught; the levels after
it combine it with what came before. Most levels build on the devices of the older recipes, but
each changes the scene around the device (which side, what else stands there, what threatens the
hero), so no two levels are one picture."""
from recipes import classic
from shapes import scenery, top


def _beside(data, kinds, rng):
    """Adds `kinds` on the side away from the hero, where they take part in the scene."""
    if kinds:
        side = -1 if data["helix"]["x"] > 0 else 1
        scenery(data, kinds, side, rng, top(data["listPlatform"][0]))
    return data


def _made(made, o, rng):
    data, solution, foils = made
    return _beside(data, o.get("kinds", []), rng), solution, foils


def dynamite_blast(n, rng, o):
    """The hero on a pillar under a boulder, no room to draw over him; a block dropped on the
    dynamite beside the boulder's path blasts it off."""
    return _made(classic.dynamite(n, rng, False, o), o, rng)


def rocket_carry(n, rng, o):
    """A rocket beside the hero flies a block touched to it across under the boulder."""
    return _made(classic.rocket(n, rng, False, o), o, rng)


def paddle_guard(n, rng, o):
    """A paddle swings over the hero under a boulder; a block laid on it takes the blow."""
    return _made(classic.moving_ledge(n, rng, False, dict(o, turn=True)), o, rng)


def lift_shove(n, rng, o):
    """The bag rides a lift beside the hero; a shove meets it at its height."""
    return _made(classic.moving_ledge(n, rng, False, dict(o, turn=False)), o, rng)


def wind_carry(n, rng, o):
    """The bag waits beside an updraft that rises to the hero's ledge; shoved in, it is carried up."""
    return _made(classic.wind_lift(n, rng, False, o), o, rng)


def bouncer_knock(n, rng, o):
    """A ball dropped on a slanted spring pad is thrown into the bag on a ledge over the hero."""
    return _made(classic.bouncy_shot(n, rng, False, o), o, rng)


def balloon_hold(n, rng, o):
    """The bag is caught by a balloon; a second shape pops it over a shelf that rolls it home."""
    return _made(classic.balloon_ride(n, rng, False, o), o, rng)


def water_roof(n, rng, o):
    """Under water a boulder floats up a slanted roof toward the hero; a block stops it."""
    return _made(classic.water_rise(n, rng, False, o), o, rng)


def bubble_detour(n, rng, o):
    """Under water the bag's bubble rises into spikes; a slanted bar on two nails leads it home."""
    return _made(classic.spike_detour(n, rng, o), o, rng)


def rope_buttress(n, rng, o):
    """A raised rope swings its iron ball at the hero; a buttress under the swing takes it."""
    return _made(classic.rope_swing(n, rng, False, dict(o, sturdy=True)), o, rng)


# level number -> (recipe, options); see curve.py
LEVELS = {
    41: (dynamite_blast, {}),
    42: (dynamite_blast, {"kinds": ["circles"]}),
    43: (rocket_carry, {}),
    44: (dynamite_blast, {"kinds": ["nail"]}),
    45: (rocket_carry, {"kinds": ["spike"]}),
    46: (rocket_carry, {"kinds": ["circles"]}),
    47: (lift_shove, {"kinds": ["medium_circle"]}),
    48: (wind_carry, {}),
    49: (bouncer_knock, {}),
    50: (lift_shove, {"kinds": ["spike"]}),
    51: (rocket_carry, {"kinds": ["bouncy"]}),
    52: (bouncer_knock, {"kinds": ["medium_circle"]}),
    53: (wind_carry, {"kinds": ["circles"]}),
    54: (dynamite_blast, {"kinds": ["balloon"]}),
    55: (bouncer_knock, {"tight": True}),
    56: (lift_shove, {"kinds": ["wind"]}),
    57: (dynamite_blast, {"kinds": ["wind"]}),
    58: (wind_carry, {"kinds": ["bouncy"], "precise": True}),
    59: (rocket_carry, {"kinds": ["medium_circle"]}),
    60: (bouncer_knock, {"kinds": ["circles"]}),
    61: (bubble_detour, {}),
    81: (rope_buttress, {"sturdy": True}),
}
