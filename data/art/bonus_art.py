"""The bonus games' pictures: the briefcase game of Revez Izozi ("s2"), the forest pick game of
Vuzori Darozozez ("s5") and the token buttons of Verur Uvazo ("s4"). Each entry is (width, height, svg body, nine-slice border, defs), as in
make_art.py, which packs them into the atlas "bonus".
"""
import math


def _text(x, y, s, size, fill="#fff", stroke=None):
    st = f' stroke="{stroke}" stroke-width="{max(1, size // 12)}" paint-order="stroke"' if stroke else ""
    return (f'<text x="{x}" y="{y}" font-family="DejaVu Sans" font-size="{size}" font-weight="bold" '
            f'text-anchor="middle" dominant-baseline="central" fill="{fill}"{st}>{s}</text>')


def _gradient(gid, top, bottom):
    return (f'<linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>')


def _diamonds(w, h, step, col, op):
    out = []
    for y in range(0, h + step, step):
        for x in range((y // step % 2) * step // 2, w + step, step):
            out.append(f'<polygon points="{x},{y - step // 3} {x + step // 4},{y} {x},{y + step // 3} {x - step // 4},{y}"/>')
    return f'<g fill="{col}" opacity="{op}">{"".join(out)}</g>'


def pexa_pictures():
    pics = {}
    # The card table: red felt with a gold rim and a faint diamond pattern.
    pics["pexa_table"] = (1136, 640, '<rect width="1136" height="640" fill="url(#gpexat)"/>'
                                     + _diamonds(1136, 640, 64, "#f1c40f", 0.07)
                                     + '<rect x="14" y="14" width="1108" height="612" rx="40" fill="none" stroke="#f1c40f" stroke-width="6" opacity="0.6"/>',
                          [0, 0, 0, 0], _gradient("gpexat", "#7b1010", "#2a0303"))
    # A card's back (its number is a label on top) and its turned face (its value on top).
    pics["box131"] = (96, 120, '<rect x="4" y="4" width="88" height="112" rx="12" fill="url(#gbox131)" stroke="#f1c40f" stroke-width="5"/>'
                               '<rect x="14" y="14" width="68" height="92" rx="8" fill="none" stroke="#f9e79f" stroke-width="2" opacity="0.7"/>'
                               + _diamonds(96, 120, 24, "#fff", 0.12),
                      [0, 0, 0, 0], _gradient("gbox131", "#c0392b", "#641e16"))
    pics["box132"] = (96, 120, '<rect x="4" y="4" width="88" height="112" rx="12" fill="url(#gbox132)" stroke="#b7950b" stroke-width="5"/>'
                               '<rect x="14" y="14" width="68" height="92" rx="8" fill="none" stroke="#d4ac0d" stroke-width="2"/>',
                      [0, 0, 0, 0], _gradient("gbox132", "#fffaf0", "#f5deb3"))
    # A cell of the wall of values and the big card that reveals a removed value.
    pics["pexa_cell"] = (120, 40, '<rect x="2" y="2" width="116" height="36" rx="10" fill="url(#gpexac)" stroke="#7e5109" stroke-width="3"/>',
                         [14, 14, 14, 14], _gradient("gpexac", "#f7dc6f", "#b9770e"))
    pics["pexa_bigcard"] = (240, 320, '<rect x="6" y="6" width="228" height="308" rx="24" fill="url(#gpexab)" stroke="#f1c40f" stroke-width="8"/>'
                                      '<rect x="22" y="22" width="196" height="276" rx="16" fill="none" stroke="#d4ac0d" stroke-width="3"/>'
                                      f'<polygon points="{_star(120, 70, 30, 13)}" fill="#d4ac0d"/>',
                            [0, 0, 0, 0], _gradient("gpexab", "#fffaf0", "#f0d9a8"))
    # The offer card: the banker's number on a gold plate.
    pics["pexa_offer"] = (220, 130, '<rect x="4" y="4" width="212" height="122" rx="20" fill="url(#gpexao)" stroke="#641e16" stroke-width="6"/>'
                                    '<rect x="16" y="16" width="188" height="98" rx="12" fill="none" stroke="#fff" stroke-width="2" opacity="0.6"/>',
                          [0, 0, 0, 0], _gradient("gpexao", "#f9e79f", "#d68910"))
    # The panels behind the round, offer and deal texts, and the banker's telephone.
    pics["pexa_panel"] = (120, 120, '<rect x="3" y="3" width="114" height="114" rx="22" fill="#1b0606" opacity="0.85" stroke="#f1c40f" stroke-width="4"/>',
                          [36, 36, 36, 36])
    pics["pexa_phone"] = (96, 96, '<circle cx="48" cy="48" r="44" fill="#17202a" stroke="#f1c40f" stroke-width="4"/>'
                                  '<path d="M22,40 Q48,20 74,40 L66,50 Q48,40 30,50Z" fill="#f1c40f"/>'
                                  '<rect x="32" y="52" width="32" height="22" rx="6" fill="#f1c40f"/>'
                                  '<circle cx="48" cy="63" r="6" fill="#17202a"/>', [0, 0, 0, 0])
    return pics


def forest_pictures():
    pics = {}
    trees = "".join(f'<polygon points="{x},{560 - h} {x - 50},{560} {x + 50},{560}" fill="#0b2e10" opacity="0.8"/>'
                    f'<polygon points="{x},{500 - h} {x - 38},{520 - h // 2} {x + 38},{520 - h // 2}" fill="#14451a" opacity="0.8"/>'
                    for x, h in ((60, 260), (170, 200), (960, 240), (1070, 280), (1020, 160)))
    pics["forest_bg"] = (1136, 640, '<rect width="1136" height="640" fill="url(#gforest)"/>' + trees
                                    + '<rect y="560" width="1136" height="80" fill="#3e2a14"/>'
                                    + "".join(f'<circle cx="{x}" cy="{y}" r="3" fill="#f9e79f" opacity="0.5"/>'
                                              for x, y in ((240, 90), (400, 60), (700, 110), (880, 70), (560, 140), (330, 180))),
                         [0, 0, 0, 0], _gradient("gforest", "#1e5128", "#0a1f0d"))
    # A covered pick: a bush; a turned one: a clearing where the found coins lie.
    pics["forest_bush"] = (120, 100, ''.join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{c}" stroke="#0b2e10" stroke-width="3"/>'
                                             for x, y, r, c in ((34, 62, 28, "#2e7d32"), (86, 62, 28, "#2e7d32"), (60, 42, 32, "#43a047"),
                                                                (60, 70, 26, "#388e3c")))
                                     + '<circle cx="48" cy="36" r="5" fill="#c0392b"/><circle cx="74" cy="50" r="5" fill="#c0392b"/>',
                           [0, 0, 0, 0])
    pics["forest_open"] = (120, 100, '<ellipse cx="60" cy="70" rx="52" ry="22" fill="#5d4037" stroke="#3e2723" stroke-width="3"/>'
                                     '<circle cx="48" cy="66" r="10" fill="#f1c40f" stroke="#b7950b" stroke-width="3"/>'
                                     '<circle cx="68" cy="70" r="10" fill="#f1c40f" stroke="#b7950b" stroke-width="3"/>', [0, 0, 0, 0])
    # The level rows, the treasure at the top, the snake and the picks-left badge.
    pics["forest_row"] = (120, 60, '<rect x="2" y="2" width="116" height="56" rx="24" fill="#3e2a14" opacity="0.55" stroke="#8d6e63" stroke-width="3"/>',
                          [30, 26, 30, 26])
    pics["forest_chest"] = (180, 150, '<rect x="20" y="64" width="140" height="72" rx="8" fill="#8d5524" stroke="#3e2723" stroke-width="5"/>'
                                      '<path d="M20,64 Q90,10 160,64Z" fill="#a0522d" stroke="#3e2723" stroke-width="5"/>'
                                      '<rect x="20" y="88" width="140" height="10" fill="#f1c40f"/>'
                                      '<rect x="80" y="78" width="20" height="28" rx="4" fill="#f1c40f" stroke="#7e5109" stroke-width="3"/>',
                            [0, 0, 0, 0])
    pics["forest_snake"] = (140, 120, '<path d="M20,100 C40,60 80,120 100,80 C110,60 96,40 110,28" fill="none" stroke="#7cb342" stroke-width="18" stroke-linecap="round"/>'
                                      '<path d="M20,100 C40,60 80,120 100,80 C110,60 96,40 110,28" fill="none" stroke="#33691e" stroke-width="4" stroke-dasharray="6 10"/>'
                                      '<circle cx="112" cy="26" r="14" fill="#7cb342" stroke="#33691e" stroke-width="3"/>'
                                      '<circle cx="117" cy="22" r="3" fill="#000"/><path d="M124,30 L134,34 M124,30 L134,28" stroke="#c0392b" stroke-width="3"/>',
                            [0, 0, 0, 0])
    pics["forest_badge"] = (100, 100, '<circle cx="50" cy="50" r="46" fill="#3e2a14" stroke="#f4d03f" stroke-width="5"/>', [0, 0, 0, 0])
    return pics


def _star(cx, cy, r_out, r_in, n=5):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(-90 + i * 180 / n)
        pts.append(f"{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}")
    return " ".join(pts)


def candy_pictures():
    """The Verur Uvazo token buttons: a wrapped sweet ("free") that opens when picked ("free2")."""
    pics = {}
    wrap = ('<polygon points="8,60 34,40 34,100 " fill="#ff6fa8" stroke="#5b1e47" stroke-width="4"/>'
            '<polygon points="152,60 126,40 126,100" fill="#ff6fa8" stroke="#5b1e47" stroke-width="4"/>')
    pics["free"] = (160, 140, wrap + '<circle cx="80" cy="70" r="50" fill="url(#gfree)" stroke="#5b1e47" stroke-width="5"/>'
                    + _text(80, 72, "?", 56, fill="#fff0f7", stroke="#5b1e47"), [0, 0, 0, 0],
                    _gradient("gfree", "#ff9cc6", "#c2185b"))
    pics["free2"] = (160, 140, '<circle cx="80" cy="70" r="56" fill="url(#gfree2)" stroke="#5b1e47" stroke-width="5"/>'
                     f'<polygon points="{_star(80, 70, 44, 20)}" fill="#fff0f7" opacity="0.35"/>', [0, 0, 0, 0],
                     _gradient("gfree2", "#7df2c4", "#1e8449"))
    return pics


def greece_pictures():
    """The Myths of Greece find-me game: five closed items (an amphora, a column, a laurel wreath,
    a helmet and a lyre on marble plaques), the Aphrodite figure and the game's marble panel."""
    pics = {}
    plaque = ('<rect x="6" y="6" width="128" height="158" rx="14" fill="url(#g{n})" stroke="#d4ac0d" stroke-width="5"/>'
              '<rect x="16" y="16" width="108" height="138" rx="8" fill="none" stroke="#0b2a52" stroke-width="2" opacity="0.5"/>')
    things = [
        '<path d="M56,40 h28 v10 q22,18 18,50 q-4,30 -32,36 q-28,-6 -32,-36 q-4,-32 18,-50z" fill="#d2691e" stroke="#5d2a0a" stroke-width="4"/>'
        '<path d="M44,92 h52" stroke="#1a0f05" stroke-width="6"/><path d="M52,58 q-18,4 -14,22 M88,58 q18,4 14,22" fill="none" stroke="#5d2a0a" stroke-width="4"/>',
        '<rect x="40" y="30" width="60" height="14" rx="3" fill="#eceff1" stroke="#607d8b" stroke-width="3"/>'
        '<rect x="48" y="44" width="44" height="86" fill="#eceff1" stroke="#607d8b" stroke-width="3"/>'
        + "".join(f'<path d="M{x},48 v78" stroke="#90a4ae" stroke-width="3"/>' for x in (58, 70, 82))
        + '<rect x="38" y="130" width="64" height="14" rx="3" fill="#eceff1" stroke="#607d8b" stroke-width="3"/>',
        "".join(f'<ellipse cx="{70 + 40 * math.cos(math.radians(a))}" cy="{86 + 40 * math.sin(math.radians(a))}" rx="11" ry="6" '
                f'transform="rotate({a + 90} {70 + 40 * math.cos(math.radians(a))} {86 + 40 * math.sin(math.radians(a))})" fill="#7cb342" stroke="#33691e" stroke-width="2"/>'
                for a in range(-60, 250, 22)),
        '<path d="M36,110 q0,-70 34,-72 q34,2 34,72 h-20 v-30 h-28 v30z" fill="#d4a017" stroke="#6e4f0a" stroke-width="4"/>'
        '<path d="M70,38 q-8,-18 12,-24 q10,14 -12,24" fill="#c0392b" stroke="#6e1a12" stroke-width="3"/>',
        '<path d="M44,130 q-16,-60 8,-96 M96,130 q16,-60 -8,-96" fill="none" stroke="#f4c430" stroke-width="9" stroke-linecap="round"/>'
        '<rect x="40" y="44" width="60" height="8" rx="3" fill="#8d5524"/>'
        + "".join(f'<path d="M{x},52 v70" stroke="#fff8e1" stroke-width="2"/>' for x in (56, 66, 76, 86))
        + '<rect x="40" y="122" width="60" height="10" rx="3" fill="#8d5524"/>',
    ]
    for i, body in enumerate(things, start=1):
        gid = f"gitem{i}"
        pics[f"Item{i}"] = (140, 170, plaque.format(n=gid) + body, [0, 0, 0, 0], _gradient(gid, "#f8f9f9", "#b3b6b7"))
    pics["greece_open"] = (140, 170, '<rect x="6" y="6" width="128" height="158" rx="14" fill="url(#gopen)" stroke="#d4ac0d" stroke-width="5"/>'
                                     '<path d="M22,30 h96 M22,140 h96" stroke="#d4ac0d" stroke-width="3" opacity="0.7"/>',
                           [0, 0, 0, 0], _gradient("gopen", "#0e3a6e", "#06203f"))
    # The figure: a goddess in a flowing robe, with a golden diadem, on a shell-pink halo.
    pics["greece_aphrodite"] = (140, 170,
                                '<circle cx="70" cy="80" r="64" fill="#fadbd8" opacity="0.75"/>'
                                '<path d="M70,62 q-34,10 -38,100 h76 q-4,-90 -38,-100z" fill="url(#gaphro)" stroke="#85929e" stroke-width="3"/>'
                                '<path d="M46,100 q24,16 48,0 M42,130 q28,18 56,0" fill="none" stroke="#aab7b8" stroke-width="3"/>'
                                '<circle cx="70" cy="44" r="20" fill="#f5cba7" stroke="#a04000" stroke-width="3"/>'
                                '<path d="M50,42 q2,-28 20,-28 q18,0 20,28 q-4,20 4,34 q-10,-4 -12,-26 q-12,-10 -24,0 q-2,22 -12,26 q8,-14 4,-34z" fill="#b9770e"/>'
                                '<path d="M54,28 l8,-8 l8,6 l8,-6 l8,8" fill="none" stroke="#f1c40f" stroke-width="4"/>'
                                + _text(70, 154, "", 10),
                                [0, 0, 0, 0], _gradient("gaphro", "#ffffff", "#d5d8dc"))
    pics["greece_panel"] = (160, 160, '<rect x="4" y="4" width="152" height="152" rx="28" fill="url(#gpanelg)" stroke="#d4ac0d" stroke-width="6"/>'
                                      '<rect x="18" y="18" width="124" height="124" rx="18" fill="none" stroke="#eaf2fb" stroke-width="2" opacity="0.5"/>',
                            [40, 40, 40, 40], _gradient("gpanelg", "#1b4f8a", "#0b2a52"))
    return pics


def pirate_pictures():
    """The Pirate machine's games: five closed sea chests' keepsakes on driftwood plaques (a map,
    a compass, a rum bottle, a skull and an anchor), the Mermaid and her glimpse, the game's
    wooden panel, the prize pot's coin sack and energy meter, and the treasure chest of the award."""
    pics = {}
    plaque = ('<rect x="6" y="6" width="128" height="158" rx="14" fill="url(#g{n})" stroke="#f0b429" stroke-width="5"/>'
              + "".join(f'<path d="M14,{y} q56,6 112,0" fill="none" stroke="#3e2108" stroke-width="2" opacity="0.45"/>'
                        for y in (40, 78, 116, 150)))
    things = [
        '<path d="M28,50 l28,-8 l28,8 l28,-8 v80 l-28,8 l-28,-8 l-28,8z" fill="#f5deb3" stroke="#7a4b16" stroke-width="4"/>'
        '<path d="M44,70 q20,30 44,10 q10,20 8,36" fill="none" stroke="#a0522d" stroke-width="3" stroke-dasharray="6 5"/>'
        '<path d="M90,104 l10,10 M100,104 l-10,10" stroke="#c0392b" stroke-width="5"/>',
        '<circle cx="70" cy="86" r="44" fill="#f9e79f" stroke="#9a7d0a" stroke-width="6"/>'
        '<circle cx="70" cy="86" r="34" fill="#fffdf0" stroke="#b7950b" stroke-width="2"/>'
        '<polygon points="70,54 78,86 70,118 62,86" fill="#c0392b" stroke="#641e16" stroke-width="2"/>'
        '<circle cx="70" cy="86" r="5" fill="#1a1a1a"/>',
        '<path d="M58,34 h24 v20 q18,12 18,40 v44 q0,8 -8,8 h-44 q-8,0 -8,-8 v-44 q0,-28 18,-40z" fill="#1e8449" stroke="#0b3d20" stroke-width="4" opacity="0.92"/>'
        '<rect x="56" y="24" width="28" height="14" rx="3" fill="#8d5524"/>'
        '<rect x="48" y="86" width="44" height="30" rx="4" fill="#f5deb3" stroke="#7a4b16" stroke-width="2"/>'
        '<path d="M56,100 h28" stroke="#7a4b16" stroke-width="3"/>',
        '<path d="M34,80 q0,-46 36,-46 q36,0 36,46 q0,20 -14,28 v18 h-44 v-18 q-14,-8 -14,-28z" fill="#f4f6f7" stroke="#566573" stroke-width="4"/>'
        '<circle cx="56" cy="80" r="10" fill="#1c2833"/><circle cx="84" cy="80" r="10" fill="#1c2833"/>'
        '<path d="M70,92 l-6,12 h12z" fill="#1c2833"/>'
        + "".join(f'<path d="M{x},112 v14" stroke="#566573" stroke-width="3"/>' for x in (60, 70, 80)),
        '<circle cx="70" cy="40" r="10" fill="none" stroke="#5d6d7e" stroke-width="6"/>'
        '<path d="M70,50 v80 M50,66 h40" stroke="#5d6d7e" stroke-width="9" stroke-linecap="round"/>'
        '<path d="M30,100 q4,34 40,34 q36,0 40,-34" fill="none" stroke="#5d6d7e" stroke-width="9" stroke-linecap="round"/>'
        '<path d="M22,104 l10,-12 l10,12 M98,104 l10,-12 l10,12" fill="#5d6d7e" stroke="#5d6d7e" stroke-width="4"/>',
    ]
    for i, body in enumerate(things, start=1):
        gid = f"gpitem{i}"
        pics[f"s3/Item{i}"] = (140, 170, plaque.format(n=gid) + body, [0, 0, 0, 0], _gradient(gid, "#a0682c", "#5b3410"))
    pics["pirate_open"] = (140, 170, '<rect x="6" y="6" width="128" height="158" rx="14" fill="url(#gpopen)" stroke="#f0b429" stroke-width="5"/>'
                                     '<path d="M22,30 h96 M22,140 h96" stroke="#f0b429" stroke-width="3" opacity="0.7"/>',
                           [0, 0, 0, 0], _gradient("gpopen", "#0b4f6c", "#032535"))
    mermaid = ('<circle cx="70" cy="80" r="64" fill="#aed6f1" opacity="0.7"/>'
               '<path d="M58,92 q-10,36 6,58 q-22,4 -30,16 q20,-2 36,-8 q16,6 36,8 q-8,-12 -30,-16 q16,-22 6,-58z" fill="url(#gtail)" stroke="#0e6251" stroke-width="3"/>'
               + "".join(f'<path d="M{x},{y} q6,5 12,0" fill="none" stroke="#0e6251" stroke-width="2" opacity="0.6"/>'
                         for x, y in ((60, 104), (66, 116), (62, 128)))
               + '<path d="M52,66 q18,-10 36,0 v30 h-36z" fill="#f5cba7" stroke="#a04000" stroke-width="3"/>'
               '<path d="M54,72 q7,8 14,0 M72,72 q7,8 14,0" fill="#e74c3c" stroke="#922b21" stroke-width="2"/>'
               '<circle cx="70" cy="46" r="18" fill="#f5cba7" stroke="#a04000" stroke-width="3"/>'
               '<path d="M50,44 q4,-30 22,-28 q22,2 20,30 q6,26 10,46 q-12,-8 -14,-36 q-8,-14 -24,-4 q-4,26 -16,38 q6,-20 2,-46z" fill="#c0392b"/>')
    pics["pirate_mermaid"] = (140, 170, mermaid, [0, 0, 0, 0], _gradient("gtail", "#48c9b0", "#117864"))
    # The glimpse the hint blinks on a closed item: the tail's fin rising from the plaque's foot.
    pics["pirate_glimpse"] = (140, 170, '<path d="M70,170 q-4,-30 -2,-44 q-24,-2 -36,-20 q24,4 38,12 q14,-8 38,-12 q-12,18 -36,20 q2,14 -2,44z" '
                                        'fill="url(#gfin)" stroke="#0e6251" stroke-width="3"/>',
                              [0, 0, 0, 0], _gradient("gfin", "#76d7c4", "#117864"))
    pics["pirate_panel"] = (160, 160, '<rect x="4" y="4" width="152" height="152" rx="24" fill="url(#gppanel)" stroke="#f0b429" stroke-width="6"/>'
                                      '<rect x="18" y="18" width="124" height="124" rx="16" fill="none" stroke="#f9e79f" stroke-width="2" opacity="0.45"/>',
                            [40, 40, 40, 40], _gradient("gppanel", "#6e3b12", "#2e1603"))
    pics["pirate_potsack"] = (64, 64, '<path d="M22,14 h20 l-4,8 q20,10 20,26 q0,12 -26,12 q-26,0 -26,-12 q0,-16 20,-26z" fill="url(#gsack)" stroke="#5b3410" stroke-width="3"/>'
                                      '<path d="M24,22 h16" stroke="#f0b429" stroke-width="4"/>'
                                      '<circle cx="32" cy="42" r="9" fill="#f4d03f" stroke="#9a7d0a" stroke-width="3"/>',
                              [0, 0, 0, 0], _gradient("gsack", "#c68642", "#7a4b16"))
    # The energy meter: a rope-bound frame the fill runs inside.
    pics["pirate_meter"] = (200, 30, '<rect x="2" y="2" width="196" height="26" rx="13" fill="#1b0e03" stroke="#f0b429" stroke-width="3"/>'
                                     + "".join(f'<path d="M{x},4 v22" stroke="#7a4b16" stroke-width="2" opacity="0.6"/>' for x in range(40, 200, 40)),
                            [14, 14, 14, 14])
    pics["pirate_energy"] = (200, 30, '<rect x="0" y="0" width="200" height="30" rx="13" fill="url(#genergy)"/>',
                             [14, 14, 14, 14], _gradient("genergy", "#76d7c4", "#138d75"))
    chest = ('<ellipse cx="160" cy="206" rx="140" ry="18" fill="#000" opacity="0.35"/>'
             '<path d="M40,96 q0,-66 120,-66 q120,0 120,66z" fill="url(#gchest)" stroke="#3e2108" stroke-width="6"/>'
             + "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#f4d03f" stroke="#9a7d0a" stroke-width="3"/>'
                       for x, y, r in ((100, 96, 16), (132, 88, 18), (166, 92, 20), (200, 86, 16), (228, 96, 15), (150, 72, 14), (188, 70, 13)))
             + '<rect x="40" y="96" width="240" height="104" rx="10" fill="url(#gchest)" stroke="#3e2108" stroke-width="6"/>'
             '<path d="M40,124 h240" stroke="#3e2108" stroke-width="4"/>'
             '<rect x="70" y="96" width="18" height="104" fill="#f0b429" stroke="#9a7d0a" stroke-width="3"/>'
             '<rect x="232" y="96" width="18" height="104" fill="#f0b429" stroke="#9a7d0a" stroke-width="3"/>'
             '<rect x="142" y="110" width="36" height="42" rx="6" fill="#f4d03f" stroke="#9a7d0a" stroke-width="4"/>'
             '<circle cx="160" cy="128" r="6" fill="#3e2108"/>')
    pics["pirate_chest"] = (320, 230, chest, [0, 0, 0, 0], _gradient("gchest", "#a0682c", "#5b3410"))
    return pics


