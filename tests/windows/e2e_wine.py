#!/usr/bin/python3
"""The Windows build as a user meets it, under Wine: the installer, three whole consultations by
keyboard, a second copy, the stored reminder date, the refer-a-friend window at the end, and the
uninstaller.

    e2e_wine.py <cv-tamberlo-VERSION-setup.exe> <folder for screenshots> [--zip <portable zip>]

The portable zip defaults to cv-tamberlo-VERSION-windows-x64.zip beside the installer, when it is
there: the installer must install the very files it holds.

Everything runs on a private X display (tools/xdesk.py, with openbox: Windows always has a window
manager, and without one Wine hands no window the keyboard) and in a fresh 64-bit Wine prefix in a
temporary folder, with a private home, so neither the user's desktop, nor their Wine, nor their
menus are touched. The program is read from outside only: window titles, the clipboard (Wine
shares the Windows clipboard with X) and the registry through Wine's reg.exe.

Prints one line per check, "ok: …" or "FAIL: …". Exit status 0 when all pass, 1 when any fails,
77 when Wine or an X tool is missing. E2E_KEEP=1 keeps the Wine prefix and the logs (their folder
is printed). Every wait ends after a time-out, in a FAIL line."""

import argparse
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
XDESK = os.path.join(ROOT, "tools", "xdesk.py")
# The stand-in xdg-open the whole-program tests share. Wine hands web addresses to xdg-open
# (winebrowser); this one notes them and opens no browser.
STAND_INS = os.path.join(ROOT, "tests", "doubles", "bin")

WAIT = 30.0          # seconds one step of the program may take on a busy machine
WAIT_WINE = 240.0    # a fresh prefix, the installer and the uninstaller: Wine starts its services
WHOLE_RUN = 900      # the last guard: the run is broken off after this many seconds

MAIN_TITLE = "CV Tamberlo v1.0"   # the main window, and the refer-a-friend window too
BOX_TITLE = "CV Tamberlo"         # every message box
UNINSTALL_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\cv-tamberlo"
SETTINGS_KEY = r"HKCU\Software\cv-tamberlo"
REMINDER_KEY = SETTINGS_KEY + r"\Settings"
PROGRAM = "cv-tamberlo.exe"
# What the program cannot start without, beside it: Qt and the uninstaller; and Qt's Windows
# plugin, wherever qt.conf sends Qt to look for it.
NEEDED = [PROGRAM, "uninstall.exe", "Qt6Core.dll", "Qt6Gui.dll", "Qt6Widgets.dll"]
WINDOW_SYSTEM_PLUGIN = "qwindows.dll"

NAME = "Ravi"
# An access key presses its button as a click would look: shown pressed, the button acts 100 ms
# later, and keys typed meanwhile go to the control that still has the keyboard. So the buttons
# after which more is typed are pressed with Space once Tab has reached them, or with Enter in the
# name box, which act at once. "Get Tamberlo Result" is pressed by its access key (Alt+G); its
# report is then awaited on the clipboard.
#
# (mode, the keys from the name box to the subject list, the subject and its place in that list
# (from 0; body parts and ailments are listed alphabetically), the bead sections its report must
# hold, in order: those the Linux whole-program test expects). The subject is reached with Home
# and Down, one entry a key press. (Letters typed find an entry only while they come within
# 400 ms of each other, and under Wine on a busy machine they do not.)
MODES = [
    # "Choose By" as it is; Tab to "Get My Tamberlo Reading"
    ("Rudraksh Type", ["Tab", "Tab", "space"], "Fifteen Mukhi Rudraksha", 14,
     ["Fifteen Mukhi Rudraksha"]),
    # "Choose By" one down; back in the name box Enter asks for the reading
    ("Body Part", ["Tab", "Down", "shift+Tab", "Return"], "Skin", 31,
     ["Seven Mukhi Rudraksha", "Eight Mukhi Rudraksha", "Nine Mukhi Rudraksha",
      "Ten Mukhi Rudraksha", "Fourteen Mukhi Rudraksha"]),
    ("Ailment", ["Tab", "Down", "Down", "Tab", "space"], "Stress", 55,
     ["Two Mukhi Rudraksha", "Five Mukhi Rudraksha", "Eight Mukhi Rudraksha"]),
]

failures = []


