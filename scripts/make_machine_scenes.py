#!/usr/bin/env python3
"""Writes the machine scenes from one layout: the built-in ones (s1, s3) into data/scenes/, the
others into data/bundles/<id>/scenes/, from which the build packs each machine's asset bundle.

The machine screen finds its widgets by these names; change the layout here and re-run:
    python3 scripts/make_machine_scenes.py
"""
import json
import math
import os

from scene_parts import label, obj, ref, sprite, write_json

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
# The bonus-game area (bonus games, the level-up screen, the free-spin result) draws over the
# tiles (2) and their wilds and overlays (3 to 7), under a tile a game raises over its
# background (30), the experience stars (30) and the effects (50).
MINI_GAME_ORDER = 10
RAISED_TILE_ORDER = 30
EFFECT_ORDER = 50  # effects shown over the whole screen, as the jackpot banner's amount
# The auto-spin count buttons open over the play area: over the tiles, a raised tile and the
# experience stars (30), under the effects.
AUTO_SPIN_ORDER = 40
LETTER_AWARD_SCALE = 92  # the scale the letter game gives its award effect
STAR_START_RANGE = 60  # px on each side of the reels' middle where experience stars rise
TEMPLATE_TILE_PICTURES = 20  # the tile template's pictures, tile_00 to tile_19


def effect_panel():
    """The panel of an effect placed under the effect root, which draws with the scene's own order."""
    return {"type": "UIPanel", "settings": {"overrideSorting": True, "sortingOrder": EFFECT_ORDER}}

# Machines whose slot view raises its end event when it has moved out (the Classic7 wheel enters then).
SLOT_OUT_ENDS = ("s6",)


def clips(*items):
    return {"type": "Animation", "settings": {"playAutomatically": False, "clips": list(items)}}


def fx_template(name, path):
    """A scene copy of an effect template, hidden: the games make their effects from it."""
    return {"prefab": path, "name": name, "active": False}


# The machine view slides out of the screen for a game that covers it, and back in; the way back
# ends with the view's show-out event.
SLOT_OUT = {"name": "slotOutAnim", "length": 1.0, "wrap": "clampForever",
            "tracks": [{"property": "position.y", "keys": [[0, GAME_MAIN_AT[1]], [0.25, GAME_MAIN_AT[1] - 30], [1.0, 760]]}]}
SLOT_IN = {"name": "slotInAnim", "length": 0.8, "wrap": "once",
           "tracks": [{"property": "position.y", "keys": [[0, 760], [0.65, GAME_MAIN_AT[1] - 20], [0.8, GAME_MAIN_AT[1]]]}],
           "events": [{"time": 0.8, "function": "OnSlotMachineShowOut"}]}


def tile_pictures(mid):
    """A machine's tile pictures: the template's, and past them any bonus tile the art draws."""
    with open(os.path.join(DATA, "art", "themes.json")) as f:
        bonus = json.load(f)["machines"].get(mid, {}).get("bonusTiles", [])
    return max([TEMPLATE_TILE_PICTURES] + [index + 1 for index, *_ in bonus])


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


# --- bonus games -------------------------------------------------------------------------------
# Every game is a component on its own object under "miniGame/games", beside the scene's
# MiniGameController; its visible parts sit under its root, hidden until it plays. References
# are relative to the game's object: "../../.." is the scene root.
ROOT = "../../.."
BG = "../../MiniGameBG/MiniGameBGRoot"


def game(cls, settings=None, children=None):
    s = {"_miniGameBG": ref(BG)}
    s.update(settings or {})
    return obj(cls, None, [{"type": cls, "settings": s}], children)


def free_play_fields():
    return {"_fxCamera": ref(f"{ROOT}/effectCamera"), "_freeSpinObject": ref(f"{ROOT}/Bottom/FreeSpin"),
            "_bottom": ref(f"{ROOT}/Bottom")}


def common_games():
    # The reward row (coin and amount) shows at every level; below it one of three lines: the
    # chips alone, the new highest bet, or the new auto-spin count.
    upgrade_root = obj("UpgradLevelRoot", None, [sprite("dialog_bg", 560, 400, 90, "Sliced")], [
        obj("title", [0, 152, 0], [label("LEVEL UP!", 34, 500, 44, 91)]),
        obj("levelStar", [0, 82, 0], [sprite("star", 92, 92, 91)]),
        obj("labelLevel", [0, 80, 0], [label("1", 36, 52, 44, 92, "#3b1d06")]),
        obj("reward", [0, 4, 0], None, [
            obj("rewardCoin", [-110, 0, 0], [sprite("coin", 52, 52, 91)]),
            obj("labelBonusCoin", [34, 0, 0], [label("0", 40, 240, 48, 91, "#f4d03f")]),
        ]),
        obj("free", [0, -58, 0], None, [
            obj("CoinImage", [-110, 62, 0]),
            obj("caption", None, [label("ADDED TO YOUR BALANCE", 22, 480, 30, 91)]),
        ]),
        obj("betUnit", [0, -58, 0], None, [obj("caption", [-80, 0, 0], [label("NEW MAX BET", 22, 200, 30, 91)]),
                                           obj("labelBetUnit", [100, 0, 0], [label("0", 30, 160, 36, 91, "#f4d03f")])],
            active=False),
        obj("auto", [0, -58, 0], None, [obj("caption", [-80, 0, 0], [label("AUTO SPINS", 22, 200, 30, 91)]),
                                        obj("labelAutoTimes", [100, 0, 0], [label("0", 30, 160, 36, 91, "#f4d03f")])],
            active=False),
        obj("continue", [0, -148, 0], [sprite("btn_green", 220, 60, 91)],
            [obj("caption", None, [label("CONTINUE", 24, 200, 40, 92)])]),
    ], active=False)
    at = "UpgradLevelRoot"
    return [
        game("BonusFreeGame", free_play_fields()),
        game("UpgradeMyLevelGame", {
            "_gameRoot": ref(at), "_labelLevel": ref(f"{at}/labelLevel"),
            "_labelBonusCoin": ref(f"{at}/reward/labelBonusCoin"), "_labelBetUnit": ref(f"{at}/betUnit/labelBetUnit"),
            "_labelAutoTimes": ref(f"{at}/auto/labelAutoTimes"), "_coinsRoot": ref(f"{at}/free"),
            "_betUnitRoot": ref(f"{at}/betUnit"), "_autoRoot": ref(f"{at}/auto"),
            "_continueButton": ref(f"{at}/continue"), "_fxPolychromePrefab": ref("lightFx"),
            "_pfxCoinStarPrefab": ref("coinStarFx")},
             [upgrade_root, fx_template("lightFx", "Fx/CoinAperture"), fx_template("coinStarFx", "Fx/CoinStar")]),
    ]


def boxes(prefix, n, picture, x0, dx, y, size, depth):
    return [obj(f"{prefix}{i}", [x0 + dx * (i - 1), y, 0], [sprite(picture, size, size, depth)], active=False)
            for i in range(1, n + 1)]


def token_states():
    """A token button's states: it swells while waiting for the pick ("isActive"), and turns
    when picked ("isClicked"), showing its open picture at the turn's middle."""
    pulse = [{"property": f"scale.{a}", "keys": [[0, 1], [0.4, 1.08], [0.8, 1]]} for a in "xy"]
    turn = {"name": "clicked", "length": 0.5, "wrap": "clampForever",
            "tracks": [{"property": "scale.x", "keys": [[0, 1], [0.25, 0], [0.5, 1.15]]},
                       {"property": "scale.y", "keys": [[0, 1], [0.5, 1.15]]}],
            "events": [{"time": 0.25, "function": "OnMiddleAnim"}]}
    return {"type": "Animator", "enabled": False, "settings": {
        "parameters": {"isClicked": False, "isActive": False},
        "states": [{"name": "idle"}, {"name": "active", "clip": {"name": "active", "length": 0.8, "wrap": "loop", "tracks": pulse}},
                   {"name": "clicked", "clip": turn}],
        "default": "idle",
        "transitions": [{"from": "idle", "to": "active", "when": {"isActive": True}},
                        {"from": "*", "to": "clicked", "when": {"isClicked": True}},
                        {"from": "clicked", "to": "idle", "when": {"isClicked": False}}]}}


def candy_games(mid):
    token_buttons = [obj(f"tokenButton{i}", [-220 + 220 * (i - 1), 0, 0], [sprite("free", 160, 140, 85), token_states(),
                                                                          {"type": "AnimEventListener"}],
                         [obj("label", None, [label("", 34, 150, 44, 86)])], active=False) for i in range(1, 4)]
    stars = obj("stars", [0, 235, 0], None, boxes("Star", 5, "star", -120, 60, 0, 48, 40))
    return [
        game("CandyMagicFreePlayGame", free_play_fields()),
        game("CandyMagicBonusTokenGame", {"_gameRoot": ref("root"), "_buttonsRoot": ref("root/buttons"),
                                          "_pfxClick": ref("clickFx")},
             [obj("root", None, [sprite("dialog_bg", 760, 300, 84, "Sliced")],
                  [obj("title", [0, 120, 0], [label("PICK ONE", 30, 500, 40, 86)]),
                   obj("buttons", [0, -20, 0], None, token_buttons)], active=False),
              fx_template("clickFx", "Fx/effectClick")]),
        game("CandyMagicBonusStarGame", {"_gameRoot": ref("stars"), "_spinButton": ref(f"{ROOT}/Bottom/BtnSpin"),
                                         "_pfxStar": ref("starFx")},
             [stars, fx_template("starFx", "Fx/ExpShine")]),
    ]


