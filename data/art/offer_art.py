"""The gift and special-offer pictures: the gift dialog's two backgrounds ("Lobby/novice" for the
novice gift, "Lobby/activity_10003" for the others), the lobby's gift-box button, and for each
special offer its dialog picture ("Lobby/huodong/Promotion*_d") and its lobby carousel card
("Lobby/huodong/Promotion*_x"). Each entry is (width, height, svg body, nine-slice border, defs), as
in make_art.py, which packs them into the atlas "offers". The coins and the countdown are labels
of the templates; the pictures carry only their titles.
"""
import math
from xml.sax.saxutils import escape

FONT = "DejaVu Sans"


def _text(x, y, s, size, fill="#fff", stroke=None):
    st = f' stroke="{stroke}" stroke-width="{max(1, size // 10)}" paint-order="stroke"' if stroke else ""
    return (f'<text x="{x}" y="{y}" font-family="{FONT}" font-size="{size}" font-weight="bold" '
            f'text-anchor="middle" dominant-baseline="central" fill="{fill}"{st}>{escape(s)}</text>')


def _grad(gid, top, bottom):
    return (f'<linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>')


def _rays(cx, cy, r, n, colour, opacity):
    out = []
    for i in range(n):
        a0 = math.radians(i * 360 / n)
        a1 = math.radians(i * 360 / n + 180 / n)
        out.append(f'<polygon points="{cx},{cy} {cx + r * math.cos(a0):.1f},{cy + r * math.sin(a0):.1f} '
                   f'{cx + r * math.cos(a1):.1f},{cy + r * math.sin(a1):.1f}" fill="{colour}" opacity="{opacity}"/>')
    return "".join(out)


def _box(x, y, s, body, lid, band):
    """A wrapped present, 100 x 100 at scale 1, its top left at (x, y)."""
    return (f'<g transform="translate({x},{y}) scale({s})">'
            f'<rect x="8" y="44" width="84" height="56" rx="6" fill="{body}" stroke="#1b2631" stroke-width="4"/>'
            f'<rect x="2" y="28" width="96" height="20" rx="5" fill="{lid}" stroke="#1b2631" stroke-width="4"/>'
            f'<rect x="42" y="28" width="16" height="72" fill="{band}" stroke="#7e5109" stroke-width="2"/>'
            f'<path d="M50,28 C32,0 8,8 22,26Z M50,28 C68,0 92,8 78,26Z" fill="{band}" stroke="#7e5109" stroke-width="3" stroke-linejoin="round"/>'
            f'<circle cx="50" cy="27" r="7" fill="{band}" stroke="#7e5109" stroke-width="3"/></g>')


def _coins(x, y):
    out = []
    for dx, dy in ((0, 24), (30, 28), (60, 24), (14, 8), (44, 10), (30, -8)):
        out.append(f'<ellipse cx="{x + dx}" cy="{y + dy + 4}" rx="22" ry="9" fill="#9a7d0a"/>'
                   f'<ellipse cx="{x + dx}" cy="{y + dy}" rx="22" ry="9" fill="#f4d03f" stroke="#9a7d0a" stroke-width="2"/>')
    return "".join(out)


def _gift_background(gid, top, bottom, edge, title, body, lid, band):
    # 600 x 400: the title along the top, the present on the left, room for the coins label on the
    # right half and the countdown and buy button along the bottom.
    return (600, 400,
            f'<rect x="4" y="4" width="592" height="392" rx="34" fill="url(#{gid})" stroke="{edge}" stroke-width="8"/>'
            f'<g opacity="0.9">{_rays(150, 200, 200, 16, "#fff", 0.07)}</g>'
            f'<rect x="20" y="16" width="560" height="64" rx="24" fill="#000" opacity="0.25"/>'
            + _text(300, 48, title, 40, fill="#f9e79f", stroke="#1b2631")
            + _box(58, 110, 1.9, body, lid, band)
            + f'<rect x="296" y="110" width="280" height="100" rx="22" fill="#000" opacity="0.3"/>',
            [0, 0, 0, 0], _grad(gid, top, bottom))


