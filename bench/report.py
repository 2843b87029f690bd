#!/usr/bin/env python3
"""`make bench`: runs the benchmarks and the game itself, and prints one table of every
performance figure with its goal.

    python3 bench/report.py BUILD_DIR

The window figures (idle CPU, start-up, memory) need a display: without one the report runs
itself under xvfb-run. Each figure is measured on this machine as it is; a row marked "no" is
off its goal.
"""

import json
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

IDLE_SECONDS = 3.0
STARTS = 7
DRAW_RUNS = 5
CLOCK_TICKS = os.sysconf("SC_CLK_TCK")


class Game:
    """The game's binary with a data folder of its own."""

    def __init__(self, build):
        self.binary = build / "bin" / "holdline"
        self.folder = Path(tempfile.mkdtemp(prefix="holdline-bench-"))

    def data(self, name):
        path = self.folder / name
        path.mkdir(exist_ok=True)
        return path

    def run(self, *args):
        return subprocess.run([str(self.binary), *args], capture_output=True, text=True,
                              check=True)

    def spawn(self, *args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL):
        """A pipe only for what is read: an unread one that fills would stall the game."""
        return subprocess.Popen([str(self.binary), *args], stdout=stdout, stderr=stderr,
                                text=True)


def benchmark(build, name, *flags):
    """The counters of each benchmark of bench_<name>, by benchmark name (without the
    "/iterations:N" that fixed counts add)."""
    out = subprocess.run([str(build / "bin" / f"bench_{name}"), "--benchmark_format=json",
                          *flags], capture_output=True, text=True, check=True).stdout
    return {b["name"].split("/iterations:")[0]: b for b in json.loads(out)["benchmarks"]}


def draw_ratio(build, name):
    """The drawing benchmark's run with the median ratio of a few. Each run is a process of its
    own: where its memory lies moves the ratio between runs far more than the frames of one run
    do, so one run alone says little."""
    runs = [benchmark(build, "draw_ratio", f"--benchmark_filter={name}/")[name]
            for _ in range(DRAW_RUNS)]
    return sorted(runs, key=lambda run: run["ratio"])[DRAW_RUNS // 2]


def cpu_seconds(pid):
    fields = Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / CLOCK_TICKS


def cpu_share(pid, seconds=IDLE_SECONDS):
    start_cpu, start = cpu_seconds(pid), time.monotonic()
    time.sleep(seconds)
    return (cpu_seconds(pid) - start_cpu) / (time.monotonic() - start)


def peak_memory_mb(pid):
    match = re.search(r"VmHWM:\s+(\d+) kB", Path(f"/proc/{pid}/status").read_text())
    return int(match.group(1)) / 1024


def stop(process):
    process.kill()
    process.wait()


def title_cpu(game):
    process = game.spawn("--data-dir", str(game.data("title")))
    time.sleep(7.0)  # past the loading bar
    share = cpu_share(process.pid)
    stop(process)
    return share


def paused_battle_cpu(game, script):
    """A new player's way to the first battle, then the pause button; the CPU while it waits."""
    steps = game.folder / "pause.script"
    steps.write_text(script.read_text() + "\ntap buPause\nwait 8\n")
    process = game.spawn("script", str(steps), "--data-dir", str(game.data("paused")),
                         stdout=subprocess.PIPE)
    for line in process.stdout:
        if '"tap buPause"' in line:
            break
    time.sleep(1.0)
    share = cpu_share(process.pid)
    stop(process)
    return share


def first_frame_ms(command):
    """Start to the first frame of a program that says "The first frame is shown" (the median of
    the starts after the first)."""
    times = []
    for _ in range(STARTS):
        start = time.perf_counter()
        process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                                   text=True)
        for line in process.stderr:
            if "The first frame is shown" in line:
                break
        times.append((time.perf_counter() - start) * 1000)
        time.sleep(0.3)  # the game writes its list of first rasters
        stop(process)
    return statistics.median(times[1:])


def game_first_frame_ms(game):
    """From a data folder the game has started in before."""
    return first_frame_ms([str(game.binary), "--verbose", "--data-dir", str(game.data("start"))])


def busy_battle_memory_mb(game):
    """The peak memory of a level-45 battle in the window, full gear, fire held on the field."""
    folder = game.data("memory")
    game.run("simulate", "--level", "45", "--gear", "full", "--data-dir", str(folder))
    script = Path(__file__).resolve().parent / "busy_battle.script"
    process = game.spawn("script", str(script), "--data-dir", str(folder), "--battle", "45",
                         stdout=subprocess.PIPE)
    for line in process.stdout:
        if '"step":"hold 350' in line:  # the fire on the field has been held
            break
    peak = peak_memory_mb(process.pid)
    stop(process)
    return peak


