#!/usr/bin/env python3
"""Level generator: builds levels from recipes, each with the hint that solves it, and keeps a
level only when the game itself, played headless with the hint's strokes, wins it, the
recipe's plain wrong strokes lose it and the game's level checker passes it.

    tools/levelgen/levelgen.py --game build/nubbo --out assets/Resources [--from 1 --to 100] [--recipe NAME]

Levels are written as "Levels/Level{n}.json" and "Levels/Level{n}A.json" (the destructive
variant), hints as "Hints/Hint{n}.json" and "Hints/Hint{n}A.json". The output is checked in and
reviewed like any other content; this script is how it was made, not part of the game.

shapes.py holds what levels and strokes are built from, recipes/ the recipes (each mode's own
modules, and the older ones that build both modes at once), curve.py which recipe makes which
level, and trial.py the runs of the game that judge a candidate.
"""
import argparse
import json
import multiprocessing
import os
import random
import sys

from curve import plan
from shapes import hint
from trial import CHECK_JOBS, passes_checker, play

# "sturdy": the hint's stroke drawn a little off (as a finger would) must win as well.
STURDY_NUDGES = ((-0.12, 0), (0.12, 0), (0, 0.06), (0.06, 0.03))


def make(n, destructive, attempt):
    """The level, its hint, the strokes that must lose and the strokes that must win too."""
    _, recipe, options = plan(destructive)[n]
    rng = random.Random(n * 1000 + attempt * 2 + destructive)
    data, solution, foils = recipe(n, rng, options)
    strokes = solution["listLine"]
    also_winning = []
    if len(strokes) == 1:
        drawn = [(p["x"], p["y"]) for p in strokes[0]["listPoints"]]
        if options.get("precise"):
            foils = foils + [[(x + dx, y) for x, y in drawn] for dx in (-0.45, 0.45)]
        if options.get("sturdy"):
            also_winning = [[(x + dx, y + dy) for x, y in drawn] for dx, dy in STURDY_NUDGES]
    return data, solution, foils, also_winning


# Players' screens besides the default: a hair off it (float noise in the stroke's screen round
# trip), a tablet and a landscape window. The camera frames each level for its screen.
OTHER_SCREENS = ("541x962", "1200x1600", "1280x720")


def check(job):
    """Whether attempt `attempt` of level n wins with its hint on every screen (and its nudged
    copies, where asked), loses with every foil and with no stroke at all, and passes the game's
    level checker."""
    game, n, destructive, attempt = job
    data, solution, foils, also_winning = make(n, destructive, attempt)
    if any(play(game, data, solution, n, destructive, size)["outcome"] != "win" for size in (None,) + OTHER_SCREENS):
        return False
    if any(play(game, data, hint(nudged), n, destructive)["outcome"] != "win" for nudged in also_winning):
        return False
    return all(play(game, data, hint(*wrong), n, destructive)["outcome"] != "win"
               for wrong in [[]] + [[f] for f in foils]) and passes_checker(game, data, solution, n, destructive)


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
    args.add_argument("--from", dest="first", type=int, default=1)
    args.add_argument("--to", dest="last", type=int, default=100)
    args.add_argument("--recipe", action="append", help="only the levels made by this recipe (repeatable)")
    args.add_argument("--tries", type=int, default=256)
    args.add_argument("--jobs", type=int, default=max(1, os.cpu_count() // CHECK_JOBS))
    args.add_argument("--mode", choices=("save", "destroy", "both"), default="both")
    args.add_argument("--level", type=int, action="append", help="only these levels (repeatable)")
    a = args.parse_args()
    modes = {"save": (False,), "destroy": (True,), "both": (False, True)}[a.mode]
    plans = {d: plan(d) for d in modes}
    wanted = [(n, d) for n in range(a.first, a.last + 1) for d in modes
              if (not a.recipe or plans[d][n][0] in a.recipe) and (not a.level or n in a.level)]
    # Attempts go in rounds, each round only for the levels still unsolved; the kept attempt is
    # the lowest that passes, so the output does not depend on the number of cores.
    passed = {}
    open_levels = list(wanted)
    with multiprocessing.Pool(a.jobs) as pool:
        for first in range(0, a.tries, 8):
            jobs = [(a.game, n, d, t) for n, d in open_levels for t in range(first, min(first + 8, a.tries))]
            passed.update(zip(jobs, pool.map(check, jobs, chunksize=1)))
            open_levels = [(n, d) for n, d in open_levels
                           if not any(passed.get((a.game, n, d, t)) for t in range(min(first + 8, a.tries)))]
            if not open_levels:
                break
    failed = []
    for n, destructive in wanted:
        suffix = "A" if destructive else ""
        name, _, options = plans[destructive][n]
        attempt = next((t for t in range(a.tries) if passed.get((a.game, n, destructive, t))), None)
        if attempt is None:
            failed.append("%d%s" % (n, suffix))
            print("level %d%s: %s found no solvable variant" % (n, suffix, name))
            continue
        data, solution, foils, _ = make(n, destructive, attempt)
        write(a.out, "Levels/Level%d%s.json" % (n, suffix), data)
        write(a.out, "Hints/Hint%d%s.json" % (n, suffix), solution)
        print("level %d%s: %s %s, try %d, %d foils" % (n, suffix, name, options, attempt + 1, len(foils)))
    if failed:
        print("unsolved: " + " ".join(failed))
        sys.exit(1)


if __name__ == "__main__":
    main()
