"""The paying symbols: each a picture of one of the themes' things, drawn in a 160 x 160 box with
gradients, an outline and highlights (the tile adds the backdrop and the drop shadow).

Every drawing is `kind(P, c)`: P the picture's Painter, c its main colour. `KINDS` names them for
themes.json."""
import math

from paint import shade, star_points, text


def _ol(c, k=-0.62):
    return shade(c, k)


def _gloss(x, y, rx, ry, rot=-30, op=0.55):
    return f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" transform="rotate({rot} {x} {y})" fill="#fff" opacity="{op}"/>'


def _sparkle(x, y, r, op=0.95):
    return f'<polygon points="{star_points(x, y, r, r * 0.22, 4)}" fill="#fff" opacity="{op}"/>'


def _stroke2(d, c, w, outline, extra=""):
    """A thick stroked path with a dark outline and a light core."""
    return (f'<path d="{d}" stroke="{outline}" stroke-width="{w + 6}" fill="none" stroke-linecap="round" stroke-linejoin="round"{extra}/>'
            f'<path d="{d}" stroke="{c}" stroke-width="{w}" fill="none" stroke-linecap="round" stroke-linejoin="round"{extra}/>'
            f'<path d="{d}" stroke="#fff" stroke-opacity="0.35" stroke-width="{max(1, w // 4)}" fill="none" stroke-linecap="round" '
            f'transform="translate(-{w // 5},-{w // 5})"{extra}/>')


# --- jewels and treasure --------------------------------------------------------------------

def crown(P, c, gems=("#e53935", "#1e88e5", "#43a047")):
    o = _ol(c)
    s = (f'<path d="M26,120 L20,56 L52,82 L80,34 L108,82 L140,56 L134,120Z" fill="{P.solid(c)}" stroke="{o}" stroke-width="4" stroke-linejoin="round"/>'
         f'<path d="M32,112 L28,68 L52,90 L80,48 L108,90 L132,68 L128,112Z" fill="{shade(c, 0.35)}" opacity="0.35"/>')
    for x, y in ((20, 54), (80, 32), (140, 54)):
        s += f'<circle cx="{x}" cy="{y}" r="9" fill="{P.ball("#fff3e0")}" stroke="{o}" stroke-width="3"/>'
    s += f'<rect x="22" y="110" width="116" height="26" rx="7" fill="{P.metal(c)}" stroke="{o}" stroke-width="4"/>'
    for x, g in zip((48, 80, 112), gems):
        s += f'<ellipse cx="{x}" cy="123" rx="9" ry="7" fill="{P.ball(g)}" stroke="{_ol(g)}" stroke-width="2"/>'
    s += f'<path d="M80,66 L92,84 L80,102 L68,84Z" fill="{P.solid(gems[0], 0.6)}" stroke="{_ol(gems[0])}" stroke-width="2.5"/>'
    return s + _sparkle(78, 72, 7) + _gloss(44, 84, 5, 16, -20, 0.4)


def heart(P, c):
    o = _ol(c)
    d = "M80,140 C24,100 14,62 34,40 C52,22 74,30 80,48 C86,30 108,22 126,40 C146,62 136,100 80,140Z"
    return (f'<path d="{d}" fill="{P.ball(c)}" stroke="{o}" stroke-width="5" stroke-linejoin="round"/>'
            f'<path d="M80,122 C40,94 34,66 46,52 C58,40 72,46 80,62 C88,46 102,40 114,52 C126,66 120,94 80,122Z" fill="{shade(c, 0.25)}" opacity="0.35"/>'
            + _gloss(52, 56, 9, 16, -40, 0.6) + _sparkle(112, 58, 8))


def brilliant(P, c):
    """A cut diamond seen from the side: table, crown facets and pavilion."""
    o = _ol(c, -0.7)
    f = lambda pts, k: f'<polygon points="{pts}" fill="{shade(c, k)}"/>'
    s = (f'<polygon points="50,36 110,36 138,64 80,142 22,64" fill="{c}" stroke="{o}" stroke-width="5" stroke-linejoin="round"/>'
         + f("22,64 58,64 80,142", -0.2) + f("58,64 102,64 80,142", 0.12) + f("102,64 138,64 80,142", -0.42)
         + f("50,36 22,64 58,64", 0.25) + f("50,36 58,64 80,64", 0.5) + f("50,36 110,36 80,64", 0.7)
         + f("110,36 80,64 102,64", 0.35) + f("110,36 102,64 138,64", -0.1)
         + f'<polygon points="50,36 110,36 138,64 80,142 22,64" fill="none" stroke="{o}" stroke-width="5" stroke-linejoin="round"/>'
         f'<path d="M22,64 H138" stroke="{o}" stroke-width="2.5"/>')
    return s + _sparkle(60, 46, 11) + _sparkle(106, 92, 6, 0.7)


def emerald(P, c):
    """A step-cut stone: octagon, bevels and a bright table."""
    o = _ol(c, -0.7)
    outer = "44,22 116,22 136,42 136,118 116,138 44,138 24,118 24,42"
    inner = "54,40 106,40 118,52 118,108 106,120 54,120 42,108 42,52"
    s = (f'<polygon points="{outer}" fill="{P.solid(c, 0.3, 0.5)}" stroke="{o}" stroke-width="5" stroke-linejoin="round"/>'
         f'<polygon points="44,22 116,22 106,40 54,40" fill="{shade(c, 0.45)}"/>'
         f'<polygon points="136,42 136,118 118,108 118,52" fill="{shade(c, -0.4)}"/>'
         f'<polygon points="44,138 116,138 106,120 54,120" fill="{shade(c, -0.3)}"/>'
         f'<polygon points="24,42 24,118 42,108 42,52" fill="{shade(c, 0.15)}"/>'
         f'<polygon points="{inner}" fill="{P.lin([(0, shade(c, 0.55)), (0.5, c), (1, shade(c, -0.2))], 0, 0, 1, 1)}" stroke="{shade(c, 0.5)}" stroke-width="2"/>'
         f'<polygon points="64,56 96,56 102,62 102,98 96,104 64,104 58,98 58,62" fill="none" stroke="{shade(c, 0.6)}" stroke-width="1.5" opacity="0.7"/>'
         f'<polygon points="{outer}" fill="none" stroke="{o}" stroke-width="5" stroke-linejoin="round"/>')
    return s + _sparkle(62, 50, 10) + _gloss(70, 70, 6, 18, 30, 0.35)


def ring(P, c, metal="#f4c430"):
    o = _ol(metal)
    s = (f'<ellipse cx="80" cy="104" rx="44" ry="34" fill="none" stroke="{o}" stroke-width="20"/>'
         f'<ellipse cx="80" cy="104" rx="44" ry="34" fill="none" stroke="{metal}" stroke-width="13"/>'
         f'<path d="M40,96 A44,34 0 0 1 62,74" stroke="#fff" stroke-opacity="0.6" stroke-width="4" fill="none" stroke-linecap="round"/>'
         f'<path d="M46,120 A44,34 0 0 0 114,120" stroke="{shade(metal, -0.35)}" stroke-width="5" fill="none"/>'
         f'<path d="M58,74 L66,56 H94 L102,74Z" fill="{P.metal(metal)}" stroke="{o}" stroke-width="3"/>')
    return s + f'<g transform="translate(80,44) scale(0.5) translate(-80,-80)">{brilliant(P, c)}</g>'


def goblet(P, c):
    o = _ol(c)
    s = (f'<path d="M36,30 H124 Q126,84 90,98 V118 Q112,122 116,138 H44 Q48,122 70,118 V98 Q34,84 36,30Z" fill="{P.metal(c)}" stroke="{o}" stroke-width="4" stroke-linejoin="round"/>'
         f'<ellipse cx="80" cy="31" rx="44" ry="8" fill="{shade(c, -0.45)}" stroke="{o}" stroke-width="3"/>'
         f'<path d="M40,48 Q80,58 120,48" stroke="{shade(c, -0.4)}" stroke-width="3" fill="none"/>'
         f'<circle cx="80" cy="66" r="11" fill="{P.ball("#d81b60")}" stroke="{o}" stroke-width="2.5"/>'
         f'<circle cx="54" cy="62" r="6" fill="{P.ball("#1e88e5")}"/><circle cx="106" cy="62" r="6" fill="{P.ball("#43a047")}"/>'
         f'<rect x="64" y="104" width="32" height="7" rx="3" fill="{shade(c, 0.3)}" stroke="{o}" stroke-width="2"/>')
    return s + _gloss(50, 60, 5, 18, -10, 0.5) + _sparkle(74, 62, 5)


def moon(P, c):
    o = _ol(c)
    d = "M104,24 A58,58 0 1 0 130,118 A46,46 0 1 1 104,24Z"
    return (f'<path d="{d}" fill="{P.ball(c)}" stroke="{o}" stroke-width="5" stroke-linejoin="round"/>'
            f'<circle cx="48" cy="88" r="7" fill="{shade(c, -0.2)}" opacity="0.5"/><circle cx="66" cy="116" r="5" fill="{shade(c, -0.2)}" opacity="0.5"/>'
            f'<circle cx="44" cy="62" r="4" fill="{shade(c, -0.2)}" opacity="0.5"/>'
            f'<polygon points="{star_points(118, 60, 14, 5)}" fill="{P.solid("#fff59d")}" stroke="{_ol("#fbc02d")}" stroke-width="2"/>'
            + _gloss(42, 72, 6, 20, 15, 0.45))


def pearl(P, c):
    s = ""
    for i in range(11):
        a = math.radians(200 - i * 22)
        x, y = 80 + 56 * math.cos(a), 62 - 40 * math.sin(a)
        s += f'<circle cx="{x:.1f}" cy="{y:.1f}" r="8" fill="{P.ball(c)}" stroke="{_ol(c, -0.5)}" stroke-width="1.5"/>'
    s += (f'<path d="M70,96 L80,88 L90,96 L80,104Z" fill="{P.metal("#f4c430")}" stroke="#7e5a00" stroke-width="2"/>'
          f'<circle cx="80" cy="118" r="22" fill="{P.ball(c)}" stroke="{_ol(c, -0.5)}" stroke-width="3"/>')
    return s + _gloss(72, 110, 6, 9, -30, 0.8) + _sparkle(92, 108, 6)