def vegas_games(mid):
    # The icon turns about x: edge-on at the middle, where its face and value are swapped in.
    turn = {"name": "bonusRotaeX180", "length": 0.8, "wrap": "once",
            "tracks": [{"property": "rotation.x", "keys": [[0, 0], [0.4, 90], [0.8, 0]]},
                       {"property": "scale.x", "keys": [[0, 1], [0.4, 1.1], [0.8, 1]]}],
            "events": [{"time": 0.4, "function": "OnMiddleAnim"}, {"time": 0.8, "function": "OnEndAnim"}]}
    face = {"type": "UI2DSprite", "settings": {"sprite2D": f"{mid}/tile_10", "width": 128, "height": 128, "depth": 36}}
    icon = obj("iconTemplate", None, [face, clips(turn)],
               [obj("label", None, [label("", 28, 120, 36, 37)], active=False)], active=False)
    # The letter game places its award at 92 times its size and fades its label out, leaving the
    # effect in place: the panel sits under the label, at the inverse scale.
    unit = round(1 / LETTER_AWARD_SCALE, 6)
    award = obj("awardTemplate", None, [effect_panel()], [
        {**obj("body", None, None, [obj("label", None, [label("", 40, 380, 50, 89)],
                                        [obj("panel", None, [sprite("dialog_bg", 400, 160, 88, "Sliced")])])]),
         "scale": [unit, unit, 1]}], active=False)
    letters = [obj(f"Box{i}", [-120 + 60 * (i - 1), 0, 0], [sprite(f"{mid}/tile_{15 + i:02d}", 52, 52, 40)], active=False)
               for i in range(1, 6)]
    return [
        game("LuckyVegasBonusMiniGame", {"bonusPrefeb": ref("iconTemplate"), "bonusMiniGame": ref(f"{ROOT}/mainbg/gameMain/bonusIcons"),
                                         "spr2": f"{mid}/tile_11", "winLabel": ref(f"{ROOT}/mainbg/gameMain/WinInfo/WinLabel")},
             [icon]),
        # The briefcase game brings its own table, wall and panels; the scene gives it the machine's
        # view and bottom bar to hide while it plays.
        {"prefab": "Games/LuckyVegas/PexaMiniGame", "name": "PexaMiniGame",
         "overrides": {"": {"PexaMiniGame": {"gameMain": ref(f"{ROOT}/mainbg/gameMain"), "bottomRoot": ref(f"{ROOT}/Bottom")}}}},
        game("LuckyVegasLighten", {"_listBoxs": ref("board"), "thunkPos": ref("thunk"), "_effectPrefeb": ref("awardTemplate"),
                                   "_effectCamera": ref(f"{ROOT}/effectCamera"),
                                   "_mainWinLabel": ref(f"{ROOT}/mainbg/gameMain/WinInfo/WinLabel")},
             [obj("board", [0, 235, 0], None, letters), obj("thunk", [0, 120, 0]), award]),
    ]


def forest_games(mid):
    # The pick board, the snake and the result dialog are the game's own template.
    return [
        game("ForestAdventureBonusTokenGame", {"_gameMain": ref(f"{ROOT}/mainbg/gameMain"), "_bottom": ref(f"{ROOT}/Bottom"),
                                               "m_entity": ref("layout/forest"), "m_resultDlg": ref("layout/resultDlg"),
                                               "m_snake": ref("layout/snake"), "m_effCamera": ref(f"{ROOT}/effectCamera"),
                                               "_gameRoot": ref("layout")},
             [{"prefab": "Games/ForestAdventure/ForestBonusGame", "name": "layout"}]),
    ]


def zerirev_games(mid):
    red = obj("redBoxes", [-380, 235, 0], None, boxes("Box", 5, f"{mid}/tile_17", 0, 52, 0, 46, 40) +
              [obj("redRoseLabel", [300, 0, 0], [label("0/5", 22, 80, 28, 41)], active=False)])
    prize_label = obj("awardTemplate", None, [effect_panel(), sprite("dialog_bg", 400, 160, 88, "Sliced")],
                      [obj("label", None, [label("", 40, 380, 50, 89)])], active=False)
    return [
        game("ZerirevRedRoseFly", {"_gameRoot": ref("redBoxes"), "_redRoseLabel": ref("redBoxes/redRoseLabel"),
                                   "_endPFX": ref("endFx")}, [red, fx_template("endFx", "Fx/ExpShine")]),
        game("ZerirevFreePlayGame", dict(free_play_fields(), _gameRoot=ref("../ZerirevRedRoseFly/redBoxes"),
                                          _spinButton=ref(f"{ROOT}/Bottom/BtnSpin"),
                                          _redRoseLabel=ref("../ZerirevRedRoseFly/redBoxes/redRoseLabel"))),
        game("ZerirevFlyBlueRose", {"_flyEndPos": ref(f"{ROOT}/mainCamera/GameMain/blueRoseLabel"),
                                    "_blueRoseLabel": ref(f"{ROOT}/mainCamera/GameMain/blueRoseLabel"),
                                    "_pfxEnd": ref("endFx")}, [fx_template("endFx", "Fx/ExpShine")]),
        game("ZerirevBonusPrizeGame", {"_fxCamera": ref(f"{ROOT}/effectCamera"), "UILabelPrefeb": ref("awardTemplate"),
                                       "_prefabBox": ref("boxFx"), "FxMiddlePrefeb": ref("middleFx")},
             [prize_label, fx_template("boxFx", "Fx/CoinAperture"), fx_template("middleFx", "Fx/jinbi")]),
        game("ZerirevPrizePotGame", {"_labelPrizePot": ref("pot/prizePotLabel")},
             [obj("pot", [0, 235, 0], [sprite("panel_bg", 220, 40, 40, "Sliced")],
                  [obj("caption", [-60, 0, 0], [label("POT", 18, 60, 24, 41)]),
                   obj("prizePotLabel", [30, 0, 0], [label("0", 22, 150, 28, 41)])], active=False)]),
    ]


def greece_games(mid):
    # The find-me panel: five closed items in a row, the picks-left badge, the closing that raises
    # the splash (middle) and opens the dialog (end); the figure stands on the item that holds it.
    items = [obj(f"Item{i}", [-320 + 160 * (i - 1), -10, 0], [sprite(f"Item{i}", 140, 170, 86)], [
        # The opened plaque behind the closed one: a revealed value stands on it.
        obj("plate", None, [sprite("greece_open", 140, 170, 85)]),
        obj("money", [0, -4, 0], [label("", 30, 150, 40, 89, "#fff3b0")]),
        obj("Bonus", [0, -74, 0], [label("BONUS", 20, 140, 26, 89, "#f4d03f")], active=False),
    ]) for i in range(1, 6)]
    grow_in = {"name": "PreFindMe", "length": 0.4, "wrap": "clampForever",
               "tracks": [{"property": f"scale.{a}", "keys": [[0, 0.2], [0.3, 1.05], [0.4, 1]]} for a in "xy"]}
    closing = {"name": "FinishFindMe", "length": 1.5, "wrap": "clampForever",
               "tracks": [{"property": f"scale.{a}", "keys": [[0, 1], [0.6, 1.04], [1.5, 1]]} for a in "xy"],
               "events": [{"time": 0.6, "function": "OnMiddleAnim"}, {"time": 1.5, "function": "OnEndAnim"}]}
    states = {"type": "Animator", "enabled": False, "settings": {
        "parameters": {"SelectFinish": False},
        "states": [{"name": "idle"}, {"name": "PreFindMe", "clip": grow_in}, {"name": "FinishFindMe", "clip": closing}],
        "default": "idle",
        "transitions": [{"from": "*", "to": "FinishFindMe", "when": {"SelectFinish": True}}]}}
    panel = obj("panel", [0, 10, 0], [sprite("greece_panel", 900, 420, 84, "Sliced"), states, {"type": "AnimEventListener"}],
                [obj("title", [0, 168, 0], [label("FIND THE APHRODITE", 32, 700, 42, 87, "#f4d03f")])] + items + [
                    obj("Under", [0, -160, 0], [sprite("panel_bg", 220, 50, 85, "Sliced")], [
                        obj("caption", [-40, 0, 0], [label("PICKS LEFT", 18, 130, 24, 87)]),
                        obj("leftNum", [70, 0, 0], [label("3", 30, 50, 36, 87, "#f4d03f")])])], active=False)
    me = obj("me", None, [sprite("greece_aphrodite", 140, 170, 88)], active=False)
    grow = {"type": "TweenScale", "enabled": False, "settings": {"from": [0.2, 0.2, 1], "to": [1, 1, 1], "duration": 0.3,
                                                               "method": "EaseOut"}}
    dialog = obj("resultDlg", None, [{"type": "UIPanel", "settings": {"modal": True}}, sprite("dialog_bg", 560, 320, 90, "Sliced"), grow], [
        obj("resultDescribe", [0, 90, 0], [label("", 22, 520, 60, 91, "#f4d03f")]),
        obj("winMoney", [0, 10, 0], [label("", 52, 500, 70, 91)]),
        obj("returnGameBtn", [0, -100, 0], [sprite("btn_green", 220, 64, 92), {"type": "UIButton", "settings": {"disabledSprite": "btn_grey"}}],
            [obj("caption", None, [label("COLLECT", 24, 200, 40, 93)])]),
    ], active=False)
    tile = {"type": "UI2DSprite", "settings": {"sprite2D": f"{mid}/tile_10", "width": 210, "height": 210, "depth": 36}}
    scatter = {"type": "UI2DSprite", "settings": {"sprite2D": f"{mid}/tile_09", "width": 210, "height": 210, "depth": 36}}
    return [
        game("MythsOfGreeceFreePlayGame", dict(free_play_fields(), _bonusPrefeb=ref("scatterTemplate")),
             [obj("scatterTemplate", None, [scatter], active=False)]),
        game("MythsOfGreeceFindMeGame", {
            "_miniGameBG": ref("layout/bg"), "_gameRoot": ref("layout"), "_bonusPrefeb": ref("bonusTemplate"), "_gameMain": ref(f"{ROOT}/mainbg/gameMain"),
            "_bottom": ref(f"{ROOT}/Bottom"), "m_entity": ref("layout/panel"), "m_resultDlg": ref("layout/resultDlg"),
            "m_Me": ref("layout/me"), "m_clickEff": ref("clickFx"), "m_fallWaterEff": ref("splashFx"),
            "m_effCamera": ref(f"{ROOT}/effectCamera")},
             [obj("layout", None, None, [
                 # The game's own dimming, wider than any screen, behind the panel.
                 obj("bg", None, [sprite("white", 2400, 1000, 80, color=[0.02, 0.07, 0.16, 0.82])], active=False),
                 panel, me, dialog]), obj("bonusTemplate", None, [tile], active=False),
              fx_template("clickFx", "Fx/effectClick"), fx_template("splashFx", "Fx/ExpShine")]),
    ]


