#!/usr/bin/env python3
"""Prints how much of a folder of game configs the editor's hints explain.

  scripts/config-coverage.py FOLDER [--data DIR] [--min-configs N] [--json FILE]

FOLDER holds .cfg files at any depth. Each folder directly under FOLDER is taken as one
player's config folder (a file directly in FOLDER is its own): an alias defined in any file of
it is that player's own command, never counted as a console name. The hints are DIR/varlist.cv
(Windows-1251, name=text), the game's names DIR/console_names.txt (DIR defaults to data/ of
this repository).

What a config uses: the names the game would run from it.
  - each top-level line as the editor's line parser reads it: blanks and tabs before the first
    word passed over; empty lines, lines starting with "/" and lines whose first word is "echo"
    skipped (the editor shows no row for them, so F1 cannot be asked there); the first word is
    the name, its quotes dropped, as the game drops them;
  - the commands a line runs after a ";" outside quotes, as the game splits the line;
  - the commands inside `alias NAME "..."` and `bind KEY "..."` (and their unquoted one-word
    forms), split at ";" as the game runs them when the alias or key is used, nested binds and
    aliases included;
  - but never an alias name the player's config folder defines itself.
Each name counts once per config that uses it. Coverage is counted over the names today's
game knows: of all (config, name) uses, the share whose name has its own line in varlist.cv
(the name equal to the hint's name, letter case ignored, as F1 finds it).
"""
import argparse
import collections
import json
import os
import re
import sys

NAME = re.compile(r"^[+\-]?[A-Za-z0-9_][A-Za-z0-9_.+\-]*$")


def read_hints(path):
    names = set()
    with open(path, "rb") as f:
        for line in f.read().decode("cp1251").splitlines():
            if "=" in line:
                names.add(line.split("=", 1)[0].lower())
    return names


def read_known(path):
    known = {}
    with open(path, "rb") as f:
        for line in f.read().decode("ascii").splitlines():
            if not line or line.startswith("//"):
                continue
            name, _, flags = line.partition("\t")
            known[name.lower()] = flags.split()
    return known


def words(text):
    """The words of a command as the game splits them: quoted strings whole (without their
    quotes), else runs without blanks; "//" outside quotes ends the text."""
    out, i, n = [], 0, len(text)
    while i < n:
        c = text[i]
        if c in " \t":
            i += 1
        elif text.startswith("//", i):
            break
        elif c == '"':
            j = text.find('"', i + 1)
            j = n if j < 0 else j
            out.append(text[i + 1:j])
            i = j + 1
        else:
            j = i
            while j < n and text[j] not in ' \t"' and not text.startswith("//", j):
                j += 1
            out.append(text[i:j])
            i = j
    return out


def commands(text):
    """A command text split at ";" outside quotes."""
    parts, quoted, start = [], False, 0
    for i, c in enumerate(text):
        if c == '"':
            quoted = not quoted
        elif c == ";" and not quoted:
            parts.append(text[start:i])
            start = i + 1
        elif c == "/" and not quoted and text.startswith("//", i):
            parts.append(text[start:i])
            return parts
    parts.append(text[start:])
    return parts


def run_names(command, depth=0):
    """(names the command runs, alias names it defines); nested bind/alias strings included."""
    names, aliases = [], []
    w = words(command)
    if not w or depth > 8:
        return names, aliases
    first = w[0]
    names.append(first)
    body = None
    if first.lower() == "alias" and len(w) >= 2:
        aliases.append(w[1].lower())
        body = " ".join(w[2:]) if len(w) > 3 else (w[2] if len(w) > 2 else None)
    elif first.lower() == "bind" and len(w) >= 3:
        body = " ".join(w[2:]) if len(w) > 3 else w[2]
    if body:
        for part in commands(body):
            n, a = run_names(part, depth + 1)
            names += n
            aliases += a
    return names, aliases


def top_level(line):
    """The line's commands as the editor and the game see it, or [] when the editor skips it."""
    stripped = line.lstrip(" \t")
    if not stripped or stripped.startswith("/"):
        return []
    first = re.match(r'[^ \t]*', stripped).group(0)
    if first == "echo":
        return []
    return commands(stripped)


def config_files(folder):
    for root, _, files in os.walk(folder):
        for f in sorted(files):
            if f.lower().endswith(".cfg"):
                yield os.path.join(root, f)


def player_folder(folder, path):
    rel = os.path.relpath(path, folder)
    return rel.split(os.sep, 1)[0] if os.sep in rel else rel


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("folder")
    ap.add_argument("--data", default=os.path.join(here, "..", "data"))
    ap.add_argument("--min-configs", type=int, default=3,
                    help="list names without a hint used in this many configs or more (3)")
    ap.add_argument("--json", help="write every name's counts here")
    a = ap.parse_args()

    hints = read_hints(os.path.join(a.data, "varlist.cv"))
    known = read_known(os.path.join(a.data, "console_names.txt"))

    per_config, defined = {}, collections.defaultdict(set)
    for path in config_files(a.folder):
        with open(path, "rb") as f:
            text = f.read().decode("utf-8", "replace")
        used = []
        for line in text.splitlines():
            for part in top_level(line):
                n, al = run_names(part)
                used += n
                defined[player_folder(a.folder, path)] |= set(al)
        per_config[path] = used

    configs = collections.Counter()     # name -> configs using it
    not_names = 0
    for path, used in per_config.items():
        own = defined[player_folder(a.folder, path)]
        names = set()
        for n in used:
            key = n.lower()
            if key in own:
                continue
            if not NAME.match(n):
                not_names += 1
                continue
            names.add(key)
        configs.update(names)

    known_names = [n for n in configs if n in known]
    unknown_names = [n for n in configs if n not in known]
    uses = sum(configs[n] for n in known_names)
    covered = sum(configs[n] for n in known_names if n in hints)
    hinted = [n for n in configs if n in hints]
    print("configs: %d in %d folders" % (len(per_config), len(defined)))
    print("distinct console names used: %d (alias names the folders define left out; "
          "%d words that are no name left out)" % (len(configs), not_names))
    print("  known to today's game: %d, used %d times (counted once per config)" % (
        len(known_names), uses))
    print("  unknown to today's game: %d, used %d times" % (
        len(unknown_names), sum(configs[n] for n in unknown_names)))
    print("names with a hint: %d of %d hints" % (len(hinted), len(hints)))
    print("F1 coverage of the known names' uses: %d of %d = %.1f %%" % (
        covered, uses, 100.0 * covered / uses if uses else 0.0))
    missing = sorted((n for n in known_names if n not in hints and configs[n] >= a.min_configs),
                     key=lambda n: (-configs[n], n))
    print("known names used in %d or more configs without a hint: %d" % (a.min_configs, len(missing)))
    for n in missing:
        print("  %4d  %s" % (configs[n], n))
    top_unknown = sorted(unknown_names, key=lambda n: (-configs[n], n))[:25]
    print("most used names today's game does not know:")
    for n in top_unknown:
        print("  %4d  %s" % (configs[n], n))
    if a.json:
        with open(a.json, "w") as f:
            json.dump({n: {"configs": configs[n], "known": n in known, "hint": n in hints,
                           "flags": known.get(n, [])} for n in configs}, f, indent=0)
    return 0


if __name__ == "__main__":
    sys.exit(main())
