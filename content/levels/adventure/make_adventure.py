#!/usr/bin/env python3
"""Writes the adventure: the layouts of every adventure level and the stage list.

Run from anywhere: python3 content/levels/adventure/make_adventure.py
It rewrites content/levels/adventure/{match3,collapse,puzzle}/N.txt and
content/frame/Adventure.xml. The output is committed; this script only saves hand work and
keeps the choices in one place. Each layout's first line says what was chosen for it.

Levels are numbered per game in the order the player meets them, because the tutorial tips
are queued by a level file's base name. So an element first appears on the level whose tip
explains it, never earlier (FIRST below), and that level always shows it.
"""
import math
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(HERE)))

# ---- the adventure plan ---------------------------------------------------------------------

STAGES = 28
# The first four stages teach one game each (match3 twice: it has the most to teach).
OPENING = ["MMMM", "MMMM", "CCCC", "PPPP"]
# Minigames (the names of content/minigame/levels.xml) after a level: (stage, level) -> name.
MINIGAMES = {(2, 3): "1", (5, 2): "1", (8, 4): "2", (11, 3): "2", (14, 2): "3", (17, 4): "3",
             (20, 3): "4", (23, 2): "4", (26, 4): "5", (28, 4): "5"}


def stage_games(s):
    if s <= len(OPENING):
        return OPENING[s - 1]
    count = 5 if s % 3 == 0 else 4
    cycle = "MCP"
    return "".join(cycle[(s + k) % 3] for k in range(count))


# First level of each game on which an element may appear: the level whose tip explains it.
FIRST = {
    "match3": {"x": 1, "box": 2, "ice": 3, "X": 4, "B": 4, "D": 5, "L": 16, "stone": 6},
    "collapse": {"ice": 1, "board": 2, "rocket": 2, "L": 3, "B": 4, "x": 8, "X": 17},
    "puzzle": {"board": 7, "gold": 14, "groups": 5},
}

# ---- shapes ---------------------------------------------------------------------------------
# A shape is a set of (x, y) cells on an n x n grid (or w x h for the puzzle), always mirror
# symmetric about the vertical centre line.


def shape(name, w, h, size):
    """Cells of a named shape; size 0..1 grows it from small to the whole grid."""
    cx, cy = (w - 1) / 2, (h - 1) / 2
    cells = set()
    for y in range(h):
        for x in range(w):
            dx, dy = abs(x - cx), y - cy
            if SHAPES[name](dx, dy, cx, cy, size):
                cells.add((x, y))
    return cells


def _rect(dx, dy, cx, cy, s):
    return dx <= 1.5 + s * (cx - 1.5) and abs(dy) <= 1.5 + s * (cy - 1.5)


def _diamond(dx, dy, cx, cy, s):
    return dx + abs(dy) <= 3.5 + s * (cx + cy - 3.5) * 0.62


def _round(dx, dy, cx, cy, s):
    r = 2.6 + s * (cx - 2.1)
    return dx * dx + dy * dy <= r * r


def _plus(dx, dy, cx, cy, s):
    arm = 1.0 + s * 1.6
    reach = 2.5 + s * (cx - 2.5)
    return (dx <= arm and abs(dy) <= reach) or (abs(dy) <= arm and dx <= reach)


def _hourglass(dx, dy, cx, cy, s):
    return dx <= 1.0 + abs(dy) * (0.6 + 0.4 * s) and abs(dy) <= 2.5 + s * (cy - 2.5)


def _heart(dx, dy, cx, cy, s):
    k = 0.55 + 0.45 * s
    x, y = dx / (cx * k + 0.01), -dy / (cy * k + 0.01)
    y = y * 1.15 - 0.15
    return (x * x + y * y - 1) ** 3 - x * x * y ** 3 <= 0


def _ring(dx, dy, cx, cy, s):
    r = 3.4 + s * (cx - 2.8)
    d = math.hypot(dx, dy)
    return d <= r and d >= r - 2.6 - s * 0.8


def _arch(dx, dy, cx, cy, s):
    # legs three cells wide at least: narrower ones hardly ever make a line
    inner = 0.5 + s * 1.5
    outer = min(cx, inner + 3.2 + s)
    top = -cy + (1 - s) * 2
    return (dx <= outer and top <= dy <= cy - (1 - s) * 2 and
            not (dx <= inner and dy > -cy * 0.15))