def installed_mb(build):
    """What `make install` puts on the disk: the stripped game, its assets and desktop files."""
    with tempfile.TemporaryDirectory() as prefix:
        subprocess.run(["cmake", "--install", str(build), "--prefix", prefix, "--strip"],
                       capture_output=True, check=True)
        return sum(f.stat().st_size for f in Path(prefix).rglob("*") if f.is_file()) / 1e6


def main():
    build = Path(sys.argv[1] if len(sys.argv) > 1 else "build").resolve()
    if not os.environ.get("DISPLAY"):
        if shutil.which("xvfb-run"):
            os.execvp("xvfb-run", ["xvfb-run", "-a", "-s", "-screen 0 1920x1080x24",
                                   sys.executable, *sys.argv])
        os.environ["SDL_VIDEODRIVER"] = "dummy"

    game = Game(build)
    script = Path(__file__).resolve().parent.parent / "tests" / "scripts" / \
        "new_player_first_battle.script"
    rows = []

    def row(measure, now, goal, met):
        rows.append((measure, now, goal, "yes" if met else "no"))
        print(f"  measured: {measure}: {now}", file=sys.stderr)

    try:
        empty = benchmark(build, "draw_ratio", "--benchmark_filter=EmptyPresent")
        empty_share = empty["BM_EmptyPresentAt60"]["cpu_share"]
        paused = paused_battle_cpu(game, script)
        row("CPU while a battle is paused", f"{paused:.1%} (an empty present: {empty_share:.1%})",
            "<= 1.2x an empty present", paused <= 1.2 * empty_share)
        title = title_cpu(game)
        row("CPU on the title screen", f"{title:.1%}", "<= 1.2x an empty present",
            title <= 1.2 * empty_share)

        for name, what in (("BM_DrawRatio", "the heaviest frame, still"),
                           ("BM_DrawRatioInPlay", "the heaviest battle in play")):
            draw = draw_ratio(build, name)
            row(f"main-thread draw of {what}, vs plain SDL (median of {DRAW_RUNS} runs)",
                f"{draw['ratio']:.2f}x ({draw['ours_us']:.0f} vs {draw['plain_sdl_us']:.0f} us)",
                "<= 1.1x", draw["ratio"] <= 1.1)

        speeds = benchmark(build, "simulate_speed")
        levels = [speeds[f"BM_SimulateSpeed/{n}"]["times_real_time"]
                  for n in (1, 30, 45)]
        row("simulate level 1 / 30 / 45, normal, full gear (fastest of 5)",
            " / ".join(f"{s:.0f}x" for s in levels) + " real time", ">= 2000x every level",
            min(levels) >= 2000)

        taps = benchmark(build, "ui_tap")
        drawn = taps["BM_TapOnThePauseButtonAsDrawn"]["real_time"]
        headless = taps["BM_TapOnThePauseButton"]["real_time"]
        row("one tap's UI hit test (as drawn / headless)", f"{drawn:.2f} / {headless:.2f} us",
            "<= 1 us", drawn <= 1.0)

        battle = benchmark(build, "battle_frame")["BM_BattleFrame"]
        heavy = benchmark(build, "battle_heavy_frame")["BM_BattleHeavyFrame"]
        allocations = (battle["allocs_per_frame"], heavy["allocs_per_frame"])
        row("allocations per frame once warm, battle / heaviest",
            f"{allocations[0]:.4f} / {allocations[1]:.4f}", "0", max(allocations) == 0)

        memory = busy_battle_memory_mb(game)
        row("peak memory of a busy windowed battle", f"{memory:.0f} MB", "<= 120 MB",
            memory <= 120)
        start = game_first_frame_ms(game)
        bare = first_frame_ms([str(build / "bin" / "bench_bare_window")])
        row(f"start to first frame (median of {STARTS - 1} starts)",
            f"{start:.0f} ms (a bare SDL window: {bare:.0f} ms)", "<= 150 ms", start <= 150)
        size = installed_mb(build)
        row("installed size (make install)", f"{size:.1f} MB", "<= 12 MB", size <= 12)
    finally:
        shutil.rmtree(game.folder, ignore_errors=True)

    driver = os.environ.get("SDL_VIDEODRIVER", "x11, display " + os.environ.get("DISPLAY", ""))
    print(f"\nHoldline performance on this machine (video: {driver})\n")
    widths = [max(len(r[i]) for r in rows + [("Measure", "Now", "Goal", "Met")])
              for i in range(4)]
    header = ("Measure", "Now", "Goal", "Met")
    for line in [header, tuple("-" * w for w in widths), *rows]:
        print("| " + " | ".join(cell.ljust(w) for cell, w in zip(line, widths)) + " |")


if __name__ == "__main__":
    main()
