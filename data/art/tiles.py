"""A machine's tile pictures (tile_00 upwards): the eight paying symbols on the machine's backdrop,
the jackpot, scatter, bonus and wild tiles with their words on banners, the overlays drawn above
tiles 7, 8, 9 and 11, the bonus games' variants, and the machine's own bonus tiles and tall wilds
(see README.md for the numbering). Entries are (width, height, svg body, nine-slice border, defs
[, pivot]), as make_art.py packs them."""
import math

from paint import Painter, shade, star_points, text
from symbols import KINDS, brilliant, rose

TILE = 160
# The diamond arena's cells are 0.276 units apart and its tiles 0.26 units tall
# (scripts/make_machine_scenes.py): a cell is this many pixels of a tile picture.
DIAMOND_CELL = round(TILE * 0.276 / 0.26)

WILD_RIBBON, SCATTER_RIBBON, BONUS_RIBBON, JACKPOT_RIBBON = "#8e24aa", "#2e7d32", "#c62828", "#f9a825"


def _ribbon_colour(p):
    """The machine's frame colour for its wild banner, deepened where it is light, unless it is too
    pale to carry light ink at all."""
    r, g, b = (int(p[1][i:i + 2], 16) for i in (1, 3, 5))
    lum = 0.3 * r + 0.59 * g + 0.11 * b
    return p[1] if lum < 120 else shade(p[1], -0.35) if lum < 190 else WILD_RIBBON


def backdrop(P, p, centre=None, edge=None, rim=None, h=TILE):
    centre = centre or shade(p[0], 0.28)
    edge = edge or shade(p[4], 0.05)
    rim = rim or p[2]
    fill = P.rad([(0, centre), (0.65, shade(p[0], 0.02)), (1, edge)], 0.5, 0.42, 0.75)
    ring = P.lin([(0, shade(rim, 0.55)), (0.5, rim), (1, shade(rim, -0.5))])
    return (f'<rect x="3" y="3" width="154" height="{h - 6}" rx="16" fill="{fill}" stroke="{ring}" stroke-width="4"/>'
            f'<rect x="8" y="8" width="144" height="{h - 16}" rx="12" fill="none" stroke="#fff" stroke-opacity="0.14" stroke-width="2"/>')


def rays(P, col, op=0.35, cx=80, cy=80, n=14):
    clip = P._id()
    P.defs.append(f'<clipPath id="{clip}"><rect x="5" y="5" width="150" height="150" rx="14"/></clipPath>')
    s = ""
    for i in range(n):
        a0, a1 = math.radians(i * 360 / n), math.radians((i + 0.5) * 360 / n)
        s += (f'<polygon points="{cx},{cy} {cx + 130 * math.cos(a0):.1f},{cy + 130 * math.sin(a0):.1f} '
              f'{cx + 130 * math.cos(a1):.1f},{cy + 130 * math.sin(a1):.1f}"/>')
    return f'<g clip-path="url(#{clip})" fill="{col}" opacity="{op}">{s}</g>'


def symbol(P, kind, colour, scale=1.0, at=(80, 80)):
    body = KINDS[kind](P, colour)
    if scale != 1.0 or at != (80, 80):
        body = f'<g transform="translate({at[0]},{at[1]}) scale({scale}) translate(-80,-80)">{body}</g>'
    return f'<g filter="{P.shadow()}">{body}</g>'


def gift(P, c="#1e88e5", band="#f4c430"):
    o = shade(c, -0.6)
    ob = shade(band, -0.55)
    return (f'<rect x="30" y="70" width="100" height="70" rx="6" fill="{P.solid(c)}" stroke="{o}" stroke-width="4"/>'
            f'<rect x="24" y="52" width="112" height="24" rx="5" fill="{P.solid(shade(c, 0.15))}" stroke="{o}" stroke-width="4"/>'
            f'<rect x="71" y="52" width="18" height="88" fill="{P.metal(band)}" stroke="{ob}" stroke-width="2.5"/>'
            f'<path d="M80,52 C60,20 30,30 46,50Z M80,52 C100,20 130,30 114,50Z" fill="{P.solid(band)}" stroke="{ob}" stroke-width="3" stroke-linejoin="round"/>'
            f'<circle cx="80" cy="50" r="8" fill="{P.ball(band)}" stroke="{ob}" stroke-width="2.5"/>'
            f'<polygon points="{star_points(44, 96, 6, 2, 4)}" fill="#fff" opacity="0.7"/>')


