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


def play(game, level_data, hint_data, n, destructive, size=None):
    """The report of a headless run of the level with the hint's strokes, on a screen of `size`
    ("WxH"; the game's default when none)."""
    with tempfile.TemporaryDirectory() as root:
        stage(root, level_data, hint_data, n, destructive)
        report = os.path.join(root, "report.json")
        subprocess.run([game, "--headless", "--data-dir", os.path.join(root, "data"), "--resources", root,
                        "--level", str(n), "--mode", "destroy" if destructive else "save", "--play-hint",
                        "--seconds", str(SECONDS), "--report", report] + (["--size", size] if size else []),
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
        try:
            with open(report) as f:
                return json.load(f)
        except (OSError, ValueError):
            return {"outcome": "none"}


def passes_checker(game, level_data, hint_data, n, destructive):
    """Whether the game's own level checker finds nothing wrong with the level (its hint, no
    stroke, the simple wrong strokes, the placement and the early motion), and the level stands
    up as a puzzle: its hint wins from every start and under every finger's error, it draws no
    other level's hint and copies no other level's layout, an episode's first level teaches a
    kind, and at most PLAIN_WINNERS of the checker's plain strokes win it."""
    with tempfile.TemporaryDirectory() as root:
        stage(root, level_data, hint_data, n, destructive)
        figures = os.path.join(root, "figures.json")
        subprocess.run([game, "--check-levels", "--from", str(n), "--to", str(n), "--jobs", str(CHECK_JOBS),
                        "--mode", "destroy" if destructive else "save", "--resources", root,
                        "--figures-json", figures],
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
        try:
            with open(figures) as f:
                mode = json.load(f)["modes"][0]
            checked = mode["levels"][0]
        except (OSError, ValueError, KeyError, IndexError, TypeError):
            return False
        # An enforced limit of the whole mode (every kind in enough levels) must still hold.
        if not all(f.get("within") or not f.get("enforced") for f in mode.get("figures", {}).values()):
            return False
        return stands_up(checked)


PLAIN_WINNERS = 1   # plain strokes a kept level may fall to
CHECK_JOBS = 4      # the checker's workers for one level


def stands_up(checked):
    """Whether one level's figures, as the checker writes them, make a level worth keeping. The
    checker writes what a level teaches only for an episode's first level."""
    return (not checked.get("failures") and not checked.get("startsLost")
            and checked.get("fingerWins") == checked.get("fingerTries")
            and len(checked.get("plainStrokesThatWin", [])) <= PLAIN_WINNERS
            and not checked.get("sameHintAs") and not checked.get("sameLayoutAs")
            and checked.get("teaches") != [])

