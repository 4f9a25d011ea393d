#!/usr/bin/env python3
"""Writes the building assets (assets/buildings/Building-<n>.json) of every landmark.

Each building number carries one member of the landmark family: its floor table (which
brick lists, ramps and paths it registers, and how each floor is walked) is read from
src/buildings/landmarks/LandmarkTables.json, the file the game compiles in, and its
shape (shapes.py) is scaled until it holds the item count of its place in the building
order. The shape's pieces are spread bottom-up over the brick floors; window frames and
doors go to the wood floors and glass panes to the mirror floors, or, on a landmark
without them, into the brick floors as wooden and glass pieces. Each floor gets the
path its code asks for: a ramp or a climb round the building for a straight floor, a
path that winds through the floor's courses within placing distance for a winding one.

Usage: landmark_builder.py [--out DIR] [--check]
  --check  compare with the files in DIR instead of writing; exit 1 on a difference.
Only the standard library is used; the output is deterministic.
"""

import argparse
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from shapes import SHAPES  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
TABLES = os.path.join(HERE, "..", "..", "src", "buildings", "landmarks", "LandmarkTables.json")
BRICK_Y = 0.5
QUEUE_POINTS = 14  # more than the queue's entry place (targetIndexForEmployee 10)

# Looks by the key a shape gives its pieces: material name and colour.
BRICK = [0.72, 0.33, 0.25]
LOOKS = {
    "stone": ("stone_grey", [0.66, 0.64, 0.60]), "stone_light": ("stone_light", [0.82, 0.79, 0.70]),
    "brick": ("brick_red", BRICK), "roof": ("tile_roof", [0.42, 0.22, 0.18]),
    "roof_blue": ("tile_blue", [0.16, 0.30, 0.62]), "trim": ("stone_white", [0.92, 0.91, 0.88]),
    "marble": ("marble_white", [0.95, 0.94, 0.90]), "marble_shade": ("marble_shade", [0.84, 0.83, 0.79]),
    "cornice": ("marble_cream", [0.90, 0.86, 0.74]), "cap": ("cap_wood", [0.40, 0.28, 0.18]),
    "sail_frame": ("sail_wood", [0.50, 0.36, 0.22]), "sail": ("sail_cloth", [0.93, 0.90, 0.82]),
    "stairs": ("stone_steps", [0.78, 0.74, 0.64]), "temple": ("stone_dark", [0.55, 0.52, 0.46]),
    "terrace": ("marble_white", [0.95, 0.94, 0.90]), "balustrade": ("marble_cream", [0.90, 0.86, 0.74]),
    "lacquer": ("lacquer_red", [0.70, 0.14, 0.12]), "gold": ("gold_trim", [0.92, 0.74, 0.28]),
    "step": ("marble_cream", [0.90, 0.86, 0.74]), "capital": ("marble_cream", [0.90, 0.86, 0.74]),
    "frieze": ("marble_frieze", [0.80, 0.78, 0.72]), "podium": ("granite_pink", [0.74, 0.58, 0.52]),
    "shell": ("tile_white", [0.97, 0.96, 0.92]), "shell_rib": ("tile_cream", [0.88, 0.86, 0.80]),
    "sandstone": ("sandstone_red", [0.70, 0.40, 0.30]), "inlay": ("marble_inlay", [0.80, 0.76, 0.70]),
    "iron": ("iron_brown", [0.46, 0.33, 0.24]), "iron_arch": ("iron_brown", [0.46, 0.33, 0.24]),
    "platform": ("iron_dark", [0.32, 0.24, 0.18]), "white": ("stone_white", [0.92, 0.91, 0.88]),
    "tent": ("tile_green", [0.28, 0.52, 0.36]), "dome_red": ("dome_red", [0.80, 0.18, 0.16]),
    "dome_green": ("dome_green", [0.20, 0.58, 0.32]), "dome_blue": ("dome_blue", [0.20, 0.40, 0.80]),
    "dome_gold": ("dome_gold", [0.94, 0.76, 0.24]), "clock_face": ("clock_face", [0.96, 0.94, 0.84]),
    "clock_rim": ("gold_trim", [0.92, 0.74, 0.28]), "clock_hand": ("iron_dark", [0.15, 0.15, 0.18]),
    "minaret": ("marble_white", [0.95, 0.94, 0.90]), "dome": ("lead_grey", [0.58, 0.62, 0.66]),
    "lead": ("lead_grey", [0.58, 0.62, 0.66]), "granite": ("granite_dark", [0.36, 0.36, 0.40]),
    "steel": ("steel_blue", [0.55, 0.63, 0.72]), "rock": ("rock_grey", [0.52, 0.50, 0.47]),
    "floor": ("stone_light", [0.82, 0.79, 0.70]), "wall": ("plaster_white", [0.93, 0.90, 0.84]),
}
WOOD = {"material": "wood", "color": [0.55, 0.36, 0.20]}
GLASS = {"material": "glass", "color": [0.62, 0.82, 0.96, 0.55], "emission": 0.15}

