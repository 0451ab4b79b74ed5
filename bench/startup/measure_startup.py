#!/usr/bin/env python3
"""Times tally from launch to its first painted day against a bare Qt program.

Two measures, each over the same alternating runs of both programs:
- to the first paint: with LIPOTRAK_EXIT_AFTER_FIRST_PAINT=1 each program ends the moment its main
  view (tally's day view, the bare program's central widget) has been painted for the first time,
  so the wall time of a run is the time from launch to the first painted view;
- to the pixels on the X server: from outside the programs, rows of the screen are read with
  XGetImage (libX11 through ctypes) until they hold what the program's settled window shows there,
  learnt from a warm-up run; then the program is ended.
tally starts with no argument (a new empty day), a settings file that holds the person's data (so no
first-run dialog comes up), no personal food file, and its desktop files in a folder of the run's
own.

The runs alternate, A B A B ..., after a few uncounted warm-up runs; the figures are the medians,
and the ratio is the median of the ratios of the runs paired in turn, which holds when the
machine's speed drifts. Without a D-Bus session bus, D-Bus is pointed at an address that refuses
at once, as a desktop's bus answers at once, so that neither program spends its start launching
one. Runs on $DISPLAY when it is set, else on an Xvfb server of its own
(1280 x 1024, on a display number the server picks), else on Qt's offscreen platform (where only
the first paint is timed).
"""
import argparse
import ctypes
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
EXIT_AFTER_FIRST_PAINT = "LIPOTRAK_EXIT_AFTER_FIRST_PAINT"
# How long a warm-up run waits before it takes the settled screen of a program.
SETTLE_SECONDS = 1.5
# The screen rows compared, as parts of its height: through the lists and through the pane of the
# day window, through the bare window's central widget, clear of tally's banner.
WATCHED_ROWS = (0.5, 0.8)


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


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int)]


class ScreenRows:
    """Rows of the X server's screen as XGetImage reads them from the root window, as another
    client sees what the programs put on the screen."""
    ALL_PLANES = 0xFFFFFFFFFFFFFFFF
    Z_PIXMAP = 2

    def __init__(self, display_name):
        x11 = ctypes.CDLL("libX11.so.6")
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x11.XDefaultRootWindow.restype = ctypes.c_ulong
        x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        for size in (x11.XDisplayWidth, x11.XDisplayHeight):
            size.argtypes = [ctypes.c_void_p, ctypes.c_int]
        x11.XGetImage.restype = ctypes.POINTER(XImage)
        x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                  ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        x11.XDestroyImage.argtypes = [ctypes.POINTER(XImage)]
        x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.x11 = x11
        self.display = x11.XOpenDisplay(display_name.encode())
        if not self.display:
            raise OSError(f"cannot open the display {display_name}")
        self.root = x11.XDefaultRootWindow(self.display)
        self.width = x11.XDisplayWidth(self.display, 0)
        self.rows = [int(part * x11.XDisplayHeight(self.display, 0)) for part in WATCHED_ROWS]

    def read(self):
        """The watched rows' pixels, as bytes."""
        pixels = []
        for y in self.rows:
            image = self.x11.XGetImage(self.display, self.root, 0, y, self.width, 1, self.ALL_PLANES, self.Z_PIXMAP)
            pixels.append(ctypes.string_at(image.contents.data, image.contents.bytes_per_line))
            self.x11.XDestroyImage(image)
        return b"".join(pixels)

    def close(self):
        self.x11.XCloseDisplay(self.display)


def start_program(command, env, folder):
    return subprocess.Popen(command, env=env, cwd=folder, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def wait_for_screen(screen, condition, process, what):
    deadline = time.perf_counter() + RUN_TIMEOUT_SECONDS
    while not condition(screen.read()):
        if time.perf_counter() > deadline or (process is not None and process.poll() is not None):
            sys.exit(f"{what}")


def end_program(process, screen, settled):
    """Ends the program and waits until its window has gone from the screen."""
    process.kill()
    process.wait()
    wait_for_screen(screen, lambda rows: rows != settled, None, "a window stayed on the screen after its program ended")


def learn_settled_screen(command, env, folder, screen):
    process = start_program(command, env, folder)
    time.sleep(SETTLE_SECONDS)
    settled = screen.read()
    end_program(process, screen, settled)
    return settled


def time_to_pixels(command, env, folder, screen, settled):
    """Wall seconds from starting the command to the settled screen rows on the X server."""
    start = time.perf_counter()
    process = start_program(command, env, folder)
    wait_for_screen(screen, lambda rows: rows == settled, process, f"{command[0]} did not reach its settled screen")
    elapsed = time.perf_counter() - start
    end_program(process, screen, settled)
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


def describe_pair(title, tally_times, bare_times):
    ratios = [a / b for a, b in zip(tally_times, bare_times)]
    print(title)
    print(describe("tally", tally_times))
    print(describe("bare Qt", bare_times))
    print(f"{'ratio':<12} median {statistics.median(ratios):7.2f} x   min {min(ratios):7.2f}   max {max(ratios):7.2f}")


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
        env = dict(os.environ, TALLY_INI=settings,
                   XDG_DATA_HOME=os.path.join(folder, "data"), XDG_CONFIG_HOME=os.path.join(folder, "config"))
        env[EXIT_AFTER_FIRST_PAINT] = "1"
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
        pixel_env = {key: value for key, value in env.items() if key != EXIT_AFTER_FIRST_PAINT}
        screen = ScreenRows(env["DISPLAY"]) if "DISPLAY" in env else None

        try:
            for _ in range(args.warmup):
                time_run(tally, env, folder)
                time_run(bare, env, folder)
            settled = {}
            if screen:
                settled = {program[0]: learn_settled_screen(program, pixel_env, folder, screen) for program in (tally, bare)}
            times = {"paint": ([], []), "pixels": ([], [])}
            for _ in range(args.runs):
                for nProgram, program in enumerate((tally, bare)):
                    times["paint"][nProgram].append(time_run(program, env, folder))
                    if screen:
                        times["pixels"][nProgram].append(
                            time_to_pixels(program, pixel_env, folder, screen, settled[program[0]]))
        finally:
            if screen:
                screen.close()
            if server:
                server.kill()
                server.wait()

    describe_pair(f"Launch to first painted view, {args.runs} runs each, display {platform}", *times["paint"])
    if screen:
        describe_pair(f"Launch to its pixels on the X server (XGetImage from outside), {args.runs} runs each",
                      *times["pixels"])


if __name__ == "__main__":
    main()