def pirate_games(mid):
    """The Pirate games: the scatters' flight to the free-spin display, the find-me panel of five
    keepsakes hiding the Mermaid, the prize pot and energy meter on the top bar, and the treasure
    chest that pays the pot when the meter is full."""
    items = [obj(f"Item{i}", [-320 + 160 * (i - 1), -10, 0], [sprite(f"{mid}/Item{i}", 140, 170, 86)], [
        obj("plate", None, [sprite("pirate_open", 140, 170, 85)]),
        obj("money", [0, -4, 0], [label("", 30, 150, 40, 89, "#fff3b0")]),
        obj("Bonus", [0, -74, 0], [label("BONUS", 20, 140, 26, 89, "#f4d03f")], active=False),
        # The glimpse of the Mermaid the hint blinks on a closed item.
        obj("me", None, [sprite("pirate_glimpse", 140, 170, 87)], active=False),
    ]) for i in range(1, 6)]
    grow_in = {"name": "PreFindMe", "length": 0.4, "wrap": "clampForever",
               "tracks": [{"property": f"scale.{a}", "keys": [[0, 0.2], [0.3, 1.05], [0.4, 1]]} for a in "xy"]}
    closing = {"name": "FinishFindMe", "length": 1.5, "wrap": "clampForever",
               "tracks": [{"property": f"scale.{a}", "keys": [[0, 1], [0.6, 1.04], [1.5, 1]]} for a in "xy"],
               "events": [{"time": 0.6, "function": "OnMiddleAnim"}, {"time": 1.5, "function": "OnEndAnim"}]}
    states = {"type": "Animator", "enabled": False, "settings": {
        "parameters": {"SelectFinish": False},
        "states": [{"name": "idle"}, {"name": "PreFindMe", "clip": grow_in}, {"name": "FinishFindMe", "clip": closing}],
        "default": "idle",
        "transitions": [{"from": "*", "to": "FinishFindMe", "when": {"SelectFinish": True}}]}}
    panel = obj("panel", [0, 10, 0], [sprite("pirate_panel", 900, 420, 84, "Sliced"), states, {"type": "AnimEventListener"}],
                [obj("title", [0, 168, 0], [label("FIND THE MERMAID", 32, 700, 42, 87, "#f4d03f")])] + items + [
                    obj("Under", [0, -160, 0], [sprite("panel_bg", 220, 50, 85, "Sliced")], [
                        obj("caption", [-40, 0, 0], [label("PICKS LEFT", 18, 130, 24, 87)]),
                        obj("leftNum", [70, 0, 0], [label("3", 30, 50, 36, 87, "#f4d03f")])])], active=False)
    me = obj("me", None, [sprite("pirate_mermaid", 140, 170, 88)], active=False)
    grow = {"type": "TweenScale", "enabled": False, "settings": {"from": [0.2, 0.2, 1], "to": [1, 1, 1], "duration": 0.3,
                                                               "method": "EaseOut"}}
    dialog = obj("resultDlg", None, [{"type": "UIPanel", "settings": {"modal": True}}, sprite("dialog_bg", 560, 320, 90, "Sliced"), grow], [
        obj("resultDescribe", [0, 90, 0], [label("", 22, 520, 60, 91, "#f4d03f")]),
        obj("winMoney", [0, 10, 0], [label("", 52, 500, 70, 91)]),
        obj("returnGameBtn", [0, -100, 0], [sprite("btn_green", 220, 64, 92), {"type": "UIButton", "settings": {"disabledSprite": "btn_grey"}}],
            [obj("caption", None, [label("COLLECT", 24, 200, 40, 93)])]),
    ], active=False)
    tile = {"type": "UI2DSprite", "settings": {"sprite2D": f"{mid}/tile_10", "width": 210, "height": 210, "depth": 36}}
    scatter = {"type": "UI2DSprite", "settings": {"sprite2D": f"{mid}/tile_09", "width": 210, "height": 210, "depth": 36}}
    # The pot and its energy meter stand left of the reel frame.
    pot = obj("pot", [-478, 110, 0], [sprite("pirate_panel", 168, 170, 41, "Sliced")], [
        obj("caption", [0, 58, 0], [label("PRIZE POT", 18, 150, 24, 43, "#f9e79f")]),
        obj("sack", [0, 24, 0], [sprite("pirate_potsack", 40, 40, 42)]),
        obj("prizePotLabel", [0, -12, 0], [label("0", 22, 150, 28, 43, "#f4d03f")]),
        obj("meter", [0, -50, 0], [sprite("pirate_meter", 144, 26, 42, "Sliced")], [
            obj("fill", None, [dict(type="UISprite", settings=dict(
                sprite("pirate_energy", 138, 20, 43, "Filled")["settings"], fillAmount=0))]),
            obj("percentLabel", None, [label("0%", 18, 140, 24, 44)]),
        ]),
        # The energy star of a pot result flies from the reels to the meter.
        obj("energyFlight", None, [{"type": "FlyParticle", "settings": {
            "_starBegin": ref(f"../../{ROOT}/mainbg/gameMain"), "_starEnd": ref("../meter"),
            "_fxCamera": ref(f"../../{ROOT}/effectCamera"), "flyTime": 2,
            "pfxUpStarPlanPrefab": "Fx/ExpStar", "pfxShinePrefab": "Fx/ExpShine"}}]),
    ])
    pot_fields = {"_labelPrizePot": ref("pot/prizePotLabel"), "_lableEnergyPercent": ref("pot/meter/percentLabel"),
                  "_spritePercent": ref("pot/meter/fill")}
    shared_pot = {k: ref("../PriatePrizePotGame/" + v["ref"]) for k, v in pot_fields.items()}
    # The won coins in large gold digits on a dark plate over the chest.
    gold = obj("goldNumber", None, [effect_panel(), label("0", 72, 700, 90, 61, "#f4d03f"),
                                    {"type": "CurveAnimation", "settings": {"duration": 5.4, "destroyOnEnd": True,
                                                                            "scale": [[0, 0.3], [0.05, 1.1], [0.1, 1], [0.93, 1], [1, 0]]}}],
               [obj("plate", None, [sprite("panel_bg", 480, 110, 60, "Sliced")])] + award_plate_effects(), active=False)
    # The pot stands beside the reel frame: on a narrower screen it is scaled towards the middle as
    # the frame is, so the two never overlap.
    pot_game = game("PriatePrizePotGame", pot_fields, [pot])
    pot_game["components"].append({"type": "GameMainAdaptor", "settings": {"acceptableUIAspectMin": ACCEPTABLE_ASPECT}})
    return [
        game("PriateFreePlayGame", dict(free_play_fields(), _bonusPrefeb=ref("scatterTemplate")),
             [obj("scatterTemplate", None, [scatter], active=False)]),
        game("PirateFindMeGame", {
            "_miniGameBG": ref("layout/bg"), "_gameRoot": ref("layout"), "_bonusPrefeb": ref("bonusTemplate"), "_gameMain": ref(f"{ROOT}/mainbg/gameMain"),
            "_bottom": ref(f"{ROOT}/Bottom"), "m_entity": ref("layout/panel"), "m_resultDlg": ref("layout/resultDlg"),
            "m_Me": ref("layout/me"), "m_clickEff": ref("clickFx"), "m_fallWaterEff": ref("splashFx"),
            "m_effCamera": ref(f"{ROOT}/effectCamera")},
             [obj("layout", None, None, [
                 obj("bg", None, [sprite("white", 2400, 1000, 80, color=[0.02, 0.1, 0.14, 0.82])], active=False),
                 panel, me, dialog]), obj("bonusTemplate", None, [tile], active=False),
              fx_template("clickFx", "Fx/effectClick"), fx_template("splashFx", "Fx/ExpShine")]),
        pot_game,
        game("PriateBonusPrizeGame", dict(shared_pot, _fxCamera=ref(f"{ROOT}/effectCamera"), _prefabBox=ref("boxFx"),
                                          _prfabGoldNumber=ref("goldNumber")),
             [award_box(), gold]),
    ]


