#!/usr/bin/env python3
"""The UI library's layers: uilib/core/ includes nothing of the families above it, and the themes (uilib/themes/),
which sit above every family, are included only by the library's statics (uilib/library/).

    tools/check_uilib_layers.py           fails (exit 1) when a file under uilib/core/ includes a header that lives
                                          outside uilib/core/ and the platform layer, or a file under uilib/ outside
                                          uilib/themes/ and uilib/library/ includes a header of uilib/themes/, and
                                          says which
    tools/check_uilib_layers.py --graph   prints which folder of uilib/ includes which, with the number of
                                          include lines behind each arrow

Headers are included by bare name, so an include line is matched against the names of the repository's headers.
A name that no repository header has is a system or toolchain header. The library's resource symbols
(res/uilib_res.h) are plain numbers every layer may use.
"""
import collections
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SOURCE_TREES = ("uilib", "platform", "res", "app", "engine", "export", "cellstore")
ALLOWED_OUTSIDE_CORE = {"res/uilib_res.h"}
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]')


def repository_headers():
    headers = collections.defaultdict(list)
    for tree in SOURCE_TREES:
        for folder, _, files in os.walk(os.path.join(ROOT, tree)):
            for name in files:
                if name.endswith(".h"):
                    headers[name].append(os.path.relpath(os.path.join(folder, name), ROOT))
    return headers


def uilib_sources():
    for folder, _, files in sorted(os.walk(os.path.join(ROOT, "uilib"))):
        for name in sorted(files):
            if name.endswith((".h", ".cpp")):
                yield os.path.relpath(os.path.join(folder, name), ROOT)


def included_names(path):
    with open(os.path.join(ROOT, path), encoding="utf-8", errors="replace") as source:
        for number, line in enumerate(source, 1):
            match = INCLUDE.match(line)
            if match:
                yield number, os.path.basename(match.group(1))


def layer_of(path):
    """The folder a file belongs to: uilib/<family> (uilib/core, uilib/controls, ...), or the top folder."""
    parts = path.split("/")
    return "/".join(parts[:2]) if parts[0] == "uilib" else parts[0]


def check_core(headers):
    faults = []
    for path in uilib_sources():
        if not path.startswith("uilib/core/"):
            continue
        for number, name in included_names(path):
            homes = headers.get(name, [])
            if not homes:
                continue
            if any(h.startswith(("uilib/core/", "platform/")) or h in ALLOWED_OUTSIDE_CORE for h in homes):
                continue
            faults.append("%s:%d: includes %s (%s), outside uilib/core/ and the platform layer"
                          % (path, number, name, ", ".join(homes)))
    return faults


def check_themes(headers):
    faults = []
    for path in uilib_sources():
        if path.startswith(("uilib/themes/", "uilib/library/")):
            continue
        for number, name in included_names(path):
            homes = [h for h in headers.get(name, []) if h.startswith("uilib/themes/")]
            if homes:
                faults.append("%s:%d: includes %s (%s); only uilib/library/ includes the themes"
                              % (path, number, name, ", ".join(homes)))
    return faults


def print_graph(headers):
    arrows = collections.Counter()
    for path in uilib_sources():
        for _, name in included_names(path):
            for home in headers.get(name, []):
                if home.startswith("uilib/") and layer_of(home) != layer_of(path):
                    arrows[(layer_of(path), layer_of(home))] += 1
    for (source, target), count in sorted(arrows.items()):
        print("%-16s -> %-16s %d" % (source[len("uilib/"):], target[len("uilib/"):], count))


def main():
    headers = repository_headers()
    if "--graph" in sys.argv[1:]:
        print_graph(headers)
        return 0
    core_faults = check_core(headers)
    theme_faults = check_themes(headers)
    for fault in core_faults + theme_faults:
        print(fault)
    if core_faults:
        print("uilib/core/ must not include the families: forward-declare the class in the header, move a slot "
              "body that reads it into the family's look file, or reach the family through a hook")
    if theme_faults:
        print("the themes sit above every family: a family reaches a look through the visual manager's slots, "
              "never by including it")
    return 1 if core_faults or theme_faults else 0


if __name__ == "__main__":
    sys.exit(main())
