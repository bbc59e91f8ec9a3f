#!/usr/bin/env python3
"""Writes the layouts of two bonus games as UI templates under data/resources/Games/:

- LuckyVegas/PexaMiniGame: the briefcase game (the game component, its card table of twenty
  cards, the wall of values, the big card, the offer and deal panels and their buttons);
- ForestAdventure/ForestBonusGame: the forest pick game's board (levels "lv1" to "lv5", the
  picks-left badge, the snake and the result dialog).

A machine scene places a template with {"prefab": "Games/LuckyVegas/PexaMiniGame"} under its
bonus-game root. Change the layout here and re-run:
    python3 scripts/make_bonus_templates.py
"""
import os

from scene_parts import label, obj, ref, sprite, write_json

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "resources", "Games")

# The wall of values: the left half holds 1 to 10, the right half the values above 10. Every
# value the server deals must have a cell here.
LEFT_VALUES = list(range(1, 11))
RIGHT_VALUES = [12, 15, 20, 25, 30, 50, 75, 100, 200, 500]


def button(name, pos, picture, w, h, caption, depth):
    return obj(name, pos, [sprite(picture, w, h, depth), {"type": "UIButton", "settings": {"disabledSprite": "btn_grey"}}],
               [obj("caption", [0, 0, 0], [label(caption, 24, w - 10, h - 10, depth + 1)])])


def clips(*items):
    return {"type": "Animation", "settings": {"playAutomatically": False, "clips": list(items)}}


# A turn about the x axis: edge-on at the middle, where the face is swapped (OnMiddleAnim).
def turn_clip(name, length):
    return {"name": name, "length": length, "wrap": "once",
            "tracks": [{"property": "rotation.x", "keys": [[0, 0], [length / 2, 90], [length, 0]]}],
            "events": [{"time": length / 2, "function": "OnMiddleAnim"}]}


DARKEN = {"name": "cardDarken", "length": 0.3, "wrap": "clampForever",
          "tracks": [{"property": f"UISprite.color.{c}", "keys": [[0, 1], [0.3, 0.35]]} for c in "rgb"]}


# The big card's three ways of showing a value; each ends with OnEndAnim.
def brand_clip(name, tracks):
    return {"name": name, "length": 1.0, "wrap": "once", "tracks": tracks, "events": [{"time": 1.0, "function": "OnEndAnim"}]}


BRAND_CLIPS = [
    brand_clip("zhuanpaizi1", [{"property": "scale.x", "keys": [[0, 0.2], [0.35, 1.15], [0.5, 1]]},
                               {"property": "scale.y", "keys": [[0, 0.2], [0.35, 1.15], [0.5, 1]]}]),
    brand_clip("zhuanpaizi2", [{"property": "rotation.y", "keys": [[0, 90], [0.4, 0]]},
                               {"property": "scale.x", "keys": [[0, 0.6], [0.4, 1]]},
                               {"property": "scale.y", "keys": [[0, 0.6], [0.4, 1]]}]),
    brand_clip("zhuanpaizi3", [{"property": "rotation.z", "keys": [[0, -12], [0.15, 12], [0.3, -8], [0.45, 6], [0.6, 0]]},
                               {"property": "scale.x", "keys": [[0, 0.4], [0.3, 1.25], [0.6, 1]]},
                               {"property": "scale.y", "keys": [[0, 0.4], [0.3, 1.25], [0.6, 1]]}]),
]

# The enter and exit of the card table and the two panels: a state machine steered by the bools
# "isEnter" and "isExit".
def enter_exit(length=0.35):
    grow = [{"property": f"scale.{a}", "keys": [[0, 0.6], [length * 0.7, 1.05], [length, 1]]} for a in "xy"]
    shrink = [{"property": f"scale.{a}", "keys": [[0, 1], [length, 0.6]]} for a in "xy"]
    return {"type": "Animator", "settings": {
        "parameters": {"isEnter": False, "isExit": False},
        "states": [{"name": "idle"},
                   {"name": "enter", "clip": {"name": "enter", "length": length, "tracks": grow,
                                              "events": [{"time": length, "function": "OnEndAnim"}]}},
                   {"name": "exit", "clip": {"name": "exit", "length": length, "wrap": "clampForever", "tracks": shrink}}],
        "default": "idle",
        "transitions": [{"from": "idle", "to": "enter", "when": {"isEnter": True}},
                        {"from": "exit", "to": "enter", "when": {"isEnter": True}},
                        {"from": "idle", "to": "exit", "when": {"isExit": True}},
                        {"from": "enter", "to": "exit", "when": {"isExit": True}}]}}


