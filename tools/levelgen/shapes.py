"""What levels are built from: the world's numbers (see WORLD.md), the level file's pieces, the
strokes a hint draws, and the scenery and guards recipes share."""
import math

# ---- the world the levels are made for (see WORLD.md) -------------------------------------

GROUND_Y = -4.0          # the usual floor's centre
GROUND_H = 0.7
HERO_ABOVE_TOP = 0.67    # the hero's centre above the surface it stands on
BAG_ABOVE_TOP = 0.47
BOULDER_REST = 0.62      # a medium boulder's centre resting on a surface (its radius and a hair)


def top(platform):
    return platform["y"] + platform["height"] / 2


def platform(x, y, width, height=0.6, rotate=0, **motion):
    p = {"x": round(x, 3), "y": round(y, 3), "width": round(width, 3), "height": height}
    if rotate:
        p["rotate"] = rotate
    p.update(motion)
    return p


def level(n, hero, bag, platforms, stars, **lists):
    data = {"name": "Level %d" % n, "levelID": n, "episodeId": (n - 1) // 20, "levelShape": 1,
            "helix": hero, "bag": bag, "listPlatform": platforms, "listStars": stars}
    data.update({k: v for k, v in lists.items() if v})
    return data


def on(p, x, above):
    return {"x": round(x, 3), "y": round(top(p) + above, 3)}


def stars_row(y):
    return [{"x": -2.4, "y": y}, {"x": 0, "y": y}, {"x": 2.4, "y": y}]


# ---- strokes ------------------------------------------------------------------------------

def arch(cx, ground, half, height, thick=0.3):
    """An arch over (cx, ground): up one leg, across, down the other, and back inside."""
    outer = [(cx - half, ground + 0.12), (cx - half, ground + height), (cx + half, ground + height),
             (cx + half, ground + 0.12)]
    inner = [(cx + half - thick, ground + 0.12), (cx + half - thick, ground + height - thick),
             (cx - half + thick, ground + height - thick), (cx - half + thick, ground + 0.5)]
    return outer + inner


def box(x0, y0, x1, y1):
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1), (x0, y0 + 0.05)]


def bar(x0, y, x1, thick=0.3):
    return box(x0, y, x1, y + thick)


def ball(cx, cy, r, sides=14):
    """A round stroke, once around and a little over, so it closes into a wheel."""
    return [(cx + r * math.cos(2 * math.pi * k / sides), cy + r * math.sin(2 * math.pi * k / sides))
            for k in range(sides + 2)]


def line(points):
    return {"listPoints": [{"x": round(x, 3), "y": round(y, 3), "z": 0} for x, y in points]}


def hint(*strokes):
    return {"LevelID": "", "listLine": [line(s) for s in strokes]}


def far_drop(x, ground_top):
    """The plainest wrong stroke: a small block dropped where nothing happens."""
    return box(x - 0.2, ground_top + 0.1, x + 0.2, ground_top + 0.5)


# ---- scenery: kinds placed where they take part in the scene but not in the solution -------

def scenery(lists, kinds, side, rng, floor_top):
    """Adds each named kind on the quiet side of a level (side: -1 left, 1 right)."""
    for kind in kinds:
        if kind == "rope":
            # Hung below the top row of stars; its ball hangs at about 1.2, so beside a balloon
            # (at 2.7, 1.4) it hangs further in.
            reach = (1.4, 1.8) if "balloon" in kinds else (2.2, 2.8)
            lists.setdefault("listRope", []).append({"x": round(side * rng.uniform(*reach), 2), "y": 3.3})
        elif kind == "spike":
            lists.setdefault("listSpikeObject", []).append(
                {"x": round(side * 1.75, 2), "y": round(floor_top + 0.2, 2), "width": 0.9, "height": 0.4})
        elif kind == "circles":
            lists.setdefault("listPlatformCircleTiny", []).append({"x": round(side * 2.9, 2), "y": 3.2})
            lists.setdefault("listPlatformCircleSmall", []).append({"x": round(side * 2.5, 2), "y": 2.1})
        elif kind == "medium_circle":
            lists.setdefault("listPlatformCircleMedium", []).append({"x": round(side * 2.6, 2), "y": 0.2})
        elif kind == "bouncy":
            lists.setdefault("listBouncy", []).append({"x": round(side * 2.45, 2), "y": 2.0, "rotate": -side * 30})
        elif kind == "wind":
            lists.setdefault("listWindObject", []).append(
                {"x": round(side * 2.7, 2), "y": 0.6, "sizeX": 0.9, "sizeY": 3.2})
        elif kind == "nail":
            lists.setdefault("listNail", []).append({"x": round(side * 2.5, 2), "y": 1.6})
        elif kind == "balloon":
            lists.setdefault("listBalloonObject", []).append({"x": round(side * 2.7, 2), "y": 1.4, "isFlyUp": True})


def guard(x, floor_top, width=1.0):
    """Destructive levels: no drawing in the air over the hero, so a shape cannot simply be
    dropped on him; the level's own obstacles must do it."""
    bottom = floor_top + 0.9
    # The title and mode sit top left, the restart button top right: the column stays below them.
    ceiling = 5.6 if x - width / 2 > -0.1 and x + width / 2 < 1.9 else 4.3
    return {"x": round(x, 2), "y": round((bottom + ceiling) / 2, 2), "sizeX": width, "sizeY": round(ceiling - bottom, 2)}


def dropped_on(x):
    """The wrong stroke a destructive level must refuse: a ball dropped straight on the hero."""
    return ball(x, 4.0, 0.35)
