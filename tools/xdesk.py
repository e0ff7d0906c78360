"""A private X desk for everything that runs the whole program: an Xvfb display of its own that
takes only clients holding its own Xauthority cookie, when asked for the openbox window manager,
and keys for the characters a script types. Used by the whole-program tests (tests/e2e), the
screenshot tool and the start-up benchmark from Python, and by the C++ process tests through its
command line:

    xdesk.py [--size WIDTHxHEIGHT] [--wm]

prints one line once the display answers, "DISPLAY=:N<TAB>XAUTHORITY=<file>", what a client
needs, and keeps the desk until its standard input closes. Each start returns once what it
started answers, never after a fixed time."""

import argparse
import os
import secrets
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time

WAIT = 20.0  # seconds a display or window manager may take to answer on a busy machine
COOKIE = b"MIT-MAGIC-COOKIE-1"


def _until(probe, timeout=WAIT):
    end = time.monotonic() + timeout
    while not probe():
        if time.monotonic() > end:
            return False
        time.sleep(0.05)
    return True


def _quiet(command, env):
    try:
        return subprocess.run(command, env=env, capture_output=True, text=True, timeout=WAIT)
    except subprocess.TimeoutExpired:
        return subprocess.CompletedProcess(command, -1, "", "")


def _field(data):
    return struct.pack(">H", len(data)) + data


def _write_cookie(path):
    """An Xauthority file with a fresh cookie for any display (family "wild", no display number):
    the server reads it at its start, before its display number is known, and clients find the
    same entry whichever number it takes."""
    entry = struct.pack(">H", 0xFFFF) + _field(b"") + _field(b"") + _field(COOKIE) + \
        _field(secrets.token_bytes(16))
    fd = os.open(path, os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o600)
    with os.fdopen(fd, "wb") as f:
        f.write(entry)


def new_cookie():
    """A private folder holding an Xauthority file with a fresh cookie; returns the file's path.
    For an X server started elsewhere (XWayland under weston): give it "-auth FILE", give its
    clients XAUTHORITY=FILE, and remove the folder afterwards."""
    xauthority = os.path.join(tempfile.mkdtemp(prefix="xdesk-"), "Xauthority")
    _write_cookie(xauthority)
    return xauthority


def refuses_strangers(display):
    """Whether the display turns away a client without its cookie, as another user's would be."""
    return not _answers(dict(os.environ, DISPLAY=display, XAUTHORITY=os.devnull))


def _answers(env):
    return _quiet(["xdotool", "getdisplaygeometry"], env).returncode == 0


def start_xvfb(size="1024x768"):
    """Xvfb on a free display of size (WIDTHxHEIGHT); returns (process, client) once the display
    answers, where client holds what a client needs: {"DISPLAY": ":N", "XAUTHORITY": file}.
    -noreset: Xvfb would otherwise reset, refusing connections for a moment, each time its last
    client leaves."""
    xauthority = new_cookie()
    private = os.path.dirname(xauthority)
    read_fd, write_fd = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", f"{size}x24",
                             "-nolisten", "tcp", "-noreset", "-auth", xauthority],
                            pass_fds=(write_fd,), stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    xvfb.private_folder = private  # removed by stop()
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
    client = {"DISPLAY": ":" + number.decode().strip(), "XAUTHORITY": xauthority}
    if not _until(lambda: _answers(dict(os.environ, **client))):
        stop([xvfb])
        raise RuntimeError(f"the display {client['DISPLAY']} does not answer")
    # Another user's program on the same computer must not reach the display.
    if not refuses_strangers(client["DISPLAY"]):
        stop([xvfb])
        raise RuntimeError(f"the display {client['DISPLAY']} takes clients without its cookie")
    return xvfb, client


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
        if getattr(process, "private_folder", None):
            shutil.rmtree(process.private_folder, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description="A private X desk, kept until standard input closes.")
    parser.add_argument("--size", default="1024x768", help="WIDTHxHEIGHT of the screen")
    parser.add_argument("--wm", action="store_true", help="with the openbox window manager")
    args = parser.parse_args()
    # Ended by a signal, the desk still goes: SystemExit runs the finally below.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    signal.signal(signal.SIGHUP, lambda *_: sys.exit(1))
    helpers = []
    try:
        xvfb, client = start_xvfb(args.size)
        helpers.append(xvfb)
        if args.wm:
            helpers.append(start_openbox(dict(os.environ, **client)))
        if any(c in value for value in client.values() for c in "\t\n"):
            raise RuntimeError("the temporary folder's name holds a tab or a line break")
        print("\t".join(f"{name}={value}" for name, value in client.items()), flush=True)
        sys.stdin.read()
    except RuntimeError as error:
        sys.exit(f"xdesk: {error}")
    finally:
        stop(helpers)


if __name__ == "__main__":
    main()
