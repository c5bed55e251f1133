#!/usr/bin/env python3
"""Where the time of each first-pass step goes, the planner's and its floor's: the cause behind a
figure of scripts/bench-person.py.

    scripts/profile-first-visit.py [--bin DIR] [--runs N] [--scale S]

Runs bench/first_visit N times on each side under `perf record` (Debian's linux-perf), sampling on
the monotonic clock, cuts every run's samples into its timed steps by the step times it printed,
and sorts each sample into the first kind of work its call chain shows (below, in order). Prints,
for each step, the milliseconds per run of each kind on both sides. The platform is the one
QT_QPA_PLATFORM names (offscreen when unset).
"""

import argparse
import collections
import os
import re
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# Kinds of work, by what a call chain holds, first match wins.
KINDS = [
    ("catalogue read", re.compile(r"pugi::|projector::catalogue::|LineIndex")),
    ("SVG drawing", re.compile(r"QSvg|QSvgRenderer")),
    ("picture decoding", re.compile(r"QImageReader|png_|QPngHandler|inflate|QImage::load|QPixmap::load")),
    ("type set-up and glyphs", re.compile(r"FcFont|FcConfig|FcPattern|FT_|QFontEngineFT|QFontDatabase|"
                                          r"QFontEngine|glyph|QTextEngine|QTextLayout")),
    ("style sheets", re.compile(r"QStyleSheetStyle|QCss|QRenderRule")),
    ("drawing pictures", re.compile(r"drawImage|drawPixmap|qt_blend|QRasterPaintEngine::draw(Image|Pixmap)")),
    ("filling and outlines", re.compile(r"QRasterPaintEngine|QRasterizer|qt_memfill|QPainterPath|"
                                        r"QOutlineMapper|QT_FT_|qblendfunctions|comp_func|fetch|blend_")),
    ("the model", re.compile(r"projector::sim::|CProjector|CScreen|CLens")),
    ("the planner's screens and parts", re.compile(r"projector::(process|shell|ui|component)::")),
    ("widgets, layouts and signals", re.compile(r"QWidget::|QWidgetPrivate|QLayout|QBoxLayout|QGridLayout|"
                                              r"QObject::|QMetaObject|QLabel|QAbstractButton")),
    ("the display", re.compile(r"xcb|QXcb|QOffscreen|libX")),
]


def kind_of(frames):
    for name, pattern in KINDS:
        if any(pattern.search(frame) for frame in frames):
            return name
    return "other"


def profile(command, env, folder, index):
    data = os.path.join(folder, f"run{index}.data")
    out = subprocess.run(["perf", "record", "-q", "-F", "20000", "-k", "CLOCK_MONOTONIC", "--call-graph",
                          "dwarf,32768", "-o", data, "--"] + command,
                         env=env, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                         check=True).stdout.decode()
    windows = []
    for line in out.splitlines():
        name, _, _, start, end = line.split("\t")
        windows.append((name, int(start), int(end)))
    script = subprocess.run(["perf", "script", "-i", data, "--ns", "-F", "time,ip,sym"], stdout=subprocess.PIPE,
                            stderr=subprocess.DEVNULL, check=True).stdout.decode()
    os.remove(data)
    spent = collections.defaultdict(lambda: collections.Counter())
    period_ns = 1e9 / 20000
    for block in script.split("\n\n"):
        lines = block.strip().splitlines()
        if not lines:
            continue
        head = lines[0].strip().rstrip(":")
        try:
            at = int(round(float(head.split()[-1]) * 1e9))
        except ValueError:
            continue
        for name, start, end in windows:
            if start <= at <= end:
                spent[name][kind_of(lines[1:])] += period_ns
                break
    return spent


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--bin", default=os.path.join(ROOT, "build", "bench", "bin"))
    parser.add_argument("--runs", type=int, default=10)
    parser.add_argument("--scale", default="1")
    args = parser.parse_args()
    env = dict(os.environ, QT_SCALE_FACTOR=args.scale)
    env.setdefault("QT_QPA_PLATFORM", "offscreen")
    visit = os.path.join(args.bin, "first_visit")
    with tempfile.TemporaryDirectory() as folder:
        record = os.path.join(folder, "walk.json")
        subprocess.run([visit, "planner", args.bin, record], env=env, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, check=True)
        sides = {"planner": [visit, "planner", args.bin, record], "floor": [visit, "floor", record]}
        totals = {side: collections.defaultdict(collections.Counter) for side in sides}
        for index in range(args.runs):
            for side, command in sides.items():
                for step, kinds in profile(command, env, folder, index).items():
                    totals[side][step].update(kinds)
    print(f"scale {args.scale}, {args.runs} runs a side: ms of sampled CPU per run, planner / floor")
    for step in totals["planner"]:
        planner, floor = totals["planner"][step], totals["floor"][step]
        print(f"{step}: {sum(planner.values()) / args.runs / 1e6:.2f} / {sum(floor.values()) / args.runs / 1e6:.2f}")
        for kind in sorted(set(planner) | set(floor), key=lambda k: -planner[k]):
            print(f"    {kind}: {planner[kind] / args.runs / 1e6:.2f} / {floor[kind] / args.runs / 1e6:.2f}")


if __name__ == "__main__":
    sys.exit(main())
