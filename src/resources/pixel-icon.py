#!/usr/bin/env python3
"""Redraws a hand-drawn small icon (pausewell-16.svg, -22, -24) from the pixel art
in its own leading comment: one character a pixel, '.' transparent, the colours
below. Whole-pixel rectangles with crisp edges, so rsvg-convert renders the art
at its own size exactly, without a blurred edge.

Usage: src/resources/pixel-icon.py src/resources/pausewell-16.svg
"""
import re
import sys

COLOURS = {
    'R': '#3b7774',  # ring
    'w': '#ffffff',  # ground
    'g': '#e4eeee',  # ground, shadow under the feet
    'H': '#5a4636',  # hair
    'S': '#e6b996',  # face
    'p': '#e6b996',  # palms
    'a': '#b7835d',  # arms: darker than the face, to hold on white
    'T': '#3f8f8b',  # shirt
    't': '#2f6c69',  # shirt's edges
    'L': '#52647c',  # trousers
    'B': '#2e3846',  # shoes
}


def main(path):
    text = open(path, encoding='utf-8').read()
    comment = re.search(r'<!--(.*?)-->', text, re.S).group(1)
    art = [line.strip() for line in comment.splitlines()
           if re.fullmatch(r'\s*[.' + ''.join(COLOURS) + r']{8,}\s*', line)]
    size = len(art)
    if not art or any(len(row) != size for row in art):
        sys.exit(f'{path}: the art is not square')
    runs = {}
    for y, row in enumerate(art):
        x = 0
        while x < size:
            end = x + 1
            while end < size and row[end] == row[x]:
                end += 1
            if row[x] != '.':
                runs.setdefault(row[x], []).append(f'M{x} {y}h{end - x}v1h-{end - x}z')
            x = end
    head = text[:text.index('-->') + 3]
    paths = ''.join(f'  <path fill="{COLOURS[c]}" d="{"".join(runs[c])}"/>\n'
                    for c in COLOURS if c in runs)
    with open(path, 'w', encoding='utf-8') as out:
        out.write(f'{head}\n<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" '
                  f'viewBox="0 0 {size} {size}" shape-rendering="crispEdges">\n{paths}</svg>\n')


if __name__ == '__main__':
    for name in sys.argv[1:]:
        main(name)