def coin(P, c):
    o = _ol(c)
    s = (f'<ellipse cx="64" cy="94" rx="46" ry="46" fill="{shade(c, -0.3)}" stroke="{o}" stroke-width="4"/>'
         f'<circle cx="88" cy="78" r="54" fill="{P.metal(c)}" stroke="{o}" stroke-width="4"/>'
         f'<circle cx="88" cy="78" r="44" fill="none" stroke="{shade(c, -0.35)}" stroke-width="3"/>'
         f'<circle cx="88" cy="78" r="48" fill="none" stroke="{shade(c, 0.4)}" stroke-width="3" stroke-dasharray="2 5"/>'
         f'<path d="M62,56 L114,100 M114,56 L62,100" stroke="{shade(c, -0.45)}" stroke-width="7" stroke-linecap="round"/>'
         f'<path d="M62,56 L114,100 M114,56 L62,100" stroke="{shade(c, 0.35)}" stroke-width="3" stroke-linecap="round"/>'
         f'<circle cx="88" cy="70" r="13" fill="{shade(c, 0.2)}" stroke="{shade(c, -0.45)}" stroke-width="3"/>'
         f'<circle cx="83" cy="68" r="3" fill="{shade(c, -0.5)}"/><circle cx="93" cy="68" r="3" fill="{shade(c, -0.5)}"/>')
    return s + _sparkle(58, 50, 9)


def chest(P, c):
    o = _ol(c)
    gold = "#f4c430"
    s = (f'<path d="M36,66 Q80,20 124,66Z" fill="{P.rad([(0, "#fff8c4"), (0.5, "#ffd54a"), (1, "#ffd54a", 0)])}"/>'
         + "".join(f'<circle cx="{x}" cy="{y}" r="9" fill="{P.metal(gold)}" stroke="#8d6e00" stroke-width="2"/>'
                   for x, y in ((56, 62), (74, 56), (92, 58), (108, 64), (66, 66), (86, 66)))
         + f'<path d="M24,58 Q26,22 80,20 Q134,22 136,58 L128,66 H32Z" fill="{P.solid(c)}" stroke="{o}" stroke-width="4" stroke-linejoin="round" transform="rotate(-8 24 58)"/>'
         f'<rect x="22" y="70" width="116" height="64" rx="6" fill="{P.solid(c)}" stroke="{o}" stroke-width="4"/>'
         f'<path d="M22,88 H138 M22,110 H138" stroke="{shade(c, -0.35)}" stroke-width="2"/>'
         f'<rect x="34" y="70" width="12" height="64" fill="{P.metal(gold)}" stroke="#8d6e00" stroke-width="2"/>'
         f'<rect x="114" y="70" width="12" height="64" fill="{P.metal(gold)}" stroke="#8d6e00" stroke-width="2"/>'
         f'<rect x="66" y="76" width="28" height="32" rx="4" fill="{P.metal(gold)}" stroke="#8d6e00" stroke-width="2.5"/>'
         f'<path d="M80,86 a5,5 0 1 1 0.1,0 L84,100 H76Z" fill="#3e2723"/>')
    return s + _sparkle(100, 44, 9) + _sparkle(60, 40, 6)


# --- casino and fruit machine -------------------------------------------------------------

def seven(P, c):
    d = "M30,30 H132 V54 Q100,86 94,138 H58 Q62,94 94,62 H30Z"
    return (f'<path d="{d}" fill="none" stroke="{_ol(c, -0.7)}" stroke-width="16" stroke-linejoin="round"/>'
            f'<path d="{d}" fill="none" stroke="#ffd54a" stroke-width="8" stroke-linejoin="round"/>'
            f'<path d="{d}" fill="{P.lin([(0, shade(c, 0.5)), (0.5, c), (1, shade(c, -0.4))])}"/>'
            f'<path d="M36,36 H126 V42 H36Z" fill="#fff" opacity="0.5"/>'
            f'<path d="M100,62 Q76,86 70,126" stroke="#fff" stroke-opacity="0.4" stroke-width="4" fill="none"/>'
            + _sparkle(122, 36, 9))


def bars(P, c, n=1, word="BAR"):
    h = 60 if n == 1 else (44 if n == 2 else 36)
    gap = 6 if n < 3 else 4
    top = 80 - (n * h + (n - 1) * gap) / 2
    s = ""
    for i in range(n):
        y = top + i * (h + gap)
        s += (f'<rect x="12" y="{y:.0f}" width="136" height="{h}" rx="10" fill="{P.solid(c)}" stroke="{_ol(c, -0.7)}" stroke-width="4"/>'
              f'<rect x="20" y="{y + 6:.0f}" width="120" height="{h - 12}" rx="6" fill="#1b1b1b" opacity="0.85"/>'
              + text(80, y + h / 2, word, int(h * 0.7), fill=P.lin([(0, "#fff"), (0.5, shade(c, 0.55)), (1, c)]), stroke=_ol(c, -0.8), sw=2)
              + f'<rect x="18" y="{y + 3:.0f}" width="124" height="4" rx="2" fill="#fff" opacity="0.5"/>')
    return s + _sparkle(136, top + 4, 8)


def bell(P, c):
    o = _ol(c)
    return (f'<circle cx="80" cy="22" r="9" fill="{P.metal(c)}" stroke="{o}" stroke-width="3"/>'
            f'<circle cx="80" cy="128" r="12" fill="{P.ball(shade(c, -0.2))}" stroke="{o}" stroke-width="3"/>'
            f'<path d="M80,28 C52,28 46,52 44,80 C42,100 34,108 24,114 H136 C126,108 118,100 116,80 C114,52 108,28 80,28Z" fill="{P.metal(c)}" stroke="{o}" stroke-width="4" stroke-linejoin="round"/>'
            f'<rect x="20" y="110" width="120" height="14" rx="7" fill="{P.solid(c)}" stroke="{o}" stroke-width="4"/>'
            f'<path d="M50,94 Q80,104 110,94" stroke="{shade(c, -0.35)}" stroke-width="3" fill="none"/>'
            + _gloss(60, 62, 6, 22, 10, 0.55) + _sparkle(108, 46, 8))


def cherry(P, c):
    g = "#2e7d32"
    return (_stroke2("M54,98 Q60,58 100,28", "#558b2f", 6, "#1b5e20") + _stroke2("M108,96 Q102,60 100,28", "#558b2f", 6, "#1b5e20")
            + f'<path d="M100,28 Q122,8 144,26 Q122,44 100,28Z" fill="{P.solid("#66bb6a")}" stroke="{_ol(g)}" stroke-width="3"/>'
            f'<path d="M102,28 Q122,24 140,26" stroke="{_ol(g)}" stroke-width="2" fill="none"/>'
            + f'<circle cx="52" cy="110" r="28" fill="{P.ball(c)}" stroke="{_ol(c)}" stroke-width="4"/>'
            f'<circle cx="108" cy="106" r="28" fill="{P.ball(c)}" stroke="{_ol(c)}" stroke-width="4"/>'
            + _gloss(42, 98, 6, 10, -30, 0.7) + _gloss(98, 94, 6, 10, -30, 0.7))


def horseshoe(P, c):
    o = _ol(c)
    s = (f'<path d="M36,30 V84 A44,44 0 0 0 124,84 V30 H100 V84 A20,20 0 0 1 60,84 V30Z" fill="{P.metal(c)}" stroke="{o}" stroke-width="4" stroke-linejoin="round"/>'
         f'<rect x="30" y="24" width="36" height="14" rx="5" fill="{P.solid(c)}" stroke="{o}" stroke-width="3"/>'
         f'<rect x="94" y="24" width="36" height="14" rx="5" fill="{P.solid(c)}" stroke="{o}" stroke-width="3"/>')
    for x, y in ((48, 56), (48, 82), (58, 110), (80, 120), (102, 110), (112, 82), (112, 56)):
        s += f'<circle cx="{x}" cy="{y}" r="4" fill="{shade(c, -0.6)}"/>'
    return s + _gloss(44, 70, 3, 18, 0, 0.5) + _sparkle(118, 44, 8)


def clover(P, c):
    o = _ol(c)
    leaf = "M80,78 C58,66 42,40 58,28 C68,20 78,28 80,38 C82,28 92,20 102,28 C118,40 102,66 80,78Z"
    s = _stroke2("M80,80 Q90,112 72,144", shade(c, -0.2), 6, o)
    for a in (0, 90, 180, 270):
        s += f'<path d="{leaf}" transform="rotate({a + 45} 80 78)" fill="{P.solid(c)}" stroke="{o}" stroke-width="3.5"/>'
        s += f'<path d="M80,74 L80,44" transform="rotate({a + 45} 80 78)" stroke="{shade(c, 0.45)}" stroke-width="2" opacity="0.7"/>'
    return s + f'<circle cx="80" cy="78" r="5" fill="{shade(c, 0.4)}"/>' + _sparkle(44, 48, 7)


def dice(P, c):
    o = _ol(c, -0.7)
    s = (f'<polygon points="30,58 58,34 136,34 108,58" fill="{shade(c, 0.45)}" stroke="{o}" stroke-width="4" stroke-linejoin="round"/>'
         f'<polygon points="108,58 136,34 136,110 108,136" fill="{shade(c, -0.35)}" stroke="{o}" stroke-width="4" stroke-linejoin="round"/>'
         f'<rect x="30" y="58" width="78" height="78" rx="8" fill="{P.solid(c, 0.4, 0.2)}" stroke="{o}" stroke-width="4"/>')
    for x, y in ((48, 76), (90, 76), (69, 97), (48, 118), (90, 118)):
        s += f'<circle cx="{x}" cy="{y}" r="8" fill="{P.ball("#fafafa")}"/>'
    s += '<ellipse cx="83" cy="46" rx="8" ry="4" fill="#fafafa"/>'
    s += '<ellipse cx="116" cy="66" rx="4" ry="7" fill="#fafafa" opacity="0.9"/><ellipse cx="128" cy="100" rx="4" ry="7" fill="#fafafa" opacity="0.9"/>'
    return s + _gloss(46, 66, 4, 10, 60, 0.5)


def chip(P, c):
    o = _ol(c, -0.7)
    return (f'<ellipse cx="80" cy="90" rx="60" ry="54" fill="{shade(c, -0.45)}" stroke="{o}" stroke-width="4"/>'
            f'<circle cx="80" cy="80" r="58" fill="{P.solid(c, 0.35, 0.3)}" stroke="{o}" stroke-width="4"/>'
            f'<circle cx="80" cy="80" r="50" fill="none" stroke="#fafafa" stroke-width="12" stroke-dasharray="19.6 19.6"/>'
            f'<circle cx="80" cy="80" r="36" fill="{P.ball(shade(c, 0.2))}" stroke="#fafafa" stroke-width="3"/>'
            f'<circle cx="80" cy="80" r="30" fill="none" stroke="#ffd54a" stroke-width="2" stroke-dasharray="3 4"/>'
            + text(80, 81, "$", 40, fill="#ffd54a", stroke=o, sw=3) + _gloss(52, 46, 8, 18, -45, 0.35))


