#!/usr/bin/env python3
"""Writes the facts a hint writer needs, one line per console name, as UTF-8 TSV.

  scripts/hint-facts.py --report FACTS.json --usage USAGE.json --sdk DIR [--out FILE]
      [--min-configs 3]

FACTS.json is what `scripts/console-names.py --report` writes; USAGE.json what
`scripts/config-coverage.py --json` writes for a folder of configs; DIR the SDK's git mirror
(read to say where the code uses a variable or runs a command). The names are those today's
game knows that N configs or more use, and every name varlist.cv already explains; most used
first.
"""
import argparse
import collections
import json
import os
import re
import subprocess
import sys

COLUMNS = ["name", "configs", "hint", "kind", "flags", "default", "min", "max", "help",
           "sources", "note"]

LIST_FLAGS = {"cheat": "cheat", "launcher": "devonly", "matsys": "hidden", "rep": "replicated",
              "sv": "server", "cl": "client", "a": "archive", "user": "userinfo",
              "notconnected": "notconnected", "prot": "protected", "sp": "singleplayer",
              "nf": "notify", "demo": "demo", "norecord": "norecord"}
SDK_FLAGS = {"FCVAR_CHEAT": "cheat", "FCVAR_DEVELOPMENTONLY": "devonly", "FCVAR_HIDDEN": "hidden",
             "FCVAR_REPLICATED": "replicated", "FCVAR_GAMEDLL": "server",
             "FCVAR_CLIENTDLL": "client", "FCVAR_ARCHIVE": "archive", "FCVAR_USERINFO": "userinfo",
             "FCVAR_NOT_CONNECTED": "notconnected", "FCVAR_PROTECTED": "protected",
             "FCVAR_SPONLY": "singleplayer", "FCVAR_NOTIFY": "notify"}
FLAG_ORDER = ["cheat", "devonly", "hidden", "replicated", "server", "client", "archive",
              "userinfo", "notconnected", "protected", "singleplayer", "notify", "demo", "norecord"]
OTHER_GAMES = re.compile(r"/(hl2|hl2mp|sdk|episodic|portal|hl1|dod|cstrike)/")

# Facts read by hand in the SDK where the help text is empty or misleading.
NOTES = {
    "cl_threaded_bone_setup": "FCVAR_DEVELOPMENTONLY, help 'Enable parallel processing of "
    "C_BaseAnimating::SetupBones()'; src/public/tier1/iconvar.h: FCVAR_DEVELOPMENTONLY "
    "'Hidden in released products'; a player's line does nothing "
    "(src/game/client/c_baseanimating.cpp)",
    "cl_ragdoll_forcefade": "src/game/client/tf/c_tf_player.cpp C_TFRagdoll::ClientThink and "
    "StartFadeOut: with 1 a body in view starts fading at once (alpha falls 600 a second, gone "
    "in under half a second) and a body out of view is removed at once (its death time stays "
    "-1); with 0 a body is removed cl_ragdoll_fade_time seconds after death, or 0.33 x "
    "cl_ragdoll_fade_time seconds after it was last in view",
    "cl_ragdoll_fade_time": "src/game/client/tf/c_tf_player.cpp C_TFRagdoll: removed this many "
    "seconds after death if never seen; while in view the removal moves to 0.33 x this after "
    "the last look (StartFadeOut in ClientThink); no fade, the body vanishes",
    "fov_desired": "src/game/client/tf/clientmode_tf.cpp: limits 20 to MAX_FOV (90, "
    "src/game/shared/shareddefs.h); the server clamps the field of view it uses to 75-90 "
    "(src/game/shared/tf/tf_gamerules.cpp, clamp( iFov, 75, MAX_FOV ))",
}


def pick(values):
    for v in values:
        if v not in (None, ""):
            return v
    return ""


def fmt(x):
    if x is None or x == "":
        return ""
    if isinstance(x, float):
        return ("%g" % x)
    return str(x)


def clean(text):
    return re.sub(r"\s+", " ", text or "").strip()