def witch_pictures():
    """The Witch machine's games: the ghost tray (a ghost and its empty slot on a purple board),
    the cauldron's pot bar (frame, green brew fill, the cauldron it boils in), the pick-of-three
    cards (a moon-and-stars back and a parchment face), the flying magic of the random wilds and
    the wisp a ghost flies as."""
    pics = {}
    ghost = ('<path d="M64,10 q44,0 44,46 v58 l-11,-10 l-11,12 l-11,-12 l-11,12 l-11,-12 l-11,12 l-11,-12 l-11,10 v-58 q0,-46 44,-46z" '
             'fill="url(#gghost)" stroke="#8e7cc3" stroke-width="4"/>'
             '<ellipse cx="48" cy="52" rx="9" ry="12" fill="#2c1a4d"/><ellipse cx="80" cy="52" rx="9" ry="12" fill="#2c1a4d"/>'
             '<circle cx="51" cy="48" r="3" fill="#fff"/><circle cx="83" cy="48" r="3" fill="#fff"/>'
             '<ellipse cx="64" cy="80" rx="8" ry="10" fill="#2c1a4d"/>')
    pics["witch_ghost"] = (128, 128, ghost, [0, 0, 0, 0], _gradient("gghost", "#ffffff", "#c9b8ef"))
    pics["witch_ghost_slot"] = (128, 128, '<circle cx="64" cy="64" r="54" fill="#12071f" stroke="#7b3fa0" stroke-width="5" stroke-dasharray="10 7"/>'
                                          '<path d="M64,30 q26,0 26,28 v34 l-7,-6 l-6,7 l-7,-7 l-6,7 l-6,-7 l-7,7 l-6,-7 l-7,6 v-34 q0,-28 26,-28z" fill="#3a2360" opacity="0.7"/>',
                                [0, 0, 0, 0])
    # The wisp a ghost flies as: a glowing ghost with a tail of mist.
    pics["witch_wisp"] = (128, 128, '<circle cx="64" cy="64" r="60" fill="url(#gwisp)"/>' + ghost.replace("url(#gghost)", "#f4ecf7"),
                          [0, 0, 0, 0], '<radialGradient id="gwisp"><stop offset="0" stop-color="#58d68d" stop-opacity="0.8"/>'
                                        '<stop offset="1" stop-color="#58d68d" stop-opacity="0"/></radialGradient>')
    pics["witch_tray"] = (160, 160, '<rect x="4" y="4" width="152" height="152" rx="22" fill="url(#gwtray)" stroke="#58d68d" stroke-width="5"/>'
                                    '<rect x="16" y="16" width="128" height="128" rx="14" fill="none" stroke="#c39bd3" stroke-width="2" opacity="0.5"/>',
                          [40, 40, 40, 40], _gradient("gwtray", "#4a235a", "#1e0f33"))
    pics["witch_pot_frame"] = (60, 200, '<rect x="4" y="4" width="52" height="192" rx="24" fill="#0c0515" stroke="#58d68d" stroke-width="5"/>'
                                        + "".join(f'<path d="M10,{y} h40" stroke="#6c3483" stroke-width="2" opacity="0.7"/>' for y in range(44, 196, 40)),
                               [26, 26, 26, 26])
    pics["witch_pot_fill"] = (60, 200, '<rect x="0" y="0" width="60" height="200" rx="22" fill="url(#gwbrew)"/>'
                                       + "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#d5f5e3" opacity="0.55"/>'
                                                 for x, y, r in ((18, 40, 5), (40, 80, 4), (24, 130, 6), (42, 168, 4))),
                              [24, 24, 24, 24], _gradient("gwbrew", "#82e0aa", "#1d8348"))
    pics["witch_cauldron"] = (96, 96, '<ellipse cx="48" cy="30" rx="36" ry="10" fill="#58d68d" stroke="#145a32" stroke-width="3"/>'
                                      + "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#abebc6" stroke="#1d8348" stroke-width="2"/>'
                                                for x, y, r in ((34, 20, 7), (56, 14, 9), (66, 24, 5)))
                                      + '<path d="M12,32 q-2,44 36,50 q38,-6 36,-50z" fill="#2c2c34" stroke="#111" stroke-width="4"/>'
                                      '<path d="M22,84 l-6,10 M74,84 l6,10" stroke="#111" stroke-width="6" stroke-linecap="round"/>'
                                      '<path d="M24,46 q24,10 48,0" fill="none" stroke="#58d68d" stroke-width="3" opacity="0.6"/>',
                              [0, 0, 0, 0])
    stars = "".join(f'<polygon points="{_star(x, y, r, r * 0.45)}" fill="#f4d03f"/>' for x, y, r in ((40, 44, 9), (104, 56, 7), (96, 148, 8), (34, 150, 6)))
    pics["witch_card_back"] = (140, 190, '<rect x="5" y="5" width="130" height="180" rx="16" fill="url(#gwcard)" stroke="#58d68d" stroke-width="5"/>'
                                         '<rect x="16" y="16" width="108" height="158" rx="10" fill="none" stroke="#c39bd3" stroke-width="2" opacity="0.6"/>'
                                         '<circle cx="70" cy="95" r="34" fill="#fff176"/><circle cx="84" cy="84" r="30" fill="url(#gwcard)"/>' + stars
                                         + _text(70, 162, "?", 26, fill="#f4ecf7"),
                               [0, 0, 0, 0], _gradient("gwcard", "#6c3483", "#1e0f33"))
    pics["witch_card_face"] = (140, 190, '<rect x="5" y="5" width="130" height="180" rx="16" fill="url(#gwface)" stroke="#f4d03f" stroke-width="5"/>'
                                         '<path d="M20,36 h100 M20,154 h100" stroke="#a04000" stroke-width="3" opacity="0.5"/>'
                                         + _text(70, 58, "x", 30, fill="#6c3483"),
                               [0, 0, 0, 0], _gradient("gwface", "#fdf2e9", "#f0c27a"))
    pics["witch_magic"] = (128, 128, '<circle cx="64" cy="64" r="58" fill="url(#gwmagic)"/>'
                                     f'<polygon points="{_star(64, 64, 44, 14, 4)}" fill="#e8f8f5" stroke="#58d68d" stroke-width="3"/>'
                                     f'<polygon points="{_star(64, 64, 22, 8, 4)}" fill="#58d68d" transform="rotate(45 64 64)"/>',
                           [0, 0, 0, 0], '<radialGradient id="gwmagic"><stop offset="0" stop-color="#abebc6" stop-opacity="0.9"/>'
                                         '<stop offset="1" stop-color="#6c3483" stop-opacity="0"/></radialGradient>')
    pics["witch_panel"] = (160, 160, '<rect x="4" y="4" width="152" height="152" rx="26" fill="url(#gwpanel2)" stroke="#58d68d" stroke-width="6"/>'
                                     '<rect x="18" y="18" width="124" height="124" rx="18" fill="none" stroke="#f4ecf7" stroke-width="2" opacity="0.4"/>',
                           [40, 40, 40, 40], _gradient("gwpanel2", "#512e5f", "#1e0f33"))
    return pics


