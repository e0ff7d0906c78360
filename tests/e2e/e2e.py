#!/usr/bin/python3
"""The whole program as a person uses it: real key presses on a real (virtual) display, and
what the screen reader sees through the accessibility tree. Run by run_e2e.sh, which provides
the display, the buses, a private home and the stand-in xdg-open."""

import os
import subprocess
import sys
import time

import pyatspi

PROGRAM = os.environ["E2E_PROGRAM"]
OPENED = os.environ["E2E_OPENED"]
CONFIG = os.environ["E2E_CONFIG"]
MAIN_TITLE = "CV Tamberlo v1.0"

results = {"passed": 0, "failed": 0}


def check(condition, what, detail=""):
    if condition:
        results["passed"] += 1
        print(f"PASS   : {what}")
    else:
        results["failed"] += 1
        print(f"FAIL!  : {what}" + (f"\n         {detail}" if detail else ""))
    return condition


def wait_for(probe, timeout=10.0, interval=0.1):
    """Polls probe() until it returns something true; returns that, or None after timeout."""
    end = time.monotonic() + timeout
    while True:
        try:
            value = probe()
        except Exception:  # the tree changes under our feet while windows come and go
            value = None
        if value:
            return value
        if time.monotonic() > end:
            return None
        time.sleep(interval)


# --- keyboard --------------------------------------------------------------------------------

def keys(*names):
    for name in names:
        subprocess.run(["xdotool", "key", "--delay", "60", name], check=True)
        time.sleep(0.15)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "40", text], check=True)
    time.sleep(0.2)


def focus_window(title, pid=None):
    """Gives the keyboard to the window with this exact title (there is no window manager)."""
    args = ["xdotool", "search", "--sync", "--onlyvisible"]
    if pid:
        args += ["--pid", str(pid)]
    args += ["--name", f"^{title}$"]
    found = subprocess.run(args, capture_output=True, text=True, timeout=15).stdout.split()
    if not found:
        return False
    subprocess.run(["xdotool", "windowfocus", "--sync", found[-1]], check=False)
    time.sleep(0.2)
    return True


# --- accessibility tree ----------------------------------------------------------------------

def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:
            continue
    return None


def showing(acc):
    try:
        return acc.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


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
        except Exception:
            continue
    return found


def find(root, role=None, name=None):
    matches = find_all(root, role, name)
    return matches[0] if matches else None


def text_of(acc):
    text = acc.queryText()
    return text.getText(0, text.characterCount)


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
    texts = []
    for acc in find_all(box, "label"):
        texts.append(acc.name)
    return "\n".join(t for t in texts if t)


def focus(acc):
    acc.queryComponent().grabFocus()
    time.sleep(0.2)


def opened():
    try:
        with open(OPENED) as f:
            return [line.rstrip("\n") for line in f]
    except FileNotFoundError:
        return []


def wait_opened(count):
    return wait_for(lambda: len(opened()) >= count, timeout=5)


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


# --- the program -----------------------------------------------------------------------------

def launch():
    """Starts a copy of the program; what it prints goes to a file, never to a pipe that could
    fill up and stall it."""
    log = open(os.path.join(CONFIG, f"output-{time.monotonic_ns()}.txt"), "w+")
    process = subprocess.Popen([PROGRAM], stdout=log, stderr=subprocess.STDOUT)
    process.log = log
    return process


def ended(process, timeout=10):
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
    app = wait_for(lambda: application(process.pid), timeout=20)
    main = wait_for(lambda: top_window(app, MAIN_TITLE), timeout=20) if app else None
    return process, app, main


def settings_file():
    return os.path.join(CONFIG, "cv-tamberlo", "cv-tamberlo.ini")


