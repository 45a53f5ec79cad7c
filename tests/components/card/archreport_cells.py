#!/usr/bin/python3
"""Expected cells of the anthropometric report, worked out on their own in float32.

Arguments: w v, then 32 tooth widths (index quadrant*8 + position - 1) and the 12
arch sizes. Prints a JSON list of {"page", "rect": [x, y, width, height], "text"}
in device pixels of the printable area.
"""
import json
import sys

import numpy as np

f32 = np.float32


def fixed(value, decimals):
    return "%.*f" % (decimals, float(value))


def main():
    w, v = int(sys.argv[1]), int(sys.argv[2])
    numbers = [f32(x) for x in sys.argv[3:]]
    widths, a = numbers[:32], numbers[32:44]
    cells = []

    def cell(page, x, y, width, height, text):
        if text:
            cells.append({"page": page, "rect": [x, y, width, height], "text": text})

    def X(k):
        return int(k * w)

    def Y(k):
        return int(k * v)

    def row_y(k):
        return int(f32(k) * f32(v))

    # Tooth chart: drawing order and the sums it accumulates.
    upper = [5, 4, 3, 2, 1, 0, 8, 9, 10, 11, 12, 13]
    lower = [29, 28, 27, 26, 25, 24, 16, 17, 18, 19, 20, 21]
    sums = {k: f32(0) for k in ("U12", "U6", "U4", "L12", "L6", "L4")}
    for column, index in enumerate(upper):
        cell(1, X(5 + 2 * column), Y(5), X(2), Y(1), fixed(widths[index], 1))
        sums["U12"] = f32(sums["U12"] + widths[index])
        if index % 8 <= 2:
            sums["U6"] = f32(sums["U6"] + widths[index])
        if index % 8 <= 1:
            sums["U4"] = f32(sums["U4"] + widths[index])
    for column, index in enumerate(lower):
        cell(1, X(5 + 2 * column), Y(7), X(2), Y(1), fixed(widths[index], 1))
        sums["L12"] = f32(sums["L12"] + widths[index])
        if index % 8 <= 2:
            sums["L6"] = f32(sums["L6"] + widths[index])
        if index % 8 <= 1:
            sums["L4"] = f32(sums["L4"] + widths[index])
    U12, U6, U4, L12, L6, L4 = (sums[k] for k in ("U12", "U6", "U4", "L12", "L6", "L4"))

    # A side: (kind, value or None, norm, page-1 shown). kind "len" or "ratio".
    def length(value, norm):
        return ("len", value, float(norm))

    def ratio(num, den, norm, tested=False):
        shown = not tested or den > 0
        value = f32(num / den) if den > 0 else None
        return ("ratio", value, norm, shown)

    rows = {
        1: (("sum", U12), ("sum", L12)),
        2: (ratio(U12, L12, 1.08), None),
        3: (length(a[0], float(U12)), length(a[11], float(L12))),
        4: (("sum", U6), ("sum", L6)),
        5: (ratio(U6, L6, 1.29), None),
        6: (("sum", U4), ("sum", L4)),
        7: (ratio(U4, L4, 1.33), None),
        8: (length(a[1], float(L4) * 1.44), length(a[10], float(L4) * 1.1)),
        9: (("ratio", f32(a[1] / a[10]) if a[10] > 0 else f32(0), 1.31, True), None),
        10: (ratio(a[1], L4, 1.44, True), ratio(a[10], L4, 1.1, True)),
        11: (length(a[2], float(U4) * 1.54), length(a[9], float(U4) * 1.54)),
        12: (ratio(a[2], U4, 1.54, True), ratio(a[9], U4, 1.54, True)),
        13: (ratio(a[2], U12, 0.5, True), ratio(a[9], L12, 0.5, True)),
        14: (length(a[3], float(U4) * 0.58), length(a[8], float(U4) * 0.52)),
        15: (ratio(a[3], U4, 0.58), ratio(a[8], U4, 0.52)),
        16: (length(a[4], float(L12) * 0.39), length(a[7], float(L12) * 0.35)),
        17: (ratio(a[4], L12, 0.39), ratio(a[7], L12, 0.35)),
        18: (length(a[5], float(U12) * 0.44), length(a[6], float(L12) * 0.43)),
        19: (ratio(a[5], U12, 0.44), ratio(a[6], L12, 0.43)),
    }
    tops = [13, 14.5, 16, 17.5, 19, 20.5, 22, 24.5, 26, 27.5, 29, 30.5, 32, 34.5, 36, 37.5, 39, 40.5, 42]
    h = int(1.5 * v)

    def texts(number, side):
        """Page-1 value, norm, deviation texts and page-2 deviation of a side."""
        if side[0] == "sum":
            return fixed(side[1], 1) + " mm", "", "", ""
        if side[0] == "len":
            value, norm = side[1], side[2]
            deviation = float(value) - norm
            dev = fixed(deviation, 1) + " mm"
            unit = "mm" if number == 3 else " mm"
            return fixed(value, 1) + " mm", fixed(norm, 1) + unit, dev, dev
        value, norm, shown = side[1], side[2], side[3]
        if value is None:
            return ("-" if shown else ""), fixed(norm, 2), ("-" if shown else ""), "-"
        dev = fixed(float(value) - norm, 2)
        return (fixed(value, 2) if shown else ""), fixed(norm, 2), (dev if shown else ""), dev

    for number in range(1, 20):
        y = row_y(tops[number - 1])
        cell(1, X(2), y, w, h, str(number))
        for side, x0 in zip(rows[number], (15, 22.5)):
            if side is None:
                continue
            value, norm, deviation, _ = texts(number, side)
            cell(1, X(x0), y, X(2.5), h, value)
            cell(1, X(x0 + 2.5), y, X(2.5), h, norm)
            cell(1, X(x0 + 5), y, X(2.5), h, deviation)

    endings = {}
    for number in (3, 14, 16, 18):
        endings[number] = "a"
    for number in (8, 11):
        endings[number] = "o"
    for i, number in enumerate([2, 3, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19]):
        y = row_y(f32(13) + f32(1.5) * f32(i))
        cell(2, X(2), y, w, h, str(number))
        for side, x0 in zip(rows[number], (15, 22.5)):
            if side is None:
                continue
            _, _, _, deviation = texts(number, side)
            value, norm = side[1], side[2]
            if value is None or not norm > 0:
                conclusion = mark = "-"
            else:
                p = f32(100.0 * float(value) / norm)
                if p < 97:
                    conclusion = "Уменьшен" + endings.get(number, "")
                elif p > 103:
                    conclusion = "Увеличен" + endings.get(number, "")
                else:
                    conclusion = "В пределах\nнормы"
                d = abs(f32(p - f32(100)))
                mark = "***" if d > 9 else "**" if d > 6 else "*" if d > 3 else ""
            cell(2, X(x0), y, X(2.5), h, conclusion)
            cell(2, X(x0 + 2.5), y, X(2.5), h, deviation)
            cell(2, X(x0 + 5), y, X(2.5), h, mark)
    print(json.dumps(cells, ensure_ascii=False))


if __name__ == "__main__":
    main()