# --- pirates ----------------------------------------------------------------------------------

def skull(P, c):
    o = _ol(c, -0.75)
    bone = lambda a: (f'<g transform="rotate({a} 80 86)"><rect x="22" y="80" width="116" height="12" rx="6" fill="{P.solid(c)}" stroke="{o}" stroke-width="3"/>'
                      f'<circle cx="20" cy="80" r="8" fill="{c}" stroke="{o}" stroke-width="3"/><circle cx="20" cy="92" r="8" fill="{c}" stroke="{o}" stroke-width="3"/>'
                      f'<circle cx="140" cy="80" r="8" fill="{c}" stroke="{o}" stroke-width="3"/><circle cx="140" cy="92" r="8" fill="{c}" stroke="{o}" stroke-width="3"/></g>')
    red = "#d32f2f"
    return (bone(35) + bone(-35)
            + f'<path d="M80,24 C46,24 34,50 36,76 C37,92 48,98 52,106 V122 H108 V106 C112,98 123,92 124,76 C126,50 114,24 80,24Z" fill="{P.solid(c, 0.5, 0.3)}" stroke="{o}" stroke-width="4"/>'
            f'<path d="M38,58 C40,26 120,26 122,58 Q80,44 38,58Z" fill="{P.solid(red)}" stroke="{_ol(red)}" stroke-width="3"/>'
            f'<path d="M120,52 L140,44 L134,62Z M120,52 L142,60 L130,72Z" fill="{P.solid(red)}" stroke="{_ol(red)}" stroke-width="2.5"/>'
            + "".join(f'<circle cx="{x}" cy="{y}" r="3" fill="#fff"/>' for x, y in ((60, 40), (80, 34), (100, 40), (70, 50), (92, 48)))
            + f'<ellipse cx="62" cy="78" rx="13" ry="14" fill="#1b1b1b"/><ellipse cx="98" cy="78" rx="13" ry="14" fill="#1b1b1b"/>'
            f'<circle cx="66" cy="74" r="3" fill="#ff5252"/><circle cx="102" cy="74" r="3" fill="#ff5252"/>'
            f'<path d="M80,90 L86,102 H74Z" fill="#1b1b1b"/>'
            f'<path d="M58,110 H102 M66,106 V122 M80,106 V122 M94,106 V122" stroke="{o}" stroke-width="2.5"/>')


def parrot(P, c):
    green, blue = "#43a047", "#1e88e5"
    return (f'<path d="M96,112 Q112,140 104,154 Q92,140 86,120Z" fill="{P.solid(blue)}" stroke="{_ol(blue)}" stroke-width="3"/>'
            f'<ellipse cx="88" cy="96" rx="30" ry="40" transform="rotate(-18 88 96)" fill="{P.solid(c)}" stroke="{_ol(c)}" stroke-width="4"/>'
            f'<path d="M90,74 Q128,82 124,132 Q102,124 86,100Z" fill="{P.solid(green)}" stroke="{_ol(green)}" stroke-width="3"/>'
            f'<path d="M108,116 Q118,124 124,132 Q110,130 100,122Z" fill="{P.solid(blue)}"/>'
            f'<path d="M96,88 Q112,92 116,104 M98,98 Q110,104 114,114" stroke="{_ol(green, -0.3)}" stroke-width="2" fill="none"/>'
            f'<circle cx="76" cy="50" r="28" fill="{P.solid(c)}" stroke="{_ol(c)}" stroke-width="4"/>'
            f'<path d="M60,38 Q50,34 38,40 Q28,52 38,72 Q44,60 56,60Z" fill="{P.solid("#fff3c4")}" stroke="#5d4037" stroke-width="3" stroke-linejoin="round"/>'
            f'<path d="M40,62 Q46,58 56,60" stroke="#5d4037" stroke-width="2" fill="none"/>'
            f'<ellipse cx="78" cy="44" rx="12" ry="11" fill="#fff"/><circle cx="76" cy="44" r="6" fill="#1b1b1b"/><circle cx="74" cy="42" r="2" fill="#fff"/>'
            f'<path d="M80,22 Q90,6 100,16 Q92,18 90,26Z" fill="{P.solid(c)}" stroke="{_ol(c)}" stroke-width="2"/>'
            + _gloss(66, 34, 5, 9, -40, 0.45))


def anchor(P, c):
    o = _ol(c, -0.7)
    rope = "#a1887f"
    return (_stroke2("M34,96 Q40,134 80,134 Q120,134 126,96", c, 12, o)
            + f'<polygon points="24,104 34,84 46,102" fill="{P.solid(c)}" stroke="{o}" stroke-width="3" stroke-linejoin="round"/>'
            f'<polygon points="136,104 126,84 114,102" fill="{P.solid(c)}" stroke="{o}" stroke-width="3" stroke-linejoin="round"/>'
            f'<rect x="72" y="42" width="16" height="94" rx="6" fill="{P.metal(c)}" stroke="{o}" stroke-width="3"/>'
            f'<rect x="42" y="52" width="76" height="14" rx="7" fill="{P.metal(c)}" stroke="{o}" stroke-width="3"/>'
            f'<circle cx="80" cy="30" r="13" fill="none" stroke="{o}" stroke-width="11"/><circle cx="80" cy="30" r="13" fill="none" stroke="{c}" stroke-width="6"/>'
            + _stroke2("M92,30 Q118,40 104,64 Q90,86 112,100 Q128,110 118,124", rope, 5, "#4e342e")
            + _sparkle(46, 48, 7))


def wheel(P, c):
    o = _ol(c, -0.7)
    s = ""
    for a in range(0, 360, 45):
        r = math.radians(a)
        x1, y1 = 80 + 66 * math.cos(r), 80 + 66 * math.sin(r)
        s += (f'<line x1="80" y1="80" x2="{x1:.1f}" y2="{y1:.1f}" stroke="{o}" stroke-width="12" stroke-linecap="round"/>'
              f'<line x1="80" y1="80" x2="{x1:.1f}" y2="{y1:.1f}" stroke="{shade(c, 0.1)}" stroke-width="7" stroke-linecap="round"/>'
              f'<circle cx="{x1:.1f}" cy="{y1:.1f}" r="8" fill="{P.ball(c)}" stroke="{o}" stroke-width="3"/>')
    s += (f'<circle cx="80" cy="80" r="46" fill="none" stroke="{o}" stroke-width="17"/>'
          f'<circle cx="80" cy="80" r="46" fill="none" stroke="{c}" stroke-width="11"/>'
          f'<circle cx="80" cy="80" r="46" fill="none" stroke="#ffd54a" stroke-width="2" stroke-dasharray="6 10"/>'
          f'<path d="M44,58 A46,46 0 0 1 80,34" stroke="#fff" stroke-opacity="0.45" stroke-width="3" fill="none"/>'
          f'<circle cx="80" cy="80" r="15" fill="{P.metal("#f4c430")}" stroke="{o}" stroke-width="3"/>')
    return s


def compass(P, c):
    o = _ol(c)
    s = (f'<circle cx="80" cy="80" r="60" fill="{P.metal(c)}" stroke="{o}" stroke-width="4"/>'
         f'<circle cx="80" cy="80" r="48" fill="{P.rad([(0, "#fffaf0"), (1, "#d7c7a0")])}" stroke="{o}" stroke-width="3"/>')
    for a in range(0, 360, 30):
        r = math.radians(a)
        s += f'<line x1="{80 + 40 * math.cos(r):.1f}" y1="{80 + 40 * math.sin(r):.1f}" x2="{80 + 46 * math.cos(r):.1f}" y2="{80 + 46 * math.sin(r):.1f}" stroke="#5d4037" stroke-width="2"/>'
    s += (f'<polygon points="{star_points(80, 80, 30, 8, 4, 45)}" fill="#8d9ca6" opacity="0.7"/>'
          f'<polygon points="80,30 90,80 70,80" fill="#e53935" stroke="#7f0000" stroke-width="2"/>'
          f'<polygon points="80,130 90,80 70,80" fill="#1e3a5f" stroke="#0d1b2a" stroke-width="2"/>'
          f'<circle cx="80" cy="80" r="6" fill="{P.metal(c)}" stroke="{o}" stroke-width="2"/>'
          + text(80, 40, "N", 12, fill="#5d4037") + f'<path d="M40,60 A48,48 0 0 1 96,34" stroke="#fff" stroke-opacity="0.7" stroke-width="6" fill="none" stroke-linecap="round"/>')
    return s


def bottle(P, c):
    o = _ol(c, -0.7)
    return (f'<rect x="68" y="12" width="24" height="18" rx="4" fill="{P.solid("#bc8f5a")}" stroke="#4e342e" stroke-width="3"/>'
            f'<path d="M70,28 H90 V52 Q116,62 116,88 V130 Q116,142 104,142 H56 Q44,142 44,130 V88 Q44,62 70,52Z" fill="{P.lin([(0, shade(c, 0.3)), (0.5, c), (1, shade(c, -0.5))], 0, 0, 1, 0)}" stroke="{o}" stroke-width="4" stroke-linejoin="round"/>'
            f'<path d="M46,96 H114 V130 Q114,140 104,140 H56 Q46,140 46,130Z" fill="#5d2e0c" opacity="0.55"/>'
            f'<rect x="50" y="82" width="60" height="36" rx="4" fill="{P.solid("#f3e2b8", 0.3, 0.2)}" stroke="#6d4c41" stroke-width="2.5"/>'
            + text(80, 100, "XXX", 16, fill="#6d1b1b")
            + f'<path d="M56,70 Q52,90 54,130" stroke="#fff" stroke-opacity="0.55" stroke-width="5" fill="none" stroke-linecap="round"/>')


# --- sweets -------------------------------------------------------------------------------