def _pyramid(dx, dy, cx, cy, s):
    bottom = cy - (1 - s) * 2
    return dy <= bottom and dx <= (dy + cy + 0.5) * (0.55 + 0.1 * s) and dy >= -cy + (1 - s)


def _vase(dx, dy, cx, cy, s):
    r = 1.5 + s * 1.5 + (2.2 + 1.6 * s) * math.cos(dy / (cy + 0.5) * 1.5) ** 2
    return dx <= min(r, cx) and abs(dy) <= 2.5 + s * (cy - 2.5)


def _twin(dx, dy, cx, cy, s):
    tower = abs(dx - cx * 0.55) <= 1.5 + s * 0.5 and abs(dy) <= 2.5 + s * (cy - 2.5)
    bridge = dx <= cx * 0.55 and cy - 2.6 <= dy <= cy - (1 - s) * 2
    return tower or bridge


def _tee(dx, dy, cx, cy, s):
    bar = dy <= -cy + 3.2 + s * 1.2 and dy >= -cy + (1 - s) * 1.5 and dx <= 2.5 + s * (cx - 2.5)
    stem = dx <= 2.0 + s * 0.8 and dy <= cy - (1 - s) * 1.5 and dy >= -cy + (1 - s) * 1.5
    return bar or stem


def _crown(dx, dy, cx, cy, s):
    # a wide band below three points; narrow parts only at the top, where gems come in
    half = 2.5 + s * (cx - 2.5)
    top = -cy + (1 - s) * 2
    band = dx <= half and -cy * 0.25 <= dy <= cy - (1 - s) * 2
    spike = top <= dy < 0 and (dx <= 1.0 or abs(dx - half + 0.6) <= 1.0) and dx <= half
    return band or spike


def _castle(dx, dy, cx, cy, s):
    # a keep with battlements: every other pair of columns rises one row above the wall
    half = 2.5 + s * (cx - 2.5)
    wall = -cy + (1 - s) * 2 + 1
    body = dx <= half and wall <= dy <= cy - (1 - s) * 1.5
    merlon = dx <= half and wall - 1 <= dy < wall and int(dx + 0.5) % 4 < 2
    return body or merlon


SHAPES = {
    "square": _rect, "diamond": _diamond, "round": _round, "plus": _plus,
    "hourglass": _hourglass, "heart": _heart, "ring": _ring, "arch": _arch,
    "pyramid": _pyramid, "vase": _vase, "twin towers": _twin, "tee": _tee,
    "crown": _crown, "castle": _castle,
}

# ---- patterns -------------------------------------------------------------------------------
# A pattern orders cells; elements take the first ones, a cell and its mirror together, so
# what is placed keeps the shape's symmetry.


def ordered(cells, w, h, pattern):
    cx, cy = (w - 1) / 2, (h - 1) / 2

    def key(c):
        dx, dy = abs(c[0] - cx), c[1] - cy
        d = math.hypot(dx, dy)
        return {
            "centre": (d,),
            "rim": (-d,),
            "cross": (min(dx, abs(dy)), d),
            "diagonals": (abs(dx - abs(dy)), d),
            "bottom": (0.7 * dx - dy, dx),  # a smile: the corners come last
            "top": (0.7 * dx + dy, dx),
            "columns": (round(dx) % 3 != 0, d),
            "rows": (round(dy) % 2 != 0, d),
            "checker": ((c[0] + c[1]) % 2, d),
            "sides": (-dx, abs(dy)),
        }[pattern]

    groups = {}
    for c in cells:
        m = (w - 1 - c[0], c[1])
        groups.setdefault(min(c, m), set()).update({c, m} & cells)
    return sorted(groups.values(), key=lambda g: key(min(g)) + (min(g),))


def take(groups, budget, weight=1):
    """Whole mirror groups from the front until their weight reaches the budget."""
    out, used = [], 0
    for g in groups:
        if used >= budget:
            break
        if used + weight * len(g) > budget + weight and used > 0:
            continue
        out.extend(sorted(g))
        used += weight * len(g)
    return out, used


def drop(groups, cells):
    return [g for g in groups if not (g & set(cells))]


