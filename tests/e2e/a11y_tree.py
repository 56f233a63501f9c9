# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints, as JSON, the accessible tree of one running program as a screen
reader sees it over the accessibility bus: role, name, description, text,
screen extents, states and key bindings (shortcuts, accelerator letters) of
every element.

Usage: a11y_tree.py PROGRAM_NAME
Exits 3 when no program of that name is on the bus (yet).
"""
import json
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def describe(node):
    interfaces = node.get_interfaces()
    entry = {
        "role": node.get_role_name(),
        "name": node.get_name(),
        "description": node.get_description(),
        "states": sorted(
            Atspi.StateType(s).value_nick for s in node.get_state_set().get_states()
        ),
    }
    if "Text" in interfaces:
        entry["text"] = Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node))
    if "Action" in interfaces:
        bindings = (Atspi.Action.get_key_binding(node, i)
                    for i in range(Atspi.Action.get_n_actions(node)))
        entry["keys"] = [binding for binding in bindings if binding]
    if "Component" in interfaces:
        box = Atspi.Component.get_extents(node, Atspi.CoordType.SCREEN)
        entry["extents"] = [box.x, box.y, box.width, box.height]
    # The toolkit counts cells of the file dialog's folder view that it then
    # cannot give: such a child is left out.
    children = (node.get_child_at_index(i) for i in range(node.get_child_count()))
    entry["children"] = [describe(child) for child in children if child is not None]
    return entry


def main():
    wanted = sys.argv[1]
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        program = desktop.get_child_at_index(i)
        if program is not None and program.get_name() == wanted:
            json.dump(describe(program), sys.stdout, ensure_ascii=False)
            return 0
    return 3


if __name__ == "__main__":
    sys.exit(main())
