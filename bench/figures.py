"""Prints the performance figures of the game on a full mine at 540x960, next to their targets.

Usage: figures.py BUILD_FOLDER. Without a DISPLAY it starts an X server of its own, with a window manager so that a
window can be minimised, and ends both again.
"""

import os
import re
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time
from concurrent.futures import ThreadPoolExecutor

CAR_COUNTS = (5, 10, 15, 20, 25)
STARTS = 3
DRAWN_FRAMES = 300
MINIMISED_SECONDS = 10
# The logo's second; the half second before the home scene loads and the 52 frames at 60 a second for which the
# loading panel holds it back; the loading bar's last 0.2 s and the loading panel's hide animation of 0.25 s.
PRESCRIBED_WAITS = 1.0 + 0.5 + 52 / 60 + 0.2 + 0.25


def read_figures(text):
    """The "name value" lines of a benchmark program."""
    figures = {}
    for line in text.splitlines():
        match = re.fullmatch(r"([a-z-]+) (-?[0-9.]+)", line.strip())
        if match:
            figures[match[1]] = float(match[2])
    return figures


def run(command, **options):
    done = subprocess.run(command, capture_output=True, text=True, check=False, **options)
    if done.returncode != 0:
        sys.exit(f"{' '.join(command)} failed:\n{done.stderr[-2000:]}")
    return done


def instructions_per_frame(build, cars):
    with tempfile.TemporaryDirectory() as folder:
        out = os.path.join(folder, "callgrind.out")
        done = run(["valgrind", "--tool=callgrind", "--collect-atstart=no", f"--callgrind-out-file={out}",
                    os.path.join(build, "bench_frame_cost"), str(cars)])
        with open(out, encoding="utf-8") as counts:
            total = next(int(line.split()[1]) for line in counts if line.startswith("totals:"))
    figures = read_figures(done.stdout)
    return total / figures["frames"], figures


def time_to_lines(command, lines):
    """Seconds from the start of `command` to each of `lines` on its standard output, and all that it printed."""
    start = time.monotonic()
    process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    seen, printed = {}, []
    for line in process.stdout:
        printed.append(line)
        if line.strip() in lines:
            seen[line.strip()] = time.monotonic() - start
    if process.wait() != 0:
        sys.exit(f"{' '.join(command)} failed")
    return seen, read_figures("".join(printed))


def process_seconds(pid):
    with open(f"/proc/{pid}/stat", encoding="utf-8") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def minimised_share(build, data):
    """The share of one core that the game takes while minimised on the mine."""
    game = subprocess.Popen([os.path.join(build, "oreloop"), "--data-dir", data, "--size", "540x960"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    try:
        for line in game.stderr:
            if "LoadingPanel end out" in line:
                break
        # From now on nobody reads it, and a full pipe would stop the game.
        threading.Thread(target=game.stderr.read, daemon=True).start()
        run(["xdotool", "search", "--sync", "--name", "^Oreloop$", "windowminimize", "--sync"])
        time.sleep(1)
        before = process_seconds(game.pid)
        time.sleep(MINIMISED_SECONDS)
        return (process_seconds(game.pid) - before) / MINIMISED_SECONDS
    finally:
        game.send_signal(signal.SIGTERM)
        game.wait(timeout=10)


class Display:
    """An X server and a window manager of our own, unless there is a display already."""

    def __init__(self):
        self.processes = []

    def __enter__(self):
        if os.environ.get("DISPLAY"):
            return self
        read, write = os.pipe()
        server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                                  pass_fds=(write,), stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as number:
            os.environ["DISPLAY"] = ":" + number.readline().strip()
        self.processes.append(server)
        self.processes.append(subprocess.Popen(["openbox"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        time.sleep(1)
        return self

    def __exit__(self, *_):
        for process in reversed(self.processes):
            process.terminate()
            process.wait(timeout=10)


def row(what, figure, target, met):
    print(f"| {what} | {figure} | {target} | {'yes' if met else 'NO'} |")


def main():
    build = os.path.abspath(sys.argv[1])
    with ThreadPoolExecutor(max_workers=max(1, min(len(CAR_COUNTS), os.cpu_count() or 1))) as pool:
        costs = dict(zip(CAR_COUNTS, pool.map(lambda cars: instructions_per_frame(build, cars), CAR_COUNTS)))

    with Display(), tempfile.TemporaryDirectory() as scratch:
        bare_first, game_logo, game_mine = [], [], []
        for attempt in range(STARTS):
            seen, bare = time_to_lines([os.path.join(build, "bench_bare_window"), str(DRAWN_FRAMES)], {"first-frame"})
            bare_first.append(seen["first-frame"])
            data = os.path.join(scratch, f"start{attempt}")
            os.mkdir(data)
            seen, _ = time_to_lines([os.path.join(build, "bench_game_window"), "startup", data], {"logo", "mine"})
            game_logo.append(seen["logo"])
            game_mine.append(seen["mine"])
        data = os.path.join(scratch, "frames")
        os.mkdir(data)
        _, drawn = time_to_lines([os.path.join(build, "bench_game_window"), "frames", data, str(DRAWN_FRAMES)], set())
        minimised = minimised_share(build, os.path.join(scratch, "frames"))

    full, headless = costs[25]
    slopes = [(costs[b][0] - costs[a][0]) / (b - a) for a, b in zip(CAR_COUNTS, CAR_COUNTS[1:])]
    print("| what | figure | target | met |")
    print("|---|---|---|---|")
    row("instructions in a frame without drawing, 25 cars", f"{full:,.0f}", "400,000", full <= 400_000)
    per_count = ", ".join(f"{cars}: {costs[cars][0]:,.0f}" for cars in CAR_COUNTS)
    row("the same from 5 to 25 cars", per_count, "linear or better", slopes[-1] <= 1.1 * max(slopes[0], 1))
    quiet = int(headless["quiet-frames-allocating"])
    row("frames of a lap without a pickup that allocate",
        f"{quiet} of {int(headless['quiet-frames'])}, {int(headless['quiet-allocations'])} allocations", "0", quiet == 0)
    calls, triangles = int(drawn["draw-calls"]), int(drawn["triangles"])
    row("draw calls, triangles", f"{calls}, {triangles:,}", "80, 15,000", calls <= 80 and triangles <= 15_000)
    ratio = drawn["frame-ms"] / bare["frame-ms"]
    row("a drawn frame", f"{drawn['frame-ms']:.2f} ms, {ratio:.1f} x the bare window's {bare['frame-ms']:.2f} ms",
        "4 x", ratio <= 4)
    logo, first = statistics.median(game_logo), statistics.median(bare_first)
    row("start to the logo", f"{logo:.2f} s, {logo / first:.1f} x the bare window's first frame of {first:.2f} s",
        "2 x", logo <= 2 * first)
    mine = statistics.median(game_mine)
    row("start to the playable mine", f"{mine:.2f} s", f"{PRESCRIBED_WAITS + 0.3:.2f} s",
        mine <= PRESCRIBED_WAITS + 0.3)
    extra = (drawn["peak-rss-kb"] - bare["peak-rss-kb"]) / 1024
    row("peak resident memory", f"{drawn['peak-rss-kb'] / 1024:.0f} MB, {extra:+.0f} MB on the bare window's",
        "+40 MB", extra <= 40)
    row("minimised", f"{100 * minimised:.2f} % of a core", "1 %", minimised < 0.01)


if __name__ == "__main__":
    if not shutil.which("valgrind"):
        sys.exit("valgrind is missing: scripts/bench installs it")
    main()
