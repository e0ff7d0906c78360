#!/usr/bin/python3
"""Runs a program under valgrind's memcheck and fails on any error whose innermost frame lies in
the program itself (our code is linked statically into it); errors that start inside system
libraries are listed but not counted.
    memcheck.py <program> [args...]"""
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

if not shutil.which("valgrind"):
    print("SKIP: valgrind is not installed")
    sys.exit(77)

program = os.path.realpath(sys.argv[1])
with tempfile.TemporaryDirectory() as work:
    xml_path = os.path.join(work, "memcheck.xml")
    run = subprocess.run(["valgrind", "--tool=memcheck", "--leak-check=full", "--show-leak-kinds=definite",
                          "--errors-for-leak-kinds=definite", "--track-origins=no", "--num-callers=30",
                          "--xml=yes", f"--xml-file={xml_path}", program] + sys.argv[2:])
    root = ET.parse(xml_path).getroot()

ours, theirs = [], []
for error in root.findall("error"):
    kind = error.findtext("kind")
    frames = error.find("stack").findall("frame") if error.find("stack") is not None else []
    objects = [f.findtext("obj") or "" for f in frames]
    where = [f"{f.findtext('fn') or '?'} ({os.path.basename(f.findtext('obj') or '?')})" for f in frames[:6]]
    # A leak's stack starts at the allocator; what counts is who allocated, the first frame
    # outside valgrind's own preload library.
    first = next((o for o in objects if "vgpreload" not in o), "")
    (ours if first == program else theirs).append((kind, where))

for kind, where in theirs:
    print(f"in a system library (not counted): {kind}: {' <- '.join(where)}")
for kind, where in ours:
    print(f"IN OUR CODE: {kind}: {' <- '.join(where)}")
print(f"program exit status {run.returncode}; {len(ours)} errors start in our code, "
      f"{len(theirs)} in system libraries")
sys.exit(1 if ours or run.returncode != 0 else 0)
