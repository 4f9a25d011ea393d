"""Brick shapes of the landmarks: each function returns the pieces of one landmark as
segments, bottom-up, that the builder spreads over the landmark's brick floors.

A piece is (x, y, z, yaw, sx, sy, sz, look): the centre, the turn about the vertical
axis in degrees, the size, and the key of its look in the landmark's palette. A brick
is 1 x 0.5 x 0.5. Openings (doors and windows) are returned apart, as wood frames and
glass panes. Sizes are multiplied by `s`, the scale that brings a landmark to its item
count; brick sizes are not.
"""

import math

COURSE = 0.5


class Shape:
    def __init__(self, s):
        self.s = s
        self.segments = []  # [(floors or None, [pieces])]
        self.current = []
        self.frames = []    # (wood piece, segment): window frames
        self.panes = []     # (glass piece, segment)
        self.doors = []     # (x, y, z, yaw) of door leaves
        self.finial = (0.0, 0.0)

    # -- bookkeeping ---------------------------------------------------------------
    def piece(self, x, y, z, yaw, sx, look, sy=COURSE, sz=0.5):
        self.current.append((x, y, z, yaw, sx, sy, sz, look))

    def frame(self, x, y, z, yaw, sx, sy):
        """A window: a wooden frame round a glass pane, both in the wall's plane."""
        self.frames.append(((x, y, z, yaw, sx, sy, 0.6, "wood"), len(self.segments)))
        self.panes.append(((x, y, z, yaw, sx * 0.8, sy * 0.8, 0.62, "glass"), len(self.segments)))

    def cut(self, floors=None):
        """Ends a segment: its pieces are spread over `floors` floors (None: the rest)."""
        if self.current:
            self.segments.append((floors, self.current))
        self.current = []

    def courses(self, height):
        return max(1, int(round(height * self.s / COURSE)))

    # -- outlines --------------------------------------------------------------------
    @staticmethod
    def polygon(cx, cz, r, sides, rot=0.0):
        return [(cx + r * math.cos(rot + 2 * math.pi * i / sides), cz + r * math.sin(rot + 2 * math.pi * i / sides))
                for i in range(sides)]

    @staticmethod
    def rect(cx, cz, hx, hz):
        return [(cx - hx, cz - hz), (cx + hx, cz - hz), (cx + hx, cz + hz), (cx - hx, cz + hz)]

    @staticmethod
    def along(corners, closed=True, step=1.0):
        out = []
        n = len(corners)
        for i in range(n if closed else n - 1):
            (x0, z0), (x1, z1) = corners[i], corners[(i + 1) % n]
            length = math.hypot(x1 - x0, z1 - z0)
            count = max(1, int(round(length / step)))
            yaw = math.degrees(math.atan2(-(z1 - z0), x1 - x0))
            for k in range(count):
                t = (k + 0.5) / count
                out.append((x0 + (x1 - x0) * t, z0 + (z1 - z0) * t, yaw, min(1.0, length / count)))
        return out

    def ring_outline(self, cx, cz, r):
        return self.polygon(cx, cz, r, max(6, int(round(2 * math.pi * r))))

    # -- walls -------------------------------------------------------------------------
    def course(self, outline, y, look, openings=None, step=1.0, lean=0.0, sy=COURSE, sz=0.5):
        """One course along an outline. `openings(x, z, j)` says where a slot stays
        empty: None for a brick, "skip" for a gap, "window" for a framed pane."""
        slots = self.along(outline, step=step)
        for j, (x, z, yaw, sx) in enumerate(slots):
            kind = openings(x, z, j, len(slots)) if openings else None
            if kind == "window":
                self.frame(x + lean, y, z, yaw, sx, sy)
                continue
            if kind == "skip":
                continue
            self.piece(x + lean, y, z, yaw, sx, look, sy, sz)

    def wall(self, outline_at, y0, height, look, windows=0, door=False, lean=0.0, band=None, cx=0.0):
        """Stacked courses; outline_at(t) gives the outline at relative height t. Windows
        are framed openings in every sixth course pair; a door leaves the front open."""
        n = self.courses(height)
        for c in range(n):
            y = y0 + (c + 0.5) * COURSE
            t = c / max(1, n - 1)

            def openings(x, z, j, count, c=c):
                front = abs(math.atan2(z, x - cx) + math.pi / 2) < 0.3
                if door and front and c < 4:
                    return "skip"
                if windows and c % 6 in (2, 3) and c >= 2 and j % max(3, count // (windows * 4)) == 1:
                    return "window" if c % 6 == 2 else "skip"
                return None

            look_here = band if band and (c == n - 1 or c % 8 == 7) else look
            self.course(outline_at(t), y, look_here, openings, lean=lean * y)
        if door:
            front = [z for x, z in outline_at(0.0) if abs(x - cx) < 2.5] or [z for _, z in outline_at(0.0)]
            self.doors.append((cx, y0, min(front) - 0.1, 0.0))
        return y0 + n * COURSE

    def cylinder(self, cx, cz, r0, r1, y0, height, look, **kw):
        return self.wall(lambda t: self.ring_outline(cx, cz, r0 + (r1 - r0) * t), y0, height, look, cx=cx, **kw)

    def box(self, cx, cz, hx, hz, y0, height, look, shrink=0.0, **kw):
        return self.wall(lambda t: self.rect(cx, cz, max(0.5, hx - shrink * t), max(0.5, hz - shrink * t)),
                         y0, height, look, cx=cx, **kw)

    def slab(self, outline_fn, y, look, step=1.0):
        """A filled course: rings from the outline inwards every brick width."""
        k = 0
        while True:
            outline = outline_fn(k * step)
            if outline is None:
                break
            self.course(outline, y, look)
            k += 1
            if k > 60:
                break

    def disc(self, cx, cz, r, y, look, inner=0.0):
        def fn(d):
            rr = r - d
            return self.ring_outline(cx, cz, rr) if rr > max(inner, 0.4) else None
        self.slab(fn, y, look)

    def square_slab(self, cx, cz, hx, hz, y, look, inner=0.0):
        def fn(d):
            ax, az = hx - d, hz - d
            return self.rect(cx, cz, ax, az) if min(ax, az) > max(inner, 0.4) else None
        self.slab(fn, y, look)

    # -- roofs -------------------------------------------------------------------------
    def dome(self, cx, cz, r, y0, look, onion=False, height=None, lean=0.0):
        height = height if height is not None else r * (1.5 if onion else 1.0) / self.s
        n = self.courses(height)
        for c in range(n):
            t = (c + 0.5) / n
            if onion:
                # a bulb: swelling past the drum, then drawn in to a point
                rr = r * (0.75 + 0.55 * math.sin(math.pi * min(1.0, t * 1.35))) * (1.0 - t) ** 0.6
            else:
                rr = r * math.sqrt(max(0.0, 1.0 - t * t))
            y = y0 + (c + 0.5) * COURSE
            if rr < 0.35:
                self.piece(cx + lean * y, y, cz, 0, 0.5, look)
                continue
            self.course(self.ring_outline(cx, cz, rr), y, look, lean=lean * y)
        self.finial = (cx, y0 + n * COURSE)
        return y0 + n * COURSE

    def cone(self, cx, cz, r0, r1, y0, height, look, sides=None, rot=0.0):
        """A roof narrowing from r0 to r1; each course is filled in to the next one's
        edge, so the slope is closed however few courses it has."""
        n = self.courses(height)
        for c in range(n):
            t = c / max(1, n - 1)
            rr = r0 + (r1 - r0) * t
            inner = r0 + (r1 - r0) * (c + 1) / max(1, n - 1) if c < n - 1 else 0.0
            y = y0 + (c + 0.5) * COURSE
            if rr < 0.35:
                self.piece(cx, y, cz, 0, 0.5, look)
                continue
            ring = rr
            while True:
                outline = self.polygon(cx, cz, ring, sides, rot) if sides else self.ring_outline(cx, cz, ring)
                self.course(outline, y, look)
                ring -= 0.9
                if ring <= max(inner, 0.35) + 0.05:
                    break
        return y0 + n * COURSE

    def spire(self, cx, cz, y0, height, look, width=0.4):
        n = self.courses(height)
        for c in range(n):
            self.piece(cx, y0 + (c + 0.5) * COURSE, cz, 0, width, look, COURSE, width)
        return y0 + n * COURSE

    def column(self, cx, cz, y0, height, look, width=0.7, capital=None):
        n = self.courses(height)
        for c in range(n):
            w = width * (1.25 if capital and c in (0, n - 1) else 1.0)
            self.piece(cx, y0 + (c + 0.5) * COURSE, cz, 0, w, capital if capital and c == n - 1 else look, COURSE, w)
        return y0 + n * COURSE

    def gable(self, cx, cz, hx, hz, y0, look, pitch=0.5, faces=None, ridge="z"):
        """A pitched roof with its ridge along z (or x): the two slopes, each course
        filled in to the next, and the triangular ends (pediments) in `faces`."""
        if ridge == "x":
            start = len(self.current)
            top = self.gable(cz, cx, hz, hx, y0, look, pitch, faces)
            self.current[start:] = [(p[2], p[1], p[0], p[3] - 90.0) + p[4:] for p in self.current[start:]]
            return top
        rise = hx * pitch
        n = max(1, int(round(rise / COURSE)))
        for c in range(n):
            y = y0 + (c + 0.5) * COURSE
            w = hx * (1.0 - (c + 0.5) / n)
            inner = hx * (1.0 - (c + 1.5) / n)
            for side in (-1, 1):
                x_at = w
                while True:
                    for x, z, yaw, sx in self.along([(cx + side * x_at, cz - hz), (cx + side * x_at, cz + hz)],
                                                    closed=False):
                        self.piece(x, y, z, yaw, sx, look)
                    x_at -= 1.0
                    if x_at <= max(inner, 0.0) + 0.05:
                        break
            for end in (-1, 1):
                for x, z, yaw, sx in self.along([(cx - w + 0.5, cz + end * hz), (cx + w - 0.5, cz + end * hz)],
                                                closed=False):
                    self.piece(x, y, z, yaw, sx, faces or look)
        return y0 + n * COURSE


# -- the landmarks ----------------------------------------------------------------------

def school(s):
    sh = Shape(s)
    hx, hz = 6.0 * s, 3.0 * s
    sh.square_slab(0, 0, hx + 0.5, hz + 0.5, 0.25, "stone")
    y = sh.box(0, 0, hx, hz, 0.5, 5.0, "brick", windows=3, door=True, band="stone")
    sh.cut()
    y = sh.gable(0, 0, hx + 0.3, hz + 0.3, y, "roof", pitch=1.0, faces="brick", ridge="x")
    # the bell turret over the entrance
    t = sh.box(0, -hz * 0.2, 0.9, 0.9, y - 0.5, 1.5, "stone")
    sh.cone(0, -hz * 0.2, 1.2, 0.2, t, 1.5, "roof", sides=4, rot=math.pi / 4)
    sh.cut()
    return sh


def windmill(s):
    sh = Shape(s)
    r = 3.0 * s
    sh.disc(0, 0, r + 0.8, 0.25, "stone")
    y = sh.wall(lambda t: Shape.polygon(0, 0, r - 1.0 * s * t, 8, math.pi / 8), 0.5, 9.0, "brick",
                windows=2, door=True, band="trim")
    y = sh.dome(0, 0, r - 1.0 * s + 0.4, y, "cap")
    sh.cut()
    # four sails in an X before the cap, laid last
    hub_y = y - 1.0
    hub_z = -(r - 1.0 * s) - 1.2
    length = 6.5 * s
    for k in range(4):
        a = math.pi / 4 + k * math.pi / 2
        steps = int(length / 0.5)
        for i in range(1, steps + 1):
            d = i * 0.5
            x, yy = d * math.cos(a), hub_y + d * math.sin(a)
            if yy < 0.6:
                continue
            sh.piece(x, yy, hub_z, 0, 0.5, "sail_frame", 0.5, 0.3)
            if i > 2:
                px, py = -math.sin(a) * 0.55, math.cos(a) * 0.55
                sh.piece(x + px, yy + py, hub_z + 0.05, 0, 0.6, "sail", 0.5, 0.1)
    sh.piece(0, hub_y, hub_z + 0.2, 0, 0.8, "sail_frame", 0.8, 0.8)
    sh.cut()
    return sh


def pisa(s):
    sh = Shape(s)
    r = 2.8 * s
    lean = 0.09
    y = sh.cylinder(0, 0, r + 0.4, r + 0.4, 0.0, 1.5, "marble", door=True, lean=lean)
    galleries = 6
    gh = 2.5
    for g in range(galleries):
        n = sh.courses(gh)
        for c in range(n):
            yy = y + (c + 0.5) * COURSE
            if c == n - 1:
                sh.course(sh.ring_outline(0, 0, r + 0.5), yy, "cornice", lean=lean * yy)
                continue
            # the arcade: columns standing free before the inner wall
            sh.course(sh.ring_outline(0, 0, r + 0.4), yy, "marble",
                      openings=lambda x, z, j, count: "skip" if j % 2 else None, lean=lean * yy)
            sh.course(sh.ring_outline(0, 0, r - 0.6), yy, "marble_shade",
                      openings=(lambda x, z, j, count, c=c: "window" if c == 1 and j % 5 == 0 else None),
                      lean=lean * yy)
        y += n * COURSE
    y = sh.cylinder(0, 0, r - 0.6, r - 0.6, y, 2.5, "marble", windows=2, lean=lean)
    sh.dome(0, 0, r - 0.8, y, "cornice", height=0.8, lean=lean)
    sh.cut()
    return sh


def chichen_itza(s):
    sh = Shape(s)
    terraces = 9
    half = 9.0 * s
    step = (half - 3.0 * s) / terraces
    y = 0.0
    for k in range(terraces):
        hs = half - k * step
        n = max(2, sh.courses(0.9))
        for c in range(n):
            yy = y + (c + 0.5) * COURSE
            look = "stone" if c < n - 1 else "stone_light"
            sh.course(Shape.rect(0, 0, hs, hs), yy, look)
            if c == n - 1:
                inner = hs - 1.0
                while inner > hs - step - 0.3 and inner > 1.0:
                    sh.course(Shape.rect(0, 0, inner, inner), yy, look)
                    inner -= 1.0
        # the stairs up the middle of each face
        for face in range(4):
            a = face * math.pi / 2
            for c in range(n):
                yy = y + (c + 0.5) * COURSE
                d = hs + 0.55 + (n - 1 - c) * 0.5
                for w in (-1.0, 0.0, 1.0):
                    x, z = d * math.sin(a) + w * math.cos(a), -d * math.cos(a) + w * math.sin(a)
                    sh.piece(x, yy, z, math.degrees(a), 1.0, "stairs")
        y += n * COURSE
    # the temple on the top
    top = half - terraces * step
    y = sh.box(0, 0, max(1.5, top * 0.8), max(1.5, top * 0.8), y, 2.0, "temple", door=True)
    sh.square_slab(0, 0, max(1.5, top * 0.8) + 0.3, max(1.5, top * 0.8) + 0.3, y + 0.25, "stone_light")
    sh.cut()
    return sh


def temple_of_heaven(s):
    sh = Shape(s)
    y = 0.0
    for k, r in enumerate((9.0, 7.6, 6.2)):
        rr = r * s
        n = sh.courses(0.9)
        for c in range(n):
            yy = y + (c + 0.5) * COURSE
            sh.course(sh.ring_outline(0, 0, rr), yy, "terrace" if c < n - 1 else "balustrade")
        sh.disc(0, 0, rr - 1.0, y + (n - 0.5) * COURSE, "terrace", inner=rr - 1.5 * s - 1.0)
        y += n * COURSE
    sh.cut(5)
    for k, (wall_r, roof_r) in enumerate(((4.0, 5.2), (3.3, 4.4), (2.6, 3.6))):
        y = sh.cylinder(0, 0, wall_r * s, wall_r * s, y, 2.2 if k == 0 else 1.5, "lacquer", windows=3 if k == 0 else 2,
                        door=(k == 0), band="gold")
        if k < 2:
            y = sh.cone(0, 0, roof_r * s, wall_r * s * 0.75, y, 1.2, "roof_blue")
        else:
            y = sh.cone(0, 0, roof_r * s, 0.3, y, 2.4, "roof_blue")
    sh.spire(0, 0, y, 1.0, "gold", 0.6)
    sh.cut()
    return sh


def parthenon(s):
    sh = Shape(s)
    hx, hz = 5.5 * s, 11.0 * s
    y = 0.0
    for k in range(3):
        sh.square_slab(0, 0, hx + 2.0 - k * 0.7, hz + 2.0 - k * 0.7, y + 0.25, "step",
                       inner=min(hx, hz) - 1.5 - k * 0.7)
        y += COURSE
    sh.cut(3)
    # the cella inside the colonnade
    sh.box(0, 0, hx - 1.8, hz - 1.8, y, 4.0, "marble_shade", door=True)
    sh.cut(2)
    # the colonnade: 8 columns on the ends, 17 along the sides (as many as fit)
    cols = []
    nx = max(4, int(round(2 * hx / 1.8)))
    nz = max(8, int(round(2 * hz / 1.8)))
    for i in range(nx + 1):
        x = -hx + 2 * hx * i / nx
        cols += [(x, -hz), (x, hz)]
    for i in range(1, nz):
        z = -hz + 2 * hz * i / nz
        cols += [(-hx, z), (hx, z)]
    ch = 4.5
    n = sh.courses(ch)
    for c in range(n):
        for x, z in cols:
            w = 0.9 if c in (0, n - 1) else 0.7
            sh.piece(x, y + (c + 0.5) * COURSE, z, 0, w, "capital" if c == n - 1 else "marble", COURSE, w)
    y += n * COURSE
    sh.cut(3)
    # entablature, frieze and the pediments under the pitched roof
    for c in range(2):
        sh.course(Shape.rect(0, 0, hx + 0.4, hz + 0.4), y + (c + 0.5) * COURSE, "frieze" if c else "marble")
    y += 2 * COURSE
    sh.gable(0, 0, hx + 0.5, hz + 0.5, y, "roof", pitch=0.3, faces="marble")
    sh.cut()
    return sh


def opera(s):
    sh = Shape(s)
    hx, hz = 8.5 * s, 6.0 * s
    y = 0.0
    for k in range(3):
        sh.course(Shape.rect(0, 0, hx - k * 0.6, hz - k * 0.6), y + 0.25, "podium")
        y += COURSE
    sh.square_slab(0, 0, hx - 1.8, hz - 1.8, y + 0.25, "podium", inner=hx - 4.0)
    y += COURSE
    # broad front steps
    for k in range(4):
        for x in range(-3, 4):
            sh.piece(x, k * 0.5 + 0.25, -(hz + 0.6 + (3 - k) * 0.6), 0, 1.0, "podium")
    sh.cut(3)
    # two rows of shells opening to the front, each smaller than the one before
    for row_x, scale in ((-hx * 0.45, 1.0), (hx * 0.5, 0.75)):
        for k, (R, z0) in enumerate(((4.8, 3.2), (3.9, 0.0), (3.0, -2.8))):
            R *= s * scale
            z0 *= s
            height = R * 1.6
            n = max(2, int(round(height / COURSE)))
            for c in range(n):
                t = (c + 0.5) / n
                rr = R * math.sqrt(max(0.0, 1.0 - t ** 1.6))
                cz = z0 - t * R * 0.7  # the tip leans forward
                yy = y + (c + 0.5) * COURSE
                if rr < 0.4:
                    sh.piece(row_x, yy, cz, 0, 0.5, "shell")
                    continue
                arc = [(row_x + rr * math.cos(a), cz + rr * math.sin(a))
                       for a in [i * math.pi / max(3, int(rr * 3)) for i in range(max(3, int(rr * 3)) + 1)]]
                for x, z, yaw, sx in Shape.along(arc, closed=False):
                    sh.piece(x, yy, z, yaw, sx, "shell" if c % 5 else "shell_rib")
                # the glass wall closing the shell's mouth
                if c < n * 0.6 and c % 2 == 0:
                    for i in range(-int(rr) + 1, int(rr)):
                        sh.frame(row_x + i, yy, cz, 0, 1.0, 1.0)
    sh.doors.append((0.0, y, -hz + 0.5, 0.0))
    sh.cut()
    return sh


def taj_mahal(s, small=False):
    sh = Shape(s)
    plinth = 8.0 * s
    y = sh.box(0, 0, plinth, plinth, 0.0, 1.0, "sandstone")
    sh.square_slab(0, 0, plinth - 0.5, plinth - 0.5, y - 0.25, "marble", inner=plinth - 3.0)
    sh.cut(None if small else 3)
    body = 4.2 * s
    corner = 1.4 * s

    def octagon(t):
        b, c = body, corner
        return [(-b + c, -b), (b - c, -b), (b, -b + c), (b, b - c), (b - c, b), (-b + c, b), (-b, b - c), (-b, -b + c)]
    yb = sh.wall(octagon, y, 5.0, "marble", windows=2, door=True, band="inlay")
    sh.cut(None if small else 3)
    # minarets at the corners of the plinth
    if not small:
        m = plinth - 1.0
        for mx, mz in ((-m, -m), (m, -m), (m, m), (-m, m)):
            top = y
            for k in range(3):
                top = sh.cylinder(mx, mz, 0.9, 0.8, top, 3.0, "marble")
                sh.course(sh.ring_outline(mx, mz, 1.3), top + 0.25, "inlay")
                top += COURSE
            sh.dome(mx, mz, 0.9, top, "marble", height=1.0)
        sh.cut(3)
    # the drum, the great bulb dome and the four small domes round it
    yd = sh.cylinder(0, 0, body * 0.62, body * 0.62, yb, 1.5, "marble", band="inlay")
    for cx, cz in ((-body * 0.7, -body * 0.7), (body * 0.7, -body * 0.7), (body * 0.7, body * 0.7),
                   (-body * 0.7, body * 0.7)):
        t = sh.cylinder(cx, cz, 0.9, 0.9, yb, 1.0, "marble")
        sh.dome(cx, cz, 1.1, t, "marble", height=1.2)
    top = sh.dome(0, 0, body * 0.66, yd, "marble", onion=True, height=body * 1.05 / s)
    sh.spire(0, 0, top, 1.5, "gold", 0.4)
    sh.cut()
    return sh


def eiffel(s):
    sh = Shape(s)
    H = 30.0 * s
    base = 8.0 * s
    n = int(round(H / COURSE))

    def spread(y):
        return 0.9 + (base - 0.9) * math.exp(-3.2 * y / H)
    first, second = H * 0.2, H * 0.45
    for c in range(n):
        y = (c + 0.5) * COURSE
        d = spread(y)
        leg = max(0.5, 1.6 * s * (1.0 - y / H) + 0.3)
        if y < second:
            for lx, lz in ((-d, -d), (d, -d), (d, d), (-d, d)):
                if leg > 0.8:
                    sh.course(Shape.rect(lx, lz, leg / 2, leg / 2), y, "iron",
                              openings=(lambda x, z, j, count, c=c: "skip" if (j + c) % 3 == 1 else None))
                else:
                    sh.piece(lx, y, lz, 0, leg, "iron", COURSE, leg)
        else:
            half = max(0.5, d)
            sh.course(Shape.rect(0, 0, half, half), y, "iron",
                      openings=(lambda x, z, j, count, c=c: "skip" if (j + c) % 4 == 2 and half > 1.2 else None))
        # the platforms
        for level in (first, second):
            if abs(y - level) < COURSE / 2 + 1e-6:
                d2 = spread(level) + 0.8
                for k in range(2):
                    sh.course(Shape.rect(0, 0, d2, d2), y + k * COURSE, "platform")
    # the great arches between the legs under the first platform
    d1 = spread(first)
    for face in range(4):
        a = face * math.pi / 2
        steps = int(2 * d1 / 0.5)
        for i in range(1, steps):
            u = -d1 + i * 0.5
            arch = first - (first * 0.55) * math.sqrt(max(0.0, 1.0 - (u / d1) ** 2))
            x, z = u * math.cos(a) + d1 * math.sin(a), u * math.sin(a) - d1 * math.cos(a)
            sh.piece(x, arch, z, math.degrees(-a), 0.5, "iron_arch")
    y = n * COURSE
    y = sh.box(0, 0, 0.7, 0.7, y, 1.0, "platform")
    sh.spire(0, 0, y, 2.5, "iron", 0.3)
    sh.cut()
    return sh


def moscow(s):
    sh = Shape(s)
    hx = 7.0 * s
    y = sh.box(0, 0, hx, hx, 0.0, 2.0, "brick", windows=4, door=True, band="white")
    sh.square_slab(0, 0, hx - 0.5, hx - 0.5, y - 0.25, "brick", inner=hx - 2.5)
    sh.cut(4)
    # the central tent tower
    t = sh.wall(lambda t: Shape.polygon(0, 0, 2.4 * s, 8, math.pi / 8), y, 7.0, "brick", windows=2, band="white")
    t = sh.cone(0, 0, 2.2 * s, 0.5, t, 5.0, "tent", sides=8, rot=math.pi / 8)
    sh.dome(0, 0, 0.8, t, "gold", onion=True, height=1.4)
    sh.cut(9)
    # eight chapels round it, each with its onion dome in its own colours
    looks = [("dome_red", "dome_green"), ("dome_blue", "white"), ("dome_green", "gold"), ("dome_gold", "dome_red"),
             ("dome_blue", "dome_green"), ("dome_red", "white"), ("dome_green", "dome_red"), ("dome_gold", "dome_blue")]
    for k in range(8):
        a = -math.pi / 2 + k * math.pi / 4
        d = (4.8 if k % 2 == 0 else 4.2) * s
        cx, cz = d * math.cos(a), d * math.sin(a)
        r = (1.3 if k % 2 == 0 else 1.0) * s
        top = sh.cylinder(cx, cz, r, r, y, 4.0 if k % 2 == 0 else 3.0, "brick", band="white")
        top = sh.cylinder(cx, cz, r * 0.8, r * 0.8, top, 1.0, "white")
        n = sh.courses(r * 1.6 / s)
        start = len(sh.current)
        sh.dome(cx, cz, r * 1.05, top, looks[k][0], onion=True, height=r * 1.6 / s)
        # stripes: every other course in the second colour
        for i in range(start, len(sh.current)):
            p = sh.current[i]
            if int(round((p[1] - top) / COURSE)) % 2:
                sh.current[i] = p[:7] + (looks[k][1],)
        sh.spire(cx, cz, sh.finial[1], 0.8, "gold", 0.3)
        sh.cut(2)
    sh.cut()
    return sh


def london(s):
    sh = Shape(s)
    # a low wing of the palace behind the tower
    y = sh.box(6.0 * s, 2.0, 5.0 * s, 2.0, 0.0, 2.5, "stone", windows=4, band="trim")
    sh.cut(1)
    hx = 2.4 * s
    y = sh.box(0, 0, hx, hx, 0.0, 16.0, "stone", windows=2, door=True, band="trim")
    # the clock stage: wider, with a face on each side
    y0 = y
    y = sh.box(0, 0, hx + 0.4, hx + 0.4, y, 3.5, "stone", band="trim")
    for face in range(4):
        a = face * math.pi / 2
        R = hx * 0.75
        n = int(R / 0.5)
        for i in range(-n, n + 1):
            for j in range(-n, n + 1):
                if i * i + j * j <= n * n:
                    u, v = i * 0.5, j * 0.5
                    d = hx + 0.75
                    x, z = u * math.cos(a) + d * math.sin(a), u * math.sin(a) - d * math.cos(a)
                    look = "clock_hand" if (i == 0 and 0 <= j <= n - 1) or (j == 0 and 0 <= i <= n // 2) else \
                        "clock_rim" if i * i + j * j > (n - 1) * (n - 1) else "clock_face"
                    sh.piece(x, y0 + 1.75 + v, z, math.degrees(-a), 0.5, look, 0.5, 0.2)
    # the belfry with its arches, then the spire and its pinnacles
    y = sh.box(0, 0, hx, hx, y, 2.5, "stone", windows=3)
    for cx, cz in ((-hx, -hx), (hx, -hx), (hx, hx), (-hx, hx)):
        sh.spire(cx, cz, y, 2.0, "roof", 0.6)
    y = sh.cone(0, 0, hx * 1.35, 0.3, y, 7.0, "roof", sides=4, rot=math.pi / 4)
    sh.spire(0, 0, y, 1.5, "gold", 0.3)
    sh.cut()
    return sh


def building5(s):
    """A great mosque: six minarets, a square prayer hall under a central dome with
    half domes, and two rows of glass windows."""
    sh = Shape(s)
    hx = 6.0 * s
    spots = [(-hx - 2, -hx - 2), (hx + 2, -hx - 2), (hx + 2, hx + 2), (-hx - 2, hx + 2), (-hx - 5, 0), (hx + 5, 0)]
    shafts = []
    for mx, mz in spots:
        shafts.append(sh.cylinder(mx, mz, 0.8, 0.8, 0.0, 7.0, "minaret"))
        sh.cut(1)
    y = sh.box(0, 0, hx + 1.0, hx + 1.0, 0.0, 1.0, "stone")
    sh.cut(2)
    y = sh.box(0, 0, hx, hx, y, 4.0, "stone", windows=3, door=True, band="trim")
    sh.cut(2)
    for k, (cx, cz) in enumerate(((0, -hx * 0.7), (0, hx * 0.7), (-hx * 0.7, 0), (hx * 0.7, 0))):
        sh.dome(cx, cz, hx * 0.45, y, "dome", height=hx * 0.4 / s)
    sh.cut(6)
    yd = sh.cylinder(0, 0, hx * 0.6, hx * 0.6, y, 1.5, "stone", band="trim")
    top = sh.dome(0, 0, hx * 0.62, yd, "dome")
    sh.cut(8)
    for (mx, mz), base in zip(spots, shafts):
        t = base
        sh.course(sh.ring_outline(mx, mz, 1.2), t + 0.25, "trim")
        t = sh.cylinder(mx, mz, 0.7, 0.7, t + COURSE, 6.0, "minaret")
        sh.cut(1)
        sh.course(sh.ring_outline(mx, mz, 1.1), t + 0.25, "trim")
        sh.cone(mx, mz, 0.8, 0.1, t + COURSE, 2.5, "lead")
        sh.cut(1)
    sh.spire(0, 0, top, 1.2, "gold", 0.4)
    sh.cut(1)
    sh.piece(0, top + 1.5, 0, 0, 0.8, "gold", 0.3, 0.2)
    sh.cut()
    return sh


def building6(s):
    """A tower of offices: a granite base, a glass shaft with two setbacks and a spire."""
    sh = Shape(s)
    hx = 4.0 * s
    y = sh.box(0, 0, hx + 1.0, hx + 1.0, 0.0, 2.0, "granite", windows=4, door=True)
    sh.cut(2)
    for k, (h, w) in enumerate(((12.0, hx), (8.0, hx * 0.75), (6.0, hx * 0.5))):
        n = sh.courses(h)
        for c in range(n):
            yy = y + (c + 0.5) * COURSE

            def openings(x, z, j, count, c=c):
                if c % 3 == 1 and j % 2 == 0:
                    return "window"
                return None
            sh.course(Shape.rect(0, 0, w, w), yy, "steel" if c % 3 != 1 else "granite", openings)
        y += n * COURSE
        sh.course(Shape.rect(0, 0, w + 0.3, w + 0.3), y + 0.25, "granite")
        y += COURSE
    sh.spire(0, 0, y, 5.0, "steel", 0.4)
    sh.cut()
    return sh


def building7(s):
    """A temple in the mountain mist: four flights of stairs up a terraced rock to a hall
    of columns under a double roof."""
    sh = Shape(s)
    hx = 7.0 * s
    y = sh.box(0, 2.0, hx + 1.0, hx + 1.0, 0.0, 1.0, "rock")
    sh.cut(1)
    # the stairs at the foot, then four flights, each up to the next terrace
    for k in range(3):
        for x in range(-2, 3):
            sh.piece(x, 0.25 + k * 0.5, -(hx + 2.5 + (2 - k) * 0.6), 0, 1.0, "stairs")
    sh.cut(1)
    level = y
    for flight in range(4):
        terrace = hx - flight * 1.2 * s
        n = sh.courses(1.5)
        for c in range(n):
            yy = level + (c + 0.5) * COURSE
            sh.course(Shape.rect(0, 2.0, terrace, terrace), yy, "rock")
            for x in range(-2, 3):
                sh.piece(x, yy, 2.0 - terrace - 0.6 - (n - 1 - c) * 0.6, 0, 1.0, "stairs")
        level += n * COURSE
        sh.square_slab(0, 2.0, terrace - 0.5, terrace - 0.5, level - 0.25, "rock", inner=terrace - 1.8 * s - 0.5)
        sh.cut(1)
    hall = hx - 4 * 1.2 * s
    y = level
    sh.square_slab(0, 2.0, hall, hall, y + 0.25, "floor", inner=0)
    y += COURSE
    for k in range(3):
        y = sh.box(0, 2.0, hall - 0.5 - k * 0.3, hall - 0.5 - k * 0.3, y, 1.5,
                   "lacquer" if k % 2 == 0 else "wall", windows=3, door=(k == 0), band="gold")
        sh.cut(2)
    for k in range(3):
        y = sh.cone(0, 2.0, hall + 1.2 - k * 0.9, hall - 0.9 - k * 0.9, y, 1.0, "roof", sides=4, rot=math.pi / 4)
        y = sh.box(0, 2.0, max(0.6, hall - 1.5 - k * 0.9), max(0.6, hall - 1.5 - k * 0.9), y, 1.0, "lacquer")
        sh.cut(2)
    y = sh.cone(0, 2.0, hall - 1.0, 0.3, y, 2.5, "roof", sides=4, rot=math.pi / 4)
    sh.spire(0, 2.0, y, 1.0, "gold", 0.4)
    sh.cut()
    return sh


SHAPES = {
    "school": school, "windmill": windmill, "pisa": pisa, "chichen_itza": chichen_itza,
    "temple_of_heaven": temple_of_heaven, "parthenon": parthenon, "opera": opera,
    "taj_mahal": taj_mahal, "taj_mahal_small": lambda s: taj_mahal(s, small=True), "eiffel": eiffel,
    "moscow": moscow, "london": london, "building5": building5, "building6": building6, "building7": building7,
}
