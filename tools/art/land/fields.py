"""Heights and distances on a grid, and the outlines drawn round them: the geometry under the map."""
import math
import random

CELL = 14
SMALLEST_ISLE, SMALLEST_HOLE = 3500, 9000  # outlines of less area would look like blots


class Noise:
    """Smooth random hills between about -1 and 1, `size` units across and flattened by the slant of the view."""

    def __init__(self, seed, size):
        rng = random.Random(seed)
        self._values = [[rng.uniform(-1, 1) for _ in range(32)] for _ in range(509)]
        self._size = size

    def _octave(self, x, y):
        (col, u), (row, v) = divmod(x, 1), divmod(y, 1)
        u, v = u * u * (3 - 2 * u), v * v * (3 - 2 * v)
        left, right = self._values[int(col) % 509], self._values[int(col + 1) % 509]
        up, down = int(row) % 32, int(row + 1) % 32
        return ((left[up] * (1 - u) + right[up] * u) * (1 - v) + (left[down] * (1 - u) + right[down] * u) * v)

    def __call__(self, x, y):
        x, y = x / self._size, y / self._size * 1.5
        return self._octave(x + y * 0.3, y) * 0.85 + self._octave(x * 2.7 + 9, y * 2.7 + x * 0.4) * 0.3


class Field:
    """A value at every point of a land, kept at the corners of a grid that overhangs it a little."""
    MARGIN = 5

    def __init__(self, size, value):
        self.xs, self.ys = ([(i - self.MARGIN) * CELL for i in range(int(side / CELL) + 2 * self.MARGIN + 2)]
                            for side in size)
        self._columns = [[value(x, y) for y in self.ys] for x in self.xs]

    @classmethod
    def distance_to(cls, size, discs, limit=420, squash=1):
        """How far it is to the nearest of the (x, y, radius) discs, up to `limit`; `squash` flattens them."""
        field = cls(size, lambda x, y: limit)
        for x, y, radius in discs:
            cols, rows = (range(max(0, int((at - limit - radius) / CELL) + cls.MARGIN),
                                min(len(axis), int((at + limit + radius) / CELL) + cls.MARGIN + 1))
                          for at, axis in ((x, field.xs), (y, field.ys)))
            for col in cols:
                column, dx = field._columns[col], field.xs[col] - x
                for row in rows:
                    distance = math.hypot(dx, (field.ys[row] - y) * squash) - radius
                    if distance < column[row]:
                        column[row] = distance
        return field

    def __call__(self, x, y):
        col = max(0, min(len(self.xs) - 1, round(x / CELL) + self.MARGIN))
        return self._columns[col][max(0, min(len(self.ys) - 1, round(y / CELL) + self.MARGIN))]

    def smoothed(self, passes):
        """Wears down sharp corners and slivers."""
        def across(columns):
            padded = [columns[0], *columns, columns[-1]]
            return list(zip(*([(a + b + c) / 3 for a, b, c in zip(*padded[i:i + 3])] for i in range(len(columns)))))

        for _ in range(passes):
            self._columns = across(across(self._columns))
        return self

    def outlines(self, level=0):
        """The closed loops round everything above `level`. They run clockwise, so a south edge runs leftwards."""
        low = [-1e6] * (len(self.ys) + 2)
        grid = [low] + [[-1e6] + [value - level for value in column] + [-1e6] for column in self._columns] + [low]
        onward = {}
        for col in range(len(grid) - 1):
            left, right = grid[col], grid[col + 1]
            for row in range(len(low) - 1):
                inside = (left[row] > 0, right[row] > 0, right[row + 1] > 0, left[row + 1] > 0)
                if any(inside) and not all(inside):
                    corners = ((col, row), (col + 1, row), (col + 1, row + 1), (col, row + 1))
                    for i in range(4):
                        if inside[i - 1] and not inside[i]:
                            j = next(k % 4 for k in range(i + 1, i + 4) if inside[k % 4])
                            onward[corners[i - 1], corners[i]] = corners[j], corners[j - 1]

        def crossing(edge):
            (c0, r0), (c1, r1) = edge
            share = grid[c0][r0] / (grid[c0][r0] - grid[c1][r1])
            return tuple((a + (b - a) * share - 1 - self.MARGIN) * CELL for a, b in ((c0, c1), (r0, r1)))

        loops = []
        while onward:
            edge, loop = next(iter(onward)), []
            while edge in onward:
                loop.append(crossing(edge))
                edge = onward.pop(edge)
            if not -SMALLEST_HOLE < _area(loop) < SMALLEST_ISLE:
                loops.append(_softened(loop)[::2])
        return loops


def _area(loop):
    """Negative for a hole."""
    return sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(loop, loop[1:] + loop[:1])) / 2


def _softened(loop):
    return [tuple((a + 2 * b + c) / 4 for a, b, c in zip(loop[i - 1], point, loop[(i + 1) % len(loop)]))
            for i, point in enumerate(loop)]


def outline_path(loops, left, right):
    """Path data for the loops with rounded corners, leaving out what lies beyond `left` and `right`."""
    path = ""
    for loop in loops:
        held = [(round(max(left, min(right, x)) / 2) * 2, round(y / 2) * 2) for x, y in loop]
        kept = [point for i, point in enumerate(held)
                if not (point[0] in (left, right) and held[i - 1][0] == point[0] == held[(i + 1) % len(held)][0])]
        if len(kept) > 2:
            middles = [f"{(a[0] + b[0]) // 2} {(a[1] + b[1]) // 2}" for a, b in zip(kept, kept[1:] + kept[:1])]
            path += f"M{middles[-1]}Q" + " ".join(f"{x} {y} {middle}" for (x, y), middle in zip(kept, middles)) + "Z"
    return path


def rounded_course(corners, step=10):
    """Points `step` apart along a line that cuts the given corners smoothly."""
    for _ in range(4):
        cut = [tuple(p + (q - p) * t for p, q in zip(a, b)) for a, b in zip(corners, corners[1:]) for t in (0.25, 0.75)]
        corners = [corners[0]] + cut + [corners[-1]]
    return evenly_spaced(corners, step)


def evenly_spaced(line, step=10):
    points = [line[0]]
    for target in line[1:]:
        while (gap := math.dist(points[-1], target)) >= step:
            points.append(tuple(p + (q - p) * step / gap for p, q in zip(points[-1], target)))
    return points