# The Pirate award show's chest, its effects timed by the chest's own clip (seconds from the
# show's start): the pot's sack flies into the chest as the pot empties (0.5 s), a glow trailing
# it; rays stand behind the chest while the award shows; a sparkle circles it; a shine bursts as
# the gold number comes (1.5 s). The chest is placed at 150 times its size, so its parts are laid
# out in units of 150. It removes itself with everything on it when the show is over.
AWARD_UNIT = 150
AWARD_SACK_AT = [-3.19, 0.89, 0]  # where the pot's sack stands, seen from the chest
AWARD_BOX_EVENTS = [(0.02, "Fly", None), (0.5, "ToDiactive", "potSack"), (0.5, "ToActive", "rays"),
                    (0.9, "ToDiactive", "trail"), (1.3, "OnPlay", None), (5.5, "ToDiactive", "rays")]


def award_box():
    def glow(color, order):
        return {"type": "SpriteRenderer", "settings": {"picture": "glow", "color": color, "sortingOrder": order}}
    ring = [[round(1.8 * math.cos(a * math.pi / 4), 4), round(1.8 * math.sin(a * math.pi / 4), 4), 0] for a in range(9)]
    clip = {"name": "awardBox", "length": 6.5, "wrap": "once",
            "events": [dict({"time": t, "function": f}, **({"arg": a} if a else {})) for t, f, a in AWARD_BOX_EVENTS]}
    pot_sack = f"../{ROOT}/miniGame/games/PriatePrizePotGame/pot/sack"
    return obj("boxFx", None, [
        {"type": "Animation", "settings": {"playAutomatically": True, "clips": [clip]}},
        {"type": "CurveAnimation", "settings": {"duration": 6.5, "destroyOnEnd": True, "scale": [[0, 1], [1, 1]]}},
        {"type": "FxActave"},
        {"type": "FxFollowMove", "settings": {"FxFollowPerfabs": ref("potSack"), "FlyStartPosition": ref(pot_sack),
                                              "FlyEndPosition": ref("."), "targetFxCamera": ref(f"../{ROOT}/effectCamera"),
                                              "Fly_startX": 0.4, "FlyStartCurve": 0.25, "Fly_endX": 0.8,
                                              "FlyEndCurve": 0.1, "FlyTime": 0.48}},
        {"type": "FxPlayer", "settings": {"FxPerfabs": "Fx/ExpShine", "targetFxParent": ref(f"../{ROOT}/effectCamera"),
                                          "fxLocalScale": [0.5, 0.5, 1], "fxStartDelayTime": 0.2}},
    ], [
        {"prefab": "Fx/TreasureBox", "name": "chest"},
        # The renderer's own order is left at 0: the rays take theirs, behind the chest's shine, when they start.
        obj("rays", None, [{"type": "SpriteRenderer", "settings": {"picture": "glow", "color": [1, 0.8, 0.25, 0.85]}},
                           {"type": "setSortingOrder", "settings": {"_sortingOrder": 43}}], scale=[3.6, 3.6, 1], active=False),
        obj("potSack", AWARD_SACK_AT, [{"type": "SpriteRenderer", "settings": {"picture": "pirate_potsack", "sortingOrder": 47}}],
            scale=[0.52, 0.52, 1]),
        obj("trail", AWARD_SACK_AT, [glow([1, 0.9, 0.5, 0.5], 46), {"type": "Follow", "settings": {"target": ref("../potSack")}}],
            scale=[0.47, 0.47, 1]),
        obj("sparkle", ring[0], [glow([1, 1, 0.8, 0.9], 48), {"type": "selfFlyOnPath", "settings": {"flyTime": 1.6, "pointPostion": ring[1:]}}],
            scale=[0.21, 0.21, 1]),
    ], active=False)


# On the gold number's plate: a spark runs round its edge, a glint sweeps across it, and a bar
# under the digits fills while they count up (3.5 s) and lights when full.
AWARD_PLATE_W, AWARD_PLATE_H = 480, 110
AWARD_COUNT_SECONDS = 3.5


def award_plate_effects():
    w, h = AWARD_PLATE_W / 2, AWARD_PLATE_H / 2
    corners = {"upLeft": [-w, h, 0], "upRight": [w, h, 0], "downRight": [w, -h, 0], "downLeft": [-w, -h, 0]}
    bar = dict(type="UISprite", settings=dict(sprite("pirate_energy", 400, 12, 63, "Filled")["settings"], fillAmount=0))
    return [
        obj("edge", None, [{"type": "PathFlow", "settings": dict(corners, flyTime=2.4, flyObjectPrefab="Fx/PlateSpark")}]),
        # The sweep starts and ends in the middle, where the plate's grow-in does not move it.
        obj("glint", None, [sprite("glow", 60, 100, 62, color=[1, 1, 0.85, 0.35]),
                            {"type": "LineFlow", "settings": {"waypoints": [[0, 0, 0], [w - 20, 0, 0], [-w + 20, 0, 0], [0, 0, 0]],
                                                              "moveSpeed": 400}}]),
        obj("bar", [0, -42, 0], [bar, {"type": "FxFillAmountPlayer", "settings": {
            "speed": round(1 / AWARD_COUNT_SECONDS, 4), "shutAmout": 1, "fillFullAmount": 1, "fxOnFillAmout": 0.999,
            "goFx": ["barGlow"]}}],
            [obj("barGlow", None, [sprite("glow", 440, 40, 64, color=[1, 0.9, 0.4, 0.8])], active=False)]),
    ]


# The Witch tray of ghosts and the pot bar stand left and right of the reel frame, in the play
# area (they scale and move with it); the games reach them there.
WITCH_GHOSTS = 10
WITCH_TRAY = "mainbg/gameMain/ghostTray"
WITCH_POT = "mainbg/gameMain/potPanel/potBar"


