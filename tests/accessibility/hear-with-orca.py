"""What the real Orca says while the editor is used with keys, read from Orca's speech file:
the text's line once a file is opened through the dialog, whole lines at caret moves, and unasked
after a cipher, its undo and a paste.

Run by hear-with-orca.sh once Orca speaks. Keys are pressed at a person's pace: with Orca
running, a chord pressed within a millisecond is taken apart. Prints each failed expectation
and exits 1 if there is any."""
import os
import subprocess
import sys
import time

import pyatspi

program, speech_file = sys.argv[1], sys.argv[2]
failures = []


def spoken():
    with open(speech_file, encoding="utf-8") as speech:
        return [line.strip() for line in speech if line.strip()]


def heard_after(step, keys, *expected, seconds=15):
    """Gives the keys, then waits for Orca to say one of `expected` as one utterance."""
    before = len(spoken())
    keys()
    deadline = time.time() + seconds
    while time.time() < deadline:
        said = spoken()[before:]
        if any(utterance in said for utterance in expected):
            return
        time.sleep(0.1)
    failures.append(step)
    print(f"FAILED: {step}: expected one of {expected!r}, Orca said {spoken()[before:]}",
          flush=True)


def press(chord):
    """A chord at a person's pace: each key held a moment, released in reverse."""
    keys = chord.split("+")
    for key in keys:
        subprocess.run(["xdotool", "keydown", key], check=True)
        time.sleep(0.1)
    for key in reversed(keys):
        subprocess.run(["xdotool", "keyup", key], check=True)
        time.sleep(0.03)
    time.sleep(0.5)


def click_button(name):
    """Clicks the editor's toolbar button of that name where AT-SPI says it is on the screen."""
    def matches(node):
        return node is not None and node.name == name and node.getRole() in (
            pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON)
    desktop = pyatspi.Registry.getDesktop(0)
    editors = [app for app in desktop if app is not None and app.name == "quirlpad"]
    buttons = [button for app in editors for button in pyatspi.findAllDescendants(app, matches)]
    if not buttons:
        raise SystemExit(f"no button {name!r} in the editor")
    box = buttons[0].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(box.x + box.width // 2),
                    str(box.y + box.height // 2), "click", "1"], check=True)
    time.sleep(0.5)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "90", text], check=True)
    time.sleep(0.5)


opened = os.path.join(os.path.dirname(speech_file), "opened.txt")
environment = dict(os.environ, QT_QPA_PLATFORM="xcb")
editor = subprocess.Popen([program], env=environment, stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL)
try:
    deadline = time.time() + 60
    while "Text text." not in spoken() and time.time() < deadline:
        time.sleep(0.2)
    if "Text text." not in spoken():
        raise SystemExit(f"Orca never reached the text; it said {spoken()}")

    # A file opened through the dialog, its name typed while the completer lists it: Orca follows
    # the focus back to the text and reads its line.
    with open(opened, "w", encoding="utf-8") as file:
        file.write("Opened line\n")
    press("ctrl+o")
    time.sleep(2)
    subprocess.run(["xdotool", "type", "--delay", "90", opened], check=True)
    time.sleep(1)
    heard_after("Enter in the Open dialog", lambda: press("Return"), "Opened line",
                "Opened line.")

    press("ctrl+a")
    press("Delete")
    type_text("Hello")
    press("Return")
    type_text("world")
    press("Return")
    type_text("x")

    # Whole lines, the last character included, and a line of one character.
    heard_after("Up to the second line", lambda: press("Up"), "world")
    heard_after("Up to the first line", lambda: press("Up"), "Hello")
    heard_after("Down to the second line", lambda: press("Down"), "world")
    heard_after("Down to a line of one character", lambda: press("Down"), "x")

    # A cipher, its undo and a paste are said unasked: the caret's line in its new form.
    press("Up")
    heard_after("Ctrl+R", lambda: press("ctrl+r"), "jbeyq")
    heard_after("Ctrl+Z of the cipher", lambda: press("ctrl+z"), "world")
    heard_after("Ctrl+E", lambda: press("ctrl+e"), "H@C=5")
    press("ctrl+z")
    heard_after("the toolbar's Rot13 clicked", lambda: click_button("Rot13"), "jbeyq",
                "notification jbeyq.")
    heard_after("the toolbar's Rot47 clicked", lambda: click_button("Rot47"), ";36JB",
                "notification ;36JB.")
    press("ctrl+z")
    press("ctrl+z")
    # From a menu, Orca reads the line where the focus comes back; from the toolbar's keys, the
    # line is a notification.
    heard_after("Rot13 from the context menu by keys",
                lambda: [press(key) for key in ("shift+F10", "Down", "Down", "Down", "Return")],
                "jbeyq", "jbeyq.")
    heard_after("the toolbar's Rot13 by keys",
                lambda: [press(key) for key in ("F6", "Right", "Right", "space")],
                "notification world.", "world")
    press("Escape")
    press("End")
    press("shift+Home")
    press("ctrl+c")
    press("End")
    # Orca's words for a paste whose text is the clipboard's, in every application.
    pasted = ("world", "Pasted contents from clipboard.")
    heard_after("Ctrl+V", lambda: press("ctrl+v"), *pasted)
    heard_after("Ctrl+P", lambda: press("ctrl+p"), *pasted)
finally:
    editor.terminate()
    editor.wait(timeout=10)

sys.exit(1 if failures else 0)