def coin_pile(P, gold="#f4c430"):
    o = shade(gold, -0.6)
    s = ""
    for x, y in ((40, 122), (62, 126), (86, 126), (110, 124), (52, 108), (76, 110), (100, 108), (64, 94), (90, 94), (78, 80)):
        s += (f'<ellipse cx="{x}" cy="{y + 4}" rx="20" ry="8" fill="{shade(gold, -0.4)}" stroke="{o}" stroke-width="2"/>'
              f'<ellipse cx="{x}" cy="{y}" rx="20" ry="8" fill="{P.metal(gold)}" stroke="{o}" stroke-width="2"/>'
              f'<ellipse cx="{x}" cy="{y}" rx="12" ry="4" fill="none" stroke="{shade(gold, -0.3)}" stroke-width="1.5"/>')
    s += (f'<circle cx="80" cy="50" r="26" fill="{P.metal(gold)}" stroke="{o}" stroke-width="3"/>'
          f'<circle cx="80" cy="50" r="19" fill="none" stroke="{shade(gold, -0.35)}" stroke-width="2"/>'
          + text(80, 51, "$", 28, fill=shade(gold, -0.45)))
    return s


def money_bag(P, c="#8d6e63"):
    o = shade(c, -0.6)
    return (f'<path d="M60,40 Q80,52 100,40 L92,58 Q136,80 130,118 Q126,144 80,144 Q34,144 30,118 Q24,80 68,58Z" fill="{P.solid(c)}" stroke="{o}" stroke-width="4" stroke-linejoin="round"/>'
            f'<path d="M64,58 Q80,66 96,58" stroke="#f4c430" stroke-width="6" fill="none" stroke-linecap="round"/>'
            f'<path d="M60,40 L52,26 Q66,32 80,26 Q94,32 108,26 L100,40Z" fill="{P.solid(c)}" stroke="{o}" stroke-width="3" stroke-linejoin="round"/>'
            + text(80, 106, "$", 48, fill=P.metal("#f4c430"), stroke=o, sw=3))


def gold_pot(P, c="#37474f"):
    return (coin_pile(P) .replace('cy="50"', 'cy="46"')
            + f'<path d="M26,92 Q22,144 80,146 Q138,144 134,92Z" fill="{P.rad([(0, shade(c, 0.4)), (1, shade(c, -0.6))], 0.35, 0.3, 0.8)}" stroke="#111" stroke-width="4"/>'
            f'<rect x="20" y="84" width="120" height="16" rx="8" fill="{P.metal(c)}" stroke="#111" stroke-width="3"/>')


def _word_tile(name, p, emblem, word, ribbon, ink, ray_col, centre, edge, rim):
    P = Painter(name)
    body = backdrop(P, p, centre, edge, rim) + rays(P, ray_col, 0.28) + f'<g filter="{P.shadow()}">{emblem(P)}</g>'
    body += P.ribbon(126, word, ribbon, ink, w=132, h=32)
    return (TILE, TILE, body, [0, 0, 0, 0], "".join(P.defs))


