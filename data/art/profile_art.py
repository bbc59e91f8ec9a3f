"""The player's own dialogs: the sound switch ("on", "off"), the check box and its mark, the
chosen-avatar ring and five more built-in avatars ("Lobby/PersonInfo/pic2" to "pic6"; "pic1" is in
the toolkit group). Each entry is (width, height, svg body, nine-slice border, defs), as in
make_art.py, which packs them into the atlas "profile".
"""

# (background, skin, hair or hat colour, hat shape) of avatars 2 to 6.
_AVATARS = (
    ("#7d3c98", "#f5cba7", "#1b2631", "hair"),
    ("#1e8449", "#d7a37c", "#f4d03f", "crown"),
    ("#b03a2e", "#fae5d3", "#6e2c00", "hair"),
    ("#b9770e", "#a0694b", "#17202a", "cap"),
    ("#2e4053", "#f0d9b5", "#c0392b", "cap"),
)


def _avatar(bg, skin, top, shape):
    body = (f'<rect width="96" height="96" rx="12" fill="{bg}"/>'
            f'<path d="M14,94 Q48,52 82,94Z" fill="{top}" opacity="0.85"/>'
            f'<circle cx="48" cy="40" r="19" fill="{skin}"/>'
            '<circle cx="41" cy="38" r="2.5" fill="#1b1b1b"/><circle cx="55" cy="38" r="2.5" fill="#1b1b1b"/>'
            '<path d="M41,48 Q48,54 55,48" fill="none" stroke="#1b1b1b" stroke-width="2.5" stroke-linecap="round"/>')
    if shape == "hair":
        body += f'<path d="M29,38 Q30,16 48,17 Q66,16 67,38 Q60,26 48,27 Q36,26 29,38Z" fill="{top}"/>'
    elif shape == "crown":
        body += f'<polygon points="32,26 34,12 41,20 48,9 55,20 62,12 64,26" fill="{top}" stroke="#7e5109" stroke-width="2"/>'
    else:
        body += f'<path d="M28,32 Q30,14 48,14 Q66,14 68,32Z" fill="{top}"/><rect x="26" y="29" width="50" height="6" rx="3" fill="{top}"/>'
    return body


def profile_pictures():
    pics = {}
    for i, spec in enumerate(_AVATARS, start=2):
        pics[f"Lobby/PersonInfo/pic{i}"] = (96, 96, _avatar(*spec), [0, 0, 0, 0])
    pics["on"] = (120, 56, '<rect x="3" y="3" width="114" height="50" rx="25" fill="#27ae60" stroke="#145a32" stroke-width="4"/>'
                           '<circle cx="90" cy="28" r="20" fill="#fdfefe"/>'
                           '<text x="42" y="29" font-family="DejaVu Sans" font-size="20" font-weight="bold" text-anchor="middle" '
                           'dominant-baseline="central" fill="#fff">ON</text>', [0, 0, 0, 0])
    pics["off"] = (120, 56, '<rect x="3" y="3" width="114" height="50" rx="25" fill="#7b7d7d" stroke="#333" stroke-width="4"/>'
                            '<circle cx="30" cy="28" r="20" fill="#fdfefe"/>'
                            '<text x="80" y="29" font-family="DejaVu Sans" font-size="20" font-weight="bold" text-anchor="middle" '
                            'dominant-baseline="central" fill="#fff">OFF</text>', [0, 0, 0, 0])
    pics["check_box"] = (48, 48, '<rect x="3" y="3" width="42" height="42" rx="8" fill="#fdfefe" stroke="#2e4053" stroke-width="4"/>',
                         [0, 0, 0, 0])
    pics["check_mark"] = (48, 48, '<path d="M10,25 L21,36 L39,12" fill="none" stroke="#27ae60" stroke-width="7" '
                                  'stroke-linecap="round" stroke-linejoin="round"/>', [0, 0, 0, 0])
    pics["avatar_sel"] = (112, 112, '<rect x="4" y="4" width="104" height="104" rx="16" fill="none" stroke="#f4d03f" stroke-width="7"/>',
                          [0, 0, 0, 0])
    # The lobby's social tile: "facebook" before the account is connected, "friends" after.
    pics["facebook"] = (112, 112, '<rect x="4" y="4" width="104" height="104" rx="24" fill="#3b5998" stroke="#1b2a4a" stroke-width="5"/>'
                                  '<path d="M62,96 V62 H74 L76,48 H62 V40 C62,36 64,34 68,34 H76 V22 C73,21 68,20 63,20 '
                                  'C53,20 47,27 47,37 V48 H36 V62 H47 V96Z" fill="#fff"/>', [0, 0, 0, 0])
    pics["friends"] = (112, 112, '<rect x="4" y="4" width="104" height="104" rx="24" fill="#1e8449" stroke="#0b3d1f" stroke-width="5"/>'
                                 '<circle cx="40" cy="44" r="13" fill="#fff"/><path d="M18,86 Q40,54 62,86Z" fill="#fff"/>'
                                 '<circle cx="72" cy="40" r="15" fill="#d5f5e3"/><path d="M48,88 Q72,52 96,88Z" fill="#d5f5e3"/>'
                                 '<path d="M84,18 V34 M76,26 H92" stroke="#f4d03f" stroke-width="6" stroke-linecap="round"/>',
                       [0, 0, 0, 0])
    # The lobby's ranking button: a podium.
    pics["board"] = (112, 112, '<rect x="4" y="4" width="104" height="104" rx="24" fill="#7d3c98" stroke="#3b1a4a" stroke-width="5"/>'
                               '<rect x="42" y="40" width="28" height="52" fill="#f4d03f" stroke="#7e5109" stroke-width="3"/>'
                               '<rect x="16" y="58" width="26" height="34" fill="#d5dbdb" stroke="#566573" stroke-width="3"/>'
                               '<rect x="70" y="66" width="26" height="26" fill="#e59866" stroke="#6e2c00" stroke-width="3"/>'
                               '<text x="56" y="58" font-family="DejaVu Sans" font-size="20" font-weight="bold" text-anchor="middle" '
                               'dominant-baseline="central" fill="#7e5109">1</text>', [0, 0, 0, 0])
    return pics
