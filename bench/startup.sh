#!/bin/bash
# Whole-program start-up and peak memory, against a bare Qt window of the same size.
#
#   bench/startup.sh [BUILD_DIR] [RUNS]      (defaults: build, 15)
#
# Starts its own Xvfb. Each run gets a fresh HOME, XDG_CONFIG_HOME and XDG_RUNTIME_DIR, so the
# single-instance lock and the update reminder see a first start every time. Start-up is the wall
# time from just before the process is started until the X server reports its main window mapped
# (a MapNotify on the root window, read from the X connection: no polling). The peak resident
# memory is VmHWM from /proc/<pid>/status, read once the window has been up for a moment, just
# before the process is killed. The bare window runs twice: empty, as the yardstick, and with one
# label, which adds the font set-up that any window with text pays. The three run in turn, after
# one unmeasured warm-up each, and the medians are compared.
#
# Needs: Xvfb (xvfb), xdotool, python3 and the X11 client library (already there for Qt);
# dbus-daemon (dbus) when installed, for a session bus as on a desktop.
set -euo pipefail

build=${1:-build}
runs=${2:-15}
program=$build/cv-tamberlo
bare=$build/bench/bench_bare_window
for file in "$program" "$bare"; do
    [ -x "$file" ] || { echo "not built: $file (build the cv-tamberlo and bench_bare_window targets)" >&2; exit 1; }
done
for tool in Xvfb xdotool python3; do
    command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 1; }
done

tools=$(cd "$(dirname "$0")/../tools" && pwd)
PYTHONPATH="$tools${PYTHONPATH:+:$PYTHONPATH}" exec python3 - "$program" "$bare" "$runs" <<'PYTHON'
import ctypes, ctypes.util, os, select, shutil, signal, statistics, subprocess, sys, tempfile, time
import xdesk  # tools/xdesk.py: the private X display

program, bare, runs = sys.argv[1], sys.argv[2], int(sys.argv[3])
PROGRAM_TITLE = "CV Tamberlo v1.0"
BARE_TITLE = "Bare Qt Window"
SETTLE = 0.5  # seconds the window stays up before the memory is read

# --- our own X server ---------------------------------------------------------------------------
xvfb, client = xdesk.start_xvfb("1280x1024")
display_name = client["DISPLAY"]
os.environ.update(client)  # for the Xlib connection below

# A session bus, as on a desktop. Without one, libdbus would launch a bus of its own on the
# first connection (X11 autolaunch), which costs tens of milliseconds that no desktop pays.
bus = None
bus_address = None
if shutil.which("dbus-daemon"):
    bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address"],
                           stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    bus_address = bus.stdout.readline().strip()

# --- watching for mapped windows through Xlib ---------------------------------------------------
x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
x11.XConnectionNumber.argtypes = [ctypes.c_void_p]
x11.XPending.argtypes = [ctypes.c_void_p]
x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
x11.XFlush.argtypes = [ctypes.c_void_p]

class MapEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("event", ctypes.c_ulong),
                ("window", ctypes.c_ulong), ("override_redirect", ctypes.c_int)]

class Event(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("map", MapEvent), ("pad", ctypes.c_long * 24)]

MAP_NOTIFY = 19
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19

dpy = x11.XOpenDisplay(display_name.encode())
if not dpy:
    sys.exit("cannot open " + display_name)
x11.XSelectInput(dpy, x11.XDefaultRootWindow(dpy), SUBSTRUCTURE_NOTIFY_MASK)
x11.XFlush(dpy)
fd = x11.XConnectionNumber(dpy)

def drain():
    event = Event()
    while x11.XPending(dpy):
        x11.XNextEvent(dpy, ctypes.byref(event))

def title_of(window):
    result = subprocess.run(["xdotool", "getwindowname", str(window)], capture_output=True,
                            text=True, env=dict(client, PATH=os.environ["PATH"]))
    return result.stdout.strip()

def wait_for_window(title, deadline):
    """Returns the monotonic time at which a top-level window with this title was mapped."""
    event = Event()
    while True:
        while x11.XPending(dpy):
            x11.XNextEvent(dpy, ctypes.byref(event))
            if event.type == MAP_NOTIFY:
                seen = time.monotonic()
                if title_of(event.map.window) == title:
                    return seen
        left = deadline - time.monotonic()
        if left <= 0:
            return None
        select.select([fd], [], [], left)

def vm_hwm_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return None

def one_run(command, title):
    home = tempfile.mkdtemp(prefix="tamberlo-startup-")
    runtime = os.path.join(home, "run")
    os.mkdir(runtime, 0o700)
    env = {
        "PATH": os.environ["PATH"], **client, "QT_QPA_PLATFORM": "xcb",
        "HOME": home, "XDG_CONFIG_HOME": os.path.join(home, ".config"),
        "XDG_CACHE_HOME": os.path.join(home, ".cache"), "XDG_DATA_HOME": os.path.join(home, ".local/share"),
        "XDG_RUNTIME_DIR": runtime, "LANG": "C.UTF-8",
    }
    # With no bus at all, connections fail at once instead of launching one.
    env["DBUS_SESSION_BUS_ADDRESS"] = bus_address or "unix:path=/nonexistent/bus"
    drain()
    start = time.monotonic()
    process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    mapped = wait_for_window(title, start + 30)
    memory = None
    if mapped is not None:
        time.sleep(SETTLE)
        memory = vm_hwm_kib(process.pid)
    process.send_signal(signal.SIGKILL)
    process.wait()
    shutil.rmtree(home, ignore_errors=True)
    if mapped is None:
        sys.exit(f"{command[0]}: no window titled '{title}' within 30 s")
    return (mapped - start) * 1000.0, memory / 1024.0

try:
    subjects = [("bare Qt window", [bare], BARE_TITLE),
                ("bare, one label", [bare, "--text"], BARE_TITLE),
                ("cv-tamberlo", [program], PROGRAM_TITLE)]
    for _, command, title in subjects:  # warm the page cache and font caches
        one_run(command, title)
    times = {name: [] for name, _, _ in subjects}
    memory = {name: [] for name, _, _ in subjects}
    for _ in range(runs):
        for name, command, title in subjects:
            ms, mib = one_run(command, title)
            times[name].append(ms)
            memory[name].append(mib)

    print(f"{runs} runs each, alternating, on Xvfb {display_name},"
          f" {'a private session bus' if bus else 'no session bus'}")
    print(f"{'':16} {'start-up median':>16} {'min':>8} {'max':>8} {'peak RSS median':>16}")
    for name, _, _ in subjects:
        print(f"{name:16} {statistics.median(times[name]):13.1f} ms {min(times[name]):5.1f} ms"
              f" {max(times[name]):5.1f} ms {statistics.median(memory[name]):12.1f} MiB")
    for base in ("bare Qt window", "bare, one label"):
        ratio = statistics.median(times["cv-tamberlo"]) / statistics.median(times[base])
        extra = statistics.median(memory["cv-tamberlo"]) - statistics.median(memory[base])
        print(f"cv-tamberlo against {base}: start-up x{ratio:.2f} (aim: at most 1.30),"
              f" peak memory {extra:+.1f} MiB (aim: at most +10 MiB)")
finally:
    if bus:
        bus.terminate()
        bus.wait()
    xdesk.stop([xvfb])
PYTHON