def lollipop(P, c):
    return (f'<rect x="75" y="96" width="10" height="52" rx="4" fill="{P.lin([(0, "#ffffff"), (1, "#cfd8dc")], 0, 0, 1, 0)}" stroke="#78909c" stroke-width="2"/>'
            f'<circle cx="80" cy="62" r="48" fill="{P.ball(c)}" stroke="{_ol(c)}" stroke-width="4"/>'
            f'<path d="M80,62 m0,-6 a6,6 0 1 1 -6,6 a12,12 0 1 1 12,12 a18,18 0 1 1 -18,-18 a24,24 0 1 1 24,24 a30,30 0 1 1 -30,-30 a36,36 0 1 1 36,36" '
            f'fill="none" stroke="#fff" stroke-width="7" opacity="0.85" stroke-linecap="round"/>'
            f'<path d="M80,102 L60,96 L62,114Z M80,102 L100,96 L98,114Z" fill="{P.solid("#7e57c2")}" stroke="#311b92" stroke-width="2"/>'
            + _gloss(56, 36, 8, 14, -45, 0.6))


def candy(P, c):
    o = _ol(c)
    s = (f'<path d="M50,80 L14,50 Q24,80 14,110Z" fill="{P.solid(c)}" stroke="{o}" stroke-width="3" stroke-linejoin="round"/>'
         f'<path d="M110,80 L146,50 Q136,80 146,110Z" fill="{P.solid(c)}" stroke="{o}" stroke-width="3" stroke-linejoin="round"/>'
         f'<path d="M24,62 L46,80 M22,96 L46,80 M136,62 L114,80 M138,96 L114,80" stroke="{shade(c, -0.3)}" stroke-width="2"/>'
         f'<ellipse cx="80" cy="80" rx="38" ry="32" fill="{P.ball(c)}" stroke="{o}" stroke-width="4"/>')
    for dx in (-22, 0, 22):
        s += f'<path d="M{80 + dx - 8},{52 if dx == 0 else 56} Q{80 + dx + 8},80 {80 + dx - 8},{108 if dx == 0 else 104}" stroke="#fff" stroke-width="6" fill="none" opacity="0.75" stroke-linecap="round"/>'
    return s + _gloss(62, 62, 6, 12, -40, 0.6)


def cupcake(P, c):
    w = "#4fc3f7"
    s = f'<path d="M40,94 H120 L108,142 H52Z" fill="{P.lin([(0, shade(w, 0.3)), (1, shade(w, -0.3))], 0, 0, 1, 0)}" stroke="{_ol(w)}" stroke-width="3" stroke-linejoin="round"/>'
    for x in (54, 68, 80, 92, 106):
        s += f'<path d="M{x},96 L{x + (x - 80) * -0.15:.0f},140" stroke="{shade(w, -0.35)}" stroke-width="2"/>'
    for cx, cy, rx, ry in ((80, 92, 46, 16), (80, 74, 38, 15), (80, 58, 28, 13), (80, 44, 16, 10)):
        s += f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{P.solid(c, 0.5, 0.25)}" stroke="{_ol(c)}" stroke-width="3"/>'
    for x, y, a, col in ((56, 86, 20, "#ffeb3b"), (96, 88, -30, "#4caf50"), (70, 70, 60, "#2196f3"), (100, 72, 10, "#ff5722"), (82, 56, -50, "#ffeb3b"), (66, 92, -10, "#e040fb")):
        s += f'<rect x="{x - 5}" y="{y - 2}" width="10" height="4" rx="2" fill="{col}" transform="rotate({a} {x} {y})"/>'
    s += f'<circle cx="80" cy="28" r="11" fill="{P.ball("#e53935")}" stroke="#7f0000" stroke-width="2.5"/><path d="M80,18 Q84,8 94,6" stroke="#33691e" stroke-width="3" fill="none"/>'
    return s + _gloss(60, 70, 5, 10, -60, 0.5)


def donut(P, c):
    dough = "#d7a15f"
    ring = lambda r1, r2: f"M{80 - r1},84 a{r1},{r1} 0 1 0 {2 * r1},0 a{r1},{r1} 0 1 0 -{2 * r1},0Z M{80 - r2},84 a{r2},{r2} 0 1 1 {2 * r2},0 a{r2},{r2} 0 1 1 -{2 * r2},0Z"
    s = (f'<path d="{ring(60, 17)}" fill="{P.solid(dough, 0.3, 0.4)}" stroke="#5d3a12" stroke-width="4" fill-rule="evenodd"/>'
         f'<path d="M30,76 Q28,50 56,34 Q80,24 104,34 Q134,48 130,78 Q134,96 122,100 Q118,112 106,104 Q96,118 86,106 Q74,118 64,104 Q50,114 44,100 Q28,100 30,76Z '
         f'M{80 - 19},84 a19,19 0 1 1 38,0 a19,19 0 1 1 -38,0Z" fill="{P.solid(c, 0.45, 0.25)}" stroke="{_ol(c)}" stroke-width="3" fill-rule="evenodd"/>')
    cols = ("#ffeb3b", "#4fc3f7", "#ffffff", "#76ff03", "#ff7043", "#e040fb")
    for i, (x, y) in enumerate(((48, 62), (62, 44), (84, 40), (106, 48), (118, 70), (112, 92), (50, 86), (96, 60), (64, 66), (100, 98), (76, 110))):
        s += f'<rect x="{x - 5}" y="{y - 2}" width="10" height="4" rx="2" fill="{cols[i % len(cols)]}" transform="rotate({(i * 47) % 180} {x} {y})"/>'
    return s + _gloss(50, 50, 6, 12, -50, 0.5)


def gummy(P, c):
    f = P.rad([(0, shade(c, 0.6)), (0.6, c), (1, shade(c, -0.35))], 0.45, 0.4, 0.6)
    o = _ol(c)
    s = ""
    for cx, cy, rx, ry in ((56, 34, 11, 11), (104, 34, 11, 11), (50, 98, 12, 18), (110, 98, 12, 18), (60, 134, 16, 12), (100, 134, 16, 12)):
        s += f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{f}" stroke="{o}" stroke-width="3"/>'
    s += (f'<ellipse cx="80" cy="106" rx="34" ry="36" fill="{f}" stroke="{o}" stroke-width="3"/>'
          f'<circle cx="80" cy="56" r="30" fill="{f}" stroke="{o}" stroke-width="3"/>'
          f'<ellipse cx="80" cy="66" rx="14" ry="10" fill="{shade(c, 0.4)}" opacity="0.8"/>'
          f'<circle cx="68" cy="50" r="4" fill="{_ol(c, -0.8)}"/><circle cx="92" cy="50" r="4" fill="{_ol(c, -0.8)}"/>'
          f'<ellipse cx="80" cy="62" rx="5" ry="4" fill="{_ol(c, -0.8)}"/>'
          f'<ellipse cx="80" cy="110" rx="18" ry="20" fill="{shade(c, 0.35)}" opacity="0.45"/>')
    return s + _gloss(66, 40, 5, 9, -40, 0.7) + _gloss(64, 94, 5, 12, -20, 0.5)


def icecream(P, c):
    cone = "#e0a458"
    s = f'<path d="M44,78 H116 L80,150Z" fill="{P.solid(cone, 0.3, 0.35)}" stroke="#6d3f0c" stroke-width="3" stroke-linejoin="round"/>'
    s += '<path d="M56,88 L96,128 M72,84 L104,116 M88,82 L110,100 M104,84 L66,122 M88,84 L60,112 M70,84 L54,96" stroke="#8d5a1a" stroke-width="2"/>'
    pink = "#f48fb1"
    s += (f'<circle cx="80" cy="40" r="26" fill="{P.ball(pink)}" stroke="{_ol(pink)}" stroke-width="3"/>'
          f'<path d="M40,80 Q38,50 64,50 Q80,42 96,50 Q122,50 120,80 Q114,92 108,82 Q100,96 92,84 Q84,96 76,84 Q66,96 60,84 Q50,94 40,80Z" fill="{P.solid(c, 0.5, 0.3)}" stroke="{_ol(c)}" stroke-width="3"/>'
          f'<circle cx="80" cy="14" r="9" fill="{P.ball("#e53935")}" stroke="#7f0000" stroke-width="2"/>')
    return s + _gloss(66, 30, 5, 9, -40, 0.6) + _gloss(58, 60, 6, 8, -40, 0.5)


def star(P, c):
    o = _ol(c)
    pts = star_points(80, 84, 64, 28).split()
    facets = "".join(f'<polygon points="80,84 {pts[k]} {pts[(k + 1) % 10]}" fill="{shade(c, 0.4 if k % 2 else -0.25)}" opacity="0.6"/>'
                     for k in range(10))
    return (f'<polygon points="{" ".join(pts)}" fill="{P.solid(c)}" stroke="{o}" stroke-width="5" stroke-linejoin="round"/>'
            + facets + f'<polygon points="{" ".join(pts)}" fill="none" stroke="{o}" stroke-width="5" stroke-linejoin="round"/>'
            + _sparkle(62, 60, 9))


# --- the forest -------------------------------------------------------------------------------

def fox(P, c):
    o = _ol(c, -0.7)
    return (f'<path d="M80,142 L36,98 L26,30 L62,60 H98 L134,30 L124,98Z" fill="{P.solid(c)}" stroke="{o}" stroke-width="4" stroke-linejoin="round"/>'
            f'<path d="M34,40 L58,62 L40,76Z M126,40 L102,62 L120,76Z" fill="#3e2723" opacity="0.8"/>'
            f'<path d="M80,142 L40,100 Q62,94 80,112 Q98,94 120,100Z" fill="{P.solid("#fafafa", 0.2, 0.15)}" stroke="{o}" stroke-width="3" stroke-linejoin="round"/>'
            f'<path d="M52,86 Q60,76 70,86 Q60,92 52,86Z M108,86 Q100,76 90,86 Q100,92 108,86Z" fill="#1b1b1b"/>'
            f'<circle cx="63" cy="84" r="2" fill="#fff"/><circle cx="97" cy="84" r="2" fill="#fff"/>'
            f'<ellipse cx="80" cy="134" rx="9" ry="7" fill="#1b1b1b"/><ellipse cx="77" cy="132" rx="3" ry="2" fill="#fff" opacity="0.7"/>'
            + _gloss(50, 60, 4, 14, -30, 0.4))


