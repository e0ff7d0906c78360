#!/usr/bin/python3
"""The whole program as a person uses it: real key presses on a real (virtual) display, and
what the screen reader sees through the accessibility tree. Run by run_e2e.sh, which provides a
private home and the stand-in xdg-open; the desk (desk.py) starts the display and the buses and
waits for each to answer before it goes on."""

import os
import sys
import traceback

import desk
from desk import (CONFIG, MAIN_TITLE, T, plain, check, choose, ended, find, find_all, focus, focus_window,
                  focused, keys, labels_in, launch, message_box, message_text, opened, output_of,
                  showing, start, text_becomes, text_of, text_of_combo, type_text, wait_for,
                  wait_opened, application, bold_runs)

SETUP = os.environ.get("E2E_SETUP", "bare")  # bare, openbox, dark theme, hindi
# The name typed into the program: in Hindi it is written in Devanagari.
NAME = "\u092e\u0940\u0930\u093e" if desk.LANGUAGE == "hi" else "Ravi"  # Meera


def settings_file():
    return os.path.join(CONFIG, "cv-tamberlo", "cv-tamberlo.ini")


def consultation(app, main):
    name = find(main, name=T("Name"), role="text")
    check(name is not None, "the name box is announced as \"Name\"")
    focus_window(MAIN_TITLE)
    focus(name)
    type_text(NAME)
    check(text_becomes(name, NAME), "letters typed into the name are entered", text_of(name))

    # A refused character: the message, and nothing lost.
    type_text("7")
    box = wait_for(lambda: message_box(app))
    check(box is not None and T("First Name Can Accept Text Only") in message_text(box),
          "a digit in the name shows \"First Name Can Accept Text Only\"",
          message_text(box) if box else "no message box")
    focus_window("CV Tamberlo")
    keys("Return")
    check(wait_for(lambda: message_box(app) is None) is not None, "OK closes the message")
    check(text_of(name) == NAME, "the refused digit is not entered, the name is kept", text_of(name))

    modes = [
        ("Rudraksh Type", 0, "Fifteen Mukhi Rudraksha", ["Fifteen Mukhi Rudraksha"]),
        ("Body Part", 1, "Skin", ["Seven Mukhi Rudraksha", "Eight Mukhi Rudraksha",
                                  "Nine Mukhi Rudraksha", "Ten Mukhi Rudraksha",
                                  "Fourteen Mukhi Rudraksha"]),
        ("Ailment", 2, "Stress", ["Two Mukhi Rudraksha", "Five Mukhi Rudraksha",
                                  "Eight Mukhi Rudraksha"]),
    ]
    for mode, downs, subject, beads in modes:
        subject, beads = T(subject), [T(bead) for bead in beads]
        focus_window(MAIN_TITLE)
        name = find(main, name=T("Name"), role="text")
        if text_of(name) == "":
            focus(name)
            type_text(NAME)
            text_becomes(name, NAME)
        options = find(main, role="combo box", name=T("Choose By"))
        check(options is not None, f"{mode}: the search mode list is announced as \"Choose By\"")
        focus(options)
        for _ in range(downs):
            keys("Down")
        check(wait_for(lambda: options.name == T("Choose By") and T(mode) in text_of_combo(options)),
              f"{mode}: the mode is chosen with the arrow keys", text_of_combo(options))
        keys("alt+g")
        # Both subject lists lie in one place; only the one in use is shown, with the keyboard.
        subjects = wait_for(lambda: next((c for c in find_all(main, "combo box", T("Choose one of the following"))
                                          if focused(c)), None))
        check(subjects is not None, f"{mode}: Proceed shows the subject list, with the keyboard in it")
        check(len(find_all(main, "combo box", T("Choose one of the following"))) == 1,
              f"{mode}: a screen reader finds one subject list, not the covered one too")
        if subjects is None:
            return
        focus(subjects)
        check(choose(subjects, subject), f"{mode}: the arrow keys pick \"{subject}\"",
              text_of_combo(subjects))
        # The report view is there all along, hidden with its panel, with the last report: Result
        # has written this one once its text has changed.
        report = next(iter(find_all(main, "text", T("CV Tamberlo Results"), only_showing=False)
                           + find_all(main, "document text", T("CV Tamberlo Results"), only_showing=False)), None)
        check(report is not None and not showing(report), f"{mode}: the report's panel is hidden until Result")
        before = text_of(report) if report else None
        keys("alt+g")
        check(report is not None and wait_for(lambda: text_of(report) not in ("", before)) is not None,
              f"{mode}: Result shows the report")
        if report is None:
            return
        text = text_of(report)
        lines = text.replace("\r", "").split("\n")
        check(lines[0] == T("Benefits of Rudraksh"), f"{mode}: the report opens with the benefits", lines[0])
        names = [lines[i + 1] for i, line in enumerate(lines[:-1]) if line == T("Rudraksh Name")]
        check(names == beads, f"{mode}: one section per bead, in order", repr(names))
        check(NAME not in text, f"{mode}: the report does not carry the user's name")
        bold = [run.strip("\n") for run in bold_runs(report)]
        bold_text = "\n".join(bold)
        check(all(b in bold_text for b in beads) and T("Rudraksh Name") in bold_text
              and T("Ruling Planet Interpretation") in bold_text,
              f"{mode}: headings and bead names are bold", repr(bold[:6]))
        regular = (T("Monday"), T("Lord Shiva"), T("1.Clean them with brushes that have soft bristles."))
        check(not any(v in bold_text for v in regular), f"{mode}: values are regular", repr(bold[:6]))
        again = find(main, role="push button", name=plain(T("&Do It Once Again")))
        check(again is not None, f"{mode}: \"Do It Once Again\" is on the results panel")
        focus(again)
        keys("space")
        name = wait_for(lambda: find(main, name=T("Name"), role="text"))
        check(name is not None and text_becomes(name, ""), f"{mode}: Do It Once Again empties the name")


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
                                   and showing(app.getChildAtIndex(i))), None))
    check(about is not None, "Help > About Software shows the About window")
    if about is not None:
        words = " ".join(labels_in(about))
        check(T("CV Tamberlo gives you the benefits of using Rudraksh beads for solving health ailments and "
                "illnesses. These beads are said to have many medicinal and spiritual properties that can "
                "help you overcome many problems in life. Its advice is traditional lore and no substitute "
                "for a doctor.")[:40] in words,
              "the About window says what the program is for")
        focus_window(MAIN_TITLE)
        keys("Escape")
        check(wait_for(lambda: not showing(about)) is not None, "Escape closes the About window")


