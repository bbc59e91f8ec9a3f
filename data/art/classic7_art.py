"""The Classic7 bet wheel's pictures: the wheel face of 25 sectors with their values, its pointer,
the arrow, the six bet buttons in their normal and lit looks, the wheel's glow and the result
panel. Entries are (width, height, svg body, nine-slice border, defs), as in make_art.py; they
join the atlas "wheels".

The wheel turns counter-clockwise by its z rotation; sector i is under the pointer (at the top)
while the rotation lies in 14.4 x i to 14.4 x (i + 1) degrees, so on the face sector i is centred
14.4 x (i + 0.5) degrees clockwise from the top.
"""
import math

from bonus_art import _gradient, _text

SECTORS = [30, 400, 75, 30, 120, 50, 20, 180, 50, 30, 120, 50, 20, 100, 180, 75, 30, 120, 75, 20, 50, 120, 30, 100, 20]
BETS = ["1", "1.5", "2", "2.5", "3", "5"]
COLOURS = {20: "#1f618d", 30: "#117a65", 50: "#7d3c98", 75: "#b9770e", 100: "#a93226", 120: "#1e8449",
           180: "#6c3483", 400: "#c0392b"}


def _radial(gid, inner, outer, inner_op=1.0, outer_op=1.0):
    return (f'<radialGradient id="{gid}" cx="0.5" cy="0.5" r="0.5">'
            f'<stop offset="0" stop-color="{inner}" stop-opacity="{inner_op}"/>'
            f'<stop offset="1" stop-color="{outer}" stop-opacity="{outer_op}"/></radialGradient>')


def _face():
    size, c, r = 440, 220, 200
    step = 360 / len(SECTORS)
    body = f'<circle cx="{c}" cy="{c}" r="{r + 16}" fill="#f4d03f" stroke="#7e5109" stroke-width="6"/>'
    for i, value in enumerate(SECTORS):
        # Picture angles run clockwise from the right (y down); the top is -90.
        a0, a1 = math.radians(-90 + step * i), math.radians(-90 + step * (i + 1))
        x0, y0 = c + r * math.cos(a0), c + r * math.sin(a0)
        x1, y1 = c + r * math.cos(a1), c + r * math.sin(a1)
        body += (f'<path d="M{c},{c} L{x0:.1f},{y0:.1f} A{r},{r} 0 0 1 {x1:.1f},{y1:.1f}Z" fill="{COLOURS[value]}" '
                 f'stroke="#fdebd0" stroke-width="2"/>')
        mid = -90 + step * (i + 0.5)
        tx, ty = c + 0.7 * r * math.cos(math.radians(mid)), c + 0.7 * r * math.sin(math.radians(mid))
        # The value reads outward along the sector's middle.
        body += (f'<g transform="rotate({mid:.1f} {tx:.1f} {ty:.1f})">' +
                 _text(round(tx), round(ty), str(value), 24 if value < 400 else 26, stroke="#1b1b1b") + '</g>')
        # A stud on every sector edge, on the rim.
        sx, sy = c + (r + 8) * math.cos(a0), c + (r + 8) * math.sin(a0)
        body += f'<circle cx="{sx:.1f}" cy="{sy:.1f}" r="5" fill="#fdfefe" stroke="#7e5109" stroke-width="2"/>'
    body += f'<circle cx="{c}" cy="{c}" r="46" fill="url(#gc7hub)" stroke="#7e5109" stroke-width="6"/>'
    body += _text(c, c + 2, "7", 44, fill="#c0392b", stroke="#7e5109")
    return (size, size, body, [0, 0, 0, 0], _radial("gc7hub", "#fff5cc", "#d4ac0d"))


def _button(name, bet, lit):
    top, bottom, ink, rim = ("#fff3a0", "#f1c40f", "#5b2c06", "#fdfefe") if lit else ("#3a3a3a", "#0d0d0d", "#f4d03f", "#b7950b")
    gid = f"g{name}"
    body = (f'<rect x="4" y="4" width="192" height="56" rx="16" fill="url(#{gid})" stroke="{rim}" stroke-width="4"/>'
            + _text(100, 33, f"x{bet}", 30, fill=ink))
    return (200, 64, body, [0, 0, 0, 0], _gradient(gid, top, bottom))


def classic7_wheel_pictures():
    pics = {"c7_wheel_face": _face()}
    pics["c7_wheel_pointer"] = (56, 80, '<polygon points="28,76 52,14 28,4 4,14" fill="#fdfefe" stroke="#7e5109" stroke-width="4"/>'
                                        '<circle cx="28" cy="18" r="7" fill="#c0392b"/>', [0, 0, 0, 0])
    pics["c7_arrow"] = (72, 52, '<polygon points="68,26 34,4 34,16 4,16 4,36 34,36 34,48" fill="url(#gc7arrow)" '
                                'stroke="#7e5109" stroke-width="3" stroke-linejoin="round"/>',
                        [0, 0, 0, 0], _gradient("gc7arrow", "#fff3a0", "#e67e22"))
    pics["c7_wheel_light"] = (560, 560, '<circle cx="280" cy="280" r="278" fill="url(#gc7light)"/>', [0, 0, 0, 0],
                              _radial("gc7light", "#fff3b0", "#f39c12", 0.55, 0.0))
    pics["c7_wheel_stage"] = (400, 200, '<rect x="0" y="0" width="400" height="200" rx="24" fill="url(#gc7stage)"/>',
                              [40, 40, 40, 40], _gradient("gc7stage", "#4a0d0d", "#160303"))
    for i, bet in enumerate(BETS):
        pics[f"c7_bet_{i}"] = _button(f"c7bet{i}", bet, False)
        pics[f"c7_bet_lit_{i}"] = _button(f"c7betlit{i}", bet, True)
    pics["c7_result_panel"] = (560, 320, '<rect x="6" y="6" width="548" height="308" rx="30" fill="url(#gc7panel)" '
                                         'stroke="#f4d03f" stroke-width="6"/>'
                                         '<rect x="22" y="22" width="516" height="276" rx="20" fill="none" '
                                         'stroke="#f9e79f" stroke-width="2" opacity="0.6"/>',
                               [48, 48, 48, 48], _gradient("gc7panel", "#7b1010", "#2a0303"))
    return pics
