#!/usr/bin/env python3
"""Plays bot battles with the built game and prints a markdown table of the results.

    tools/balance/balance_table.py path/to/holdline [--seeds 3] [--levels 1,5,10,20,30,45]
                                   [--skills casual,perfect]

Each row is one level played by the bot at one skill; each cell one difficulty with one gear:
the battles won out of those played, then the mean share of the defence left after the wins and
the mean game seconds.
"""

import argparse
import json
import subprocess
import sys

DIFFICULTIES = ["easy", "normal", "nightmare"]
GEARS = ["start", "full"]


def simulate(holdline, level, skill, difficulty, gear, seed):
    words = [holdline, "simulate", "--level", str(level), "--difficulty", difficulty,
             "--gear", gear, "--seed", str(seed), "--skill", skill]
    done = subprocess.run(words, capture_output=True, text=True, check=True)
    return json.loads(done.stdout)


def cell(runs):
    wins = [r for r in runs if r["result"] == "victory"]
    text = f"{len(wins)}/{len(runs)}"
    if wins:
        left = sum(r["defense_left"] / r["defense_total"] for r in wins) / len(wins)
        text += f", {left:.0%} wall"
    seconds = sum(r["game_seconds"] for r in runs) / len(runs)
    return text + f", {seconds:.0f} s"


def table(holdline, levels, skills, seeds):
    header = ("| Level | Skill | " +
              " | ".join(f"{d} ({g})" for g in GEARS for d in DIFFICULTIES) + " |")
    lines = [header, "|" + "---|" * (2 + len(GEARS) * len(DIFFICULTIES))]
    for level in levels:
        for skill in skills:
            cells = [cell([simulate(holdline, level, skill, d, g, s) for s in range(1, seeds + 1)])
                     for g in GEARS for d in DIFFICULTIES]
            lines.append(f"| {level} | {skill} | " + " | ".join(cells) + " |")
    return "\n".join(lines)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("holdline", help="the built holdline executable")
    parser.add_argument("--seeds", type=int, default=3, help="battles per cell")
    parser.add_argument("--levels", default="1,5,10,20,30,45")
    parser.add_argument("--skills", default="casual,perfect")
    options = parser.parse_args(argv)
    levels = [int(level) for level in options.levels.split(",")]
    print(table(options.holdline, levels, options.skills.split(","), options.seeds))


if __name__ == "__main__":
    main(sys.argv[1:])
