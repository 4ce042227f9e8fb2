#!/usr/bin/env bash
# Builds the benchmarks and prints one table of ratios, each figure against its baseline
# measured in the same run. Google Benchmark figures are medians of REPS repetitions; the
# whole-process figures (start-up, memory, the CPU of a still level and of the home menu) are
# medians of RUNS runs of the game and of a bare SDL window, taken in turn. Start-up is timed
# from the process's start to its first frame on screen (bench/tools/first_present.cpp,
# preloaded), not to its exit.
# When build-deps/ holds the lean SDL2 (scripts/build-sdl.sh), the game is also built on it, in
# LEAN_BUILD, and its start-up and memory are measured against the game on Debian's SDL2.
# Needs a display; gets a virtual one when none is set.
#   REPS=5 RUNS=5 JOBS=6 ./scripts/bench.sh
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${BUILD:-build}
LEAN_BUILD=${LEAN_BUILD:-build-lean}
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DNUBBO_BENCHMARKS=ON -DNUBBO_LEAN_SDL=OFF >/dev/null
cmake --build "$BUILD" -j"${JOBS:-$(nproc)}" >/dev/null
if [ -f build-deps/prefix/lib/pkgconfig/sdl2.pc ]; then
  cmake -S . -B "$LEAN_BUILD" -DCMAKE_BUILD_TYPE=Release -DNUBBO_LEAN_SDL=ON -DNUBBO_TESTS=OFF -DNUBBO_BENCHMARKS=OFF >/dev/null
  cmake --build "$LEAN_BUILD" -j"${JOBS:-$(nproc)}" --target nubbo >/dev/null
else
  LEAN_BUILD=
fi
export BUILD LEAN_BUILD REPS=${REPS:-5} RUNS=${RUNS:-5}

