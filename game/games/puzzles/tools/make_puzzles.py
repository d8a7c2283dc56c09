#!/usr/bin/env python3
"""Draws the art of the puzzles and the make-a-friend games (assets/sprites/puzzles/), their menu tiles, and
writes their fifteen scenes (assets/scenes/Puzzle*.json, Make*.json) and spoken introductions (the "Voices"
table of every language). Rerun after changing any of them.

Art: 100 viewBox units per world unit. The SVG loader knows no clipping, so the pieces are cut here: a
picture is a list of flat primitives (filled polygons and stroked polylines); a piece is every primitive
clipped to its knobbed cell. The cell's outline is cut into triangles and each primitive is clipped to each
triangle (convex), so a piece draws exactly the part of the picture inside its outline. The slot on the board
is the same outline, faint."""
import math
import pathlib
import random
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[4] / "tools" / "scenegen"))
import scenegen  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parents[4]
SPRITES = ROOT / "assets" / "sprites" / "puzzles"
TILES = ROOT / "assets" / "sprites" / "tiles" / "games"
INK = "#5A2340"

# The play area: board, spots, drags and the hint's travel stay inside it on every screen.
PLAY_AREA = (-5.1, -3.9, 5.1, 3.9)
BACKDROP = (18, 10)


def svg(w, h, body, x0=0, y0=0):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{x0:.1f} {y0:.1f} {w:.1f} {h:.1f}" '
            f'width="{w:.0f}" height="{h:.0f}">{body}</svg>\n')


def write(name, text):
    SPRITES.mkdir(parents=True, exist_ok=True)
    (SPRITES / f"{name}.svg").write_text(text)


# --- flat primitives ----------------------------------------------------------------------------------------
# ("poly", points, fill) and ("line", points, colour, width, closed). Points are (x, y), y down.
def fmt(points):
    return " ".join(f"{x:.1f} {y:.1f}" for x, y in points)


def render(prims):
    out = []
    for p in prims:
        if p[0] == "poly":
            if len(p[1]) >= 3:
                out.append(f'<path d="M{fmt(p[1])} Z" fill="{p[2]}"/>')
        else:
            _, pts, colour, width, closed = p
            if len(pts) >= 2:
                out.append(f'<path d="M{fmt(pts)}{" Z" if closed else ""}" fill="none" stroke="{colour}" '
                           f'stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"/>')
    return "".join(out)


def ellipse_pts(cx, cy, rx, ry, rot=0, n=40, a0=0, a1=360):
    c, s = math.cos(math.radians(rot)), math.sin(math.radians(rot))
    pts = []
    steps = max(2, int(n * abs(a1 - a0) / 360))
    for i in range(steps + (0 if a1 - a0 == 360 else 1)):
        a = math.radians(a0 + (a1 - a0) * i / steps)
        x, y = rx * math.cos(a), ry * math.sin(a)
        pts.append((cx + x * c - y * s, cy + x * s + y * c))
    return pts


def shape(pts, fill, outline=6):
    """A filled shape with the ink outline every sprite has."""
    prims = [("poly", pts, fill)]
    if outline:
        prims.append(("line", pts, INK, outline, True))
    return prims


def ellipse(cx, cy, rx, ry, fill, rot=0, outline=6):
    return shape(ellipse_pts(cx, cy, rx, ry, rot), fill, outline)


def circle(cx, cy, r, fill, outline=6):
    return ellipse(cx, cy, r, r, fill, 0, outline)


def bezier(p0, p1, p2, p3=None, n=12):
    pts = []
    for i in range(1, n + 1):
        t = i / n
        if p3 is None:
            x = (1 - t) ** 2 * p0[0] + 2 * (1 - t) * t * p1[0] + t * t * p2[0]
            y = (1 - t) ** 2 * p0[1] + 2 * (1 - t) * t * p1[1] + t * t * p2[1]
        else:
            x = (1 - t) ** 3 * p0[0] + 3 * (1 - t) ** 2 * t * p1[0] + 3 * (1 - t) * t * t * p2[0] + t ** 3 * p3[0]
            y = (1 - t) ** 3 * p0[1] + 3 * (1 - t) ** 2 * t * p1[1] + 3 * (1 - t) * t * t * p2[1] + t ** 3 * p3[1]
        pts.append((x, y))
    return pts


def path(start, *segments):
    """Points of a path: each segment is (x, y) for a line or ((cx, cy), (x, y)) for a curve."""
    pts = [start]
    for seg in segments:
        if isinstance(seg[0], tuple):
            pts += bezier(pts[-1], *seg)
        else:
            pts.append(seg)
    return pts


def rounded_rect(x, y, w, h, r):
    pts = []
    for cx, cy, a0 in ((x + w - r, y + r, -90), (x + w - r, y + h - r, 0), (x + r, y + h - r, 90), (x + r, y + r, 180)):
        pts += ellipse_pts(cx, cy, r, r, 0, 24, a0, a0 + 90)
    return pts


def line(pts, colour=INK, width=6, closed=False):
    return [("line", pts, colour, width, closed)]


def moved(prims, dx, dy, k=1.0, flip=False):
    out = []
    for p in prims:
        f = (lambda q: (dx + (-q[0] if flip else q[0]) * k, dy + q[1] * k))
        if p[0] == "poly":
            out.append(("poly", [f(q) for q in p[1]], p[2]))
        else:
            out.append(("line", [f(q) for q in p[1]], p[2], p[3] * k, p[4]))
    return out


# --- clipping -----------------------------------------------------------------------------------------------
def area(pts):
    return sum(pts[i][0] * pts[(i + 1) % len(pts)][1] - pts[(i + 1) % len(pts)][0] * pts[i][1]
               for i in range(len(pts))) / 2


def cross(o, a, b):
    return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])


def triangulate(poly):
    """Ear clipping of a simple polygon; triangles as point triples."""
    pts = list(poly)
    if area(pts) < 0:
        pts.reverse()
    tris = []
    guard = 0
    while len(pts) > 3 and guard < 10000:
        guard += 1
        n = len(pts)
        for i in range(n):
            a, b, c = pts[i - 1], pts[i], pts[(i + 1) % n]
            if cross(a, b, c) <= 1e-9:
                continue
            if any(cross(a, b, p) >= 0 and cross(b, c, p) >= 0 and cross(c, a, p) >= 0
                   for p in pts if p not in (a, b, c)):
                continue
            tris.append((a, b, c))
            del pts[i]
            break
        else:
            raise SystemExit("make_puzzles: a piece outline could not be cut into triangles")
    tris.append(tuple(pts))
    return tris


