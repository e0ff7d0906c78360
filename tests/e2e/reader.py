"""The screen reader a blind user hears the program through: Orca, speaking through
speech-dispatcher whose sound goes nowhere, on the desk desk.py sets up. What Orca says is read
back from its debug log, where it writes every utterance as a "SPEECH OUTPUT" line.

Keys go in one at a time, each once Orca is idle: the program's accessibility bridge asks Orca
about every key and waits only 100 ms for the answer, and keys that arrive while Orca is busy come
out of order. Idle is a log quiet for a while outside the handling of any event: Orca may work for
seconds on one event without writing a line (on a loaded machine, reading a long list's entries
one by one to find the focused one), and a quiet log alone took that for the end."""

import os
import re
import shutil
import subprocess
import time

import desk

WAIT = desk.WAIT
QUIET = 1.0  # seconds without a new log line, outside any event, after which Orca has said all
# Orca logs the start and the end of its handling of each event and key, each on a line of its own.
STARTS = b"vvvvv PROCESS "
ENDS = b"^^^^^ PROCESS "
KEY_GAP = 0.15  # seconds between two keys, beyond the 100 ms the bridge waits for Orca

# Orca's own start, as /usr/bin/orca does it, but with the debug log written line by line so
# the test reads each utterance as soon as Orca speaks it, and without the look for other Orcas
# of this user (a reader the user runs on their own desktop is none of this test's business).
ORCA_MAIN = r"""
import sys
from orca import debug
debug.debugLevel = debug.LEVEL_INFO
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(sys.argv[1], "w", buffering=1, encoding="utf-8")
from orca import orca
manager = orca.getSettingsManager()
manager.activate(sys.argv[2], {})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
"""

# One log entry: a time stamp, then the text; the lines of a longer text follow indented.
ENTRY = re.compile(r"^\d\d:\d\d:\d\d\.\d{6} - ", re.MULTILINE)
# The text between quotes, then the voice Orca used (a dictionary), if it says.
SPOKEN = re.compile(r"^SPEECH OUTPUT: '(.*?)' ?(?:\{.*)?$", re.DOTALL)


def start_speech(work):
    """speech-dispatcher in a config folder of its own, its sound sent to libao's null driver.
    Returns the process once its socket is there."""
    config = os.path.join(os.environ["XDG_CONFIG_HOME"], "speech-dispatcher")
    shutil.copytree("/etc/speech-dispatcher", config)
    path = os.path.join(config, "speechd.conf")
    with open(path, encoding="utf-8") as f:
        text = f.read()
    with open(path, "w", encoding="utf-8") as f:
        f.write(text + '\nAudioOutputMethod "libao"\n')
    with open(os.path.join(os.environ["HOME"], ".libao"), "w", encoding="utf-8") as f:
        f.write("default_driver=null\n")
    socket = os.path.join(os.environ["XDG_RUNTIME_DIR"], "speech-dispatcher", "speechd.sock")
    speech = subprocess.Popen(["speech-dispatcher", "-s", "-t", "0", "-C", config],
                              stdout=open(os.path.join(work, "speechd.txt"), "w"),
                              stderr=subprocess.STDOUT)
    desk.helpers.append(speech)
    if not desk.wait_for(lambda: os.path.exists(socket) or speech.poll() is not None) \
            or speech.poll() is not None:
        raise RuntimeError(f"speech-dispatcher did not open {socket}")
    return speech


