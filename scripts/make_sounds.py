#!/usr/bin/env python3
"""Synthesises the game's sound clips from data/art/sounds/<Folder>.json.

Each key of a table becomes data/resources/Sounds/<Folder>/<key>.wav (22050 Hz, mono,
16-bit), and the folder's "soundlist.json" lists the keys. Output is committed; rerun after
editing a table. The noise generator is seeded per key, so output is the same every run.
"""
import json
import math
import pathlib
import random
import struct
import sys
import wave

RATE = 22050
ROOT = pathlib.Path(__file__).resolve().parent.parent


def envelope(i, n):
    attack = min(n // 10, int(0.01 * RATE)) or 1
    if i < attack:
        return i / attack
    return max(0.0, 1.0 - (i - attack) / max(1, n - attack)) ** 1.5


def synth(key, spec):
    n = int(spec["seconds"] * RATE)
    notes = spec.get("notes", [440])
    kind = spec["kind"]
    rng = random.Random(key)
    out, low = [], 0.0
    alpha = 1.0 - math.exp(-2 * math.pi * spec.get("cutoff", 2000) / RATE)
    for i in range(n):
        t = i / RATE
        if kind == "tone":  # notes one after another
            f = notes[min(len(notes) - 1, i * len(notes) // n)]
            v = math.sin(2 * math.pi * f * t)
        elif kind == "sweep":
            f = notes[0] + (notes[-1] - notes[0]) * i / n
            v = math.sin(2 * math.pi * f * t)
        elif kind == "chord":
            v = sum(math.sin(2 * math.pi * f * t) for f in notes) / len(notes)
        elif kind == "noise":
            low += alpha * (rng.uniform(-1, 1) - low)
            v = low * 2
        else:
            raise SystemExit(f"{key}: unknown kind {kind}")
        out.append(max(-1.0, min(1.0, v * envelope(i, n) * 0.6)))
    return b"".join(struct.pack("<h", int(s * 32767)) for s in out)


def main():
    for table in sorted((ROOT / "data/art/sounds").glob("*.json")):
        specs = {k: v for k, v in json.loads(table.read_text()).items() if not k.startswith("_")}
        folder = ROOT / "data/resources/Sounds" / table.stem
        folder.mkdir(parents=True, exist_ok=True)
        for key, spec in specs.items():
            with wave.open(str(folder / f"{key}.wav"), "wb") as w:
                w.setnchannels(1)
                w.setsampwidth(2)
                w.setframerate(RATE)
                w.writeframes(synth(key, spec))
        (folder / "soundlist.json").write_text(json.dumps({k: "" for k in specs}, indent=2) + "\n")
        print(f"{table.stem}: {len(specs)} clips", file=sys.stderr)


if __name__ == "__main__":
    main()