def owl(P, c):
    o = _ol(c, -0.7)
    s = (f'<path d="M38,40 L48,20 L62,40Z M122,40 L112,20 L98,40Z" fill="{P.solid(c)}" stroke="{o}" stroke-width="3" stroke-linejoin="round"/>'
         f'<ellipse cx="80" cy="90" rx="46" ry="56" fill="{P.solid(c)}" stroke="{o}" stroke-width="4"/>'
         f'<path d="M36,84 Q20,116 46,140 Q56,112 48,84Z M124,84 Q140,116 114,140 Q104,112 112,84Z" fill="{shade(c, -0.3)}" stroke="{o}" stroke-width="3"/>'
         f'<ellipse cx="80" cy="112" rx="26" ry="28" fill="{shade(c, 0.5)}"/>')
    for y in (100, 112, 124):
        for x in (70, 80, 90):
            s += f'<path d="M{x - 4},{y} L{x},{y + 4} L{x + 4},{y}" stroke="{shade(c, -0.2)}" stroke-width="2" fill="none"/>'
    for x in (60, 100):
        s += (f'<circle cx="{x}" cy="64" r="21" fill="{shade(c, 0.55)}" stroke="{o}" stroke-width="2"/>'
              f'<circle cx="{x}" cy="64" r="13" fill="{P.ball("#ffca28")}"/><circle cx="{x}" cy="64" r="7" fill="#1b1b1b"/><circle cx="{x - 3}" cy="61" r="2.5" fill="#fff"/>')
    s += f'<path d="M74,78 L86,78 L80,94Z" fill="{P.solid("#ff9800")}" stroke="#8d4a00" stroke-width="2"/>'
    s += '<path d="M64,144 l4,-6 l4,6 M88,144 l4,-6 l4,6" stroke="#ff9800" stroke-width="4" fill="none" stroke-linecap="round"/>'
    return s


def mushroom(P, c):
    cream = "#f5e6c8"
    s = (f'<path d="M60,88 Q56,126 50,140 H110 Q104,126 100,88Z" fill="{P.lin([(0, "#fffaf0"), (1, "#cdb48a")], 0, 0, 1, 0)}" stroke="#6d4c41" stroke-width="3"/>'
         f'<ellipse cx="80" cy="92" rx="50" ry="9" fill="{shade(cream, -0.25)}" stroke="#6d4c41" stroke-width="2"/>'
         f'<path d="M16,92 C14,34 146,34 144,92 Q80,106 16,92Z" fill="{P.ball(c)}" stroke="{_ol(c)}" stroke-width="4"/>')
    for x, y, r in ((52, 58, 9), (84, 44, 8), (112, 62, 10), (70, 78, 6), (32, 80, 5), (128, 84, 5), (98, 82, 6)):
        s += f'<ellipse cx="{x}" cy="{y}" rx="{r}" ry="{r * 0.8:.1f}" fill="#fff" opacity="0.92"/>'
    s += '<path d="M36,144 Q50,132 60,144 M100,144 Q112,130 124,144" stroke="#43a047" stroke-width="5" fill="none" stroke-linecap="round"/>'
    return s + _gloss(44, 52, 5, 12, -50, 0.45)


def acorn(P, c):
    cap = "#8d6e63"
    s = (f'<path d="M46,76 Q44,126 80,146 Q116,126 114,76Z" fill="{P.ball(c)}" stroke="{_ol(c)}" stroke-width="4"/>'
         f'<path d="M80,140 Q78,146 80,150" stroke="{_ol(c)}" stroke-width="4"/>'
         f'<path d="M36,80 Q34,38 80,38 Q126,38 124,80 Q80,92 36,80Z" fill="{P.solid(cap)}" stroke="{_ol(cap)}" stroke-width="4"/>')
    for i in range(6):
        s += f'<path d="M{40 + 14 * i},{82 - abs(2.5 - i) * 2} L{54 + 14 * i - 28},44" stroke="{shade(cap, -0.35)}" stroke-width="2" opacity="0.7"/>'
    s += _stroke2("M80,38 Q82,24 94,18", "#6d4c41", 5, "#3e2723")
    return s + _gloss(60, 100, 6, 16, 10, 0.5)


def leaf(P, c):
    o = _ol(c)
    d = "M30,140 C22,80 60,30 136,22 C140,70 118,128 30,140Z"
    s = (f'<path d="M36,130 C40,92 70,56 112,44 C112,84 90,120 36,130Z" fill="{shade(c, -0.3)}" transform="rotate(-40 80 80) translate(-10 6)" stroke="{o}" stroke-width="3"/>'
         f'<path d="{d}" fill="{P.solid(c)}" stroke="{o}" stroke-width="4"/>'
         f'<path d="M30,140 Q80,90 128,30" stroke="{shade(c, -0.4)}" stroke-width="4" fill="none"/>')
    for t in (0.3, 0.5, 0.7):
        x, y = 30 + 98 * t, 140 - 110 * t
        s += f'<path d="M{x:.0f},{y:.0f} l-22,-18 M{x:.0f},{y:.0f} l20,12" stroke="{shade(c, -0.35)}" stroke-width="2.5"/>'
    s += f'<ellipse cx="96" cy="84" rx="7" ry="9" fill="{P.ball("#b3e5fc")}" opacity="0.85"/>'
    return s + _gloss(66, 76, 5, 22, 40, 0.35)


def berries(P, c):
    s = (f'<path d="M80,40 Q60,14 36,26 Q52,44 80,40Z" fill="{P.solid("#66bb6a")}" stroke="#1b5e20" stroke-width="3"/>'
         f'<path d="M80,40 Q104,14 128,26 Q110,46 80,40Z" fill="{P.solid("#66bb6a")}" stroke="#1b5e20" stroke-width="3"/>')
    for x, y in ((60, 64), (100, 64), (80, 58), (46, 96), (80, 92), (114, 96), (62, 124), (98, 124)):
        s += (f'<circle cx="{x}" cy="{y}" r="20" fill="{P.ball(c)}" stroke="{_ol(c)}" stroke-width="3"/>'
              f'<polygon points="{star_points(x, y - 12, 5, 2, 5)}" fill="{_ol(c, -0.7)}"/>'
              + _gloss(x - 7, y - 2, 3, 6, -30, 0.6))
    return s


def lantern(P, c):
    m = "#37474f"
    return ('<g transform="translate(80,80) scale(1.18) translate(-80,-80)">' + f'<circle cx="80" cy="20" r="10" fill="none" stroke="{m}" stroke-width="5"/>'
            f'<circle cx="80" cy="84" r="56" fill="{P.rad([(0, c, 0.7), (1, c, 0)])}"/>'
            f'<path d="M50,44 H110 L100,30 H60Z" fill="{P.metal(m)}" stroke="#111" stroke-width="3"/>'
            f'<rect x="52" y="44" width="56" height="76" rx="6" fill="{P.rad([(0, "#fffde7"), (0.5, c), (1, shade(c, -0.4))])}" stroke="{m}" stroke-width="4"/>'
            f'<path d="M80,64 Q94,86 86,100 Q80,108 74,100 Q66,86 80,64Z" fill="{P.lin([(0, "#fff59d"), (1, "#ff6f00")])}"/>'
            f'<path d="M66,44 V120 M94,44 V120" stroke="{m}" stroke-width="4"/>'
            f'<rect x="46" y="118" width="68" height="14" rx="4" fill="{P.metal(m)}" stroke="#111" stroke-width="3"/>'
            f'<rect x="58" y="48" width="4" height="66" rx="2" fill="#fff" opacity="0.5"/></g>')


def daisy(P, c):
    s = ""
    for a in range(0, 360, 30):
        s += f'<ellipse cx="80" cy="46" rx="13" ry="32" transform="rotate({a} 80 80)" fill="{P.lin([(0, "#ffffff"), (1, c)])}" stroke="{_ol(c, -0.5)}" stroke-width="2"/>'
    return s + f'<circle cx="80" cy="80" r="22" fill="{P.ball("#ffb300")}" stroke="#8d5a00" stroke-width="3"/>' + _gloss(72, 72, 5, 7, -30, 0.6)


# --- Greek myths ----------------------------------------------------------------------------

def helmet(P, c):
    o = _ol(c)
    red = "#c62828"
    return (f'<path d="M36,52 Q40,10 96,14 Q140,20 132,60 Q104,30 80,44Z" fill="{P.solid(red)}" stroke="{_ol(red)}" stroke-width="3"/>'
            + "".join(f'<path d="M{60 + 12 * i},{30 - i} q4,-12 10,-14" stroke="{shade(red, -0.4)}" stroke-width="2" fill="none"/>' for i in range(5))
            + f'<path d="M38,142 V84 C38,36 122,36 122,84 V142 H98 L96,106 Q92,96 84,96 V136 H76 V96 Q68,96 64,106 L62,142Z" fill="{P.metal(c)}" stroke="{o}" stroke-width="4" stroke-linejoin="round"/>'
            f'<path d="M46,80 Q80,64 114,80" stroke="{shade(c, -0.4)}" stroke-width="3" fill="none"/>'
            f'<path d="M46,92 Q58,86 72,92 M88,92 Q102,86 114,92" stroke="#1b1b1b" stroke-width="6" stroke-linecap="round"/>'
            + _gloss(54, 70, 5, 18, 10, 0.5) + _sparkle(110, 58, 7))


def bolt(P, c):
    d = "M96,12 L34,88 H74 L58,148 L128,64 H88 L110,12Z"
    return (f'<path d="{d}" fill="{c}" filter="{P.glow("#80d8ff", 6)}"/>'
            f'<path d="{d}" fill="{P.lin([(0, "#ffffff"), (0.4, c), (1, shade(c, -0.3))])}" stroke="{_ol(c)}" stroke-width="4" stroke-linejoin="round"/>'
            f'<path d="M94,22 L50,80" stroke="#fff" stroke-width="4" opacity="0.7" stroke-linecap="round"/>' + _sparkle(118, 30, 8))


def trident(P, c):
    o = _ol(c)
    gold = "#f4c430"
    return (f'<rect x="74" y="70" width="12" height="82" rx="5" fill="{P.metal(c)}" stroke="{o}" stroke-width="3"/>'
            f'<path d="M44,40 L50,20 L58,40 V60 Q58,76 80,76 Q102,76 102,60 V40 L110,20 L116,40 V62 Q116,92 80,92 Q44,92 44,62Z" fill="{P.metal(c)}" stroke="{o}" stroke-width="3.5" stroke-linejoin="round"/>'
            f'<path d="M80,8 L92,32 H86 V84 H74 V32 H68Z" fill="{P.metal(c)}" stroke="{o}" stroke-width="3.5" stroke-linejoin="round"/>'
            f'<rect x="66" y="90" width="28" height="12" rx="5" fill="{P.metal(gold)}" stroke="{_ol(gold)}" stroke-width="3"/>'
            f'<circle cx="80" cy="96" r="5" fill="{P.ball("#1e88e5")}"/>'
            + "".join(f'<path d="M74,{112 + 9 * i} L86,{118 + 9 * i}" stroke="{_ol(c)}" stroke-width="2"/>' for i in range(4))
            + _sparkle(50, 22, 7) + _sparkle(110, 22, 7))


