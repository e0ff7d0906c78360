#!/usr/bin/python3
"""Prints the names of every accessible object of the program with the given process id, one a
line, as a screen reader would see them. Exits with 1 when that program is not on the bus."""

import sys

import pyatspi
from gi.repository import GLib


def walk(node, out, depth=0):
    if node is None or depth > 30:
        return
    try:
        if node.name:
            out.append(node.name)
        for i in range(node.childCount):
            walk(node.getChildAtIndex(i), out, depth + 1)
    except GLib.GError:  # windows come and go while we look
        pass


pid = int(sys.argv[1])
desktop = pyatspi.Registry.getDesktop(0)
for i in range(desktop.childCount):
    app = desktop.getChildAtIndex(i)
    try:
        if app is not None and app.get_process_id() == pid:
            texts = []
            walk(app, texts)
            print("\n".join(texts))
            sys.exit(0)
    except GLib.GError:  # a program that left the bus while we looked
        pass
sys.exit(1)