def wild_tile(name, p, x2=False):
    P = Painter(name)
    gold = "#f4c430"
    burst = (f'<polygon points="{star_points(80, 72, 66, 44, 12)}" fill="{P.metal(gold)}" stroke="{shade(gold, -0.6)}" stroke-width="3"/>'
             f'<circle cx="80" cy="72" r="40" fill="{P.ball(_ribbon_colour(p))}" stroke="{shade(gold, -0.6)}" stroke-width="3"/>'
             f'<polygon points="{star_points(80, 72, 26, 11)}" fill="{P.solid("#fff8e1")}" stroke="{shade(gold, -0.5)}" stroke-width="2"/>')
    body = (backdrop(P, p, shade(p[2], -0.1), shade(p[4], 0), gold) + rays(P, shade(p[2], 0.4), 0.35, 80, 72)
            + f'<g filter="{P.shadow()}">{burst}</g>' + P.ribbon(112, "WILD", _ribbon_colour(p), "#ffe082", w=146, h=44, size=38))
    if x2:
        body += (f'<circle cx="128" cy="32" r="24" fill="{P.ball("#e53935")}" stroke="#fff" stroke-width="3"/>'
                 + text(128, 32, "x2", 24, stroke="#7f0000", sw=3))
    return (TILE, TILE, body, [0, 0, 0, 0], "".join(P.defs))


def overlay(name, col):
    """Drawn above a tile: a glowing rim and four sparkles, clear in the middle."""
    P = Painter(name)
    body = (f'<rect x="6" y="6" width="148" height="148" rx="16" fill="none" stroke="{col}" stroke-width="6" filter="{P.glow(col, 4)}"/>'
            f'<rect x="6" y="6" width="148" height="148" rx="16" fill="none" stroke="#fff" stroke-width="2" opacity="0.8"/>')
    for x, y in ((14, 14), (146, 14), (14, 146), (146, 146)):
        body += f'<polygon points="{star_points(x, y, 13, 3, 4)}" fill="#fff"/><circle cx="{x}" cy="{y}" r="4" fill="{col}"/>'
    return (TILE, TILE, body, [0, 0, 0, 0], "".join(P.defs))


def letter_tile(name, p, glyph, col):
    """A marquee sign carrying one letter, bulbs around its edge."""
    P = Painter(name)
    body = backdrop(P, p, shade(col, 0.1), shade(col, -0.6), "#f4c430")
    for i in range(16):
        t = i / 16
        if t < 0.25:
            x, y = 16 + 128 * t / 0.25, 16
        elif t < 0.5:
            x, y = 144, 16 + 128 * (t - 0.25) / 0.25
        elif t < 0.75:
            x, y = 144 - 128 * (t - 0.5) / 0.25, 144
        else:
            x, y = 16, 144 - 128 * (t - 0.75) / 0.25
        body += f'<circle cx="{x:.0f}" cy="{y:.0f}" r="5" fill="{P.ball("#fff59d")}" stroke="#8d6e00" stroke-width="1"/>'
    body += (f'<g filter="{P.shadow()}">' + text(80, 88, glyph, 92, fill=P.metal("#f4c430"), stroke="#4e2600", sw=5) + '</g>')
    return (TILE, TILE, body, [0, 0, 0, 0], "".join(P.defs))


def rose_tile(name, p, word, col):
    P = Painter(name)
    body = (backdrop(P, p) + f'<g filter="{P.shadow()}"><g transform="translate(80,66) scale(0.82) translate(-80,-80)">{rose(P, col)}</g></g>'
            + P.ribbon(128, word, col, "#fff", w=120, h=30))
    return (TILE, TILE, body, [0, 0, 0, 0], "".join(P.defs))


