#!/usr/bin/python3
"""The program as a blind user meets it: one whole consultation and the refer-a-friend window by
keyboard alone, with Orca speaking. Every step prints the key, where the keyboard went (read from
the accessibility tree) and what Orca said, then checks what Orca had to say. Run by run_e2e.sh
(setup "orca"), which gives it a private home and the stand-in xdg-open."""

import os
import re
import sys

import desk
import reader
from desk import MAIN_TITLE, check, find, find_all, focus_window, focused, text_of, text_of_combo, wait_for

NAME = "Ravi"
orca = None
window = None  # the window the keys go to; each step prints where its focus went


def focus_in(root):
    """The accessible that has the keyboard focus under root, or None. The items of a closed
    drop-down list keep their focused state; they count only when nothing else has it."""
    found = [acc for acc in find_all(root) if focused(acc)]
    widgets = [acc for acc in found if acc.getRoleName() not in ("list item", "menu item")]
    return (widgets or found or [None])[0]


def describe(acc):
    if acc is None:
        return "nothing"
    try:
        return f"{acc.getRoleName()} \"{acc.name}\""
    except Exception as error:  # the object went away while we looked at it
        return f"gone ({error!r})"


def step(what, key, ready=None):
    """Presses key (or keys, one word typed quickly) and returns what Orca said after it; ready,
    if given, is what the program does in answer, waited for (with a bound) before Orca is heard
    out. Prints the step, where the keyboard is then, and what Orca said."""
    mark = orca.press_quickly(key) if isinstance(key, list) else orca.press(key)
    done = True if ready is None else wait_for(ready) is not None
    said = orca.hear(mark)
    print(f"-- {what} [{key}]" + ("" if done else "  (the program did not answer in time)"))
    if window is not None:
        print(f"     focus: {describe(focus_in(window))}")
    for utterance in said:
        print(f"     Orca: {utterance!r}")
    return said


def flat(text):
    return " ".join(text.split())


def spoken(said, text):
    return any(flat(text) in flat(utterance) for utterance in said)


def choices(combo):
    return [item.name for item in find_all(combo, "list item", only_showing=False)
            + find_all(combo, "menu item", only_showing=False) if item.name]


def last_choice_spoken(said, combo):
    """The last of the list's choices Orca spoke (an utterance that is one, as Orca says a
    choice), or None."""
    names = choices(combo)
    for utterance in reversed(said):
        words = flat(utterance).rstrip(".")
        for name in names:
            if words == name or words.startswith(name + " "):
                return name
    return None


def first_index(said, test):
    return next((i for i, utterance in enumerate(said) if test(utterance)), None)


def shown(acc):
    try:
        return text_of_combo(acc)
    except Exception:
        return ""


def long_texts(root, words=30):
    """The long advice texts under root (names, descriptions and texts of at least words words):
    what Orca must not read before it says where the keyboard is."""
    texts = []
    for acc in find_all(root):
        for value in (acc.name, acc.description):
            if value and len(value.split()) >= words:
                texts.append(value)
        try:
            value = text_of(acc)
        except Exception:  # most objects have no text
            value = ""
        if len(value.split()) >= words:
            texts.append(value)
    return texts


def opening(text):
    return " ".join(text.split()[:6])


def focus_first(said, focus_test, advice):
    """Whether the focus is announced, and before any of the advice texts."""
    where = first_index(said, focus_test)
    advice_at = first_index(said, lambda u: any(opening(a) in flat(u) for a in advice))
    return where is not None and (advice_at is None or where < advice_at)


def announces_name_box(utterance):
    return re.search(r"\bName\b", utterance) is not None and "text" in utterance


def choose_by_key(combo, key, where):
    """A key that changes the choice of a drop-down list: Orca must speak the new choice, and
    the last choice it speaks must be the one the list shows."""
    before = shown(combo)
    keys = " ".join(f'"{k}"' for k in key) if isinstance(key, list) else key
    said = step(f"{keys} in {where}", key, ready=lambda: shown(combo) != before)
    now = shown(combo)
    last = last_choice_spoken(said, combo)
    check(now != before and last == now, f"{keys} in {where} speaks the new choice \"{now}\"",
          f"Orca's last choice: {last!r}; before the key: {before!r}")