def witch_reel_side(mid):
    """The ghost tray (slots "Box1".."Box10", each a ghost over its empty "Box<k>_bg", and the
    count label) and the cauldron's pot bar with its "Thumb", where the pot icons land."""
    slots = []
    for k in range(1, WITCH_GHOSTS + 1):
        at = [-26 + 52 * ((k - 1) % 2), 96 - 48 * ((k - 1) // 2), 0]
        slots.append(obj(f"Box{k}_bg", at, [sprite("witch_ghost_slot", 46, 46, 41)]))
        slots.append(obj(f"Box{k}", at, [sprite("witch_ghost", 46, 46, 42)], active=False))
    tray = obj("ghostTray", [-478, 0, 0], [sprite("witch_tray", 130, 330, 40, "Sliced")], [
        obj("caption", [0, 140, 0], [label("GHOSTS", 18, 120, 24, 43, "#c39bd3")])] + slots + [
        obj("ghostLabel", [0, -140, 0], [label(f"0/{WITCH_GHOSTS}", 22, 110, 28, 43, "#f4ecf7")])])
    bar = obj("potBar", [0, -14, 0], [sprite("witch_pot_frame", 44, 220, 41, "Sliced"),
                                     {"type": "UIProgressBar", "settings": {"value": 0, "foreground": "fill",
                                                                            "fillDirection": "BottomToTop"}}], [
        obj("fill", None, [dict(type="UISprite", settings=dict(
            sprite("witch_pot_fill", 34, 210, 42, "Filled")["settings"], fillAmount=0, fillDirection="Vertical"))]),
        obj("Thumb", [0, 122, 0], [sprite("witch_cauldron", 56, 56, 43)]),
    ])
    pot = obj("potPanel", [478, 0, 0], [sprite("witch_tray", 130, 330, 40, "Sliced")], [
        bar, obj("caption", [0, -146, 0], [label("POT", 20, 120, 26, 43, "#58d68d")])])
    return [tray, pot]


def witch_card_states():
    """A card turns when tapped ("isClicked"): edge-on at the middle, its turn's end event
    reveals the values; it stays turned until the game sets the bool back."""
    turn = {"name": "turn", "length": 0.5, "wrap": "clampForever",
            "tracks": [{"property": "scale.x", "keys": [[0, 1], [0.25, 0], [0.5, 1]]},
                       {"property": "scale.y", "keys": [[0, 1], [0.25, 1.1], [0.5, 1]]}],
            "events": [{"time": 0.5, "function": "OnEndAnim"}]}
    return {"type": "Animator", "settings": {
        "parameters": {"isClicked": False},
        "states": [{"name": "idle"}, {"name": "turn", "clip": turn}],
        "default": "idle",
        "transitions": [{"from": "idle", "to": "turn", "when": {"isClicked": True}},
                        {"from": "turn", "to": "idle", "when": {"isClicked": False}}]}}


def witch_games(mid):
    """The Witch games: random wilds flying from the spin button, ghosts flying into the tray,
    pot icons flying to the bar, the pick of three cards that pays the full pot, and the tray
    emptying into the spin button as free play begins."""
    tray, bar = f"{ROOT}/{WITCH_TRAY}", f"{ROOT}/{WITCH_POT}"
    cards = [obj(f"freePlay{i}", [-200 + 200 * (i - 1), -20, 0],
                 [sprite("witch_card_back", 140, 190, 86), witch_card_states(), {"type": "AnimEventListener"}],
                 # The card's picture lies at depth 1000 (the game sets it); its value is drawn
                 # in a panel of its own over it.
                 [obj("OrderPanel", None, [{"type": "UIPanel", "settings": {"overrideSorting": True,
                                                                            "sortingOrder": MINI_GAME_ORDER + 1}}], [
                     obj("betLabel", None, [label("", 54, 130, 70, 88, "#4a235a")],
                         [obj("face", None, [sprite("witch_card_face", 140, 190, 87)])], active=False)])],
                 active=False) for i in range(1, 4)]
    pick = obj("pickRoot", None, [sprite("witch_panel", 760, 340, 84, "Sliced")],
               [obj("title", [0, 135, 0], [label("PICK A CARD TO MULTIPLY THE POT", 26, 700, 36, 86, "#58d68d")])] + cards,
               active=False)
    grow = {"type": "TweenScale", "enabled": False, "settings": {"from": [0.2, 0.2, 1], "to": [1, 1, 1], "duration": 0.3,
                                                               "method": "EaseOut"}}
    rise = {"type": "TweenPosition", "enabled": False, "settings": {"from": [0, -160, 0], "to": [0, 0, 0], "duration": 0.3,
                                                                  "method": "EaseOut"}}
    dialog = obj("resultDlg", None, [{"type": "UIPanel", "settings": {"modal": True}}, sprite("witch_panel", 560, 300, 90, "Sliced"), grow, rise], [
        obj("title", [0, 96, 0], [label("THE POT IS YOURS!", 30, 500, 40, 91, "#58d68d")]),
        obj("resultLabel", [0, 16, 0], [label("", 40, 520, 56, 91, "#f4d03f")]),
        obj("returnBtn", [0, -90, 0], [sprite("btn_green", 220, 64, 92), {"type": "UIButton", "settings": {"disabledSprite": "btn_grey"}}],
            [obj("caption", None, [label("COLLECT", 24, 200, 40, 93)])]),
    ], active=False)
    veil = obj("bg", None, [sprite("white", 2400, 1000, 80, color=[0.05, 0.02, 0.1, 1]),
                            {"type": "TweenAlpha", "enabled": False, "settings": {"from": 0, "to": 0.8, "duration": 0.3}}], active=False)

    def flyer(name, picture, scale, seconds=None, spin=False):
        # An effect under the effect camera, over everything; one that ends itself plays its curve.
        comps = [{"type": "SpriteRenderer", "settings": {"picture": picture, "sortingOrder": EFFECT_ORDER}}]
        if seconds:
            curve = {"duration": seconds, "destroyOnEnd": True, "scale": [[0, 1], [0.8, 1], [1, 0.2]]}
            if spin:
                curve["rotation"] = [[0, 0], [1, 540]]
            comps.append({"type": "CurveAnimation", "settings": curve})
        return obj(name, None, comps, active=False, scale=scale)
    return [
        game("WitchRandomWildGame", {"_fxObject": ref("magicFx"), "_fxEndObject": ref("landFx"),
                                     "_spinButton": ref(f"{ROOT}/Bottom/BtnSpin")},
             [flyer("magicFx", "witch_magic", [70, 70, 1], 1.25, True), fx_template("landFx", "Fx/ExpShine")]),
        game("WitchFlyGosht", {"_gameRoot": ref(tray), "_progressLabel": ref(f"{tray}/ghostLabel"),
                               "_fxObject": ref("ghostFx"), "_fxScale": 56},
             [flyer("ghostFx", "witch_wisp", [12, 12, 1])]),
        game("WitchPrizePotGame", {"_progressBarUISlider": ref(bar), "_fxObject": ref("potFx")},
             [flyer("potFx", "witch_cauldron", [60, 60, 1])]),
        game("WitchOneIn3Game", {"_gameRoot": ref("pickRoot"), "_miniGameBG": ref("bg"), "_resultDlg": ref("resultDlg"),
                                 "_resultLabel": ref("resultDlg/resultLabel"), "_returnBtn": ref("resultDlg/returnBtn"),
                                 "_progressBarUISlider": ref(bar)},
             [veil, pick, dialog]),
        game("WitchFreeMiniGame", dict(free_play_fields(), _gameRoot=ref(tray), _spinButton=ref(f"{ROOT}/Bottom/BtnSpin"),
                                       _itemsLabel=ref(f"{tray}/ghostLabel"), _fxObject=ref("wispFx")),
             [flyer("wispFx", "witch_wisp", [44, 44, 1])]),
    ]


def envelope_clip():
    """The envelope opens: it swells, flattens and ends with its end event, where the prize shows."""
    return clips({"name": "open", "length": 0.6, "wrap": "once",
                  "tracks": [{"property": "scale.x", "keys": [[0, 1], [0.3, 1.25], [0.6, 1.1]]},
                             {"property": "scale.y", "keys": [[0, 1], [0.3, 1.25], [0.6, 0.2]]}],
                  "events": [{"time": 0.6, "function": "OnEndAnim"}]})


def gift_games(mid):
    """The gift games of RuzavEzirud (s1) and of s10: the free-spins pick of three buttons, the
    envelope and the row of five gift boxes the box symbol (tile 6) fills."""
    s1 = mid == "s1"
    names = ("RuzavEzirudFreePlayGame", "FruistFiestaEnvelopeGame", "RuzavEzirudBoxGame") if s1 else \
        ("S10FreePlayGame", "S10EnvelopeGame", "S10BoxGame")
    buttons = [obj(f"freePlay{i}", [-220 + 220 * (i - 1), -10, 0], [sprite("free", 160, 140, 85), token_states(),
                                                                   {"type": "AnimEventListener"}],
                   [obj("label", [0, -6, 0], [label("", 40, 150, 50, 86, "#fff3b0")])], active=False) for i in range(1, 4)]
    pick_root = obj("pickRoot", None, [sprite("dialog_bg", 760, 320, 84, "Sliced")],
                    [obj("title", [0, 125, 0], [label("PICK A GIFT FOR YOUR FREE SPINS", 26, 700, 36, 86, "#f4d03f")])] + buttons,
                    active=False)
    envelope = obj("envelopBtn", [0, 0, 0], [sprite("gift_envelope", 260, 190, 86), envelope_clip(), {"type": "AnimEventListener"}])
    envelope["rotation"] = [0, 0, 18]
    envelope_root = obj("envelopeRoot", None, None, [
        envelope,
        obj("envelopTipsLabel", [0, -150, 0], [label("TAP THE ENVELOPE TO OPEN YOUR GIFT", 24, 600, 34, 87, "#f4d03f")]),
        obj("envelopTokenLabel", [0, 0, 0], [label("0", 56, 560, 70, 87, "#fff3b0")], [
            obj("plate", None, [sprite("gift_card", 480, 170, 85)])]),
    ], active=False)
    row = obj("giftBoxes", [-110, 235, 0], None,
              [obj(f"Box{i}", [-120 + 60 * (i - 1), 0, 0], [sprite(f"{mid}/tile_06", 52, 52, 40)], active=False)
               for i in range(1, 6)])
    # Each game dims the screen with its own veil, wider than any screen, behind its parts.
    veil = obj("bg", None, [sprite("white", 2400, 1000, 80, color=[0.08, 0.02, 0.1, 0.8])], active=False)
    games = [
        game(names[0], dict(free_play_fields(), _gameRoot=ref("pickRoot"), _pfxClick=ref("clickFx"), _miniGameBG=ref("bg")),
             [veil, pick_root, fx_template("clickFx", "Fx/effectClick")]),
        game(names[1], {"_gameRoot": ref("envelopeRoot"), "_pfxClick": ref("clickFx"), "_miniGameBG": ref("bg")},
             [veil, envelope_root, fx_template("clickFx", "Fx/effectClick")]),
        game(names[2], {"_gameRoot": ref("giftBoxes"), "_pfxBox": ref("boxFx")},
             [row, fx_template("boxFx", "Fx/ExpShine")]),
    ]
    if s1:
        games.append(game("RuzavEzirudWheelGame"))
    else:
        # The physics wheel's game is kept as a written block of its own.
        games.insert(2, fragment("S10WheelGame"))
    return games


def fragment(name):
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "scene_fragments", f"{name}.json")) as f:
        return json.load(f)


# --- the Classic7 (s6) bet wheel ------------------------------------------------------------------
# The wheel template (data/resources/Games/Classic7/Classic7Wheel.json): the turning face under
# "wheelMain", the six bet buttons under "blackButton" with the arrow that runs over them, their
# lit looks under "yellowButton". Bet i sits at C7_BET_Y[i]; the arrow's run crosses them at the
# times of its bet events, down the column and back up, and loops.
C7_WHEEL_AT = [170, 0, 0]
C7_BUTTONS_X = -290
C7_BET_Y = [185, 111, 37, -37, -111, -185]
C7_BET_EVENTS = ["OnOneBetAnim", "OnOneDot5BetAnim", "OnTwoBetAnim", "OnTwoDot5BetAnim", "OnThreeBetAnim",
                 "OnFiveBetAnim"]
C7_ARROW_STEP = 0.15  # seconds from one button to the next


def c7_states(states, default, params=None, transitions=None):
    s = {"states": states, "default": default}
    if params:
        s["parameters"] = params
    if transitions:
        s["transitions"] = transitions
    return {"type": "Animator", "settings": s}


def c7_scale_clip(name, keys, length, wrap="clampForever", extra=None):
    tracks = [{"property": "scale.x", "keys": keys}, {"property": "scale.y", "keys": keys}] + (extra or [])
    return {"name": name, "length": length, "wrap": wrap, "tracks": tracks}


def c7_arrow_run():
    """Down the column and back up at one speed, looping; an event as the arrow reaches each button."""
    step = C7_ARROW_STEP
    speed = (C7_BET_Y[0] - C7_BET_Y[1]) / step
    order = list(range(6)) + list(range(4, 0, -1))  # 0..5 down, 4..1 up, then 0 again
    lead = 0.1
    keys, events = [], []
    for n, i in enumerate(order):
        t = round(lead + step * n, 3)
        keys.append([t, C7_BET_Y[i]])
        events.append({"time": t, "function": C7_BET_EVENTS[i]})
    length = round(lead + step * len(order) - lead, 3)
    # Rising towards the first button at the start and at the loop's end.
    y_loop = round(C7_BET_Y[0] - speed * lead, 2)
    keys = [[0, y_loop]] + keys + [[length, y_loop]]
    return {"name": "arrowSigle_run", "length": length, "wrap": "loop",
            "tracks": [{"property": "position.y", "keys": keys}], "events": events}