def clip_polygon(subject, convex):
    """Sutherland-Hodgman: `subject` clipped to the counter-clockwise (in y-up terms) convex polygon."""
    out = list(subject)
    n = len(convex)
    for i in range(n):
        a, b = convex[i], convex[(i + 1) % n]
        inp, out = out, []
        if not inp:
            break
        inside = lambda p: cross(a, b, p) >= 0  # noqa: E731
        for j in range(len(inp)):
            p, q = inp[j - 1], inp[j]
            if inside(q):
                if not inside(p):
                    out.append(intersect(p, q, a, b))
                out.append(q)
            elif inside(p):
                out.append(intersect(p, q, a, b))
    return out


def intersect(p, q, a, b):
    d1, d2 = cross(a, b, p), cross(a, b, q)
    t = d1 / (d1 - d2) if d1 != d2 else 0
    return (p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t)


def clip_segment(p, q, convex):
    t0, t1 = 0.0, 1.0
    n = len(convex)
    for i in range(n):
        a, b = convex[i], convex[(i + 1) % n]
        dp, dq = cross(a, b, p), cross(a, b, q)
        if dp < 0 and dq < 0:
            return None
        if dp < 0 or dq < 0:
            t = dp / (dp - dq)
            if dp < 0:
                t0 = max(t0, t)
            else:
                t1 = min(t1, t)
    if t0 >= t1:
        return None
    lerp = lambda t: (p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t)  # noqa: E731
    return lerp(t0), lerp(t1)


def bbox(pts):
    xs, ys = [p[0] for p in pts], [p[1] for p in pts]
    return min(xs), min(ys), max(xs), max(ys)


def overlaps(b1, b2, pad=0):
    return b1[0] - pad <= b2[2] and b2[0] - pad <= b1[2] and b1[1] - pad <= b2[3] and b2[1] - pad <= b1[3]


def convex(poly):
    n = len(poly)
    return all(cross(poly[i - 1], poly[i], poly[(i + 1) % n]) >= -1e-9 for i in range(n))


def merge_convex(tris):
    """Hertel-Mehlhorn: neighbouring pieces that share an edge are joined while the union stays convex, so a
    primitive is cut into a few fragments, not one per triangle."""
    pieces = [list(t) for t in tris]
    merged = True
    while merged:
        merged = False
        for i in range(len(pieces)):
            for j in range(i + 1, len(pieces)):
                a, b = pieces[i], pieces[j]
                for k in range(len(a)):
                    p, q = a[k], a[(k + 1) % len(a)]
                    if q in b and b[(b.index(q) + 1) % len(b)] == p:
                        # a: ... p q ...; b: ... q p ...: walk a from q round to p, then b from p round to q.
                        bi = b.index(p)
                        union = a[(k + 1):] + a[:k + 1]  # starts at q, ends at p
                        rest = b[bi + 1:] + b[:bi]  # after p, up to before p... excluding p
                        rest = [v for v in rest if v != q]
                        candidate = union + rest
                        if convex(candidate):
                            pieces[i] = candidate
                            del pieces[j]
                            merged = True
                            break
                if merged:
                    break
            if merged:
                break
    return pieces


def offset(poly, d):
    """The convex polygon pushed outwards by `d` at every edge (a sharp corner moves at most 3 d): the
    fragments of a piece overlap a hair, so smoothing leaves no seam between them."""
    n = len(poly)
    out = []
    for i in range(n):
        a, b, c = poly[i - 1], poly[i], poly[(i + 1) % n]
        normals = []
        for p, q in ((a, b), (b, c)):
            length = math.hypot(q[0] - p[0], q[1] - p[1]) or 1
            # Outwards for these (positive-area) polygons.
            normals.append(((q[1] - p[1]) / length, -(q[0] - p[0]) / length))
        nx, ny = normals[0][0] + normals[1][0], normals[0][1] + normals[1][1]
        length = math.hypot(nx, ny) or 1
        dot = max(0.34, (nx * normals[0][0] + ny * normals[0][1]) / length)
        k = d / dot
        out.append((b[0] + nx / length * k, b[1] + ny / length * k))
    return out


def clip(prims, outline, seams=False):
    """Every primitive's part inside `outline`; with `seams` the cut fills overlap a hair (see offset)."""
    pieces = merge_convex([t if area(t) > 0 else t[::-1] for t in triangulate(outline)])
    grown = [offset(c, 0.7) for c in pieces] if seams else pieces
    out = []
    for p in prims:
        pb = bbox(p[1])
        for piece, fill_piece in zip(pieces, grown):
            if not overlaps(pb, bbox(piece), 8):
                continue
            if p[0] == "poly":
                part = clip_polygon(p[1], fill_piece)
                if len(part) >= 3 and abs(area(part)) > 0.5:
                    out.append(("poly", part, p[2]))
                continue
            _, pts, colour, width, closed = p
            ring = pts + [pts[0]] if closed else pts
            # Neighbouring segments inside the same piece stay one stroke.
            run = []
            for a, b in zip(ring, ring[1:]):
                seg = clip_segment(a, b, piece)
                if seg and run and math.dist(run[-1], seg[0]) < 1e-6:
                    run.append(seg[1])
                    continue
                if len(run) >= 2:
                    out.append(("line", run, colour, width, False))
                run = list(seg) if seg else []
            if len(run) >= 2:
                out.append(("line", run, colour, width, False))
    return out


# --- knobbed cells ------------------------------------------------------------------------------------------
KNOB = 0.25  # how far a knob reaches beyond its edge, as a share of the cell


def edge(p0, p1, sign):
    """Points from p0 (excluded) to p1 (included); sign +1 puts the knob on the left of p0->p1 in y-down terms
    (outward for a clockwise cell), -1 inward, 0 straight."""
    (x0, y0), (x1, y1) = p0, p1
    length = math.hypot(x1 - x0, y1 - y0)
    ux, uy = (x1 - x0) / length, (y1 - y0) / length
    nx, ny = uy, -ux  # the left normal in y-down coordinates: outward for a clockwise walk

    def at(u, v):
        return (x0 + ux * u * length + nx * v * length * sign, y0 + uy * u * length + ny * v * length * sign)
    if sign == 0:
        return [p1]
    pts = [at(0.38, 0)]
    cu, cv, r = 0.5, 0.14, 0.11
    for i in range(21):
        a = math.radians(235 - 290 * i / 20)
        pts.append(at(cu + r * math.cos(a), cv + r * math.sin(a)))
    pts.append(at(0.62, 0))
    pts.append(p1)
    return pts


def cell_outline(x0, y0, w, h, signs):
    """Clockwise (y down) outline of a cell; signs for top, right, bottom, left."""
    corners = [(x0, y0), (x0 + w, y0), (x0 + w, y0 + h), (x0, y0 + h)]
    pts = [corners[0]]
    for i in range(4):
        pts += edge(corners[i], corners[(i + 1) % 4], signs[i])
    pts.pop()  # back at the first corner
    return pts


