#!/usr/bin/env python3
"""Start-up time and peak memory of the planner, each against an empty window in the same run.

    scripts/bench-start.py [--bin DIR] [--rounds N] [--label TEXT]

Runs, on the Qt platform that QT_QPA_PLATFORM names:
- the planner's start to its first painted frame against an empty 854 x 480 window that ends after
  its first paint (start_probe planner / start_probe empty), wall time;
- the planner walked through every screen to the result list (planner-drive with
  bench/full_walk.drive) against the same empty window, peak memory, at scale 1 and 2.

The two sides of a figure run in turn, the one that goes first swapping every round; the ratio is
taken per round and the median printed, with the median absolute figures. The last lines are the
summary lines `NAME: ratio R (target T)`.
"""

import argparse
import os
import statistics
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def run(command, env):
    """Runs one command; gives its wall seconds and its peak resident memory in KiB."""
    start = time.perf_counter()
    child = subprocess.Popen(command, env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    wall = time.perf_counter() - start
    child.returncode = os.waitstatus_to_exitcode(status)
    if child.returncode != 0:
        sys.exit(f"bench-start: {' '.join(command)} failed with status {child.returncode}")
    return wall, usage.ru_maxrss


def paired(figure, floor, env, rounds):
    """Runs figure and floor in turn; gives the per-round (time ratio, memory ratio) and the raw runs."""
    run(figure, env)
    run(floor, env)
    rows = []
    for round_ in range(rounds):
        if round_ % 2 == 0:
            a = run(figure, env)
            b = run(floor, env)
        else:
            b = run(floor, env)
            a = run(figure, env)
        rows.append((a, b))
    return rows


def medians(rows):
    return {
        "time": statistics.median(a[0] / b[0] for a, b in rows),
        "memory": statistics.median(a[1] / b[1] for a, b in rows),
        "figure_ms": statistics.median(a[0] for a, _ in rows) * 1000,
        "floor_ms": statistics.median(b[0] for _, b in rows) * 1000,
        "figure_mib": statistics.median(a[1] for a, _ in rows) / 1024,
        "floor_mib": statistics.median(b[1] for _, b in rows) / 1024,
    }


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--bin", default=os.path.join(ROOT, "build", "bench", "bin"))
    parser.add_argument("--rounds", type=int, default=21)
    parser.add_argument("--label", default=os.environ.get("QT_QPA_PLATFORM", "offscreen"))
    parser.add_argument("--memory", action="store_true", help="also measure peak memory after a full walk")
    args = parser.parse_args()

    probe = os.path.join(args.bin, "start_probe")
    drive = os.path.join(args.bin, "planner-drive")
    walk = os.path.join(ROOT, "bench", "full_walk.drive")
    env = dict(os.environ)
    env.pop("QT_SCALE_FACTOR", None)

    summary = []
    start = medians(paired([probe, "planner", args.bin], [probe, "empty"], env, args.rounds))
    print(f"cold start {args.label}: {start['figure_ms']:.1f} ms against {start['floor_ms']:.1f} ms "
          f"for the empty window")
    text = medians(paired([probe, "text"], [probe, "empty"], env, args.rounds))
    print(f"cold start {args.label}: one line of text alone costs {text['time']:.2f} x the empty window "
          f"({text['figure_ms']:.1f} ms), the type set-up every window with text pays")
    summary.append(f"cold start {args.label}: ratio {start['time']:.2f} (target 1.3)")

    if args.memory:
        for scale in ("1", "2"):
            scaled = dict(env, QT_SCALE_FACTOR=scale)
            peak = medians(paired([drive, "--root", args.bin, walk], [probe, "empty"], scaled, max(5, args.rounds // 3)))
            print(f"peak memory at the result list, scale {scale}: {peak['figure_mib']:.1f} MiB against "
                  f"{peak['floor_mib']:.1f} MiB for the empty window")
            summary.append(f"peak memory at the result list, scale {scale}: ratio {peak['memory']:.2f} (target 1.4)")

    for line in summary:
        print(line)


if __name__ == "__main__":
    main()
