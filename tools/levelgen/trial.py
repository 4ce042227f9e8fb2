"""Playing a candidate level in the game: a headless run of its hint, and the game's own level
checker on it alone."""
import json
import os
import subprocess
import tempfile

SECONDS = 9              # a level is decided well within this, hint strokes included

def stage(root, level_data, hint_data, n, destructive):
    """Lays the level and its hint out in `root` as a resources folder the game reads."""
    suffix = "A" if destructive else ""
    os.makedirs(os.path.join(root, "Levels"))
    os.makedirs(os.path.join(root, "Hints"))
    with open(os.path.join(root, "Levels", "Level%d%s.json" % (n, suffix)), "w") as f:
        json.dump(level_data, f)
    with open(os.path.join(root, "Hints", "Hint%d%s.json" % (n, suffix)), "w") as f:
        json.dump(hint_data, f)


def play(game, level_data, hint_data, n, destructive):
    """The report of a headless run of the level with the hint's strokes."""
    with tempfile.TemporaryDirectory() as root:
        stage(root, level_data, hint_data, n, destructive)
        report = os.path.join(root, "report.json")
        subprocess.run([game, "--headless", "--data-dir", os.path.join(root, "data"), "--resources", root,
                        "--level", str(n), "--mode", "destroy" if destructive else "save", "--play-hint",
                        "--seconds", str(SECONDS), "--report", report],
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
        try:
            with open(report) as f:
                return json.load(f)
        except (OSError, ValueError):
            return {"outcome": "none"}


def passes_checker(game, level_data, hint_data, n, destructive):
    """Whether the game's own level checker finds nothing wrong with the level (its hint, no
    stroke, the simple wrong strokes, the placement and the early motion), and the level stands
    up as a puzzle: its hint wins from every start and under every finger's error, and at most
    PLAIN_WINNERS of the checker's plain strokes win it."""
    with tempfile.TemporaryDirectory() as root:
        stage(root, level_data, hint_data, n, destructive)
        run = subprocess.run([game, "--check-levels", "--from", str(n), "--to", str(n), "--jobs", str(CHECK_JOBS),
                              "--mode", "destroy" if destructive else "save", "--resources", root],
                             stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, check=False)
        if run.returncode != 0 or "lost from some start" in run.stdout or "; missed:" in run.stdout:
            return False
        return plain_winners(run.stdout) <= PLAIN_WINNERS


PLAIN_WINNERS = 1   # plain strokes a kept level may fall to
CHECK_JOBS = 4      # the checker's workers for one level


def plain_winners(report):
    """How many of the checker's plain strokes win the one level it checked."""
    for row in report.splitlines():
        if "levels each plain stroke wins: " in row:
            counts = row.split("levels each plain stroke wins: ", 1)[1].split(", ")
            return sum(1 for c in counts if not c.endswith(" 0"))
    return 0


# "sturdy": the hint's stroke drawn a little off (as a finger would) must win as well.
