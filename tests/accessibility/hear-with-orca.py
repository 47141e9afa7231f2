"""What the real Orca says while the editor is used with keys, read from Orca's speech file.

Run by hear-with-orca.sh once Orca speaks. Keys are pressed at a person's pace: with Orca
running, a chord pressed within a millisecond is taken apart. Prints each failed expectation
and exits 1 if there is any."""
import os
import subprocess
import sys
import time

program, speech_file = sys.argv[1], sys.argv[2]
failures = []


def spoken():
    with open(speech_file, encoding="utf-8") as speech:
        return [line.strip() for line in speech if line.strip()]


def heard_after(step, keys, expected, seconds=5):
    """Gives the keys, then waits for Orca to say `expected` as one utterance."""
    before = len(spoken())
    keys()
    deadline = time.time() + seconds
    while time.time() < deadline:
        said = spoken()[before:]
        if expected in said:
            return
        time.sleep(0.1)
    failures.append(step)
    print(f"FAILED: {step}: expected {expected!r}, Orca said {spoken()[before:]}", flush=True)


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


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "90", text], check=True)
    time.sleep(0.5)


environment = dict(os.environ, QT_QPA_PLATFORM="xcb")
editor = subprocess.Popen([program], env=environment, stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL)
try:
    deadline = time.time() + 60
    while "Text text." not in spoken() and time.time() < deadline:
        time.sleep(0.2)
    if "Text text." not in spoken():
        raise SystemExit(f"Orca never reached the text; it said {spoken()}")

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
finally:
    editor.terminate()
    editor.wait(timeout=10)

sys.exit(1 if failures else 0)
