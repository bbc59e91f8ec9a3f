#!/usr/bin/env python3
"""Writes the game's pictures as SVG from small data descriptions, packs them into atlas SVGs and
lets rsvg-convert rasterise each atlas to PNG.

Usage: make_art.py THEMES_JSON OUT_DIR [--svg-only]

OUT_DIR receives:
  svg/<name>.svg        one picture each (name "s3/tile_11" is written as svg/s3/tile_11.svg)
  atlas_<group>.png     the atlases ("ui" and one per machine)
  atlas_<group>@2x.png  the same atlases drawn at twice the size, for windows of twice the pixels
                        (same packing: every region and border at twice its numbers)
  pictures.json         {"atlases": {group: file}, "pictures": {name: {"atlas", "x", "y", "w", "h",
                        "border": [left, bottom, right, top], "pivot": [x, y]}}}
  contact_sheet.png     every picture with its name, for review
"""
import concurrent.futures
import json
import math
import os
import subprocess
import sys
from xml.sax.saxutils import escape

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from bonus_art import bonus_pictures, wheel_pictures  # noqa: E402
from social_art import social_pictures  # noqa: E402
from offer_art import offer_pictures  # noqa: E402
from profile_art import profile_pictures  # noqa: E402
from friends_art import friend_faces, friends_pictures  # noqa: E402
from paint import shade, star_points  # noqa: E402
from tiles import lobby_emblem, machine_tiles  # noqa: E402

FONT = "DejaVu Sans"


def text(x, y, s, size, fill="#fff", weight="bold", stroke=None, anchor="middle"):
    st = f' stroke="{stroke}" stroke-width="{max(1, size // 12)}" paint-order="stroke"' if stroke else ""
    return (f'<text x="{x}" y="{y}" font-family="{FONT}" font-size="{size}" font-weight="{weight}" '
            f'text-anchor="{anchor}" dominant-baseline="central" fill="{fill}"{st}>{escape(s)}</text>')


def gradient(gid, top, bottom):
    return (f'<linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>')


def svg_doc(w, h, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            f'<defs>{defs}</defs>{body}</svg>')


