#!/usr/bin/env python3
"""Writes the machine scenes from one layout: the built-in ones (s1, s3) into data/scenes/, the
others into data/bundles/<id>/scenes/, from which the build packs each machine's asset bundle.

The machine screen finds its widgets by these names; change the layout here and re-run:
    python3 scripts/make_machine_scenes.py
"""
import json
import os

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")
BUILT_IN = ("s1", "s3")

# machine id -> (scene name, slot game name value, line layout, rows, screen class)
MACHINES = {
    "s1": ("RuzavEzirud", 0, 1, 3, "SlotMachine"),
    "s2": ("LuckyVegas", 1, 1, 3, "SlotMachine"),
    "s3": ("Pirate", 2, 1, 3, "SlotMachine"),
    "s4": ("CandyMagic", 3, 1, 3, "SlotMachine"),
    "s5": ("ForestAdventure", 4, 1, 3, "SlotMachine"),
    "s6": ("Classic7", 5, 1, 3, "SlotMachine"),
    "s7": ("MythsOfGreece", 7, 1, 3, "SlotMachine"),
    "s8": ("Zerirev", 6, 0, 5, "SlotZerirev"),
    "s9": ("Witch", 11, 0, 5, "SlotWitch"),
    "s10": ("IceFire", 10, 2, 4, "SlotMachine"),
}

CELL_X, CELL_Y, CELL_SCALE = 0.45, 0.4, 0.4  # reel pitch, tile pitch, tile scale (x 320 px)
# Four rows fit the same window with smaller tiles.
CELL_Y_4, CELL_SCALE_4 = 0.3, 0.3
WINDOW_W, WINDOW_H = 746, 394  # the reel window (play area)
# The diamond arena of the five-row machines places its reels itself (0.488 x 320 px apart, tiles
# 0.276 x 320 px apart, reels 3, 4, 5, 4 and 3 rows lifted by half a cell each step from the
# middle): its tiles are scaled to sit in those cells and its window holds the five-row reel.
DIAMOND_PITCH_X, DIAMOND_PITCH_Y = 0.488 * 320, 0.276 * 320
DIAMOND_SCALE = 0.26
DIAMOND_WINDOW_H = 442
GAME_MAIN_AT = [0, 30, 0]  # the play area and the line root under the camera


def obj(name, pos=None, comps=None, children=None, active=True):
    o = {"name": name}
    if pos is not None:
        o["position"] = pos
    if not active:
        o["active"] = False
    if comps:
        o["components"] = comps
    if children:
        o["children"] = children
    return o


def sprite(name, w, h, depth, kind=None):
    s = {"spriteName": name, "width": w, "height": h, "depth": depth}
    if kind:
        s["type"] = kind
    return {"type": "UISprite", "settings": s}


def label(text, size, w, h, depth):
    return {"type": "UILabel", "settings": {"text": text, "fontSize": size, "width": w, "height": h, "depth": depth}}


def button(name, pos, picture, w, h, method, caption=None, depth=20):
    kids = [obj("caption", [0, 0, 0], [label(caption, 22, w, h, depth + 1)])] if caption else None
    return obj(name, pos, [sprite(picture, w, h, depth), {"type": "UIButton", "settings": {"onClick": method, "disabledSprite": "btn_grey"}}], kids)


def value_box(name, pos, caption, label_name, up=None, down=None):
    kids = [obj("caption", [0, 26, 0], [label(caption, 16, 140, 20, 22)]),
            obj(label_name, [0, -6, 0], [label("0", 24, 140, 30, 22)])]
    if up:
        kids.append(button("BtnInc", [62, -6, 0], "icon_plus", 36, 36, up, depth=23))
    if down:
        kids.append(button("BtnDec", [-62, -6, 0], "icon_minus", 36, 36, down, depth=23))
    return obj(name, pos, [sprite("panel_bg", 170, 70, 21, "Sliced")], kids)