measure() {
python3 - <<'PY'
import json, os, statistics, subprocess, sys, tempfile, time

build, reps, runs = os.environ["BUILD"], int(os.environ["REPS"]), int(os.environ["RUNS"])
lean_build = os.environ["LEAN_BUILD"]
out = tempfile.mkdtemp(prefix="nubbo_bench_")

def bench(name, filter_=None):
    path = os.path.join(out, name + ".json")
    cmd = [os.path.join(build, name), "--benchmark_repetitions=%d" % reps, "--benchmark_report_aggregates_only=true",
           "--benchmark_out=" + path, "--benchmark_out_format=json"]
    if filter_: cmd.append("--benchmark_filter=" + filter_)
    print("running", name, file=sys.stderr, flush=True)
    subprocess.run(cmd, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    medians = {}
    for b in json.load(open(path))["benchmarks"]:
        single = b["run_type"] == "iteration" and reps == 1
        if single or b.get("aggregate_name") == "median":
            medians[b["run_name"]] = b
    return medians

def find(results, name):  # by name, whatever the options shown after it
    return next(b for run, b in results.items() if run == name or run.startswith(name + "/"))

def real(results, name):  # median real time in seconds
    b = find(results, name)
    scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}[b["time_unit"]]
    return b["real_time"] * scale

def process(cmd):  # wall seconds, CPU seconds, peak resident KiB of one run
    start = time.monotonic()
    child = subprocess.Popen(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    wall = time.monotonic() - start
    if status != 0: print("warning: %s exited with %d" % (cmd[0], status), file=sys.stderr)
    return wall, usage.ru_utime + usage.ru_stime, usage.ru_maxrss

def paired(game, bare, run=None):  # RUNS runs of each, in turn, after one warm-up each
    run = run or process
    run(game); run(bare)
    pairs = [(run(game), run(bare)) for _ in range(runs)]
    return pairs

def first_frame(cmd):  # seconds from start to the first frame on screen, told by the preloaded library
    told = os.path.join(out, "first_present.txt")
    if os.path.exists(told): os.remove(told)
    # Started the moment the last run ends, a program pays for its going (the game ran 16 ms
    # later after the bare window than after itself); half a second lets that settle.
    time.sleep(0.5)
    env = dict(os.environ, LD_PRELOAD=os.path.abspath(os.path.join(build, "libfirst_present.so")), FIRST_PRESENT_FILE=told)
    start = time.monotonic()
    subprocess.run(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return float(open(told).read()) - start

rows = []
def row(what, figure, baseline, ratio, target=""):
    rows.append((what, figure, baseline, "%.2f" % ratio, target))

fl = bench("frame_loop_bench")
row("frame loop / plain virtual calls", "%.1f us" % (real(fl, "SceneTick") * 1e6), "%.1f us" % (real(fl, "Baseline") * 1e6),
    real(fl, "SceneTick") / real(fl, "Baseline"))
ph = bench("physics_bench")
row("physics layer / bare Box2D", "%.2f ms" % (real(ph, "BM_PhysicsWorld") * 1e3), "%.2f ms" % (real(ph, "BM_BareBox2D") * 1e3),
    real(ph, "BM_PhysicsWorld") / real(ph, "BM_BareBox2D"))
dr = bench("drawing_bench", "BM_OfferPoint/|BM_Completion")
p200, p2000 = dr["BM_OfferPoint/200"]["per_point"], dr["BM_OfferPoint/2000"]["per_point"]
row("stroke per point: 2000 points / 200", "%.0f ns" % (p2000 * 1e9), "%.0f ns" % (p200 * 1e9), p2000 / p200, "<= 1.5")
frame = 1 / 60
slowest = real(dr, "BM_Completion1000SlowestFrame/manual_time")
row("1000-point completion, slowest frame / one frame", "%.2f ms" % (slowest * 1e3), "%.2f ms" % (frame * 1e3),
    slowest / frame, "<= 0.2")
lb = bench("level_build_bench")
row("level build / parsing its file", "%.0f us" % (real(lb, "BM_BuildLevel") * 1e6), "%.0f us" % (real(lb, "BM_ParseLevel") * 1e6),
    real(lb, "BM_BuildLevel") / real(lb, "BM_ParseLevel"))
bl = bench("busy_level_bench")
row("busy level: simulated / real time", "%.0f us a frame" % (real(bl, "BM_BusyLevelFrame") * 1e6), "%.0f us" % (frame * 1e6),
    frame / real(bl, "BM_BusyLevelFrame"), ">= 1")
rb = bench("render_bench", "BM_Frame_Batched")
drawn = real(rb, "BM_Frame_Batched")
row("busy level drawn at 1080x1920, present included / one frame", "%.2f ms" % (drawn * 1e3), "%.2f ms" % (frame * 1e3),
    drawn / frame, "< 1")

data = os.path.join(out, "data")
nubbo = [os.path.join(build, "nubbo"), "--data-dir", data]
bare = os.path.join(build, "bare_window")
print("running the game and a bare window", file=sys.stderr, flush=True)
start = paired(nubbo + ["--seconds", "0.017"], [bare, "0"], first_frame)
g, b = statistics.median(p[0] for p in start), statistics.median(p[1] for p in start)
row("start to first frame on screen / bare window's", "%.3f s" % g, "%.3f s" % b, g / b, "game <= 0.15 s")
still = paired(nubbo + ["--level", "1", "--seconds", "8"], [bare, "8"])
g = statistics.median(p[0][1] / p[0][0] for p in still)
b = statistics.median(p[1][1] / p[1][0] for p in still)
row("level 1 waiting for input: CPU of a core / bare window at 60 fps", "%.1f%%" % (g * 100), "%.1f%%" % (b * 100), g / b,
    "game <= 10%")
# A still screen alone: what a run of 24 s costs over one of 4 s, both whole processes, so
# that start-up and the screen's coming in drop out.
def still_alone(args):
    brief = paired(nubbo + args + ["--seconds", "4"], [bare, "4"])
    long_ = paired(nubbo + args + ["--seconds", "24"], [bare, "24"])
    def extra(i):  # CPU share of the seconds the long runs have over the short ones
        cpu = statistics.median(p[i][1] for p in long_) - statistics.median(p[i][1] for p in brief)
        wall = statistics.median(p[i][0] for p in long_) - statistics.median(p[i][0] for p in brief)
        return cpu / wall
    return extra(0), extra(1)
g, b = still_alone(["--level", "1"])
row("level 1 still, start-up left out: CPU of a core / bare window", "%.1f%%" % (g * 100), "%.1f%%" % (b * 100), g / b,
    "game <= 10%")
# The home menu, its hero moving, reached by a click on the level's home button.
g, b = still_alone(["--level", "1", "--script", os.path.join("bench", "fixtures", "open_home.json")])
row("home menu at rest, start-up left out: CPU of a core / bare window", "%.1f%%" % (g * 100), "%.1f%%" % (b * 100),
    g / b, "game <= 10%")
g, b = statistics.median(p[0][2] for p in still), statistics.median(p[1][2] for p in still)
row("peak memory, level 1 / bare window", "%.0f MiB" % (g / 1024), "%.0f MiB" % (b / 1024), g / b)
if lean_build:  # what the lean SDL2 buys, both games in the same run
    lean = [os.path.join(lean_build, "nubbo")] + nubbo[1:]
    print("running the game on the lean SDL2 and on Debian's", file=sys.stderr, flush=True)
    start = paired(lean + ["--seconds", "0.017"], nubbo + ["--seconds", "0.017"], first_frame)
    g, b = statistics.median(p[0] for p in start), statistics.median(p[1] for p in start)
    row("start to first frame, lean SDL2 / Debian's", "%.3f s" % g, "%.3f s" % b, g / b)
    level = paired(lean + ["--level", "1", "--seconds", "2"], nubbo + ["--level", "1", "--seconds", "2"])
    g, b = statistics.median(p[0][2] for p in level), statistics.median(p[1][2] for p in level)
    row("peak memory, level 1, lean SDL2 / Debian's", "%.0f MiB" % (g / 1024), "%.0f MiB" % (b / 1024), g / b)

widths = [max(len(str(r[i])) for r in rows + [("what", "measured", "baseline", "ratio", "target")]) for i in range(5)]
def line(r): print("  ".join(str(c).ljust(w) for c, w in zip(r, widths)).rstrip())
line(("what", "measured", "baseline", "ratio", "target"))
line(tuple("-" * w for w in widths))
for r in rows: line(r)
PY
}

if [ -z "${DISPLAY:-}" ]; then
  xvfb-run -a -s "-screen 0 1280x1024x24" bash -c "$(declare -f measure); measure"
else
  measure
fi
