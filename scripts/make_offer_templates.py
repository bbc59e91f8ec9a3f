#!/usr/bin/env python3
"""Writes the layouts of the VIP and promotion dialogs as UI templates under data/resources/:

- Prefabs/NewVIPDetailInfo: the VIP dialog: the points bar and its text, the level sentence, one
  column of perks per VIP level ("vip0" to "vip5", each with a VipItemUILogic and its
  current-level marker "flag"), the idle bonus of levels 1 to 5, the close, buy and more buttons;
- Lobby/Prefabs/HuoDongPrefabRoot and SalePromotionItem: the seven-day promotion dialog (dates,
  three tab buttons with red points, three contents, close) and its day row (text, reward and
  the four state buttons "stat0" to "stat3");
- Prefabs/GiftModal: the gift dialog: its background picture "bgSprite", one group per gift id the
  server sends (GIFT_IDS) with its coins label "LabelCoins", the countdown, buy, spinner and close;
- Prefabs/PromoModal: the special-offer dialog: its picture "bgSprite", the countdown, buy and close;
- Prefabs/LobbyPromoView: the lobby's offer carousel: PROMO_PAGES cards "page0".. (each a
  PromoModalInLobbyItem with its countdown), their indicators "points/point0".. and the arrows.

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


# The gift dialog: the picture's dark box on the right holds the coins, the countdown and the buy
# button stand below it, the present on the left.
GIFT_IDS = [10001, 10003]
GIFT_RIGHT_X = 136


def texture(name, w, h, depth):
    return {"type": "UITexture", "settings": {"mainTexture": name, "width": w, "height": h, "depth": depth}}


def countdown(pos, depth):
    return obj("downCountLabel", pos, [label("", 30, 250, 40, depth, "#fdfefe")],
               [obj("caption", [0, 28, 0], [label("ENDS IN", 18, 200, 24, depth, "#f9e79f")])])


def gift_dialog():
    groups = [obj(str(gid), [GIFT_RIGHT_X, 40, 0], None,
                  [obj("LabelCoins", [0, 0, 0], [label("", 34, 264, 56, 5, "#f4d03f")])], active=False)
              for gid in GIFT_IDS]
    dlg = obj("dlg", [0, 0, 0], None, [
        obj("bgSprite", [0, 0, 0], [texture("Lobby/activity_10003", 600, 400, 1)]),
        *groups,
        countdown([GIFT_RIGHT_X, -58, 0], 5),
        button("buy", [GIFT_RIGHT_X, -140, 0], "btn_green", 240, 70, "BUY", "Buy", 6),
        obj("loading", [GIFT_RIGHT_X, -140, 0], [sprite("loading", 48, 48, 9)], active=False),
        button("close", [272, 172, 0], "btn_close", 56, 56, "", "Close", 7),
    ])
    return obj("GiftModal", None, [{"type": "UIPanel", "settings": {"depth": 600, "modal": True}},
                                  {"type": "GiftModalLogic"}], [dlg])


def promo_dialog():
    dlg = obj("dlg", [0, 0, 0], None, [
        obj("bgSprite", [0, 0, 0], [{"type": "UI2DSprite", "settings": {"sprite2D": "Lobby/huodong/Promotion_d",
                                                                         "width": 600, "height": 400, "depth": 1}}]),
        countdown([-180, -150, 0], 5),
        button("buy", [150, -150, 0], "btn_green", 240, 70, "BUY", "Buy", 6),
        button("close", [272, 172, 0], "btn_close", 56, 56, "", "Close", 7),
    ])
    return obj("PromoModal", None, [{"type": "UIPanel", "settings": {"depth": 600, "modal": True}},
                                   {"type": "PromoModalLogic"}], [dlg])


PROMO_PAGES = 3
PAGE_W, PAGE_H = 88, 185


def promo_carousel():
    pages = [obj(f"page{n}", [0, 0, 0],
                 [{"type": "UI2DSprite", "settings": {"sprite2D": f"Lobby/huodong/{name}_x", "width": PAGE_W,
                                                       "height": PAGE_H, "depth": 3, "raycastTarget": True}},
                  {"type": "PromoModalInLobbyItem"}],
                 [obj("downCountLabel", [0, -75, 0], [label("", 15, 80, 22, 5, "#fdfefe")])], active=n == 0)
             for n, name in enumerate(["Promotion", "Promotion1", "Promotion2"][:PROMO_PAGES])]
    dots = [obj(f"point{n}", [(n - (PROMO_PAGES - 1) / 2) * 14, 0, 0], [sprite("normal", 12, 12, 4)])
            for n in range(PROMO_PAGES)]

    def arrow(name, x, caption, on_click):
        face = sprite("btn_blue", 20, 22, 4, "Sliced")
        face["settings"]["raycastTarget"] = True
        return obj(name, [x, -108, 0], [face, {"type": "UIButton", "settings": {"onClick": on_click}}],
                   [obj("label", [0, 0, 0], [label(caption, 14, 20, 20, 5)])])
    return obj("LobbyPromoView", None, [{"type": "UIPanel", "settings": {"depth": 2}}, {"type": "PromoModalInLobbyView"},
                                       {"type": "PosAdapter"}],
               pages + [obj("points", [0, -108, 0], None, dots),
                        arrow("btnPrevious", -32, "<", "PromoPrevious"), arrow("btnNext", 32, ">", "PromoLogic")])


if __name__ == "__main__":
    write_json(os.path.join(PREFABS, "NewVIPDetailInfo.json"), vip_dialog())
    write_json(os.path.join(RESOURCES, "Lobby", "Prefabs", "HuoDongPrefabRoot.json"), promotion_dialog())
    write_json(os.path.join(RESOURCES, "Lobby", "Prefabs", "SalePromotionItem.json"), promotion_row())
    write_json(os.path.join(PREFABS, "GiftModal.json"), gift_dialog())
    write_json(os.path.join(PREFABS, "PromoModal.json"), promo_dialog())
    write_json(os.path.join(PREFABS, "LobbyPromoView.json"), promo_carousel())
