"""Prints what a screen reader gets of the running quorin over AT-SPI, as JSON: one object per
accessible (role, name, description, depth), in tree order. Runs with the system's Python,
which has pyatspi (python3-pyatspi); the journeys themselves use the standard library only.

Usage: atspi_read.py   (inside the session bus the program uses)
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


def main():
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