def _face(P, cx, cy, skin, lips):
    return (f'<ellipse cx="{cx}" cy="{cy}" rx="30" ry="36" fill="{P.rad([(0, shade(skin, 0.3)), (1, shade(skin, -0.15))], 0.45, 0.4, 0.7)}" stroke="{shade(skin, -0.5)}" stroke-width="2.5"/>'
            f'<ellipse cx="{cx - 11}" cy="{cy - 2}" rx="5" ry="4" fill="#fff"/><ellipse cx="{cx + 11}" cy="{cy - 2}" rx="5" ry="4" fill="#fff"/>'
            f'<circle cx="{cx - 11}" cy="{cy - 2}" r="3" fill="#3e2723"/><circle cx="{cx + 11}" cy="{cy - 2}" r="3" fill="#3e2723"/>'
            f'<path d="M{cx - 18},{cy - 11} Q{cx - 11},{cy - 15} {cx - 5},{cy - 11} M{cx + 5},{cy - 11} Q{cx + 11},{cy - 15} {cx + 18},{cy - 11}" stroke="#3e2723" stroke-width="2.5" fill="none"/>'
            f'<path d="M{cx},{cy + 2} Q{cx - 3},{cy + 10} {cx + 2},{cy + 12}" stroke="{shade(skin, -0.35)}" stroke-width="2" fill="none"/>'
            f'<path d="M{cx - 9},{cy + 20} Q{cx},{cy + 27} {cx + 9},{cy + 20} Q{cx},{cy + 22} {cx - 9},{cy + 20}Z" fill="{lips}" stroke="{shade(lips, -0.4)}" stroke-width="1.5"/>'
            f'<ellipse cx="{cx - 19}" cy="{cy + 10}" rx="6" ry="4" fill="#ef9a9a" opacity="0.5"/><ellipse cx="{cx + 19}" cy="{cy + 10}" rx="6" ry="4" fill="#ef9a9a" opacity="0.5"/>')