def cut(cols, rows, size, seed):
    """Knob signs per cell: each inner edge once out for one side and in for the other."""
    rnd = random.Random(seed)
    horizontal = {(c, r): rnd.choice((1, -1)) for c in range(cols) for r in range(1, rows)}  # edge above row r
    vertical = {(c, r): rnd.choice((1, -1)) for c in range(1, cols) for r in range(rows)}  # edge left of col c
    cells = []
    w, h = size[0] / cols, size[1] / rows
    for r in range(rows):
        for c in range(cols):
            top = -horizontal[(c, r)] if r > 0 else 0
            bottom = horizontal[(c, r + 1)] if r < rows - 1 else 0
            left = -vertical[(c, r)] if c > 0 else 0
            right = vertical[(c + 1, r)] if c < cols - 1 else 0
            cells.append((c, r, cell_outline(c * w, r * h, w, h, (top, right, bottom, left))))
    return cells, w, h


# --- picture elements (primitives, centred on (0, 0)) ------------------------------------------------------
def sun(k=1.0):
    prims = []
    for i in range(12):
        a = math.radians(30 * i)
        tip = (96 * math.cos(a), 96 * math.sin(a))
        l, r = (66 * math.cos(a - 0.2), 66 * math.sin(a - 0.2)), (66 * math.cos(a + 0.2), 66 * math.sin(a + 0.2))
        prims += shape([l, tip, r], "#FFB347", 5)
    prims += circle(0, 0, 68, "#FFD93D")
    prims += circle(-24, -14, 9, INK, 0) + circle(24, -14, 9, INK, 0)
    prims += circle(-40, 12, 10, "#FF8A7A", 0) + circle(40, 12, 10, "#FF8A7A", 0)
    prims += line(path((-30, 14), ((0, 46), (30, 14))), INK, 8)
    return moved(prims, 0, 0, k)


def cloud(k=1.0):
    prims = []
    for cx, cy, r in ((-40, 8, 28), (0, -10, 38), (42, 6, 30)):
        prims += circle(cx, cy, r, "#FFFFFF", 5)
    prims += [("poly", rounded_rect(-62, 4, 126, 30, 14), "#FFFFFF")]
    return moved(prims, 0, 0, k)


def waves(y, w, colour="#2F9BD6"):
    pts = [(0, y)]
    for i in range(8):
        x = w * i / 8
        pts += bezier(pts[-1], (x + w / 16, y - 18), (x + w / 8, y), None, 6)
    return shape(pts + [(w, 9999), (0, 9999)], colour, 0) + line(pts, "#FFFFFF", 6)


def boat(hull="#EB3B3B", sail="#FFFFFF", k=1.0):
    prims = shape([(-120, 0), (120, 0), (86, 52), (-86, 52)], hull)
    prims += line([(-104, 18), (104, 18)], "#FFFFFF", 7)
    prims += shape([(-6, -10), (-6, -190), (6, -190), (6, -10)], "#8B5A2B", 4)
    prims += shape(path((14, -184), ((80, -110), (96, -16)), (14, -16)), sail)
    prims += shape(path((-14, -150), ((-60, -90), (-84, -20)), (-14, -20)), "#FFF4E0")
    prims += shape([(6, -190), (56, -176), (6, -162)], "#FFD93D", 4)
    return moved(prims, 0, 0, k)


def fish(colour="#FF9F45", k=1.0, flip=False):
    prims = shape([(38, 0), (70, -26), (66, 26)], colour)
    prims += ellipse(0, 0, 46, 30, colour)
    prims += circle(-24, -6, 8, "#FFFFFF", 4) + circle(-26, -6, 4, INK, 0)
    return moved(prims, 0, 0, k, flip)


def starfish(colour="#FF6B6B", k=1.0):
    pts = []
    for i in range(10):
        r = 62 if i % 2 == 0 else 26
        a = math.radians(-90 + 36 * i)
        pts.append((r * math.cos(a), r * math.sin(a)))
    prims = shape(pts, colour)
    prims += circle(-9, -4, 5, INK, 0) + circle(9, -4, 5, INK, 0)
    prims += line(path((-8, 10), ((0, 17), (8, 10))), INK, 4)
    return moved(prims, 0, 0, k)


def turtle(k=1.0, flip=False):
    prims = []
    for x, y in ((-50, -34), (50, -34), (-54, 34), (54, 34)):
        prims += ellipse(x, y, 26, 14, "#8BD17C", 35 if x * y > 0 else -35)
    prims += ellipse(-92, 0, 34, 26, "#8BD17C")
    prims += circle(-104, -8, 6, INK, 0)
    prims += line(path((-112, 10), ((-100, 18), (-90, 10))), INK, 4)
    prims += ellipse(0, 0, 70, 52, "#3FA34D")
    for x, y in ((0, 0), (-34, -18), (34, -18), (-34, 20), (34, 20)):
        prims += ellipse(x, y, 16, 13, "#6BCB77", 0, 4)
    return moved(prims, 0, 0, k, flip)


def coral(colour="#FF7F9F", k=1.0):
    prims = []
    for x, h in ((-30, 90), (0, 130), (30, 100)):
        prims += shape(rounded_rect(x - 11, -h, 22, h, 10), colour, 5)
        prims += circle(x, -h, 14, colour, 5)
    return moved(prims, 0, 0, k)


def kelp(k=1.0):
    pts = path((0, 0), ((-26, -50), (0, -100)), ((26, -150), (0, -200)), ((40, -150), (14, -100)), ((-10, -50), (16, 0)))
    return moved(shape(pts, "#4CC38A", 5), 0, 0, k)


def rock(colour="#9AA5B1", k=1.0):
    return moved(shape(path((-60, 24), ((-56, -24), (-10, -30)), ((40, -36), (60, 24))), colour), 0, 0, k)


def bubble(r):
    return circle(0, 0, r, "#BFEFFF", 3) + circle(-r * 0.35, -r * 0.35, r * 0.25, "#FFFFFF", 0)


def puffer(k=1.0):
    prims = []
    for i in range(16):
        a = math.radians(22.5 * i)
        tip = (92 * math.cos(a), 92 * math.sin(a))
        l, r = (70 * math.cos(a - 0.12), 70 * math.sin(a - 0.12)), (70 * math.cos(a + 0.12), 70 * math.sin(a + 0.12))
        prims += shape([l, tip, r], "#E0A030", 4)
    prims += shape([(70, 0), (110, -30), (110, 30)], "#FFC94D")
    prims += circle(0, 0, 76, "#FFD25A")
    prims += ellipse(0, 30, 54, 32, "#FFF1C1", 0, 0)
    prims += circle(-26, -18, 16, "#FFFFFF", 4) + circle(-30, -18, 8, INK, 0)
    prims += circle(22, -22, 14, "#FFFFFF", 4) + circle(18, -22, 7, INK, 0)
    prims += ellipse(-4, 16, 12, 9, "#FF7A7A", 0, 4)
    return moved(prims, 0, 0, k)