# Building number: (member of the family, shape, item count). The counts grow along the
# default order (1, 2, 3, 4, 9, 12, 14) and the failover order (1, 2, 5, 3, 4, 6, 9, 12,
# 13, 14, 16, 17, 18), and were set with the headless runner's simple player so that each
# landmark of either order takes it longer than the one before (docs/building-format.md).
BUILDINGS = {
    1: ("School", "school", 220),
    2: ("Windmill", "windmill", 760),
    5: ("Building 5", "building5", 1250),
    3: ("Pisa", "pisa", 1700),
    4: ("Chichen Itza", "chichen_itza", 2160),
    6: ("Building 6", "building6", 2730),
    9: ("Temple of Heaven", "temple_of_heaven", 3010),
    12: ("Parthenon", "parthenon", 3630),
    13: ("Sydney Opera", "opera", 3690),
    14: ("Taj Mahal", "taj_mahal", 4010),
    16: ("Eiffel", "eiffel", 4070),
    17: ("Moscow", "moscow", 7480),
    18: ("London", "london", 7540),
    7: ("Building 7", "building7", 2000),
    8: ("Taj Mahal (small)", "taj_mahal_small", 240),
}
DEFAULT_ORDER = [1, 2, 3, 4, 9, 12, 14]

# What the world map shows of each landmark: its title and a line about it.
TEXTS = {
    1: ("Village School", "A red-brick schoolhouse with a gabled roof and a bell turret over the door."),
    2: ("Windmill", "An eight-sided brick mill with a wooden cap and four great sails."),
    3: ("Leaning Tower of Pisa", "A white marble bell tower of six arcaded galleries, leaning as it rises."),
    4: ("Chichen Itza", "A stepped pyramid of nine terraces with a stair on every side and a temple on top."),
    5: ("Mosque of Six Minarets", "A prayer hall under a great dome and four half domes, ringed by six minarets."),
    6: ("Skyline Tower", "A granite-footed tower of steel and glass rising in three setbacks to a spire."),
    7: ("Temple in the Mist", "Four flights of stairs up a terraced rock to a lacquered hall under triple roofs."),
    8: ("Little Taj", "A small white tomb on a red plinth under one bulb dome."),
    9: ("Temple of Heaven", "A round red hall under three blue roofs on a three-tiered marble terrace."),
    12: ("Parthenon", "A marble temple on three steps, ringed by columns under a pedimented roof."),
    13: ("Sydney Opera House", "Two rows of white tiled shells with glass fronts on a pink granite podium."),
    14: ("Taj Mahal", "A white marble tomb with a great bulb dome, four small domes and four minarets."),
    16: ("Eiffel Tower", "Four iron legs joined by great arches, two platforms and a needle-thin top."),
    17: ("Saint Basil's Cathedral", "A tent-roofed tower among eight chapels crowned with striped onion domes."),
    18: ("London Clock Tower", "A tall stone tower with four clock faces, a belfry and a steep spire beside the palace."),
}


def r3(v):
    """Three decimals, and whole numbers without a fraction, to keep the files small."""
    v = round(v, 3)
    return int(v) if v == int(v) else v


def load_tables():
    with open(TABLES, encoding="utf-8") as f:
        return {l["name"]: l for l in json.load(f)["landmarks"]}


def pt(x, y, z):
    return [r3(x), r3(y), r3(z)]


def flat(points):
    return [v for p in points for v in p]


class Outline:
    """The widest piece of each course in each direction, plus a walking margin."""
    SECTORS = 32

    def __init__(self, pieces):
        self.courses = {}
        for p in pieces:
            x, y, z = p[0], p[1], p[2]
            profile = self.courses.setdefault(round(y * 2) / 2, [0.0] * self.SECTORS)
            k = self.sector(math.atan2(z, x))
            profile[k] = max(profile[k], math.hypot(x, z) + max(p[4], p[6]) / 2)
        for profile in self.courses.values():
            widest = max(profile)
            for k in range(self.SECTORS):
                profile[k] = profile[k] or widest
        self.heights = sorted(self.courses)

    def sector(self, a):
        return int(((a % (2 * math.pi)) / (2 * math.pi)) * self.SECTORS) % self.SECTORS

    def radius(self, a, h, margin=0.9):
        y = min(self.heights, key=lambda c: abs(c - h))
        return self.courses[y][self.sector(a)] + margin


