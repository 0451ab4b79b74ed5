#!/usr/bin/env python3
"""Times tally from launch to its first painted day against a bare Qt program.

Both programs run with LIPOTRAK_EXIT_AFTER_FIRST_PAINT=1, which makes each end the moment its
main view (tally's day view, the bare program's central widget) has been painted for the first
time, so the wall time of a run is the time from launch to the first painted view. tally starts
with no argument (a new empty day), a settings file that holds the person's data (so no first-run
dialog comes up), no personal food file, and its desktop files in a folder of the run's own.

The runs alternate, A B A B ..., after a few uncounted warm-up runs; the figures are the medians,
and the ratio is the median of the ratios of the runs paired in turn, which holds when the
machine's speed drifts. Without a D-Bus session bus, D-Bus is pointed at an address that refuses
at once, as a desktop's bus answers at once, so that neither program spends its start launching
one. Runs on $DISPLAY when it is set, else on an Xvfb server of its own
(1280 x 1024, on a display number the server picks), else on Qt's offscreen platform.
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time

PERSON_SETTINGS = """[Caloric Need]
Age=40
Weight=180
Ideal Weight=180
Activity=5
Sex=0
[NIP]
F1=1800
T1=2400
F2=40
T2=80
F3=200
T3=400
F4=40
T4=70
F5=10
T5=25
F6=100
T6=300
F7=1000
T7=2400
"""
RUN_TIMEOUT_SECONDS = 30


def time_run(command, env, folder):
    """Wall seconds from starting the command to its end.

    The process is waited for in one blocking call: a wait with a timeout polls at intervals that
    grow to 50 ms and would round each time up to the next poll. A timer ends a run that hangs."""
    start = time.perf_counter()
    process = subprocess.Popen(command, env=env, cwd=folder, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    watchdog = threading.Timer(RUN_TIMEOUT_SECONDS, process.kill)
    watchdog.start()
    try:
        returncode = process.wait()
    finally:
        watchdog.cancel()
    elapsed = time.perf_counter() - start
    if returncode != 0:
        sys.exit(f"{command[0]} ended with status {returncode}")
    return elapsed


def start_own_x_server():
    """An Xvfb server on a free display, and its display name; nothing when there is no Xvfb."""
    if not shutil.which("Xvfb"):
        return None, None
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                              pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        number = pipe.readline().strip()
    if not number:
        server.kill()
        return None, None
    return server, ":" + number


def describe(name, seconds):
    ms = [s * 1000 for s in seconds]
    return f"{name:<12} median {statistics.median(ms):7.1f} ms   min {min(ms):7.1f}   max {max(ms):7.1f}"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("tally")
    parser.add_argument("bare")
    parser.add_argument("--runs", type=int, default=21)
    parser.add_argument("--warmup", type=int, default=3)
    args = parser.parse_args()

    with tempfile.TemporaryDirectory(prefix="lipotrak-startup-") as folder:
        settings = os.path.join(folder, "TALLY.INI")
        with open(settings, "w") as file:
            file.write(PERSON_SETTINGS)
        env = dict(os.environ, LIPOTRAK_EXIT_AFTER_FIRST_PAINT="1", TALLY_INI=settings,
                   XDG_DATA_HOME=os.path.join(folder, "data"), XDG_CONFIG_HOME=os.path.join(folder, "config"))
        env.setdefault("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + os.path.join(folder, "no-bus"))
        server = None
        platform = env.get("DISPLAY")
        if not platform:
            server, platform = start_own_x_server()
            if platform:
                env["DISPLAY"] = platform
                platform += " (Xvfb of its own)"
            else:
                env["QT_QPA_PLATFORM"] = "offscreen"
                platform = "offscreen (no DISPLAY, no Xvfb)"
        tally = [os.path.abspath(args.tally)]
        bare = [os.path.abspath(args.bare)]

        try:
            for _ in range(args.warmup):
                time_run(tally, env, folder)
                time_run(bare, env, folder)
            tally_times, bare_times = [], []
            for _ in range(args.runs):
                tally_times.append(time_run(tally, env, folder))
                bare_times.append(time_run(bare, env, folder))
        finally:
            if server:
                server.kill()
                server.wait()

    ratios = [a / b for a, b in zip(tally_times, bare_times)]
    print(f"Launch to first painted view, {args.runs} runs each, display {platform}")
    print(describe("tally", tally_times))
    print(describe("bare Qt", bare_times))
    print(f"{'ratio':<12} median {statistics.median(ratios):7.2f} x   min {min(ratios):7.2f}   max {max(ratios):7.2f}")


if __name__ == "__main__":
    main()