def seahorse(colour="#FF8AC8", k=1.0, flip=False):
    body = path((0, -90), ((46, -96), (40, -50)), ((34, -20), (10, 0)), ((40, 30), (20, 70)),
                ((4, 100), (-20, 84)), ((-34, 70), (-8, 64)), ((10, 50), (-10, 20)), ((-30, -10), (-20, -50)),
                ((-40, -70), (-70, -66)), ((-64, -90), (0, -90)))
    prims = shape(body, colour)
    prims += shape([(-10, -40), (-40, -20), (-16, 0)], "#FFC2E2", 4)
    prims += circle(8, -70, 7, INK, 0)
    return moved(prims, 0, 0, k, flip)


def temple(k=1.0):
    prims = shape(rounded_rect(-150, 40, 300, 22, 6), "#E9E1C9")
    prims += shape(rounded_rect(-170, 60, 340, 22, 6), "#E9E1C9")
    for x in (-96, -32, 32, 96):
        prims += shape(rounded_rect(x - 16, -70, 32, 110, 4), "#F4EBD3", 5)
    prims += shape(rounded_rect(-130, -92, 260, 22, 6), "#E9E1C9")
    prims += shape([(-130, -92), (0, -150), (130, -92)], "#C9A66B")
    return moved(prims, 0, 0, k)


def dome(k=1.0):
    prims = shape(ellipse_pts(0, 30, 62, 62, 0, 40, 180, 360), "#7FD8C8")
    prims += shape(rounded_rect(-70, 28, 140, 16, 6), "#E9E1C9", 5)
    prims += circle(0, -40, 8, "#FFD93D", 4)
    return moved(prims, 0, 0, k)


def wreck(k=1.0):
    prims = shape(path((-200, 60), (-170, -40), (150, -70), (210, 40), ((0, 90), (-200, 60))), "#8B5A2B")
    prims += line([(-180, 10), (190, -10)], "#5A3A1A", 6) + line([(-190, 38), (200, 20)], "#5A3A1A", 6)
    prims += shape([(-26, -50), (-46, -190), (-34, -190), (-14, -50)], "#A0703A", 4)
    prims += shape([(-38, -180), (40, -150), (-30, -120)], "#E9E1C9", 5)
    for x, y in ((-100, 14), (0, 6), (100, -2)):
        prims += circle(x, y, 16, "#8FD3F4", 5)
    return moved(prims, 0, 0, k)


def octopus(colour="#C780FA", k=1.0):
    prims = []
    for x in (-36, -12, 12, 36):
        prims += line(path((x, 10), ((x + 12, 44), (x - 8, 64))), INK, 16)
        prims += line(path((x, 10), ((x + 12, 44), (x - 8, 64))), colour, 9)
    prims += ellipse(0, -10, 44, 40, colour)
    prims += circle(-15, -14, 7, INK, 0) + circle(15, -14, 7, INK, 0)
    prims += line(path((-8, 6), ((0, 12), (8, 6))), INK, 4)
    return moved(prims, 0, 0, k)


def chest(k=1.0):
    prims = shape(path((-40, -6), ((0, -44), (40, -6))), "#B5651D", 5)
    prims += shape(rounded_rect(-40, -6, 80, 44, 6), "#C97A2B", 5)
    prims += shape(rounded_rect(-8, -10, 16, 20, 3), "#FFD93D", 4)
    return moved(prims, 0, 0, k)


# --- pictures -----------------------------------------------------------------------------------------------
GROUNDS = {"sea": ("#5CC8E8", "#FFE2A0", 0.8), "sky": ("#9EE6FF", "#2F9BD6", 0.66),
           "deep": ("#3FA7D6", "#E9D29A", 0.82)}


def ground(kind, w, h):
    top, bottom, line_at = GROUNDS[kind]
    y = h * line_at
    prims = [("poly", [(0, 0), (w, 0), (w, h), (0, h)], top)]
    pts = [(0, y)]
    for i in range(4):
        x = w * i / 4
        pts += bezier(pts[-1], (x + w / 8, y - 16), (x + w / 4, y), None, 8)
    prims.append(("poly", pts + [(w, h), (0, h)], bottom))
    return prims


def at(x, y, prims):
    return moved(prims, x, y)


PICTURES = {
    # game: (columns, rows, size in viewBox units, ground, [(x, y, element)] as shares of the size)
    "PuzzleSun": (2, 2, (520, 520), "sky", [
        (0.22, 0.2, cloud(0.9)), (0.78, 0.14, cloud(0.7)), (0.5, 0.42, sun(1.45)),
        (0.28, 0.86, fish("#FFD93D", 0.6)), (0.74, 0.9, fish("#FF9F45", 0.5, True))]),
    "PuzzleBoat": (2, 2, (520, 520), "sky", [
        (0.2, 0.16, cloud(0.8)), (0.84, 0.3, sun(0.5)), (0.5, 0.62, boat("#EB3B3B", "#FFFFFF", 1.3)),
        (0.3, 0.9, fish("#FFD93D", 0.5))]),
    "PuzzleTurtles": (3, 2, (600, 400), "sea", [
        (0.1, 0.86, kelp(0.9)), (0.92, 0.88, coral("#FF7F9F", 0.9)), (0.45, 0.42, turtle(1.6)),
        (0.2, 0.84, turtle(0.55, True)), (0.66, 0.86, turtle(0.5)), (0.84, 0.66, turtle(0.45, True)),
        (0.82, 0.16, bubble(14)), (0.9, 0.3, bubble(9))]),
    "PuzzleSea": (3, 2, (600, 400), "sea", [
        (0.08, 0.88, kelp(1.0)), (0.28, 0.9, coral("#FF7F9F", 1.0)), (0.72, 0.9, coral("#C780FA", 0.9)),
        (0.92, 0.88, kelp(0.8)), (0.5, 0.8, starfish("#FFD93D", 1.1)), (0.3, 0.3, fish("#FF9F45", 1.0)),
        (0.72, 0.42, fish("#6BCB77", 0.8, True)), (0.6, 0.12, bubble(12)), (0.86, 0.2, starfish("#FF6B6B", 0.6))]),
    "PuzzlePuffaldo": (3, 2, (600, 400), "sea", [
        (0.08, 0.88, kelp(0.9)), (0.88, 0.9, coral("#FF7F9F", 0.8)), (0.5, 0.48, puffer(1.55)),
        (0.14, 0.2, bubble(14)), (0.86, 0.26, bubble(10)), (0.2, 0.86, rock("#9AA5B1", 0.8))]),
    "PuzzleSeahorses": (3, 2, (600, 400), "sea", [
        (0.08, 0.88, kelp(1.0)), (0.92, 0.88, kelp(0.9)), (0.32, 0.5, seahorse("#FF8AC8", 1.5)),
        (0.7, 0.52, seahorse("#FFB347", 1.3, True)), (0.5, 0.88, starfish("#FF6B6B", 0.5)),
        (0.5, 0.16, bubble(12))]),
    "PuzzleAtlantid": (3, 3, (540, 540), "deep", [
        (0.5, 0.62, temple(1.3)), (0.5, 0.2, dome(0.9)), (0.1, 0.86, kelp(1.0)), (0.9, 0.86, kelp(0.9)),
        (0.18, 0.2, fish("#FFD93D", 0.6)), (0.82, 0.28, fish("#FF9F45", 0.6, True)), (0.5, 0.92, starfish("#FF6B6B", 0.5))]),
    "PuzzleWreck": (3, 3, (540, 540), "deep", [
        (0.5, 0.62, wreck(1.1)), (0.22, 0.22, octopus("#FF8AC8", 1.3)), (0.78, 0.86, chest(1.0)),
        (0.8, 0.2, fish("#FFD93D", 0.6, True)), (0.1, 0.88, kelp(0.9)), (0.5, 0.12, bubble(10))]),
}
GAMES = list(PICTURES)
# Board left, spots right, by the number of columns; the 3x3 pictures zoom to 1.25 times at the centre once whole.
BOARD_AT = {2: (-2.1, 0.0), 3: (-2.0, 0.0)}
SPOTS = {2: [(3.25, 1.85), (3.25, -1.85)], 3: [(3.45, 2.55), (3.45, 0.0), (3.45, -2.55)]}


