#!/usr/bin/env python3
"""Writes data/console_names.txt: the console names (variables and commands) today's game knows.

The names come from public sources, each read from a local git mirror at its newest commit
(nothing is downloaded here):
  --sdk          the game's SDK (ValveSoftware/source-sdk-2013): ConVar, ConCommand and
                 CON_COMMAND* definitions of the client, server, shared and engine-side code
  --cvarlists    published cvar lists of the Windows and Linux game and its hidden names
                 (mastercomfig/mastercomfig docs/tf2/*.md)
  --server-list  a dedicated server's cvar list (dgibbs64/Valve-Server-cvarlist tf2-cvarlist.txt)
  --binaries     today's binaries' strings and the game's own config_default.cfg
                 (SteamDatabase/GameTracking-TF2)

A name is kept when today's binaries still hold it: as a whole string or as the tail of one
(the linker merges a string into a longer one that ends with it). What the strings cannot
show is decided by the lists: a name of under 4 characters, and a name of the Windows list
that the Linux list lacks (the strings are of the Linux builds), are kept when the game's own
list of 2022 has them. Flags: from the game's own lists ("launcher" is the development-only
bit, "matsys" the hidden bit, as the engine still prints them), else from the SDK.

  scripts/console-names.py --sdk DIR --cvarlists DIR --server-list DIR --binaries DIR \
      [--out data/console_names.txt] [--report FILE.json]
Each DIR is a git directory (a bare mirror) or a work tree.
"""
import argparse
import bisect
import datetime
import json
import re
import subprocess
import sys


def git(repo, *args):
    return subprocess.run(["git", "--git-dir", repo, *args], check=True,
                          capture_output=True).stdout


def head(repo):
    sha = git(repo, "rev-parse", "HEAD").decode().strip()
    date = git(repo, "log", "-1", "--format=%cs", "HEAD").decode().strip()
    return sha, date


def show(repo, path):
    return git(repo, "show", "HEAD:" + path).decode("utf-8", "replace")


def last_change(repo, path):
    return git(repo, "log", "-1", "--format=%cs", "HEAD", "--", path).decode().strip()


# --- The game's printed lists ------------------------------------------------------------------
# name, value, flags ('"a", "cl"'), help; the flags part may be missing.
LIST_LINE = re.compile(r'^(\S+)\s+: (.*?)\s*:\s*(?:, ((?:"[^"]+"(?:, )?)+))?\s*:\s?(.*)$')


def read_cvarlist(text):
    """{name: (value, [flags], help)} of a `cvarlist` print."""
    names = {}
    for line in text.splitlines():
        m = LIST_LINE.match(line)
        if not m:
            continue
        name, value, flags, help_text = m.groups()
        names[name] = (value, re.findall(r'"([^"]+)"', flags or ""), help_text.strip())
    return names


LIST_FLAG_WORDS = {"cheat": "cheat", "launcher": "devonly", "matsys": "hidden"}


def list_flags(flags):
    return {LIST_FLAG_WORDS[f] for f in flags if f in LIST_FLAG_WORDS}


# --- The SDK's definitions ---------------------------------------------------------------------
def strip_comments(src):
    """The source with its comments blanked out, strings kept."""
    out, i, n = [], 0, len(src)
    while i < n:
        c = src[i]
        if c == '"' or c == "'":
            j = i + 1
            while j < n and src[j] != c:
                j += 2 if src[j] == "\\" else 1
            out.append(src[i:j + 1])
            i = j + 1
        elif src.startswith("//", i):
            j = src.find("\n", i)
            i = n if j < 0 else j
        elif src.startswith("/*", i):
            j = src.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(" " + "\n" * src.count("\n", i, j))  # lines keep their numbers
            i = j
        else:
            out.append(c)
            i += 1
    return "".join(out)


def call_args(src, open_paren):
    """The top-level arguments of the call whose "(" stands at open_paren, or None."""
    depth, i, start, args = 0, open_paren, open_paren + 1, []
    while i < len(src):
        c = src[i]
        if c == '"' or c == "'":
            j = i + 1
            while j < len(src) and src[j] != c:
                j += 2 if src[j] == "\\" else 1
            i = j + 1
            continue
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
            if depth == 0:
                args.append(src[start:i].strip())
                return args
        elif c == "," and depth == 1:
            args.append(src[start:i].strip())
            start = i + 1
        i += 1
    return None


STRING_PART = re.compile(r'"((?:[^"\\]|\\.)*)"')


