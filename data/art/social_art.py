"""The achievement and inbox pictures: the trophy and medal, an empty star, the free-spin token, the
board's row plate, the completion banner and the envelope of the inbox, plus the lobby's menu
buttons for both and the badge. Each entry is (width, height, svg body, nine-slice border, defs), as
in make_art.py, which packs them into the atlas "social".
"""


def _grad(gid, top, bottom):
    return (f'<linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>')


def _star(cx, cy, ro, ri):
    import math
    pts = []
    for i in range(10):
        r = ro if i % 2 == 0 else ri
        a = math.radians(-90 + i * 36)
        pts.append(f"{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}")
    return " ".join(pts)


def _trophy(s):
    """A gold cup on a stand, drawn in a 96 box scaled by s."""
    return (f'<g transform="scale({s})">'
            '<path d="M26,14 H70 V36 C70,54 58,62 48,62 C38,62 26,54 26,36Z" fill="url(#gtrophy)" stroke="#7e5109" stroke-width="3"/>'
            '<path d="M26,20 H12 C12,38 20,44 28,46 M70,20 H84 C84,38 76,44 68,46" fill="none" stroke="#d4ac0d" stroke-width="6"/>'
            '<rect x="42" y="60" width="12" height="14" fill="#d4ac0d" stroke="#7e5109" stroke-width="2"/>'
            '<rect x="28" y="74" width="40" height="12" rx="4" fill="#7e5109"/>'
            '<rect x="34" y="20" width="8" height="28" rx="4" fill="#fff" opacity="0.35"/>'
            f'<polygon points="{_star(48, 34, 11, 5)}" fill="#fff8dc"/></g>')


def social_pictures():
    pics = {}
    trophy_defs = _grad("gtrophy", "#f9e79f", "#d4ac0d")
    pics["ach_trophy"] = (96, 96, _trophy(1), [0, 0, 0, 0], trophy_defs)
    pics["ach_medal"] = (84, 84, '<path d="M28,2 L42,30 L56,2" fill="#c0392b" stroke="#641e16" stroke-width="3"/>'
                                 '<circle cx="42" cy="52" r="28" fill="url(#gmedal)" stroke="#7e5109" stroke-width="4"/>'
                                 f'<polygon points="{_star(42, 53, 17, 7)}" fill="#fff8dc" stroke="#b9770e" stroke-width="2"/>',
                         [0, 0, 0, 0], _grad("gmedal", "#f7dc6f", "#b9770e"))
    pics["ach_star_empty"] = (64, 64, f'<polygon points="{_star(32, 34, 30, 13)}" fill="#2c3e50" stroke="#85929e" stroke-width="3"/>',
                              [0, 0, 0, 0])
    pics["ach_spins"] = (64, 64, '<circle cx="32" cy="32" r="29" fill="#2e86c1" stroke="#aed6f1" stroke-width="4"/>'
                                 '<path d="M18,32 A14,14 0 1 1 32,46" fill="none" stroke="#fff" stroke-width="6" stroke-linecap="round"/>'
                                 '<polygon points="26,40 34,50 38,38" fill="#fff"/>', [0, 0, 0, 0])
    pics["ach_row"] = (120, 96, '<rect x="3" y="3" width="114" height="90" rx="18" fill="url(#grow)" stroke="#5d6d7e" stroke-width="3"/>'
                                '<rect x="12" y="8" width="96" height="18" rx="9" fill="#fff" opacity="0.06"/>',
                       [32, 32, 32, 32], _grad("grow", "#2e4053", "#1b2631"))
    pics["ach_banner"] = (160, 120, '<rect x="4" y="4" width="152" height="112" rx="28" fill="url(#gbanner)" stroke="#f4d03f" stroke-width="6"/>'
                                    '<rect x="16" y="12" width="128" height="24" rx="12" fill="#fff" opacity="0.12"/>',
                          [44, 44, 44, 44], _grad("gbanner", "#6c3483", "#1b2631"))
    env = ('<rect x="4" y="10" width="88" height="56" rx="8" fill="#fdfefe" stroke="#5d6d7e" stroke-width="4"/>'
           '<path d="M6,14 L48,44 L90,14" fill="none" stroke="#5d6d7e" stroke-width="4"/>'
           '<circle cx="78" cy="16" r="12" fill="#e74c3c" stroke="#fff" stroke-width="3"/>')
    pics["msg_envelope"] = (96, 72, env, [0, 0, 0, 0])
    # The lobby's two menu buttons: a round plate with the trophy or the envelope.
    plate = '<circle cx="48" cy="48" r="44" fill="url(#gplate)" stroke="#f4d03f" stroke-width="5"/>'
    pics["btn_achieve"] = (96, 96, plate + f'<g transform="translate(16,14)">{_trophy(0.66)}</g>', [0, 0, 0, 0],
                           _grad("gplate", "#5b2c6f", "#1b2631") + trophy_defs)
    pics["btn_inbox"] = (96, 96, plate.replace("gplate", "gplate2") +
                         '<g transform="translate(18,26) scale(0.62)">' + env.replace('<circle cx="78" cy="16" r="12" fill="#e74c3c" stroke="#fff" stroke-width="3"/>', '') + '</g>',
                         [0, 0, 0, 0], _grad("gplate2", "#1f618d", "#1b2631"))
    pics["badge_red"] = (48, 48, '<circle cx="24" cy="24" r="21" fill="#e74c3c" stroke="#fff" stroke-width="4"/>', [0, 0, 0, 0])
    return pics
