#!/usr/bin/env python3
"""Runs every benchmark program under ozrun and its peers, side by side.

For each benchmark and interpreter: the best CPU time (user + system) over
several runs, and the peak resident memory.  The last columns are ozrun's CPU
time over the fastest peer's (brandy, yabasic, python3), over Lua 5.4's and
over LuaJIT's hand-written interpreter (luajit -joff), the two references,
each beside its goal.

--before OZRUN adds another ozrun (an earlier build) beside this one, with
the ratio of the two.  The debugger's cost follows: each program plainly,
with a breakpoint on its first declaration (met once, then the run goes on
untraced) and with a breakpoint in its hot loop whose condition never holds
(met on every turn).
"""
import argparse
import os
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
PROGRAMS = os.path.join(HERE, "programs")
BENCHMARKS = ["loop_arith", "gosub", "strings", "arrays", "math", "goto_if", "many_vars"]
# Drawing in a window: ozrun headless; the same program with its drawing
# lines taken out; yabasic's drawing commands on a virtual X display, where
# it has them (it has no flood fill).
DRAWING = ["draw_pset", "draw_shapes", "draw_fill"]
DRAWING_WORDS = ("PSET", "LINE", "RECT", "PRINT", "FILLCOLOR")
# The debugger's cost: a line run once, a line in the hot loop, and a
# condition that never holds there.
BREAKS = {
    "loop_arith": (2, "4:i < 0"), "gosub": (2, "4:i < 0"), "strings": (2, "7:i < 0"), "arrays": (2, "4:i < 0"),
    "math": (2, "4:i < 0"), "goto_if": (2, "4:i < 0"), "many_vars": (2, None),
}


def interpreters(ozrun):
    return [
        ("ozrun", "obx", [ozrun, "--headless"], {}),
        ("brandy", "bas", ["brandy", "-quit"], {"SDL_VIDEODRIVER": "dummy"}),
        ("yabasic", "yab", ["yabasic"], {}),
        ("python3", "py", ["/usr/bin/python3"], {}),
        # The references beyond the peers: not counted as peers.  LuaJIT
        # with its compiler off runs the same Lua programs on its interpreter.
        ("lua5.4", "lua", ["lua5.4"], {}),
        ("luajit -joff", "lua", ["luajit", "-joff"], {}),
    ]

# What the ratios should reach: ozrun's time over the fastest peer's, and
# over LuaJIT's interpreter's.
GOAL_PEERS = 0.2
GOAL_LUAJIT = 1.0
REFERENCES = ("ozrun", "lua5.4", "luajit -joff", "before")


def run_once(cmd, env):
    """CPU seconds and peak KiB of one run.

    The peak comes from GNU time rather than from here: a child's peak
    resident size includes the copy of this Python process it starts as,
    before exec.  The CPU time comes from the kernel's accounting of the time
    process, which includes the interpreter it waited for, in microseconds
    (GNU time prints hundredths, too coarse for runs of a few hundredths);
    time's own share, well under a millisecond, falls on every interpreter
    alike.
    """
    full_env = dict(os.environ, **env)
    with tempfile.NamedTemporaryFile("r") as report:
        proc = subprocess.Popen(["/usr/bin/time", "-q", "-o", report.name, "-f", "%M"] + cmd, stdin=subprocess.DEVNULL,
                                stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, env=full_env)
        stderr = proc.stderr.read()
        _, status, usage = os.wait4(proc.pid, 0)
        proc.returncode = os.waitstatus_to_exitcode(status)
        if proc.returncode != 0:
            sys.exit(f"{' '.join(cmd)} failed with exit code {proc.returncode}:\n" + stderr.decode(errors="replace"))
        peak = report.read().split()[0]
    return usage.ru_utime + usage.ru_stime, int(peak)


