"""The curve: which recipe, with which options, makes each level of each mode.

Each mode's recipe modules claim the levels they make in their `LEVELS` table (level number ->
(recipe, options), a recipe being `recipe(n, rng, options) -> (level, hint, wrong strokes)`).
A level no module claims is still made by the recipes that build both modes at once."""
from recipes import classic, destroy_a, destroy_b, save_a, save_b

MODULES = {False: (save_a, save_b), True: (destroy_a, destroy_b)}


def both_modes(recipe, destructive):
    return lambda n, rng, options: recipe(n, rng, destructive, options)


def plan(destructive):
    """Level number -> (recipe name, recipe, options) for one mode."""
    levels = {n: (name, both_modes(classic.RECIPES[name], destructive), options)
              for n, (name, options) in classic.plan().items()}
    claimed = {}
    for module in MODULES[destructive]:
        for n, (recipe, options) in module.LEVELS.items():
            if n in claimed:
                raise SystemExit("level %d is claimed by both %s and %s" % (n, claimed[n], module.__name__))
            claimed[n] = module.__name__
            levels[n] = (recipe.__name__, recipe, options)
    return levels