def picture_prims(game):
    cols, rows, (w, h), kind, elements = PICTURES[game]
    prims = ground(kind, w, h)
    for fx, fy, element in elements:
        prims += at(fx * w, fy * h, element)
    # Anything drawn past the picture's edge is cut off with the frame (only what crosses it is cut).
    frame = [(0, 0), (w, 0), (w, h), (0, h)]
    def within(p):
        x0, y0, x1, y1 = bbox(p[1])
        return x0 >= 0 and y0 >= 0 and x1 <= w and y1 <= h
    prims = [q for p in prims for q in ([p] if within(p) else clip([p], frame))]
    return prims + line(frame, INK, 10, True)


def piece_art(game):
    """Writes the picture, each piece and its slot; returns [(tag, centre in world units)] and sizes."""
    cols, rows, (w, h), _, _ = PICTURES[game]
    prims = picture_prims(game)
    write(f"{game}-picture", svg(w, h, render(prims)))
    cells, cw, ch = cut(cols, rows, (w, h), game)
    pad = KNOB * max(cw, ch) + 8
    pieces = []
    for i, (c, r, outline) in enumerate(cells):
        x0, y0 = c * cw - pad, r * ch - pad
        vw, vh = cw + 2 * pad, ch + 2 * pad
        body = render(clip(prims, outline, seams=True)) + render(line(outline, INK, 5, True))
        write(f"{game}-piece{i + 1}", svg(vw, vh, body, x0, y0))
        slot = (f'<path d="M{fmt(outline)} Z" fill="#FFFFFF" fill-opacity="0.22" stroke="{INK}" '
                f'stroke-opacity="0.35" stroke-width="5" stroke-linejoin="round"/>')
        write(f"{game}-slot{i + 1}", svg(vw, vh, slot, x0, y0))
        centre = ((c + 0.5) * cw - w / 2, (r + 0.5) * ch - h / 2)
        pieces.append((f"Tag{i + 1}", centre))
    return pieces, (cw / 100, ch / 100)


def board_svg(w, h):
    m = 26
    return svg(w + 2 * m, h + 2 * m, render(shape(rounded_rect(0, 0, w + 2 * m, h + 2 * m, 36), "#1B5E86", 8)) +
               render([("poly", [(m, m), (w + m, m), (w + m, h + m), (m, h + m)], "#2C7FB0")]))


# --- tiles --------------------------------------------------------------------------------------------------
def tile_svg(inner):
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 300 300" width="300" height="300">'
            '<defs><linearGradient id="bg" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#CCE9FF"/>'
            '<stop offset="1" stop-color="#8FD0FF"/></linearGradient></defs>'
            '<rect x="10" y="14" width="280" height="280" rx="56" fill="#557C99"/>'
            f'<rect x="10" y="8" width="280" height="280" rx="56" fill="url(#bg)" stroke="{INK}" stroke-width="8" '
            'stroke-linejoin="round"/><ellipse cx="150" cy="46" rx="100" ry="20" fill="#FFFFFF" opacity="0.3"/>'
            f"{inner}</svg>\n")


def write_tile(game, prims):
    TILES.mkdir(parents=True, exist_ok=True)
    (TILES / f"{game}.svg").write_text(tile_svg(render(prims)))


def fit(prims, box=(40, 40, 220, 220)):
    """`prims` scaled and moved to fill `box` (x, y, width, height), centred."""
    x0, y0, x1, y1 = bbox([q for p in prims for q in p[1]])
    k = min(box[2] / (x1 - x0), box[3] / (y1 - y0))
    return moved(moved(prims, -(x0 + x1) / 2, -(y0 + y1) / 2), box[0] + box[2] / 2, box[1] + box[3] / 2, k)


def puzzle_tile(game):
    # The picture with one piece lifted out of its corner: a puzzle at a glance.
    cols, rows, (w, h), _, _ = PICTURES[game]
    prims = picture_prims(game)
    cells, _, _ = cut(cols, rows, (w, h), game)
    last = cells[-1][2]
    lifted = moved(clip(prims, last, seams=True) + line(last, INK, 5, True), 22, 18)
    hole = [("poly", last, "#1B5E86")]
    TILES.mkdir(parents=True, exist_ok=True)
    (TILES / f"{game}.svg").write_text(tile_svg(render(fit(prims + hole + lifted, (38, 44, 224, 214)))))


# --- make a friend ------------------------------------------------------------------------------------------
# figure: (steps, each a list of parts (name, primitives)), drawn about (0, 0), y down, viewBox units.
def eyes(dx, y, r=11):
    return circle(-dx, y, r, "#FFFFFF", 4) + circle(-dx + 2, y, r * 0.5, INK, 0) + \
        circle(dx, y, r, "#FFFFFF", 4) + circle(dx + 2, y, r * 0.5, INK, 0)


def pair(prims_left, dx):
    return moved(prims_left, -dx, 0) + moved(prims_left, dx, 0, 1, True)