def c7_bet_button(i, lit):
    pic = f"c7_bet_lit_{i}" if lit else f"c7_bet_{i}"
    if lit:
        states = c7_states([{"name": "idle"}, {"name": "yellow_on_scale", "clip": c7_scale_clip(
            "yellow_on_scale", [[0, 1], [0.3, 1.12], [0.6, 1]], 0.6, "loop")}], "idle")
        return obj(f"bet{i}", [0, C7_BET_Y[i], 0], [sprite(pic, 200, 64, 87), states], active=False)
    dim = [{"property": "UISprite.color.a", "keys": [[0, 1], [0.25, 0.5]]}]
    states = c7_states(
        [{"name": "idle"},
         {"name": "down", "clip": c7_scale_clip("down", [[0, 1], [0.25, 0.86]], 0.25, extra=dim)},
         {"name": "up", "clip": c7_scale_clip("up", [[0, 1], [0.25, 0.86]], 0.25, extra=dim)}],
        "idle", {"isBtnDown": False, "isBtnUp": False},
        [{"from": "idle", "to": "down", "when": {"isBtnDown": True}},
         {"from": "idle", "to": "up", "when": {"isBtnUp": True}}])
    return obj(f"bet{i}", [0, C7_BET_Y[i], 0], [sprite(pic, 200, 64, 86), states])


def classic7_wheel_template():
    curve = [[0, 0, 0, 2.4], [1, 1, 0, 0]]  # fast at first, easing into the stop
    wheel_main = obj("wheelMain", C7_WHEEL_AT, [c7_states(
        [{"name": "idle"}, {"name": "whellMainStart", "clip": c7_scale_clip(
            "whellMainStart", [[0, 0.2], [0.35, 1.06], [0.5, 1]], 0.5)}], "idle")], [
        obj("wheel", None, [sprite("c7_wheel_face", 420, 420, 86)]),
        obj("pointer", [0, 214, 0], [sprite("c7_wheel_pointer", 48, 70, 88)]),
    ], active=False)
    slide = [{"property": "position.x", "keys": [[0, -900], [0.4, C7_BUTTONS_X + 20], [0.55, C7_BUTTONS_X]]}]
    off = [{"property": "position.x", "keys": [[0, -900]]}]
    arrow = obj("arrowSigle", [-150, C7_BET_Y[0], 0], [
        sprite("c7_arrow", 64, 46, 89),
        c7_states([{"name": "idle"}, {"name": "arrowSigle_run", "clip": c7_arrow_run()}], "idle"),
        {"type": "AnimEventListener"}])
    black = obj("blackButton", [C7_BUTTONS_X, 0, 0], [c7_states(
        [{"name": "waiting", "clip": {"name": "waiting", "length": 0.01, "wrap": "clampForever", "tracks": off}},
         {"name": "buttonLeft_start", "clip": {"name": "buttonLeft_start", "length": 0.55, "wrap": "clampForever",
                                               "tracks": slide}}], "waiting")],
        [c7_bet_button(i, False) for i in range(6)] + [arrow], active=False)
    yellow = obj("yellowButton", [C7_BUTTONS_X, 0, 0], None, [c7_bet_button(i, True) for i in range(6)])
    tip = obj("wheelTip", [C7_WHEEL_AT[0], -236, 0], [label("PRESS SPIN: THE ARROW PICKS YOUR BET", 20, 520, 28, 89, "#fff3b0")])
    return obj("Classic7Wheel", [0, -8, 0], [{"type": "Classic7DragWheel", "settings": {
        "_wheelGameObj": ref("wheelMain/wheel"), "_arrowSigle": ref("blackButton/arrowSigle"),
        "moveWheelAnimCurve": curve}}], [wheel_main, black, yellow, tip])


def classic7_games(mid):
    """The Classic7 wheel bonus (result 451): the stage behind the wheel, its glow and the result
    view under "wheelRoot"; the wheel itself is built there from its template for every bonus."""
    at = "wheelRoot/wheelResult"
    result = obj("wheelResult", [0, 0, 0], [c7_states(
        [{"name": "idle"},
         {"name": "scaleTo1", "clip": c7_scale_clip("scaleTo1", [[0, 0.3], [0.25, 1.06], [0.35, 1]], 0.35)},
         {"name": "scaleTo0", "clip": c7_scale_clip("scaleTo0", [[0, 1], [0.3, 0]], 0.3)}], "idle"),
        {"type": "UIPanel", "settings": {"modal": True}}], [
        obj("panel", None, [sprite("c7_result_panel", 560, 320, 90, "Sliced")]),
        obj("title", [0, 112, 0], [label("WHEEL WIN", 30, 500, 38, 91, "#f4d03f")]),
        obj("resultLabel", [0, 50, 0], [label("", 34, 500, 42, 91, "#ffffff")]),
        obj("totalWin", [0, -22, 0], [label("", 58, 500, 70, 91, "#ffe680")]),
        obj("backGameBtn", [0, -108, 0], [sprite("btn_green", 200, 56, 92), {"type": "UIButton", "settings": {"disabledSprite": "btn_grey"}}],
            [obj("caption", None, [label("COLLECT", 24, 200, 56, 93, "#ffffff")])]),
    ], active=False)
    root = obj("wheelRoot", None, None, [
        # The veil stops at the bottom bar, whose spin button turns the wheel.
        obj("bg", [0, 210, 0], [sprite("white", 2400, 860, 80, color=[0.12, 0.02, 0.02, 0.88])]),
        obj("wheelCamera", None, None, [obj("stage", [C7_WHEEL_AT[0] - 230, -8, 0], [sprite("c7_wheel_stage", 1000, 520, 81, "Sliced")])],
            active=False),
        obj("light", [C7_WHEEL_AT[0], -8, 0], [sprite("c7_wheel_light", 600, 600, 82)], active=False),
        result,
    ], active=False)
    return [game("Classic7WheelGame", {
        "_gameRoot": ref("wheelRoot"), "_bottom": ref(f"{ROOT}/Bottom"), "_gameMain": ref(f"{ROOT}/mainbg/gameMain"),
        "_btnSpin": ref(f"{ROOT}/Bottom/BtnSpin"), "mainCamera": ref(f"{ROOT}/mainCamera/GameMain"),
        "wheelPrefab": "Games/Classic7/Classic7Wheel", "_wheelCamera": ref("wheelRoot/wheelCamera"),
        "_light": ref("wheelRoot/light"), "_gameResult": ref(at), "_bakcGameBtn": ref(f"{at}/backGameBtn"),
        "_resultLabel": ref(f"{at}/resultLabel"), "_totalWinLabel": ref(f"{at}/totalWin")}, [root])]


MACHINE_GAMES = {"s1": gift_games, "s2": vegas_games, "s3": pirate_games, "s4": candy_games, "s5": forest_games, "s7": greece_games,
                 "s8": zerirev_games, "s9": witch_games, "s10": gift_games, "s6": classic7_games}


# Machines with clips of their own: machine id -> the folder of data/art/sounds/<folder>.json.
MACHINE_SOUNDS = {"s3": "Pirate"}


def machine_sound_keys(folder):
    with open(os.path.join(DATA, "art", "sounds", f"{folder}.json")) as f:
        return [k for k in json.load(f) if not k.startswith("_")]


def flights():
    """The win's coins, from the win label to the balance icon, and the experience stars, from the
    middle of the reels to the level badge."""
    info = "../Bottom/MyInfo"
    coins = {"type": "PayoutCoinsController", "settings": {
        "coinStart": ref("../mainbg/gameMain/WinInfo/WinLabel"), "coinEnd": ref(f"{info}/CoinImage"),
        "_coinStarPosTrans": ref(f"{info}/CoinStarPos"), "_myCoinImage": ref(f"{info}/CoinImage")}}
    stars = {"type": "UserExpEffects", "settings": {
        "_starBegin": ref("../mainbg/gameMain"), "_starEnd": ref(f"{info}/LevelBG"),
        "_coinStarPosTrans": ref(f"{info}/LevelBG"), "_fxCamera": ref("../effectCamera"),
        "pfxUpStarPlanPrefab": "Fx/ExpStar", "pfxShinePrefab": "Fx/ExpShine",
        "_starBeginRange": STAR_START_RANGE}}
    return obj("flights", None, [coins, stars])


def bonus_games(mid):
    games = common_games() + [g for g in MACHINE_GAMES.get(mid, lambda m: [])(mid) if g]
    return obj("games", None, [{"type": "MiniGameController"}], games)


# --- help window ---------------------------------------------------------------------------------
# The "i" button opens the machine's pay table: pages of the paying symbols with what three, four
# and five of them pay (from the machine file), and a page of the symbols that start the games.
HELP_ORDER = 40  # over the reels and the bonus games, under the effects
HELP_PAGE_W, HELP_PAGE_H = 900, 400
HELP_PER_PAGE = 6
TRIGGERS = {"freePlay": "FREE SPINS", "bonusToken": "BONUS GAME", "bonusStar": "STAR BONUS", "pexa": "CARD GAME",
            "wheel": "BONUS WHEEL", "envelope": "GIFT", "bonusPrize": "PRIZE", "redRose": "RED ROSES",
            "wildMini": "WILD BONUS", "oneIn3": "PICK ONE"}
# Pictures of the symbols that start games: tile pictures less 1 of scatter (10), bonus (11) and wild (12).
SPECIAL_TILES = (("scatter", 9), ("bonus", 10), ("gift", 11))


