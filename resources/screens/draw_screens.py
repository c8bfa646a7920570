#!/usr/bin/env python3
"""Draws the pictures of the welcome and closing screens (run by hand; needs Pillow).

Each picture is drawn four times larger and scaled down, which smooths its edges.
"""
import math
import os

from PIL import Image, ImageDraw

HERE = os.path.dirname(os.path.abspath(__file__))
S = 4  # supersampling factor

STEEL = (96, 112, 138)
STEEL_LIGHT = (168, 182, 204)
STEEL_DARK = (52, 62, 80)
LOAD = (200, 40, 40)
DIAGRAM = (30, 90, 200)
GROUND = (120, 100, 80)
PAPER = (246, 244, 236)


def canvas(w, h, back=PAPER):
    img = Image.new("RGB", (w * S, h * S), back)
    return img, ImageDraw.Draw(img)


def save(img, w, h, name):
    small = img.resize((w, h), Image.LANCZOS)
    path = os.path.join(HERE, name)
    if name.endswith(".gif"):
        small.convert("P", palette=Image.ADAPTIVE, colors=64).save(path)
    else:
        small.save(path, quality=90)


def p(*xy):
    return [v * S for v in xy]


def arrow(d, x1, y1, x2, y2, color=LOAD, width=3, head=9):
    d.line(p(x1, y1, x2, y2), fill=color, width=width * S)
    a = math.atan2(y2 - y1, x2 - x1)
    for s in (-1, 1):
        hx = x2 - head * math.cos(a + s * 0.45)
        hy = y2 - head * math.sin(a + s * 0.45)
        d.line(p(x2, y2, hx, hy), fill=color, width=width * S)


def hatch(d, x1, x2, y, below=True, color=GROUND):
    d.line(p(x1, y, x2, y), fill=color, width=3 * S)
    step = 8
    x = x1
    while x < x2:
        dy = 8 if below else -8
        d.line(p(x, y, x - 6, y + dy), fill=color, width=2 * S)
        x += step


def wall(d, x, y1, y2, left=True):
    d.line(p(x, y1, x, y2), fill=GROUND, width=3 * S)
    y = y1
    while y < y2:
        dx = -8 if left else 8
        d.line(p(x, y, x + dx, y + 6), fill=GROUND, width=2 * S)
        y += 8


def beam(d, x1, x2, y, h=14):
    d.rectangle(p(x1, y - h / 2, x2, y + h / 2), fill=STEEL_LIGHT, outline=STEEL_DARK, width=2 * S)


def pin(d, x, y):
    d.polygon(p(x, y, x - 12, y + 20, x + 12, y + 20), fill=STEEL_LIGHT, outline=STEEL_DARK)
    hatch(d, x - 18, x + 18, y + 20)


def roller(d, x, y):
    d.polygon(p(x, y, x - 12, y + 16, x + 12, y + 16), fill=STEEL_LIGHT, outline=STEEL_DARK)
    for cx in (x - 7, x + 7):
        d.ellipse(p(cx - 3, y + 16, cx + 3, y + 22), outline=STEEL_DARK, width=S)
    hatch(d, x - 18, x + 18, y + 23)


def couple(d, cx, cy, r, color=LOAD, ccw=True):
    d.arc(p(cx - r, cy - r, cx + r, cy + r), 200, 340, fill=color, width=3 * S)
    end = math.radians(340 if ccw else 200)
    ex, ey = cx + r * math.cos(end), cy + r * math.sin(end)
    tang = end + (math.pi / 2 if ccw else -math.pi / 2)
    arrow(d, ex - 6 * math.cos(tang), ey - 6 * math.sin(tang), ex, ey, color, 3, 8)