def tall_wild(name, p, figure):
    """A wild four cells tall, its pivot in the middle of its top cell, so that a tile carrying it
    covers itself and the three cells below: a figure in evening dress over the word WILD."""
    P = Painter(name)
    h = TILE + 3 * DIAMOND_CELL
    gold = "#f4c430"
    skin = "#f1c27d"
    body = backdrop(P, p, shade(p[1], 0.15), shade(p[4], 0), gold, h)
    body += f'<ellipse cx="80" cy="200" rx="90" ry="240" fill="{P.rad([(0, "#fff", 0.45), (1, "#fff", 0)])}"/>'
    for i in range(9):
        x, y = 24 + (i * 53) % 112, 40 + i * 64
        body += f'<polygon points="{star_points(x, y, 7, 2, 4)}" fill="#fff" opacity="0.6"/>'
    fig = ""
    if figure == "woman":
        hair = "#5d2a0c"
        dress = "#d81b60"
        fig += (f'<path d="M40,120 Q34,40 80,40 Q126,40 120,120 Q124,200 108,230 H52 Q36,200 40,120Z" fill="{P.solid(hair, 0.3, 0.4)}" stroke="#2b1106" stroke-width="3"/>'
                f'<rect x="70" y="150" width="20" height="30" fill="{skin}"/>'
                f'<path d="M42,186 Q80,170 118,186 L124,220 Q130,330 100,330 H60 Q30,330 36,220Z" fill="{skin}" stroke="{shade(skin, -0.5)}" stroke-width="2"/>'
                f'<path d="M42,196 Q26,260 30,330 Q34,352 44,334 Q42,270 56,214Z M118,196 Q134,260 130,330 Q126,352 116,334 Q118,270 104,214Z" fill="{skin}" stroke="{shade(skin, -0.5)}" stroke-width="2"/>'
                f'<path d="M48,214 Q80,236 112,214 L116,300 Q150,470 150,{h - 110} H10 Q10,470 44,300Z" fill="{P.lin([(0, shade(dress, 0.35)), (0.5, dress), (1, shade(dress, -0.5))], 0, 0, 1, 1)}" stroke="{shade(dress, -0.6)}" stroke-width="3" stroke-linejoin="round"/>'
                f'<path d="M80,300 Q70,420 56,{h - 112} M80,300 Q96,420 112,{h - 112}" stroke="{shade(dress, -0.35)}" stroke-width="3" fill="none"/>'
                f'<path d="M46,290 Q80,306 114,290" stroke="{gold}" stroke-width="6" fill="none"/>'
                + "".join(f'<circle cx="{80 + 22 * math.cos(math.radians(a)):.1f}" cy="{176 + 14 * math.sin(math.radians(a)):.1f}" r="4" fill="{P.ball("#ffffff")}"/>' for a in range(20, 170, 15))
                + _face(P, 80, 112, skin, "#c2185b")
                + f'<path d="M50,104 Q52,66 80,64 Q110,64 112,104 Q104,80 86,78 Q66,84 50,104Z" fill="{P.solid(hair, 0.3, 0.4)}" stroke="#2b1106" stroke-width="2"/>'
                f'<g transform="translate(112,86) scale(0.28) translate(-80,-80)">{rose(P, "#e53935")}</g>')
    else:
        hair = "#2b1d14"
        suit = "#263238"
        fig += (f'<rect x="70" y="146" width="20" height="30" fill="{skin}"/>'
                f'<path d="M24,206 Q28,180 80,172 Q132,180 136,206 L142,400 H18Z" fill="{P.lin([(0, shade(suit, 0.35)), (1, shade(suit, -0.4))], 0, 0, 1, 1)}" stroke="#000" stroke-width="3" stroke-linejoin="round"/>'
                f'<circle cx="22" cy="404" r="11" fill="{skin}" stroke="{shade(skin, -0.5)}" stroke-width="2"/><circle cx="138" cy="404" r="11" fill="{skin}" stroke="{shade(skin, -0.5)}" stroke-width="2"/>'
                f'<path d="M24,206 Q10,300 12,398 H34 L40,240Z M136,206 Q150,300 148,398 H126 L120,240Z" fill="{shade(suit, -0.15)}" stroke="#000" stroke-width="3" stroke-linejoin="round"/>'
                f'<path d="M62,176 L80,300 L98,176Z" fill="#fafafa" stroke="#9e9e9e" stroke-width="2"/>'
                f'<path d="M62,176 L80,250 L52,230Z M98,176 L80,250 L108,230Z" fill="{shade(suit, -0.3)}" stroke="#000" stroke-width="2"/>'
                f'<path d="M66,184 L80,192 L66,200Z M94,184 L80,192 L94,200Z" fill="{P.solid("#c62828")}" stroke="#4a0000" stroke-width="2"/>'
                f'<circle cx="80" cy="192" r="4" fill="#c62828"/>'
                + "".join(f'<circle cx="80" cy="{y}" r="3" fill="#212121"/>' for y in (220, 244, 268))
                + f'<path d="M30,220 L28,400 M130,220 L132,400" stroke="#000" stroke-width="2" opacity="0.6"/>'
                f'<path d="M106,220 Q112,206 118,222 L112,230Z" fill="#fff"/>'
                f'<path d="M30,400 H130 L126,{h - 130} H90 L82,430 L78,430 L70,{h - 130} H34Z" fill="{P.lin([(0, shade(suit, 0.2)), (1, shade(suit, -0.5))], 0, 0, 1, 0)}" stroke="#000" stroke-width="3" stroke-linejoin="round"/>'
                f'<path d="M28,{h - 132} H74 V{h - 116} H22Z M86,{h - 132} H132 L138,{h - 116} H86Z" fill="#111" stroke="#000" stroke-width="2"/>'
                f'<rect x="24" y="396" width="112" height="10" fill="#111"/>'
                + _face(P, 80, 112, skin, "#a1665e")
                + f'<path d="M48,104 Q44,62 80,60 Q118,60 112,104 Q110,84 96,80 Q76,88 56,82 Q50,90 48,104Z" fill="{P.solid(hair, 0.35, 0.3)}" stroke="#000" stroke-width="2"/>')
    body += f'<g filter="{P.shadow(4, 3, 6)}">{fig}</g>'
    body += P.ribbon(h - 70, "WILD", _ribbon_colour(p), "#ffe082", w=150, h=46, size=40)
    return (TILE, h, body, [0, 0, 0, 0], "".join(P.defs), [0.5, 1 - TILE / 2 / h])