class Site:
    """Where the crew works: the pile and its queue, ramps and paths."""
    PER_TURN = 24

    def __init__(self, radius, everything):
        self.radius = radius
        self.pile = (-(radius + 9.0), 0.0, -(radius + 5.0))
        self.building = Outline(everything)

    def queue(self):
        px, _, pz = self.pile
        return [pt(px - 0.8 * k, 0, pz - 1.2) for k in range(QUEUE_POINTS)]

    def start(self):
        px, _, pz = self.pile
        return pt(px + 1.5, 0, pz - 1.2)

    def exit_point(self):
        px, _, pz = self.pile
        return pt(px + 2.5, 0, pz + 2.0)

    def straight(self, height):
        """A ramp from the front up to the floor's height; high floors climb round the
        building instead, and the worker walks across at that height to each item."""
        if height > 3.5:
            path = [self.start()] + self.climb(height)
            return path, path[-1], self.exit_point(), None
        r = self.radius
        run = max(3.0, height * 1.8)
        foot = (-1.5, 0.0, -(r + 1.5 + run))
        top = (-1.5, height, -(r + 1.5))
        path = [self.start(), pt(*foot), pt(*top)]
        return path, pt(*top), pt(foot[0] - 2.0, 0, foot[2]), (foot, top)

    def climb(self, height, start=-math.pi / 2 - 0.6):
        turns = max(1, int(math.ceil(height / 4.0)))
        steps = turns * self.PER_TURN
        out = []
        for i in range(steps + 1):
            a = start + 2 * math.pi * i / self.PER_TURN
            h = height * i / steps
            r = self.building.radius(a, h)
            out.append(pt(r * math.cos(a), h, r * math.sin(a)))
        return out

    def winding(self, pieces, distance):
        """Climbs round the building to the floor, then walks along the floor's own
        courses, one waypoint on top of the work every so often, so that every piece
        passes within placing distance."""
        low = min(p[1] for p in pieces)
        start = -math.pi / 2 - 0.6
        path = [self.start()] + self.climb(max(0.0, low - BRICK_Y / 2), start)
        # From piece to nearest piece not yet within reach, a course's height counting
        # double, so the walk keeps to one course at a time and stays short.
        reach = distance * 0.8
        remaining = [(p[0], p[1] + p[5] / 2 + 0.05, p[2]) for p in pieces]
        here = min(remaining, key=lambda q: (q[1], math.hypot(q[0] - path[-1][0], q[2] - path[-1][2])))
        path.append(pt(*here))

        def far(q):
            return math.dist(q, here) > reach
        remaining = [q for q in remaining if far(q)]
        while remaining:
            here = min(remaining, key=lambda q: math.hypot(q[0] - here[0], q[2] - here[2]) + 2 * abs(q[1] - here[1]))
            path.append(pt(*here))
            remaining = [q for q in remaining if far(q)]
        return path, path[-1], self.exit_point(), None


def ramp_object(name, segment, spiral):
    children = []
    deck = {"type": "MeshRenderer", "material": "scaffold_wood", "color": [0.62, 0.47, 0.30]}
    if segment:
        (fx, fy, fz), (tx, ty, tz) = segment
        length = math.hypot(tz - fz, ty - fy)
        pitch = -math.degrees(math.atan2(ty - fy, tz - fz))
        children.append({"name": "deck", "pos": pt((fx + tx) / 2, (fy + ty) / 2 - 0.1, (fz + tz) / 2),
                         "rot": [r3(pitch), 0, 0], "scale": [1.4, 0.15, r3(length)], "components": [deck]})
    for i, p in enumerate(spiral or []):
        if i % 4 == 0:
            children.append({"name": "step%d" % i, "pos": [p[0], r3(p[1] - 0.1), p[2]], "scale": [1.2, 0.15, 1.2],
                             "components": [deck]})
    return {"name": name, "active": False, "children": children}