def consultation(app, main):
    name = find(main, name="Name", role="text")
    check(name is not None, "the name box is announced as \"Name\"")
    focus_window(MAIN_TITLE)
    type_text("Ravi")
    check(text_of(name) == "Ravi", "letters typed into the name are entered", text_of(name))

    # A refused character: the message, and nothing lost.
    type_text("7")
    box = wait_for(lambda: message_box(app), timeout=5)
    check(box is not None and "First Name Can Accept Text Only" in message_text(box),
          "a digit in the name shows \"First Name Can Accept Text Only\"",
          message_text(box) if box else "no message box")
    focus_window("CV Tamberlo")
    keys("Return")
    check(wait_for(lambda: message_box(app) is None, timeout=5) is not None, "OK closes the message")
    check(text_of(name) == "Ravi", "the refused digit is not entered, the name is kept", text_of(name))

    modes = [
        ("Rudraksh Type", 0, "Fifteen", "Fifteen Mukhi Rudraksha", ["Fifteen Mukhi Rudraksha"]),
        ("Body Part", 1, "Skin", "Skin", ["Seven Mukhi Rudraksha", "Eight Mukhi Rudraksha",
                                          "Nine Mukhi Rudraksha", "Ten Mukhi Rudraksha",
                                          "Fourteen Mukhi Rudraksha"]),
        ("Ailment", 2, "Stress", "Stress", ["Two Mukhi Rudraksha", "Five Mukhi Rudraksha",
                                            "Eight Mukhi Rudraksha"]),
    ]
    for mode, downs, typed, subject, beads in modes:
        focus_window(MAIN_TITLE)
        name = find(main, name="Name", role="text")
        if text_of(name) == "":
            focus(name)
            type_text("Ravi")
        options = find(main, role="combo box", name="Choose By")
        check(options is not None, f"{mode}: the search mode list is announced as \"Choose By\"")
        focus(options)
        for _ in range(downs):
            keys("Down")
        check(options.name == "Choose By" and mode in text_of_combo(options),
              f"{mode}: the mode is chosen with the arrow keys", text_of_combo(options))
        keys("alt+g")
        subjects = wait_for(lambda: find(main, role="combo box", name="Choose one of the following"))
        check(subjects is not None, f"{mode}: Proceed shows the subject list")
        if subjects is None:
            return
        focus(subjects)
        type_text(typed)
        check(text_of_combo(subjects) == subject, f"{mode}: typing picks \"{subject}\"",
              text_of_combo(subjects))
        keys("alt+g")
        report = wait_for(lambda: find(main, name="CV Tamberlo Results", role="text")
                          or find(main, name="CV Tamberlo Results", role="document text"))
        check(report is not None, f"{mode}: Result shows the report")
        if report is None:
            return
        text = text_of(report)
        lines = text.replace("\r", "").split("\n")
        check(lines[0] == "Benefits of Rudraksh", f"{mode}: the report opens with the benefits", lines[0])
        names = [lines[i + 1] for i, line in enumerate(lines[:-1]) if line == "Rudraksh Name"]
        check(names == beads, f"{mode}: one section per bead, in order", repr(names))
        check("Ravi" not in text, f"{mode}: the report does not carry the user's name")
        bold = [run.strip("\n") for run in bold_runs(report)]
        bold_text = "\n".join(bold)
        check(all(b in bold_text for b in beads) and "Rudraksh Name" in bold_text
              and "Ruling Planet Interpretation" in bold_text,
              f"{mode}: headings and bead names are bold", repr(bold[:6]))
        check(not any(v in bold_text for v in ("Monday", "Lord Shiva", "1.Clean them")),
              f"{mode}: values are regular", repr(bold[:6]))
        again = find(main, role="push button", name="Do It Once Again")
        check(again is not None, f"{mode}: \"Do It Once Again\" is on the results panel")
        focus(again)
        keys("space")
        name = wait_for(lambda: find(main, name="Name", role="text"))
        check(name is not None and text_of(name) == "", f"{mode}: Do It Once Again empties the name")


def text_of_combo(combo):
    try:
        return combo.queryText().getText(0, -1) or combo.name
    except Exception:
        pass
    try:
        selected = combo.querySelection()
        return selected.getSelectedChild(0).name
    except Exception:
        pass
    children = find_all(combo, "menu item", only_showing=False) + find_all(combo, "list item",
                                                                           only_showing=False)
    for child in children:
        if child.getState().contains(pyatspi.STATE_SELECTED):
            return child.name
    return ""