def shield(P, c, emblem="#f4c430"):
    o = _ol(c)
    bronze = "#c88b3a"
    s = (f'<circle cx="80" cy="80" r="62" fill="{P.metal(bronze)}" stroke="{_ol(bronze)}" stroke-width="4"/>'
         f'<circle cx="80" cy="80" r="50" fill="{P.ball(c)}" stroke="{o}" stroke-width="3"/>'
         f'<circle cx="80" cy="80" r="56" fill="none" stroke="{shade(bronze, 0.5)}" stroke-width="2" stroke-dasharray="2 6"/>')
    s += f'<polygon points="{star_points(80, 80, 36, 14, 8)}" fill="{P.solid(emblem)}" stroke="{_ol(emblem)}" stroke-width="2.5"/>'
    s += f'<circle cx="80" cy="80" r="11" fill="{P.ball(emblem)}" stroke="{_ol(emblem)}" stroke-width="2"/>'
    return s + _gloss(52, 46, 8, 18, -45, 0.35)


def amphora(P, c):
    o = _ol(c)
    black = "#212121"
    s = (_stroke2("M62,38 Q34,40 42,70", c, 7, o) + _stroke2("M98,38 Q126,40 118,70", c, 7, o)
         + f'<path d="M62,18 H98 V28 Q92,34 92,42 Q128,56 122,98 Q118,128 98,142 H62 Q42,128 38,98 Q32,56 68,42 Q68,34 62,28Z" fill="{P.solid(c)}" stroke="{o}" stroke-width="4" stroke-linejoin="round"/>'
         f'<path d="M40,78 Q80,70 120,78 V104 Q80,96 40,104Z" fill="{black}"/>'
         f'<path d="M44,96 h8 v-10 h8 v10 h8 v-10 h8 v10 h8 v-10 h8 v10 h8 v-10 h8 v10" stroke="{shade(c, 0.2)}" stroke-width="2.5" fill="none"/>'
         f'<rect x="60" y="14" width="40" height="8" rx="3" fill="{shade(c, -0.2)}" stroke="{o}" stroke-width="3"/>')
    return s + _gloss(54, 64, 5, 16, 20, 0.45)


def lyre(P, c):
    o = _ol(c)
    s = (f'<path d="M66,130 C30,114 22,62 40,26 C44,18 54,20 52,30 C42,62 50,100 76,118Z" fill="{P.metal(c)}" stroke="{o}" stroke-width="3.5"/>'
         f'<path d="M94,130 C130,114 138,62 120,26 C116,18 106,20 108,30 C118,62 110,100 84,118Z" fill="{P.metal(c)}" stroke="{o}" stroke-width="3.5"/>'
         f'<rect x="36" y="36" width="88" height="10" rx="5" fill="{P.metal(c)}" stroke="{o}" stroke-width="3"/>')
    for x in (64, 74, 86, 96):
        s += f'<line x1="{x}" y1="44" x2="{x}" y2="122" stroke="#fffde7" stroke-width="2"/>'
    s += f'<path d="M52,120 Q80,150 108,120 Z" fill="{P.solid(shade(c, -0.15))}" stroke="{o}" stroke-width="3.5"/>'
    return s + _sparkle(40, 28, 7) + _sparkle(120, 28, 7)


def laurel(P, c):
    o = _ol(c)
    s = ""
    for side in (-1, 1):
        for i in range(8):
            a = math.radians(110 + i * 20)
            x, y = 80 + side * 54 * math.cos(a) * -1, 80 - 54 * math.sin(a) * -1
            rot = (i * 20 + 20) * side
            s += f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="9" ry="19" transform="rotate({rot} {x:.1f} {y:.1f})" fill="{P.solid(c)}" stroke="{o}" stroke-width="2.5"/>'
    s += (f'<path d="M38,44 A54,54 0 0 0 74,134 M122,44 A54,54 0 0 1 86,134" stroke="{o}" stroke-width="3" fill="none"/>'
          f'<path d="M66,130 L52,150 L64,148 L68,158Z M94,130 L108,150 L96,148 L92,158Z" fill="{P.solid("#c62828")}" stroke="#7f0000" stroke-width="2"/>'
          f'<ellipse cx="80" cy="134" rx="16" ry="9" fill="{P.solid("#c62828")}" stroke="#7f0000" stroke-width="2.5"/>')
    return s


def column(P, c):
    o = _ol(c, -0.6)
    f = P.lin([(0, shade(c, -0.25)), (0.35, "#ffffff"), (0.7, c), (1, shade(c, -0.35))], 0, 0, 1, 0)
    s = (f'<rect x="40" y="42" width="80" height="84" fill="{f}" stroke="{o}" stroke-width="3"/>'
         + "".join(f'<line x1="{x}" y1="44" x2="{x}" y2="124" stroke="{shade(c, -0.3)}" stroke-width="2.5"/>' for x in (52, 64, 76, 88, 100, 112))
         + f'<rect x="26" y="30" width="108" height="14" rx="3" fill="{f}" stroke="{o}" stroke-width="3"/>'
         f'<rect x="34" y="18" width="92" height="12" rx="3" fill="{f}" stroke="{o}" stroke-width="3"/>'
         f'<circle cx="28" cy="38" r="11" fill="{f}" stroke="{o}" stroke-width="3"/><circle cx="132" cy="38" r="11" fill="{f}" stroke="{o}" stroke-width="3"/>'
         f'<circle cx="28" cy="38" r="4" fill="none" stroke="{o}" stroke-width="2"/><circle cx="132" cy="38" r="4" fill="none" stroke="{o}" stroke-width="2"/>'
         f'<rect x="32" y="126" width="96" height="12" rx="2" fill="{f}" stroke="{o}" stroke-width="3"/>'
         f'<rect x="24" y="138" width="112" height="12" rx="2" fill="{f}" stroke="{o}" stroke-width="3"/>'
         f'<path d="M56,58 Q80,76 104,58" stroke="#f4c430" stroke-width="4" fill="none"/>')
    return s


# --- romance ---------------------------------------------------------------------------------

def rose(P, c):
    g = "#388e3c"
    return (_stroke2("M80,100 Q86,128 78,152", g, 6, "#1b5e20")
            + f'<path d="M82,124 Q106,110 122,124 Q104,138 82,124Z" fill="{P.solid("#66bb6a")}" stroke="#1b5e20" stroke-width="2.5"/>'
            f'<path d="M80,134 Q56,122 40,134 Q58,148 80,134Z" fill="{P.solid("#66bb6a")}" stroke="#1b5e20" stroke-width="2.5"/>'
            f'<ellipse cx="80" cy="58" rx="40" ry="34" fill="{P.solid(shade(c, -0.25))}" stroke="{_ol(c)}" stroke-width="3"/>'
            f'<path d="M60,52 Q80,26 100,52 Q88,44 78,56Z" fill="{P.solid(shade(c, 0.25))}" stroke="{_ol(c)}" stroke-width="2.5"/>'
            f'<path d="M66,58 Q70,40 82,40 Q96,44 96,60 Q84,50 76,62Z" fill="{shade(c, -0.1)}" stroke="{_ol(c)}" stroke-width="2"/>'
            f'<path d="M38,58 Q38,104 80,108 Q122,104 122,58 Q106,84 80,82 Q54,84 38,58Z" fill="{P.solid(c)}" stroke="{_ol(c)}" stroke-width="3"/>'
            f'<path d="M52,60 Q58,90 80,90 Q102,90 108,60 Q94,72 80,68 Q66,72 52,60Z" fill="{P.solid(shade(c, 0.12))}" stroke="{_ol(c)}" stroke-width="2.5"/>'
            + _gloss(54, 76, 4, 12, 30, 0.4))


def perfume(P, c):
    o = _ol(c)
    gold = "#f4c430"
    return (f'<path d="M80,8 Q98,20 80,40 Q62,20 80,8Z" fill="{P.ball(c)}" stroke="{o}" stroke-width="3"/>'
            f'<rect x="68" y="38" width="24" height="16" rx="3" fill="{P.metal(gold)}" stroke="{_ol(gold)}" stroke-width="3"/>'
            f'<path d="M40,72 L58,54 H102 L120,72 V124 L102,142 H58 L40,124Z" fill="{P.lin([(0, shade(c, 0.6)), (0.5, c), (1, shade(c, -0.5))], 0, 0, 1, 1)}" stroke="{o}" stroke-width="4" stroke-linejoin="round"/>'
            f'<path d="M56,70 H104 L110,78 V118 L104,126 H56 L50,118 V78Z" fill="none" stroke="{shade(c, 0.6)}" stroke-width="2" opacity="0.8"/>'
            f'<path d="M58,54 L62,70 M102,54 L98,70 M40,124 L56,118 M120,124 L104,118" stroke="{shade(c, 0.6)}" stroke-width="1.5" opacity="0.7"/>'
            f'<path d="M80,84 C66,74 62,96 80,108 C98,96 94,74 80,84Z" fill="{P.metal(gold)}" stroke="{_ol(gold)}" stroke-width="1.5"/>'
            + _gloss(56, 90, 4, 20, 0, 0.55) + _sparkle(110, 64, 7))


def letter(P, c):
    red = "#c62828"
    return (f'<g transform="rotate(-8 80 84)">'
            f'<rect x="22" y="44" width="116" height="80" rx="6" fill="{P.solid(c, 0.4, 0.2)}" stroke="{_ol(c, -0.6)}" stroke-width="4"/>'
            f'<path d="M22,120 L66,84 M138,120 L94,84" stroke="{shade(c, -0.3)}" stroke-width="3"/>'
            f'<path d="M24,48 L80,92 L136,48" fill="{shade(c, -0.1)}" stroke="{_ol(c, -0.6)}" stroke-width="3" stroke-linejoin="round"/>'
            f'<circle cx="80" cy="92" r="17" fill="{P.ball(red)}" stroke="{_ol(red)}" stroke-width="2.5"/>'
            f'<path d="M80,100 C70,92 72,82 80,86 C88,82 90,92 80,100Z" fill="{shade(red, 0.35)}"/></g>'
            f'<path d="M118,30 C104,18 100,36 118,48 C136,36 132,18 118,30Z" fill="{P.solid("#ec407a")}" stroke="#880e4f" stroke-width="2"/>')