def _offer_picture(gid, top, bottom, percent):
    return (600, 400,
            f'<rect x="4" y="4" width="592" height="392" rx="34" fill="url(#{gid})" stroke="#f4d03f" stroke-width="8"/>'
            f'<g>{_rays(300, 190, 320, 20, "#fff", 0.06)}</g>'
            + _text(300, 56, "SPECIAL OFFER", 44, fill="#fdfefe", stroke="#4a0f0a")
            + f'<circle cx="300" cy="176" r="86" fill="#f4d03f" stroke="#7e5109" stroke-width="6"/>'
            + _text(300, 160, percent, 46, fill="#7b241c")
            + _text(300, 210, "MORE", 28, fill="#7b241c")
            + _coins(88, 260) + _coins(452, 260),
            [0, 0, 0, 0], _grad(gid, top, bottom))


def _offer_card(gid, top, bottom, percent):
    # The carousel card, 100 x 210: the countdown label sits at its foot.
    return (100, 210,
            f'<rect x="3" y="3" width="94" height="204" rx="16" fill="url(#{gid})" stroke="#f4d03f" stroke-width="5"/>'
            + _text(50, 26, "OFFER", 20, fill="#fdfefe", stroke="#4a0f0a")
            + f'<circle cx="50" cy="80" r="36" fill="#f4d03f" stroke="#7e5109" stroke-width="4"/>'
            + _text(50, 74, percent, 20, fill="#7b241c") + _text(50, 96, "MORE", 12, fill="#7b241c")
            + _box(18, 118, 0.64, "#e74c3c", "#f1948a", "#f4d03f")
            + '<rect x="8" y="176" width="84" height="26" rx="10" fill="#000" opacity="0.45"/>',
            [0, 0, 0, 0], _grad(gid, top, bottom))


OFFERS = [("Promotion", "500%", "#c0392b", "#4a0f0a"), ("Promotion1", "400%", "#7d3c98", "#2c0f3a"),
          ("Promotion2", "300%", "#1f618d", "#0b2233")]


def offer_pictures():
    pics = {}
    pics["Lobby/novice"] = _gift_background("gnovice", "#1e8449", "#0b3d20", "#f4d03f", "WELCOME GIFT",
                                            "#2e86c1", "#5dade2", "#f4d03f")
    pics["Lobby/activity_10003"] = _gift_background("gactivity", "#7d3c98", "#2c0f3a", "#f4d03f", "LUCKY GIFT",
                                                    "#e74c3c", "#f1948a", "#f4d03f")
    pics["btn_gifts"] = (96, 96, '<circle cx="48" cy="48" r="44" fill="url(#ggiftbtn)" stroke="#f4d03f" stroke-width="5"/>'
                         + _box(20, 16, 0.56, "#e74c3c", "#f1948a", "#f4d03f")
                         + '<rect x="14" y="70" width="68" height="18" rx="8" fill="#f4d03f"/>'
                         + _text(48, 79, "GIFT", 13, fill="#7b241c"),
                         [0, 0, 0, 0], _grad("ggiftbtn", "#5b2c6f", "#1b2631"))
    for n, (name, percent, top, bottom) in enumerate(OFFERS):
        pics[f"Lobby/huodong/{name}_d"] = _offer_picture(f"goffer{n}", top, bottom, percent)
        pics[f"Lobby/huodong/{name}_x"] = _offer_card(f"gcard{n}", top, bottom, percent)
    pics["normal"] = (16, 16, '<circle cx="8" cy="8" r="6" fill="#5d6d7e" stroke="#1b2631" stroke-width="2"/>', [0, 0, 0, 0])
    pics["pressed"] = (16, 16, '<circle cx="8" cy="8" r="6" fill="#f4d03f" stroke="#7e5109" stroke-width="2"/>', [0, 0, 0, 0])
    return pics
