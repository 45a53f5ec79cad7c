#!/usr/bin/env python3
"""Draws the card wizard's pictures (navigation arrows, the two face drawings, the
dental formula chart, the arch sizes and arch forms and the diary table) with
ImageMagick into src/components/resources."""
import os
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "src", "components", "resources")
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"


def draw(name, width, height, commands, background="white"):
    subprocess.run(["convert", "-size", "%dx%d" % (width, height), "xc:" + background, "-font", FONT,
                    "-draw", "\n".join(commands), "-strip", "-depth", "8", "-define", "png:exclude-chunks=date,time",
                    ("PNG24:" if background == "white" else "PNG32:") + os.path.join(OUT, name)], check=True)


def arrows():
    # Single and double triangles, 24 x 24, on a transparent ground.
    shapes = {
        "single_left.png": [[(16, 4), (16, 20), (6, 12)]],
        "single_right.png": [[(8, 4), (8, 20), (18, 12)]],
        "double_left.png": [[(12, 4), (12, 20), (3, 12)], [(21, 4), (21, 20), (12, 12)]],
        "double_right.png": [[(3, 4), (3, 20), (12, 12)], [(12, 4), (12, 20), (21, 12)]],
    }
    for name, polygons in shapes.items():
        commands = ["fill #2f4f7f", "stroke #2f4f7f"]
        for polygon in polygons:
            commands.append("polygon " + " ".join("%d,%d" % p for p in polygon))
        draw(name, 24, 24, commands, "none")


def point(commands, x, y, label, dx=4, dy=-3):
    commands += ["fill black", "stroke none", "circle %d,%d %d,%d" % (x, y, x + 2, y),
                 "font-size 10", "text %d,%d '%s'" % (x + dx, y + dy, label)]


def front_face():
    c = ["fill none", "stroke black", "stroke-width 1.2",
         "ellipse 71,95 52,78 0,360",           # face
         "arc 46,62 64,70 180,360", "arc 78,62 96,70 180,360",  # eyes
         "line 71,70 71,112", "line 64,114 78,114",  # nose
         "arc 54,132 88,146 0,180",               # mouth
         "stroke #b00000", "line 19,92 123,92", "line 71,52 71,173"]
    point(c, 19, 92, "zy", -16, -4)
    point(c, 123, 92, "zy", -14, -4)
    point(c, 71, 52, "n", 4, -2)
    point(c, 71, 114, "sn", 4, 10)
    point(c, 71, 173, "me", 4, 10)
    draw("rusianfacemeasure.png", 143, 185, c)


def profiles():
    c = ["fill none", "stroke black", "stroke-width 1.2"]
    # Each profile: forehead, nose, lips and chin, facing right; chin shifted for the kind.
    for i, (chin, label) in enumerate(((0, "а)"), (-14, "б)"), (14, "в)"))):
        x0 = 20 + i * 140
        gl = (x0 + 60, 40)
        sn = (x0 + 70, 110) if i != 2 else (x0 + 58, 110)
        pg = (x0 + 60 + chin, 175)
        c += ["stroke black", "fill none",
              "path 'M %d,10 Q %d,30 %d,40 L %d,80 L %d,100 L %d,110 Q %d,130 %d,140 Q %d,160 %d,175 Q %d,190 %d,198'"
              % (x0 + 50, x0 + 62, gl[0], x0 + 78, x0 + 80, sn[0], sn[0] + 6, sn[0] + 2,
                 pg[0] + 6, pg[0], pg[0] - 10, pg[0] - 30),
              "stroke #b00000", "line %d,%d %d,%d" % (gl + sn), "line %d,%d %d,%d" % (sn + pg)]
        point(c, gl[0], gl[1], "gl", -18, -2)
        point(c, sn[0], sn[1], "sn", -20, 0)
        point(c, pg[0], pg[1], "pg", -20, 0)
        c += ["font-size 13", "text %d,200 '%s'" % (x0 + 2, label)]
    draw("rusianfacemeasure2.png", 421, 203, c)