class Orca:
    """Orca with its log; marks are offsets into the log, so a step hears only what came after
    its key."""

    def __init__(self, work):
        self.log = os.path.join(work, "orca-debug.txt")
        self._scanned = 0  # how far the log has been read for the events begun and ended
        self._open = 0  # events begun and not yet ended
        prefs = os.path.join(work, "orca-prefs")
        os.makedirs(prefs)
        self.process = subprocess.Popen(["/usr/bin/python3", "-u", "-c", ORCA_MAIN, self.log, prefs],
                                        stdout=open(os.path.join(work, "orca-output.txt"), "w"),
                                        stderr=subprocess.STDOUT)
        desk.helpers.append(self.process)
        if not desk.wait_for(lambda: self.process.poll() is not None or any(
                "Screen reader on" in u for u in self.heard(0))):
            raise RuntimeError("Orca did not say that it is on")
        if self.process.poll() is not None:
            raise RuntimeError(f"Orca ended with status {self.process.returncode}")
        self.quiet()

    def _read(self, mark):
        try:
            with open(self.log, encoding="utf-8", errors="replace") as f:
                f.seek(mark)
                return f.read()
        except FileNotFoundError:
            return ""

    def mark(self):
        try:
            return os.path.getsize(self.log)
        except FileNotFoundError:
            return 0

    def heard(self, mark):
        """The utterances Orca has spoken since mark, in order."""
        text = self._read(mark)
        starts = [m.end() for m in ENTRY.finditer(text)]
        ends = [m.start() for m in ENTRY.finditer(text)][1:] + [len(text)]
        said = []
        for start, end in zip(starts, ends):
            entry = text[start:end].rstrip("\n")
            found = SPOKEN.match(entry)
            if found:
                said.append(re.sub(r"\n {18}", "\n", found.group(1)).strip())
        return said

    def _in_event(self):
        """Whether Orca is still handling an event or key, as far as its log has been written."""
        try:
            with open(self.log, "rb") as f:
                f.seek(self._scanned)
                text = f.read()
        except FileNotFoundError:
            return False
        complete = text[:text.rfind(b"\n") + 1]
        self._scanned += len(complete)
        for line in complete.splitlines():
            if line.startswith(STARTS):
                self._open += 1
            elif line.startswith(ENDS):
                self._open = max(0, self._open - 1)
        return self._open > 0

    def quiet(self, seconds=QUIET, timeout=WAIT):
        """Waits until the log has not grown for seconds while Orca handles no event; False if it
        is still busy at timeout."""
        end = time.monotonic() + timeout
        size, since = self.mark(), time.monotonic()
        while time.monotonic() < end:
            time.sleep(0.05)
            now = self.mark()
            if now != size:
                size, since = now, time.monotonic()
            elif time.monotonic() - since >= seconds and not self._in_event():
                return True
        return False

    def press(self, key):
        """Sends one key once Orca is quiet; returns the mark from which its effect is heard."""
        if not self.quiet():
            raise RuntimeError(f"Orca's log did not go quiet before the key {key}")
        mark = self.mark()
        *modifiers, last = key.split("+")
        # A chord goes in as a person plays it, each press and release on its own, so the
        # bridge's question to Orca about one cannot let the next overtake it.
        for modifier in modifiers:
            self._xdotool("keydown", modifier)
        self._xdotool("key", last)
        for modifier in reversed(modifiers):
            self._xdotool("keyup", modifier)
        return mark

    @staticmethod
    def _xdotool(action, key):
        subprocess.run(["xdotool", action, key], check=True, timeout=WAIT)
        time.sleep(KEY_GAP)

    def press_quickly(self, keys):
        """Sends keys in one go, KEY_GAP apart, as a user types a word: the program's type-ahead
        search takes them together only within its keyboard interval."""
        if not self.quiet():
            raise RuntimeError(f"Orca's log did not go quiet before the keys {keys}")
        mark = self.mark()
        subprocess.run(["xdotool", "key", "--delay", str(int(KEY_GAP * 1000)), *keys], check=True,
                       timeout=WAIT)
        time.sleep(KEY_GAP)
        return mark

    def hear(self, mark):
        """What Orca has said since mark, once it has said all it will (its log is quiet)."""
        if not self.quiet():
            raise RuntimeError("Orca's log did not go quiet")
        return self.heard(mark)

    def stop(self):
        desk.xdesk.stop([self.process])
