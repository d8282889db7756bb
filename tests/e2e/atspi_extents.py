#!/usr/bin/python3
"""Prints where a screen reader finds each shown control of one window of the
named application: one line per label, field, button, choice, tab, progress
bar and scroll bar, as "role|name|x|y|width|height|states" in screen
coordinates, the states sorted and comma-separated. A tab control's pages are
chosen one after another by their tabs, so that the controls of every page
are listed; the first page is chosen again at the end.
Waits (at most ten seconds) for the application and the window to appear."""
import sys
import time

import pyatspi

ROLES = {
    "label",
    "text",
    "push button",
    "check box",
    "radio button",
    "page tab",
    "progress bar",
    "scroll bar",
    "combo box",
    "spin button",
}


def find(parent, test, tries=100):
    for _ in range(tries):
        for index in range(parent.childCount):
            child = parent.getChildAtIndex(index)
            if child is not None and test(child):
                return child
        time.sleep(0.1)
    return None


def states_of(node):
    return sorted(pyatspi.stateToString(state) for state in node.getState().getStates())


def walk(node, out):
    states = states_of(node)
    if "showing" not in states:
        return
    role = node.getRoleName()
    if role in ROLES:
        box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        out.append(f"{role}|{node.name}|{box.x}|{box.y}|{box.width}|{box.height}|{','.join(states)}")
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            walk(child, out)


def press(tab):
    """Chooses a page by its tab's action, as a screen reader's user does."""
    action = tab.queryAction()
    names = [action.getName(index).lower() for index in range(action.nActions)]
    for wanted in ("press", "click", "switch", "activate"):
        if wanted in names:
            action.doAction(names.index(wanted))
            return
    if action.nActions == 0:
        sys.exit(f"the tab {tab.name!r} has no action")
    action.doAction(0)


def page_tab_lists(node, found):
    if node.getRoleName() == "page tab list":
        found.append(node)
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            page_tab_lists(child, found)


def main():
    application_name, title = sys.argv[1], sys.argv[2]
    desktop = pyatspi.Registry.getDesktop(0)
    application = find(desktop, lambda child: child.name == application_name)
    if application is None:
        sys.exit(f"no application named {application_name!r} on the accessibility bus")
    window = find(application, lambda child: child.name == title and "showing" in states_of(child))
    if window is None:
        sys.exit(f"no window titled {title!r} shows")
    lines = []
    walk(window, lines)
    tabs = []
    page_tab_lists(window, tabs)
    for tab_list in tabs:
        # The list also holds the buttons that scroll a row of tabs too long
        # for its window.
        pages = [
            child
            for child in (tab_list.getChildAtIndex(index) for index in range(tab_list.childCount))
            if child is not None and child.getRoleName() == "page tab"
        ]
        for tab in pages[1:] + pages[:1]:
            press(tab)
            time.sleep(0.3)
            walk(window, lines)
    for line in dict.fromkeys(lines):
        print(line)


main()