def column():  # a compressed column, 150 x 179, JPEG
    w, h = 150, 179
    img, d = canvas(w, h, (232, 238, 246))
    hatch(d, 30, 120, 160)
    d.rectangle(p(66, 40, 84, 160), fill=STEEL_LIGHT, outline=STEEL_DARK, width=2 * S)
    d.rectangle(p(56, 32, 94, 40), fill=STEEL, outline=STEEL_DARK)
    arrow(d, 75, 4, 75, 30)
    pts = [(105 + 12 * math.sin(math.pi * t / 40), 40 + 3 * t) for t in range(41)]
    d.line([v * S for xy in pts for v in xy], fill=DIAGRAM, width=2 * S)
    save(img, w, h, "column.jpg")


def shaft():  # a shaft under three couples, 283 x 330
    w, h = 283, 330
    img, d = canvas(w, h)
    d.rectangle(p(20, 80, 263, 104), fill=STEEL_LIGHT, outline=STEEL_DARK, width=2 * S)
    for x, ccw in ((60, True), (140, False), (220, True)):
        d.ellipse(p(x - 26, 66, x + 26, 118), outline=STEEL_DARK, width=2 * S)
        couple(d, x, 92, 40, ccw=ccw)
    # torque diagram below: a staircase
    d.line(p(20, 230, 263, 230), fill=LOAD, width=2 * S)
    d.line(p(20, 170, 20, 300), fill=LOAD, width=2 * S)
    steps = [(20, 60, 0), (60, 140, -40), (140, 220, 20), (220, 263, -10)]
    for x1, x2, v in steps:
        d.rectangle(p(x1, min(230, 230 + v), x2, max(230, 230 + v)), fill=(190, 210, 240),
                    outline=DIAGRAM, width=2 * S)
    save(img, w, h, "shaft.gif")


def cantilever():  # a cantilever with a tip load and its moment diagram, 283 x 330
    w, h = 283, 330
    img, d = canvas(w, h)
    wall(d, 30, 60, 140)
    beam(d, 30, 250, 100, 18)
    arrow(d, 245, 20, 245, 88)
    d.line(p(30, 250, 250, 250), fill=LOAD, width=2 * S)
    d.polygon(p(30, 250, 30, 190, 250, 250), fill=(190, 210, 240), outline=DIAGRAM)
    save(img, w, h, "cantilever.gif")


def simple_beam():  # a beam on two supports under a distributed load, 283 x 330
    w, h = 283, 330
    img, d = canvas(w, h)
    beam(d, 20, 263, 110)
    pin(d, 50, 117)
    roller(d, 233, 117)
    for x in range(60, 230, 20):
        arrow(d, x, 50, x, 98, width=2, head=6)
    d.line(p(60, 50, 222, 50), fill=LOAD, width=2 * S)
    d.line(p(20, 210, 263, 210), fill=LOAD, width=2 * S)
    pts = [(50 + t, 210 + 0.0085 * t * (t - 183)) for t in range(0, 184, 3)]
    d.polygon([v * S for xy in pts for v in xy], fill=(190, 210, 240), outline=DIAGRAM)
    save(img, w, h, "simple_beam.gif")


def buckling():  # the first three buckling modes of a pinned column, 283 x 330
    w, h = 283, 330
    img, d = canvas(w, h)
    hatch(d, 20, 263, 300)
    for k, x in ((1, 60), (2, 140), (3, 220)):
        d.line(p(x, 40, x, 300), fill=STEEL_LIGHT, width=3 * S)
        pts = [(x + 22 * math.sin(k * math.pi * t / 60), 40 + 260 * t / 60) for t in range(61)]
        d.line([v * S for xy in pts for v in xy], fill=DIAGRAM, width=3 * S)
        arrow(d, x, 4, x, 36)
    save(img, w, h, "buckling.gif")


def moment_diagram():  # an overhanging beam with its shear and moment diagrams, 283 x 330
    w, h = 283, 330
    img, d = canvas(w, h)
    beam(d, 20, 263, 60)
    pin(d, 70, 67)
    roller(d, 213, 67)
    arrow(d, 141, 4, 141, 48)
    for y in (170, 270):
        d.line(p(20, y, 263, y), fill=LOAD, width=2 * S)
    d.rectangle(p(70, 140, 141, 170), fill=(190, 210, 240), outline=DIAGRAM)
    d.rectangle(p(141, 170, 213, 200), fill=(190, 210, 240), outline=DIAGRAM)
    d.polygon(p(70, 270, 141, 225, 213, 270), fill=(190, 210, 240), outline=DIAGRAM)
    save(img, w, h, "moment_diagram.gif")


