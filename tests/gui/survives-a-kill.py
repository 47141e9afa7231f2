"""Run by survives-a-kill.sh inside its own X server, D-Bus session and state folder: the text
typed and rotated survives SIGKILL; Close leaves nothing to restore. Prints each failed
expectation and exits 1 if there is any."""
import os
import signal
import subprocess
import sys
import time

import pyatspi

program = sys.argv[1]
failures = []


def expect(condition, what):
    if not condition:
        failures.append(what)
        print("FAILED:", what, flush=True)


def wait_for(probe, seconds=30):
    deadline = time.time() + seconds
    while time.time() < deadline:
        value = probe()
        if value:
            return value
        time.sleep(0.1)
    return probe()


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "60", *names], check=True)
    time.sleep(0.3)


def editor_app():
    return next((a for a in pyatspi.Registry.getDesktop(0)
                 if a is not None and a.name == "quirlpad"), None)


def find(app, role, name=None):
    return pyatspi.findDescendant(app, lambda node: node is not None and node.getRole() == role
                                  and (name is None or name in (node.name or "")))


def question(app):
    """The restore question's window, if one shows."""
    return pyatspi.findDescendant(app, lambda node: node is not None and node.getRole() in (
        pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT) and "ended without closing" in " ".join(
        label.name or "" for label in pyatspi.findAllDescendants(
            node, lambda n: n is not None and n.getRole() == pyatspi.ROLE_LABEL)))


def focus_main():
    window = wait_for(lambda: subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--name", "^Quirlpad$"],
        capture_output=True, text=True).stdout.split())
    subprocess.run(["xdotool", "windowfocus", "--sync", window[0]], check=False)
    time.sleep(0.5)


def start():
    environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    editor = subprocess.Popen([program], env=environment, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
    app = wait_for(editor_app, 60)
    if app is None:
        raise SystemExit("the editor never reached the accessibility bus")
    focus_main()
    return editor, app


subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
time.sleep(1)

editor, app = start()
keys("ctrl+a", "Delete")
subprocess.run(["xdotool", "type", "--delay", "20", "Hello journal"], check=True)
keys("ctrl+r", "Return")
subprocess.run(["xdotool", "type", "--delay", "20", "typed after 1234"], check=True)
expected = "Uryyb wbheany\r\ntyped after 1234"
text = find(app, pyatspi.ROLE_TEXT, "Text")
expect(wait_for(lambda: text.queryText().getText(0, -1) == expected, 5), "typed before the kill")
time.sleep(1.5)
editor.send_signal(signal.SIGKILL)
editor.wait()

editor, app = start()
asked = wait_for(lambda: question(app), 15)
expect(asked, "the question after a kill")
if asked:
    yes = find(asked, pyatspi.ROLE_PUSH_BUTTON, "Yes")
    yes.queryAction().doAction(0)
text = find(app, pyatspi.ROLE_TEXT, "Text")
got = wait_for(lambda: text.queryText().getText(0, -1) == expected and expected, 10)
expect(got == expected, f"Yes gives back every byte, got {text.queryText().getText(0, -1)!r}")
focus_main()
keys("ctrl+q")
editor.wait(timeout=10)

editor, app = start()
time.sleep(3)
expect(question(app) is None, "no question after Close")
keys("ctrl+q")
editor.wait(timeout=10)
sys.exit(1 if failures else 0)