def gift_pictures():
    """The envelope game of RuzavEzirud and s10: a sealed red envelope with a gold seal, and the
    card its prize is counted up on."""
    pics = {}
    pics["gift_envelope"] = (260, 190, '<rect x="8" y="30" width="244" height="150" rx="12" fill="url(#genv)" stroke="#641e16" stroke-width="6"/>'
                                       '<path d="M8,40 L130,120 L252,40" fill="none" stroke="#641e16" stroke-width="6" stroke-linejoin="round"/>'
                                       '<path d="M8,180 L100,100 M252,180 L160,100" stroke="#922b21" stroke-width="4"/>'
                                       '<circle cx="130" cy="118" r="26" fill="#f1c40f" stroke="#9a7d0a" stroke-width="5"/>'
                                       f'<polygon points="{_star(130, 118, 16, 7)}" fill="#9a7d0a"/>',
                             [0, 0, 0, 0], _gradient("genv", "#e74c3c", "#922b21"))
    pics["gift_card"] = (480, 170, '<rect x="6" y="6" width="468" height="158" rx="26" fill="url(#gcard)" stroke="#f1c40f" stroke-width="6"/>'
                                   '<rect x="20" y="20" width="440" height="130" rx="18" fill="none" stroke="#f9e79f" stroke-width="2" opacity="0.6"/>'
                                   + "".join(f'<circle cx="{x}" cy="{y}" r="9" fill="#f1c40f" stroke="#9a7d0a" stroke-width="3"/>'
                                             for x, y in ((46, 46), (434, 46), (46, 124), (434, 124))),
                         [0, 0, 0, 0], _gradient("gcard", "#7b1010", "#2a0303"))
    return pics