def sdk_index(repo):
    """Which SDK files (of the game's own code) mention each word."""
    rows = subprocess.run(["git", "--git-dir", repo, "ls-tree", "-r", "HEAD"], check=True,
                          capture_output=True).stdout.decode().splitlines()
    wanted = []
    for row in rows:
        meta, path = row.split("\t", 1)
        if path.startswith("src/game/") and path.endswith((".cpp", ".h")) and not OTHER_GAMES.search(path):
            wanted.append((meta.split()[2], path))
    out = subprocess.run(["git", "--git-dir", repo, "cat-file", "--batch"],
                         input="".join(s + "\n" for s, _ in wanted).encode(), check=True,
                         capture_output=True).stdout
    index, pos = collections.defaultdict(set), 0
    for _, path in wanted:
        end = out.index(b"\n", pos)
        size = int(out[pos:end].split()[2])
        body = out[end + 1:end + 1 + size].decode("utf-8", "replace")
        pos = end + 1 + size + 1
        for word in set(re.findall(r"\w+", body)):
            index[word].add(path)
    return index


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--report", required=True)
    ap.add_argument("--usage", required=True)
    ap.add_argument("--sdk", required=True)
    ap.add_argument("--hints", default=os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                                    "..", "data", "varlist.cv"))
    ap.add_argument("--min-configs", type=int, default=3)
    ap.add_argument("--out", default="hint-facts.tsv")
    a = ap.parse_args()

    facts = json.load(open(a.report))["names"]
    usage = json.load(open(a.usage))
    hints = {}
    for line in open(a.hints, "rb").read().decode("cp1251").splitlines():
        if "=" in line:
            name, text = line.split("=", 1)
            hints[name.lower()] = text
    chosen = [n for n, u in usage.items() if u["known"] and u["configs"] >= a.min_configs]
    chosen += [n for n in hints if n not in chosen and n in facts]
    chosen.sort(key=lambda n: (-usage.get(n, {}).get("configs", 0), n))
    index = sdk_index(a.sdk)

    with open(a.out, "w", encoding="utf-8", newline="\n") as out:
        out.write("\t".join(COLUMNS) + "\n")
        for key in chosen:
            f = facts[key]
            win, hidden, srv, sdk = f["win2022"], f["hidden2022"], f["server2025"], f["sdk"]
            listed = hidden or win or srv
            sdk_defs = [d for d in sdk if d["kind"] in ("variable", "command")]
            taken = [d for d in sdk if d["kind"] not in ("variable", "command")]
            if listed:
                kind = "command" if listed[0] == "cmd" else "variable"
            elif sdk_defs:
                kind = sdk_defs[0]["kind"]
            elif taken and taken[0]["file"].startswith("src/tier1/"):
                kind = "command the command buffer takes by name"
            elif taken:
                kind = {"command (server)": "command the server takes by name",
                        "binding (client)": "word the client acts on when bound"}[taken[0]["kind"]]
            else:
                kind = ""
            flags = set()
            if listed:
                flags |= {LIST_FLAGS[x] for x in listed[1] if x in LIST_FLAGS}
            for d in sdk_defs:
                flags |= {w for k, w in SDK_FLAGS.items() if k in d.get("flagexpr", "")}
            if listed and listed[0] != "cmd":  # a variable: the game's own print decides
                flags = {LIST_FLAGS[x] for x in listed[1] if x in LIST_FLAGS}
            default, default_src = "", ""
            for d in sdk_defs:
                if d.get("default") is not None:
                    default, default_src = d["default"], "default: SDK %s:%s" % (d["file"], d["line"])
                    break
            if not default_src and hidden and hidden[0] not in ("cmd",):
                default, default_src = hidden[0], "default: hiddencvars.md (records defaults)"
            server_value = srv[0] if (srv and srv[0] != "cmd" and not default_src) else None
            lo = pick([fmt(d.get("min")) for d in sdk_defs])
            hi = pick([fmt(d.get("max")) for d in sdk_defs])
            help_text, help_src = "", ""
            for src_name, entry in (("cvarlist_win.md (2022)", win), ("hiddencvars.md (2022)", hidden)):
                if entry and entry[2]:
                    help_text, help_src = entry[2], "help: " + src_name
                    break
            if not help_text:
                for d in sdk_defs:
                    if d.get("help"):
                        help_text, help_src = clean(d["help"]), "help: SDK %s:%s" % (d["file"], d["line"])
                        break
            if not help_text and srv and srv[2]:
                help_text, help_src = srv[2], "help: tf2-cvarlist.txt (2025 server)"
            sources = []
            if win:
                sources.append("cvarlist_win.md (2022)")
            if hidden:
                sources.append("hiddencvars.md (2022)")
            if srv:
                sources.append("tf2-cvarlist.txt (2025)")
            for d in sdk[:3]:
                sources.append("SDK %s:%s" % (d["file"], d["line"]))
            for s in (help_src, default_src):
                if s:
                    sources.append(s)
            note = NOTES.get(key, "")
            if not note:
                parts = []
                if not sdk:
                    parts.append("engine or material system: not in the SDK")
                for d in taken[:2]:
                    if d["file"].startswith("src/tier1/"):
                        label = "the command buffer takes it by name in %s:%s"
                    elif d["kind"] == "command (server)":
                        label = "taken by name by the server (ClientCommand) in %s:%s"
                    else:
                        label = "the client acts on a key bound to it in %s:%s"
                    parts.append(label % (d["file"], d["line"]))
                for d in sdk_defs[:1]:
                    if d["kind"] == "command" and d.get("callback"):
                        parts.append("runs %s (%s)" % (d["callback"], d["file"]))
                    if d["kind"] == "variable" and not help_text:
                        users = sorted(index.get(d.get("ident") or "", set()) - {d["file"]})[:4]
                        parts.append("read in %s" % (", ".join([d["file"]] + users)))
                if server_value is not None:
                    parts.append("a dedicated server printed the value %s (tf2-cvarlist.txt, "
                                 "2025; the client's default may differ)" % server_value)
                note = "; ".join(parts)
            row = [f["name"], str(usage.get(key, {}).get("configs", 0)),
                   "yes" if key in hints else "no", kind,
                   " ".join(x for x in FLAG_ORDER if x in flags), clean(default), lo, hi,
                   clean(help_text), "; ".join(sources), note]
            out.write("\t".join(x.replace("\t", " ") for x in row) + "\n")
    print("%s: %d names" % (a.out, len(chosen)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
