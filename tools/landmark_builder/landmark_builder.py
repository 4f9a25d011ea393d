#!/usr/bin/env python3
"""Writes the building assets (assets/buildings/Building-<n>.json) from parametric
descriptions of each landmark: stacked tiers of walls, rings, towers, domes and roofs.

Every asset uses the twelve-floor generic layer: base, stairs, floor (with its walls),
roof and the first to sixth floors are brick stages, then a wood stage (door and window
frames) and a mirror stage (glass). The four lower stages are reached by a straight
ramp, the upper six by a path winding around the building to the stage's height.

Usage: landmark_builder.py [--out DIR] [--check]
  --check  compare with the files in DIR instead of writing; exit 1 on a difference.
Only the standard library is used; the output is deterministic.
"""

import argparse
import json
import math
import os
import sys

BRICK_Y = 0.5  # course height; a brick is 1 x 0.5 x 0.5, a half brick 0.5 x 0.5 x 0.5
STAGES = ["baseBricks", "stairsBricks", "floorBricks", "roofBricks", "firstFloorBricks",
          "secondFloorBricks", "thirdFloor", "forthFloor", "fifthFloor", "sixthFloor"]
QUEUE_POINTS = 14  # more than the queue's entry place (targetIndexForEmployee 10)

PALETTE = [
    ("brick_red", [0.72, 0.33, 0.25]), ("brick_sand", [0.86, 0.74, 0.52]),
    ("stone_white", [0.92, 0.91, 0.88]), ("stone_grey", [0.62, 0.62, 0.64]),
    ("tile_blue", [0.27, 0.45, 0.72]), ("tile_green", [0.32, 0.58, 0.40]),
    ("brick_brown", [0.55, 0.36, 0.24]), ("marble_rose", [0.90, 0.76, 0.74]),
    ("gold_trim", [0.88, 0.72, 0.30]), ("slate_dark", [0.30, 0.31, 0.36]),
]

# name, target item count, light colour (0..255), tiers bottom to top.
# Tier: (kind, size at bottom, size at top, courses[, options])
LANDMARKS = {
    1: ("Harbour Lighthouse", 300, (255, 244, 244),
        [("ring", 3.2, 2.6, 14, {"windows": 2}), ("ring", 3.0, 3.0, 2, {}), ("cone", 3.0, 0.4, 5, {})]),
    2: ("Stepped Pyramid", 500, (238, 226, 181),
        [("square", 6.0, 6.0, 3, {}), ("square", 5.0, 5.0, 3, {}), ("square", 4.0, 4.0, 3, {}),
         ("square", 3.0, 3.0, 3, {}), ("square", 2.0, 2.0, 4, {"windows": 1})]),
    3: ("Leaning Bell Tower", 800, (255, 244, 244),
        [("lean", 3.4, 3.4, 30, {"windows": 3, "lean": 0.03}), ("ring", 2.8, 2.8, 4, {}),
         ("dome", 2.8, 0.5, 4, {})]),
    4: ("Old Windmill", 1100, (238, 226, 181),
        [("octagon", 5.0, 3.4, 34, {"windows": 3}), ("dome", 3.6, 0.6, 5, {})]),
    5: ("Marble Mausoleum", 650, (245, 245, 245),
        [("square", 6.0, 6.0, 12, {"windows": 2}), ("ring", 4.0, 4.0, 3, {}), ("dome", 4.2, 0.6, 9, {}),
         ("towers", 0.9, 0.7, 20, {"offset": 7.2})]),
    6: ("Clock Tower", 1300, (233, 233, 233),
        [("square", 4.0, 4.0, 44, {"windows": 4}), ("cone", 3.8, 0.3, 12, {})]),
    9: ("Temple of the Sky", 1600, (224, 224, 224),
        [("ring", 6.5, 6.5, 10, {"windows": 2}), ("cone", 7.2, 5.0, 3, {}), ("ring", 5.0, 5.0, 8, {"windows": 2}),
         ("cone", 5.6, 3.6, 3, {}), ("ring", 3.6, 3.6, 7, {}), ("cone", 4.2, 0.4, 6, {})]),
    12: ("Hilltop Citadel", 2200, (255, 244, 244),
         [("square", 9.0, 9.0, 8, {}), ("columns", 7.0, 7.0, 16, {"columns": 16}),
          ("square", 7.4, 7.4, 3, {}), ("cone", 7.0, 1.0, 6, {})]),
    13: ("Opera House", 2600, (245, 245, 245),
         [("square", 10.0, 10.0, 4, {}), ("ring", 8.0, 8.0, 4, {"windows": 2}), ("dome", 8.4, 0.8, 18, {})]),
    14: ("Palace of Domes", 3000, (192, 192, 192),
         [("square", 10.0, 10.0, 14, {"windows": 3}), ("ring", 6.0, 6.0, 6, {"windows": 2}),
          ("dome", 6.4, 0.8, 12, {}), ("towers", 1.2, 0.9, 36, {"offset": 11.5})]),
    16: ("Royal Observatory", 3200, (255, 244, 244),
         [("square", 11.0, 11.0, 8, {"windows": 2}), ("square", 8.0, 8.0, 10, {"windows": 2}),
          ("ring", 6.0, 6.0, 8, {}), ("dome", 6.2, 0.6, 12, {})]),
    17: ("Great Gate", 3500, (233, 233, 233),
         [("square", 12.0, 12.0, 16, {"windows": 3}), ("towers", 2.4, 2.0, 30, {"offset": 11.0}),
          ("square", 9.0, 9.0, 4, {})]),
    18: ("Sky Pagoda", 4000, (224, 224, 224),
         [("octagon", 8.0, 7.6, 8, {"windows": 2}), ("cone", 9.4, 6.6, 2, {}), ("octagon", 6.6, 6.2, 8, {}),
          ("cone", 8.0, 5.4, 2, {}), ("octagon", 5.4, 5.0, 8, {"windows": 2}), ("cone", 6.8, 4.2, 2, {}),
          ("octagon", 4.2, 3.8, 8, {}), ("cone", 5.4, 3.0, 2, {}), ("octagon", 3.0, 2.8, 8, {}),
          ("cone", 4.2, 0.4, 5, {})]),
}

