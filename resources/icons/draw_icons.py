#!/usr/bin/env python3
"""Draws the calculators' window icons (48 px, with -32 and -16 sizes) with Pillow:
python3 draw_icons.py. The program's own icon (dremlo*.png) is rendered from
packaging/dremlo.svg instead:
for s in 16 32; do rsvg-convert -w $s -h $s ../../packaging/dremlo.svg -o dremlo-$s.png; done
rsvg-convert -w 48 -h 48 ../../packaging/dremlo.svg -o dremlo.png"""
from PIL import Image, ImageDraw

SIZE = 192  # drawn large, then scaled down


def frame(d, fill, outline):
    d.rounded_rectangle((8, 8, 184, 184), 28, fill=fill, outline=outline, width=8)


def arrow_down(d, x, top, tip):
    d.line((x, top, x, tip - 22), fill='#c62828', width=14)
    d.polygon([(x - 22, tip - 28), (x + 22, tip - 28), (x, tip)], fill='#c62828')


def shaft(d):
    d.rectangle((20, 80, 160, 112), fill='#9aa7b4', outline='#3b4652', width=5)
    d.ellipse((148, 76, 176, 116), fill='#c5ced6', outline='#3b4652', width=5)


def twist(d, box=(56, 34, 136, 158), head=((112, 30), (152, 50), (118, 74))):
    d.arc(box, 200, 330, fill='#c62828', width=14)
    d.polygon(list(head), fill='#c62828')


def torsion(d):  # a shaft and a twisting couple
    frame(d, '#f2efe6', '#5a4a2a')
    shaft(d)
    twist(d)


def beam_icon(d):  # a cantilever under an end load
    frame(d, '#e6f2e8', '#2e6b3a')
    d.rectangle((20, 40, 34, 160), fill='#7a6a55', outline='#4a3f30', width=4)
    d.rectangle((34, 96, 172, 120), fill='#3a6fb0', outline='#1d3c66', width=5)
    arrow_down(d, 156, 30, 94)


def combined(d):  # a shaft bent by a load and twisted by a couple
    frame(d, '#efe6f2', '#5a2e6b')
    shaft(d)
    twist(d, (24, 30, 92, 150), ((82, 26), (118, 44), (86, 68)))
    arrow_down(d, 130, 22, 78)


def stability(d):  # a column buckling under its load
    frame(d, '#f5ecd9', '#81602b')
    d.line((40, 166, 152, 166), fill='#5a4a2a', width=8)
    d.line((96, 60, 96, 164), fill='#9aa7b4', width=10)
    d.arc((60, 60, 132, 164), 270, 90, fill='#1f5fbf', width=8)
    arrow_down(d, 96, 14, 58)


def child(d):  # a plain window, for dialogs without an icon of their own
    d.rectangle((14, 26, 178, 170), fill='#ffffff', outline='#2b4f81', width=8)
    d.rectangle((14, 26, 178, 62), fill='#3a6fb0', outline='#2b4f81', width=8)
    d.line((40, 98, 150, 98), fill='#8aa0bb', width=10)
    d.line((40, 130, 120, 130), fill='#8aa0bb', width=10)


for name, draw in (('torsion', torsion), ('beam', beam_icon),
                   ('combined', combined), ('stability', stability), ('child', child)):
    image = Image.new('RGBA', (SIZE, SIZE), (0, 0, 0, 0))
    draw(ImageDraw.Draw(image))
    for size, suffix in ((48, ''), (32, '-32'), (16, '-16')):
        image.resize((size, size), Image.LANCZOS).save(f'{name}{suffix}.png')