def machine_file(mid):
    with open(os.path.join(DATA, "machines", f"{mid}.json")) as f:
        return json.load(f)


def help_pages(mid):
    machine = machine_file(mid)
    rows = machine.get("payTable", [])
    pages = []
    for first in range(0, len(rows), HELP_PER_PAGE):
        cells = []
        for k, row in enumerate(rows[first:first + HELP_PER_PAGE]):
            sym = first + k
            x, y = -290 + 290 * (k % 3), 90 - 180 * (k // 3)
            pays = "\n".join(f"{n}x  {row[n - 1]:,}" for n in (5, 4, 3) if n - 1 < len(row) and row[n - 1] > 0)
            cells.append(obj(f"symbol{sym + 1}", [x, y, 0], None, [
                obj("picture", [-70, 0, 0], [sprite(f"{mid}/tile_{sym:02d}", 110, 110, 5)]),
                obj("pays", [55, 0, 0], [label(pays, 22, 150, 100, 5)])]))
        pages.append(cells)
    specials = []
    for k, (key, tile) in enumerate(SPECIAL_TILES):
        rule = machine.get(key) or {}
        if "trigger" not in rule:
            continue
        what = TRIGGERS.get(rule["trigger"], rule["trigger"].upper())
        many = f"{rule['count']} OR MORE" if "count" in rule else "ON A SPIN"
        specials.append(obj(key, [0, 120 - 120 * len(specials), 0], None, [
            obj("picture", [-300, 0, 0], [sprite(f"{mid}/tile_{tile:02d}", 100, 100, 5)]),
            obj("rule", [60, 0, 0], [label(f"{many}: {what}", 26, 560, 40, 5)])]))
    specials.append(obj("lines", [0, -170, 0], [label(f"{len(machine.get('payLines', []))} PAY LINES", 24, 600, 36, 5)]))
    pages.append(specials)
    return pages


def help_window(mid):
    pages = help_pages(mid)
    page_objs = [obj(f"page{i}", [HELP_PAGE_W * i, 0, 0], [sprite("panel_bg", HELP_PAGE_W - 20, HELP_PAGE_H - 10, 3, "Sliced")],
                     cells) for i, cells in enumerate(pages)]
    # The background stripes repeat down the list's window; they sit in a window of their own
    # behind the list, so they neither scroll nor widen the list's bounds.
    stripes = obj("helpBackdrop", [0, -10, 0], [
        {"type": "UIPanel", "settings": {"depth": 1, "clipping": "SoftClip", "clipSize": [HELP_PAGE_W, HELP_PAGE_H, 0]}}], [
        obj("stripes", None, [{"type": "HelpBGTexture", "settings": {"textureHeight": 80, "textureGO": ref("stripe")}}],
            [obj("stripe", [0, HELP_PAGE_H / 2 - 40, 0], [sprite("white", HELP_PAGE_W, 40, 2, color=[1, 1, 1, 0.04])])])])
    scroll = obj("helpScrollView", [0, -10, 0], [
        {"type": "UIPanel", "settings": {"depth": 2, "clipping": "SoftClip", "clipSize": [HELP_PAGE_W, HELP_PAGE_H, 0]}},
        {"type": "UIScrollView", "settings": {"movement": "Horizontal", "horizontalScrollBar": "pageBar"}}],
        page_objs)
    dots = obj("dots", [0, -235, 0], [{"type": "ScrollIndicateDotsCtrl", "settings": {
        "scrollBar": ref("../pageBar"), "dotXStep": 30, "BGDotAlpha": 0.35, "dotMoveTime": 0.1, "dotCnt": len(pages)}}],
        [obj("Sprite", None, [sprite("white", 16, 16, 8)])])
    root = obj("helpRoot", None, [sprite("dialog_bg", 980, 560, 1, "Sliced"), {"type": "HelpAdaptor"},
                                  {"type": "HelpPager", "settings": {"scrollView": ref("helpScrollView"), "pageCount": len(pages)}}], [
        obj("title", [0, 240, 0], [label("PAY TABLE", 34, 500, 44, 6)]),
        stripes,
        scroll,
        obj("pageBar", [0, -262, 0], [{"type": "UIScrollBar"}, sprite("white", 200, 4, 6, color=[1, 1, 1, 0])]),
        dots,
        button("btnPrev", [-455, -10, 0], "icon_minus", 48, 48, "OnPrevPage", depth=7),
        button("btnNext", [455, -10, 0], "icon_plus", 48, 48, "OnNextPage", depth=7),
        button("btnClose", [455, 245, 0], "icon_back", 48, 48, "OnCloseHelp", depth=7),
    ], active=False)
    return obj("HelpWindow", None, [
        {"type": "UIPanel", "settings": {"overrideSorting": True, "sortingOrder": HELP_ORDER}},
        {"type": "HelpWindowController", "settings": {"_miniGameBG": ref("helpBG"), "_helpWindowRoot": ref("helpRoot"),
                                                       "acceptableUIAspectMin": 1.77}}], [
        # The dimmed screen behind the window takes the taps meant for what lies under it.
        obj("helpBG", None, [spanning(dict(sprite("white", 1136, 640, 0, color=[0, 0, 0, 0.7]),
                                           settings=dict(sprite("white", 1136, 640, 0, color=[0, 0, 0, 0.7])["settings"],
                                                         raycastTarget=True)))], active=False),
        root,
    ])


# --- fitting other screen shapes -------------------------------------------------------------------
# The screens are laid out for 16:9: the play area shrinks on narrower screens, the top bar and
# its buttons pull in, and the bottom bar spans the screen (shrinking whole below 1136 / 100).
ACCEPTABLE_ASPECT = 1.77
BOTTOM_ASPECT = 1136 / 100


def spanning(comp):
    """A widget that spans the UI root's width (the root is the holder's parent)."""
    comp["settings"].update({"leftAnchor": ref(".."), "rightAnchor": ref("..")})
    return comp


def pulled_in(o):
    o["components"] = o.get("components", []) + [{"type": "PosAdapter"}]
    return o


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
    bar_sprite = sprite("panel_bg", 1136, 100, 19, "Sliced")
    bar_sprite["settings"].update({"leftAnchor": ref("../.."), "rightAnchor": ref("../..")})
    bottom = obj("Bottom", [0, -270, 0], [{"type": "UIWidget", "settings": {"width": 1136, "height": 100}},
                                          {"type": "BottomAdaptor", "settings": {
                                              "aspectMin": BOTTOM_ASPECT, "aspectMax": BOTTOM_ASPECT, "topRelative": 100 / 640}}], [
        obj("bar", None, [bar_sprite]),
        # The player's picture is the button that opens the player's details; the level star
        # on it opens them too.
        obj("MyInfo", [-530, 0, 0], [
            {"type": "UITexture", "settings": {"mainTexture": "avatar_default", "width": 52, "height": 52, "depth": 21}},
            {"type": "UIButton", "settings": {"onClick": "MyInfoOnClick"}},
            {"type": "MyInfo", "settings": {"_vipSprite": ref("vip")}},
        ], [
            obj("MyNameLabel", [100, 28, 0], [label("", 18, 160, 22, 22)]),
            obj("MyCashLabel", [100, 0, 0], [label("0", 24, 180, 30, 22)]),
            obj("LevelBG", [22, -20, 0], [sprite("star", 32, 32, 23), {"type": "UIButton", "settings": {"onClick": "DoMyInfo"}}],
                [obj("MyLevel", [0, -1, 0], [label("1", 14, 26, 18, 24)])]),
            obj("vip", [-22, 20, 0], [sprite("vip0a", 24, 24, 23)]),
            obj("Experience", [100, -28, 0], [sprite("bar_fill", 160, 12, 22, "Filled")]),
            obj("CoinStarPos", [0, 0, 0]),
            # The balance icon the win's coins land on; it pulses while they arrive.
            obj("CoinImage", [0, 0, 0], [sprite("coin", 36, 36, 24), {"type": "PulseScale"}], active=False),
        ]),
        value_box("Lines", [-230, 0, 0], "LINES", "TotalLinesLabel", "DoIncLine", "DoDecLine"),
        value_box("BetPerLine", [-40, 0, 0], "BET", "BetPerLineLabel", "DoIncBetPerLine", "DoDecBetPerLine"),
        value_box("TotalBet", [140, 0, 0], "TOTAL BET", "TotalBetLabel"),
        obj("BtnAutoSpin", [300, 0, 0], [sprite("btn_purple", 130, 64, 20), {"type": "UIButton", "settings": {"onClick": "DoSetAutoSpinTimes"}}], [
            obj("autoSpinLabel", None, [label("AUTO", 22, 120, 30, 21)]),
            obj("autoSpinStop", [0, 10, 0], [label("STOP", 20, 120, 26, 21)], active=False),
            obj("autoSpinCntLabel", [0, -14, 0], [label("0", 18, 120, 22, 21)], active=False),
            obj("Panel", None, [{"type": "UIPanel", "settings": {"overrideSorting": True, "sortingOrder": AUTO_SPIN_ORDER}}],
                [obj("autoSpinTimesBtns", None, None, auto_buttons)]),
        ]),
        obj("BtnSpin", [470, 10, 0], [sprite("btn_spin", 150, 110, 25), {"type": "UIButton", "settings": {"onClick": "DoSpin", "disabledSprite": "btn_grey"}},
                                      {"type": "ButtonStateController"}]),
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
    adaptor = {"type": "GameMainAdaptor", "settings": {"acceptableUIAspectMin": ACCEPTABLE_ASPECT,
                                                        "relatedTransform": ref("../../mainCamera/GameMain")}}
    slot_out = dict(SLOT_OUT, events=[{"time": SLOT_OUT["length"], "function": "OnEndAnim"}]) if mid in SLOT_OUT_ENDS else SLOT_OUT
    game_main = obj("gameMain", GAME_MAIN_AT, [adaptor, clips(slot_out, SLOT_IN), {"type": "AnimEventListener"}], [c for c in [
        obj("frame", None, [sprite(f"{mid}/frame", 780, window_h + 36, 2, "Sliced")]),
        # The reel window's backdrop, behind the tiles.
        obj("projectRect", [-WINDOW_W / 2, -window_h / 2, 0], [{"type": "UITexture", "settings": {
            "mainTexture": f"{mid}/reel_window", "width": WINDOW_W, "height": window_h, "depth": 1, "pivot": "BottomLeft"}}]),
        obj("reels", reels_at, [window]),
        # The bonus-icon game's icons, over the reel window's tiles (as a tile raised for a game).
        obj("bonusIcons", None, [{"type": "UIPanel", "settings": {"overrideSorting": True, "sortingOrder": RAISED_TILE_ORDER}}])
        if mid == "s2" else None,
        *(witch_reel_side(mid) if mid == "s9" else []),
        obj("WinInfo", [0, -232, 0], [sprite("panel_bg", 300, 40, 30, "Sliced")], [obj("WinLabel", None, [label("", 26, 280, 34, 31)])]),
        # Shown over the reels while the connection comes back.
        obj("waiting", None, [{"type": "UIPanel", "settings": {"overrideSorting": True, "sortingOrder": MINI_GAME_ORDER}},
                              label("Connecting...", 28, 400, 40, 60)], active=False),
    ] if c])
    top_bar = sprite("panel_bg", 1136, 60, 19, "Sliced")
    top_bar["settings"].update({"leftAnchor": ref("../.."), "rightAnchor": ref("../..")})
    top = obj("Top", [0, 290, 0], None, [
        # The adaptor scales the bar first; its anchors then size it to span the window.
        obj("bar", None, [{"type": "TopAdaptor"}, top_bar]),
        pulled_in(button("Back", [-520, 0, 0], "icon_back", 50, 50, "DoGoHome")),
        obj("Title", None, [sprite(f"{mid}/logo", 260, 56, 20)]),
        pulled_in(button("Buy", [360, 0, 0], "btn_green", 150, 46, "DoBuy", "BUY")),
        pulled_in(button("Help", [520, 0, 0], "icon_info", 50, 50, "OnHelp")),
    ])
    mini_panel = {"type": "UIPanel", "settings": {"overrideSorting": True, "sortingOrder": MINI_GAME_ORDER}}
    mini = obj("miniGame", None, [mini_panel], [
        obj("MiniGameBG", None, None, [obj("MiniGameBGRoot", None, [sprite("dialog_bg", 1136, 640, 70, "Sliced")], active=False)]),
        # A dialog: while it is up only its button takes taps.
        obj("freeMiniGameResult", None, [{"type": "UIPanel", "settings": {"modal": True}}, sprite("dialog_bg", 560, 360, 80, "Sliced")], [
            obj("title", [0, 120, 0], [label("FREE SPINS OVER", 32, 500, 40, 81)]),
            obj("freeSpinTotal", [0, 50, 0], [label("", 26, 500, 34, 81)]),
            obj("totalWinLabel", [0, -10, 0], [label("0", 40, 500, 50, 81)]),
            button("Collect", [0, -120, 0], "btn_green", 180, 56, "ExitFreeSpinGame", "COLLECT", depth=82),
        ], active=False),
        bonus_games(mid),
    ])
    root = obj(scene_name, None, [
        {"type": "UIRoot", "settings": {"manualHeight": 640}},
        {"type": "uiRootCtrl", "settings": {"showFPS": False}},
        {"type": "HUD"},
        {"type": "UIPanel", "settings": {"depth": 0}},
        {"type": screen, "settings": {
            "machineId": mid, "slotGameName": game_name, "line": line, "rows": rows, "reels": 5,
            "baseRoot": "mainbg/gameMain/reels", "bottom": "Bottom", "gameMain": "mainbg/gameMain",
            "miniGame": "miniGame", "tileTemplate": "Prefabs/ReelItem", "tileSpriteSet": f"{mid}/tile_",
            "tileSpriteCount": tile_pictures(mid),
            "cellSize": [CELL_X, cell_y, 0.5], "cellScale": [cell_scale, cell_scale, cell_scale]}},
        {"type": "ActivityProcessor"},
    ], [
        obj("mainbg", None, [spanning(sprite(f"{mid}/bg", 1136, 640, 0))], [game_main]),
        top,
        bottom,
        mini,
        help_window(mid),
    ])
    # The pay-line drawer's line root and the effects camera.
    celebration = {"type": "MoreBonusEffect", "settings": {
        "_bigWinObject": {"ref": "BigWin"}, "_5OfAKindObject": {"ref": "FiveOfAKind"},
        "_megaWinObject": {"ref": "MegaWin"}, "_freeSpins": {"ref": "FreeSpins"}, "_jackpotObject": {"ref": "Jackpot"},
        "_fxBigWinPrefab": "Fx/BigWinFx", "_fx5OfAKindPrefab": "Fx/FiveOfAKindFx", "_fxMegaWinPrefab": "Fx/MegaWinFx",
        "_fxFreeSpinsPrefab": "Fx/FreeSpinsFx", "_fxJackpotPrefab": "Fx/JackpotFx"}}
    banners = [{"prefab": f"Prefabs/MoreBonus/{n}", "name": n} for n in ("BigWin", "FiveOfAKind", "MegaWin", "FreeSpins", "Jackpot")]
    # The line root sits where the play area does, so line points land on their cells.
    game_main_kids = [obj("LineRoot")]
    if mid == "s8":
        # The Zerirev games measure rose copies against the play area and fly blue roses to
        # their counter; the prize game counts the token label down. The counters stay hidden
        # until the machine's art places them.
        game_main_kids += [obj("projectRect", [-WINDOW_W / 2, -WINDOW_H / 2, 0]),
                           obj("blueRoseLabel", [420, 235, 0], [label("0/9", 22, 80, 28, 41)], active=False),
                           obj("tokenLabel", [420, 200, 0], [label("0", 22, 120, 28, 41)], active=False)]
    if mid == "s9":
        # The Witch games carry a tile into the effect layer through the projection rectangle and
        # the render camera: the two stand on one point, so a tile's effect lands over the tile.
        game_main_kids.append(obj("projectRect", [-WINDOW_W / 2, -DIAMOND_WINDOW_H / 2, 0]))
    # The pay lines are drawn for this camera; leaving the machine lets go of it and its end caps.
    camera = obj("mainCamera", None, [{"type": "LineCamera"}], [obj("GameMain", GAME_MAIN_AT, None, game_main_kids)])
    # "FxFreeGame" is the free-spin effect the free-play games show at their end.
    effects = obj("effectCamera", None, [celebration], banners + [obj("FxFreeGame", None, None, active=False)])
    # Under the UI root, where the pay-line drawer looks for them.
    root["children"] += [camera, effects, flights()]
    if mid == "s8":
        root["children"].append(obj("renderCamera"))
    if mid == "s9":
        root["children"].append(obj("renderCamera", [-WINDOW_W / 2, GAME_MAIN_AT[1] - DIAMOND_WINDOW_H / 2, 0]))
    if mid in MACHINE_SOUNDS:
        # The machine's own clips, ahead of the built-in lists.
        sound_clips = [f"Sounds/{MACHINE_SOUNDS[mid]}/{key}" for key in machine_sound_keys(MACHINE_SOUNDS[mid])]
        root["children"].append(obj("SoundMan", None, [{"type": "AudioClipMan", "settings": {"_audio": sound_clips}}]))
    return {"objects": [root]}


def slot_item_pos_test():
    """The developer scene of the reel position test: the s1 machine with the anchors the test
    reads (the render camera, the play area's rectangle and a destination box under the camera's
    play area) and its two buttons' debug GUI."""
    name, game, line, rows, screen = MACHINES["s1"]
    tree = scene("s1", name, game, line, rows, screen)
    root = tree["objects"][0]
    camera = next(c for c in root["children"] if c["name"] == "mainCamera")
    box = obj("Box2", [380, 200, 0], [sprite("star", 80, 80, 50)], active=False)
    camera["children"][0].setdefault("children", []).extend([
        obj("projectRect", [-WINDOW_W / 2, -WINDOW_H / 2, 0]),
        obj("roseGame", None, None, [obj("roseGameRoot", None, None, [box])])])
    root["children"] += [
        obj("renderCamera"),
        obj("SlotItemPosTest", None, [{"type": "SlotItemPosTest", "settings": {"x": 1, "y": 2}}]),
        obj("DebugGui", None, [{"type": "DebugGui", "settings": {"width": 1136, "height": 640, "depth": 100}}]),
    ]
    return tree


def main():
    for mid, (name, game, line, rows, screen) in MACHINES.items():
        folder = os.path.join(DATA, "scenes") if mid in BUILT_IN else os.path.join(DATA, "bundles", mid, "scenes")
        write_json(os.path.join(folder, f"{name}.json"), scene(mid, name, game, line, rows, screen))
    write_json(os.path.join(DATA, "scenes", "Dev_SlotItemPosTest.json"), slot_item_pos_test())
    write_json(os.path.join(DATA, "resources", "Games", "Classic7", "Classic7Wheel.json"), classic7_wheel_template())


if __name__ == "__main__":
    main()