def machine_tiles(mid, theme):
    p = theme["palette"]
    out = {}
    for i, (kind, colour) in enumerate(theme["shapes"]):
        name = f"{mid}/tile_{i:02d}"
        P = Painter(name)
        out[name] = (TILE, TILE, backdrop(P, p) + symbol(P, kind, colour), [0, 0, 0, 0], "".join(P.defs))
    gold = "#f4c430"
    jackpot = theme.get("jackpot")
    scatter = theme.get("scatter", ["star", p[2]])
    bonus = theme.get("bonus")
    out[f"{mid}/tile_08"] = _word_tile(f"{mid}/tile_08", p,
                                       (lambda P: KINDS[jackpot[0]](P, jackpot[1])) if jackpot else coin_pile,
                                       "JACKPOT", JACKPOT_RIBBON, "#7f0000", "#ffe082", shade(gold, -0.35), shade(p[4], 0), gold)
    out[f"{mid}/tile_09"] = _word_tile(f"{mid}/tile_09", p,
                                       lambda P: f'<g filter="{P.glow(scatter[1], 6)}"><g transform="translate(80,70) scale(0.78) translate(-80,-80)">{KINDS[scatter[0]](P, scatter[1])}</g></g>',
                                       "SCATTER", SCATTER_RIBBON, "#fff", shade(scatter[1], 0.4), shade(p[0], 0.45), shade(p[4], 0), "#66bb6a")
    out[f"{mid}/tile_10"] = _word_tile(f"{mid}/tile_10", p,
                                       (lambda P: f'<g transform="translate(80,70) scale(0.8) translate(-80,-80)">{KINDS[bonus[0]](P, bonus[1])}</g>') if bonus
                                       else (lambda P: f'<g transform="translate(80,72) scale(0.85) translate(-80,-80)">{gift(P)}</g>'),
                                       "BONUS", BONUS_RIBBON, "#ffe082", "#ffcdd2", shade(_ribbon_colour(p), 0.1),
                                       shade(p[4], 0), "#ef5350")
    out[f"{mid}/tile_11"] = wild_tile(f"{mid}/tile_11", p)
    for j, col in enumerate(("#ff9800", gold, "#66ff66", "#ffffff")):
        out[f"{mid}/tile_{12 + j:02d}"] = overlay(f"{mid}/tile_{12 + j:02d}", col)
    out[f"{mid}/tile_16"] = wild_tile(f"{mid}/tile_16", p, x2=True)
    out[f"{mid}/tile_17"] = _word_tile(f"{mid}/tile_17", p, lambda P: f'<g transform="translate(80,70) scale(0.85) translate(-80,-80)">{money_bag(P)}</g>',
                                       "BIG", BONUS_RIBBON, "#ffe082", "#ffe082", shade(p[0], 0.3), shade(p[4], 0), gold)
    out[f"{mid}/tile_18"] = _word_tile(f"{mid}/tile_18", p, lambda P: f'<g transform="translate(80,68) scale(0.8) translate(-80,-80)">{brilliant(P, "#1de9b6")}</g>',
                                       "GEM", "#00897b", "#fff", "#a7ffeb", shade(p[0], 0.3), shade(p[4], 0), "#1de9b6")
    out[f"{mid}/tile_19"] = _word_tile(f"{mid}/tile_19", p, lambda P: f'<g transform="translate(80,70) scale(0.85) translate(-80,-80)">{gold_pot(P)}</g>',
                                       "POT", JACKPOT_RIBBON, "#7f0000", "#ffe082", shade(p[0], 0.3), shade(p[4], 0), gold)
    for index, kind, glyph, col in theme.get("bonusTiles", []):
        name = f"{mid}/tile_{index:02d}"
        out[name] = rose_tile(name, p, glyph, col) if kind == "rose" else letter_tile(name, p, glyph, col)
    for index in theme.get("emptyTiles", []):
        out[f"{mid}/tile_{index:02d}"] = (TILE, TILE, "", [0, 0, 0, 0])
    for index, figure in theme.get("tallWilds", []):
        name = f"{mid}/tile_{index:02d}"
        out[name] = tall_wild(name, p, figure)
    return out


def lobby_emblem(mid, theme):
    """The machine's first symbol with its shadow, for the lobby tile: (body, defs) in a 160 box."""
    P = Painter(f"{mid}/lobby_emblem")
    kind, colour = theme["shapes"][0]
    return symbol(P, kind, colour), "".join(P.defs)