TEETH = [
    (367, 6, 54, 38), (309, 6, 54, 38), (259, 11, 47, 45), (207, 17, 47, 52), (156, 17, 47, 52),
    (107, 24, 47, 60), (55, 24, 47, 60), (3, 24, 47, 60),
    (444, 6, 54, 38), (502, 6, 54, 38), (561, 11, 47, 45), (611, 17, 47, 52), (663, 17, 47, 52),
    (712, 24, 47, 60), (764, 24, 47, 60), (815, 24, 47, 60),
    (444, 347, 54, 38), (501, 347, 54, 38), (559, 337, 47, 45), (610, 322, 47, 52), (661, 322, 47, 52),
    (712, 306, 47, 63), (764, 306, 47, 63), (815, 306, 47, 63),
    (368, 347, 54, 38), (309, 347, 54, 38), (258, 337, 47, 45), (207, 322, 47, 52), (156, 322, 47, 52),
    (107, 306, 47, 63), (55, 306, 47, 63), (3, 306, 47, 63),
    (372, 110, 47, 35), (321, 110, 47, 35), (275, 114, 42, 40), (228, 123, 42, 46), (183, 123, 42, 46),
    (444, 110, 47, 35), (497, 110, 47, 35), (550, 114, 42, 40), (595, 123, 42, 46), (640, 123, 42, 46),
    (444, 248, 47, 34), (497, 248, 47, 34), (550, 238, 42, 40), (595, 223, 42, 46), (640, 223, 42, 46),
    (375, 248, 47, 34), (322, 248, 47, 34), (275, 238, 42, 40), (228, 223, 42, 46), (183, 223, 42, 46),
]


