#!/usr/bin/env python3
"""What a screen reader finds of a running program over the desktop's accessibility bus, as JSON.

  accessible_tree.py windows PID
      The program's windows and their descendants, each node with its role, name, description,
      states and children; null while the program is not on the bus.

  accessible_tree.py popup PID
      Prints "ready" once it listens, then waits for an item of one of the program's popup menus
      to gain the focus (the pointer over it) and prints that menu with its items, reached from
      the focused item as a screen reader reaches it: a popup is no child of its application.
"""

import json
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

# A window holds a few dozen controls; this bounds a tree that would otherwise never end.
MAX_DEPTH = 12
# The caller stops waiting long before this; it only keeps a forgotten listener from lingering.
POPUP_WAIT_MS = 120000


def describe(accessible, depth=0):
    states = accessible.get_state_set().get_states()
    node = {
        "role": accessible.get_role_name(),
        "name": accessible.get_name() or "",
        "description": accessible.get_description() or "",
        "states": sorted(state.value_nick for state in states),
        "children": [],
    }
    if depth < MAX_DEPTH:
        for i in range(accessible.get_child_count()):
            child = accessible.get_child_at_index(i)
            if child is not None:
                node["children"].append(describe(child, depth + 1))
    return node


def print_json(value):
    json.dump(value, sys.stdout, ensure_ascii=False)
    sys.stdout.write("\n")
    sys.stdout.flush()


def windows(pid):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        application = desktop.get_child_at_index(i)
        try:
            if application is not None and application.get_process_id() == pid:
                return describe(application)
        except GLib.Error:
            continue  # an application that left the bus while it was asked
    return None


def popup(pid):
    found = {}

    def on_focus(event):
        item = event.source
        try:
            if event.detail1 != 1 or item.get_process_id() != pid:
                return
            menu = item.get_parent()
            if item.get_role() != Atspi.Role.MENU_ITEM or menu is None:
                return
            if menu.get_role() != Atspi.Role.POPUP_MENU:
                return
            found["focused"] = item.get_name() or ""
            found["menu"] = describe(menu)
        except GLib.Error:
            return  # the menu closed while it was read: wait for the next one
        Atspi.event_quit()

    listener = Atspi.EventListener.new(on_focus)
    listener.register("object:state-changed:focused")
    print("ready", flush=True)
    GLib.timeout_add(POPUP_WAIT_MS, Atspi.event_quit)
    Atspi.event_main()
    listener.deregister("object:state-changed:focused")
    return found or None


def main():
    mode, pid = sys.argv[1], int(sys.argv[2])
    Atspi.init()
    # A program that is busy answers late; one that hangs must not hang the caller.
    Atspi.set_timeout(5000, 5000)
    if mode == "windows":
        print_json(windows(pid))
    elif mode == "popup":
        print_json(popup(pid))
    else:
        sys.exit("unknown mode " + mode)


if __name__ == "__main__":
    main()