FIGURES = {
    "MakeATurtle": [
        [("shell", ellipse(0, 0, 120, 86, "#3FA34D") +
          sum((ellipse(x, y, 26, 20, "#6BCB77", 0, 4) for x, y in ((0, 0), (-56, -30), (56, -30), (-56, 32), (56, 32))), []))],
        [("head", moved(ellipse(0, 0, 46, 36, "#8BD17C"), -160, -20)),
         ("tail", moved(shape([(0, -14), (46, 0), (0, 14)], "#8BD17C"), 116, 6))],
        [("legs", ellipse(-84, -72, 36, 20, "#8BD17C", -35) + ellipse(84, -72, 36, 20, "#8BD17C", 35) +
          ellipse(-84, 72, 36, 20, "#8BD17C", 35) + ellipse(84, 72, 36, 20, "#8BD17C", -35))],
        [("eyes", moved(circle(0, 0, 10, "#FFFFFF", 4) + circle(-2, 0, 5, INK, 0), -176, -30) +
          moved(circle(0, 0, 10, "#FFFFFF", 4) + circle(-2, 0, 5, INK, 0), -150, -34))],
    ],
    "MakeABoat": [
        [("hull", shape([(-190, 40), (190, 40), (140, 120), (-140, 120)], "#3D7DD8") + line([(-170, 70), (170, 70)], "#FFFFFF", 8))],
        [("cabin", shape(rounded_rect(-110, -30, 110, 70, 10), "#FFD93D") + circle(-55, 4, 14, "#8FD3F4", 5)),
         ("mast", shape(rounded_rect(40, -250, 16, 290, 6), "#8B5A2B", 5))],
        [("sail", shape(path((62, -240), ((170, -130), (180, 16)), (62, 16)), "#FFFFFF")),
         ("flag", shape([(48, -250), (48, -300), (118, -275)], "#EB3B3B", 5))],
    ],
    "MakeASnowman": [
        [("bottom", circle(0, 120, 110, "#FFFFFF")), ("middle", circle(0, -40, 80, "#FFFFFF")),
         ("top", circle(0, -170, 60, "#FFFFFF"))],
        [("hat", shape(rounded_rect(-44, -300, 88, 70, 8), "#3A3A5A") + shape(rounded_rect(-70, -240, 140, 16, 6), "#3A3A5A")),
         ("scarf", shape(rounded_rect(-76, -118, 152, 30, 14), "#EB3B3B") + shape(rounded_rect(30, -100, 30, 76, 10), "#EB3B3B"))],
        [("eyes", circle(-22, -186, 9, INK, 0) + circle(22, -186, 9, INK, 0)),
         ("carrot", shape([(-4, -172), (70, -158), (-4, -148)], "#FF8A3D", 5))],
    ],
    "MakeSelka": [
        [("body", ellipse(0, 20, 160, 80, "#B8C7D9") + ellipse(-10, 46, 100, 40, "#DDE6F0", 0, 0))],
        [("head", circle(-170, -40, 62, "#B8C7D9")),
         ("tail", shape([(150, 30), (230, -20), (226, 24), (230, 70)], "#9AA9BC"))],
        [("flippers", shape(path((-60, 70), ((-110, 130), (-40, 140)), (-20, 90)), "#9AA9BC") +
          shape(path((60, 76), ((40, 136), (110, 132)), (90, 86)), "#9AA9BC"))],
        [("eyes", moved(eyes(22, 0, 12), -176, -56)),
         ("whiskers", moved(line([(-40, 0), (-4, 6)], INK, 4) + line([(-40, 14), (-4, 12)], INK, 4) +
                            line([(40, 0), (4, 6)], INK, 4) + line([(40, 14), (4, 12)], INK, 4) +
                            ellipse(0, 0, 12, 9, INK, 0, 0), -176, -18))],
    ],
    "MakeLunea": [
        [("bell", shape(ellipse_pts(0, 0, 150, 120, 0, 48, 180, 360), "#C9B8FF") +
          sum((circle(x, -56, 16, "#E8DDFF", 0) for x in (-60, 0, 60)), []))],
        [("arms", sum((line(path((x, 0), ((x + 30, 80), (x - 10, 150)), ((x - 40, 210), (x + 10, 260))), INK, 18) +
                       line(path((x, 0), ((x + 30, 80), (x - 10, 150)), ((x - 40, 210), (x + 10, 260))), "#E8DDFF", 10)
                       for x in (-90, -30, 30, 90)), []))],
        [("eyes", eyes(40, -40, 16) + line(path((-20, -6), ((0, 10), (20, -6))), INK, 5))],
    ],
    "MakeQuivelle": [
        [("head", ellipse(0, -60, 130, 110, "#FF8A65"))],
        [("left-arms", sum((line(path((x, 20), ((x - 40, 100), (x - 90, 120)), ((x - 120, 130), (x - 100, 170))), INK, 28) +
                            line(path((x, 20), ((x - 40, 100), (x - 90, 120)), ((x - 120, 130), (x - 100, 170))), "#FF8A65", 18)
                            for x in (-90, -40)), [])),
         ("right-arms", sum((line(path((x, 20), ((x + 40, 100), (x + 90, 120)), ((x + 120, 130), (x + 100, 170))), INK, 28) +
                             line(path((x, 20), ((x + 40, 100), (x + 90, 120)), ((x + 120, 130), (x + 100, 170))), "#FF8A65", 18)
                             for x in (40, 90)), []))],
        [("eyes", eyes(44, -70, 20))],
    ],
    "MakeVantuko": [
        [("body", ellipse(30, 30, 170, 100, "#B07A55"))],
        [("head", circle(-150, -40, 80, "#C48A62") + ellipse(-150, -10, 50, 30, "#E0B08A", 0, 4)),
         ("tail", shape([(190, 40), (270, 0), (260, 50), (270, 100)], "#9A6A48"))],
        [("tusks", shape([(-172, 10), (-164, 90), (-156, 10)], "#FFFFFF", 4) +
          shape([(-144, 10), (-136, 90), (-128, 10)], "#FFFFFF", 4)),
         ("eyes", moved(eyes(26, 0, 11), -150, -80))],
    ],
}
FIGURE_GAMES = ["MakeSelka", "MakeLunea", "MakeQuivelle", "MakeVantuko", "MakeATurtle", "MakeABoat", "MakeASnowman"]
FIGURE_AT = (-1.6, 0.2)  # centre of the figure's shadow, world units
FIGURE_SCALE = 0.9