def scene(mid, scene_name, game_name, line, rows, screen):
    cell_y, cell_scale = (CELL_Y_4, CELL_SCALE_4) if rows == 4 else (CELL_Y, CELL_SCALE)
    diamond = rows == 5
    if diamond:
        cell_scale = DIAMOND_SCALE
    window_h = DIAMOND_WINDOW_H if diamond else WINDOW_H
    auto_buttons = [button(str(n), [0, 60 + 56 * i, 0], "btn_blue", 110, 48, "", str(n), depth=40)
                    for i, n in enumerate((10, 25, 50, 100))]
    for b in auto_buttons:
        b["active"] = False
        b["components"][1]["settings"]["onClick"] = []
    bottom = obj("Bottom", [0, -270, 0], [{"type": "UIWidget", "settings": {"width": 1136, "height": 100}}], [
        obj("bar", None, [sprite("panel_bg", 1136, 100, 19, "Sliced")]),
        obj("MyInfo", [-470, 0, 0], None, [
            obj("MyNameLabel", [40, 28, 0], [label("", 18, 160, 22, 22)]),
            obj("MyCashLabel", [40, 0, 0], [label("0", 24, 180, 30, 22)]),
            obj("LevelBG", [-60, 0, 0], [sprite("star", 44, 44, 21)], [obj("MyLevel", None, [label("1", 18, 40, 22, 23)])]),
            obj("Experience", [40, -28, 0], [sprite("bar_fill", 160, 12, 22, "Filled")]),
            obj("CoinStarPos", [-60, 0, 0]),
            obj("CoinImage", [-60, 0, 0], [sprite("coin", 36, 36, 24)], active=False),
        ]),
        value_box("Lines", [-230, 0, 0], "LINES", "TotalLinesLabel", "DoIncLine", "DoDecLine"),
        value_box("BetPerLine", [-40, 0, 0], "BET", "BetPerLineLabel", "DoIncBetPerLine", "DoDecBetPerLine"),
        value_box("TotalBet", [140, 0, 0], "TOTAL BET", "TotalBetLabel"),
        obj("BtnAutoSpin", [300, 0, 0], [sprite("btn_purple", 130, 64, 20), {"type": "UIButton", "settings": {"onClick": "DoSetAutoSpinTimes"}}], [
            obj("autoSpinLabel", None, [label("AUTO", 22, 120, 30, 21)]),
            obj("autoSpinStop", [0, 10, 0], [label("STOP", 20, 120, 26, 21)], active=False),
            obj("autoSpinCntLabel", [0, -14, 0], [label("0", 18, 120, 22, 21)], active=False),
            obj("Panel", None, None, [obj("autoSpinTimesBtns", None, None, auto_buttons)]),
        ]),
        obj("BtnSpin", [470, 10, 0], [sprite("btn_spin", 150, 110, 25), {"type": "UIButton", "settings": {"onClick": "DoSpin", "disabledSprite": "btn_grey"}}]),
        obj("FreeSpin", [470, 80, 0], [sprite("panel_bg", 150, 40, 26, "Sliced")], [obj("FreeSpinsLabel", None, [label("0", 22, 140, 30, 27)])]),
        obj("freePlayMiniResult", [0, 80, 0], None, [obj("freeTotalWinLabel", None, [label("", 24, 300, 30, 27)])], active=False),
    ])
    reels_w = 5 * CELL_X * 320
    reels_at = [-(reels_w / 2) + CELL_X * 160, -cell_y * 320 * ((2 + (rows - 1) / 2) if rows == 4 else 3), 0]
    if diamond:
        # Every reel's window is centred four cells above the reels' origin; the middle reel is
        # the third of five.
        reels_at = [round(-2 * DIAMOND_PITCH_X, 2), round(-4 * DIAMOND_PITCH_Y, 2), 0]
    # The reel window clips the tiles rolling outside it; the play area's bottom-left corner is
    # the pay lines' origin.
    window = {"type": "UIPanel", "settings": {"depth": 1, "clipping": "SoftClip",
                                              "clipCenter": [-reels_at[0], -reels_at[1], 0],
                                              "clipSize": [WINDOW_W, window_h, 0]}}
    game_main = obj("gameMain", GAME_MAIN_AT, None, [
        obj("frame", None, [sprite(f"{mid}/frame", 780, window_h + 36, 2, "Sliced")]),
        obj("projectRect", [-WINDOW_W / 2, -window_h / 2, 0], [{"type": "UITexture", "settings": {
            "width": WINDOW_W, "height": window_h, "depth": 1, "pivot": "BottomLeft"}}]),
        obj("reels", reels_at, [window]),
        obj("WinInfo", [0, -232, 0], [sprite("panel_bg", 300, 40, 30, "Sliced")], [obj("WinLabel", None, [label("", 26, 280, 34, 31)])]),
        obj("waiting", None, [label("Connecting...", 28, 400, 40, 60)], active=False),
    ])
    top = obj("Top", [0, 290, 0], [sprite("panel_bg", 1136, 60, 19, "Sliced")], [
        button("Back", [-520, 0, 0], "icon_back", 50, 50, "DoGoHome"),
        obj("Title", None, [sprite(f"{mid}/logo", 260, 56, 20)]),
        button("Buy", [360, 0, 0], "btn_green", 150, 46, "DoBuy", "BUY"),
        button("Help", [520, 0, 0], "icon_info", 50, 50, "OnHelp"),
    ])
    mini = obj("miniGame", None, None, [
        obj("MiniGameBG", None, None, [obj("MiniGameBGRoot", None, [sprite("dialog_bg", 1136, 640, 70, "Sliced")], active=False)]),
        obj("freeMiniGameResult", None, [sprite("dialog_bg", 560, 360, 80, "Sliced")], [
            obj("title", [0, 120, 0], [label("FREE SPINS OVER", 32, 500, 40, 81)]),
            obj("freeSpinTotal", [0, 50, 0], [label("", 26, 500, 34, 81)]),
            obj("totalWinLabel", [0, -10, 0], [label("0", 40, 500, 50, 81)]),
            button("Collect", [0, -120, 0], "btn_green", 180, 56, "ExitFreeSpinGame", "COLLECT", depth=82),
        ], active=False),
    ])
    root = obj(scene_name, None, [
        {"type": "UIRoot", "settings": {"manualHeight": 640}},
        {"type": "UIPanel", "settings": {"depth": 0}},
        {"type": screen, "settings": {
            "machineId": mid, "slotGameName": game_name, "line": line, "rows": rows, "reels": 5,
            "baseRoot": "mainbg/gameMain/reels", "bottom": "Bottom", "gameMain": "mainbg/gameMain",
            "miniGame": "miniGame", "tileTemplate": "Prefabs/ReelItem", "tileSpriteSet": f"{mid}/tile_",
            "cellSize": [CELL_X, cell_y, 0.5], "cellScale": [cell_scale, cell_scale, cell_scale]}},
        {"type": "ActivityProcessor"},
    ], [
        obj("mainbg", None, [sprite(f"{mid}/bg", 1136, 640, 0)], [game_main]),
        top,
        bottom,
        mini,
    ])
    # The pay-line drawer's line root and the effects camera.
    celebration = {"type": "MoreBonusEffect", "settings": {
        "_bigWinObject": {"ref": "BigWin"}, "_5OfAKindObject": {"ref": "FiveOfAKind"},
        "_megaWinObject": {"ref": "MegaWin"}, "_freeSpins": {"ref": "FreeSpins"}, "_jackpotObject": {"ref": "Jackpot"},
        "_fxBigWinPrefab": "Fx/BigWinFx", "_fx5OfAKindPrefab": "Fx/FiveOfAKindFx", "_fxMegaWinPrefab": "Fx/MegaWinFx",
        "_fxFreeSpinsPrefab": "Fx/FreeSpinsFx", "_fxJackpotPrefab": "Fx/JackpotFx"}}
    banners = [{"prefab": f"Prefabs/MoreBonus/{n}", "name": n} for n in ("BigWin", "FiveOfAKind", "MegaWin", "FreeSpins", "Jackpot")]
    # The line root sits where the play area does, so line points land on their cells.
    camera = obj("mainCamera", None, None, [obj("GameMain", GAME_MAIN_AT, None, [obj("LineRoot")])])
    effects = obj("effectCamera", None, [celebration], banners)
    # Under the UI root, where the pay-line drawer looks for them.
    root["children"] += [camera, effects]
    return {"objects": [root]}


def main():
    for mid, (name, game, line, rows, screen) in MACHINES.items():
        folder = os.path.join(DATA, "scenes") if mid in BUILT_IN else os.path.join(DATA, "bundles", mid, "scenes")
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, f"{name}.json"), "w") as f:
            json.dump(scene(mid, name, game, line, rows, screen), f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
