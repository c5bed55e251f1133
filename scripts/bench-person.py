#!/usr/bin/env python3
"""What a person meets on a first pass through the planner, each figure against plain Qt doing the
same visible work in the same run, at scale 1 and 2.

    scripts/bench-person.py [--bin DIR] [--rounds N] [--scales 1,2]

Every timed run is a process of its own, so every figure is a first time: nothing is timed twice in
one process. Within a round the planner's run and its floor's run follow each other, the one that
goes first swapping every round; the ratio is taken per round and the median printed, with the
median absolute figures.

- Cold start: the planner's own binary, unchanged, from its start to its first painted frame,
  against a window of the same size with one label (bench/one_label), both ended by the same rule
  (bench/first_frame, loaded beside them); once as from a shell and once with the start-up notice a
  desktop launch sets (DESKTOP_STARTUP_ID, XDG_ACTIVATION_TOKEN), both sides with the same
  environment.
- First pass (bench/first_visit): Next to the series screen, the series pick, Next to every screen
  after it, and four keys in "Projection Distance" that each give the distance a new value, each from
  the input to the painted window, against the same texts in plain QLabels and a plain QLineEdit in
  a window of the same size (the planner's run writes what it showed; the floor's run shows it). The
  four keys count together.
- Peak memory: the planner's first pass, which walks every screen to the result list, against the
  one-label window.

The platform is the one QT_QPA_PLATFORM names (scripts/run-benchmarks.sh runs this under a virtual
X server when there is one). The last lines are the summary lines `NAME: ratio R (target T)`.
"""

import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

START_TARGET = 1.25
MEMORY_TARGET = 1.3
STEP_TARGET = 1.5
KEYSTROKE = "keystroke with a new value"

# The start-up notice of a desktop launch: the X11 startup-notification id and the Wayland
# activation token, as a launcher sets them for a desktop entry with StartupNotify=true.
NOTICE = {"DESKTOP_STARTUP_ID": "bench-launch_TIME1", "XDG_ACTIVATION_TOKEN": "bench-launch-token"}


class Run:
    def __init__(self, wall, rss_kib, out):
        self.wall = wall
        self.rss_kib = rss_kib
        self.out = out


def run(command, env):
    """Runs one command to its end; gives its wall seconds, its peak resident memory (the kernel's
    accounting of that one child) and what it printed."""
    start = time.perf_counter()
    child = subprocess.Popen(command, env=env, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                             stderr=subprocess.DEVNULL)
    out = child.stdout.read()
    _, status, usage = os.wait4(child.pid, 0)
    wall = time.perf_counter() - start
    child.returncode = os.waitstatus_to_exitcode(status)
    child.stdout.close()
    if child.returncode != 0:
        sys.exit(f"bench-person: {' '.join(command)} failed with status {child.returncode}")
    return Run(wall, usage.ru_maxrss, out.decode())


def steps(output):
    """The step times a first_visit run printed, microseconds, each as (whole step, painting), the
    keys added up."""
    times = {}
    for line in output.splitlines():
        name, us, painting = line.split("\t")[:3]
        whole, painted = times.get(name, (0.0, 0.0))
        times[name] = (whole + float(us), painted + float(painting))
    return times


def paired(round_, planner, floor):
    """Runs the two in the order of this round; gives (planner's run, floor's run)."""
    if round_ % 2 == 0:
        a = planner()
        b = floor()
    else:
        b = floor()
        a = planner()
    return a, b


def median_ratio(pairs):
    return statistics.median(a / b for a, b in pairs)