def gear():  # a gear keyed to a shaft, 173 x 176
    w, h = 173, 176
    img, d = canvas(w, h)
    cx, cy, r = 86, 88, 62
    teeth = []
    for i in range(48):
        a = 2 * math.pi * i / 48
        rr = r + (10 if i % 4 in (0, 1) else 0)
        teeth.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    d.polygon([v * S for xy in teeth for v in xy], fill=STEEL_LIGHT, outline=STEEL_DARK)
    d.ellipse(p(cx - 20, cy - 20, cx + 20, cy + 20), fill=STEEL_DARK)
    d.rectangle(p(cx - 5, cy - 26, cx + 5, cy - 16), fill=STEEL_DARK)
    couple(d, cx, cy, 40)
    save(img, w, h, "gear.gif")


def ibeam():  # an I-beam cross-section, 135 x 110
    w, h = 135, 110
    img, d = canvas(w, h)
    d.polygon(p(22, 10, 113, 10, 113, 24, 74, 24, 74, 86, 113, 86, 113, 100, 22, 100, 22, 86,
                61, 86, 61, 24, 22, 24), fill=STEEL_LIGHT, outline=STEEL_DARK, width=2 * S)
    d.line(p(8, 55, 127, 55), fill=LOAD, width=S)
    save(img, w, h, "ibeam.gif")


def hollow_shaft():  # a ring section with its shear-stress distribution, 173 x 176
    w, h = 173, 176
    img, d = canvas(w, h)
    cx, cy = 86, 88
    d.ellipse(p(cx - 70, cy - 70, cx + 70, cy + 70), fill=STEEL_LIGHT, outline=STEEL_DARK,
              width=2 * S)
    d.ellipse(p(cx - 38, cy - 38, cx + 38, cy + 38), fill=PAPER, outline=STEEL_DARK, width=2 * S)
    for r in (42, 54, 66):
        arrow(d, cx + r, cy, cx + r, cy - r * 0.45, DIAGRAM, 2, 6)
    d.line(p(cx + 38, cy - 17, cx + 70, cy - 31), fill=DIAGRAM, width=2 * S)
    save(img, w, h, "hollow_shaft.gif")


def bridge():  # a girder bridge on columns at dusk, 640 x 480, JPEG
    w, h = 640, 480
    img, d = canvas(w, h)
    for y in range(h):
        t = y / h
        d.rectangle(p(0, y, w, y + 1), fill=(int(20 + 60 * t), int(30 + 50 * t), int(80 + 40 * t)))
    d.rectangle(p(0, 300, w, h), fill=(28, 40, 60))
    d.rectangle(p(0, 180, w, 204), fill=STEEL, outline=STEEL_DARK)
    for x in range(0, w, 40):
        d.line(p(x, 180, x + 20, 150, x + 40, 180), fill=STEEL_LIGHT, width=3 * S)
    d.line(p(0, 150, w, 150), fill=STEEL_LIGHT, width=3 * S)
    for x in (120, 320, 520):
        d.rectangle(p(x - 14, 204, x + 14, 330), fill=STEEL, outline=STEEL_DARK)
        d.rectangle(p(x - 26, 330, x + 26, 344), fill=STEEL_DARK)
    for i in range(30):
        x, y = (i * 97) % w, (i * 53) % 120 + 10
        d.ellipse(p(x, y, x + 2, y + 2), fill=(230, 230, 200))
    save(img, w, h, "bridge.jpg")


if __name__ == "__main__":
    for draw in (column, shaft, cantilever, simple_beam, buckling, moment_diagram, gear, ibeam,
                 hollow_shaft, bridge):
        draw()