def best_of(cases, runs):
    """The best CPU time and the highest peak of each (key, cmd, env) case,
    the runs interleaved so that a slow spell of the machine falls on every
    case alike."""
    best = {key: float("inf") for key, *_ in cases}
    peak = {key: 0 for key, *_ in cases}
    for _ in range(runs):
        for key, cmd, env in cases:
            t, rss = run_once(cmd, env)
            best[key], peak[key] = min(best[key], t), max(peak[key], rss)
    return best, peak


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--ozrun", default=os.path.join(HERE, "..", "build-bench", "bin", "ozrun"))
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--before", help="an earlier ozrun to compare with")
    parser.add_argument("only", nargs="*", help="benchmarks to run (default: all)")
    args = parser.parse_args()

    names = args.only or BENCHMARKS
    interps = interpreters(os.path.abspath(args.ozrun))
    if args.before:
        interps.insert(1, ("before", "obx", [os.path.abspath(args.before), "--headless"], {}))
    header = (f"{'benchmark':<11}" + "".join(f"{n:>17}" for n, *_ in interps) +
              f"{'ratio':>8}{'to Lua':>8}{'to LJ':>8}")
    if args.before:
        header += f"{'/before':>8}"
    print("CPU seconds (best of %d) / peak MiB" % args.runs)
    print(header)
    worst = 0.0
    worst_lua = 0.0
    worst_luajit = 0.0
    for name in names:
        times, peaks = best_of([(iname, cmd + [os.path.join(PROGRAMS, f"{name}.{ext}")], env)
                                for iname, ext, cmd, env in interps], args.runs)
        mems = {k: v / 1024.0 for k, v in peaks.items()}
        cells = [f"{times[k]:8.3f}s {mems[k]:6.1f}M" for k, *_ in interps]
        fastest_peer = min(v for k, v in times.items() if k not in REFERENCES)
        ratio = times["ozrun"] / fastest_peer
        to_lua = times["ozrun"] / times["lua5.4"]
        to_luajit = times["ozrun"] / times["luajit -joff"]
        worst = max(worst, ratio)
        worst_lua = max(worst_lua, to_lua)
        worst_luajit = max(worst_luajit, to_luajit)
        mem_ok = "" if mems["ozrun"] <= mems["brandy"] else "  (memory above brandy's)"
        against = f"{times['ozrun'] / times['before']:8.2f}" if args.before else ""
        print(f"{name:<11}" + "".join(f"{c:>17}" for c in cells) +
              f"{ratio:8.2f}{to_lua:8.2f}{to_luajit:8.2f}{against}{mem_ok}")
    print(f"worst ratio to the fastest peer: {worst:.2f} (goal {GOAL_PEERS}); to Lua 5.4: {worst_lua:.2f}; "
          f"to luajit -joff: {worst_luajit:.2f} (goal {GOAL_LUAJIT})")
    debugger_cost(os.path.abspath(args.ozrun), names, args.runs)
    if not args.only:
        memory_per_line(os.path.abspath(args.ozrun))
        drawing(os.path.abspath(args.ozrun), args.runs)
        ide(os.path.abspath(args.ozrun))


def debugger_cost(ozrun, names, runs):
    print()
    print("The debugger, CPU seconds (best of %d): plainly; a breakpoint met once; a conditional breakpoint met on "
          "every turn, its condition never holding" % runs)
    print(f"{'benchmark':<11}{'plain':>10}{'met once':>10}{'ratio':>8}{'in loop':>10}{'ratio':>8}")
    for name in names:
        once, in_loop = BREAKS[name]
        program = os.path.join(PROGRAMS, f"{name}.obx")
        cases = [("plain", [ozrun, "--headless", program], {}),
                 ("once", [ozrun, "--headless", "--break", str(once), program], {})]
        if in_loop:
            cases.append(("loop", [ozrun, "--headless", "--break", in_loop, program], {}))
        best, _ = best_of(cases, runs)
        loop = f"{best['loop']:9.3f}s{best['loop'] / best['plain']:8.2f}" if in_loop else f"{'-':>10}{'-':>8}"
        print(f"{name:<11}{best['plain']:9.3f}s{best['once']:9.3f}s{best['once'] / best['plain']:8.2f}{loop}")


# Lines a script is made of, each run once: declarations' users, arithmetic,
# a condition, texts.
ORDINARY = ["a = a + 1", "b = a * 2 + c", "IF a > 5 THEN c = c + 1", 's = "text"', "t = s + s", "i = i + b / 3"]
GOAL_BYTES_PER_LINE = 200


