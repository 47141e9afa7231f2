"""What a screen reader finds in the running editor, through the real AT-SPI stack.

Run by check-atspi.sh inside its own X server and D-Bus session. Starts the accessibility bus
and the editor, then checks the names, roles and states of the controls, the text and caret
after Ctrl+R and after an Open, the WordWrap button's Toggle action, and that the toggles are
reached with keys only. Prints each failed expectation and exits 1 if there is any."""
import os
import subprocess
import sys
import tempfile
import time

import pyatspi

program = sys.argv[1]
failures = []


def expect(condition, what):
    if not condition:
        failures.append(what)
        print("FAILED:", what, flush=True)


def expect_soon(probe, what, seconds=5):
    """Waits for the program to catch up with the keys before judging."""
    deadline = time.time() + seconds
    while not probe() and time.time() < deadline:
        time.sleep(0.1)
    expect(probe(), what)


def wait_for(probe, what, seconds=20):
    deadline = time.time() + seconds
    while time.time() < deadline:
        value = probe()
        if value:
            return value
        time.sleep(0.1)
    raise SystemExit(f"gave up waiting for {what}")


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "60", *names], check=True)
    time.sleep(0.4)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "5", text], check=True)
    time.sleep(0.4)


def descendants(node, role=None, name=None):
    """Roles are compared as AT-SPI's constants: their names differ between releases."""
    def matches(candidate):
        return candidate is not None and (role is None or candidate.getRole() == role) and (
            name is None or candidate.name == name)
    return pyatspi.findAllDescendants(node, matches)


def one(node, role, name):
    found = descendants(node, role, name)
    expect(len(found) == 1, f"one {role} named {name!r}, found {len(found)}")
    return found[0] if found else None


def states(node):
    return node.getState()


# The accessibility bus with its registry, up once it answers; the editor asks the same question
# when it starts.
subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
wait_for(lambda: subprocess.run(
    ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
     "org.a11y.Bus.GetAddress"], capture_output=True).returncode == 0,
    "the accessibility bus")
environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
editor_output = tempfile.TemporaryFile()
editor_process = subprocess.Popen([program], env=environment, stdout=editor_output,
                                  stderr=subprocess.STDOUT)
try:
    app = wait_for(lambda: next((a for a in pyatspi.Registry.getDesktop(0)
                                 if a is not None and a.name == "quirlpad"), None),
                   "the editor on the accessibility bus", seconds=60)
    window = wait_for(
        lambda: next(iter(descendants(app, pyatspi.ROLE_FRAME, "Quirlpad")), None),
        "the main window")
    window_id = wait_for(lambda: subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--name", "^Quirlpad$"],
        capture_output=True, text=True).stdout.split(), "the X window")[0]
    subprocess.run(["xdotool", "windowactivate", "--sync", window_id], check=False)
    subprocess.run(["xdotool", "windowfocus", "--sync", window_id], check=True)
    time.sleep(0.5)

    # Names and roles, as the windows' descriptions give them.
    button, check_box = pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_CHECK_BOX
    for role, name in [(button, "Open"), (button, "Save"), (button, "Rot13"), (button, "Rot47"),
                       (button, "Copy"), (button, "Cut"), (button, "Paste"), (button, "Close"),
                       (check_box, "WordWrap"), (check_box, "Convert Numbers"),
                       (pyatspi.ROLE_TEXT, "Text"), (pyatspi.ROLE_STATUS_BAR, "Status Bar")]:
        one(window, role, name)
    for found in descendants(window, button):
        expect(found.name, f"push button in {found.parent.getRoleName()} "
               f"{found.parent.name!r} named")
    status_bar = one(window, pyatspi.ROLE_STATUS_BAR, "Status Bar")
    expect(descendants(status_bar, name="Encoding: UTF-8"), "the text's encoding in the status bar")
    text = one(window, pyatspi.ROLE_TEXT, "Text")
    wrap = one(window, pyatspi.ROLE_CHECK_BOX, "WordWrap")
    numbers = one(window, pyatspi.ROLE_CHECK_BOX, "Convert Numbers")
    expect(not states(numbers).contains(pyatspi.STATE_CHECKED), "Convert Numbers off at start")

    # The text and the caret after Ctrl+R: the text is rotated where it is, the caret stays.
    keys("ctrl+a", "Delete")
    type_text("Meet me at 7:30 in room 1024")
    keys("ctrl+r")
    reader = text.queryText()
    expect_soon(lambda: reader.getText(0, -1) == "Zrrg zr ng 7:30 va ebbz 1024",
                "the rotated text reads back")
    expect(reader.caretOffset == 28, f"the caret stays at 28 after Ctrl+R, got {reader.caretOffset}")

    # Keys only: F6 to the toolbar, Left to Close, Left to Convert Numbers, Space, F6 back.
    keys("F6", "Left", "Left")
    expect_soon(lambda: states(numbers).contains(pyatspi.STATE_FOCUSED),
                "Convert Numbers takes the focus")
    keys("space")
    expect_soon(lambda: states(numbers).contains(pyatspi.STATE_CHECKED),
                "Space turns Convert Numbers on")
    keys("F6", "ctrl+r")
    expect_soon(lambda: text.queryText().getText(0, -1) == "Meet me at 2:85 in room 6579",
                "Rot13 with Convert Numbers from the keyboard")

    # The Toggle action of WordWrap wraps a long line: its last character moves below its first.
    keys("ctrl+a", "Delete")
    type_text("wrap " * 60)
    reader = text.queryText()
    last = reader.characterCount - 2

    def row(offset):
        return reader.getCharacterExtents(offset, pyatspi.DESKTOP_COORDS)[1]
    expect(row(last) == row(0), "one row before WordWrap")
    action = wrap.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    expect("Toggle" in names, f"WordWrap offers Toggle, has {names}")
    if "Toggle" in names:
        action.doAction(names.index("Toggle"))
        expect_soon(lambda: states(wrap).contains(pyatspi.STATE_CHECKED), "Toggle presses WordWrap")
        expect_soon(lambda: row(last) > row(0), "Toggle wraps the text")

    # An Open replaces the text; it and the caret read back right.
    with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as file:
        file.write("opened from a file\nsecond line")
    keys("ctrl+o")
    wait_for(lambda: descendants(app, pyatspi.ROLE_DIALOG), "the Open dialog")
    type_text(file.name)
    keys("Return")
    reader = text.queryText()
    expect_soon(lambda: reader.getText(0, -1) == "opened from a file\r\nsecond line",
                "the opened text reads back")
    expect(reader.caretOffset == 0, f"the caret is at 0 after an Open, got {reader.caretOffset}")
    os.unlink(file.name)

    # The About window is a dialog that Escape closes.
    subprocess.run(["xdotool", "windowfocus", "--sync", window_id], check=True)
    keys("alt+a")
    about = wait_for(
        lambda: next(iter(descendants(app, pyatspi.ROLE_DIALOG, "About Quirlpad v.2")), None),
        "the About window as a dialog")
    expect(bool(descendants(about, pyatspi.ROLE_IMAGE)) and all(
        image.name for image in descendants(about, pyatspi.ROLE_IMAGE)), "the picture has a name")
finally:
    editor_process.kill()
    if failures or sys.exc_info()[0] is not None:
        editor_output.seek(0)
        print("the editor said:", editor_output.read().decode(errors="replace"), flush=True)

print("accessibility checks:", "failed" if failures else "passed")
sys.exit(1 if failures else 0)