def wheel_pictures():
    from classic7_art import classic7_wheel_pictures  # it draws with the helpers above
    """The s10 bonus wheel: a disc of 18 sectors with the multiples of its pay table, its pin and the
    result panel. Row k of the table (multiple m, angle t) is read under the pin while the wheel is
    turned clockwise by t + 5 to t + 10 degrees, so its sector is centred at 97.5 + t degrees
    counter-clockwise from the right."""
    import math
    rows = [(1000, 350), (100, 10), (200, 30), (50, 50), (350, 70), (75, 90), (250, 110), (50, 130), (200, 150),
            (500, 170), (150, 190), (100, 210), (250, 230), (150, 250), (400, 270), (75, 290), (300, 310), (50, 330)]
    cols = {50: "#2471a3", 75: "#17a589", 100: "#229954", 150: "#d68910", 200: "#ca6f1e", 250: "#7d3c98",
            300: "#a93226", 350: "#884ea0", 400: "#1f618d", 500: "#b7950b", 1000: "#c0392b"}
    c, r = 240, 226
    body = f'<circle cx="{c}" cy="{c}" r="{r + 12}" fill="#f1c40f" stroke="#7e5109" stroke-width="6"/>'
    for m, t in rows:
        mid = -(97.5 + t)  # in picture angles (y down)
        a0, a1 = math.radians(mid - 10), math.radians(mid + 10)
        x0, y0 = c + r * math.cos(a0), c + r * math.sin(a0)
        x1, y1 = c + r * math.cos(a1), c + r * math.sin(a1)
        body += (f'<path d="M{c},{c} L{x0:.1f},{y0:.1f} A{r},{r} 0 0 1 {x1:.1f},{y1:.1f}Z" fill="{cols[m]}" '
                 f'stroke="#fdebd0" stroke-width="3"/>')
        tx, ty = c + 0.72 * r * math.cos(math.radians(mid)), c + 0.72 * r * math.sin(math.radians(mid))
        body += (f'<g transform="rotate({mid + 90:.1f} {tx:.1f} {ty:.1f})">' +
                 _text(round(tx), round(ty), f"x{m}", 24 if m < 1000 else 20, stroke="#1b1b1b") + '</g>')
        px, py = c + (r + 4) * math.cos(math.radians(mid - 10)), c + (r + 4) * math.sin(math.radians(mid - 10))
        body += f'<circle cx="{px:.1f}" cy="{py:.1f}" r="7" fill="#fdfefe" stroke="#7e5109" stroke-width="2"/>'
    body += f'<circle cx="{c}" cy="{c}" r="44" fill="#f1c40f" stroke="#7e5109" stroke-width="6"/>'
    body += _text(c, c + 2, "SPIN", 22, fill="#7e5109")
    pics = {}
    pics["s10_wheel_disc"] = (480, 480, body, [0, 0, 0, 0])
    pics["s10_wheel_pin"] = (48, 96, '<polygon points="24,92 44,14 24,4 4,14" fill="#ecf0f1" stroke="#1b1b1b" stroke-width="4"/>'
                                     '<circle cx="24" cy="16" r="7" fill="#c0392b"/>', [0, 0, 0, 0])
    pics.update(classic7_wheel_pictures())
    pics["s10_wheel_panel"] = (420, 220, '<rect x="6" y="6" width="408" height="208" rx="28" fill="url(#gwpanel)" stroke="#f1c40f" stroke-width="6"/>',
                               [40, 40, 40, 40], _gradient("gwpanel", "#1a5276", "#0b2233"))
    return pics


def bonus_pictures():
    pics = pexa_pictures()
    pics.update(gift_pictures())
    pics.update(greece_pictures())
    pics.update(pirate_pictures())
    pics.update(witch_pictures())
    pics.update(forest_pictures())
    pics.update(candy_pictures())
    return pics