def literal(arg):
    """The text of an argument made only of string literals, else None."""
    if arg is None:
        return None
    rest = STRING_PART.sub("", arg)
    rest = re.sub(r"^\s*#.*$", "", rest, flags=re.M)
    if rest.strip():
        return None
    parts = STRING_PART.findall(arg)
    if not parts:
        return None
    text = "".join(parts)
    return text.replace('\\"', '"').replace("\\n", " ").replace("\\t", " ").replace("\\\\", "\\")


def sdk_flags(expr):
    words = set()
    if expr:
        if "FCVAR_CHEAT" in expr:
            words.add("cheat")
        if "FCVAR_DEVELOPMENTONLY" in expr:
            words.add("devonly")
        if "FCVAR_HIDDEN" in expr:
            words.add("hidden")
    return words


def number(arg):
    arg = (arg or "").strip().rstrip("f")
    try:
        return float(arg)
    except ValueError:
        return None


DEFINITION = re.compile(
    r"\b(?:(ConVar)\s+(\w+)\s*\(|(ConCommand)\s+(\w+)\s*\(|"
    r"(CON_COMMAND(?:_F|_F_COMPLETION|_EXTERN|_EXTERN_F|_MEMBER_F)?)\s*\()")


def sdk_definitions(src, path):
    """Each definition in one file: dict(name, kind, default, flags, help, min, max, file)."""
    src = strip_comments(src)
    found = []
    for m in DEFINITION.finditer(src):
        args = call_args(src, m.end() - 1)
        if not args:
            continue
        d = {"file": path, "default": None, "help": None, "min": None, "max": None,
             "flagexpr": ""}
        d["line"] = src.count("\n", 0, m.start()) + 1
        if m.group(1):
            d["kind"] = "variable"
            d["ident"] = m.group(2)
            d["name"] = literal(args[0])
            d["default"] = literal(args[1]) if len(args) > 1 else None
            d["flagexpr"] = args[2] if len(args) > 2 else ""
            d["help"] = literal(args[3]) if len(args) > 3 else None
            if len(args) >= 8 and args[4].strip() == "true":
                d["min"] = number(args[5])
            if len(args) >= 8 and args[6].strip() == "true":
                d["max"] = number(args[7])
        elif m.group(3):
            d["kind"] = "command"
            d["ident"] = m.group(4)
            d["callback"] = args[1].strip() if len(args) > 1 else None
            d["name"] = literal(args[0])
            d["help"] = literal(args[2]) if len(args) > 2 else None
            d["flagexpr"] = args[3] if len(args) > 3 else ""
        else:
            macro = m.group(5)
            d["kind"] = "command"
            if macro == "CON_COMMAND_MEMBER_F":
                args = args[1:]
            d["name"] = args[0].strip() if re.fullmatch(r"\s*\w+\s*", args[0]) else None
            d["callback"] = macro + "( " + (d["name"] or "") + " )"
            if macro in ("CON_COMMAND_EXTERN", "CON_COMMAND_EXTERN_F", "CON_COMMAND_MEMBER_F"):
                d["help"] = literal(args[2]) if len(args) > 2 else None
                d["flagexpr"] = args[3] if len(args) > 3 else ""
            else:
                d["help"] = literal(args[1]) if len(args) > 1 else None
                d["flagexpr"] = args[2] if len(args) > 2 else ""
        if not d["name"] or not re.fullmatch(r"[+\-]?[A-Za-z0-9_.]+", d["name"]):
            continue
        d["flags"] = sorted(sdk_flags(d["flagexpr"]))
        d["archive"] = "FCVAR_ARCHIVE" in d["flagexpr"]
        d["replicated"] = "FCVAR_REPLICATED" in d["flagexpr"]
        d["flagexpr"] = re.sub(r"\s+", " ", d["flagexpr"])
        found.append(d)
    for m in HOOK_COMMAND.finditer(src):
        found.append({"file": path, "name": m.group(1), "kind": "command", "default": None,
                      "help": None, "min": None, "max": None, "flagexpr": "", "flags": [],
                      "archive": False, "replicated": False, "ident": m.group(1),
                      "callback": "User" + m.group(2) + " (HOOK_COMMAND)",
                      "line": src.count("\n", 0, m.start()) + 1})
    return found


# The HUD's commands (slot1...slot10, cancelselect): static ConCommand x( "x", ... ).
HOOK_COMMAND = re.compile(r"\bHOOK_COMMAND\s*\(\s*(\w+)\s*,\s*(\w+)\s*\)")


