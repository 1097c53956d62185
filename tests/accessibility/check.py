"""Walks the running Quorvel's accessibility tree through AT-SPI and checks
what a screen reader hears: every text box named and described, VOLUME's box
named "VOLUME" with its range, and the hidden choice lists not shown."""
import sys
import time

import pyatspi


def find_app():
    for _ in range(100):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name.lower() == "quorvel":
                if app.childCount > 0:
                    return app
        time.sleep(0.2)
    return None


def walk(node, depth=0):
    yield node
    if depth > 30:
        return
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child, depth + 1)


def main():
    app = find_app()
    if app is None:
        print("FAIL: the program did not appear on the AT-SPI bus")
        return 1
    time.sleep(1)
    failures = []
    nodes = list(walk(app))
    showing = [n for n in nodes if n.getState().contains(pyatspi.STATE_SHOWING)]
    texts = [n for n in showing if n.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY)]
    unnamed = [n for n in texts if not n.name.strip()]
    undescribed = [n for n in texts if not n.description.strip()]
    print(f"{len(nodes)} objects, {len(showing)} showing, {len(texts)} text boxes showing")
    if len(texts) < 30:
        failures.append(f"only {len(texts)} text boxes found")
    if unnamed:
        failures.append(f"{len(unnamed)} text boxes without a name")
    if undescribed:
        failures.append(f"{len(undescribed)} text boxes without a description: " +
                        ", ".join(n.name for n in undescribed))
    volume = [n for n in texts if n.name == "VOLUME"]
    if len(volume) != 1:
        failures.append(f"{len(volume)} boxes named VOLUME")
    elif "0 to 127" not in volume[0].description:
        failures.append(f"VOLUME's description lacks its range: {volume[0].description!r}")
    for name in ("OCTAVE choices", "EFFECTS choices"):
        if any(n.name == name for n in showing):
            failures.append(f"the hidden list {name!r} is shown to screen readers")
    named = {n.name for n in showing}
    for name in ("Samples", "Add Wav Sample", "Remove Selected Sample", "Auto Play", "Play", "EFFECTS"):
        if name not in named:
            failures.append(f"no control named {name!r}")
    windows = [n for n in app if n is not None]
    if not any("Quorvel for KETRON SD1" in w.name for w in windows):
        failures.append("the main window has no name")
    for failure in failures:
        print("FAIL:", failure)
    if not failures:
        print("accessibility: all checks passed")
    return 1 if failures else 0


sys.exit(main())
