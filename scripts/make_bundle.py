#!/usr/bin/env python3
"""Packs a machine's asset bundle from data/bundles/<id>/: its scenes (scenes/*.json) and
resources (resources/**.json by relative path), as the client downloads it: "MZAB", format 1,
then a gzip stream of {"name": "<id>_<version>", "id", "version", "scenes", "resources"} (the
engine's bundle loader reads the stream after the header).

    make_bundle.py <data/bundles/<id>> <id> <version> <out.gab>
"""
import gzip
import json
import os
import sys


def main():
    folder, mid, version, out = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4]
    bundle = {"name": f"{mid}_{version}", "id": mid, "version": version, "scenes": {}, "resources": {}}
    scenes = os.path.join(folder, "scenes")
    for name in sorted(os.listdir(scenes)):
        if name.endswith(".json"):
            with open(os.path.join(scenes, name)) as f:
                bundle["scenes"][name[:-5]] = json.load(f)
    resources = os.path.join(folder, "resources")
    for root, _, files in os.walk(resources):
        for name in sorted(files):
            if name.endswith(".json"):
                path = os.path.join(root, name)
                rel = os.path.relpath(path, resources)[:-5].replace(os.sep, "/")
                with open(path) as f:
                    bundle["resources"][rel] = json.load(f)
    body = json.dumps(bundle, separators=(",", ":")).encode("utf-8")
    os.makedirs(os.path.dirname(os.path.abspath(out)), exist_ok=True)
    with open(out, "wb") as f:
        f.write(b"MZAB" + bytes([1]) + gzip.compress(body, mtime=0))


if __name__ == "__main__":
    main()
