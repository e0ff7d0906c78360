"""A private X desk for the scripts that run the whole program: an Xvfb display of its own, when
asked for the openbox window manager, and keys for the characters a script types. Used by the
whole-program tests (tests/e2e), the screenshot tool and the start-up benchmark. Each start
returns once what it started answers, never after a fixed time."""

import os
import subprocess
import time

WAIT = 20.0  # seconds a display or window manager may take to answer on a busy machine


def _until(probe, timeout=WAIT):
    end = time.monotonic() + timeout
    while not probe():
        if time.monotonic() > end:
            return False
        time.sleep(0.05)
    return True


def _quiet(command, env):
    return subprocess.run(command, env=env, capture_output=True, text=True, timeout=WAIT)


def start_xvfb(size="1024x768"):
    """Xvfb on a free display of size (WIDTHxHEIGHT); returns (process, ":N") once the display
    answers. -noreset: Xvfb would otherwise reset, refusing connections for a moment, each time
    its last client leaves."""
    read_fd, write_fd = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", f"{size}x24",
                             "-nolisten", "tcp", "-noreset"], pass_fds=(write_fd,),
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_fd)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read_fd, 16)
        if not chunk:
            break
        number += chunk
    os.close(read_fd)
    if not number.endswith(b"\n"):
        stop([xvfb])
        raise RuntimeError("Xvfb did not start")
    display = ":" + number.decode().strip()
    env = dict(os.environ, DISPLAY=display)
    if not _until(lambda: _quiet(["xdotool", "getdisplaygeometry"], env).returncode == 0):
        stop([xvfb])
        raise RuntimeError(f"the display {display} does not answer")
    return xvfb, display


def start_openbox(env):
    """openbox on the display env names, once it has announced itself on the root window."""
    openbox = subprocess.Popen(["openbox", "--sm-disable"], env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    if not _until(lambda: "_NET_SUPPORTING_WM_CHECK(WINDOW)" in _quiet(
            ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env).stdout):
        stop([openbox])
        raise RuntimeError("the window manager does not answer")
    return openbox


def make_typable(env, text):
    """Puts every character of text beyond ASCII on a free key of the keyboard map of the display
    env names. Call it before the program under test starts. xdotool would otherwise map such a
    character onto a spare key just while typing it, and a program that has not yet read the new
    map takes the key press for nothing: now and then a character would be lost."""
    beyond = sorted({c for c in text if ord(c) > 0x7E})
    if beyond:
        expressions = [arg for c in beyond for arg in ("-e", f"keycode any = U{ord(c):04X}")]
        subprocess.run(["xmodmap", *expressions], env=env, check=True, timeout=WAIT)


def stop(processes):
    """Ends the processes, the last started first."""
    for process in reversed(processes):
        if process.poll() is None:
            process.terminate()
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