DEFAULT_ORDER = [1, 2, 3, 4, 9, 12, 14]
FAILOVER_ORDER = [1, 2, 5, 3, 4, 6, 9, 12, 13, 14, 16, 17, 18]


def r3(v):
    """Three decimals, and whole numbers without a fraction, to keep the files small."""
    v = round(v, 3)
    return int(v) if v == int(v) else v


def polygon_points(cx, cz, radius, sides, rot=0.0):
    return [(cx + radius * math.cos(rot + 2 * math.pi * i / sides),
             cz + radius * math.sin(rot + 2 * math.pi * i / sides)) for i in range(sides)]


def along_outline(corners, closed=True):
    """Brick centres and yaw along a polygon outline, one brick per unit of length."""
    out = []
    n = len(corners)
    for i in range(n if closed else n - 1):
        (x0, z0), (x1, z1) = corners[i], corners[(i + 1) % n]
        length = math.hypot(x1 - x0, z1 - z0)
        count = max(1, int(round(length)))
        yaw = math.degrees(math.atan2(-(z1 - z0), x1 - x0))
        for k in range(count):
            t = (k + 0.5) / count
            out.append((x0 + (x1 - x0) * t, z0 + (z1 - z0) * t, yaw, min(1.0, length / count)))
    return out


class Shape:
    """Courses of bricks bottom-up, with openings that become wood and glass items."""

    def __init__(self):
        self.courses = []  # list of lists of (x, y, z, yaw, sx)
        self.frames = []   # wood items (x, y, z, yaw)
        self.panes = []    # glass items
        self.doors = []    # (x, y, z, yaw)
        self.height = 0.0
        self.radius = 0.0

    def ring(self, outline, windows, door, lean=0.0, offset=(0.0, 0.0)):
        y = self.height + BRICK_Y / 2
        course = []
        slots = along_outline(outline)
        index = len(self.courses)
        for j, (x, z, yaw, sx) in enumerate(slots):
            x += offset[0] + lean * index
            z += offset[1]
            angle = math.atan2(z, x)
            front = abs(angle + math.pi / 2) < 0.22
            if door and front and index < 5:
                if index == 0:
                    self.doors.append((x, self.height, z, yaw))
                continue
            if windows and index % 6 in (2, 3) and j % max(4, len(slots) // (windows * 4)) == 1:
                if index % 6 == 2:
                    self.frames.append((x, y + BRICK_Y / 2, z, yaw))
                    self.panes.append((x, y + BRICK_Y / 2, z, yaw))
                continue
            course.append((x, y, z, yaw, 0.5 if (j + index) % 9 == 0 else sx))
        self.courses.append(course)
        self.height += BRICK_Y
        self.radius = max(self.radius, max(math.hypot(c[0], c[2]) for c in course) if course else 0)

    def tier(self, kind, bottom, top, courses, opts, scale, first):
        bottom *= scale
        top *= scale
        windows = opts.get("windows", 0)
        for c in range(courses):
            t = c / max(1, courses - 1)
            if kind == "dome":
                size = max(0.4, bottom * math.sqrt(max(0.0, 1.0 - t * t)) + top * t * 0.2)
            else:
                size = bottom + (top - bottom) * t
            door = first and c < 5
            if kind in ("ring", "dome", "cone", "lean"):
                sides = max(6, int(2 * math.pi * size))
                outline = polygon_points(0, 0, size, sides)
                self.ring(outline, windows if kind in ("ring", "lean") else 0, door,
                          lean=opts.get("lean", 0.0) if kind == "lean" else 0.0)
            elif kind == "square":
                outline = [(-size, -size), (size, -size), (size, size), (-size, size)]
                self.ring(outline, windows, door)
            elif kind == "octagon":
                self.ring(polygon_points(0, 0, size, 8, math.pi / 8), windows, door)
            elif kind == "towers":
                off = opts["offset"] * scale
                before = self.height
                merged = []
                for k, (ox, oz) in enumerate([(-off, -off), (off, -off), (off, off), (-off, off)]):
                    self.height = before
                    self.ring(polygon_points(0, 0, 1.0, 6), 0, False, offset=(ox, oz))
                    merged.extend(self.courses.pop())
                self.courses.append(merged)
                self.height = before + BRICK_Y
            elif kind == "columns":
                n = opts["columns"]
                course = []
                for k in range(n):
                    a = 2 * math.pi * k / n
                    cx, cz = size * math.cos(a), size * math.sin(a)
                    for dx, dz in ((-0.25, 0), (0.25, 0)):
                        course.append((cx + dx, self.height + BRICK_Y / 2, cz + dz, 0.0, 0.5))
                self.courses.append(course)
                self.height += BRICK_Y
            elif kind == "shells":
                course = []
                for s in range(opts["shells"]):
                    cx = (s - (opts["shells"] - 1) / 2) * bottom * 1.1
                    r = max(0.6, bottom * 0.5 * (1.0 - t) + 0.6)
                    for x, z, yaw, sx in along_outline(polygon_points(cx, -1.0 + s * 1.5, r, 5), closed=False):
                        course.append((x, self.height + BRICK_Y / 2, z, yaw, sx))
                self.courses.append(course)
                self.height += BRICK_Y
            else:
                raise ValueError("unknown tier kind " + kind)


def build_shape(tiers, scale):
    shape = Shape()
    for i, (kind, bottom, top, courses, opts) in enumerate(tiers):
        shape.tier(kind, bottom, top, max(1, int(round(courses * math.sqrt(scale)))), opts, scale, i == 0)
    return shape


def stairs_for(shape, radius):
    steps, pieces = 4, []
    for i in range(steps):
        z = -(radius + 1.0 + (steps - i) * 0.5)
        for x in (-1.0, 0.0, 1.0):
            pieces.append((x, i * BRICK_Y + BRICK_Y / 2, z, 0.0, 1.0))
    return pieces


def plinth_for(radius):
    r = radius + 1.0
    outline = [(-r, -r), (r, -r), (r, r), (-r, r)]
    out = []
    for c in range(2):
        for x, z, yaw, sx in along_outline(outline):
            out.append((x, c * BRICK_Y + BRICK_Y / 2, z, yaw, sx))
    return out


def piece_numbers(pieces):
    nums = []
    for x, y, z, yaw, sx in pieces:
        nums += [r3(x), r3(y), r3(z), r3(yaw), r3(sx), 0.5, 0.5]
    return nums


def look(index):
    name, color = PALETTE[index % len(PALETTE)]
    return name, color


def batches_for(pieces, stage, number):
    """Splits a stage into one to three batches of different looks."""
    count = 1 + (stage + number) % 3 if len(pieces) >= 6 else 1
    out = []
    size = int(math.ceil(len(pieces) / count))
    for b in range(count):
        chunk = pieces[b * size:(b + 1) * size]
        if not chunk:
            continue
        name, color = look(stage * 2 + b + number)
        if b == count - 1 and count > 1:
            chunk = [(x, y, z, yaw, 0.5) for x, y, z, yaw, _ in chunk]
        out.append({"material": name, "color": color, "items": piece_numbers(chunk)})
    return out


def split_courses(courses, parts):
    total = sum(len(c) for c in courses)
    out, current, target = [], [], total / parts
    for course in courses:
        current.extend(course)
        if len(out) < parts - 1 and sum(len(p) for p in out) + len(current) >= target * (len(out) + 1):
            out.append(current)
            current = []
    out.append(current)
    while len(out) < parts:
        out.append([])
    return out


def pt(x, y, z):
    return [r3(x), r3(y), r3(z)]


def flat(points):
    return [v for p in points for v in p]


class Site:
    """Where the crew works: the pile and its queue, ramps and paths."""

    def __init__(self, radius):
        self.radius = radius
        self.pile = (-(radius + 9.0), 0.0, -(radius + 5.0))

    def queue(self):
        px, _, pz = self.pile
        return [pt(px - 0.8 * k, 0, pz - 1.2) for k in range(QUEUE_POINTS)]

    def straight(self, height):
        r = self.radius
        run = max(3.0, height * 1.8)
        foot = (-1.5, 0.0, -(r + 1.5 + run))
        top = (-1.5, height, -(r + 1.5))
        px, _, pz = self.pile
        path = [pt(px + 1.5, 0, pz - 1.2), pt(*foot), pt(*top)]
        return path, pt(*top), pt(foot[0] - 2.0, 0, foot[2]), (foot, top)

    def winding(self, pieces, everything):
        """Climbs round the building hugging its outline at every height, then winds up
        through the stage hugging the outline of each of its courses, so that every brick
        of the stage, and every window on the way, passes within reach."""
        building = Outline(everything)
        stage = Outline(pieces)
        low, high = stage.heights[0], stage.heights[-1]
        px, _, pz = self.pile
        path = [pt(px + 1.5, 0, pz - 1.2)]
        per_turn = 24
        start = -math.pi / 2 - 0.6
        climb = max(1, int(math.ceil(low / 4.0))) * per_turn
        for i in range(climb + 1):
            a = start + 2 * math.pi * i / per_turn
            h = low * i / climb
            r = building.radius(a, h)
            path.append(pt(r * math.cos(a), h, r * math.sin(a)))
        wind = max(1, int(math.ceil((high - low) / 1.5)) + 1) * per_turn
        for i in range(1, wind + 1):
            a = start + 2 * math.pi * (climb + i) / per_turn
            h = low + (high - low) * i / wind
            r = stage.radius(a, h)
            path.append(pt(r * math.cos(a), h, r * math.sin(a)))
        exit_point = pt(px + 2.5, 0, pz + 2.0)
        return path, path[-1], exit_point, None


class Outline:
    """The widest brick of each course in each direction, plus a walking margin."""
    SECTORS = 32

    def __init__(self, pieces):
        self.courses = {}
        for x, y, z, _, _ in pieces:
            profile = self.courses.setdefault(round(y, 3), [0.0] * self.SECTORS)
            k = self.sector(math.atan2(z, x))
            profile[k] = max(profile[k], math.hypot(x, z))
        for profile in self.courses.values():
            widest = max(profile)
            for k in range(self.SECTORS):
                profile[k] = profile[k] or widest
        self.heights = sorted(self.courses)

    def sector(self, a):
        return int(((a % (2 * math.pi)) / (2 * math.pi)) * self.SECTORS) % self.SECTORS

    def radius(self, a, h):
        y = min(self.heights, key=lambda c: abs(c - h))
        return self.courses[y][self.sector(a)] + 1.2


def ramp_object(name, segment, spiral):
    children = []
    if segment:
        (fx, fy, fz), (tx, ty, tz) = segment
        length = math.hypot(tz - fz, ty - fy)
        pitch = -math.degrees(math.atan2(ty - fy, tz - fz))
        children.append({"name": "deck", "pos": pt((fx + tx) / 2, (fy + ty) / 2 - 0.1, (fz + tz) / 2),
                         "rot": [r3(pitch), 0, 0], "scale": [1.4, 0.15, r3(length)],
                         "components": [{"type": "MeshRenderer", "material": "scaffold_wood",
                                         "color": [0.62, 0.47, 0.30]}]})
    for i, p in enumerate(spiral or []):
        if i % 4 == 0:
            children.append({"name": "step%d" % i, "pos": [p[0], r3(p[1] - 0.1), p[2]], "scale": [1.2, 0.15, 1.2],
                             "components": [{"type": "MeshRenderer", "material": "scaffold_wood",
                                             "color": [0.62, 0.47, 0.30]}]})
    return {"name": name, "active": False, "children": children}


def pile_pieces(origin, count, layers):
    ox, _, oz = origin
    pieces = []
    per_layer = count // layers
    for i in range(count):
        layer, k = divmod(i, per_layer)
        pieces += [r3(ox + (k % 5) * 1.05 - 2.1), r3(0.25 + layer * 0.5), r3(oz + (k // 5) * 0.55), 0, 1, 1, 1]
    return pieces


def generate(number):
    title, target, light, tiers = LANDMARKS[number]
    # Scale the landmark until its item count is near its target.
    lo, hi = 0.3, 4.0
    for _ in range(30):
        mid = (lo + hi) / 2
        shape = build_shape(tiers, mid)
        count = sum(len(c) for c in shape.courses)
        if count < target * 0.8:
            lo = mid
        else:
            hi = mid
    shape = build_shape(tiers, hi)
    radius = max(3.0, shape.radius)
    site = Site(radius)

    stage_pieces = {"baseBricks": plinth_for(radius), "stairsBricks": stairs_for(shape, radius)}
    upper = [s for s in STAGES if s not in stage_pieces]
    chunks = split_courses(shape.courses, len(upper))
    walls = []
    for name, chunk in zip(upper, chunks):
        if name == "floorBricks":
            half = len(chunk) // 2
            chunk, walls = chunk[:half], chunk[half:]
        stage_pieces[name] = chunk

    bricks_script = {"type": "Building4BricksScript"}
    for i, name in enumerate(STAGES):
        bricks_script[name] = batches_for(stage_pieces[name], i, number)
    bricks_script["wallsBricks"] = batches_for(walls, 2, number + 1)
    wood = [(x, y, z, yaw, 1.0) for x, y, z, yaw in shape.frames] + \
           [(x, y + 0.5, z, yaw, 1.0) for x, y, z, yaw in shape.doors]
    glass = [(x, y, z, yaw, 1.0) for x, y, z, yaw in shape.panes]
    if not glass:
        glass = [(x, y + 1.0, z, yaw, 1.0) for x, y, z, yaw in shape.doors]
    bricks_script["windowsWood"] = [{"material": "wood", "color": [0.55, 0.38, 0.22],
                                     "items": piece_numbers(wood)}]
    bricks_script["mirrorObjects"] = [{"material": "glass", "color": [0.70, 0.86, 0.95, 0.6], "mesh": "quad",
                                       "items": piece_numbers(glass)}]

    # On a straight ramp the worker walks at the bottom of the stage's bricks.
    def bottom(name):
        pieces = stage_pieces[name] or walls
        return max(0.0, min(p[1] for p in pieces) - BRICK_Y / 2)

    everything = [p for name in STAGES for p in stage_pieces[name]] + walls + \
        [(x, y, z, yaw, 1.0) for x, y, z, yaw in shape.frames + shape.panes]
    paths = {"type": "Building4PathScript"}
    ramps = {"type": "Building4Ramps"}
    ramp_objects = []
    fields = [
        ("baseBricks", "exitBasePoint", "employeeBasePosition", "pathTowardsBase", "pathTowardsBrickFromBase", "baseRamp"),
        ("stairsBricks", "exitStairPoint", "employeeStairPosition", "pathTowardsStairs", "pathTowardsBricksFromStairs", "stairRamp"),
        ("floorBricks", "exitFloorPoint", "employeeFloorPosition", "pathTowardsFloor", "pathTowardsBricksFromFloor", "floorRamp"),
        ("roofBricks", "exitRoofPoint", "employeeRoofPosition", "pathTowardsRoof", "pathTowardsBricksFromRoof", "roofRamp"),
        ("firstFloorBricks", "exitFirstFloorPoint", "employeeFirstFloorPosition", "pathTowardsFirstFloor", "pathTowardsBricksFromFirstFloor", "firstFloorRamp"),
        ("secondFloorBricks", "exitSecondFloorPoint", "employeeSecondFloorPosition", "pathTowardsSecondFloor", "pathTowardsBricksFromSecondFloor", "secondFloorRamp"),
        ("thirdFloor", "exitThirdFloorPoint", "employeeThirdFloorPosition", "pathTowardsThirdFloor", "pathTowardsBrickFromThirdFloor", "thirdFloorRamp"),
        ("forthFloor", "exitFourthFloorPoint", "employeeFourthFloorPosition", "pathTowardsForthFloor", "pathTowardsBrickFromFourthFloor", "fourthFloorRamp"),
        ("fifthFloor", "exitFifthFloorPoint", "employeeFifthFloorPosition", "pathTowardsFifthFloor", "pathTowardsBrickFromFifthFloor", "fifthFloorRamp"),
        ("sixthFloor", "exitSixthFloorPoint", "employeeSixthFloorPosition", "pathTowardsSixthFloor", "pathTowardsBrickFromSixthFloor", "sixthFloorRamp"),
    ]
    for k, (stage, exit_name, pos_name, towards, back, ramp) in enumerate(fields):
        height = bottom(stage)
        if k < 4:
            path, pos, exit_point, segment = site.straight(height)
            ramp_objects.append(ramp_object(ramp, (segment[0], segment[1]) if height > 0 else None, None))
        else:
            path, pos, exit_point, _ = site.winding(stage_pieces[stage], everything)
            ramp_objects.append(ramp_object(ramp, None, path[1:]))
        paths[exit_name] = exit_point
        paths[pos_name] = pos
        paths[towards] = flat(path)
        paths[back] = flat(site.queue())
        ramps[ramp] = "Temporary/Ramps/" + ramp
    door_z = -(radius + 0.2)
    paths["pathTowardsInsideBuilding"] = flat([pt(-1.5, 0, -(radius + 4)), pt(0, 0, door_z - 1), pt(0, 0, 0)])

    px, _, pz = site.pile
    pile = {"brickStackParent": "Temporary/Pile0/Bricks", "woodStackParent": "Temporary/Pile0/Wood",
            "brickVehicle": "Site/Truck0",
            "bricksStack": {"material": bricks_script["baseBricks"][0]["material"],
                            "color": bricks_script["baseBricks"][0]["color"], "items": pile_pieces((px, 0, pz), 40, 4)},
            "woodStack": {"material": "wood", "color": [0.55, 0.38, 0.22], "items": pile_pieces((px, 0, pz), 20, 2)}}

    doors = []
    for i, (x, y, z, yaw) in enumerate(shape.doors[:2] or [(0.0, 0.0, door_z, 0.0)]):
        doors.append({"name": "Door%d" % i, "pos": pt(x - 0.5, max(0.0, y), z), "children": [
            {"name": "Leaf", "pos": [0.5, 1.0, 0], "scale": [1.0, 2.0, 0.15],
             "components": [{"type": "MeshRenderer", "material": "door_wood", "color": [0.42, 0.27, 0.15]}]}],
            "components": [{"type": "DoorScript", "angle": 90 if i % 2 == 0 else -90}]})

    height = shape.height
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
        "children": [
            {"name": "Manager", "components": [
                {"type": "BuildingManagerScript", "bonusPosition": "BonusPosition", "rotatePoint": "RotatePoint",
                 "temporaryObjects": "Temporary", "goldenEffect": ["GoldenEffect/Glow", "GoldenEffect/Sparkles"],
                 "doorScript": ["Doors/" + d["name"] for d in doors], "ornamentScript": "Ornaments",
                 "workerGroup": [{"buildingBricks": ["Group0/Unit0"], "buildingPaths": ["Group0/Unit0"],
                                  "buildingUnits": ["Group0/Unit0"], "buildingObjects": "Group0",
                                  "tempObjects": [pile]}]},
                {"type": "BuildingLight", "color": [r3(c / 255) for c in light] + [1.0], "rotation": [50, -30, 0]}]},
            {"name": "Group0", "components": [ramps], "children": [
                {"name": "Unit0", "components": [bricks_script, paths,
                                                 {"type": "BuildingUnitScript", "timeToComplete": 3.0,
                                                  "targetIndexForEmployee": 10, "waitingFactor": 1.0}]}]},
            {"name": "Temporary", "children": [
                {"name": "Ramps", "children": ramp_objects},
                {"name": "Pile0", "children": [{"name": "Bricks"}, {"name": "Wood", "active": False}]},
                {"name": "Scaffold", "children": [
                    {"name": "Pole%d" % i, "pos": pt((radius + 0.8) * math.cos(i * math.pi / 2 + math.pi / 4), height / 2,
                                                      (radius + 0.8) * math.sin(i * math.pi / 2 + math.pi / 4)),
                     "scale": [0.2, r3(max(1.0, height)), 0.2],
                     "components": [{"type": "MeshRenderer", "mesh": "cylinder", "material": "scaffold_metal",
                                     "color": [0.6, 0.6, 0.62]}]} for i in range(4)]}]},
            {"name": "Site", "children": [
                {"name": "Truck0", "active": False, "pos": pt(-40, 0, truck_z),
                 "components": [{"type": "MeshRenderer", "mesh": "truck", "material": "truck", "color": [0.85, 0.55, 0.15]},
                                {"type": "VehicleScript", "groupIndex": 0, "bricks": "Site/Truck0/Load",
                                 "comingPath": flat([pt(-40, 0, truck_z), pt(px - 4, 0, truck_z)]),
                                 "goingPath": flat([pt(px + 6, 0, truck_z), pt(40, 0, truck_z)]),
                                 "load": {"material": bricks_script["baseBricks"][0]["material"],
                                          "color": bricks_script["baseBricks"][0]["color"],
                                          "items": pile_pieces((0, 0, 0), 8, 2)},
                                 "targetTransform": flat([pt(px - 2 + (i % 4), 0.5, pz + (i // 4)) for i in range(8)])}],
                 "children": [{"name": "Load", "pos": [0, 1.2, 0]}]},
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
                    {"type": "VipVehiclePointAssigner",
                     "pathTowardsStopPoint": flat([pt(60, 0, -(radius + 18)), pt(radius + 6, 0, -(radius + 14))]),
                     "pathTowardsEndPoint": flat([pt(radius + 4, 0, -(radius + 20)), pt(-60, 0, -(radius + 22))]),
                     "vipBasePosition": pt(radius + 6, 0, -(radius + 14)), "isShip": False}]},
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
            {"name": "RotatePoint", "pos": pt(0, height / 2, 0)},
            {"name": "BonusPosition", "pos": pt(radius + 3, 1.0, -(radius + 3))},
            {"name": "CameraPosition", "pos": pt(radius * 1.6 + 8, height * 0.7 + 6, -(radius * 2.2 + 14))},
        ],
    }
    items = sum(len(b["items"]) // 7 for s in STAGES + ["wallsBricks", "windowsWood", "mirrorObjects"]
                for b in bricks_script[s])
    return tree, items, title


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", default=os.path.join(here, "..", "..", "assets", "buildings"))
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    numbers = sorted(set(DEFAULT_ORDER) | set(FAILOVER_ORDER))
    os.makedirs(args.out, exist_ok=True)
    differ = []
    for n in numbers:
        tree, items, title = generate(n)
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
        print("Building-%d (%s): %d items, %d bytes" % (n, title, items, len(text)))
    if differ:
        print("differs from a fresh generation: " + ", ".join(differ), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