def memory_per_line(ozrun):
    """What each line of a script costs beyond its own text: the growth of
    the peak from a script of N lines to one of 2N, over N.  N is large
    because the first megabytes of any script hide in what the start-up
    freed: a 16,000-line script's peak is within a few hundred KiB of a
    one-line script's, whatever its lines cost."""
    print()
    print(f"Memory per script line beyond its text, bytes (goal {GOAL_BYTES_PER_LINE})")
    print(f"{'script':<28}{'run':>9}{'--lint':>9}")
    with tempfile.TemporaryDirectory() as scratch:
        def script(name, lines):
            path = os.path.join(scratch, name)
            with open(path, "w", newline="") as f:
                f.write("".join(line + "\r\n" for line in lines))
            return path

        def ordinary(n):
            return ["DEFNUM a b c i", "DEFSTR s t"] + [ORDINARY[k % len(ORDINARY)] for k in range(n)]

        for name, make, n in (("ordinary lines (160,000)", ordinary, 160000),
                              ("1,000,000 empty lines", lambda n: [""] * n, 1000000)):
            small, large = script("small.obx", make(n)), script("large.obx", make(2 * n))
            text = (os.path.getsize(large) - os.path.getsize(small)) / n
            cells = []
            for flag in ("--headless", "--lint"):
                _, low = run_once([ozrun, flag, small], {})
                _, high = run_once([ozrun, flag, large], {})
                cells.append(max(0.0, (high - low) * 1024.0 / n - text))
            print(f"{name:<28}" + "".join(f"{c:9.0f}" for c in cells))


def without_drawing(path, folder):
    """The program with the lines that draw taken out, as a file in `folder`."""
    with open(path) as f:
        kept = [line for line in f if line.strip().split(" ")[0].upper() not in DRAWING_WORDS]
    out = os.path.join(folder, "nodraw_" + os.path.basename(path))
    with open(out, "w") as f:
        f.writelines(kept)
    return out


def drawing(ozrun, runs):
    display = ":%d" % (70 + os.getpid() % 20)
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        time.sleep(1)
        print()
        print("Drawing, CPU seconds (best of %d) / peak MiB; yabasic draws through an X server on a virtual "
              "display, whose own work is not counted" % runs)
        print(f"{'benchmark':<12}{'ozrun':>17}{'without drawing':>17}{'yabasic':>17}{'ratio':>8}")
        with tempfile.TemporaryDirectory() as scratch:
            for name in DRAWING:
                program = os.path.join(PROGRAMS, name + ".obx")
                peer = os.path.join(PROGRAMS, name + ".yab")
                cases = [("ozrun", [ozrun, "--headless", program], {"QT_QPA_PLATFORM": "offscreen"}),
                         ("nodraw", [ozrun, "--headless", without_drawing(program, scratch)],
                          {"QT_QPA_PLATFORM": "offscreen"})]
                if os.path.exists(peer):
                    cases.append(("yabasic", ["yabasic", peer], {"DISPLAY": display}))
                best, peak = best_of(cases, runs)
                cells = [f"{best[k]:8.3f}s {peak[k] / 1024.0:6.1f}M" if k in best else f"{'-':>16}"
                         for k in ("ozrun", "nodraw", "yabasic")]
                ratio = f"{best['ozrun'] / best['yabasic']:8.2f}" if "yabasic" in best else f"{'-':>8}"
                print(f"{name:<12}" + "".join(f"{c:>17}" for c in cells) + ratio)
    finally:
        xvfb.terminate()


def ide(ozrun):
    """The IDE as users feel it (ide_bench, built beside ozrun), on a virtual
    display; the start is counted from the moment this starts the process."""
    bench = os.path.join(os.path.dirname(ozrun), "ide_bench")
    print()
    print("The IDE on a virtual display, milliseconds")
    if not os.path.exists(bench):
        print(f"  ({bench} is not built)")
        return
    display = ":%d" % (50 + os.getpid() % 20)
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1600x1000x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        time.sleep(1)
        with tempfile.TemporaryDirectory() as config, tempfile.TemporaryDirectory() as recovery:
            env = dict(os.environ, DISPLAY=display, XDG_CONFIG_HOME=config, OZIVIR_RECOVERY_DIR=recovery)
            env.pop("QT_QPA_PLATFORM", None)
            started = time.time()
            out = subprocess.run([bench], env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
                                 timeout=600)
        if out.returncode != 0:
            print(f"  ide_bench failed with exit code {out.returncode}")
            return
        for line in out.stdout.splitlines():
            if line.startswith("first-paint-at "):
                shown = (float(line.split()[1]) - started) * 1000.0
                print(f"{'start to the first painted window (process)':<44} {shown:9.1f} ms  (goal 150)")
            else:
                print(line)
    finally:
        xvfb.terminate()


if __name__ == "__main__":
    main()
