#!/usr/bin/env python3
"""Writes the machine bundles the local game server offers for download ("MZAB", format 1, gzip
of the bundle JSON; see data/README.md): one per machine that is not built into the client, with
the machine's scene under its scene name. The scene is the machine's stand-in screen (its own
background and logo) until the machine screens make their own content.

Usage: make_bundles.py OUT_DIR VERSION"""
import gzip
import json
import os
import sys

# Machine id -> scene name, for the machines the client downloads.
MACHINES = {"s2": "LuckyVegas", "s4": "CandyMagic", "s5": "ForestAdventure", "s6": "Classic7",
            "s7": "MythsOfGreece", "s8": "Zerirev", "s9": "Witch"}


def scene(mid):
    def sprite(name, pic, w, h, depth, pos=None):
        o = {"name": name, "components": [{"type": "UISprite", "settings": {"spriteName": pic, "width": w, "height": h, "depth": depth}}]}
        if pos:
            o["position"] = pos
        return o
    return {"objects": [{"name": "UI Root",
                         "components": [{"type": "UIRoot", "settings": {"manualHeight": 640}}, {"type": "UIPanel", "settings": {"depth": 0}}],
                         "children": [sprite("bg", f"{mid}/bg", 1136, 640, 0), sprite("logo", f"{mid}/logo", 420, 90, 1, [0, 250, 0])]}]}


def main():
    out, version = sys.argv[1], int(sys.argv[2])
    os.makedirs(out, exist_ok=True)
    for mid, name in MACHINES.items():
        content = {"id": mid, "version": version, "scenes": {name: scene(mid)}, "resources": {}}
        body = gzip.compress(json.dumps(content, separators=(",", ":")).encode("utf-8"), mtime=0)
        with open(os.path.join(out, f"{mid}_{version}.gab"), "wb") as f:
            f.write(b"MZAB" + bytes([1]) + body)


if __name__ == "__main__":
    main()
