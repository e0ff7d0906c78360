"""The desk the whole-program tests run on: their own X display (and window manager, theme or
Wayland compositor), a session bus with the accessibility bus, and the helpers that read the
program as a screen reader does and type as a person does. Every helper waits for what it looks
for to happen, never for a fixed time."""

import os
import shutil
import subprocess
import sys
import time

from gi.repository import GLib

TOOLS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools")
sys.path.insert(0, TOOLS)
import xdesk  # noqa: E402  (the X desk shared with the screenshot tool and the benchmark)

PROGRAM = os.environ["E2E_PROGRAM"]
OPENED = os.environ["E2E_OPENED"]
CONFIG = os.environ["E2E_CONFIG"]
MAIN_TITLE = "CV Tamberlo v1.0"
WAIT = 20.0  # seconds any one thing may take to happen on a busy machine

# Breeze Dark, as Qt's KDE theme reads it from kdeglobals (shared with tools/screenshots.py).
DARK_KDEGLOBALS = os.path.join(TOOLS, "breeze-dark.kdeglobals")

pyatspi = None  # imported once the session bus is there: it connects on import

# The program's texts in the language the scenario runs in: English, or Hindi from the catalogue.
LANGUAGE = os.environ.get("E2E_LANGUAGE", "en")
_catalogue = {}
if LANGUAGE == "hi":
    import xml.etree.ElementTree as ElementTree
    for _message in ElementTree.parse(os.environ["E2E_CATALOGUE"]).getroot().iter("message"):
        _catalogue.setdefault(_message.find("source").text, _message.find("translation").text)


def T(english):
    """A text of the program as the user sees it in the scenario's language."""
    return _catalogue.get(english, english) if LANGUAGE == "hi" else english


def plain(caption):
    """A caption as screen readers announce it: the access key's "&" left out."""
    return caption.replace("&", "")

results = {"passed": 0, "failed": 0}


def check(condition, what, detail=""):
    if condition:
        results["passed"] += 1
        print(f"PASS   : {what}")
    else:
        results["failed"] += 1
        print(f"FAIL!  : {what}" + (f"\n         {detail}" if detail else ""))
    return condition


def gone(error):
    """Whether error comes from the accessibility tree changing under our feet while windows come
    and go: an object that went away (a D-Bus error, or None where it stood), a child index past
    the end, or an interface the object does not have. Any other error is a fault of the test and
    must show at once, never as a time-out."""
    return isinstance(error, (GLib.GError, NotImplementedError, IndexError)) or (
        isinstance(error, AttributeError) and "'NoneType'" in str(error))


def wait_for(probe, timeout=WAIT, interval=0.05):
    """Polls probe() until it returns something true; returns that, or None after timeout."""
    end = time.monotonic() + timeout
    while True:
        try:
            value = probe()
        except Exception as error:
            if not gone(error):
                raise
            value = None
        if value:
            return value
        if time.monotonic() > end:
            return None
        time.sleep(interval)


def answers(*command):
    try:
        return subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                              timeout=WAIT).returncode == 0
    except subprocess.TimeoutExpired:
        return False


# --- the desk: display and buses -------------------------------------------------------------

helpers = []


def start_display():
    xvfb, client = xdesk.start_xvfb()
    helpers.append(xvfb)
    os.environ.update(client)


def start_window_manager():
    helpers.append(xdesk.start_openbox(os.environ))


def use_dark_theme():
    shutil.copy(DARK_KDEGLOBALS, os.path.join(CONFIG, "kdeglobals"))
    os.environ.update(KDE_FULL_SESSION="true", KDE_SESSION_VERSION="5", XDG_CURRENT_DESKTOP="KDE")


