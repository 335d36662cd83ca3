#!/usr/bin/env python3
"""Checks the includes of engine/, src/, scenes/ and app/ against the layer table.

    scripts/check_layers.py [ROOT]      (ROOT: the project folder, by default this script's parent)

The table (cmake/layers.txt) says which folders each folder builds on. An `#include "a/..."` in a file
of folder f is allowed when a is f itself or a folder f builds on, directly or through others. The
table itself must have no cycle. Every offence is printed as `file:line: ...`; the exit code is 1 when
there is any.
"""
import os
import re
import sys

TABLE = os.path.join("cmake", "layers.txt")
SCANNED = ("engine", "src", "scenes", "app")
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def read_table(root):
    """folder -> the folders it builds on, in table order; and the problems found in the table."""
    table, problems = {}, []
    path = TABLE
    with open(os.path.join(root, TABLE), encoding="utf-8") as lines:
        for number, line in enumerate(lines, 1):
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            folder, colon, deps = line.partition(":")
            folder = folder.strip()
            if not colon or not folder:
                problems.append(f"{path}:{number}: not 'folder: folders it builds on'")
            elif folder in table:
                problems.append(f"{path}:{number}: {folder} is listed twice")
            else:
                table[folder] = deps.split()
    for folder, deps in table.items():
        for dep in deps:
            if dep not in table:
                problems.append(f"{path}: {folder} builds on {dep}, which the table does not list")
    return table, problems


def find_cycle(table):
    """A list of folders that build on one another in a circle, or None."""
    state, path = {}, []

    def visit(folder):
        state[folder] = "open"
        path.append(folder)
        for dep in table.get(folder, []):
            if state.get(dep) == "open":
                return path[path.index(dep):] + [dep]
            if dep not in state:
                cycle = visit(dep)
                if cycle:
                    return cycle
        path.pop()
        state[folder] = "done"
        return None

    for folder in table:
        if folder not in state:
            cycle = visit(folder)
            if cycle:
                return cycle
    return None


def reachable(table):
    """folder -> every folder it may include: itself and all it builds on, directly or not."""
    result = {}
    for start in table:
        seen, todo = {start}, [start]
        while todo:
            for dep in table.get(todo.pop(), []):
                if dep not in seen:
                    seen.add(dep)
                    todo.append(dep)
        result[start] = seen
    return result


def folder_of(relative):
    """The table folder a source file belongs to: src/<folder>/..., or the top folder otherwise."""
    parts = relative.split("/")
    return parts[1] if parts[0] == "src" and len(parts) > 2 else parts[0]


def source_files(root):
    for top in SCANNED:
        for directory, subdirectories, files in os.walk(os.path.join(root, top)):
            subdirectories.sort()
            for name in sorted(files):
                if name.endswith(SOURCE_SUFFIXES):
                    path = os.path.join(directory, name)
                    yield os.path.relpath(path, root).replace(os.sep, "/"), path


def check(root):
    """Every offence, as the lines to print."""
    table, problems = read_table(root)
    cycle = find_cycle(table)
    if cycle:
        problems.append(f"{TABLE}: the folders build on one another in a circle: {' -> '.join(cycle)}")
    allowed = reachable(table)
    for relative, path in source_files(root):
        folder = folder_of(relative)
        if folder not in table:
            problems.append(f"{relative}: its folder {folder} is not in {TABLE}")
            continue
        with open(path, encoding="utf-8", errors="replace") as lines:
            for number, line in enumerate(lines, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                target = match.group(1)
                head = target.split("/", 1)[0]
                if "/" not in target:
                    problems.append(f'{relative}:{number}: "{target}" names no folder; write "{folder}/{target}"')
                elif head not in table:
                    problems.append(f'{relative}:{number}: "{target}" is in no folder of {TABLE}')
                elif head not in allowed[folder]:
                    problems.append(f'{relative}:{number}: {folder} may not include {head} ("{target}"): '
                                    f"{head} is not below {folder} in {TABLE}")
    return problems


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    problems = check(root)
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} include(s) or table line(s) break the layers")
        return 1
    print("every include points down a layer")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