def refer_a_friend(process, app, main):
    """The last window, by keyboard alone: it has the keyboard as soon as it appears."""
    focus_window(MAIN_TITLE)
    keys("alt+f", "x")
    refer = wait_for(lambda: next((app.getChildAtIndex(i) for i in range(app.childCount)
                                   if showing(app.getChildAtIndex(i))
                                   and find(app.getChildAtIndex(i), name=T("Your Name")) is not None), None))
    check(refer is not None, "closing the main window shows the refer-a-friend window")
    if refer is None:
        return
    check(wait_for(lambda: not showing(main)) is not None, "the main window is gone")
    first = find(refer, name=T("Your Name"))
    check(wait_for(lambda: focused(first)) is not None,
          "the refer-a-friend window takes the keyboard, in its first box")
    values = [("Your Name", "Ravi"), ("Your Email Address", "ravi@example.org"),
              ("Friend's Name", "Asha & Co"), ("Friend's Email Address", "asha@example.net"),
              ("Your Message", "Try this")]
    for index, (field, value) in enumerate(values):
        box = find(refer, name=T(field))
        check(box is not None, f"the \"{field}\" box is announced by its name")
        if box is None:
            return
        if index > 0:
            keys("Tab")
        check(wait_for(lambda: focused(box) and text_of(box) == ""),
              f"Tab reaches \"{field}\", emptied of its placeholder", text_of(box))
        type_text(value)
        check(text_becomes(box, value), f"\"{value}\" is typed into \"{field}\"", text_of(box))
    before = len(opened())
    check(find(refer, role="push button", name=plain(T("Refer A Friend &Now"))) is not None,
          "the \"Refer A Friend Now\" button is there")
    keys("alt+n")
    wait_opened(before + 1)
    address = opened()[-1] if len(opened()) > before else ""
    check("?taf1=Ravi&taf2=ravi%40example.org&taf3=" in address or "?taf1=Ravi&taf2=ravi@example.org&taf3=" in address,
          "Alt+N opens the refer-a-friend page with the typed values", address)
    check("&taf4=Asha%20%26%20Co&taf5=" in address, "a typed \"&\" cannot forge another query key", address)
    check("&taf3=Try%20this&taf4=" in address, "the message goes as typed, without its prompt", address)
    check(find(refer, role="push button", name=plain(T("E&xit"))) is not None,
          "the refer-a-friend window has an Exit button")
    keys("alt+x")
    status = ended(process)
    check(status == 0, "Alt+X ends the program with status 0", f"status {status}\n{output_of(process)[-6000:]}")


def second_copy():
    first, app, main = start()
    check(main is not None, "the first copy shows its main window")
    second = launch()
    app2 = wait_for(lambda: application(second.pid))
    box = wait_for(lambda: message_box(app2)) if app2 else None
    check(box is not None and T("Application is already running") in message_text(box),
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
    print(f"Setup: {SETUP}")
    desk.start_display()
    desk.make_typable(NAME)
    if SETUP == "openbox":
        desk.start_window_manager()
    if SETUP == "dark":
        desk.use_dark_theme()
    if desk.LANGUAGE == "hi":
        check(all(T(text) != text for text in ("Name", "Rudraksh Name", "Your Name")),
              "the Hindi catalogue is read")
    desk.start_buses()

    process, app, main_window = start()
    if not check(main_window is not None, f"the program starts and shows \"{MAIN_TITLE}\"",
                 output_of(process)[-3000:]):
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
    except Exception:  # a broken step is a failure, never a silent pass; where it broke shows
        check(False, "the scenario ran to its end", traceback.format_exc())
    sys.exit(desk.finish())