# Commands the server's code handles by their plain text: the client does not know them and
# passes them on to the server it is connected to.
CLIENT_COMMAND_FILES = ("src/game/server/player.cpp", "src/game/server/basemultiplayerplayer.cpp",
                        "src/game/server/client.cpp", "src/game/server/tf/tf_player.cpp",
                        "src/game/shared/multiplay_gamerules.cpp",
                        "src/game/shared/teamplay_gamerules.cpp",
                        "src/game/shared/tf/tf_gamerules.cpp",
                        # and the one the command buffer itself takes ("wait")
                        "src/tier1/commandbuffer.cpp")
CLIENT_COMMAND = re.compile(
    r'(?:FStrEq|stricmp|Q_stricmp|V_stricmp)\(\s*(?:pcmd|pszCommand|pArgV0|args\[\s*0\s*\])\s*,\s*"([^"]+)"\s*\)')


# Words the client acts on when a key bound to them is pressed (messagemode, disguiseteam):
# no console command of that name exists, but a bind to it does something.
BINDING = re.compile(
    r'(?:FStrEq|strcmp|Q_strcmp|stricmp|Q_stricmp)\(\s*pszCurrentBinding\s*,\s*"([^"]+)"\s*\)')


def taken_by_name(pattern, kind, src, path):
    return [{"file": path, "name": m.group(1), "kind": kind, "default": None,
             "line": src.count("\n", 0, m.start()) + 1,
             "help": None, "min": None, "max": None, "flagexpr": "", "flags": [],
             "archive": False, "replicated": False}
            for m in pattern.finditer(src)]


TAKEN_BY_NAME = ("command (server)", "binding (client)")

# Folders of other games' code: their definitions are not in the game's build.
OTHER_GAMES = re.compile(r"/(hl2|hl2mp|sdk|episodic|portal|hl1|dod|cstrike)/")

SDK_TREES = ("src/game/", "src/engine/", "src/public/", "src/tier1/", "src/vgui2/",
             "src/materialsystem/", "src/common/", "src/vstdlib/")


def read_sdk(repo):
    listing = git(repo, "ls-tree", "-r", "HEAD").decode().splitlines()
    wanted = []
    for row in listing:
        meta, path = row.split("\t", 1)
        if (path.startswith(SDK_TREES) and path.endswith((".cpp", ".h"))
                and not OTHER_GAMES.search(path)):
            wanted.append((meta.split()[2], path))
    batch = subprocess.run(["git", "--git-dir", repo, "cat-file", "--batch"],
                           input="".join(sha + "\n" for sha, _ in wanted).encode(),
                           check=True, capture_output=True).stdout
    defs, pos = [], 0
    for sha, path in wanted:
        header_end = batch.index(b"\n", pos)
        size = int(batch[pos:header_end].split()[2])
        body = batch[header_end + 1:header_end + 1 + size].decode("utf-8", "replace")
        pos = header_end + 1 + size + 1
        defs.extend(sdk_definitions(body, path))
        code = strip_comments(body)
        if path in CLIENT_COMMAND_FILES:
            defs.extend(taken_by_name(CLIENT_COMMAND, "command (server)", code, path))
        if "pszCurrentBinding" in code:
            defs.extend(taken_by_name(BINDING, "binding (client)", code, path))
    return defs


# --- Today's binaries --------------------------------------------------------------------------
class Strings:
    def __init__(self, texts):
        whole = set()
        for text in texts:
            whole.update(line.strip() for line in text.splitlines() if line.strip())
        self.whole = whole
        self.lower = {s.lower() for s in whole}
        self.reversed = sorted(s.lower()[::-1] for s in whole)

    def holds_whole(self, name):
        return name.lower() in self.lower

    def holds(self, name):
        """Whole string, or the tail of one (case ignored, as the console ignores it)."""
        key = name.lower()
        if key in self.lower:
            return True
        rev = key[::-1]
        i = bisect.bisect_left(self.reversed, rev)
        return i < len(self.reversed) and self.reversed[i].startswith(rev)