def part_sprites(game, name, prims):
    """The part and its dashed outline, both on the part's own box; returns the box centre (viewBox units)."""
    pts = [q for p in prims for q in p[1]]
    x0, y0, x1, y1 = bbox(pts)
    m = 16
    x0, y0, x1, y1 = x0 - m, y0 - m, x1 + m, y1 + m
    write(f"{game}-{name}", svg(x1 - x0, y1 - y0, render(prims), x0, y0))
    ghost = []
    for p in prims:
        if p[0] == "poly":
            ghost.append(f'<path d="M{fmt(p[1])} Z" fill="#FFFFFF" fill-opacity="0.25"/>')
    for p in prims:
        closed = p[0] == "poly" or p[4]
        width = 6 if p[0] == "poly" else max(6, p[3] * 0.5)
        ghost.append(f'<path d="M{fmt(p[1])}{" Z" if closed else ""}" fill="none" stroke="#FFFFFF" '
                     f'stroke-width="{width:.0f}" stroke-dasharray="14 10" stroke-linecap="round" stroke-linejoin="round"/>')
    write(f"{game}-{name}-outline", svg(x1 - x0, y1 - y0, "".join(ghost), x0, y0))
    return ((x0 + x1) / 2, (y0 + y1) / 2), (x1 - x0, y1 - y0)


def figure_art(game):
    layout = []
    everything = []
    for step in FIGURES[game]:
        row = []
        for name, prims in step:
            centre, size = part_sprites(game, name, prims)
            row.append((name, centre, size))
            everything += prims
        layout.append(row)
    write(f"{game}-figure", svg(*figure_box(everything)[2:], render(everything), *figure_box(everything)[:2]))
    write_tile(game, fit(everything))
    return layout, figure_box(everything)


def figure_box(prims):
    x0, y0, x1, y1 = bbox([q for p in prims for q in p[1]])
    return x0 - 16, y0 - 16, x1 - x0 + 32, y1 - y0 + 32


# --- scenes -------------------------------------------------------------------------------------------------
def sprite(name, order, color=None):
    f = {"_sprite": f"puzzles/{name}", "_sortingOrder": order}
    if color:
        f["_color"] = color
    return {"type": "SpriteRenderer", "fields": f}


def write_scene(s, game):
    s.write(scenegen.SCENES / f"{game}.json",
            header=f"{game}: written by game/games/puzzles/tools/make_puzzles.py; edit the script, not this file.")


def base_scene(game, controller, hint_at, frame=False):
    s = scenegen.game_scene(controller, hint_position=hint_at, introduction=f"voices/{game}Intro", area=PLAY_AREA,
                            background_scale=[scenegen.backdrop_scale(*BACKDROP, PLAY_AREA)] * 2)
    if frame:
        # The figures' frame drops in from above and leaves downwards once the friend is whole.
        scenegen.frame(s, "puzzles/frame", scenegen.particles(
            burst=80, color2="#C9B8FF", lifetime=1.2, speed=4, size=0.25, radius=5, duration=0.6, rate=60,
            gravity=0.5, order=40, maximum=300), vertical=True)
        # A vertical frame slides: it has no scale speed.
        s.find("frame")["components"][1]["fields"].pop("_scaleSpeed", None)
    return s


def puzzle_scene(game):
    cols, rows, (w, h), _, _ = PICTURES[game]
    pieces, (cw, ch) = piece_art(game)
    board = BOARD_AT[cols]
    s = base_scene(game, "PuzzleController", list(SPOTS[cols][0]) + [-1])
    write(f"board-{game}", board_svg(w, h))
    s.add("board", "Board", [sprite(f"board-{game}", -5)], transform={"position": list(board) + [0.5]})
    templates = []
    for i, (tag, (px, py)) in enumerate(pieces):
        x, y = round(board[0] + px / 100, 3), round(board[1] - py / 100, 3)
        s.add(f"slot{i + 1}", f"Slot {i + 1}", [sprite(f"{game}-slot{i + 1}", 0),
                                                {"type": "BoxCollider2D", "fields": {"_size": [round(cw * 0.6, 2), round(ch * 0.6, 2)], "_isTrigger": True}}],
              tag=tag, transform={"position": [x, y, 0.3]})
        pid = f"piece{i + 1}"
        s.add(pid, f"Piece {i + 1}", [{"type": "PuzzlePart"},
                                      {"type": "BoxCollider2D", "fields": {"_size": [round(cw * 0.8, 2), round(ch * 0.8, 2)]}}],
              tag=tag, template=True, transform={"position": [0, 0, 0]})
        s.add(f"{pid}-art", "Art", [sprite(f"{game}-piece{i + 1}", 5)], parent=pid)
        templates.append(pid)
    s.add("pieces", "Pieces", [], transform={"position": [0, 0, 0]})
    s.add("full", "FullImage", [sprite(f"{game}-picture", 6)], active=False,
          transform={"position": list(board) + [0.2]})
    f = s.controller_fields
    f["_puzzlePartsParent"] = "pieces"
    f["_puzzlePartsPositions"] = [[x, y, 0] for x, y in SPOTS[cols]]
    f["_puzzleTemplates"] = templates
    f["_help"] = "hint"
    f["_fullImage"] = "full"
    if rows == 3:
        f.update({"_cinematic": True, "_endScale": [1.25, 1.25, 1], "_endPosition": [0, 0, 0.2],
                  "_scaleSpeed": 0.25, "_positionSpeed": 1.5})
    write_scene(s, game)


