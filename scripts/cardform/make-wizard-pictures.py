#!/usr/bin/env python3
"""Draws the card wizard's pictures (navigation arrows, the two face drawings and
the dental formula chart) with ImageMagick into src/components/resources."""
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


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    arrows()
    front_face()
    profiles()
    chart()
    sys.exit(0)
