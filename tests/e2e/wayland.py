#!/usr/bin/python3
"""The program on a Wayland desktop: a headless weston compositor with XWayland. It is run in
both ways Qt can: as it chooses by itself there (through XWayland, see WindowSystemFor), and
natively through Qt's Wayland plugin. Each time a whole consultation is driven through the
accessibility tree (the compositor takes no synthetic key presses), and every window is saved as
a screenshot for a person to look at. Run by run_e2e.sh with the setup "wayland"."""

import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile
import traceback

import desk
from desk import (MAIN_TITLE, WAIT, check, ended, find, find_all, launch, output_of,
                  showing, start, text_of, wait_for)

SHOTS = os.environ.get("E2E_SHOTS", "")
SOCKET = "wayland-cv-tamberlo-test"


def start_compositor():
    """weston on no screen at all, with XWayland; returns the XWayland display."""
    log = os.path.join(desk.CONFIG, "weston.log")
    # weston starts XWayland without a cookie, open to any local client: a wrapper hands it one.
    xauthority = desk.xdesk.new_cookie()
    wrapper = os.path.join(os.path.dirname(xauthority), "Xwayland")
    with open(wrapper, "w") as f:
        f.write(f"#!/bin/sh\nexec Xwayland -auth {shlex.quote(xauthority)} \"$@\"\n")
    os.chmod(wrapper, 0o700)
    config = os.path.join(os.path.dirname(xauthority), "weston.ini")
    with open(config, "w") as f:
        f.write(f"[xwayland]\npath={wrapper}\n")
    weston = subprocess.Popen(
        ["weston", f"--config={config}", "--backend=headless-backend.so", "--use-pixman",
         "--width=1024", "--height=768", f"--socket={SOCKET}", "--xwayland", "--idle-time=0",
         "--debug", f"--log={log}"],
        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    weston.private_folder = os.path.dirname(xauthority)  # removed by xdesk.stop()
    desk.helpers.append(weston)
    socket = os.path.join(os.environ["XDG_RUNTIME_DIR"], SOCKET)
    if not wait_for(lambda: os.path.exists(socket)):
        sys.exit("weston does not start")
    os.environ["WAYLAND_DISPLAY"] = SOCKET

    def xwayland_display():
        with open(log) as f:
            found = re.search(r"xserver listening on display (:\d+)", f.read())
        return found.group(1) if found else None

    display = wait_for(xwayland_display)
    if not display:
        sys.exit("XWayland does not start")
    os.environ.update(DISPLAY=display, XAUTHORITY=xauthority)
    check(desk.xdesk.refuses_strangers(display), "XWayland takes only clients with its cookie")


def screenshot(name):
    """The compositor's whole output, through its screenshot protocol (weston --debug)."""
    if not SHOTS:
        return
    os.makedirs(SHOTS, exist_ok=True)
    scratch = tempfile.mkdtemp()
    subprocess.run(["weston-screenshooter"], cwd=scratch, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL, timeout=WAIT)
    taken = [f for f in os.listdir(scratch) if f.endswith(".png")]
    if taken:
        shutil.move(os.path.join(scratch, taken[0]), os.path.join(SHOTS, name + ".png"))
    shutil.rmtree(scratch, ignore_errors=True)


def press(root, name, role="push button"):
    """Presses a control by its accessible name, as a screen reader's command does."""
    control = wait_for(lambda: find(root, role=role, name=name))
    if control is None:
        return False
    action = control.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("Press", "press", "Click", "click"):
            return action.doAction(i)
    return False


def x_windows():
    """The program's windows XWayland knows of: the ones of a program running through it."""
    return subprocess.run(["xdotool", "search", "--name", f"^{MAIN_TITLE}$"], capture_output=True,
                          text=True, timeout=WAIT).stdout.split()


def consultation(way):
    process, app, main = start()
    if not check(main is not None, f"{way}: the main window shows", output_of(process)[-3000:]):
        process.kill()
        return
    through_x = bool(wait_for(x_windows, timeout=3))
    check(through_x == (way == "XWayland"), f"{way}: the program runs {'through' if way == 'XWayland' else 'without'} XWayland")
    screenshot(f"{way}-1-name-panel")

    name = find(main, role="text", name="Name")
    name.queryEditableText().setTextContents("Ravi")
    check(wait_for(lambda: text_of(name) == "Ravi") is not None, f"{way}: the name is entered")
    check(press(main, "Get My Tamberlo Reading"), f"{way}: Proceed is pressed")
    subjects = wait_for(lambda: next((c for c in find_all(main, "combo box", "Choose one of the following")
                                      if c.queryText().getText(0, -1)), None))
    check(subjects is not None and subjects.queryText().getText(0, -1) == "One Mukhi Rudraksha",
          f"{way}: the subject panel offers the bead types")
    screenshot(f"{way}-2-subject-panel")
    check(press(main, "Get Tamberlo Result"), f"{way}: Result is pressed")
    report = wait_for(lambda: find(main, name="CV Tamberlo Results", role="text"))
    wait_for(lambda: text_of(report).startswith("Benefits"))
    lines = text_of(report).replace("\r", "").split("\n") if report else []
    check(lines[:1] == ["Benefits of Rudraksh"] and "One Mukhi Rudraksha" in lines,
          f"{way}: the report is written", repr(lines[:3]))
    screenshot(f"{way}-3-report")

    # File > Exit, as its menu entry is pressed: the last window comes.
    exit_entry = wait_for(lambda: next((m for m in find_all(main, "menu item", "Exit", only_showing=False)), None))
    if check(exit_entry is not None, f"{way}: File > Exit is in the menu"):
        exit_entry.queryAction().doAction(0)
    refer = wait_for(lambda: next((app.getChildAtIndex(i) for i in range(app.childCount)
                                   if showing(app.getChildAtIndex(i))
                                   and find(app.getChildAtIndex(i), name="Your Name") is not None), None))
    check(refer is not None, f"{way}: the refer-a-friend window comes")
    check(wait_for(lambda: not showing(main)) is not None, f"{way}: the main window is gone")
    screenshot(f"{way}-4-refer-a-friend")
    if refer is not None:
        press(refer, "Exit")
    check(ended(process) == 0, f"{way}: Exit ends the program with status 0")


def main():
    print("Setup: wayland")
    start_compositor()
    desk.start_buses()
    os.environ.pop("QT_QPA_PLATFORM", None)
    consultation("XWayland")
    os.environ["QT_QPA_PLATFORM"] = "wayland"
    consultation("Wayland")


if __name__ == "__main__":
    try:
        main()
    except Exception:  # a broken step is a failure, never a silent pass; where it broke shows
        check(False, "the scenario ran to its end", traceback.format_exc())
    sys.exit(desk.finish())