def measure_scale(args, scale, record):
    env = dict(os.environ, QT_SCALE_FACTOR=scale)
    for name in NOTICE:
        env.pop(name, None)
    notice_env = dict(env, **NOTICE)
    preload = os.path.join(args.bin, "libfirst_frame.so")
    start_env = dict(env, LD_PRELOAD=preload)
    notice_start_env = dict(notice_env, LD_PRELOAD=preload)
    planner_bin = os.path.join(args.bin, "projector-planner")
    one_label = os.path.join(args.bin, "one_label")
    visit = os.path.join(args.bin, "first_visit")

    walk_planner = lambda: run([visit, "planner", args.bin, record], env)
    walk_floor = lambda: run([visit, "floor", record], env)
    figures = {
        "cold start": (lambda: run([planner_bin], start_env),
                       lambda: run([one_label], start_env)),
        "cold start with a start-up notice": (lambda: run([planner_bin], notice_start_env),
                                              lambda: run([one_label], notice_start_env)),
    }

    # One round not counted: it writes the record the floor reads, and brings every file into memory.
    walk_planner()
    walk_floor()
    for planner, floor in figures.values():
        planner()
        floor()

    start_pairs = {name: [] for name in figures}
    memory_pairs = []
    start_memory = []
    step_pairs = {}
    walk_memory = []
    for round_ in range(args.rounds):
        a, b = paired(round_, walk_planner, walk_floor)
        planner_steps, floor_steps = steps(a.out), steps(b.out)
        if planner_steps.keys() != floor_steps.keys():
            sys.exit(f"bench-person: the floor took other steps than the planner: {sorted(floor_steps)}")
        for name, times in planner_steps.items():
            step_pairs.setdefault(name, []).append((times, floor_steps[name]))
        walk_memory.append((a.rss_kib, b.rss_kib))
        for name, (planner, floor) in figures.items():
            sa, sb = paired(round_ + 1, planner, floor)
            start_pairs[name].append((sa.wall, sb.wall))
            if name == "cold start":
                memory_pairs.append((a.rss_kib, sb.rss_kib))
                start_memory.append(sa.rss_kib)

    summary = []
    label = f"scale {scale}"
    for name, pairs in start_pairs.items():
        print(f"{name}, {label}: {statistics.median(a for a, _ in pairs) * 1000:.1f} ms against "
              f"{statistics.median(b for _, b in pairs) * 1000:.1f} ms for a window with one label")
        summary.append(f"{name}, {label}: ratio {median_ratio(pairs):.2f} (target {START_TARGET:g})")
    for name, pairs in step_pairs.items():
        whole = [(a[0], b[0]) for a, b in pairs]
        painting = [(a[1], b[1]) for a, b in pairs]
        print(f"{name}, {label}: {statistics.median(a for a, _ in whole) / 1000:.2f} ms against "
              f"{statistics.median(b for _, b in whole) / 1000:.2f} ms for the same texts in plain widgets; "
              f"painting {statistics.median(a for a, _ in painting) / 1000:.2f} ms against "
              f"{statistics.median(b for _, b in painting) / 1000:.2f} ms, the rest "
              f"{statistics.median(a - pa for (a, _), (pa, _) in zip(whole, painting)) / 1000:.2f} ms against "
              f"{statistics.median(b - pb for (_, b), (_, pb) in zip(whole, painting)) / 1000:.2f} ms")
        summary.append(f"{name}, {label}: ratio {median_ratio(whole):.2f} (target {STEP_TARGET:g})")
    print(f"peak memory, {label}: {statistics.median(a for a, _ in memory_pairs) / 1024:.1f} MiB over the "
          f"whole walk against {statistics.median(b for _, b in memory_pairs) / 1024:.1f} MiB for a window "
          f"with one label; the planner at its first frame: {statistics.median(start_memory) / 1024:.1f} MiB; "
          f"the same texts in plain widgets over the walk: {statistics.median(b for _, b in walk_memory) / 1024:.1f} MiB")
    summary.append(f"peak memory, {label}: ratio {median_ratio(memory_pairs):.2f} (target {MEMORY_TARGET:g})")
    return summary


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--bin", default=os.path.join(ROOT, "build", "bench", "bin"))
    parser.add_argument("--rounds", type=int, default=int(os.environ.get("BENCH_ROUNDS", "15")))
    parser.add_argument("--scales", default="1,2")
    args = parser.parse_args()

    platform = os.environ.get("QT_QPA_PLATFORM", "")
    print(f"platform {platform or 'default'}, {args.rounds} paired rounds a figure, one process a run")
    summary = []
    with tempfile.TemporaryDirectory() as folder:
        for scale in args.scales.split(","):
            summary += measure_scale(args, scale, os.path.join(folder, f"walk-{scale}.json"))
    for line in summary:
        print(line)


if __name__ == "__main__":
    main()