def mask(P, c):
    o = _ol(c)
    gold = "#f4c430"
    return (f'<path d="M112,56 Q120,20 146,14 Q130,36 124,60Z" fill="{P.solid("#ec407a")}" stroke="#880e4f" stroke-width="2"/>'
            f'<path d="M104,56 Q100,22 122,6 Q116,34 116,58Z" fill="{P.solid("#ab47bc")}" stroke="#4a148c" stroke-width="2"/>'
            f'<path d="M40,104 L18,150" stroke="{_ol(gold)}" stroke-width="8" stroke-linecap="round"/><path d="M40,104 L18,150" stroke="{gold}" stroke-width="4" stroke-linecap="round"/>'
            f'<path d="M16,72 Q40,46 66,60 Q80,70 94,60 Q120,46 144,72 Q140,104 110,106 Q90,106 80,90 Q70,106 50,106 Q20,104 16,72Z" fill="{P.solid(c)}" stroke="{gold}" stroke-width="4" stroke-linejoin="round"/>'
            f'<path d="M36,78 Q50,66 66,76 Q58,92 44,88Z M124,78 Q110,66 94,76 Q102,92 116,88Z" fill="#1a0a10" stroke="{gold}" stroke-width="2.5"/>'
            + "".join(f'<circle cx="{x}" cy="{y}" r="3" fill="{gold}"/>' for x, y in ((28, 70), (132, 70), (80, 78), (58, 100), (102, 100)))
            + _gloss(40, 62, 4, 10, -60, 0.5))


def fan(P, c):
    o = _ol(c)
    s = ""
    n = 8
    for i in range(n):
        a0, a1 = math.radians(-165 + i * 150 / n), math.radians(-165 + (i + 1) * 150 / n)
        x0, y0 = 80 + 70 * math.cos(a0), 126 + 70 * math.sin(a0)
        x1, y1 = 80 + 70 * math.cos(a1), 126 + 70 * math.sin(a1)
        s += (f'<path d="M80,126 L{x0:.1f},{y0:.1f} A70,70 0 0 1 {x1:.1f},{y1:.1f}Z" fill="{P.solid(c if i % 2 else shade(c, 0.3))}" stroke="{o}" stroke-width="2.5" stroke-linejoin="round"/>')
    s += f'<path d="M{80 - 60},{126 - 22} A64,64 0 0 1 {80 + 60},{126 - 22}" stroke="#fff" stroke-width="3" stroke-dasharray="3 5" fill="none" opacity="0.8"/>'
    s += f'<path d="M{80 - 40},{126 - 12} A42,42 0 0 1 {80 + 40},{126 - 12}" stroke="{shade(c, -0.4)}" stroke-width="2" fill="none"/>'
    s += f'<circle cx="80" cy="126" r="8" fill="{P.metal("#f4c430")}" stroke="#7e5a00" stroke-width="2"/>'
    s += _stroke2("M80,132 Q76,144 84,154", "#c62828", 4, "#7f0000")
    return s


# --- witchcraft ------------------------------------------------------------------------------

def cat(P, c):
    o = _ol(c, -0.8)
    return (f'<path d="M34,132 Q26,86 42,64 L36,20 L68,46 Q80,42 92,46 L124,20 L118,64 Q134,86 126,132 Q80,150 34,132Z" fill="{P.solid(c, 0.3, 0.5)}" stroke="{o}" stroke-width="4" stroke-linejoin="round"/>'
            f'<path d="M44,32 L62,48 L48,58Z M116,32 L98,48 L112,58Z" fill="#f48fb1" opacity="0.8"/>'
            f'<path d="M46,86 Q60,70 74,86 Q60,100 46,86Z M114,86 Q100,70 86,86 Q100,100 114,86Z" fill="{P.rad([(0, "#f4ff81"), (1, "#9ccc65")])}" stroke="#33691e" stroke-width="2"/>'
            f'<ellipse cx="60" cy="86" rx="3" ry="11" fill="#111"/><ellipse cx="100" cy="86" rx="3" ry="11" fill="#111"/>'
            f'<path d="M74,106 H86 L80,114Z" fill="#f48fb1"/><path d="M80,114 Q74,122 68,118 M80,114 Q86,122 92,118" stroke="#ddd" stroke-width="2" fill="none"/>'
            f'<path d="M66,110 L24,104 M66,114 L26,118 M94,110 L136,104 M94,114 L134,118" stroke="#eee" stroke-width="1.6" opacity="0.8"/>'
            + _gloss(52, 58, 4, 12, -30, 0.3))


def pumpkin(P, c):
    o = _ol(c, -0.7)
    s = f'<path d="M80,34 Q76,18 90,10" stroke="#33691e" stroke-width="9" fill="none" stroke-linecap="round"/>'
    for cx, rx, k in ((44, 30, -0.25), (116, 30, -0.25), (62, 34, -0.05), (98, 34, -0.05), (80, 26, 0.1)):
        s += f'<ellipse cx="{cx}" cy="88" rx="{rx}" ry="54" fill="{P.solid(shade(c, k), 0.35, 0.4)}" stroke="{o}" stroke-width="3"/>'
    glow = P.rad([(0, "#fff59d"), (1, "#ff8f00")])
    s += (f'<path d="M50,76 L66,60 L72,80Z M110,76 L94,60 L88,80Z M76,88 L80,80 L84,88Z" fill="{glow}" stroke="{o}" stroke-width="2"/>'
          f'<path d="M42,98 Q80,132 118,98 L110,104 L102,98 L96,110 L88,102 L80,114 L72,102 L64,110 L58,98 L50,104Z" fill="{glow}" stroke="{o}" stroke-width="2" stroke-linejoin="round"/>')
    return s + _gloss(40, 62, 4, 14, 10, 0.4)


def cauldron(P, c):
    m = "#37474f"
    s = (f'<ellipse cx="80" cy="54" rx="54" ry="30" fill="{P.rad([(0, c, 0.8), (1, c, 0)])}"/>'
         f'<path d="M46,130 L38,148 M114,130 L122,148" stroke="#111" stroke-width="8" stroke-linecap="round"/>'
         f'<path d="M30,74 Q22,140 80,142 Q138,140 130,74Z" fill="{P.rad([(0, shade(m, 0.4)), (1, shade(m, -0.6))], 0.35, 0.3, 0.8)}" stroke="#111" stroke-width="4"/>'
         f'<ellipse cx="80" cy="74" rx="54" ry="12" fill="{P.metal(m)}" stroke="#111" stroke-width="4"/>'
         f'<ellipse cx="80" cy="74" rx="44" ry="7" fill="{P.rad([(0, shade(c, 0.6)), (1, c)])}"/>'
         f'<path d="M40,78 Q44,96 38,104 Q50,100 52,80Z M100,80 Q104,100 114,106 Q110,92 116,78Z" fill="{c}" opacity="0.9"/>')
    for x, y, r in ((64, 60, 9), (92, 52, 12), (78, 38, 7), (104, 32, 5), (58, 34, 5)):
        s += f'<circle cx="{x}" cy="{y}" r="{r}" fill="{P.ball(c)}" opacity="0.9"/>'
    return s + _gloss(50, 100, 5, 16, 20, 0.3)


def orb(P, c):
    gold = "#c9a227"
    s = (f'<path d="M44,124 Q80,112 116,124 L124,146 H36Z" fill="{P.metal(gold)}" stroke="{_ol(gold)}" stroke-width="3" stroke-linejoin="round"/>'
         f'<circle cx="80" cy="70" r="52" fill="{P.rad([(0, shade(c, 0.7)), (0.6, c), (1, shade(c, -0.55))], 0.45, 0.45, 0.6)}" stroke="{_ol(c)}" stroke-width="3"/>'
         f'<path d="M46,80 Q64,56 82,74 Q100,92 116,66" stroke="#fff" stroke-width="6" fill="none" opacity="0.35" filter="{P.blur(3)}"/>'
         f'<polygon points="{star_points(92, 54, 8, 3, 4)}" fill="#fff"/><polygon points="{star_points(64, 92, 5, 2, 4)}" fill="#fff" opacity="0.8"/>'
         f'<path d="M44,54 A42,42 0 0 1 78,26" stroke="#fff" stroke-width="7" fill="none" opacity="0.6" stroke-linecap="round"/>'
         f'<path d="M38,126 Q30,110 46,112 M122,126 Q130,110 114,112" stroke="{gold}" stroke-width="6" fill="none" stroke-linecap="round"/>')
    return s


def potion(P, c):
    glass = "#e3f2fd"
    return (f'<rect x="66" y="14" width="28" height="16" rx="4" fill="{P.solid("#a1887f")}" stroke="#3e2723" stroke-width="3"/>'
            f'<path d="M70,28 H90 V58 Q126,72 126,104 Q126,144 80,144 Q34,144 34,104 Q34,72 70,58Z" fill="{glass}" fill-opacity="0.35" stroke="{_ol(c, -0.7)}" stroke-width="4" stroke-linejoin="round"/>'
            f'<path d="M38,96 Q80,84 122,96 Q126,140 80,140 Q34,140 38,96Z" fill="{P.lin([(0, shade(c, 0.4)), (1, shade(c, -0.4))])}"/>'
            f'<ellipse cx="80" cy="94" rx="42" ry="7" fill="{shade(c, 0.5)}" opacity="0.8"/>'
            + "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#fff" opacity="0.7"/>' for x, y, r in ((66, 118, 5), (92, 110, 4), (80, 128, 3), (100, 124, 6)))
            + f'<path d="M48,86 Q44,110 56,128" stroke="#fff" stroke-width="5" opacity="0.6" fill="none" stroke-linecap="round"/>'
            + _sparkle(108, 70, 8))


def hat(P, c):
    o = _ol(c, -0.7)
    band = "#43a047"
    return (f'<ellipse cx="80" cy="128" rx="68" ry="16" fill="{P.solid(shade(c, -0.2))}" stroke="{o}" stroke-width="4"/>'
            f'<path d="M42,126 Q56,92 58,62 Q60,30 108,14 Q90,38 94,62 Q98,96 118,126Z" fill="{P.solid(c)}" stroke="{o}" stroke-width="4" stroke-linejoin="round"/>'
            f'<path d="M50,108 Q80,118 112,108 L116,122 Q80,132 46,122Z" fill="{P.solid(band)}" stroke="{_ol(band)}" stroke-width="3"/>'
            f'<rect x="72" y="106" width="18" height="18" rx="2" fill="none" stroke="#f4c430" stroke-width="4"/>'
            f'<polygon points="{star_points(88, 70, 8, 3)}" fill="#f4c430"/><polygon points="{star_points(70, 88, 5, 2)}" fill="#f4c430"/>'
            + _gloss(66, 76, 4, 18, 15, 0.35))