def report_of(main):
    return find(main, name="CV Tamberlo Results", role="text") \
        or find(main, name="CV Tamberlo Results", role="document text")


def main_window_steps(process, app, main, started):
    """started: Orca's mark from before the program started. The window manager may give the
    window the keyboard, and Orca speak of it, before the window is found here."""
    global window
    window = main
    name = find(main, role="text", name="Name")
    advice = long_texts(main)
    print(f"The main window's long texts: {[opening(a) + ' ...' for a in advice]}")

    focus_window(MAIN_TITLE)
    wait_for(lambda: focused(name))
    said = orca.hear(started)
    print("-- the main window gets the keyboard")
    for utterance in said:
        print(f"     Orca: {utterance!r}")
    check(focus_first(said, announces_name_box, advice),
          "at start Orca says where the keyboard is (the name box) before the advice texts")

    for letter in NAME:
        step(f"type {letter!r}", letter)

    # A refused character: after the message, the keyboard is back in the name box.
    step("type a digit", "7", ready=lambda: desk.message_box(app))
    said = step("Enter closes the message", "Return",
                ready=lambda: desk.message_box(app) is None and focused(name))
    check(focus_first(said, announces_name_box, advice),
          "after a message Orca says the name box before the advice texts")

    options = find(main, role="combo box", name="Choose By")
    said = step("Tab to the search mode list", "Tab", ready=lambda: focused(options))
    check(focused(options) and spoken(said, "Choose By"), "Tab reaches the search mode list \"Choose By\"")
    for key in ("Down", "Down", "Up"):
        choose_by_key(options, key, "the search mode list")

    proceed = find(main, role="push button", name="Get My Tamberlo Reading")
    said = step("Tab to Proceed", "Tab", ready=lambda: focused(proceed))
    check(focused(proceed) and spoken(said, "Get My Tamberlo Reading"),
          "Tab reaches \"Get My Tamberlo Reading\"", describe(focus_in(main)))
    subjects = lambda: next((c for c in find_all(main, "combo box", "Choose one of the following")
                             if focused(c)), None)  # noqa: E731  (both lists lie in one place)
    said = step("Enter on Proceed", "Return", ready=subjects)
    if not check(subjects() is not None, "Enter on the focused \"Get My Tamberlo Reading\" presses it"):
        said = step("Space on Proceed instead", "space", ready=subjects)
    subject_list = subjects()
    if subject_list is None:
        check(False, "the subject list is shown")
        return
    subject_advice = long_texts(main)
    check(focus_first(said, lambda u: "Choose one of the following" in u, subject_advice),
          "Orca says the subject list before the benefits text", repr(said))

    for key in ("Down", "Down", "Up"):
        choose_by_key(subject_list, key, "the subject list")
    # Type-ahead: "sk" picks the first subject beginning so, and Down the one after it.
    choose_by_key(subject_list, ["s", "k"], "the subject list")
    choose_by_key(subject_list, "Down", "the subject list, after \"sk\",")

    result = find(main, role="push button", name="Get Tamberlo Result")
    said = step("Tab from the subject list", "Tab", ready=lambda: not focused(subject_list))
    if not check(focused(result) and spoken(said, "Get Tamberlo Result"),
                 "Tab from the subject list reaches \"Get Tamberlo Result\" next",
                 f"the focus is on {describe(focus_in(main))}"):
        result.queryComponent().grabFocus()
        wait_for(lambda: focused(result))
        orca.hear(orca.mark())

    said = step("Enter on Get Tamberlo Result", "Return", ready=lambda: focused(report_of(main)))
    if not check(focused(report_of(main)), "Enter on the focused \"Get Tamberlo Result\" presses it"):
        said = step("Space on Get Tamberlo Result instead", "space", ready=lambda: focused(report_of(main)))
    report = report_of(main)
    check(spoken(said, "Benefits of Rudraksh"), "after Result Orca speaks the report's first line", repr(said))

    again = find(main, role="push button", name="Do It Once Again")
    said = step("Tab from the report", "Tab", ready=lambda: not focused(report))
    if not check(focused(again) and spoken(said, "Do It Once Again"),
                 "Tab from the report reaches \"Do It Once Again\" next",
                 f"the focus is on {describe(focus_in(main))}"):
        again.queryComponent().grabFocus()
        wait_for(lambda: focused(again))
        orca.hear(orca.mark())
    said = step("Enter on Do It Once Again", "Return", ready=lambda: focused(name))
    if not check(focused(name), "Enter on the focused \"Do It Once Again\" presses it"):
        said = step("Space on Do It Once Again instead", "space", ready=lambda: focused(name))
    check(focus_first(said, announces_name_box, advice),
          "after Do It Once Again Orca says the name box before the advice texts", repr(said))