def place_double(floor, candidates, groups, budget):
    """Double targets ("X", two hits each) from the candidates, for about a third of the
    budget; what is left of the budget and of the groups."""
    xs, used = take(candidates, max(2, budget // 3), 2)
    for c in xs:
        floor[c] = "X"
    return budget - used, drop(groups, xs)


def place_single(floor, groups, budget):
    """Single targets ("x") from the groups until the budget is spent."""
    for c in take(groups, budget)[0]:
        floor[c] = "x"


# ---- difficulty -----------------------------------------------------------------------------


def ramp(i, n, lo, hi, breather=True):
    """Rises gently from lo to hi over the game's levels; every fourth level is a breather."""
    d = (i - 1) / max(1, n - 1)
    v = lo + (hi - lo) * d
    if breather and i > 4 and i % 4 == 0:
        v = lo + (v - lo) * 0.7
    return int(round(v))


SHAPE_CYCLE = ["square", "diamond", "heart", "round", "plus", "vase", "hourglass", "arch",
               "twin towers", "ring", "pyramid", "tee"]
# Targets and ice stay off the rim and the sides: cells there are only reached by lines or
# groups that run into the corner, which makes a level slow for no good reason.
PATTERN_CYCLE = ["centre", "rows", "diagonals", "cross", "bottom", "checker", "columns", "top"]
# Ice never fills a whole row: gems below it would wait for the ice to break.
ICE_CYCLE = ["diagonals", "checker", "cross", "columns", "centre"]


def grid_text(n_cols, n_rows, cell):
    return "\n".join("".join(cell(x, y) for x in range(n_cols)) for y in range(n_rows))


# ---- match3 ---------------------------------------------------------------------------------


# The lessons are played on open boards; legs, stems and rings come once the player knows
# the elements.
EARLY_MATCH3 = ["square", "square", "diamond", "round", "heart", "plus", "vase", "diamond"]
# Lines low on the board come rarely: match3 targets stay off the bottom row.
MATCH3_PATTERNS = [p for p in PATTERN_CYCLE if p != "bottom"]


def all_fed(playable, spawn, ice):
    """Whether every cell without ice can be refilled: gems fall straight or diagonally down
    from a spawn cell, and never through ice, which holds its place. A cell under a lid of
    ice would stay empty once cleared."""
    fed = set()
    for y in range(11):
        for x in range(11):
            c = (x, y)
            if c not in playable or c in ice:
                continue
            if c in spawn or any((x + d, y - 1) in fed for d in (-1, 0, 1)):
                fed.add(c)
            else:
                return False
    return True


def match3_level(i, n):
    rng = random.Random(3000 + i)
    first = FIRST["match3"]
    N = 11
    size = min(0.85, 0.35 + 0.5 * (i - 1) / (n - 1) + (0.15 if i % 3 == 0 else 0))
    if i <= len(EARLY_MATCH3):
        name = EARLY_MATCH3[i - 1]
    else:
        name = SHAPE_CYCLE[(i * 5) % len(SHAPE_CYCLE)]
    # At most nine columns and ten rows: a wider board runs under the level panel and the
    # hammer bar, a taller one under the time bar.
    cells = {(x, y) for x, y in shape(name, N, N - 1, size) if 1 <= x <= N - 2}
    goal_budget = 3 if i == 1 else ramp(i, n, 6, 26)
    colours = 4 if i <= 3 else 5 if i <= 8 else ramp(i, n, 5, 6, breather=False)
    notes = [name]

    playable = set(cells)
    stones = []
    if i >= first["stone"] and i % 5 == 1:
        # stones in the bottom corners, where lines seldom form: they hold nothing, and in the
        # middle of the board they would split the falls and stall it
        low = max(y for _, y in cells)
        wide = {y for _, y in cells if sum(1 for c in cells if c[1] == y) >= 7}
        cand = [g for g in ordered(cells, N, N, "sides")
                if min(g)[1] >= low - 1 and min(g)[1] in wide]
        stones = sorted(cand[0]) if cand else []
        playable -= set(stones)
        if stones:
            notes.append("stones in the corners")
    spawn = {c for c in playable if (c[0], c[1] - 1) not in playable}

    items = {}
    floor = {c: "." for c in playable}
    budget = goal_budget

    # special pieces: one kind per level once known, a pair on the mirror line's sides
    specials = []
    if i == first["B"]:
        specials = ["B"]
    elif i == first["D"]:
        specials = ["D"]
    elif i == first["L"]:
        specials = ["L"]
    elif i > first["D"] and i % 3 == 2:
        specials = [rng.choice(["B", "D"] + (["L"] if i > first["L"] else []))]

    # boxes near the top, they fall with the gems
    box_share = 0
    if i == first["box"]:
        box_share = 3
    elif i > first["box"] and i % 4 in (2, 3):
        box_share = max(2, budget // 3)
    # ice
    ice_share = 0
    if i == first["ice"]:
        ice_share = 4
    elif i > first["ice"] and i % 4 in (0, 3):
        ice_share = max(2, budget // 3)

    pattern = MATCH3_PATTERNS[i % len(MATCH3_PATTERNS)]
    if ice_share:
        groups = ordered(playable - spawn, N, N, ICE_CYCLE[i % len(ICE_CYCLE)])
        ice, used = [], 0
        for g in groups:
            if used >= ice_share:
                break
            if all_fed(playable, spawn, set(ice) | g):
                ice.extend(sorted(g))
                used += len(g)
        for c in ice:
            items[c] = "i"
        budget -= used
        notes.append(f"{len(ice)} ice")
    if box_share:
        strength = 1 if i < 10 else 2 if i < 25 else 3
        groups = drop(ordered(playable - spawn, N, N, "top"), items)
        boxes, used = take(groups, box_share, strength)
        for c in boxes:
            items[c] = str(strength)
        budget -= used
        notes.append(f"{len(boxes)} boxes of strength {strength}")
    for k in specials:
        groups = drop(ordered(playable - spawn, N, N, "rows"), items)
        groups = [g for g in groups if len(g) == 2] or groups
        g = groups[min(len(groups) - 1, 2 + rng.randrange(3))]
        for c in g:
            items[c] = k
        notes.append({"B": "bombs", "D": "dynamite", "L": "lightning"}[k])
    # targets take the rest of the goal; double targets once known
    budget = max(budget, 3 if i == 1 else 4)
    double = i >= first["X"] and (i == first["X"] or i % 2 == 0)
    tpat = "centre" if i <= 2 else pattern
    groups = ordered(playable, N, N, tpat)
    if i == 1:
        groups = [g for g in groups if all(c[1] >= 3 for c in g)]
    if double:
        # a core of double targets in a field of single ones
        if i == first["X"]:
            groups = [g for g in groups if not any(c in items for c in g)]
        budget, groups = place_double(floor, groups, groups, budget)
    place_single(floor, groups, budget)
    notes.append(f"targets: {pattern if i > 2 else 'centre'}")
    for c in stones:
        floor[c] = "s"

    goal = sum({"x": 1, "X": 2}.get(v, 0) for v in floor.values())
    goal += sum(1 if v == "i" else int(v) if v.isdigit() else 0 for v in items.values())
    for c in spawn:
        items.setdefault(c, "*")
    cols = " ".join(str(c) for c in range(1, colours + 1))
    text = f"# Adventure match3 {i}: {', '.join(notes)}, {colours} colours\n"
    text += f"colours: {cols}\ngoal: {goal}\nfloor:\n"
    text += grid_text(N, N, lambda x, y: floor.get((x, y), "-")) + "\nitems:\n"
    text += grid_text(N, N, lambda x, y: items.get((x, y), "." if (x, y) in floor else "-"))
    return text + "\n"


# ---- collapse -------------------------------------------------------------------------------


# Shapes with a waist, a stem, legs or towers, or a ring's thin band, starve their bottom of
# groups: the last targets there can take minutes.
COLLAPSE_SHAPES = [s for s in SHAPE_CYCLE
                   if s not in ("tee", "hourglass", "ring", "twin towers", "arch")]
COLLAPSE_SHAPES[2:2] = ["crown"]
COLLAPSE_SHAPES[5:5] = ["castle"]


def collapse_level(i, n):
    rng = random.Random(4000 + i)
    first = FIRST["collapse"]
    N = 12
    size = min(0.85, 0.4 + 0.45 * (i - 1) / (n - 1) + (0.15 if i % 3 == 1 else 0))
    name = "square" if i == 1 else COLLAPSE_SHAPES[(i * 7 + 3) % len(COLLAPSE_SHAPES)]
    cells = shape(name, N, N, size)
    # A gem is only cleared with a group it belongs to, so targets and ice go where a gem has
    # three neighbours to make one with: not in a dead end, and not at the bottom of its
    # column, where the gems above never change its neighbourhood from below.
    open_cells = {(x, y) for x, y in cells if (x, y + 1) in cells and
                  sum((x + dx, y + dy) in cells
                      for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))) >= 3}
    colours = 3 if i <= 2 else ramp(i, n, 4, 5, breather=False)
    budget = 4 if i == 1 else ramp(i, n, 8, 28)
    notes = [name]
    floor = {c: "." for c in cells}
    items = {}
    pattern = PATTERN_CYCLE[(i + 3) % len(PATTERN_CYCLE)]

    # blocks cover at most a fifth of the board, so groups stay easy to find
    room = len(cells) // 5
    use_tiles = i >= first["x"]
    # before the target tiles, ice and boards make the whole goal; after, a little ice on
    # every other level and boards on every third
    ice_share = budget // 4 if i % 2 else 0
    board_share = 0
    if i == first["board"]:
        board_share = 4
    elif i > first["board"] and (not use_tiles or i % 3 == 0):
        board_share = max(2, budget // 3) if not use_tiles else budget // 4
    if not use_tiles:
        ice_share = budget - board_share
    if ice_share:
        groups = ordered(open_cells, N, N, ICE_CYCLE[i % len(ICE_CYCLE)])
        if i == 1:
            groups = [g for g in groups if all(c[0] >= 1 for c in g)]
        ice, used = take(groups, min(ice_share, room))
        for c in ice:
            items[c] = "i"
        budget -= used
        notes.append(f"{len(ice)} ice")
    if board_share:
        groups = drop(ordered(cells, N, N, "rows" if pattern != "rows" else "cross"), items)
        if i == first["board"]:
            groups = [g for g in groups if all(c[1] >= 3 for c in g)]
        boards, used = take(groups, min(board_share, room * 2), 2)
        for c in boards:
            items[c] = "b"
        budget -= used
        notes.append(f"{len(boards)} boards")
    # bonus items
    kinds = []
    if i >= first["rocket"] and (i == first["rocket"] or i % 2 == 0):
        kinds.append("rockets")
    if i == first["L"] or (i > first["L"] and i % 3 == 0):
        kinds.append("L")
    if i == first["B"] or (i > first["B"] and i % 3 == 1):
        kinds.append("B")
    for k in kinds:
        groups = drop(ordered(cells, N, N, "sides" if k == "rockets" else "diagonals"), items)
        groups = [g for g in groups if len(g) == 2] or groups
        g = groups[min(len(groups) - 1, 1 + rng.randrange(4))]
        for c in g:
            if k == "rockets":
                items[c] = "<" if c[0] > (N - 1) / 2 else ">"
            else:
                items[c] = k
        notes.append({"rockets": "rockets", "L": "lightning", "B": "bombs"}[k])
    if use_tiles:
        budget = max(budget, 4)
        groups = drop(ordered(open_cells, N, N, "bottom" if i == first["x"] else pattern), items)
        if i == first["x"]:
            groups = [g for g in groups if all(c[1] >= 3 for c in g)]
        if i >= first["X"] and (i == first["X"] or i % 2 == 1):
            xg = [g for g in groups if all(c[1] >= 5 for c in g)] if i == first["X"] else groups
            budget, groups = place_double(floor, xg, groups, budget)
        place_single(floor, groups, budget)
        notes.append(f"targets: {pattern}")
    cols = " ".join(str(c) for c in range(1, colours + 1))
    goal = sum({"x": 1, "X": 2}.get(v, 0) for v in floor.values())
    goal += sum({"i": 1, "b": 2}.get(v, 0) for v in items.values())
    text = f"# Adventure collapse {i}: {', '.join(notes)}, {colours} colours\n"
    text += f"colours: {cols}\ngoal: {goal}\nfloor:\n"
    text += grid_text(N, N, lambda x, y: floor.get((x, y), "-")) + "\nitems:\n"
    text += grid_text(N, N, lambda x, y: items.get((x, y), "." if (x, y) in floor else "-"))
    return text + "\n"


# ---- puzzle ---------------------------------------------------------------------------------

PUZZLE_SHAPES = ["square", "diamond", "heart", "round", "vase", "plus", "pyramid", "twin towers",
                 "hourglass", "tee"]


def puzzle_shape(i, want):
    """The next shape of the cycle that holds the tiles the level wants without many more:
    the whole shape, at the smallest size that holds them."""
    best = None
    for k in range(len(PUZZLE_SHAPES)):
        name = PUZZLE_SHAPES[(i * 3 + k) % len(PUZZLE_SHAPES)]
        for step in range(0, 41):
            cells = shape(name, 11, 8, step / 40)
            if len(cells) >= want:
                break
        if len(cells) >= want and len(cells) <= want * 1.3 + 2:
            return name, cells
        if best is None or abs(len(cells) - want) < abs(len(best[1]) - want):
            best = (name, cells)
    return best


def puzzle_level(i, n):
    first = FIRST["puzzle"]
    W, H = 11, 8
    want = 6 if i == 1 else ramp(i, n, 9, 38)
    if i <= 2:
        # the first lessons: a small block, three and then five pictures wide
        name, wide = "block", 1 + 2 * i
        cells = {(x, y) for x in range(5 - wide // 2, 6 + wide // 2) for y in (3, 4)}
    else:
        name, cells = puzzle_shape(i, want)
    timer = 360 if i == 1 else ramp(i, n, 330, 160)
    pictures = 3 if i == 1 else min(14, ramp(i, n, 4, 12, breather=False))
    group_count = 1 if i < first["groups"] else 1 + min(3, (i - first["groups"]) // 8 + (i % 2))
    rows = sorted({y for _, y in cells})
    # groups are bands from the top down, each a share of the rows
    band = {}
    for k, y in enumerate(rows):
        band[y] = min(group_count - 1, k * group_count // len(rows))
    kind = {c: "p" for c in cells}
    notes = [name, f"{len(cells)} tiles"]
    if i >= first["gold"] and (i == first["gold"] or i % 2 == 0):
        gold, _ = take(ordered(cells, W, H, "diagonals"), max(2, len(cells) // 6))
        for c in gold:
            kind[c] = "g"
        thick_count = len(cells) // 10 if i > first["gold"] else 0
        thick, _ = take(drop(ordered(cells, W, H, "cross"), gold), thick_count)
        for c in thick:
            kind[c] = "t"
        notes.append("gold tiles")
    if i >= first["board"] and (i == first["board"] or i % 3 != 1):
        # a board covers a tile until a neighbour of its own group is finished
        covered = []
        for g in ordered(cells, W, H, "rim"):
            if len(covered) >= max(2, len(cells) // 6):
                break
            ok = all(any((x + dx, y + dy) in cells and (x + dx, y + dy) not in covered and
                         (x + dx, y + dy) not in g and band[y + dy] == band[y]
                         for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
                     for x, y in g)
            if ok:
                covered.extend(g)
        for c in covered:
            kind[c] = kind[c].upper()
        notes.append("boards")
    text = f"# Adventure puzzle {i}: {', '.join(notes)} in {group_count} group(s)\n"
    text += f"timer: {timer}\npictures: {pictures}\nseed: {500 + i}\ntiles:\n"
    text += grid_text(W, H, lambda x, y: kind.get((x, y), "."))
    if group_count > 1:
        text += "\ngroups:\n"
        text += grid_text(W, H, lambda x, y: str(band[y]) if (x, y) in cells else ".")
    return text + "\n"


# ---- output ---------------------------------------------------------------------------------

GAMES = {"M": ("match3", "Match3", match3_level), "C": ("collapse", "Collapse", collapse_level),
         "P": ("puzzle", "Puzzle", puzzle_level)}


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def main():
    plan = [stage_games(s) for s in range(1, STAGES + 1)]
    totals = {g: sum(p.count(g) for p in plan) for g in GAMES}
    for g, (game, _, make) in GAMES.items():
        folder = os.path.join(HERE, game)
        os.makedirs(folder, exist_ok=True)
        for old in os.listdir(folder):
            os.remove(os.path.join(folder, old))
        for i in range(1, totals[g] + 1):
            write(os.path.join(folder, f"{i}.txt"), make(i, totals[g]))
    seen = {g: 0 for g in GAMES}
    lines = []
    for s, games in enumerate(plan, 1):
        lines.append("  <stage>")
        for k, g in enumerate(games, 1):
            seen[g] += 1
            game, folder, _ = GAMES[g]
            mg = MINIGAMES.get((s, k))
            extra = f' mg="{mg}"' if mg else ""
            lines.append(f'    <level name="{s}-{k}" game="{game}" '
                         f'file="{folder}/{seen[g]}.lvl"{extra}/>')
        lines.append("  </stage>")
    # Everything above the first stage (the balance notes) is written by hand and kept.
    xml = os.path.join(ROOT, "content", "frame", "Adventure.xml")
    with open(xml) as f:
        old = f.read()
    head = old[:old.index("  <stage>")]
    write(xml, head + "\n".join(lines) + "\n</levels>\n")


if __name__ == "__main__":
    main()