def start_buses():
    """A session bus, and the accessibility bus the program's bridge and the reader meet on."""
    bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                           stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    helpers.append(bus)
    os.environ["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().strip()
    helpers.append(subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
    if not wait_for(lambda: answers("dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                                    "/org/a11y/bus", "org.a11y.Bus.GetAddress")):
        sys.exit("the accessibility bus does not answer")
    global pyatspi
    import pyatspi as atspi
    pyatspi = atspi
    if not wait_for(lambda: pyatspi.Registry.getDesktop(0) is not None):
        sys.exit("the accessibility registry does not answer")


def stop_desk():
    xdesk.stop(helpers)


# --- keyboard --------------------------------------------------------------------------------

def keys(*names):
    for name in names:
        subprocess.run(["xdotool", "key", "--delay", "60", name], check=True)


def make_typable(text):
    """Gives the characters of text keys of their own; call it before the program starts."""
    xdesk.make_typable(os.environ, text)


def type_text(text):
    # xdotool reads the text through the C library's locale, which may not know the program's.
    utf8 = dict(os.environ, LC_ALL="C.UTF-8", LANG="C.UTF-8")
    subprocess.run(["xdotool", "type", "--delay", "40", text], check=True, env=utf8)


def focus_window(title, pid=None):
    """Gives the keyboard to the window with this exact title (there is no window manager)."""
    args = ["xdotool", "search", "--sync", "--onlyvisible"]
    if pid:
        args += ["--pid", str(pid)]
    args += ["--name", f"^{title}$"]
    found = subprocess.run(args, capture_output=True, text=True, timeout=WAIT).stdout.split()
    if not found:
        return False
    subprocess.run(["xdotool", "windowfocus", "--sync", found[-1]], check=False, timeout=WAIT)
    return True


# --- accessibility tree ----------------------------------------------------------------------

def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception as error:
            if not gone(error):
                raise
    return None


def state(acc, which):
    try:
        return acc.getState().contains(which)
    except Exception as error:
        if not gone(error):
            raise
        return False


def showing(acc):
    return state(acc, pyatspi.STATE_SHOWING)


def focused(acc):
    return state(acc, pyatspi.STATE_FOCUSED)


def find_all(root, role=None, name=None, only_showing=True):
    found = []
    stack = [root]
    while stack:
        acc = stack.pop()
        if acc is None:
            continue
        try:
            if (role is None or acc.getRoleName() == role) and (name is None or acc.name == name):
                if not only_showing or showing(acc):
                    found.append(acc)
            stack.extend(acc.getChildAtIndex(i) for i in range(acc.childCount))
        except Exception as error:
            if not gone(error):
                raise
    return found


def find(root, role=None, name=None):
    matches = find_all(root, role, name)
    return matches[0] if matches else None


def text_of(acc):
    text = acc.queryText()
    return text.getText(0, text.characterCount)


def text_becomes(acc, expected):
    """Waits until the text of acc is expected; returns whether it got there."""
    return wait_for(lambda: text_of(acc) == expected) is not None


def labels_in(root):
    return [a.name for a in find_all(root, "label")]


def top_window(app, title):
    for i in range(app.childCount):
        win = app.getChildAtIndex(i)
        if win is not None and win.name == title and showing(win):
            return win
    return None


def message_box(app):
    """The open message box of the program: its role is alert, its caption "CV Tamberlo"."""
    for i in range(app.childCount):
        win = app.getChildAtIndex(i)
        if win is not None and win.getRoleName() in ("alert", "dialog") and win.name == "CV Tamberlo" \
                and showing(win):
            return win
    return None


def message_text(box):
    return "\n".join(t for t in (acc.name for acc in find_all(box, "label")) if t)


def focus(acc):
    """Gives acc the keyboard focus and waits until it has it."""
    acc.queryComponent().grabFocus()
    return wait_for(lambda: focused(acc)) is not None


def opened():
    try:
        with open(OPENED) as f:
            return [line.rstrip("\n") for line in f]
    except FileNotFoundError:
        return []


def wait_opened(count):
    return wait_for(lambda: len(opened()) >= count)


def bold_runs(acc):
    """The bold stretches of a text, as strings."""
    text = acc.queryText()
    runs, offset = [], 0
    full = text.getText(0, text.characterCount)
    while offset < text.characterCount:
        attrs, start, end = text.getAttributeRun(offset, False)
        if end <= offset:
            break
        weight = attrs.get("font-weight", attrs.get("weight", "")) if isinstance(attrs, dict) else ""
        if not isinstance(attrs, dict):
            pairs = dict(kv.split(":", 1) for kv in attrs if ":" in kv) if attrs else {}
            weight = pairs.get("font-weight", pairs.get("weight", ""))
        if weight.strip() in ("bold", "700", "600", "800", "900"):
            runs.append(full[start:end])
        offset = end
    return runs


def text_of_combo(combo):
    try:
        return combo.queryText().getText(0, -1) or combo.name
    except Exception as error:
        if not gone(error):
            raise
    try:
        selected = combo.querySelection()
        return selected.getSelectedChild(0).name
    except Exception as error:
        if not gone(error):
            raise
    children = find_all(combo, "menu item", only_showing=False) + find_all(combo, "list item",
                                                                           only_showing=False)
    for child in children:
        if child.getState().contains(pyatspi.STATE_SELECTED):
            return child.name
    return ""


def choose(combo, entry, most=80):
    """Picks entry in a focused drop-down list with the Down key, one step at a time. (Typing the
    entry's first letters would depend on how fast the program reads the keys.)"""
    keys("Home")
    for _ in range(most):
        current = wait_for(lambda: text_of_combo(combo))
        if current == entry:
            return True
        keys("Down")
        if not wait_for(lambda: text_of_combo(combo) != current):
            return False
    return False


# --- the program -----------------------------------------------------------------------------

def launch():
    """Starts a copy of the program; what it prints goes to a file, never to a pipe that could
    fill up and stall it."""
    log = open(os.path.join(CONFIG, f"output-{time.monotonic_ns()}.txt"), "w+")
    process = subprocess.Popen([PROGRAM], stdout=log, stderr=subprocess.STDOUT)
    process.log = log
    return process


def ended(process, timeout=WAIT):
    """The exit status once the process has ended, or None (and the process killed) after timeout."""
    try:
        return process.wait(timeout=timeout)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
        return None


def output_of(process):
    process.log.seek(0)
    return process.log.read()


def start():
    process = launch()
    app = wait_for(lambda: application(process.pid))
    main = wait_for(lambda: top_window(app, MAIN_TITLE)) if app else None
    return process, app, main




def finish():
    """Prints the totals and gives the exit status."""
    stop_desk()
    print(f"Totals: {results['passed']} passed, {results['failed']} failed")
    return 1 if results["failed"] else 0