def figure_scene(game):
    layout, (bx, by, bw, bh) = figure_art(game)
    s = base_scene(game, "MakeSomethingController", [3.4, 0, -1], frame=True)
    if game == "MakeASnowman":
        write("floe", svg(700, 140, render(shape(path((20, 40), ((350, -20), (680, 40)), (640, 120), (60, 120)), "#E8F6FF"))))
        s.add("floe", "IceFloe", [sprite("floe", -3)], transform={"position": [FIGURE_AT[0], -3.05, 0.6]})
        # The snowman's own music says the scene is ready, which lifts the curtain.
        s.add("music", "Music", [{"type": "AudioSource", "fields": {"_clip": "music/winter", "_loop": True, "_volume": 0.5}},
                                 {"type": "MusicController"}])
    k = FIGURE_SCALE

    def world(cx, cy):
        return round(FIGURE_AT[0] + cx / 100 * k, 3), round(FIGURE_AT[1] - cy / 100 * k, 3)
    s.add("parts", "Parts", [], transform={"position": [0, 0, 0]})
    steps = []
    parts_column = 3.4
    tags = iter(range(1, 41))
    for si, row in enumerate(layout):
        shadow, group = f"shadow{si + 1}", f"step{si + 1}"
        s.add(shadow, f"Shadow {si + 1}", [], parent="parts", active=False, transform={"position": [0, 0, 0]})
        s.add(group, f"Step {si + 1}", [], parent="parts", active=False, transform={"position": [0, 0, 0]})
        # The parts of a step wait in a column at the right, spread over the height.
        n = len(row)
        for pi, (name, (cx, cy), (w, h)) in enumerate(row):
            tag = f"Tag{next(tags)}"  # one per part and its outline
            x, y = world(cx, cy)
            collider = {"type": "BoxCollider2D", "fields": {"_size": [round(min(w, 200) / 100 * k * 0.6, 2),
                                                                        round(min(h, 200) / 100 * k * 0.6, 2)],
                                                              "_isTrigger": True}}
            s.add(f"outline-{name}", f"Outline {name}", [sprite(f"{game}-{name}-outline", 1 + si), collider],
                  parent=shadow, tag=tag, transform={"position": [x, y, 0.3], "scale": [k, k]})
            py = round((n - 1) / 2 * 2.4 - pi * 2.4, 3)
            s.add(f"part-{name}", f"Part {name}", [{"type": "MakeSomethingPart"},
                                                  {"type": "BoxCollider2D", "fields": {"_size": [round(min(w, 240) / 100 * k * 0.7, 2),
                                                                                                  round(min(h, 240) / 100 * k * 0.7, 2)]}}],
                  parent=group, tag=tag, transform={"position": [parts_column, py, 0], "scale": [k * 0.8, k * 0.8]})
            s.add(f"part-{name}-art", "Art", [sprite(f"{game}-{name}", 10 + si)], parent=f"part-{name}")
        steps.append({"Shadow": shadow, "Part": group})
    fx, fy = world(bx + bw / 2, by + bh / 2)
    s.add("figure", "Figure", [sprite(f"{game}-figure", 10), {"type": "GameCharacter"},
                               {"type": "Animator", "fields": {"_controller": "object"}},
                               {"type": "CircleCollider2D", "fields": {"_radius": 1.2}}],
          active=False, transform={"position": [fx, fy, 0.2], "scale": [k, k]})
    f = s.controller_fields
    f.update({"_steps": steps, "_parts": "parts", "_frame": "frame", "_help": "hint", "_finalImage": "figure"})
    write_scene(s, game)


def frame_svg():
    w, h = 1020, 780
    b = 30
    outer = rounded_rect(6, 6, w - 12, h - 12, 70)
    inner = rounded_rect(6 + b, 6 + b, w - 12 - 2 * b, h - 12 - 2 * b, 40)
    return svg(w, h, f'<path d="M{fmt(outer)} Z M{fmt(inner[::-1])} Z" fill="#8C7BE0" stroke="{INK}" stroke-width="8" '
                     'fill-rule="evenodd"/>')


# --- introductions ------------------------------------------------------------------------------------------
SUBJECTS = {
    "PuzzleSun": {"en": "the smiling sun", "fr": "du soleil qui sourit", "es": "del sol sonriente", "de": "von der lachenden Sonne"},
    "PuzzleBoat": {"en": "the red sailboat", "fr": "du voilier rouge", "es": "del velero rojo", "de": "vom roten Segelboot"},
    "PuzzleTurtles": {"en": "the turtle and her babies", "fr": "de la tortue et de ses bébés", "es": "de la tortuga y sus crías",
                      "de": "von der Schildkröte und ihren Babys"},
    "PuzzleSea": {"en": "the reef", "fr": "du récif", "es": "del arrecife", "de": "vom Riff"},
    "PuzzlePuffaldo": {"en": "Puffaldo the pufferfish", "fr": "de Puffaldo le poisson-globe", "es": "de Puffaldo el pez globo",
                       "de": "von Puffaldo dem Kugelfisch"},
    "PuzzleSeahorses": {"en": "the seahorses", "fr": "des hippocampes", "es": "de los caballitos de mar", "de": "von den Seepferdchen"},
    "PuzzleAtlantid": {"en": "the sunken city", "fr": "de la cité engloutie", "es": "de la ciudad hundida", "de": "von der versunkenen Stadt"},
    "PuzzleWreck": {"en": "the wreck and the octopus", "fr": "de l'épave et de la pieuvre", "es": "del barco hundido y el pulpo",
                    "de": "vom Wrack und dem Kraken"},
}
FRIENDS = {
    "MakeSelka": {"en": "Selka the seal pup", "fr": "Selka le bébé phoque", "es": "Selka la foquita", "de": "Selka das Robbenbaby"},
    "MakeLunea": {"en": "Lunea the moon jellyfish", "fr": "Lunea la méduse lune", "es": "Lunea la medusa luna", "de": "Lunea die Ohrenqualle"},
    "MakeQuivelle": {"en": "Quivelle the octopus", "fr": "Quivelle la pieuvre", "es": "Quivelle el pulpo", "de": "Quivelle den Kraken"},
    "MakeVantuko": {"en": "Vantuko the walrus", "fr": "Vantuko le morse", "es": "Vantuko la morsa", "de": "Vantuko das Walross"},
    "MakeATurtle": {"en": "a turtle", "fr": "une tortue", "es": "una tortuga", "de": "eine Schildkröte"},
    "MakeABoat": {"en": "a boat", "fr": "un bateau", "es": "un barco", "de": "ein Boot"},
    "MakeASnowman": {"en": "a snowman", "fr": "un bonhomme de neige", "es": "un muñeco de nieve", "de": "einen Schneemann"},
}
INTROS = {
    "en": ("Put together the puzzle of {what}! Drag each piece onto its place on the board.",
           "Let's build {what}! Drag each part onto its dotted shadow."),
    "fr": ("Fais le puzzle {what} ! Fais glisser chaque pièce à sa place sur le tableau.",
           "Construisons {what} ! Fais glisser chaque morceau sur son ombre en pointillés."),
    "es": ("¡Arma el puzle {what}! Arrastra cada pieza a su sitio en el tablero.",
           "¡Vamos a construir {what}! Arrastra cada parte a su sombra punteada."),
    "de": ("Leg das Puzzle {what}! Zieh jedes Teil an seinen Platz auf dem Brett.",
           "Wir bauen {what}! Zieh jedes Teil auf seinen gestrichelten Schatten."),
}


def intro_sentence(code, game):
    puzzle, figure = INTROS[code]
    if game in SUBJECTS:
        return puzzle.format(what=SUBJECTS[game][code])
    return figure.format(what=FRIENDS[game][code])


def write_strings():
    def change(code, tables):
        voices = tables.setdefault("Voices", {})
        for game in GAMES + FIGURE_GAMES:
            voices[f"{game}Intro"] = intro_sentence(code, game)
    scenegen.update_strings(change)


def main(only=None):
    write("frame", frame_svg())
    for game in GAMES:
        if only and game not in only:
            continue
        puzzle_scene(game)
        puzzle_tile(game)
    for game in FIGURE_GAMES:
        if only and game not in only:
            continue
        figure_scene(game)
    write_strings()


if __name__ == "__main__":
    main(set(sys.argv[1:]) or None)
