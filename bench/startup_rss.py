#!/usr/bin/env python3
"""Start-up time, peak memory and idle CPU of dawnset against a bare Qt window.

Usage: startup_rss.py BUILD_DIR [RUNS] [IDLE_SECONDS]

Everything runs under a private Xvfb with openbox. The two programs are started in
alternation (the order swapped every round), RUNS times each, and the medians and the
ratios dawnset / bare are printed; the figures are reported, never judged.

Start-up is the time from starting the process to its first paint. It is seen from
outside, the same way for both programs, without touching either: an X client (libX11
through ctypes) watches the root window for maps, finds the program's top-level window by
its _NET_WM_PID once the window manager has mapped it, and then reads one pixel of the
window's client area (an empty spot of the design, 4,4) every millisecond until it shows
the window's painted background. That colour is learnt from a warm-up run of each
program; before the first paint the spot shows whatever lay beneath (black root, frame).
Peak memory is the child's ru_maxrss from wait4, taken after the program has run one
more second and been stopped.

Idle cost: dawnset in the Minute cycle (a tick every 0.9 s) and the bare window run side
by side; their user+system CPU time from /proc/<pid>/stat over IDLE_SECONDS, as a share
of one core.
"""
import ctypes
import os
import select
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

DAY_SETTINGS = ("[CyclePeriod]\nPeriod=Day\n[TimeSettings]\nLight On=17:30\nLight Off=22:10\n"
                "Open Curtains=7:00\nClose Curtains=17:29\n")
MINUTE_SETTINGS = ("[CyclePeriod]\nPeriod=Minute\n[TimeSettings]\nLight On=10\nLight Off=40\n"
                   "Open Curtains=5\nClose Curtains=50\n")
PROBE_X, PROBE_Y = 4, 4  # client-area spot that no control covers in either window
SETTLE_SECONDS = 1.0
TIMEOUT_SECONDS = 30.0

# --- a few libX11 calls -------------------------------------------------------------------
X = ctypes.CDLL("libX11.so.6")
Display_p = ctypes.c_void_p
Window = ctypes.c_ulong
X.XOpenDisplay.restype = Display_p
X.XOpenDisplay.argtypes = [ctypes.c_char_p]
X.XCloseDisplay.argtypes = [Display_p]
X.XDefaultRootWindow.restype = Window
X.XDefaultRootWindow.argtypes = [Display_p]
X.XSelectInput.argtypes = [Display_p, Window, ctypes.c_long]
X.XConnectionNumber.argtypes = [Display_p]
X.XPending.argtypes = [Display_p]
X.XNextEvent.argtypes = [Display_p, ctypes.c_void_p]
X.XInternAtom.restype = ctypes.c_ulong
X.XInternAtom.argtypes = [Display_p, ctypes.c_char_p, ctypes.c_int]
X.XQueryTree.argtypes = [Display_p, Window, ctypes.POINTER(Window), ctypes.POINTER(Window),
                         ctypes.POINTER(ctypes.POINTER(Window)), ctypes.POINTER(ctypes.c_uint)]
X.XFree.argtypes = [ctypes.c_void_p]
X.XGetWindowProperty.argtypes = [Display_p, Window, ctypes.c_ulong, ctypes.c_long, ctypes.c_long,
                                 ctypes.c_int, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                                 ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong),
                                 ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p)]
X.XSetErrorHandler.argtypes = [ctypes.c_void_p]


class XImage(ctypes.Structure):  # the leading fields only
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p)]


X.XGetImage.restype = ctypes.POINTER(XImage)
X.XGetImage.argtypes = [Display_p, Window, ctypes.c_int, ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                        ctypes.c_ulong, ctypes.c_int]

SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
MAP_NOTIFY = 19
Z_PIXMAP = 2
ALL_PLANES = 0xFFFFFFFF
XA_CARDINAL = 6

# Windows vanish while we look at them; an ignoring error handler keeps Xlib from exiting.
ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, Display_p, ctypes.c_void_p)(lambda d, e: 0)