def second_copy_steps(main):
    """The program started again while it runs: the refusal is heard, and once it is answered
    the running copy's window is back with the keyboard where the user left it, and Orca says so."""
    name = find(main, role="text", name="Name")
    advice = long_texts(main)
    mark = orca.mark()
    second = desk.launch()
    refused = wait_for(lambda: spoken(orca.heard(mark), "Application is already running"))
    said = orca.hear(mark)
    print("-- the program is started a second time")
    for utterance in said:
        print(f"     Orca: {utterance!r}")
    check(refused, "a second start: Orca reads \"Application is already running\"", repr(said))
    said = step("Enter on OK", "Return", ready=lambda: second.poll() is not None and focused(name))
    check(desk.ended(second) == 1, "after OK the second copy ends with status 1")
    check(focused(name) and focus_first(said, announces_name_box, advice),
          "after OK the running copy's window is back, and Orca says the name box before the advice",
          repr(said))


def refer_a_friend_steps(process, app, main):
    global window
    def form():
        for i in range(app.childCount):
            top = app.getChildAtIndex(i)
            if top is not None and desk.showing(top) and find(top, name="Your Name") is not None:
                return top
        return None

    said = step("Alt+F opens the File menu", "alt+f",
                ready=lambda: find(app, role="menu item", name="Exit") is not None)
    said = step("x: Exit", "x", ready=lambda: form() is not None and focused(find(form(), name="Your Name")))
    refer = window = form()
    if not check(refer is not None, "File > Exit shows the refer-a-friend window"):
        return
    title = refer.name
    check(any(re.search(re.escape(title) + r"\W+dialog", u) for u in said),
          f"the refer-a-friend window is announced as a dialog with its title \"{title}\"", repr(said))
    check(spoken(said, "Your Name"), "the refer-a-friend window's first box is announced", repr(said))

    boxes = ("Your Name", "Your Email Address", "Your Message", "Friend's Name", "Friend's Email Address")
    reached = ["Your Name"]
    for _ in range(len(boxes) - 1):
        before = focus_in(refer)
        said = step("Tab in the refer-a-friend window", "Tab", ready=lambda: focus_in(refer) != before)
        now = focus_in(refer)
        name = now.name if now is not None else ""
        if name in boxes:
            reached.append(name)
            check(spoken(said, name), f"Tab to the \"{name}\" box announces its name", repr(said))
        else:
            print(f"     (the focus is on {describe(now)})")
    check(sorted(reached) == sorted(boxes), "Tab reaches all five boxes of the refer-a-friend window",
          repr(reached))

    close = find(refer, role="push button", name="Exit")
    close.queryComponent().grabFocus()
    wait_for(lambda: focused(close))
    orca.hear(orca.mark())
    step("Enter on the focused Exit", "Return", ready=lambda: process.poll() is not None)
    check(desk.ended(process) == 0, "Enter on the focused Exit button presses it: the program ends")


def main():
    global orca
    work = os.path.dirname(os.environ["E2E_CONFIG"])
    desk.start_display()
    # A window manager gives each new window the keyboard, as on the user's desktop.
    desk.start_window_manager()
    desk.start_buses()
    reader.start_speech(work)
    orca = reader.Orca(work)
    started = orca.mark()
    process, app, main_window = desk.start()
    if not check(main_window is not None, f"the program starts and shows \"{MAIN_TITLE}\"",
                 desk.output_of(process)[-3000:]):
        process.kill()
        return
    try:
        main_window_steps(process, app, main_window, started)
        second_copy_steps(main_window)
        refer_a_friend_steps(process, app, main_window)
    finally:
        if process.poll() is None:
            process.kill()
        orca.stop()


if __name__ == "__main__":
    try:
        main()
    except (RuntimeError, OSError, AttributeError) as error:  # a broken step fails the test
        check(False, "the scenario ran to its end", repr(error))
    sys.exit(desk.finish())