def check(condition, what, detail=""):
    if condition:
        print(f"ok: {what}", flush=True)
    else:
        failures.append(what)
        print(f"FAIL: {what}" + (f"\n      {detail}" if detail else ""), flush=True)
    return bool(condition)


def wait_for(probe, timeout=WAIT, interval=0.1):
    """Polls probe() until it returns something true; returns that, or None after timeout."""
    end = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > end:
            return None
        time.sleep(interval)


class BrokenOff(Exception):
    """The whole run took longer than it ever may."""


class Desk:
    """The private display, the private Wine prefix and home, and the processes started on them."""

    def __init__(self, work):
        self.work = work
        self.prefix = os.path.join(work, "prefix")
        self.home = os.path.join(work, "home")
        self.logs = os.path.join(work, "logs")
        self.opened = os.path.join(work, "opened.txt")
        for folder in (self.home, self.logs):
            os.makedirs(folder)
        self.xdesk = None
        self.env = None
        self.processes = []
        self.shots = 0

    # --- the display -------------------------------------------------------------------------

    def start_display(self):
        self.xdesk = subprocess.Popen([sys.executable, XDESK, "--size", "1024x768", "--wm"],
                                      stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        # xdesk prints its line once the display and the window manager answer, or ends.
        line = self.xdesk.stdout.readline().rstrip("\n")
        if not line:
            self.xdesk.wait()
            self.xdesk = None
            return False
        client = dict(field.split("=", 1) for field in line.split("\t"))
        self.env = {
            "PATH": STAND_INS + os.pathsep + os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": self.home,
            "USER": os.environ.get("USER", "user"),
            "XDG_CONFIG_HOME": os.path.join(self.home, ".config"),
            "XDG_DATA_HOME": os.path.join(self.home, ".local", "share"),
            "XDG_CACHE_HOME": os.path.join(self.home, ".cache"),
            # English, whatever the host speaks; the C library's own locale is always there.
            "LANG": "C.UTF-8", "LC_ALL": "C.UTF-8",
            "DISPLAY": client["DISPLAY"], "XAUTHORITY": client["XAUTHORITY"],
            "WINEPREFIX": self.prefix, "WINEARCH": "win64", "WINEDEBUG": "-all",
            # No Mono or Gecko download prompt; no menu entries written into the private home's
            # desktop menus (the Start-menu shortcut itself stays in the prefix, checked below).
            "WINEDLLOVERRIDES": "mscoree,mshtml=;winemenubuilder.exe=d",
            "TAMBERLO_TEST_OPENED": self.opened,
        }
        return True

    def x(self, *command, timeout=WAIT):
        """An X tool on the private display: (status, output); status None after the time-out."""
        try:
            done = subprocess.run(command, env=self.env, capture_output=True, text=True,
                                  timeout=timeout)
            return done.returncode, done.stdout
        except subprocess.TimeoutExpired:
            return None, ""

    def windows(self, title, pid=None):
        """The visible windows whose title matches the regular expression title, oldest first."""
        command = ["xdotool", "search", "--all", "--onlyvisible"]
        if pid is not None:
            command += ["--pid", str(pid)]
        status, out = self.x(*command, "--name", title)
        return out.split() if status == 0 else []

    def wait_window(self, title, pid=None, other_than=(), timeout=WAIT):
        return wait_for(lambda: next((w for w in self.windows(title, pid) if w not in other_than),
                                     None), timeout)

    def visible(self, window):
        status, out = self.x("xwininfo", "-id", window)
        return status == 0 and "Map State: IsViewable" in out

    def activate(self, window):
        """Gives the window the keyboard, through the window manager, as a click on it would."""
        status, _ = self.x("xdotool", "windowactivate", "--sync", window)
        # The window manager marks the window active at once (a new window even before this
        # asks); Wine takes X's input focus a moment later, and keys sent before then are lost.
        return status == 0 and wait_for(
            lambda: self.x("xdotool", "getwindowfocus")[1].strip() == window) is not None

    def keys(self, *names):
        self.x("xdotool", "key", "--delay", "60", *names)

    def type(self, text):
        self.x("xdotool", "type", "--delay", "40", text)

    def park_pointer(self):
        # Out of the way in a corner: a pointer over the report that moves, even one a window
        # appearing under it, takes the report's copy off the clipboard again.
        self.x("xdotool", "mousemove", "1023", "767")

    def clipboard(self):
        status, out = self.x("xclip", "-o", "-selection", "clipboard", "-t", "UTF8_STRING",
                             timeout=10)
        return out.replace("\r", "") if status == 0 else None

    def copied(self, accept, keys=("ctrl+a", "ctrl+c")):
        """Selects all and copies until the clipboard holds a text accept() takes: (whether it
        came, the last text seen). Both keys are harmless where the keyboard is before the text
        is there, so they are pressed again until it is."""
        seen = [None]

        def probe():
            self.keys(*keys)
            seen[0] = self.clipboard()
            return seen[0] is not None and accept(seen[0])
        return wait_for(probe, interval=0.3) is not None, seen[0]

    def shot(self, out, name):
        """A screenshot of the whole screen once it has settled: two shots alike in a row."""
        self.shots += 1
        path = os.path.join(out, f"{self.shots:02d}-{name}.png")
        raw = path[:-len(".png")] + ".ppm"  # pixels only: a PNG carries the time it was made
        last = [None]

        def settled():
            status, _ = self.x("import", "-window", "root", raw)
            if status != 0 or not os.path.exists(raw):
                return False
            with open(raw, "rb") as f:
                data = f.read()
            same, last[0] = data == last[0], data
            return same
        done = wait_for(settled, timeout=10, interval=0.2)
        if os.path.exists(raw):
            self.x("convert", raw, "-strip", path)
            os.remove(raw)
        return check(done and os.path.exists(path),
                     f"screenshot {os.path.basename(path)}" + ("" if done else " (never settled)"))

    # --- Wine ---------------------------------------------------------------------------------

    def log(self, name):
        return open(os.path.join(self.logs, name), "a")

    def wine(self, *args, timeout=WAIT_WINE):
        """Runs a Windows program to its end: (status, output); status None after the time-out."""
        try:
            done = subprocess.run(["wine", *args], env=self.env, capture_output=True,
                                  timeout=timeout, cwd=self.home)
        except subprocess.TimeoutExpired:
            return None, ""
        # reg.exe writes in the console's code page, UTF-8 here
        return done.returncode, done.stdout.decode("utf-8", "replace").replace("\r", "")

    def start(self, program, name):
        """Starts a Windows program and leaves it running; what it prints goes to a log file."""
        with self.log(name + ".txt") as log:
            process = subprocess.Popen(["wine", program], env=self.env, stdout=log,
                                       stderr=subprocess.STDOUT, cwd=self.home)
        self.processes.append(process)
        return process

    def settle(self, timeout=WAIT_WINE):
        """Waits until every Windows process of the prefix has ended and Wine's server with them."""
        try:
            return subprocess.run(["wineserver", "-w"], env=self.env, timeout=timeout).returncode == 0
        except subprocess.TimeoutExpired:
            return False

    def reg_values(self, key):
        """The values of a registry key as {name: (type, data)}, or None when there is no key."""
        status, out = self.wine("reg", "query", key, timeout=WAIT)
        if status != 0:
            return None
        values = {}
        for line in out.splitlines():
            found = re.match(r"^ {4}(.*?) {4}(REG_\w+) {4}(.*)$", line) or \
                re.match(r"^ {4}(.*?) {4}(REG_\w+)$", line)
            if found:
                values[found.group(1)] = (found.group(2), found.group(3) if found.lastindex > 2 else "")
        return values

    def unix_path(self, windows_path):
        status, out = self.wine("winepath", "-u", windows_path, timeout=WAIT)
        return out.strip() if status == 0 and out.strip() else None

    def opened_pages(self):
        try:
            with open(self.opened) as f:
                return [line.rstrip("\n") for line in f]
        except FileNotFoundError:
            return []

    # --- the end ------------------------------------------------------------------------------

    def stop(self):
        for process in self.processes:
            if process.poll() is None:
                process.kill()
                process.wait()
        if self.env is not None and os.path.isdir(self.prefix):
            # Ends what is left in this private prefix only: its own server and processes.
            self.x("wineserver", "-k")
            self.settle(timeout=WAIT)
        if self.xdesk is not None:
            self.xdesk.stdin.close()
            try:
                self.xdesk.wait(timeout=WAIT)
            except subprocess.TimeoutExpired:
                self.xdesk.terminate()
                self.xdesk.wait()


def shortcuts(desk):
    """The program's shortcuts anywhere in the prefix's user folders: (path, its bytes)."""
    found = []
    users = os.path.join(desk.prefix, "drive_c", "users")
    for folder, _, files in os.walk(users):
        for file in files:
            if file.lower().endswith(".lnk") and "tamberlo" in file.lower():
                path = os.path.join(folder, file)
                with open(path, "rb") as f:
                    found.append((path, f.read()))
    return found


def points_at_program(link):
    return any(PROGRAM.encode(code) in link.lower() for code in ("ascii", "utf-16-le"))


def files_under(folder):
    return sorted(os.path.relpath(os.path.join(here, file), folder)
                  for here, _, files in os.walk(folder) for file in files)


def zip_files(path):
    """The files of the portable zip, without the one folder they may all lie in."""
    with zipfile.ZipFile(path) as archive:
        names = [n for n in archive.namelist() if not n.endswith("/")]
    tops = {n.split("/", 1)[0] for n in names}
    if len(tops) == 1 and all("/" in n for n in names):
        names = [n.split("/", 1)[1] for n in names]
    return sorted(os.path.normpath(n) for n in names)


# --- the scenario ----------------------------------------------------------------------------

def install(desk, setup, portable_zip):
    check(desk.reg_values(UNINSTALL_KEY) is None and desk.reg_values(SETTINGS_KEY) is None,
          "the fresh prefix holds no trace of the program")
    status, _ = desk.wine(setup, "/S")
    check(status == 0, "the installer, silent (/S), ends with status 0", f"status {status}")
    check(desk.settle(), "every process the installer started has ended")

    entry = desk.reg_values(UNINSTALL_KEY)
    if not check(entry is not None, "the installer registers its uninstaller in HKCU", UNINSTALL_KEY):
        return None
    location = entry.get("InstallLocation", ("", ""))[1]
    uninstall = entry.get("UninstallString", ("", ""))[1]
    check(location.lower().endswith(r"\appdata\local\programs\cv tamberlo"),
          "the program is installed for this user only, in %LOCALAPPDATA%\\Programs\\CV Tamberlo",
          location)
    check(entry.get("DisplayName", ("", ""))[1].startswith("CV Tamberlo"),
          "the uninstall entry names the program", repr(entry.get("DisplayName")))
    check(uninstall.strip('"').lower() == (location + r"\uninstall.exe").lower(),
          "the uninstall entry runs uninstall.exe of the install folder", uninstall)
    folder = desk.unix_path(location) if location else None
    if not check(folder is not None and os.path.isdir(folder), "the install folder exists", location):
        return None
    installed = files_under(folder)
    missing = [f for f in NEEDED if f not in installed]
    if not any(os.path.basename(f) == WINDOW_SYSTEM_PLUGIN for f in installed):
        missing.append(WINDOW_SYSTEM_PLUGIN)
    check(not missing, "the install folder holds the program, Qt and its Windows plugin, and the "
          "uninstaller", f"missing: {missing}")
    if portable_zip:
        portable = zip_files(portable_zip)
        check(sorted(set(installed) - {"uninstall.exe"}) == portable,
              "the installer installs the same files as the portable zip holds",
              f"only installed: {sorted(set(installed) - set(portable) - {'uninstall.exe'})}, "
              f"only in the zip: {sorted(set(portable) - set(installed))}")
    links = shortcuts(desk)
    check(len(links) == 1 and "start menu" in links[0][0].lower() and points_at_program(links[0][1]),
          "one Start-menu shortcut to the program", repr([path for path, _ in links]))
    return folder


def name_typed(desk, what, name=NAME):
    """The focused box takes the name and holds nothing else: copied out, it is the name."""
    desk.type(name)
    came, copied = desk.copied(lambda text: text == name)
    return check(came, what, f"the box copies as {copied!r}")


def consultation(desk, out, main, first):
    """The three searches, each from the name to the report and back."""
    for number, (mode, proceed, subject, place, beads) in enumerate(MODES):
        slug = mode.lower().replace(" ", "-")
        check(desk.activate(main), f"{mode}: the main window takes the keyboard")
        if not name_typed(desk, f"{mode}: the keyboard is in the empty name box; "
                                f"\"{NAME}\" is typed into it"):
            return False
        if number == 0:
            desk.shot(out, "name-panel")
        desk.keys(*proceed)
        desk.keys("Home", *["Down"] * place)
        desk.shot(out, f"subject-panel-{slug}")
        desk.keys("alt+g")                               # "Get Tamberlo Result"
        came, text = desk.copied(lambda text: text.startswith("Benefits of Rudraksh"))
        if not check(came, f"{mode}: the report is shown and copies out through the clipboard",
                     f"the clipboard holds {text!r}"):
            desk.shot(out, f"report-{slug}-missing")
            return False
        lines = text.split("\n")
        names = [lines[i + 1] for i, line in enumerate(lines[:-1]) if line == "Rudraksh Name"]
        check(names == beads, f"{mode}: \"{subject}\" gives a report with one section per bead, "
              "in order", repr(names))
        check(NAME not in text, f"{mode}: the report does not carry the user's name")
        check(first.poll() is None, f"{mode}: the program still runs")
        desk.shot(out, f"report-{slug}")
        desk.keys("Tab", "space")                        # "Do It Once Again", after the report
    check(desk.activate(main), "the main window keeps the keyboard")
    return name_typed(desk, "\"Do It Once Again\" leads back to the empty name box")


def second_copy(desk, out, program, first, main):
    second = desk.start(program, "second-copy")
    box = desk.wait_window(f"^{BOX_TITLE}$", pid=second.pid)
    if not check(box is not None, "a second copy shows a message box"):
        shown = desk.windows(f"^{MAIN_TITLE}$", pid=second.pid)
        check(not shown, "the second copy shows no main window")
        if shown:
            desk.shot(out, "second-copy-main-window")
        second.kill()
        second.wait()
        return
    desk.shot(out, "already-running")
    desk.activate(box)
    # A message box on Windows copies its caption and text.
    came, copied = desk.copied(lambda text: "Application is already running" in text,
                               keys=("ctrl+c",))
    check(came, "the box says \"Application is already running\"",
          f"the box copies as {copied!r}")
    check(not desk.windows(f"^{MAIN_TITLE}$", pid=second.pid), "the second copy shows no main window")
    desk.activate(box)
    desk.keys("Return")
    try:
        status = second.wait(timeout=WAIT)
    except subprocess.TimeoutExpired:
        status = None
    check(status == 1, "after OK, the second copy ends with status 1", f"status {status}")
    check(first.poll() is None and desk.visible(main), "the first copy runs on, its window shown")
    check(wait_for(lambda: desk.x("xdotool", "getwindowfocus")[1].strip() == main) is not None,
          "the running copy's window comes forward with the keyboard")


def reminder_stored(desk):
    values = desk.reg_values(REMINDER_KEY)
    check(values is not None and len(values) == 1
          and all(kind == "REG_SZ" and data for kind, data in values.values()),
          f"the reminder date is stored, one REG_SZ value in {REMINDER_KEY}", repr(values))


def leave(desk, out, first, main):
    desk.activate(main)
    desk.keys("alt+f", "x")                             # File > Exit
    refer = desk.wait_window(f"^{MAIN_TITLE}$", pid=first.pid, other_than=(main,))
    if not check(refer is not None, f"File > Exit shows the refer-a-friend window (\"{MAIN_TITLE}\")"):
        return
    check(wait_for(lambda: not desk.visible(main)) is not None, "the main window is gone")
    desk.shot(out, "refer-a-friend")
    desk.activate(refer)
    # Its first box has the keyboard and is emptied of its prompt as the keyboard comes in. (Not
    # NAME: that may still be on the clipboard from the main window.)
    name_typed(desk, "the refer-a-friend window has the keyboard, in its emptied first box",
               name="Asha")
    desk.keys("alt+x")                                  # "Exit"
    try:
        status = first.wait(timeout=WAIT)
    except subprocess.TimeoutExpired:
        status = None
    check(status == 0, "Exit ends the program with status 0", f"status {status}")


def uninstall(desk, folder):
    status, _ = desk.wine(os.path.join(folder, "uninstall.exe"), "/S")
    check(status == 0, "the uninstaller, silent (/S), starts", f"status {status}")
    # It has copied itself elsewhere and works on from there: its end is the end of every
    # process of the prefix.
    check(desk.settle(), "the uninstaller has ended")
    left = files_under(folder) if os.path.isdir(folder) else []
    check(not left, "the uninstaller removes the program's files", repr(left))
    check(not os.path.exists(folder), "the uninstaller removes the install folder")
    check(not shortcuts(desk), "the uninstaller removes the Start-menu shortcut",
          repr([path for path, _ in shortcuts(desk)]))
    check(desk.reg_values(UNINSTALL_KEY) is None, "the uninstaller removes its uninstall entry")
    values = desk.reg_values(REMINDER_KEY)
    check(values is not None and len(values) == 1,
          "the user's setting (the reminder date) is kept", repr(values))


def scenario(desk, setup, out, portable_zip):
    if not check(desk.start_display(), "the private display with its window manager answers"):
        return
    desk.park_pointer()
    status, _ = desk.wine("wineboot", "-i")
    check(status == 0 and desk.settle(), "a fresh 64-bit Wine prefix is made", f"status {status}")
    # A caret that does not blink, as Windows' accessibility settings offer: a screenshot is
    # taken once two in a row are alike.
    status, _ = desk.wine("reg", "add", r"HKCU\Control Panel\Desktop", "/v", "CursorBlinkRate",
                          "/t", "REG_SZ", "/d", "-1", "/f", timeout=WAIT)
    check(status == 0, "the caret is set not to blink", f"status {status}")

    folder = install(desk, setup, portable_zip)
    if folder is None:
        return
    program = os.path.join(folder, PROGRAM)

    first = desk.start(program, "first-copy")
    main = desk.wait_window(f"^{MAIN_TITLE}$", pid=first.pid)
    if not check(main is not None, f"the installed program starts and shows \"{MAIN_TITLE}\""):
        return
    # The reminder would be asked before the main window is made: on the first start it is not.
    check(not desk.windows(f"^{BOX_TITLE}$", pid=first.pid), "the first start shows no reminder box")

    # A step that fails leaves the program where it is; the later ones still run and say what
    # they find.
    consultation(desk, out, main, first)
    second_copy(desk, out, program, first, main)
    reminder_stored(desk)
    leave(desk, out, first, main)
    check(not desk.opened_pages(), "no web page was opened", repr(desk.opened_pages()))
    if first.poll() is None:
        first.kill()  # already failed above; the uninstaller still gets its turn
        desk.x("wineserver", "-k")
    check(desk.settle(timeout=60), "nothing of the program is left running")
    uninstall(desk, folder)


def missing_tools():
    tools = ["wine", "wineserver", "Xvfb", "openbox", "xdotool", "xprop", "xwininfo",
             "xclip", "import", "convert"]
    return [tool for tool in tools if shutil.which(tool) is None]


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("setup", help="the installer, cv-tamberlo-<version>-setup.exe")
    parser.add_argument("out", help="the folder the screenshots are written to")
    parser.add_argument("--zip", help="the portable zip, whose files the installer must install")
    args = parser.parse_args()
    if args.zip is None and args.setup.endswith("-setup.exe"):
        beside = args.setup[:-len("-setup.exe")] + "-windows-x64.zip"
        args.zip = beside if os.path.isfile(beside) else None

    missing = missing_tools()
    if missing:
        print(f"SKIP: not installed: {' '.join(missing)}")
        return 77
    if not check(os.path.isfile(args.setup), "the installer exists", args.setup):
        return 1
    os.makedirs(args.out, exist_ok=True)
    for old in os.listdir(args.out):
        if old.endswith(".png"):
            os.remove(os.path.join(args.out, old))

    def broken_off(*_):
        raise BrokenOff()
    signal.signal(signal.SIGALRM, broken_off)
    signal.signal(signal.SIGTERM, broken_off)

    started = time.monotonic()
    work = tempfile.mkdtemp(prefix="e2e-wine-")
    desk = Desk(work)
    try:
        signal.alarm(WHOLE_RUN)
        scenario(desk, os.path.abspath(args.setup), os.path.abspath(args.out),
                 os.path.abspath(args.zip) if args.zip else None)
    except BrokenOff:
        check(False, f"the run ended within {WHOLE_RUN} s")
    finally:
        signal.alarm(0)
        desk.stop()
        if os.environ.get("E2E_KEEP"):
            print(f"kept: the Wine prefix and the logs in {work}")
        else:
            shutil.rmtree(work, ignore_errors=True)
    print(f"{'FAILED' if failures else 'PASSED'}: {len(failures)} failed, "
          f"{time.monotonic() - started:.0f} s, screenshots in {args.out}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
