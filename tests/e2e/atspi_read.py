"""Prints what a screen reader gets of the running quorin over AT-SPI, as JSON: one object per
accessible (role, name, description, depth), in tree order. Runs with the system's Python,
which has pyatspi (python3-pyatspi); the journeys themselves use the standard library only.

With --watch SECONDS it prints instead, one JSON line each, the name and description changes a
screen reader hears for that long, after a first line "ready" once it listens.

Usage: atspi_read.py [--watch SECONDS]   (inside the session bus the program uses)
"""

import json
import sys

import pyatspi

# Lists and tables of thousands of rows are read by a reader a screenful at a time; walking
# them here over D-Bus would take minutes and tells nothing the journeys ask.
MOST_CHILDREN = 60


def walk(node, depth, out):
    try:
        role, name, description = node.getRoleName(), node.name, node.description
        count = node.childCount
    except Exception:  # an accessible that went away while it was read
        return
    out.append({"role": role, "name": name, "description": description, "depth": depth,
                "children": count})
    if count > MOST_CHILDREN:
        return
    for i in range(count):
        child = node.getChildAtIndex(i)
        if child is not None:
            walk(child, depth + 1, out)


def watch(seconds):
    from gi.repository import GLib

    def told(event):
        try:
            print(json.dumps({"type": event.type, "name": event.source.name,
                              "description": event.source.description,
                              "role": event.source.getRoleName()}, ensure_ascii=False),
                  flush=True)
        except Exception:  # the source went away meanwhile
            pass

    pyatspi.Registry.registerEventListener(told, "object:property-change:accessible-name",
                                           "object:property-change:accessible-description")
    GLib.timeout_add(int(seconds * 1000), pyatspi.Registry.stop)
    GLib.idle_add(lambda: print("ready", flush=True) and False)
    pyatspi.Registry.start()
    return 0


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "--watch":
        return watch(float(sys.argv[2]))
    desktop = pyatspi.Registry.getDesktop(0)
    apps = [desktop.getChildAtIndex(i) for i in range(desktop.childCount)]
    out = []
    for app in apps:
        if app is not None and app.name == "quorin":
            walk(app, 0, out)
    json.dump(out, sys.stdout, ensure_ascii=False)
    return 0 if out else 1


if __name__ == "__main__":
    sys.exit(main())
