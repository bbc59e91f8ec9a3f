"""The pieces the scene and template generators build their JSON from: objects, sprites, labels,
references, and the file writer, so every generated file has one layout and one format."""
import json
import os


def obj(name, pos=None, comps=None, children=None, active=True, scale=None):
    o = {"name": name}
    if pos is not None:
        o["position"] = pos
    if scale is not None:
        o["scale"] = scale
    if not active:
        o["active"] = False
    if comps:
        o["components"] = comps
    if children:
        o["children"] = children
    return o


def sprite(name, w, h, depth, kind=None, color=None):
    s = {"spriteName": name, "width": w, "height": h, "depth": depth}
    if kind:
        s["type"] = kind
    if color:
        s["color"] = color
    return {"type": "UISprite", "settings": s}


# A colour is written without its "#".
def label(text, size, w, h, depth, color=None):
    s = {"text": text, "fontSize": size, "width": w, "height": h, "depth": depth}
    if color:
        s["color"] = color.lstrip("#")
    return {"type": "UILabel", "settings": s}


def ref(path):
    return {"ref": path}


def write_json(path, tree):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(tree, f, indent=1)
        f.write("\n")