def tooth_number(t):
    return (t // 8 + 1) * 10 + t % 8 + 1 if t < 32 else (t - 32) // 5 * 10 + 51 + (t - 32) % 5


def kind(tooth):
    position = tooth % 10
    if tooth < 50:
        return 1 if position <= 2 else (2 if position <= 5 else 3)
    return 1 if position <= 2 else (2 if position <= 4 else 3)


def chart():
    c = ["stroke none", "fill #2e6b3a", "rectangle 0,0 865,92", "rectangle 0,298 865,389",
         "fill #9ccf8e", "rectangle 0,104 865,176", "rectangle 0,216 865,286",
         "stroke black", "stroke-width 2", "line 432,0 432,389", "line 0,195 865,195", "stroke-width 1"]
    for t, (x, y, w, h) in enumerate(TEETH):
        n = tooth_number(t)
        x2, y2 = x + w - 1, y + h - 1
        c += ["fill white", "stroke #202020", "rectangle %d,%d %d,%d" % (x, y, x2, y2), "fill none"]
        if kind(n) == 1:
            lx, rx, my = x + w // 3, x + 2 * w // 3, y + h // 2
            c += ["line %d,%d %d,%d" % (lx, my, rx, my), "line %d,%d %d,%d" % (x, y, lx, my),
                  "line %d,%d %d,%d" % (x, y2, lx, my), "line %d,%d %d,%d" % (x2, y, rx, my),
                  "line %d,%d %d,%d" % (x2, y2, rx, my)]
        else:
            ax, bx, ay, dy = x + w // 3, x + 2 * w // 3, y + h // 3, y + 2 * h // 3
            c += ["rectangle %d,%d %d,%d" % (ax, ay, bx, dy), "line %d,%d %d,%d" % (x, y, ax, ay),
                  "line %d,%d %d,%d" % (x2, y, bx, ay), "line %d,%d %d,%d" % (x, y2, ax, dy),
                  "line %d,%d %d,%d" % (x2, y2, bx, dy)]
            if kind(n) == 3:
                c.append("line %d,%d %d,%d" % (x + w // 2, ay, x + w // 2, dy))
        # The tooth's number beside the diagram: 1-8, or I-V for a primary tooth.
        label = str(n % 10) if n < 50 else ["I", "II", "III", "IV", "V"][n % 10 - 1]
        upper = n // 10 in (1, 2, 5, 6)
        ty = y + h + 12 if upper else y - 3
        c += ["stroke none", "fill %s" % ("white" if n < 50 else "black"), "font-size 10",
              "text %d,%d '%s'" % (x + w // 2 - 4, ty, label)]
    for quadrant, (x, y) in {1: (412, 70), 2: (452, 70), 5: (412, 160), 6: (452, 160),
                             8: (412, 230), 7: (452, 230), 4: (412, 320), 3: (452, 320)}.items():
        c += ["fill white", "stroke black", "circle %d,%d %d,%d" % (x, y, x + 9, y), "stroke none", "fill black",
              "font-size 12", "text %d,%d '%d'" % (x - 4, y + 5, quadrant)]
    c += ["fill black", "font-size 12", "text 4,205 'Правая сторона'", "text 760,205 'Левая сторона'"]
    draw("rusiantooth.png", 866, 390, c)


# The diary's boxes: (left, top, right, bottom) per material, stage 0; stages 1 and 2
# lie in the next columns.
DIARY_BOXES = [
    ((430, 49, 442, 60), (588, 49, 599, 60), (746, 49, 758, 60)),
    ((401, 79, 413, 90), (558, 79, 570, 90), (716, 79, 728, 90)),
    ((430, 79, 442, 90), (588, 79, 599, 90), (746, 79, 758, 90)),
    ((460, 79, 472, 90), (617, 79, 629, 90), (775, 79, 786, 90)),
    ((416, 106, 428, 118), (574, 106, 586, 118), (732, 106, 744, 118)),
    ((444, 106, 457, 118), (603, 106, 614, 118), (760, 106, 772, 118)),
    ((401, 138, 413, 150), (558, 138, 570, 150), (716, 138, 728, 150)),
    ((430, 138, 442, 150), (588, 138, 599, 150), (746, 138, 758, 150)),
    ((460, 138, 472, 150), (617, 138, 629, 150), (775, 138, 786, 150)),
    ((401, 172, 413, 185), (558, 172, 570, 185), (716, 172, 728, 185)),
    ((430, 172, 442, 185), (588, 172, 599, 185), (746, 172, 758, 185)),
    ((460, 172, 472, 185), (617, 172, 629, 185), (775, 172, 786, 185)),
    ((430, 205, 442, 216), (588, 205, 599, 216), (746, 205, 758, 216)),
    ((430, 264, 442, 273), (588, 264, 599, 273), (746, 264, 758, 273)),
    ((430, 233, 442, 244), (588, 233, 599, 244), (746, 233, 758, 244)),
    ((430, 291, 442, 302), (588, 291, 599, 302), (746, 291, 758, 302)),
]


def diary():
    c = ["stroke none", "fill #d8efd0", "rectangle 380,0 829,36", "fill none", "stroke black", "stroke-width 1",
         "rectangle 0,0 829,310"]
    for x in (380, 537, 695):
        c.append("line %d,0 %d,310" % (x, x))
    c.append("line 30,0 30,310")
    for y in (36, 67, 126, 194, 222, 282):
        c.append("line 0,%d 829,%d" % (y, y))
    for y in (98, 160, 253):
        c.append("line 30,%d 829,%d" % (y, y))
    c += ["stroke none", "fill black", "font-size 12",
          "text 410,23 'До лечения'", "text 548,23 'В процессе лечения'", "text 722,23 'После лечения'"]
    rows = [(1, 58, ["Модели зубных рядов"]), (2, 88, ["Фотографии пациента", "фас / профиль / улыбка"]),
            (2, 117, ["", "в полости рта / с аппаратом"]),
            (3, 148, ["Фото моделей зубного ряда", "верхний зубной ряд справа / фронт / слева"]),
            (3, 182, ["", "нижний зубной ряд справа / фронт / слева"]), (4, 214, ["Ортопантомограмма челюстей"]),
            (5, 243, ["Телерентгенограмма головы", "боковая"]), (5, 272, ["", "прямая"]), (6, 300, ["Томограмма"])]
    numbered = set()
    for number, y, texts in rows:
        if number not in numbered:
            c += ["font-size 12", "text 10,%d '%d'" % (y, number)]
            numbered.add(number)
        c.append("font-size 10")
        if len(texts) == 1:
            c.append("text 36,%d '%s'" % (y, texts[0]))
        else:
            if texts[0]:
                c.append("text 36,%d '%s'" % (y - 9, texts[0]))
            c.append("font-size 9")
            c.append("text 150,%d '%s'" % (y + 3, texts[1]))
    for material in DIARY_BOXES:
        for (l, t, r, b) in material:
            c += ["fill white", "stroke black", "rectangle %d,%d %d,%d" % (l, t, r, b)]
    # Slashes between the boxes of a line.
    c += ["stroke none", "fill black", "font-size 11"]
    for material in (1, 2, 4, 6, 7, 9, 10):
        for stage in range(3):
            l, t, r, b = DIARY_BOXES[material][stage]
            c.append("text %d,%d '/'" % (r + 6, b))
    draw("russianjurnal.PNG", 830, 311, c)


# The arch form boxes: form -> (upper box, lower box).
ARCH_BOXES = {1: ((111, 103, 141, 133), (111, 140, 141, 170)), 2: ((386, 103, 415, 133), (386, 140, 415, 170)),
              3: ((660, 103, 689, 133), (660, 140, 689, 170)), 4: ((245, 345, 276, 376), (245, 381, 276, 412)),
              5: ((528, 345, 558, 376), (528, 381, 558, 412))}
ARCH_NAMES = {1: "V-образная", 2: "Трапецивидная", 3: "Треугольная", 4: "Седловидная", 5: "Асимметричная"}


ITALIC = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Oblique.ttf"


def bezier_points(p0, p1, p2, p3, steps=24):
    points = []
    for i in range(steps + 1):
        t = i / steps
        a, b, c, d = (1 - t) ** 3, 3 * t * (1 - t) ** 2, 3 * t * t * (1 - t), t ** 3
        points.append((round(a * p0[0] + b * p1[0] + c * p2[0] + d * p3[0]),
                       round(a * p0[1] + b * p1[1] + c * p2[1] + d * p3[1])))
    return points


def open_curve(points):
    # Single segments: a polyline would be closed by the fill.
    return ["line %d,%d %d,%d" % (a[0], a[1], b[0], b[1]) for a, b in zip(points, points[1:])]


def arch_forms():
    c = ["fill none", "stroke-width 3"]
    for form, (upper, lower) in ARCH_BOXES.items():
        cx = (upper[0] + upper[2]) // 2
        top = upper[1] - 85
        # The correct form in blue, the anomaly in red.
        c += ["stroke #1f4fbf"] + open_curve(bezier_points((cx - 70, top + 80), (cx - 70, top - 10),
                                                           (cx + 70, top - 10), (cx + 70, top + 80)))
        anomaly = {1: [(cx - 60, top + 80), (cx, top), (cx + 60, top + 80)],
                   2: [(cx - 65, top + 80), (cx - 35, top + 10), (cx + 35, top + 10), (cx + 65, top + 80)],
                   3: [(cx - 55, top + 80), (cx, top + 5), (cx + 55, top + 80)],
                   4: [(cx - 65, top + 80), (cx - 40, top + 8), (cx, top + 30), (cx + 40, top + 8), (cx + 65, top + 80)],
                   5: [(cx - 70, top + 75), (cx - 20, top + 2), (cx + 50, top + 20), (cx + 60, top + 80)]}[form]
        c += ["stroke #cf1f1f"] + open_curve(anomaly)
        for (l, t, r, b) in (upper, lower):
            c += ["stroke black", "stroke-width 1", "fill white", "rectangle %d,%d %d,%d" % (l, t, r, b),
                  "fill none", "stroke-width 3"]
        c += ["stroke none", "fill black", "font-size 14", "font '%s'" % ITALIC,
              "text %d,%d '%s'" % (cx - 45, lower[3] + 22, ARCH_NAMES[form]), "font '%s'" % FONT, "fill none"]
    c += ["stroke none", "fill #1f4fbf", "rectangle 40,500 90,508", "fill #cf1f1f", "rectangle 420,500 470,508",
          "fill black", "font-size 13", "text 100,509 'Правильная форма зубного ряда'",
          "text 480,509 'Аномалия формы зубного ряда'"]
    draw("rusianmeasurearc.png", 800, 550, c)


def arch_sizes():
    # The upper arch above a front view of the closed teeth and the lower arch below,
    # each measured distance drawn on its arch.
    c = ["fill none", "stroke black", "stroke-width 2",
         "rectangle 60,170 210,210", "line 135,170 135,210", "line 60,190 210,190",
         "stroke #b00000", "stroke-width 1",
         "line 135,45 135,150", "line 75,80 195,80", "line 48,130 222,130", "line 90,60 180,60",
         "line 135,235 135,335", "line 75,300 195,300", "line 48,250 222,250", "line 90,320 180,320",
         "stroke black", "stroke-width 2"]
    c += open_curve(bezier_points((40, 150), (40, 20), (230, 20), (230, 150)))
    c += open_curve(bezier_points((40, 230), (40, 360), (230, 360), (230, 230)))
    draw("rusianmeasure.png", 270, 380, c)


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    arrows()
    front_face()
    profiles()
    chart()
    diary()
    arch_forms()
    arch_sizes()
    sys.exit(0)