CARD_W, CARD_H = 84, 105
COLUMNS = [-220, -110, 0, 110, 220]
ROWS = [165, 55, -55, -165]
WALL_X, WALL_REST = 480, 260  # cells' x inside a half, and how far a half rests outside the screen


def card(n):
    x, y = COLUMNS[(n - 1) % 5], ROWS[(n - 1) // 5]
    return obj(f"box{n}", [x, y, 0], [sprite("box131", CARD_W, CARD_H, 10), {"type": "AnimEventListener"}], [
        obj("label", [0, 0, 0], [label(str(n), 34, 70, 44, 11, "#f9e79f")]),
        obj("betLabel", [0, 0, 0], [label("", 26, 76, 40, 11, "#641e16")], active=False, ),
    ])


def wall_half(name, values, x, rest):
    cells = []
    for i, v in enumerate(values):
        cells.append(obj(f"{v}x", [x, 207 - 46 * i, 0],
                         [sprite("pexa_cell", 120, 40, 30, "Sliced"), clips(turn_clip("cardRotaeX180", 0.3), DARKEN),
                          {"type": "AnimEventListener"}],
                         [obj("label", [0, 0, 0], [label(f"{v:,}", 24, 110, 34, 31, "#3b1d06")], active=False)]))
    return obj(name, [rest, 0, 0], None, cells)


def panel(name, pos, w, h, depth, children, active=False, states=False):
    comps = [sprite("pexa_panel", w, h, depth, "Sliced")] + ([enter_exit(), {"type": "AnimEventListener"}] if states else [])
    return obj(name, pos, comps, children, active)


def pexa_template():
    boxes = obj("boxesRoot", None, [enter_exit(), {"type": "AnimEventListener"}], [card(n) for n in range(1, 21)])
    choose = obj("chooseBoxRoot", None, None, [boxes])
    tips = panel("dealTips", [0, 272, 0], 640, 58, 40, [
        obj("dealTipsLabel", None, [label("", 28, 620, 40, 41, "#f9e79f")])])
    rounds = panel("roundTips", [0, -272, 0], 760, 62, 40, [
        obj("bottomRoundLabel", [-270, 0, 0], [label("", 28, 170, 40, 41, "#f9e79f")]),
        obj("bottomCaseLabel", [-20, 0, 0], [label("", 26, 320, 40, 41)]),
        button("autoChoose", [270, 0, 0], "btn_orange", 170, 48, "AUTO", 42),
    ])
    wall = obj("detailWall", None, None, [wall_half("leftCard", LEFT_VALUES, -WALL_X, -WALL_REST),
                                          wall_half("rightCard", RIGHT_VALUES, WALL_X, WALL_REST)], active=False)
    offer_card = obj("betValue", [0, 40, 0], [sprite("pexa_offer", 220, 130, 62), clips(turn_clip("cardRotaeX180", 0.4)),
                                              {"type": "AnimEventListener"}],
                     [obj("label", None, [label("", 56, 200, 80, 63, "#641e16")], active=False)])
    offer = panel("bankOfferDetail", [0, 0, 0], 660, 440, 60, states=True, children=[
        obj("phone", [-250, 160, 0], [sprite("pexa_phone", 72, 72, 61)]),
        obj("title", [0, 170, 0], [label("THE BANKER OFFERS", 32, 420, 44, 61, "#f1c40f")]),
        obj("winInfoCaption", [-170, 120, 0], [label("BET PER LINE", 18, 160, 26, 61)]),
        obj("winInfoLabel", [-170, 94, 0], [label("", 24, 160, 30, 61, "#f9e79f")]),
        obj("prevOfferLabel", [120, 107, 0], [label("", 20, 360, 28, 61, "#d5d8dc")]),
        offer_card,
        obj("winResultLabel", [0, -56, 0], [label("", 40, 420, 50, 61, "#f1c40f")]),
        obj("bankerOfferLabel", [0, -104, 0], [label("", 20, 620, 28, 61)]),
        obj("dealOrNotBtns", [0, -170, 0], None, [
            button("dealBtn", [-120, 0, 0], "btn_green", 200, 64, "DEAL", 64),
            button("notDealBtn", [120, 0, 0], "btn_red", 200, 64, "NO DEAL", 64),
        ], active=False),
    ])
    deal = panel("bankOfferDeal", [0, 0, 0], 600, 380, 70, states=True, children=[
        obj("title", [0, 140, 0], [label("DEAL!", 44, 400, 56, 71, "#f1c40f")]),
        obj("dealInfoLabel", [0, 80, 0], [label("", 28, 500, 36, 71)]),
        obj("dealResultLabel", [0, 10, 0], [label("", 56, 500, 70, 71, "#f1c40f")]),
        # The amount shows once, in the count-up above: the chips label stays out of sight.
        obj("dealWinTokensLabel", [0, -48, 0], [label("", 22, 500, 30, 71, "#d5d8dc")], active=False),
    ])
    # Beside the deal panel rather than in it: the collect button stays while the cards are seen.
    deal_buttons = obj("dealYesBtns", [0, -130, 0], None, [
        button("lookBoxValues", [-130, 0, 0], "btn_blue", 220, 64, "SEE CARDS", 74),
        button("exitMiniGame", [130, 0, 0], "btn_green", 220, 64, "COLLECT", 74),
    ], active=False)
    brand = obj("brand3D", [0, 0, 0], [sprite("pexa_bigcard", 240, 320, 90), clips(*BRAND_CLIPS), {"type": "AnimEventListener"}],
                [obj("backLabel", [0, -20, 0], [label("", 84, 220, 110, 91, "#7b1010")])], active=False)
    game_root = obj("gameRoot", None, None, [
        obj("table", None, [sprite("pexa_table", 1136, 640, 1)]),
        choose, wall, tips, rounds, offer, deal, deal_buttons, brand,
    ], active=False)
    bg = obj("MiniGameBG", None, [sprite("white", 1136, 640, 0, color=[0, 0, 0, 0.8])], active=False)
    # The bonus tile lifted off the reels: it gathers at the middle, then swells and turns once
    # before the card table comes in (its end event).
    enter = {"name": "pexaEnterAnim", "length": 1.0, "wrap": "once",
             "tracks": [{"property": f"scale.{a}", "keys": [[0, 2], [0.5, 2.5], [1.0, 2]]} for a in "xy"]
             + [{"property": "rotation.y", "keys": [[0, 0], [1.0, 360]]}],
             "events": [{"time": 1.0, "function": "OnEndAnim"}]}
    icon = obj("iconTemplate", None, [{"type": "UIPanel", "settings": {"overrideSorting": True, "sortingOrder": 50}},
                                      sprite("s2/tile_09", 213, 213, 40), clips(enter), {"type": "AnimEventListener"}],
               active=False)
    game = {"type": "PexaMiniGame", "settings": {
        "_miniGameBG": ref("MiniGameBG"), "_gameRoot": ref("gameRoot"),
        "chooseBoxRoot": ref("gameRoot/chooseBoxRoot"), "boxesRoot": ref("gameRoot/chooseBoxRoot/boxesRoot"),
        "dealTips": ref("gameRoot/dealTips"), "roundTips": ref("gameRoot/roundTips"),
        "detailWall": ref("gameRoot/detailWall"), "bankOfferDetail": ref("gameRoot/bankOfferDetail"),
        "dealOrNotBtns": ref("gameRoot/bankOfferDetail/dealOrNotBtns"),
        "dealYesBtns": ref("gameRoot/dealYesBtns"), "brand3D": ref("gameRoot/brand3D"),
        "bankOfferDeal": ref("gameRoot/bankOfferDeal"), "betValue": ref("gameRoot/bankOfferDetail/betValue"),
        "bonusPrefeb": ref("iconTemplate"), "moveTime": 1.0, "moveDelayTime": 0.5}}
    return obj("PexaMiniGame", None, [{"type": "UIPanel", "settings": {"depth": 300}}, game], [bg, game_root, icon])


def forest_states(levels_y):
    """The forest's states: "BonusToken" climbs from level 1 to level 4 and raises its middle event
    on each; "FinishBonusToken" lights the treasure and ends with the end event."""
    climb_keys, events = [[0, -330]], []
    for i, y in enumerate(levels_y[:4]):
        t = 0.5 + i
        climb_keys += [[t - 0.45 if i else 0.05, climb_keys[-1][1]], [t, y]]
        events.append({"time": t, "function": "OnMiddleAnim"})
    climb = {"name": "BonusToken", "length": 4.0, "wrap": "clampForever",
             "tracks": [{"path": "focus", "property": "position.y", "keys": climb_keys},
                        {"property": "scale.x", "keys": [[0, 0.9], [0.4, 1]]}, {"property": "scale.y", "keys": [[0, 0.9], [0.4, 1]]}],
             "events": events}
    finish = {"name": "FinishBonusToken", "length": 1.2, "wrap": "clampForever",
              "tracks": [{"path": "focus", "property": "position.y", "keys": [[0, levels_y[3]], [0.4, levels_y[4]]]},
                         {"path": "lv5", "property": "scale.x", "keys": [[0.4, 1], [0.8, 1.35], [1.2, 1.15]]},
                         {"path": "lv5", "property": "scale.y", "keys": [[0.4, 1], [0.8, 1.35], [1.2, 1.15]]}],
              "events": [{"time": 1.2, "function": "OnEndAnim"}]}
    return {"type": "Animator", "settings": {"states": [{"name": "BonusToken", "clip": climb},
                                                        {"name": "FinishBonusToken", "clip": finish}],
                                             "default": "BonusToken"}}


def forest_template():
    levels = []
    rows = ((-170, 4), (-70, 4), (30, 4), (130, 4), (235, 1))
    levels_y = [y for y, _ in rows]
    # Level 1 at the bottom, the treasure (level 5) at the top.
    for lv, (y, count) in enumerate(rows, start=1):
        items = []
        for i in range(count):
            x = 0 if count == 1 else -270 + 180 * i
            pic = ("forest_chest", 150, 125) if lv == 5 else ("forest_bush", 120, 100)
            items.append(obj(f"item{i}", [x, 0, 0], [sprite(pic[0], pic[1], pic[2], 12)], [
                obj("money", [0, -6, 0], [label("", 30, 140, 38, 14, "#fff3b0")]),
                obj("Bonus", [0, 46, 0], [label("BONUS", 22, 140, 28, 14, "#f4d03f")], active=False),
            ]))
        # Every child of a level is one of its picks: the level's strip is the level's own sprite.
        row = [sprite("forest_row", 760, 90, 10, "Sliced")] if lv < 5 else None
        levels.append(obj(f"lv{lv}", [0, y, 0], row, items))
    under = obj("Under", [-470, -240, 0], [sprite("forest_badge", 110, 110, 20)], [
        obj("caption", [0, 22, 0], [label("PICKS", 18, 100, 24, 21)]),
        obj("leftNum", [0, -12, 0], [label("3", 44, 90, 50, 21, "#f4d03f")]),
    ])
    # A glow climbs the forest to the level being played; the game pauses the climb at each
    # level's middle event and lets it go on when the level is done.
    focus = obj("focus", [0, -330, 0], [sprite("forest_row", 800, 104, 11, "Sliced", color=[1, 0.85, 0.3, 0.55])])
    forest = obj("forest", None, [sprite("forest_bg", 1136, 640, 1), forest_states(levels_y), {"type": "AnimEventListener"}],
                 levels + [focus, under], active=False)
    snake = obj("snake", None, [sprite("forest_snake", 140, 120, 30)], active=False)
    grow = {"type": "TweenScale", "enabled": False, "settings": {"from": [0.2, 0.2, 1], "to": [1, 1, 1], "duration": 0.3,
                                                               "method": "EaseOut"}}
    dialog = obj("resultDlg", None, [sprite("dialog_bg", 520, 320, 40, "Sliced"), grow], [
        obj("resultDescribe", [0, 90, 0], [label("", 24, 480, 60, 41, "#f4d03f")]),
        obj("winMoney", [0, 10, 0], [label("", 52, 480, 70, 41)]),
        button("returnGameBtn", [0, -100, 0], "btn_green", 220, 64, "COLLECT", 42),
    ], active=False)
    bg = obj("MiniGameBG", None, [sprite("white", 1136, 640, 0, color=[0, 0, 0, 0.8])], active=False)
    return obj("ForestBonusGame", None, [{"type": "UIPanel", "settings": {"depth": 300}}], [bg, forest, snake, dialog])


def write(rel, tree):
    write_json(os.path.join(DATA, rel + ".json"), tree)


def main():
    write("LuckyVegas/PexaMiniGame", pexa_template())
    write("ForestAdventure/ForestBonusGame", forest_template())


if __name__ == "__main__":
    main()