def default_bind_commands(text):
    """The commands the game's own default config runs: bound commands split at ";" and the
    first words of its other lines."""
    names = set()
    for line in text.splitlines():
        line = line.split("//", 1)[0].strip()
        if not line:
            continue
        words = re.findall(r'"[^"]*"|\S+', line)
        first = words[0].strip('"')
        names.add(first)
        if first.lower() == "bind" and len(words) >= 3:
            for part in words[2].strip('"').split(";"):
                if part.split():
                    names.add(part.split()[0])
    return names


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--sdk", required=True)
    ap.add_argument("--cvarlists", required=True)
    ap.add_argument("--server-list", required=True)
    ap.add_argument("--binaries", required=True)
    ap.add_argument("--out", default="data/console_names.txt")
    ap.add_argument("--report", help="also write every gathered fact as JSON here")
    ap.add_argument("--date", default=datetime.date.today().isoformat(),
                    help="the date written in the header (default today)")
    a = ap.parse_args()

    def gitdir(path):
        return subprocess.run(["git", "-C", path, "rev-parse", "--absolute-git-dir"],
                              check=True, capture_output=True).stdout.decode().strip()

    sdk, lists, server, bins = (gitdir(p) for p in (a.sdk, a.cvarlists, a.server_list, a.binaries))

    win = read_cvarlist(show(lists, "docs/tf2/cvarlist_win.md"))
    linux = read_cvarlist(show(lists, "docs/tf2/cvarlist_linux.md"))
    hidden = read_cvarlist(show(lists, "docs/tf2/hiddencvars.md"))
    srv = read_cvarlist(show(server, "tf2-cvarlist.txt"))
    defs = read_sdk(sdk)
    by_name = {}
    for d in defs:
        by_name.setdefault(d["name"].lower(), []).append(d)

    bin_files = [p for p in git(bins, "ls-tree", "-r", "--name-only", "HEAD").decode().splitlines()
                 if re.fullmatch(r"(tf/)?bin/linux64/[^/]+_strings\.txt", p)]
    strings = Strings(show(bins, p) for p in bin_files)
    config_default = default_bind_commands(show(bins, "tf/cfg/config_default.cfg"))

    # Every candidate, spelled as its first source spells it, with where it came from.
    spelled, sources = {}, {}

    def offer(name, source):
        key = name.lower()
        spelled.setdefault(key, name)
        sources.setdefault(key, set()).add(source)

    for name in win:
        offer(name, "win2022")
    for name in hidden:
        offer(name, "hidden2022")
    for name in linux:
        offer(name, "linux2022")
    for name in srv:
        offer(name, "server2025")
    for key, ds in by_name.items():
        offer(ds[0]["name"], "sdk")
    for name in config_default:
        offer(name, "config_default")

    win_keys = {n.lower() for n in win}
    linux_keys = {n.lower() for n in linux}
    hidden_keys = {n.lower() for n in hidden}
    kept, dropped = {}, {}
    for key, name in spelled.items():
        src = sources[key]
        in_strings = strings.holds(name)
        in_game_list = bool(src & {"win2022", "hidden2022", "server2025"})
        if len(name) < 4:
            # Too short to tell from the strings: the game's own lists decide.
            ok = key in win_keys or key in hidden_keys
            why = "short, on the game's list" if ok else "short, not on the game's Windows list"
        elif in_strings and (in_game_list or name.lower() in strings.lower or all(
                d["kind"] in TAKEN_BY_NAME for d in by_name.get(key, []))):
            ok = True
            why = "in today's binaries"
        elif key in win_keys and key not in linux_keys:
            ok = True
            why = "Windows-only name of the game's list"
        else:
            ok = False
            why = "not in today's binaries"
        if ok and not in_game_list and "sdk" not in src:
            # A default bind's command that no list or definition names is not taken on the
            # strings alone.
            ok, why = False, "only in config_default.cfg"
        (kept if ok else dropped)[key] = why

    win_l = {n.lower(): v for n, v in win.items()}
    hidden_l = {n.lower(): v for n, v in hidden.items()}
    srv_l = {n.lower(): v for n, v in srv.items()}

    def flags_of(key):
        """A variable's flags as the game prints them; a command's as well, with the SDK's
        (the game's lists print no flags for most commands)."""
        entry = hidden_l.get(key) or win_l.get(key) or srv_l.get(key)
        sdk_words = set()
        for d in by_name.get(key, []):
            sdk_words |= set(d["flags"])
        if entry is None:
            return sdk_words
        if entry[0] == "cmd":
            return list_flags(entry[1]) | sdk_words
        return list_flags(entry[1])

    order = sorted(kept, key=lambda k: (k, spelled[k]))
    counts = {
        "win2022": len(win), "linux2022": len(linux), "hidden2022": len(hidden),
        "server2025": len(srv), "sdk": len(by_name), "config_default": len(config_default),
    }
    contributed = {}
    for key in order:
        for s in sources[key]:
            contributed[s] = contributed.get(s, 0) + 1
    only_from = {}
    for key in order:
        s = sources[key]
        if "win2022" in s or "hidden2022" in s:
            continue
        if "server2025" in s:
            first = "server2025"
        elif any(d["kind"] not in TAKEN_BY_NAME for d in by_name.get(key, [])):
            first = "sdk"
        else:
            first = "server_command"
        only_from[first] = only_from.get(first, 0) + 1

    sdk_sha, sdk_date = head(sdk)
    lists_sha, _ = head(lists)
    srv_sha, _ = head(server)
    bins_sha, bins_date = head(bins)
    lines = [
        "// The console names (variables and commands) today's game knows, one a line, sorted",
        "// ignoring letter case, as the game's console matches them. After a name, a tab and its",
        "// flags: cheat (needs sv_cheats), devonly (development only: hidden in released builds,",
        "// a player cannot set it), hidden (not listed or completed by the console).",
        "// Made by scripts/console-names.py on %s from:" % a.date,
        "//   ValveSoftware/source-sdk-2013 %s (%s): ConVar, ConCommand, CON_COMMAND definitions," % (
            sdk_sha, sdk_date),
        "//     the commands the server's code takes by name (voicemenu, build, jointeam...) and the",
        "//     bound words the client acts on (messagemode, disguiseteam)",
        "//   mastercomfig/mastercomfig %s: docs/tf2/cvarlist_win.md, cvarlist_linux.md (%s)," % (
            lists_sha, last_change(lists, "docs/tf2/cvarlist_win.md")),
        "//     hiddencvars.md (%s): the game's own lists of its names and flags" % last_change(
            lists, "docs/tf2/hiddencvars.md"),
        "//   dgibbs64/Valve-Server-cvarlist %s: tf2-cvarlist.txt (%s), a dedicated server's list"
        % (srv_sha, last_change(server, "tf2-cvarlist.txt")),
        "//   SteamDatabase/GameTracking-TF2 %s (%s): bin/linux64/*_strings.txt," % (
            bins_sha, bins_date),
        "//     tf/bin/linux64/*_strings.txt (today's binaries), tf/cfg/config_default.cfg",
        "// A name is kept when today's binaries hold it as a string or the tail of one; names",
        "// under 4 characters and Windows-only names of the game's list are kept on that list.",
        "// Names: %d. Of them on the game's Windows list (2022): %d; on its hidden list: %d;" % (
            len(order), contributed.get("win2022", 0), contributed.get("hidden2022", 0)),
        "// on neither, taken from the server list (2025): %d, from the SDK's definitions: %d," % (
            only_from.get("server2025", 0), only_from.get("sdk", 0)),
        "// from the commands and bound words the game's code takes by name: %d." % only_from.get("server_command", 0),
    ]
    for key in order:
        words = [w for w in ("cheat", "devonly", "hidden") if w in flags_of(key)]
        lines.append(spelled[key] + ("\t" + " ".join(words) if words else ""))
    text = "".join(line + "\r\n" for line in lines)
    text.encode("ascii")
    with open(a.out, "w", newline="", encoding="ascii") as out:
        out.write(text)
    print("%s: %d names (%s)" % (a.out, len(order), ", ".join(
        "%s %d" % kv for kv in sorted(contributed.items()))))
    print("sources read: " + ", ".join("%s %d" % kv for kv in sorted(counts.items())))
    print("left out: %d (%s)" % (len(dropped), ", ".join(
        "%s %d" % (why, sum(1 for w in dropped.values() if w == why))
        for why in sorted(set(dropped.values())))))

    if a.report:
        facts = {}
        for key in set(spelled):
            name = spelled[key]
            facts[key] = {
                "name": name,
                "known": key in kept,
                "why": kept.get(key) or dropped.get(key),
                "sources": sorted(sources[key]),
                "flags": sorted(flags_of(key)) if key in kept else [],
                "win2022": win_l.get(key),
                "hidden2022": hidden_l.get(key),
                "server2025": srv_l.get(key),
                "sdk": by_name.get(key, []),
            }
        with open(a.report, "w", encoding="utf-8") as out:
            json.dump({"sources": {"sdk": [sdk_sha, sdk_date], "cvarlists": lists_sha,
                                   "server": srv_sha, "binaries": [bins_sha, bins_date]},
                       "names": facts}, out, ensure_ascii=False, indent=0)
    return 0


if __name__ == "__main__":
    sys.exit(main())