def links_and_about(app, main):
    before = len(opened())
    focus_window(MAIN_TITLE)
    keys("alt+h", "o")
    wait_opened(before + 1)
    check(len(opened()) == before + 1 and opened()[-1].endswith("/cv-free-tamberlo-help.html")
          and opened()[-1].startswith("http"), "Help > Online Help opens the help page", repr(opened()))

    focus_window(MAIN_TITLE)
    keys("alt+h", "a")
    about = wait_for(lambda: next((app.getChildAtIndex(i) for i in range(app.childCount)
                                   if app.getChildAtIndex(i).getRoleName() == "dialog"
                                   and showing(app.getChildAtIndex(i))), None), timeout=5)
    check(about is not None, "Help > About Software shows the About window")
    if about is not None:
        words = " ".join(labels_in(about))
        check("CV Tamberlo gives you the benefits of using Rudraksh beads" in words,
              "the About window says what the program is for")
        focus_window(MAIN_TITLE)
        keys("Escape")
        check(wait_for(lambda: not showing(about), timeout=5) is not None, "Escape closes the About window")


def refer_a_friend(process, app, main):
    focus_window(MAIN_TITLE)
    keys("alt+f", "x")
    refer = wait_for(lambda: next((app.getChildAtIndex(i) for i in range(app.childCount)
                                   if showing(app.getChildAtIndex(i))
                                   and find(app.getChildAtIndex(i), name="Your Name") is not None), None),
                     timeout=10)
    check(refer is not None, "closing the main window shows the refer-a-friend window")
    if refer is None:
        return
    check(wait_for(lambda: not showing(main), timeout=5) is not None, "the main window is gone")
    values = [("Your Name", "Ravi"), ("Your Email Address", "ravi@example.org"),
              ("Friend's Name", "Asha & Co"), ("Friend's Email Address", "asha@example.net")]
    for field, value in values:
        box = find(refer, name=field)
        check(box is not None, f"the \"{field}\" box is announced by its name")
        if box is None:
            return
        focus_window(refer.name, process.pid)
        focus(box)
        type_text(value)
    before = len(opened())
    submit = find(refer, role="push button", name="Refer A Friend Now")
    check(submit is not None, "the \"Refer A Friend Now\" button is there")
    focus(submit)
    keys("space")
    wait_opened(before + 1)
    address = opened()[-1] if len(opened()) > before else ""
    check("?taf1=Ravi&taf2=ravi%40example.org&taf3=" in address or "?taf1=Ravi&taf2=ravi@example.org&taf3=" in address,
          "submitting opens the refer-a-friend page with the typed values", address)
    check("&taf4=Asha%20%26%20Co&taf5=" in address, "a typed \"&\" cannot forge another query key", address)
    exit_button = find(refer, role="push button", name="Exit")
    check(exit_button is not None, "the refer-a-friend window has an Exit button")
    if exit_button is not None:
        focus(exit_button)
        keys("space")
    status = ended(process)
    check(status == 0, "Exit ends the program with status 0", f"status {status}\n{output_of(process)[-6000:]}")


def second_copy():
    first, app, main = start()
    check(main is not None, "the first copy shows its main window")
    second = launch()
    app2 = wait_for(lambda: application(second.pid), timeout=20)
    box = wait_for(lambda: message_box(app2), timeout=15) if app2 else None
    check(box is not None and "Application is already running" in message_text(box),
          "a second copy says \"Application is already running\"",
          message_text(box) if box else "no message")
    focus_window("CV Tamberlo", second.pid)
    keys("Return")
    status = ended(second)
    check(status not in (None, 0), "the refused copy ends with a non-zero status", f"status {status}")
    check(first.poll() is None, "the first copy is still running")
    first.kill()
    first.wait()


def main():
    subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(1)

    process, app, main_window = start()
    if not check(main_window is not None, f"the program starts and shows \"{MAIN_TITLE}\""):
        process.kill()
        return
    check(os.path.exists(settings_file()), "the first start notes the reminder date in the settings file")
    check(not opened(), "the first start opens no web page")
    try:
        consultation(app, main_window)
        links_and_about(app, main_window)
        refer_a_friend(process, app, main_window)
    finally:
        if process.poll() is None:
            process.kill()
    second_copy()


if __name__ == "__main__":
    try:
        main()
    except Exception as error:  # a broken step is a failure, never a silent pass
        check(False, "the scenario ran to its end", repr(error))
    print(f"Totals: {results['passed']} passed, {results['failed']} failed")
    print(f"{results['passed']} passed, {results['failed']} failed")
    sys.exit(1 if results["failed"] else 0)