class Screen:
    def __init__(self, display_name):
        self.dpy = X.XOpenDisplay(display_name.encode())
        if not self.dpy:
            raise RuntimeError("cannot open display " + display_name)
        X.XSetErrorHandler(ctypes.cast(ERROR_HANDLER, ctypes.c_void_p))
        self.root = X.XDefaultRootWindow(self.dpy)
        self.pid_atom = X.XInternAtom(self.dpy, b"_NET_WM_PID", 0)
        X.XSelectInput(self.dpy, self.root, SUBSTRUCTURE_NOTIFY_MASK)
        self.fd = X.XConnectionNumber(self.dpy)
        self.event = ctypes.create_string_buffer(192)

    def drain(self):
        """Mapped windows reported since the last call."""
        mapped = []
        while X.XPending(self.dpy):
            X.XNextEvent(self.dpy, self.event)
            if ctypes.c_int.from_buffer(self.event).value == MAP_NOTIFY:
                mapped.append(Window.from_buffer(self.event, 40).value)  # XMapEvent.window
        return mapped

    def wait(self, seconds):
        select.select([self.fd], [], [], seconds)

    def pid_of(self, window):
        actual_type, fmt = ctypes.c_ulong(), ctypes.c_int()
        count, after, data = ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_void_p()
        status = X.XGetWindowProperty(self.dpy, window, self.pid_atom, 0, 1, 0, XA_CARDINAL,
                                      ctypes.byref(actual_type), ctypes.byref(fmt), ctypes.byref(count),
                                      ctypes.byref(after), ctypes.byref(data))
        pid = None
        if status == 0 and data.value:
            if count.value == 1 and fmt.value == 32:
                pid = ctypes.c_ulong.from_address(data.value).value
            X.XFree(data)
        return pid

    def find_client(self, window, pid, depth=3):
        """`window` or a window below it that belongs to process `pid`."""
        if self.pid_of(window) == pid:
            return window
        if depth == 0:
            return None
        root, parent = Window(), Window()
        children, count = ctypes.POINTER(Window)(), ctypes.c_uint()
        if not X.XQueryTree(self.dpy, window, ctypes.byref(root), ctypes.byref(parent),
                            ctypes.byref(children), ctypes.byref(count)):
            return None
        found = None
        for i in range(count.value):
            found = self.find_client(children[i], pid, depth - 1)
            if found:
                break
        if children:
            X.XFree(children)
        return found

    def pixel(self, window):
        image = X.XGetImage(self.dpy, window, PROBE_X, PROBE_Y, 1, 1, ALL_PLANES, Z_PIXMAP)
        if not image:
            return None
        value = ctypes.c_uint32.from_address(image.contents.data).value & 0xFFFFFF
        X.XFree(image.contents.data)
        X.XFree(image)
        return value


