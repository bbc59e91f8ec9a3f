"""The friends' own pictures of the local Facebook client ("face/friend_1.png" to "friend_8.png",
downloaded from the local game server like any picture address) and the friends dialog's row plate
frame and the settings dialog's friends button. Faces are (width, height, svg body); dialog pictures are entries of the atlas "social",
as in make_art.py.
"""

# (background, skin, hair colour, extra) of the eight friends.
_FACES = (
    ("#1f618d", "#f5cba7", "#6e2c00", "glasses"),
    ("#a93226", "#d7a37c", "#17202a", "bow"),
    ("#117a65", "#fae5d3", "#f4d03f", "beard"),
    ("#6c3483", "#a0694b", "#1b2631", "none"),
    ("#b9770e", "#f0d9b5", "#922b21", "glasses"),
    ("#2e4053", "#c68e67", "#f8f9f9", "beard"),
    ("#cb4335", "#fae5d3", "#5b2c6f", "bow"),
    ("#196f3d", "#8d5524", "#0b0b0b", "none"),
)


def _face(bg, skin, hair, extra):
    body = (f'<rect width="128" height="128" fill="{bg}"/>'
            '<circle cx="64" cy="64" r="60" fill="#fff" opacity="0.08"/>'
            f'<path d="M18,128 Q64,70 110,128Z" fill="{hair}" opacity="0.8"/>'
            f'<circle cx="64" cy="56" r="26" fill="{skin}"/>'
            f'<path d="M38,54 Q38,24 64,24 Q90,24 90,54 Q80,36 64,38 Q48,36 38,54Z" fill="{hair}"/>'
            '<circle cx="54" cy="56" r="3.5" fill="#1b1b1b"/><circle cx="74" cy="56" r="3.5" fill="#1b1b1b"/>'
            '<path d="M54,68 Q64,76 74,68" fill="none" stroke="#1b1b1b" stroke-width="3" stroke-linecap="round"/>')
    if extra == "glasses":
        body += ('<circle cx="54" cy="56" r="8" fill="none" stroke="#1b1b1b" stroke-width="3"/>'
                 '<circle cx="74" cy="56" r="8" fill="none" stroke="#1b1b1b" stroke-width="3"/>'
                 '<path d="M62,56 H66" stroke="#1b1b1b" stroke-width="3"/>')
    elif extra == "bow":
        body += '<path d="M78,26 L94,18 L92,36Z M78,26 L90,40 L96,28Z" fill="#f1948a" stroke="#922b21" stroke-width="2"/>'
    elif extra == "beard":
        body += f'<path d="M40,60 Q42,92 64,92 Q86,92 88,60 Q80,80 64,80 Q48,80 40,60Z" fill="{hair}"/>'
    return body


def friend_faces():
    return {f"friend_{i}": (128, 128, _face(*spec)) for i, spec in enumerate(_FACES, start=1)}


def friends_pictures():
    pics = {}
    grad = ('<linearGradient id="gfrow" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#34495e"/><stop offset="1" stop-color="#1c2833"/></linearGradient>')
    pics["friends_row"] = (120, 96, '<rect x="3" y="3" width="114" height="90" rx="16" fill="url(#gfrow)" '
                                    'stroke="#85929e" stroke-width="3"/>'
                                    '<rect x="12" y="8" width="96" height="14" rx="7" fill="#fff" opacity="0.07"/>',
                           [30, 30, 30, 30], grad)
    pics["friends_frame"] = (96, 96, '<rect x="3" y="3" width="90" height="90" rx="10" fill="none" '
                                     'stroke="#f4d03f" stroke-width="6"/>', [0, 0, 0, 0])
    heads = ('<rect x="4" y="4" width="88" height="88" rx="20" fill="url(#gfbtn)" stroke="#0b3d1f" stroke-width="4"/>'
             '<circle cx="36" cy="40" r="11" fill="#fae5d3"/><path d="M18,72 Q36,48 54,72Z" fill="#aed6f1"/>'
             '<circle cx="60" cy="38" r="12" fill="#f5cba7"/><path d="M40,74 Q60,46 80,74Z" fill="#f9e79f"/>')
    pics["btn_friends"] = (96, 96, heads, [0, 0, 0, 0],
                           '<linearGradient id="gfbtn" x1="0" y1="0" x2="0" y2="1">'
                           '<stop offset="0" stop-color="#1e8449"/><stop offset="1" stop-color="#0b3d1f"/></linearGradient>')
    return pics