def pile_pieces(origin, count, layers):
    ox, _, oz = origin
    pieces = []
    per_layer = count // layers
    for i in range(count):
        layer, k = divmod(i, per_layer)
        pieces += [r3(ox + (k % 5) * 1.05 - 2.1), r3(0.25 + layer * 0.5), r3(oz + (k // 5) * 0.55), 0, 1, 1, 1]
    return pieces


def truck_load():
    """Eight bricks in two layers on the truck's bed (the truck faces +z, its bed behind the cab)."""
    pieces = []
    for layer in range(2):
        for z in (-2.0, -0.9):
            for x in (-0.55, 0.55):
                pieces += [x, r3(0.25 + layer * 0.5), z, 0, 1, 1, 1]
    return pieces


CAR_COLORS = [[0.8, 0.15, 0.15], [0.15, 0.35, 0.75], [0.9, 0.9, 0.88], [0.2, 0.55, 0.3]]


def traffic(radius):
    """Scenery behind the landmark: cars along a road, sent at random by a spawner,
    and a helicopter that flies in once and lands on its pad with the rotor turning."""
    near, far = radius + 14.0, radius + 17.5
    cars = []
    for i, color in enumerate(CAR_COLORS):
        lane = near if i % 2 == 0 else far
        start, end = (-90.0, 90.0) if i % 2 == 0 else (90.0, -90.0)
        car = {"type": "Vehicle", "movementType": 0, "vehicleSpeed": 11 + 2 * i,
               "startPoint": pt(start, 0, lane), "path": flat([pt(end, 0, lane)])}
        if i == 3:  # one takes the bend round to the pad's side
            car = {"type": "Vehicle", "movementType": 1, "vehicleSpeed": 14, "startPoint": pt(-90, 0, far),
                   "path": flat([pt(-30, 0, far), pt(radius + 6, 0, far + 4), pt(radius + 26, 0, far + 20),
                                 pt(radius + 30, 0, 90)])}
        cars.append({"name": "Car%d" % i, "active": False, "pos": car["startPoint"], "components": [
            {"type": "MeshRenderer", "mesh": "car", "material": "car%d" % i, "color": color}, car]})
    pad = (radius + 16.0, 0.0, radius + 6.0)
    heli = {"name": "Helicopter", "pos": pt(90, 30, 70), "components": [
        {"type": "MeshRenderer", "mesh": "helicopter", "material": "helicopter", "color": [0.85, 0.2, 0.15]},
        {"type": "heliCaptor", "startPoint": pt(90, 30, 70),
         "path": flat([pt(60, 26, 55), pt(pad[0] + 12, 14, pad[2] + 12), pt(pad[0], 4, pad[2]),
                       pt(pad[0], 0, pad[2])])}],
        "children": [{"name": "Rotor", "pos": [0, 3.05, 0.4], "components": [
            {"type": "MeshRenderer", "mesh": "rotor", "material": "rotor", "color": [0.3, 0.32, 0.35]},
            {"type": "WheelMover", "turnSpeed": 25, "Y": True}]}]}
    helipad = {"name": "Helipad", "pos": pt(pad[0], 0.01, pad[2]), "scale": [7, 0.02, 7], "components": [
        {"type": "MeshRenderer", "mesh": "cylinder", "material": "helipad", "color": [0.35, 0.36, 0.38],
         "castShadows": False}]}
    spawner = {"type": "RandomVehicleSpawner", "spawnTime": 5, "vehicles": ["Site/Traffic/" + c["name"] for c in cars]}
    return {"name": "Traffic", "components": [spawner], "children": cars + [heli, helipad]}


def piece_numbers(pieces):
    nums = []
    for p in pieces:
        nums += [r3(p[0]), r3(p[1]), r3(p[2]), r3(p[3]), r3(p[4]), r3(p[5]), r3(p[6])]
    return nums


def batches(pieces):
    """One batch per look within a floor, in the order the looks first appear; each
    batch is laid bottom-up."""
    order, by_look = [], {}
    for p in pieces:
        if p[7] not in by_look:
            order.append(p[7])
            by_look[p[7]] = []
        by_look[p[7]].append(p)
    out = []
    for look in order:
        if look == "wood":
            head = dict(WOOD)
        elif look == "glass":
            head = dict(GLASS)
        else:
            name, color = LOOKS[look]
            head = {"material": name, "color": color}
        head["items"] = piece_numbers(by_look[look])
        out.append(head)
    return out


def split_even(pieces, parts):
    """Bottom-up into `parts` runs of nearly equal size, none empty."""
    if parts <= 0:
        return []
    if len(pieces) < parts:
        raise ValueError("%d pieces cannot fill %d floors" % (len(pieces), parts))
    out = []
    for k in range(parts):
        a = len(pieces) * k // parts
        b = len(pieces) * (k + 1) // parts
        out.append(pieces[a:b])
    return out


def bottom_up(pieces):
    return sorted(pieces, key=lambda p: (round(p[1], 3), math.atan2(p[2], p[0])))


def allocate(shape, layout):
    """The pieces of each floor of the table, by row index."""
    rows = layout["floors"]
    brick_rows = [i for i, r in enumerate(rows) if "door" not in r]
    wood_rows = [i for i, r in enumerate(rows) if r.get("door") == "wood"]
    mirror_rows = [i for i, r in enumerate(rows) if r.get("door") == "mirror"]
    segments = [list(pieces) for _, pieces in shape.segments]
    wood = [p for p, _ in shape.frames]
    glass = [p for p, _ in shape.panes]
    for x, y, z, yaw in shape.doors:
        for dx in (-0.7, 0.7):
            for k in range(4):
                wood.append((x + dx, y + 0.25 + k * 0.5, z, yaw, 0.3, 0.5, 0.3, "wood"))
        wood.append((x, y + 2.1, z, yaw, 1.7, 0.3, 0.3, "wood"))
    # A landmark without wood or mirror floors lays its frames and panes with the bricks.
    if not wood_rows:
        for p, seg in shape.frames:
            segments[min(seg, len(segments) - 1)].append(p)
        wood = []
    if not mirror_rows:
        for p, seg in shape.panes:
            segments[min(seg, len(segments) - 1)].append(p)
        glass = []
    counts = [n for n, _ in shape.segments]
    fixed = sum(n for n in counts if n is not None)
    free = [i for i, n in enumerate(counts) if n is None]
    left = len(brick_rows) - fixed
    if left < len(free) or (not free and left != 0):
        raise ValueError("%s: %d brick floors, the shape asks for %d" % (layout["name"], len(brick_rows), fixed))
    for k, i in enumerate(free):
        counts[i] = left * (k + 1) // len(free) - left * k // len(free)
    floors = {}
    chunks = []
    for n, pieces in zip(counts, segments):
        chunks += split_even(bottom_up(pieces), n)
    for i, chunk in zip(brick_rows, chunks):
        floors[i] = chunk
    for group, items in ((wood_rows, wood), (mirror_rows, glass)):
        for i, chunk in zip(group, split_even(bottom_up(items), len(group))):
            floors[i] = chunk
    return floors


def scaffold(pieces):
    """Poles and rails round the work, a storey of 3 at a time, each storey as wide as the
    landmark is at that height."""
    metal = {"type": "MeshRenderer", "material": "scaffold_metal", "color": [0.62, 0.62, 0.64]}
    out = []
    top = max(p[1] for p in pieces) + 0.25
    storeys = max(1, int(math.ceil(top / 3.0)))
    for k in range(storeys):
        y0, y1 = 3.0 * k, min(3.0 * (k + 1), top)
        band = [p for p in pieces if y0 - 0.25 <= p[1] <= y1 + 0.25]
        if not band or y1 - y0 < 0.5:
            continue
        x0, x1 = min(p[0] for p in band) - 0.8, max(p[0] for p in band) + 0.8
        z0, z1 = min(p[2] for p in band) - 0.8, max(p[2] for p in band) + 0.8
        for i, (x, z) in enumerate(((x0, z0), (x1, z0), (x1, z1), (x0, z1))):
            out.append({"name": "Pole%d_%d" % (k, i), "pos": pt(x, (y0 + y1) / 2, z),
                        "scale": [0.15, r3(y1 - y0), 0.15], "components": [dict(metal, mesh="cylinder")]})
        rails = (((x0 + x1) / 2, z0, [x1 - x0, 0.1, 0.1]), ((x0 + x1) / 2, z1, [x1 - x0, 0.1, 0.1]),
                 (x0, (z0 + z1) / 2, [0.1, 0.1, z1 - z0]), (x1, (z0 + z1) / 2, [0.1, 0.1, z1 - z0]))
        for i, (x, z, scale) in enumerate(rails):
            out.append({"name": "Rail%d_%d" % (k, i), "pos": pt(x, y1, z), "scale": [r3(v) for v in scale],
                        "components": [metal]})
    return out


def measure(shape):
    return sum(len(p) for _, p in shape.segments) + len(shape.frames) + len(shape.panes) + len(shape.doors) * 9


def camera_for(pieces):
    """A viewpoint in front and to the right, far enough that the whole landmark fits a
    portrait view (vertical field 60 degrees, horizontal about 36) between the screen's
    top bar and its bottom panel: about 80 per cent of the width, 60 of the height."""
    xs = [p[0] for p in pieces]
    zs = [p[2] for p in pieces]
    ys = [p[1] for p in pieces]
    cx, cz = (min(xs) + max(xs)) / 2, (min(zs) + max(zs)) / 2
    height = max(ys) + 0.5
    pivot = (cx, height * 0.45, cz)
    side = math.radians(20)
    right = (math.cos(side), -math.sin(side))   # the view's right, on the ground
    back = (math.sin(side), math.cos(side))    # from the landmark towards the camera is -back
    half_w = max(abs((p[0] - cx) * right[0] + (p[2] - cz) * right[1]) + 0.5 for p in pieces)
    depth = max(abs((p[0] - cx) * back[0] + (p[2] - cz) * back[1]) + 0.5 for p in pieces)
    distance = max(half_w / math.tan(math.radians(14)), height * 0.62 / math.tan(math.radians(18))) + depth * 0.6
    elevation = math.radians(16)
    d_ground = distance * math.cos(elevation)
    cam = (pivot[0] - back[0] * d_ground, pivot[1] + distance * math.sin(elevation), pivot[2] - back[1] * d_ground)
    return cam, pivot


def generate(number, tables):
    member, key, target = BUILDINGS[number]
    layout = tables[member]
    make = SHAPES[key]
    lo, hi = 0.35, 4.0
    for _ in range(24):
        mid = (lo + hi) / 2
        if measure(make(mid)) < target:
            lo = mid
        else:
            hi = mid
    shape = make(hi)
    floors = allocate(shape, layout)
    rows = layout["floors"]
    everything = [p for i in floors for p in floors[i]]
    radius = max(3.0, max(math.hypot(p[0], p[2]) for p in everything))
    site = Site(radius, everything)

    bricks_script = {"type": layout["bricksScript"]}
    paths = {"type": layout["pathScript"]}
    ramps = {"type": layout["objectsScript"]}
    ramp_objects = []
    # A path several floors share (the wood and mirror stages on the sixth floor's) is
    # made to pass every piece of all of them.
    shared = {}
    winding = {}
    for i, row in enumerate(rows):
        if "path" in row:
            shared.setdefault(row["path"][2], []).extend(floors.get(i, []))
    for i, row in enumerate(rows):
        pieces = floors.get(i, [])
        if row.get("walls"):
            half = len(pieces) // 2
            bricks_script[row["list"]] = batches(pieces[:half])
            bricks_script[row["walls"]] = batches(pieces[half:])
        else:
            bricks_script[row["list"]] = batches(pieces)
        if "path" not in row:
            continue
        exit_name, pos_name, towards, back = row["path"]
        code = row["code"].split()
        if code[0] == "S":
            # a worker position shared with an earlier floor keeps that floor's height
            height = paths[pos_name][1] if pos_name in paths else max(0.0, min(p[1] for p in pieces) - BRICK_Y / 2)
            path, pos, exit_point, segment = site.straight(height)
        else:
            if towards not in winding:
                winding[towards] = site.winding(shared[towards], float(code[0][1:]))
            path, pos, exit_point, segment = winding[towards]
        if towards not in paths:
            paths[towards] = flat(path)
        if back not in paths:
            paths[back] = flat(site.queue())
        if exit_name not in paths:
            paths[exit_name] = exit_point
        if pos_name not in paths:
            paths[pos_name] = pos
        ramp = row.get("ramp")
        if ramp and ramp not in ramps:
            ramps[ramp] = "Temporary/Ramps/" + ramp
            ramp_objects.append(ramp_object(ramp, segment, None if segment else path[1:]))
    for i, row in enumerate(rows):  # ramps of rows without a path (the generic house)
        ramp = row.get("ramp")
        if ramp and ramp not in ramps:
            ramps[ramp] = "Temporary/Ramps/" + ramp
            ramp_objects.append(ramp_object(ramp, None, None))
    door_z = -(radius + 0.2)
    paths["pathTowardsInsideBuilding"] = flat([pt(-1.5, 0, -(radius + 4)), pt(0, 0, door_z - 1), pt(0, 0, 0)])
    light = layout.get("light", {})
    extra = []
    if light.get("rotation") in ("always", "whenSet"):
        bricks_script["directionalLight"] = "DirectionalLight"
        extra.append({"name": "DirectionalLight", "rot": [48, -35, 0]})
    height = max(p[1] for p in everything) + 0.5
    camera, pivot = camera_for(everything)

    px, _, pz = site.pile
    first_batch = next(bricks_script[r["list"]][0] for r in rows if "door" not in r)
    pile = {"brickStackParent": "Temporary/Pile0/Bricks", "woodStackParent": "Temporary/Pile0/Wood",
            "brickVehicle": "Site/Truck0",
            "bricksStack": {"material": first_batch["material"],
                            "color": first_batch["color"], "items": pile_pieces((px, 0, pz), 40, 4)},
            "woodStack": {"material": "wood", "color": [0.55, 0.38, 0.22], "items": pile_pieces((px, 0, pz), 20, 2)}}

    doors = []
    # The doors that open at the end stand on the ground (a door high up would hang in
    # the air while the floors below it are built).
    ground = [d for d in shape.doors if d[1] < 1.5]
    # (A landmark without one has its door at the middle, where the crew walks in.)
    for i, (x, y, z, yaw) in enumerate(ground[:2] or [(0.0, 0.0, 0.0, 0.0)]):
        doors.append({"name": "Door%d" % i, "pos": pt(x - 0.5, max(0.0, y), z), "children": [
            {"name": "Leaf", "pos": [0.5, 1.0, 0], "scale": [1.0, 2.0, 0.15],
             "components": [{"type": "MeshRenderer", "material": "door_wood", "color": [0.42, 0.27, 0.15]}]}],
            "components": [{"type": "DoorScript", "angle": 90 if i % 2 == 0 else -90}]})

    ornament_specs = [("Flag", 10), ("Fountain", 25), ("Statue", 50), ("Garden", 75), ("Crown", 100)]
    ornament_count = 3 + min(2, DEFAULT_ORDER.index(number) // 2 if number in DEFAULT_ORDER else 1)
    ornaments = []
    for i, (name, _) in enumerate(ornament_specs[:ornament_count]):
        a = -math.pi / 2 + (i - (ornament_count - 1) / 2) * 0.7
        pos = pt((radius + 4) * math.cos(a), 0, (radius + 4) * math.sin(a)) if name != "Crown" else pt(0, height + 0.5, 0)
        ornaments.append({"name": name, "active": False, "pos": pos, "scale": [1, 1.5, 1],
                          "components": [{"type": "MeshRenderer", "mesh": "ornament", "material": "ornament_" + name.lower(),
                                          "color": [0.9, 0.8, 0.4]}]})
    ornament_script = {"type": "BuildingOrnamentScript",
                       "ornamentsList": ["Ornaments/" + o["name"] for o in ornaments],
                       "progressValue": [v for _, v in ornament_specs[:ornament_count]],
                       "icons": ["ornaments/" + o["name"] for o in ornaments],
                       "ornamentsName": [o["name"] for o in ornaments]}

    truck_z = pz - 3.0
    bus_z = site.queue()[-1][2] - 2.0
    tree = {
        "name": "Building-%d" % number,
        # Before the children: the world map reads only the head of the file.
        "title": TEXTS[number][0],
        "description": TEXTS[number][1],
        "children": [
            {"name": "Manager", "components": [
                {"type": "BuildingManagerScript", "bonusPosition": "BonusPosition", "rotatePoint": "RotatePoint",
                 "temporaryObjects": "Temporary", "goldenEffect": ["GoldenEffect/Glow", "GoldenEffect/Sparkles"],
                 "doorScript": ["Doors/" + d["name"] for d in doors], "ornamentScript": "Ornaments",
                 "workerGroup": [{"buildingBricks": ["Group0/Unit0"], "buildingPaths": ["Group0/Unit0"],
                                  "buildingUnits": ["Group0/Unit0"], "buildingObjects": "Group0",
                                  "tempObjects": [pile]}]}]},
            {"name": "Group0", "components": [ramps], "children": [
                {"name": "Unit0", "components": [bricks_script, paths,
                                                 {"type": "BuildingUnitScript", "timeToComplete": 3.0,
                                                  "targetIndexForEmployee": 10, "waitingFactor": 1.0}]}]},
            {"name": "Temporary", "children": [
                {"name": "Ramps", "children": ramp_objects},
                {"name": "Pile0", "children": [{"name": "Bricks"}, {"name": "Wood", "active": False}]},
                {"name": "Scaffold", "children": scaffold(everything)}]},
            {"name": "Site", "children": [
                {"name": "Truck0", "active": False, "pos": pt(-40, 0, truck_z),
                 "components": [{"type": "MeshRenderer", "mesh": "truck", "material": "truck", "color": [0.85, 0.55, 0.15]},
                                {"type": "VehicleScript", "groupIndex": 0, "bricks": "Site/Truck0/Load",
                                 "comingPath": flat([pt(-40, 0, truck_z), pt(px - 4, 0, truck_z)]),
                                 "goingPath": flat([pt(px + 6, 0, truck_z), pt(40, 0, truck_z)]),
                                 "load": {"material": first_batch["material"],
                                          "color": first_batch["color"],
                                          "items": truck_load()},
                                 "targetTransform": flat([pt(px - 2 + (i % 4), 0.5, pz + (i // 4)) for i in range(8)])}],
                 "children": [{"name": "Load", "pos": [0, 1.6, 0]}]},
                {"name": "GroupScript0", "components": [
                    {"type": "EmployeeGroupScript", "workerGroupIndex": 0, "buss": ["Site/Bus0"]}]},
                {"name": "Bus0", "pos": pt(-60, 0, bus_z), "components": [
                    {"type": "MeshRenderer", "mesh": "bus", "material": "bus", "color": [0.95, 0.78, 0.2]},
                    {"type": "BussScript", "index": 0, "employeeGroupScript": "Site/GroupScript0",
                     "employeeSpawnPoint": [2.0, 0, 1.5],
                     "comingPath": flat([pt(-60, 0, bus_z), pt(px - 12, 0, bus_z)]),
                     "goingPath": flat([pt(px - 10, 0, bus_z), pt(60, 0, bus_z)])}]},
                {"name": "Spawner", "components": [
                    {"type": "EmployeeSpawner", "spawnPoint": [0, -50, 0], "employeeGroupScript": ["Site/GroupScript0"]}]},
                {"name": "VipPoints", "components": [
                    # Its own lane beyond the bus road, parked between the bus stop and the
                    # truck's stop, where the camera keeps the site in view.
                    {"type": "VipVehiclePointAssigner",
                     "pathTowardsStopPoint": flat([pt(-60, 0, bus_z - 4.5), pt(px - 6, 0, bus_z - 4.5)]),
                     "pathTowardsEndPoint": flat([pt(px + 2, 0, bus_z - 4.5), pt(60, 0, bus_z - 4.5)]),
                     "vipBasePosition": pt(px - 6, 0, bus_z - 4.5), "isShip": False}]},
                traffic(radius),
                {"name": "SuperWorkerPoints", "components": [
                    {"type": "AssignSuperEmployeePoints", "workerGroupIndex": 0, "superEmployeePath": [
                        {"startPosition": pt(px - 20, 0, pz), "stopPosition": pt(px + 2.5, 0, pz + 1.5),
                         "endPosition": pt(px + 20, 0, pz)}]}]}]},
            {"name": "Doors", "children": doors},
            {"name": "Ornaments", "components": [ornament_script], "children": ornaments},
            {"name": "GoldenEffect", "children": [
                {"name": "Glow", "active": False, "pos": pt(0, height / 2, 0), "scale": r3(radius * 2.4),
                 "components": [{"type": "MeshRenderer", "mesh": "sphere", "material": "golden_glow",
                                 "color": [1.0, 0.85, 0.3, 0.25], "emission": 0.8, "castShadows": False}]},
                {"name": "Sparkles", "active": False, "pos": pt(px, 1.0, pz), "scale": 2.0,
                 "components": [{"type": "MeshRenderer", "mesh": "sphere", "material": "golden_sparkle",
                                 "color": [1.0, 0.9, 0.4, 0.4], "emission": 1.0, "castShadows": False}]}]},
            {"name": "RotatePoint", "pos": pt(*pivot)},
            # Behind the pile, off the workers' routes, in the part of the site the camera frames.
            {"name": "BonusPosition", "pos": pt(px + 1.5, 1.0, pz + 3.5)},
            {"name": "CameraPosition", "pos": pt(*camera)},
        ] + extra,
    }
    items = sum(len(floors[i]) for i in floors)
    return tree, items, member


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", default=os.path.join(HERE, "..", "..", "assets", "buildings"))
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    tables = load_tables()
    os.makedirs(args.out, exist_ok=True)
    differ = []
    for n in sorted(BUILDINGS):
        tree, items, member = generate(n, tables)
        text = json.dumps(tree, separators=(",", ":"), sort_keys=False) + "\n"
        path = os.path.join(args.out, "Building-%d.json" % n)
        if args.check:
            try:
                with open(path, encoding="utf-8") as f:
                    if f.read() != text:
                        differ.append(path)
            except OSError:
                differ.append(path)
        else:
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
        print("Building-%d (%s): %d items, %d bytes" % (n, member, items, len(text)))
    if differ:
        print("differs from a fresh generation: " + ", ".join(differ), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
