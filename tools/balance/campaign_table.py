#!/usr/bin/env python3
"""Plays the whole campaign with the built game for each skill and prints a markdown table.

    tools/balance/campaign_table.py path/to/holdline [--seed 1] [--skills casual,good,perfect]

Each row is one campaign (`holdline campaign --seed S --skill K`): the battles and days it took
to win every level of each page of the map on easy (a dash for a page it did not finish within
the campaign's battles), the battles in all, the most tries a level took on easy, the most
earlier battles replayed before a level, the stars, and the gems earned and spent.
"""

import argparse
import json
import subprocess
import sys


def campaign(holdline, seed, skill):
    words = [holdline, "campaign", "--seed", str(seed), "--skill", skill]
    done = subprocess.run(words, capture_output=True, text=True, check=True)
    return json.loads(done.stdout.splitlines()[-1])


def page_cell(page):
    if page["battles"] is None:
        return "-"
    return f"{page['battles']} / {page['days']}"


def row(skill, summary):
    pages = [page_cell(page) for page in summary["pages_on_easy"]]
    tries, replays = summary["most_tries_on_easy"], summary["most_replays_before_a_level"]
    earned, spent = sum(summary["gems_earned"].values()), sum(summary["gems_spent"].values())
    finished = "yes" if summary["finished"] else f"no, level {summary['furthest_level']}"
    return (f"| {skill} | " + " | ".join(pages) +
            f" | {summary['battles']} | {finished} | {tries['count']} (level {tries['level']}) | "
            f"{replays['count']} | {summary['stars']} | {earned} / {spent} |")


def table(holdline, seed, skills):
    lines = ["| Skill | page 1 (battles / days) | page 2 | page 3 | battles | finished | "
             "most tries on easy | most replays before a level | stars | gems earned / spent |",
             "|" + "---|" * 10]
    lines += [row(skill, campaign(holdline, seed, skill)) for skill in skills]
    return "\n".join(lines)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("holdline", help="the built holdline executable")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--skills", default="casual,good,perfect")
    options = parser.parse_args(argv)
    print(table(options.holdline, options.seed, options.skills.split(",")))


if __name__ == "__main__":
    main(sys.argv[1:])
