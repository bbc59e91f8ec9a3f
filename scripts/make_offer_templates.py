#!/usr/bin/env python3
"""Writes the layouts of the VIP and promotion dialogs as UI templates under data/resources/:

- Prefabs/NewVIPDetailInfo: the VIP dialog: the points bar and its text, the level sentence, one
  column of perks per VIP level ("vip0" to "vip5", each with a VipItemUILogic and its
  current-level marker "flag"), the idle bonus of levels 1 to 5, the close, buy and more buttons;
- Lobby/Prefabs/HuoDongPrefabRoot and SalePromotionItem: the seven-day promotion dialog (dates,
  three tab buttons with red points, three contents, close) and its day row (text, reward and
  the four state buttons "stat0" to "stat3").

Change the layout here and re-run:
    python3 scripts/make_offer_templates.py
"""
import os

from scene_parts import label, obj, sprite, write_json

RESOURCES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "resources")
PREFABS = os.path.join(RESOURCES, "Prefabs")

VIP_LEVELS = 6
COLUMN_X = [-270 + 140 * i for i in range(VIP_LEVELS)]
# Row titles and the y of each row of a column.
ROWS = [("mul", "Coin bonus", 20), ("dfs", "Daily free spins", -20), ("fcb", "Free chips", -60),
        ("evpr", "Monthly bonus", -100), ("exp", "Points", -140)]
IDLE_Y = -180


def button(name, pos, picture, w, h, caption, on_click, depth):
    return obj(name, pos, [sprite(picture, w, h, depth, "Sliced"), {"type": "UIButton", "settings": {"onClick": on_click}}],
               [obj("label", [0, 0, 0], [label(caption, 26, w - 12, h - 12, depth + 1)])])


def vip_column(level):
    name = "BASIC" if level == 0 else f"VIP {level}"
    children = [obj("flag", [0, -50, 0], [sprite("marker_frame", 128, 330, 2, "Sliced")], active=False),
                obj("badge", [0, 95, 0], [sprite(f"vip{level}a", 64, 64, 4)]),
                obj("name", [0, 52, 0], [label(name, 22, 124, 30, 5, "#f4d03f")])]
    children += [obj(key, [0, y, 0], [label("", 22, 124, 30, 5)]) for key, _, y in ROWS]
    return obj(f"vip{level}", [COLUMN_X[level], 0, 0], [{"type": "VipItemUILogic"}], children)


def vip_dialog():
    titles = [obj(f"title_{key}", [-432, y, 0], [label(text, 20, 170, 30, 5, "#d5dbdb")]) for key, text, y in ROWS]
    titles.append(obj("title_idle", [-432, IDLE_Y, 0], [label("Idle bonus", 20, 170, 30, 5, "#d5dbdb")]))
    idle = [obj(f"idle{level}", [COLUMN_X[level], IDLE_Y, 0], [label("", 15, 138, 28, 5)]) for level in range(1, VIP_LEVELS)]
    dlg = obj("dlg", [0, 0, 0], [sprite("dialog_bg", 1060, 600, 1, "Sliced")], [
        obj("title", [0, 255, 0], [label("VIP CLUB", 40, 600, 50, 5, "#f4d03f")]),
        button("btnClose", [490, 260, 0], "btn_close", 56, 56, "", "Close", 7),
        obj("progressBg", [0, 200, 0], [sprite("bar_bg", 600, 28, 3, "Sliced")]),
        obj("progress", [-300, 200, 0], [{"type": "UIProgressBar", "settings": {"value": 0, "foreground": "fill"}}],
            [obj("fill", None, [{"type": "UISprite", "settings": {"spriteName": "bar_fill", "width": 600, "height": 28,
                                                                   "depth": 4, "type": "Sliced", "pivot": "Left"}}])]),
        obj("progressLabel", [0, 200, 0], [label("0/0", 20, 580, 26, 6)]),
        obj("info", [0, 160, 0], [label("", 24, 960, 32, 5)]),
        obj("titles", [0, 0, 0], None, titles),
        obj("columns", [0, 0, 0], None, [vip_column(level) for level in range(VIP_LEVELS)]),
        obj("idle", [0, 0, 0], None, idle),
        button("btnBuy", [-140, -250, 0], "btn_green", 240, 64, "BUY COINS", "OnVipBuy", 6),
        button("btnMore", [140, -250, 0], "btn_purple", 240, 64, "MORE", "OnVipMoreWebLink", 6),
    ])
    return obj("NewVIPDetailInfo", None, [{"type": "UIPanel", "settings": {"depth": 600, "modal": True}},
                                         {"type": "VIPDialogUI"}], [dlg])