def motif(kind, w, h, col):
    out = []
    if kind in ("petals", "dots", "stars", "flakes", "diamonds"):
        step = 90
        for y in range(0, h + step, step):
            for x in range((y // step % 2) * step // 2, w + step, step):
                if kind == "stars" or kind == "flakes":
                    out.append(f'<polygon points="{star_points(x, y, 14, 6, 5 if kind == "stars" else 6)}" fill="{col}"/>')
                elif kind == "diamonds":
                    out.append(f'<polygon points="{x},{y - 16} {x + 12},{y} {x},{y + 16} {x - 12},{y}" fill="{col}"/>')
                else:
                    out.append(f'<circle cx="{x}" cy="{y}" r="{12 if kind == "petals" else 8}" fill="{col}"/>')
    elif kind in ("waves", "stripes", "leaves", "meander"):
        for y in range(20, h, 60):
            if kind == "waves":
                d = f"M0,{y} " + " ".join(f"q30,-20 60,0 t60,0" for _ in range(w // 120 + 1))
                out.append(f'<path d="{d}" stroke="{col}" stroke-width="6" fill="none"/>')
            elif kind == "stripes":
                out.append(f'<rect x="0" y="{y}" width="{w}" height="18" fill="{col}"/>')
            elif kind == "leaves":
                for x in range((y // 60 % 2) * 50, w, 100):
                    out.append(f'<ellipse cx="{x}" cy="{y}" rx="22" ry="10" transform="rotate(-35 {x} {y})" fill="{col}"/>')
            else:
                d = f"M0,{y} " + " ".join("h20 v-20 h20 v20" for _ in range(w // 40 + 1))
                out.append(f'<path d="{d}" stroke="{col}" stroke-width="5" fill="none"/>')
    return "".join(out)


def machine_pictures(mid, theme):
    p = theme["palette"]
    pics = machine_tiles(mid, theme)
    bg = (f'<rect width="1136" height="640" fill="url(#g{mid})"/>'
          f'<g opacity="0.18">{motif(theme["motif"], 1136, 640, p[2])}</g>')
    pics[f"{mid}/bg"] = (1136, 640, bg, [0, 0, 0, 0], gradient(f"g{mid}", p[0], p[4]))
    pics[f"{mid}/reel_bg"] = (180, 480, f'<rect x="4" y="4" width="172" height="472" rx="14" fill="{p[4]}" stroke="{p[1]}" stroke-width="6" opacity="0.9"/>', [24, 24, 24, 24])
    # The reel window's backdrop (stretched over the play area): a drum lit in the middle.
    pics[f"{mid}/reel_window"] = (746, 394, f'<rect width="746" height="394" fill="url(#w{mid})"/>', [0, 0, 0, 0],
                                  f'<linearGradient id="w{mid}" x1="0" y1="0" x2="0" y2="1">'
                                  f'<stop offset="0" stop-color="{shade(p[4], -0.4)}"/><stop offset="0.18" stop-color="{shade(p[0], 0.08)}"/>'
                                  f'<stop offset="0.5" stop-color="{shade(p[0], 0.22)}"/><stop offset="0.82" stop-color="{shade(p[0], 0.08)}"/>'
                                  f'<stop offset="1" stop-color="{shade(p[4], -0.4)}"/></linearGradient>')
    # One solid band from the rounded outer edge to a square opening 18 pixels in: the reel
    # window's square corners sit under it, with no gap between band and window. Polished metal
    # in the machine's accent, studs at the corners.
    band = "M26,0 H174 A26,26 0 0 1 200,26 V174 A26,26 0 0 1 174,200 H26 A26,26 0 0 1 0,174 V26 A26,26 0 0 1 26,0 Z M18,18 V182 H182 V18 Z"
    rim = (f'<linearGradient id="f{mid}" x1="0" y1="0" x2="0.4" y2="1"><stop offset="0" stop-color="{shade(p[2], 0.6)}"/>'
           f'<stop offset="0.3" stop-color="{p[2]}"/><stop offset="0.55" stop-color="{shade(p[2], 0.4)}"/>'
           f'<stop offset="0.8" stop-color="{shade(p[2], -0.45)}"/><stop offset="1" stop-color="{shade(p[2], 0.2)}"/></linearGradient>')
    studs = "".join(f'<circle cx="{x}" cy="{y}" r="4" fill="{shade(p[2], 0.5)}" stroke="{shade(p[2], -0.6)}" stroke-width="1.5"/>'
                    for x, y in ((10, 10), (190, 10), (10, 190), (190, 190)))
    pics[f"{mid}/frame"] = (200, 200, f'<path d="{band}" fill="url(#f{mid})" fill-rule="evenodd"/>'
                                      f'<rect x="1" y="1" width="198" height="198" rx="25" fill="none" stroke="{shade(p[2], -0.65)}" stroke-width="2"/>'
                                      f'<rect x="16.5" y="16.5" width="167" height="167" rx="2" fill="none" stroke="{p[1]}" stroke-width="3"/>'
                                      + studs, [40, 40, 40, 40], rim)
    title = theme["title"]
    emblem, emblem_defs = lobby_emblem(mid, theme)
    tile = (f'<rect x="4" y="4" width="252" height="312" rx="24" fill="url(#l{mid})" stroke="{p[2]}" stroke-width="6"/>'
            f'<g opacity="0.25">{motif(theme["motif"], 260, 320, p[3])}</g>'
            f'<g transform="translate(40,46) scale(1.125)">{emblem}</g>'
            f'<rect x="16" y="238" width="228" height="60" rx="14" fill="{p[4]}" opacity="0.8"/>'
            + text(130, 268, title, 26 if len(title) < 12 else 20, fill=p[3], stroke=p[4]))
    pics[f"{mid}/lobby_tile"] = (260, 320, tile, [0, 0, 0, 0], gradient(f"l{mid}", p[1], p[0]) + emblem_defs)
    pics[f"{mid}/logo"] = (420, 90, f'<rect x="4" y="4" width="412" height="82" rx="40" fill="{p[4]}" stroke="{p[2]}" stroke-width="5"/>'
                                    + text(210, 46, title, 40 if len(title) < 12 else 32, fill=p[2], stroke=p[4]), [0, 0, 0, 0])
    return pics


def button(w, h, top, bottom, gid, label=None, size=30):
    body = (f'<rect x="3" y="3" width="{w - 6}" height="{h - 6}" rx="{min(h, w) // 3}" fill="url(#{gid})" stroke="#1b1b1b" stroke-width="4"/>'
            f'<rect x="12" y="9" width="{w - 24}" height="{h // 3}" rx="{h // 6}" fill="#fff" opacity="0.25"/>')
    if label:
        body += text(w // 2, h // 2 + 2, label, size, stroke="#1b1b1b")
    return body, gradient(gid, top, bottom)


def ui_pictures():
    pics = {}
    for name, top, bottom in (("green", "#58d68d", "#1e8449"), ("blue", "#5dade2", "#1f618d"), ("red", "#ec7063", "#922b21"),
                              ("orange", "#f8c471", "#ca6f1e"), ("grey", "#bfc9ca", "#5d6d7e"), ("purple", "#bb8fce", "#6c3483")):
        body, defs = button(200, 72, top, bottom, f"b{name}")
        pics[f"btn_{name}"] = (200, 72, body, [30, 30, 30, 30], defs)
    body, defs = button(220, 96, "#f7dc6f", "#d35400", "bspin", "SPIN", 40)
    pics["btn_spin"] = (220, 96, body, [0, 0, 0, 0], defs)
    for name, label in (("plus", "+"), ("minus", "\u2212"), ("back", "\u2190"), ("close", "\u00d7"), ("settings", "\u2699"), ("menu", "\u2261"), ("info", "i")):
        pics[f"icon_{name}"] = (72, 72, f'<circle cx="36" cy="36" r="32" fill="#2c3e50" stroke="#f4d03f" stroke-width="4"/>'
                                           + text(36, 38, label, 40), [0, 0, 0, 0])
    pics["coin"] = (64, 64, '<circle cx="32" cy="32" r="29" fill="#f1c40f" stroke="#b7950b" stroke-width="4"/>'
                               '<circle cx="32" cy="32" r="19" fill="none" stroke="#b7950b" stroke-width="3"/>' + text(32, 33, "$", 24, fill="#b7950b"), [0, 0, 0, 0])
    pics["star"] = (64, 64, f'<polygon points="{star_points(32, 34, 30, 13)}" fill="#f4d03f" stroke="#b9770e" stroke-width="3"/>', [0, 0, 0, 0])
    pics["dialog_bg"] = (240, 240, '<rect x="4" y="4" width="232" height="232" rx="30" fill="#1c2833" stroke="#f4d03f" stroke-width="6"/>'
                                   '<rect x="16" y="16" width="208" height="40" rx="14" fill="#fff" opacity="0.08"/>', [48, 48, 48, 48])
    # The marker of the player's own row or column in the VIP and offer dialogs.
    pics["marker_frame"] = (96, 96, '<rect x="4" y="4" width="88" height="88" rx="16" fill="#f4d03f" opacity="0.18" stroke="#f4d03f" stroke-width="5"/>', [24, 24, 24, 24])
    pics["panel_bg"] = (96, 96, '<rect x="2" y="2" width="92" height="92" rx="16" fill="#000" opacity="0.55"/>', [24, 24, 24, 24])
    pics["bar_bg"] = (120, 28, '<rect x="2" y="2" width="116" height="24" rx="12" fill="#17202a" stroke="#85929e" stroke-width="2"/>', [14, 0, 14, 0])
    pics["bar_fill"] = (120, 28, '<rect x="2" y="2" width="116" height="24" rx="12" fill="#2ecc71"/><rect x="8" y="5" width="104" height="6" rx="3" fill="#fff" opacity="0.35"/>', [14, 0, 14, 0])
    pics["white"] = (8, 8, '<rect width="8" height="8" fill="#fff"/>', [2, 2, 2, 2])
    pics["glow"] = (128, 128, '<circle cx="64" cy="64" r="60" fill="url(#rglow)"/>', [0, 0, 0, 0],
                       '<radialGradient id="rglow"><stop offset="0" stop-color="#fff" stop-opacity="1"/>'
                       '<stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>')
    pics["particle"] = (32, 32, f'<polygon points="{star_points(16, 16, 15, 5, 4)}" fill="#fff"/>', [0, 0, 0, 0])
    pics["line_cap"] = (32, 32, '<circle cx="16" cy="16" r="14" fill="#fff"/>', [0, 0, 0, 0])
    pics["lobby_bg"] = (1136, 640, '<rect width="1136" height="640" fill="url(#glob)"/>'
                                      f'<g opacity="0.12">{motif("diamonds", 1136, 640, "#f4d03f")}</g>', [0, 0, 0, 0],
                           gradient("glob", "#1a237e", "#0b0f2e"))
    pics["loading_bg"] = (1136, 640, '<rect width="1136" height="640" fill="url(#gload)"/>'
                                        f'<g opacity="0.15">{motif("stars", 1136, 640, "#f9e79f")}</g>'
                                        + text(568, 250, "MARZELLE", 110, fill="#f4d03f", stroke="#4a235a")
                                        + text(568, 345, "SLOTS", 64, fill="#fdfefe", stroke="#4a235a"), [0, 0, 0, 0],
                             gradient("gload", "#4a235a", "#120a1f"))
    pics["lobby_coming_soon"] = (260, 320, '<rect x="4" y="4" width="252" height="312" rx="24" fill="#2c3e50" stroke="#85929e" stroke-width="6" stroke-dasharray="18 10"/>'
                                              + text(130, 150, "COMING", 34, fill="#aab7b8") + text(130, 195, "SOON", 34, fill="#aab7b8"), [0, 0, 0, 0])
    pics["lobby_promo"] = (260, 320, '<rect x="4" y="4" width="252" height="312" rx="24" fill="url(#gpromo)" stroke="#f4d03f" stroke-width="6"/>'
                                        + text(130, 140, "SPECIAL", 36, stroke="#7b241c") + text(130, 190, "OFFER", 36, stroke="#7b241c"), [0, 0, 0, 0],
                              gradient("gpromo", "#e74c3c", "#7b241c"))
    pics["loading"] = (64, 64, '<circle cx="32" cy="32" r="26" fill="none" stroke="#5d6d7e" stroke-width="8"/>'
                               '<path d="M32,6 A26,26 0 0 1 58,32" fill="none" stroke="#f4d03f" stroke-width="8" stroke-linecap="round"/>', [0, 0, 0, 0])
    pics["lobby_header"] = (96, 64, '<rect x="0" y="0" width="96" height="64" fill="#0b0f2e" opacity="0.85"/>'
                                    '<rect x="0" y="60" width="96" height="4" fill="#f4d03f"/>', [8, 8, 8, 8])
    pics["lock"] = (64, 64, '<rect x="12" y="28" width="40" height="30" rx="6" fill="#f4d03f" stroke="#7e5109" stroke-width="3"/>'
                               '<path d="M20,28 V20 A12,12 0 0 1 44,20 V28" stroke="#7e5109" stroke-width="6" fill="none"/>', [0, 0, 0, 0])
    # The coin shop: a card per pack (plain, hot, best choice), its badges and a coin pile.
    for n, (top, bottom, edge) in enumerate((("#2e4053", "#17202a", "#85929e"), ("#a93226", "#4a0f0a", "#f5b041"),
                                             ("#7d3c98", "#2e0f3d", "#f4d03f")), start=1):
        pics[f"shangpingbg{n}"] = (170, 300, f'<rect x="4" y="4" width="162" height="292" rx="22" fill="url(#gsp{n})" stroke="{edge}" stroke-width="5"/>'
                                             '<rect x="16" y="14" width="138" height="60" rx="16" fill="#fff" opacity="0.08"/>', [40, 40, 40, 40],
                                   gradient(f"gsp{n}", top, bottom))
    for n, (label, col) in enumerate((("HOT", "#e74c3c"), ("BEST", "#8e44ad")), start=1):
        pics[f"tejia{n}"] = (96, 48, f'<rect x="3" y="3" width="90" height="42" rx="21" fill="{col}" stroke="#f4d03f" stroke-width="4"/>'
                                     + text(48, 25, label, 22, stroke="#1b1b1b"), [0, 0, 0, 0])
    pics["shop_coins"] = (120, 90, "".join(f'<ellipse cx="{30 + 30 * (k % 3)}" cy="{70 - 14 * (k // 3)}" rx="24" ry="12" fill="#f1c40f" stroke="#b7950b" stroke-width="3"/>'
                                            for k in range(6)) + text(60, 30, "$", 26, fill="#b7950b"), [0, 0, 0, 0])
    pics["download"] = (64, 64, '<circle cx="32" cy="32" r="29" fill="#2980b9" stroke="#fff" stroke-width="3"/>'
                                   '<path d="M32,14 V40 M20,30 L32,42 L44,30 M18,48 H46" stroke="#fff" stroke-width="6" fill="none" stroke-linecap="round"/>', [0, 0, 0, 0])
    pics["banner_bigwin"] = (600, 200, '<rect x="6" y="30" width="588" height="140" rx="40" fill="url(#gbig)" stroke="#f4d03f" stroke-width="8"/>'
                                          + text(300, 100, "BIG WIN", 84, fill="#f4d03f", stroke="#641e16"), [0, 0, 0, 0],
                                gradient("gbig", "#cb4335", "#641e16"))
    # The other celebration banners, in the big-win banner's frame.
    for name, label, top, bottom, ink, size in (("banner_5ofakind", "5 OF A KIND", "#1f618d", "#0b2f4a", "#aed6f1", 64),
                                                ("banner_megawin", "MEGA WIN", "#7d3c98", "#2e0f3b", "#f5b7f1", 84),
                                                ("banner_jackpot", "JACKPOT", "#b7950b", "#4d3d02", "#fff3b0", 84),
                                                ("banner_freespins", "FREE SPINS", "#1e8449", "#0b3b1f", "#abebc6", 72)):
        gid = "g" + name[7:]
        pics[name] = (600, 200, f'<rect x="6" y="30" width="588" height="140" rx="40" fill="url(#{gid})" stroke="{ink}" stroke-width="8"/>'
                                + text(300, 100 + (84 - size) // 3, label, size, fill=ink, stroke=bottom), [0, 0, 0, 0],
                      gradient(gid, top, bottom))
    # Pay-line end caps, one per line colour: a bead with a bright rim.
    for name, col in (("Yellow", "#f4d03f"), ("Red", "#e74c3c"), ("Pink", "#ff79c6"), ("Green", "#2ecc71"), ("Blue", "#3498db")):
        pics[f"Games/RuzavEzirud/line/GFX_LineEnd_{name}"] = (32, 32, f'<circle cx="16" cy="16" r="14" fill="{col}" stroke="#fff" stroke-width="3"/>', [0, 0, 0, 0])
    pics["placeholder"] = (64, 64, '<rect x="2" y="2" width="60" height="60" fill="#ff00ff" stroke="#000" stroke-width="4"/>'
                                      '<path d="M2,2 L62,62 M62,2 L2,62" stroke="#000" stroke-width="4"/>', [0, 0, 0, 0])
    # The table, chat and notice pieces.
    pics["btn_close"] = (72, 72, pics["icon_close"][2], [0, 0, 0, 0])
    body, defs = button(96, 72, "#5dade2", "#1f618d", "bchat", "\u2026", 36)
    pics["btn_chat"] = (96, 72, body, [0, 0, 0, 0], defs)
    pics["seat_frame"] = (120, 150, '<rect x="4" y="4" width="112" height="142" rx="16" fill="#1c2833" stroke="#d4ac0d" stroke-width="5"/>', [24, 24, 24, 24])
    pics["avatar_default"] = (96, 96, '<circle cx="48" cy="48" r="45" fill="#5d6d7e"/><circle cx="48" cy="38" r="18" fill="#d5dbdb"/>'
                                      '<path d="M16,84 Q48,48 80,84Z" fill="#d5dbdb"/>', [0, 0, 0, 0])
    pics["Lobby/PersonInfo/pic1"] = (96, 96, '<rect width="96" height="96" rx="12" fill="#2874a6"/><circle cx="48" cy="38" r="18" fill="#f5cba7"/>'
                                             '<path d="M16,92 Q48,50 80,92Z" fill="#f5cba7"/>', [0, 0, 0, 0])
    for name, fill, op in (("toast_bg", "#000", 0.7), ("broadcast_bg", "#4a235a", 0.85), ("phrase_panel", "#1b2631", 0.92),
                           ("detail_bg", "#1c2833", 0.95), ("phrase_item", "#2e4053", 1)):
        pics[name] = (96, 64, f'<rect x="2" y="2" width="92" height="60" rx="14" fill="{fill}" opacity="{op}" stroke="#85929e" stroke-width="2"/>', [20, 20, 20, 20])
    pics["bubble_left"] = (96, 64, '<path d="M14,2 H92 V54 H24 L6,62 L14,46Z" fill="#fdfefe" stroke="#5d6d7e" stroke-width="2"/>', [24, 16, 16, 16])
    pics["bubble_right"] = (96, 64, '<path d="M82,2 H4 V54 H72 L90,62 L82,46Z" fill="#d6eaf8" stroke="#5d6d7e" stroke-width="2"/>', [16, 16, 24, 16])
    return pics


def reward_pictures(pal):
    """The lobby rewards: the bonus wheel, the online-bonus boxes, VIP badges and the seven-day tiles."""
    pics = {}
    prizes = pal["wheel_prizes"]
    cols = pal["wheel_colors"]
    r, c = 250, 256
    body = f'<circle cx="{c}" cy="{c}" r="{r + 4}" fill="{pal["rim"]}"/>'
    # Sector i spans 20 i to 20 i + 20 degrees, counted clockwise from the pointer at the top.
    for i, prize in enumerate(prizes):
        a0, a1 = math.radians(-90 + 20 * i), math.radians(-90 + 20 * (i + 1))
        x0, y0 = c + r * math.cos(a0), c + r * math.sin(a0)
        x1, y1 = c + r * math.cos(a1), c + r * math.sin(a1)
        body += (f'<path d="M{c},{c} L{x0:.1f},{y0:.1f} A{r},{r} 0 0 1 {x1:.1f},{y1:.1f}Z" fill="{cols[i % len(cols)]}" '
                 f'stroke="{pal["rim"]}" stroke-width="3"/>')
        mid = -90 + 20 * i + 10
        tx, ty = c + 0.72 * r * math.cos(math.radians(mid)), c + 0.72 * r * math.sin(math.radians(mid))
        body += (f'<g transform="rotate({mid + 90:.1f} {tx:.1f} {ty:.1f})">' +
                 text(round(tx), round(ty), f"{prize:,}", 26 if prize < 1000 else 19, stroke="#1b1b1b") + '</g>')
    body += f'<circle cx="{c}" cy="{c}" r="46" fill="{pal["hub"]}" stroke="{pal["rim"]}" stroke-width="6"/>'
    pics["wheel_disc"] = (512, 512, body, [0, 0, 0, 0])
    pics["wheel_pointer"] = (64, 96, f'<polygon points="6,6 58,6 32,90" fill="{pal["hub"]}" stroke="#1b1b1b" stroke-width="4"/>', [0, 0, 0, 0])
    pics["wheel_bg"] = (1136, 640, '<rect width="1136" height="640" fill="url(#gwheel)"/>'
                                   f'<g opacity="0.12">{motif("stars", 1136, 640, pal["hub"])}</g>', [0, 0, 0, 0],
                        gradient("gwheel", pal["bg_top"], pal["bg_bottom"]))
    # The treasure box fills from an empty chest (stage 0) to an overflowing one (stage 3).
    for stage in range(4):
        coins = "".join(f'<circle cx="{40 + 20 * k}" cy="{62 - 8 * (k % 2)}" r="11" fill="#f1c40f" stroke="#b7950b" stroke-width="3"/>'
                        for k in range(2 * stage + (1 if stage else 0)) if 40 + 20 * k <= 120)
        body = (coins + '<rect x="20" y="60" width="120" height="70" rx="10" fill="#935116" stroke="#4d2600" stroke-width="5"/>'
                '<rect x="20" y="84" width="120" height="10" fill="#f4d03f"/>' + text(80, 112, str(stage + 1), 28, stroke="#4d2600"))
        pics[f"OnlineBonus{stage + 1}"] = (160, 140, body, [0, 0, 0, 0])
    for level in range(6):
        col = pal["vip_colors"][level]
        pics[f"vip{level}a"] = (96, 96, f'<polygon points="{star_points(48, 50, 44, 22, 6)}" fill="{col}" stroke="#1b1b1b" stroke-width="3"/>'
                                        + text(48, 52, f"V{level}", 26, stroke="#1b1b1b"), [0, 0, 0, 0])
    # The machine bar's lit VIP badge.
    pics["l_vip"] = (96, 96, f'<polygon points="{star_points(48, 50, 44, 22, 6)}" fill="#f4d03f" stroke="#7d6608" stroke-width="4"/>'
                             + text(48, 52, "VIP", 22, stroke="#7d6608"), [0, 0, 0, 0])
    pics["daily_tile"] = (140, 180, f'<rect x="4" y="4" width="132" height="172" rx="18" fill="{pal["tile"]}" stroke="{pal["hub"]}" stroke-width="5"/>'
                                    '<circle cx="70" cy="80" r="34" fill="#f1c40f" stroke="#b7950b" stroke-width="5"/>'
                                    + text(70, 82, "$", 36, fill="#b7950b"), [0, 0, 0, 0])
    pics["daily_glow"] = (200, 200, f'<polygon points="{star_points(100, 100, 98, 40, 12)}" fill="{pal["hub"]}" opacity="0.55"/>', [0, 0, 0, 0])
    pics["daily_glow_dim"] = (200, 200, f'<polygon points="{star_points(100, 100, 98, 40, 12)}" fill="#85929e" opacity="0.35"/>', [0, 0, 0, 0])
    pics["daily_collected"] = (140, 60, '<rect x="4" y="4" width="132" height="52" rx="10" fill="none" stroke="#e74c3c" stroke-width="6"/>'
                                        + text(70, 31, "COLLECTED", 20, fill="#e74c3c"), [0, 0, 0, 0])
    pics["daily_bg"] = (1136, 640, '<rect width="1136" height="640" fill="url(#gdaily)"/>'
                                   f'<g opacity="0.12">{motif("diamonds", 1136, 640, pal["hub"])}</g>', [0, 0, 0, 0],
                        gradient("gdaily", pal["bg_top"], pal["bg_bottom"]))
    return pics


def pack(pics, width=2048, pad=2):
    """Shelf packing, tallest first; returns {name: (x, y)} and the atlas height."""
    order = sorted(pics, key=lambda n: (-pics[n][1], n))
    x = y = shelf = 0
    at = {}
    for n in order:
        w, h = pics[n][0], pics[n][1]
        if x + w + pad > width:
            x, y, shelf = 0, y + shelf + pad, 0
        at[n] = (x, y)
        x += w + pad
        shelf = max(shelf, h)
    return at, y + shelf


def run(themes_path, out, svg_only):
    themes = json.load(open(themes_path))
    groups = {"ui": ui_pictures()}
    if "rewards" in themes:
        groups["rewards"] = reward_pictures(themes["rewards"])
    groups["bonus"] = bonus_pictures()
    groups["wheels"] = wheel_pictures()
    groups["social"] = social_pictures()
    groups["social"].update(friends_pictures())
    groups["profile"] = profile_pictures()
    groups["offers"] = offer_pictures()
    for mid, theme in themes["machines"].items():
        groups[mid] = machine_pictures(mid, theme)
    index = {"atlases": {}, "pictures": {}}
    os.makedirs(out, exist_ok=True)
    jobs = []  # the rasterisations, run side by side at the end
    for group, pics in groups.items():
        at, height = pack(pics)
        parts, defs_all = [], []
        for name, spec in pics.items():
            w, h, body, border = spec[:4]
            defs = spec[4] if len(spec) > 4 else ""
            path = os.path.join(out, "svg", name + ".svg")
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w") as f:
                f.write(svg_doc(w, h, body, defs))
            x, y = at[name]
            defs_all.append(defs)
            parts.append(f'<svg x="{x}" y="{y}" width="{w}" height="{h}" viewBox="0 0 {w} {h}" overflow="hidden">{body}</svg>')
            pivot = spec[5] if len(spec) > 5 else [0.5, 0.5]
            index["pictures"][name] = {"atlas": group, "x": x, "y": y, "w": w, "h": h, "border": border, "pivot": pivot}
        atlas_svg = os.path.join(out, f"atlas_{group}.svg")
        with open(atlas_svg, "w") as f:
            f.write(svg_doc(2048, height, "".join(parts), "".join(defs_all)))
        index["atlases"][group] = f"atlas_{group}.png"
        if not svg_only:
            jobs.append(["rsvg-convert", "-o", os.path.join(out, f"atlas_{group}.png"), atlas_svg])
            jobs.append(["rsvg-convert", "--zoom", "2", "-o", os.path.join(out, f"atlas_{group}@2x.png"), atlas_svg])
    # The lobby names a machine's tile picture by its number ("003_x" small, "003_d" big): the
    # same region as the machine's own "sN/lobby_tile".
    for mid in themes["machines"]:
        for suffix in ("x", "d"):
            index["pictures"][f"{int(mid[1:]):03d}_{suffix}"] = dict(index["pictures"][f"{mid}/lobby_tile"])
    # The local friends' pictures, single files that the game server hands out as downloads.
    os.makedirs(os.path.join(out, "face"), exist_ok=True)
    for name, (w, h, body) in friend_faces().items():
        face_svg = os.path.join(out, "svg", "face", name + ".svg")
        os.makedirs(os.path.dirname(face_svg), exist_ok=True)
        with open(face_svg, "w") as f:
            f.write(svg_doc(w, h, body, ""))
        if not svg_only:
            jobs.append(["rsvg-convert", "-o", os.path.join(out, "face", name + ".png"), face_svg])
    write_contact_sheet(groups, out, svg_only, jobs)
    rasterise(jobs)
    with open(os.path.join(out, "pictures.json"), "w") as f:
        json.dump(index, f, indent=1, sort_keys=True)


def rasterise(jobs, workers=4):
    """Runs rsvg-convert on every atlas at once (a few at a time); any failure stops the build."""
    with concurrent.futures.ThreadPoolExecutor(workers) as pool:
        for result in pool.map(lambda cmd: subprocess.run(cmd, check=True), jobs):
            pass


def write_contact_sheet(groups, out, svg_only, jobs):
    cell, cols = 180, 12
    names = [n for g in groups.values() for n in g]
    rows = (len(names) + cols - 1) // cols
    parts = []
    defs_all = []
    for i, name in enumerate(names):
        spec = next(g[name] for g in groups.values() if name in g)
        w, h, body = spec[:3]
        defs_all.append(spec[4] if len(spec) > 4 else "")
        x, y = (i % cols) * cell, (i // cols) * cell
        scale = min(150 / w, 140 / h)
        parts.append(f'<svg x="{x + (cell - w * scale) / 2:.0f}" y="{y + 4}" width="{w * scale:.0f}" height="{h * scale:.0f}" '
                     f'viewBox="0 0 {w} {h}">{body}</svg>' + text(x + cell // 2, y + 162, name, 13, fill="#fff", weight="normal"))
    sheet = os.path.join(out, "contact_sheet.svg")
    with open(sheet, "w") as f:
        f.write(svg_doc(cols * cell, rows * cell, f'<rect width="100%" height="100%" fill="#333"/>' + "".join(parts), "".join(defs_all)))
    if not svg_only:
        jobs.append(["rsvg-convert", "-o", os.path.join(out, "contact_sheet.png"), sheet])


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit("usage: make_art.py THEMES_JSON OUT_DIR [--svg-only]")
    run(sys.argv[1], sys.argv[2], "--svg-only" in sys.argv[3:])