def book(P, c):
    o = _ol(c)
    gold = "#f4c430"
    return (f'<path d="M40,28 H128 V140 H40Z" fill="#f3e5c0" stroke="#6d4c41" stroke-width="3"/>'
            f'<path d="M124,34 V134 M120,34 V134" stroke="#c8b48a" stroke-width="1.5"/>'
            f'<rect x="28" y="22" width="92" height="116" rx="6" fill="{P.solid(c)}" stroke="{o}" stroke-width="4"/>'
            f'<rect x="28" y="22" width="16" height="116" rx="4" fill="{shade(c, -0.35)}"/>'
            f'<rect x="52" y="32" width="58" height="96" rx="4" fill="none" stroke="{gold}" stroke-width="3"/>'
            f'<path d="M92,54 A26,26 0 1 0 92,106 A32,32 0 0 1 92,54Z" fill="{P.metal(gold)}"/>'
            f'<polygon points="{star_points(96, 80, 9, 4)}" fill="{gold}"/>'
            f'<rect x="114" y="70" width="14" height="20" rx="3" fill="{P.metal(gold)}" stroke="{_ol(gold)}" stroke-width="2"/>'
            + "".join(f'<path d="M{x},{y} l10,0 l0,10" transform="rotate({r} {x} {y})" stroke="{gold}" stroke-width="4" fill="none"/>'
                      for x, y, r in ((110, 26, 0), (110, 134, 90), (48, 134, 180), (48, 26, 270)))
            + _gloss(70, 40, 4, 14, 60, 0.35))


# --- ice and fire ----------------------------------------------------------------------------

def flame(P, c):
    outer = "M80,10 C98,44 136,60 126,106 C120,138 96,150 80,150 C62,150 36,138 34,108 C32,80 56,70 58,44 C70,58 72,72 74,82 C84,62 86,40 80,10Z"
    mid = "M82,50 C94,74 116,86 110,114 C106,134 92,142 80,142 C66,142 52,132 52,114 C52,96 66,90 68,74 C76,86 78,94 78,100 C88,86 90,70 82,50Z"
    core = "M80,92 C90,106 98,114 96,126 C94,136 86,140 80,140 C72,140 64,134 64,124 C64,112 74,108 80,92Z"
    return (f'<path d="{outer}" fill="{P.lin([(0, "#ffeb3b"), (0.4, c), (1, "#b71c1c")])}" stroke="#7f0000" stroke-width="4" stroke-linejoin="round" filter="{P.glow("#ff6d00", 6)}"/>'
            f'<path d="{mid}" fill="{P.lin([(0, "#fff59d"), (1, "#ffa000")])}"/>'
            f'<path d="{core}" fill="{P.lin([(0, "#ffffff"), (1, "#ffee58")])}"/>')


def snowflake(P, c):
    o = _ol(c, -0.55)
    d = ""
    for a in range(0, 360, 60):
        r = math.radians(a - 90)
        ux, uy = math.cos(r), math.sin(r)
        px, py = -uy, ux
        x2, y2 = 80 + 62 * ux, 80 + 62 * uy
        d += f"M80,80 L{x2:.1f},{y2:.1f} "
        for t, b in ((30, 16), (46, 12)):
            bx, by = 80 + t * ux, 80 + t * uy
            d += (f"M{bx:.1f},{by:.1f} L{bx + b * (ux + px):.1f},{by + b * (uy + py):.1f} "
                  f"M{bx:.1f},{by:.1f} L{bx + b * (ux - px):.1f},{by + b * (uy - py):.1f} ")
    return (f'<path d="{d}" stroke="{o}" stroke-width="13" stroke-linecap="round" fill="none"/>'
            f'<path d="{d}" stroke="{c}" stroke-width="7" stroke-linecap="round" fill="none"/>'
            f'<path d="{d}" stroke="#fff" stroke-width="2.5" stroke-linecap="round" fill="none" opacity="0.8"/>'
            f'<polygon points="{star_points(80, 80, 16, 14, 6, -90)}" fill="{P.ball(c)}" stroke="{o}" stroke-width="3"/>'
            + _sparkle(62, 58, 8))


def crystal(P, c):
    o = _ol(c, -0.7)

    def prism(x, w, top, bottom, rot):
        return (f'<g transform="rotate({rot} {x} {bottom})">'
                f'<polygon points="{x - w},{bottom} {x - w},{top + w} {x},{top} {x},{bottom}" fill="{shade(c, 0.45)}" stroke="{o}" stroke-width="3" stroke-linejoin="round"/>'
                f'<polygon points="{x + w},{bottom} {x + w},{top + w} {x},{top} {x},{bottom}" fill="{shade(c, -0.25)}" stroke="{o}" stroke-width="3" stroke-linejoin="round"/>'
                f'<line x1="{x - w / 2}" y1="{top + w}" x2="{x - w / 2}" y2="{bottom}" stroke="#fff" stroke-width="2" opacity="0.6"/></g>')
    return (prism(52, 14, 58, 142, -24) + prism(110, 14, 62, 142, 22) + prism(80, 20, 14, 144, 0)
            + f'<ellipse cx="80" cy="144" rx="56" ry="8" fill="{shade(c, 0.3)}" opacity="0.6"/>' + _sparkle(72, 34, 10))


def sword(P, c):
    o = _ol(c, -0.7)
    gold = "#f4c430"
    fire = "M80,18 C100,40 94,62 104,80 C110,96 96,110 86,112 L74,112 C64,110 50,96 58,80 C66,62 60,40 80,18Z"
    return (f'<g transform="rotate(24 80 80) translate(80,80) scale(1.15) translate(-80,-80)">'
            f'<path d="{fire}" fill="{P.lin([(0, "#ffeb3b"), (1, "#e65100")])}" opacity="0.9" filter="{P.glow("#ff6d00", 5)}"/>'
            f'<polygon points="72,104 72,22 80,6 88,22 88,104" fill="{P.lin([(0, "#ffffff"), (0.5, c), (1, shade(c, -0.4))], 0, 0, 1, 0)}" stroke="{o}" stroke-width="3" stroke-linejoin="round"/>'
            f'<line x1="80" y1="20" x2="80" y2="100" stroke="{shade(c, -0.4)}" stroke-width="2"/>'
            f'<rect x="44" y="102" width="72" height="12" rx="6" fill="{P.metal(gold)}" stroke="{_ol(gold)}" stroke-width="3"/>'
            f'<rect x="74" y="114" width="12" height="24" rx="3" fill="{P.solid("#6d4c41")}" stroke="#3e2723" stroke-width="2.5"/>'
            f'<circle cx="80" cy="144" r="8" fill="{P.ball("#e53935")}" stroke="{_ol(gold)}" stroke-width="3"/>'
            f'<circle cx="80" cy="108" r="5" fill="{P.ball("#29b6f6")}"/></g>')


def kite_shield(P, c, right="#e65100"):
    """A knight's shield halved in the machine's two colours."""
    left_half = "M80,20 L32,36 C32,90 50,124 80,142Z"
    right_half = "M80,20 L128,36 C128,90 110,124 80,142Z"
    full = "M80,20 L128,36 C128,90 110,124 80,142 C50,124 32,90 32,36Z"
    silver = "#b0bec5"
    return (f'<path d="{full}" fill="none" stroke="{_ol(silver)}" stroke-width="16" stroke-linejoin="round"/>'
            f'<path d="{full}" fill="none" stroke="{silver}" stroke-width="9" stroke-linejoin="round"/>'
            f'<path d="{left_half}" fill="{P.solid(c)}"/><path d="{right_half}" fill="{P.solid(right)}"/>'
            f'<path d="M80,20 V142" stroke="{P.metal("#f4c430")}" stroke-width="6"/>'
            f'<g transform="translate(54,72) scale(0.28) translate(-80,-80)">{snowflake(P, "#e1f5fe")}</g>'
            f'<g transform="translate(106,74) scale(0.3) translate(-80,-80)">{flame(P, "#ff9800")}</g>'
            f'<path d="M40,42 L78,30" stroke="#fff" stroke-width="4" opacity="0.6" stroke-linecap="round"/>')


def feather(P, c):
    d = "M36,146 Q38,84 108,18 Q132,60 104,100 Q80,132 36,146Z"
    s = (f'<path d="{d}" fill="{P.lin([(0, "#ffee58"), (0.45, c), (1, "#b71c1c")], 1, 0, 0, 1)}" stroke="#7f0000" stroke-width="3.5" stroke-linejoin="round" filter="{P.glow("#ff6d00", 4)}"/>'
         f'<path d="M30,152 Q64,96 108,20" stroke="#fff3e0" stroke-width="4" fill="none"/>')
    for t in (0.35, 0.5, 0.65, 0.8):
        x, y = 30 + 78 * t, 152 - 132 * t
        s += f'<path d="M{x:.0f},{y:.0f} q14,-2 24,4 M{x:.0f},{y:.0f} q-4,-12 -16,-18" stroke="#7f0000" stroke-width="2" fill="none" opacity="0.6"/>'
    return s


KINDS = {
    "crown": crown, "heart": heart, "brilliant": brilliant, "emerald": emerald, "ring": ring, "goblet": goblet, "moon": moon,
    "pearl": pearl, "coin": coin, "chest": chest, "seven": seven, "bar": lambda P, c: bars(P, c, 1),
    "bar1": lambda P, c: bars(P, c, 1), "bar2": lambda P, c: bars(P, c, 2), "bar3": lambda P, c: bars(P, c, 3),
    "bell": bell, "cherry": cherry, "horseshoe": horseshoe, "clover": clover, "dice": dice, "chip": chip, "skull": skull,
    "parrot": parrot, "anchor": anchor, "wheel": wheel, "compass": compass, "bottle": bottle, "lollipop": lollipop,
    "candy": candy, "cupcake": cupcake, "donut": donut, "gummy": gummy, "icecream": icecream, "star": star, "fox": fox,
    "owl": owl, "mushroom": mushroom, "acorn": acorn, "leaf": leaf, "berries": berries, "lantern": lantern, "daisy": daisy,
    "helmet": helmet, "bolt": bolt, "trident": trident, "shield": shield, "amphora": amphora, "lyre": lyre,
    "laurel": laurel, "column": column, "rose": rose, "perfume": perfume, "letter": letter, "mask": mask, "fan": fan,
    "cat": cat, "pumpkin": pumpkin, "cauldron": cauldron, "orb": orb, "potion": potion, "hat": hat, "book": book,
    "flame": flame, "snowflake": snowflake, "crystal": crystal, "sword": sword, "kite_shield": kite_shield,
    "feather": feather,
}