# --- one run --------------------------------------------------------------------------------
def run_once(screen, command, cwd, env, painted_colour):
    """Starts `command`, returns (seconds to first paint, settled colour, peak RSS in KiB)."""
    screen.drain()
    start = time.monotonic()
    proc = subprocess.Popen(command, cwd=cwd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    client = None
    first_paint = None
    deadline = start + TIMEOUT_SECONDS
    try:
        while client is None:
            if time.monotonic() > deadline:
                raise RuntimeError("no window from " + command[0])
            for window in screen.drain():
                client = screen.find_client(window, proc.pid)
                if client:
                    break
            else:
                screen.wait(0.05)
        while first_paint is None:
            if time.monotonic() > deadline:
                raise RuntimeError("no paint from " + command[0])
            colour = screen.pixel(client)
            if painted_colour is None or colour == painted_colour:
                first_paint = time.monotonic()
            else:
                time.sleep(0.001)
        time.sleep(SETTLE_SECONDS)
        settled = screen.pixel(client)
    finally:
        proc.send_signal(signal.SIGTERM)
        _, _, usage = os.wait4(proc.pid, 0)
        proc.returncode = 0  # reaped here
    return first_paint - start, settled, usage.ru_maxrss


def cpu_ticks(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime, stime (fields 14 and 15)


def wakeups(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("voluntary_ctxt_switches:"):
                return int(line.split()[1])
    return 0


def start_display(workdir):
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-br",
                             "-nolisten", "tcp"], pass_fds=[write_end], stderr=subprocess.DEVNULL)
    os.close(write_end)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read_end, 16)
        if not chunk:
            raise RuntimeError("Xvfb did not start")
        number += chunk
    os.close(read_end)
    display = ":" + number.decode().strip()
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=workdir)
    env.pop("WAYLAND_DISPLAY", None)
    openbox = subprocess.Popen(["openbox", "--sm-disable"], env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    screen = Screen(display)
    # openbox is up once it owns the window-manager selection
    wm_atom = X.XInternAtom(screen.dpy, b"WM_S0", 0)
    X.XGetSelectionOwner.restype = Window
    X.XGetSelectionOwner.argtypes = [Display_p, ctypes.c_ulong]
    deadline = time.monotonic() + TIMEOUT_SECONDS
    while not X.XGetSelectionOwner(screen.dpy, wm_atom):
        if time.monotonic() > deadline:
            raise RuntimeError("openbox did not start")
        time.sleep(0.05)
    return xvfb, openbox, screen, env


def program_folder(workdir, name, binary, settings):
    """A folder with a copy of `binary` and, beside it, its settings file."""
    folder = os.path.join(workdir, name)
    os.makedirs(folder)
    target = os.path.join(folder, os.path.basename(binary))
    shutil.copy2(binary, target)
    if settings is not None:
        with open(os.path.join(folder, "Dawnsetini.txt"), "w") as file:
            file.write(settings)
    return target, folder


def median_ms(values):
    return statistics.median(values) * 1000


def main():
    build_dir = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 20
    idle_seconds = float(sys.argv[3]) if len(sys.argv) > 3 else 60.0

    workdir = tempfile.mkdtemp(prefix="dawnset-bench-")
    os.chmod(workdir, 0o700)
    xvfb = openbox = None
    started = []
    try:
        xvfb, openbox, screen, env = start_display(workdir)
        dawnset, dawnset_dir = program_folder(workdir, "day", os.path.join(build_dir, "app", "dawnset"),
                                              DAY_SETTINGS)
        bare, bare_dir = program_folder(workdir, "bare", os.path.join(build_dir, "bench", "bare_window"), None)
        programs = {"dawnset": ([dawnset], dawnset_dir), "bare": ([bare], bare_dir)}

        # Warm-up: fills the page cache and learns each window's painted background.
        colour = {}
        for name, (command, cwd) in programs.items():
            _, colour[name], _ = run_once(screen, command, cwd, env, None)
            print(f"{name}: background #{colour[name]:06x}")

        times = {name: [] for name in programs}
        rss = {name: [] for name in programs}
        for round_number in range(runs):
            order = ["dawnset", "bare"] if round_number % 2 == 0 else ["bare", "dawnset"]
            for name in order:
                command, cwd = programs[name]
                seconds, _, peak = run_once(screen, command, cwd, env, colour[name])
                times[name].append(seconds)
                rss[name].append(peak)

        for name in programs:
            print(f"{name}: start-up to first paint median {median_ms(times[name]):.1f} ms "
                  f"(min {min(times[name]) * 1000:.1f}, max {max(times[name]) * 1000:.1f}, {runs} runs); "
                  f"peak RSS median {statistics.median(rss[name]) / 1024:.1f} MiB")

        # Idle: dawnset in the Minute cycle and the bare window, side by side.
        minute, minute_dir = program_folder(workdir, "minute", os.path.join(build_dir, "app", "dawnset"),
                                            MINUTE_SETTINGS)
        idle = {}
        for name, command, cwd in (("dawnset (Minute cycle)", [minute], minute_dir), ("bare", [bare], bare_dir)):
            proc = subprocess.Popen(command, cwd=cwd, env=env, stdout=subprocess.DEVNULL,
                                    stderr=subprocess.DEVNULL)
            started.append(proc)
            idle[name] = proc
        time.sleep(5.0)  # start-up and the run timer's first expiry are over
        before = {name: (cpu_ticks(p.pid), wakeups(p.pid)) for name, p in idle.items()}
        time.sleep(idle_seconds)
        after = {name: (cpu_ticks(p.pid), wakeups(p.pid)) for name, p in idle.items()}
        hz = os.sysconf("SC_CLK_TCK")
        share = {}
        for name in idle:
            seconds = (after[name][0] - before[name][0]) / hz
            share[name] = 100 * seconds / idle_seconds
            rate = (after[name][1] - before[name][1]) / idle_seconds
            print(f"{name}: idle CPU {share[name]:.3f} % of one core over {idle_seconds:.0f} s "
                  f"({seconds * 1000:.0f} ms), {rate:.1f} wake-ups/s")

        print(f"idle cpu: {share['dawnset (Minute cycle)']:.3f} %")
        print(f"startup ratio: {statistics.median(times['dawnset']) / statistics.median(times['bare']):.3f}")
        print(f"rss ratio: {statistics.median(rss['dawnset']) / statistics.median(rss['bare']):.3f}")
    finally:
        for proc in started:
            proc.terminate()
            proc.wait()
        for proc in (openbox, xvfb):
            if proc:
                proc.terminate()
                proc.wait()
        shutil.rmtree(workdir, ignore_errors=True)


if __name__ == "__main__":
    main()
