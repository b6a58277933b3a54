#!/usr/bin/env python3
"""Checks that app/'s includes run one way.

The form, the model and the texts are layers, form <- model <- text: the
model includes nothing of the texts, the texts never include MainWindow
(a front-end hands them the field texts), and the form includes neither.
No two modules (a header and its .cpp) need each other, directly or
through others. Prints every breach and exits 1 on any.
"""

import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
FOLDERS = ("form", "model", "text")
INCLUDE = re.compile(r'^\s*#\s*include\s*"(app/[^"]+)"', re.M)
# What each folder may include of app/.
ALLOWED = {"form": {"form"}, "model": {"form", "model"}, "text": {"form", "model", "text"}}
FORBIDDEN = {("text", "app/model/main_window.h")}


def main():
    graph = {}
    breaches = []
    for folder in FOLDERS:
        files = sorted((ROOT / "app" / folder).glob("*.[hc]*"))
        if not any(f.suffix in (".h", ".cpp") for f in files):
            breaches.append(f"app/{folder}/ holds no source file: nothing was checked there")
        for path in files:
            name = path.relative_to(ROOT).as_posix()
            module = name.rsplit(".", 1)[0]
            for included in INCLUDE.findall(path.read_text(encoding="utf-8")):
                parts = included.split("/")
                if len(parts) != 3 or parts[1] not in FOLDERS:
                    continue
                if parts[1] not in ALLOWED[folder] or (folder, included) in FORBIDDEN:
                    breaches.append(f"{name} includes {included}")
                target = included.rsplit(".", 1)[0]
                if target != module:
                    graph.setdefault(module, set()).add(target)
    breaches += cycles(graph)
    for breach in breaches:
        print(breach)
    if not graph:
        breaches.append("no include between app/'s modules was found")
        print(breaches[-1])
    return 1 if breaches else 0


def cycles(graph):
    """Every cycle found by a depth-first search, once each."""
    found, state, stack = [], {}, []

    def visit(node):
        state[node] = "open"
        stack.append(node)
        for nxt in sorted(graph.get(node, ())):
            if state.get(nxt) == "open":
                loop = stack[stack.index(nxt):] + [nxt]
                found.append("modules that need each other: " + " -> ".join(loop))
            elif nxt not in state:
                visit(nxt)
        stack.pop()
        state[node] = "done"

    for node in sorted(graph):
        if node not in state:
            visit(node)
    return found


if __name__ == "__main__":
    sys.exit(main())