# The seven-day promotion: tab buttons along the top, the rows of the shown tab below them.
TAB_X = [-260, 0, 260]


def promotion_dialog():
    tabs = []
    for n, x in enumerate(TAB_X, 1):
        red = obj("RedPoint", [98, 22, 0], [sprite("badge_red", 36, 36, 8)],
                  [obj("Label", [0, 0, 0], [label("0", 20, 34, 30, 9)])], active=False)
        tabs.append(obj(f"Tab{n}", [x, 172, 0],
                        [sprite("btn_blue", 230, 50, 6, "Sliced"), {"type": "UIButton", "settings": {"onClick": "OnTabBtnOnClick"}}],
                        [obj("caption", [0, 0, 0], [label(f"TRACK {n}", 22, 210, 40, 7)]), red]))
    contents = [obj(f"Content{n}", [0, 10, 0], None, None, active=n == 1) for n in range(1, 4)]
    dlg = obj("HuoDongPrefab", [0, 0, 0], [sprite("dialog_bg", 900, 600, 1, "Sliced")], [
        obj("title", [0, 262, 0], [label("7-DAY PREPAY BONUS", 36, 700, 46, 5, "#f4d03f")]),
        obj("TimeLabel", [0, 222, 0], [label("", 20, 500, 28, 5, "#d5dbdb")]),
        button("btnClose", [415, 265, 0], "btn_close", 56, 56, "", "OnClose", 7),
    ] + tabs + contents)
    return obj("HuoDongPrefabRoot", None, [{"type": "UIPanel", "settings": {"depth": 600, "modal": True}},
                                          {"type": "SalesPromotionUI"}], [dlg])


STATES = [("stat0", "btn_green", "BUY"), ("stat1", "btn_orange", "CLAIM"), ("stat2", "btn_grey", "CLAIMED"),
          ("stat3", "btn_grey", "WAIT")]


def promotion_row():
    buttons = [obj(name, [345, 0, 0], [sprite(picture, 140, 46, 12, "Sliced"),
                                      {"type": "UIButton", "settings": {"disabledSprite": "btn_grey"}}],
                   [obj("label", [0, 0, 0], [label(caption, 20, 130, 36, 13)])], active=False)
               for name, picture, caption in STATES]
    return obj("SalePromotionItem", None, [sprite("panel_bg", 820, 54, 10, "Sliced"), {"type": "SalesPromotionItemUI"}], [
        obj("infoLabel", [-150, 0, 0], [label("", 20, 480, 30, 11)]),
        obj("coin", [120, 0, 0], [sprite("coin", 36, 36, 11)]),
        obj("coinsLabel", [200, 0, 0], [label("0", 22, 120, 30, 11, "#f4d03f")]),
    ] + buttons)


if __name__ == "__main__":
    write_json(os.path.join(PREFABS, "NewVIPDetailInfo.json"), vip_dialog())
    write_json(os.path.join(RESOURCES, "Lobby", "Prefabs", "HuoDongPrefabRoot.json"), promotion_dialog())
    write_json(os.path.join(RESOURCES, "Lobby", "Prefabs", "SalePromotionItem.json"), promotion_row())
