#!/usr/bin/python3
"""Prints what a screen reader learns of the program's windows over AT-SPI:
one line per top-level window of the named application, as
"role|name|states" with the states sorted and comma-separated.
Waits (at most ten seconds) for the application to appear on the bus."""
import sys
import time

import pyatspi


def find_application(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for _ in range(100):
        for index in range(desktop.childCount):
            application = desktop.getChildAtIndex(index)
            if application is not None and application.name == name:
                return application
        time.sleep(0.1)
    sys.exit(f"no application named {name!r} on the accessibility bus")


def main():
    application = find_application(sys.argv[1])
    for index in range(application.childCount):
        window = application.getChildAtIndex(index)
        states = sorted(
            pyatspi.stateToString(state) for state in window.getState().getStates()
        )
        print(f"{window.getRoleName()}|{window.name}|{','.join(states)}")


main()
