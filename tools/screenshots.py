#!/usr/bin/python3
"""Takes a screenshot of every window of the program, for a person to look at: the name panel,
the subject panel, the report, the About window, a message box and the refer-a-friend window.

    tools/screenshots.py <cv-tamberlo> <output folder> [--dark] [--wm] [--scale N] [--lang L]

--dark   a dark desktop theme (Breeze Dark, through Qt's KDE theme)
--wm     under a window manager (openbox); without it, no window manager at all
--scale  QT_SCALE_FACTOR (the screen grows with it)
--lang   the locale, e.g. hi_IN.UTF-8
--screen the screen's size, e.g. 1920x1080

Needs Xvfb, xdotool, xmodmap and ImageMagick's import (and openbox for --wm). Every run gets its own
display and a private home, so the user's settings are never touched."""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

import xdesk

# Breeze Dark, as Qt's KDE theme reads it from kdeglobals.
DARK_KDEGLOBALS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "breeze-dark.kdeglobals")
# The stand-in xdg-open the whole-program tests share: it opens no browser.
STAND_INS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "doubles", "bin")


def run(*command, **kwargs):
    return subprocess.run(command, check=False, **kwargs)


def wait_window(title, timeout=20):
    """The id of the visible window with exactly this title, once there is one."""
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        found = run("xdotool", "search", "--onlyvisible", "--name", f"^{title}$",
                    capture_output=True, text=True).stdout.split()
        if found:
            return found[-1]
        time.sleep(0.1)
    sys.exit(f"no window titled {title!r}")


def wait_gone(window, timeout=20):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        if run("xdotool", "getwindowname", window, capture_output=True).returncode != 0:
            return
        if window not in run("xdotool", "search", "--onlyvisible", "--name", ".",
                             capture_output=True, text=True).stdout.split():
            return
        time.sleep(0.1)


def keys(window, *names):
    run("xdotool", "windowfocus", "--sync", window)
    for name in names:
        run("xdotool", "key", "--delay", "80", name)


def type_text(window, text):
    run("xdotool", "windowfocus", "--sync", window)
    run("xdotool", "type", "--delay", "60", text)


def shoot(folder, name):
    time.sleep(0.6)  # let the window finish painting
    path = os.path.join(folder, name + ".png")
    run("import", "-window", "root", path)
    print("saved", path)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("folder")
    parser.add_argument("--dark", action="store_true")
    parser.add_argument("--wm", action="store_true")
    parser.add_argument("--scale", default="1")
    parser.add_argument("--lang", default="en_US.UTF-8")
    parser.add_argument("--name", default="Ravi")
    parser.add_argument("--screen", help="WIDTHxHEIGHT (default: 1024x768 times the scale)")
    args = parser.parse_args()
    os.makedirs(args.folder, exist_ok=True)
    program = os.path.abspath(args.program)

    work = tempfile.mkdtemp()
    for sub in ("home", "config", "runtime"):
        os.makedirs(os.path.join(work, sub), mode=0o700)

    scale = float(args.scale)
    width, height = int(1024 * max(1, scale)), int(768 * max(1, scale))
    if args.screen:
        width, height = (int(n) for n in args.screen.split("x"))
    env = dict(os.environ, HOME=os.path.join(work, "home"), XDG_CONFIG_HOME=os.path.join(work, "config"),
               XDG_RUNTIME_DIR=os.path.join(work, "runtime"),
               PATH=STAND_INS + ":" + os.environ["PATH"],
               TAMBERLO_TEST_OPENED=os.path.join(work, "opened.txt"),
               QT_QPA_PLATFORM="xcb", QT_SCALE_FACTOR=args.scale, LANG=args.lang, LC_ALL=args.lang,
               LANGUAGE="")
    for name in ("DBUS_SESSION_BUS_ADDRESS", "WAYLAND_DISPLAY", "SESSION_MANAGER"):
        env.pop(name, None)
    if args.dark:
        shutil.copy(DARK_KDEGLOBALS, os.path.join(work, "config", "kdeglobals"))
        env.update(KDE_FULL_SESSION="true", KDE_SESSION_VERSION="5", XDG_CURRENT_DESKTOP="KDE")

    xvfb, client = xdesk.start_xvfb(f"{width}x{height}")
    env.update(client)
    os.environ.update(client)
    helpers = [xvfb]
    try:
        xdesk.make_typable(env, args.name)
        if args.wm:
            helpers.append(xdesk.start_openbox(env))
        program_process = subprocess.Popen([program], env=env)
        helpers.append(program_process)

        main = wait_window("CV Tamberlo v1.0")
        type_text(main, args.name)
        shoot(args.folder, "1-name-panel")
        keys(main, "alt+g")
        shoot(args.folder, "2-subject-panel")
        keys(main, "alt+g")
        shoot(args.folder, "3-report")
        keys(main, "alt+h", "a")
        about = None
        end = time.monotonic() + 20
        while about is None and time.monotonic() < end:
            ids = run("xdotool", "search", "--onlyvisible", "--name", "^CV Tamberlo v1.0$",
                      capture_output=True, text=True).stdout.split()
            about = next((i for i in ids if i != main), None)
            time.sleep(0.1)
        shoot(args.folder, "4-about")
        keys(about or main, "Escape")
        if about:
            wait_gone(about)
        keys(main, "alt+d")  # back to the name panel
        type_text(main, "7")
        box = wait_window("CV Tamberlo")
        shoot(args.folder, "5-message")
        keys(box, "Return")
        wait_gone(box)
        keys(main, "alt+f", "x")
        wait_gone(main)
        wait_window("CV Tamberlo v1.0")
        shoot(args.folder, "6-refer-a-friend")
    finally:
        xdesk.stop(helpers)
        run("rm", "-rf", work)


if __name__ == "__main__":
    main()
