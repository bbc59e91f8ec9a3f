#!/usr/bin/env python3
"""Writes the player's own dialogs as UI templates under data/resources/Prefabs/:

- MyDetailInfoSelf: the player's details (picture, name, ID, chips, level, VIP badge, the play
  statistics and the presented free spins), with the button to the profile editor;
- settingUI: the version, the sound switch, the store page, the invitation, the contact page, the
  social-connect tile and the ranking button;
- setUserProfileUI: name, age and mail fields, the two gender boxes and the six built-in avatars;
- boardUI: the ranking dialog's four tabs, its ten rows and the player's own row;
- inviteFriends: the player's invitation code, the invitation and the entry of an inviter's code.

Change the layout here and re-run:
    python3 scripts/make_social_templates.py
"""
import os

from scene_parts import label, obj, sprite, write_json

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "resources", "Prefabs")
AVATARS = 6


def button(name, pos, picture, w, h, caption, depth, message, extra=None):
    comps = [sprite(picture, w, h, depth), {"type": "UIButton", "settings": {"onClick": message}}]
    if extra:
        comps.append(extra)
    children = [obj("label", [0, 0, 0], [label(caption, 24, w - 12, h - 12, depth + 1)])] if caption else None
    return obj(name, pos, comps, children)


def dialog(name, component, w, h, children):
    return obj(name, None, [{"type": "UIPanel", "settings": {"depth": 500, "modal": True}},
                            sprite("dialog_bg", w, h, 0, "Sliced"), {"type": component}], children)


def left(text, size, w, h, depth, color=None):
    comp = label(text, size, w, h, depth, color)
    comp["settings"]["pivot"] = "Left"
    return comp


def stat_row(index, caption, y, value_name="txt"):
    return obj(f"txt{index}", [-225, y, 0], [left(caption, 22, 260, 30, 3, "#d5dbdb")],
               [obj(value_name, [270, 0, 0], [left("0", 24, 180, 30, 3, "#f9e79f")])])


def details():
    rows = [stat_row(1, "Jackpots", 90), stat_row(2, "Mega wins", 50), stat_row(3, "Biggest win", 10),
            stat_row(4, "Won this week", -30), stat_row(5, "Presented free spins", -70, "freeCountlabel"),
            obj("freetips", [-40, -115, 0], [label("", 18, 500, 26, 3, "#aab7b8")])]
    my_info = obj("MyInfo", [-250, 40, 0],
                  [{"type": "UITexture", "settings": {"mainTexture": "avatar_default", "width": 140, "height": 140,
                                                     "depth": 2}}],
                  [obj("MyNameLabel", [0, -95, 0], [label("", 26, 260, 34, 3)]),
                   obj("CoinImage", [-70, -140, 0], [sprite("coin", 36, 36, 3)],
                       [obj("MyCashLabel", [26, 0, 0], [left("0", 24, 200, 30, 4)])]),
                   obj("Lv", [-70, -182, 0], [sprite("star", 36, 36, 3)],
                       [obj("MyCashLabel", [26, 0, 0], [left("1", 24, 200, 30, 4)])]),
                   obj("vip", [60, 60, 0], [sprite("vip0a", 56, 56, 4)], active=False)])
    dlg = obj("dlg", None, None,
              [obj("title", [0, 200, 0], [label("MY PROFILE", 32, 600, 44, 2)]),
               obj("ID", [-250, 150, 0], [label("ID : ", 20, 260, 28, 3, "#aab7b8")]),
               my_info,
               obj("biaodan", [90, 20, 0], [sprite("detail_bg", 500, 300, 1, "Sliced")], rows),
               button("btnEdit", [150, -180, 0], "btn_green", 220, 60, "EDIT PROFILE", 3, "onSetuserInfo")])
    close = button("btnClose", [370, 200, 0], "btn_close", 60, 60, None, 5, "OnClick", {"type": "MyDetailInfoClose"})
    return dialog("MyDetailInfoSelf", "MyDetailInfoCtrl", 800, 480, [dlg, close])


def settings():
    # The social tile (connect, then invite) and the ranking button sit beside the switches.
    tile = obj("socialTile", [-150, -120, 0],
               [sprite("facebook", 96, 96, 3), {"type": "UIButton", "settings": {"onClick": "OnClick"}},
                {"type": "LobbyItemSocial"}],
               [obj("secondaryCollider", None, [{"type": "UIWidget", "settings": {"width": 96, "height": 96, "depth": 4}},
                                                {"type": "UIButton"}], active=False),
                obj("caption", [0, -62, 0], [label("FACEBOOK", 18, 140, 26, 4)])])
    board = obj("btnBoard", [150, -120, 0],
                [sprite("board", 96, 96, 3), {"type": "UIButton", "settings": {"onClick": "OnLeaderBoard"}}],
                [obj("caption", [0, -62, 0], [label("RANKING", 18, 140, 26, 4)])])
    box = obj("MessageBox", None, None,
              [obj("title", [0, 215, 0], [label("SETTINGS", 32, 500, 44, 2)]),
               obj("soundLabel", [-120, 150, 0], [left("Sound", 26, 200, 34, 2)]),
               button("btnSound", [110, 150, 0], "on", 120, 56, None, 3, "BtnSoundClick"),
               button("btnRate", [0, 80, 0], "btn_orange", 300, 56, "RATE US", 3, "BtnRateClick"),
               button("btnInvite", [0, 15, 0], "btn_blue", 300, 56, "INVITE FRIENDS", 3, "OnInviteFriends"),
               button("btnContact", [0, -50, 0], "btn_purple", 300, 56, "CONTACT US", 3, "BtnContectUSClick"),
               tile, board,
               # The gift-code panel opens over the lobby (its scene's controller takes the tap).
               button("btnGiftCode", [0, -120, 0], "btn_green", 150, 56, "GIFT CODE", 3, "GiftCodeOnClick"),
               obj("versionLabel", [0, -225, 0], [label("", 18, 400, 26, 2, "#aab7b8")])])
    close = button("btnClose", [250, 225, 0], "btn_close", 60, 60, None, 5, "Close")
    return dialog("settingUI", "SettingUI", 560, 520, [box, close])


def field(name, y, hint, limit):
    return obj(name, [40, y, 0],
               [sprite("bar_bg", 380, 44, 2, "Sliced"), label("", 24, 360, 40, 3),
                {"type": "UIInput", "settings": {"label": "", "defaultText": hint, "characterLimit": limit}}])


def check_box(name, x, caption):
    return obj(name, [x, -10, 0], [sprite("check_box", 44, 44, 3), {"type": "UIButton", "settings": {"onClick": "CheckBoxClick"}}],
               [obj("Background", None, None, [obj("Checkmark", None, [sprite("check_mark", 44, 44, 4)], active=False)]),
                obj("caption", [36, 0, 0], [left(caption, 22, 120, 30, 3)])])


def profile():
    pics = []
    for i in range(AVATARS):
        x = -250 + i * 100
        pics.append(obj(str(i + 1), [x, 0, 0],
                        [sprite(f"Lobby/PersonInfo/pic{i + 1}", 84, 84, 3), {"type": "UIButton", "settings": {"onClick": "buttonClick"}}],
                        [obj("sel", None, [sprite("avatar_sel", 98, 98, 4)], active=False)]))
    children = [obj("title", [0, 200, 0], [label("EDIT PROFILE", 32, 600, 44, 2)]),
                obj("nameCaption", [-260, 140, 0], [left("Name", 24, 120, 34, 2)]), field("name", 140, "Your name", 24),
                obj("ageCaption", [-260, 85, 0], [left("Age", 24, 120, 34, 2)]), field("age", 85, "Your age", 3),
                obj("mailCaption", [-260, 30, 0], [left("Mail", 24, 120, 34, 2)]), field("mail", 30, "Your e-mail", 64),
                obj("genderCaption", [-260, -30, 0], [left("Gender", 24, 120, 34, 2)]),
                check_box("male", -60, "Male"), check_box("female", 110, "Female"),
                obj("pics", [0, -130, 0], None, pics),
                button("btnClose", [370, 200, 0], "btn_close", 60, 60, None, 5, "Close"),
                button("btnSave", [0, -205, 0], "btn_green", 200, 56, "SAVE", 3, "Close")]
    tree = dialog("setUserProfileUI", "SetUserProfileUI", 800, 480, children)
    # The check box's own Background/Checkmark lies under the box; the checkmark fills it.
    for c in tree["children"]:
        if c["name"] in ("male", "female"):
            c["children"][0]["components"] = []
            del c["children"][0]["components"]
    return tree


TABS = ("VIP", "MONTH", "LAST WEEK", "TODAY")


def board_row(rank, y):
    return obj(str(rank), [0, y, 0], [sprite("bar_bg", 760, 30, 1, "Sliced")],
               [obj("rankNo", [-350, 0, 0], [label(str(rank), 20, 40, 26, 2, "#f9e79f")]),
                obj("pic", [-305, 0, 0], [{"type": "UITexture", "settings": {"mainTexture": "avatar_default", "width": 26,
                                                                             "height": 26, "depth": 2}}]),
                obj("name", [-280, 0, 0], [left("", 18, 240, 26, 2)]),
                obj("vip", [60, 0, 0], [label("", 18, 180, 26, 2, "#f9e79f")]),
                obj("coins", [60, 0, 0], [label("", 18, 180, 26, 2, "#f9e79f")]),
                obj("reward", [260, 0, 0], [label("", 18, 160, 26, 2, "#82e0aa")])])


def board():
    tabs = [obj(str(i), [-270 + i * 180, 190, 0],
                [sprite("btn_grey", 170, 48, 2), {"type": "UIButton", "settings": {"onClick": "OnClickTabBtn"}}],
                [obj("on", None, [sprite("btn_blue", 170, 48, 3)], active=i == 0),
                 obj("label", [0, 0, 0], [label(name, 20, 160, 40, 4)])])
            for i, name in enumerate(TABS)]
    rows = [board_row(rank, 118 - (rank - 1) * 32) for rank in range(1, 11)]
    me = obj("me", [0, -225, 0], [sprite("bar_bg", 760, 40, 1, "Sliced")],
             [obj("rank", [-350, 0, 0], [label("-", 22, 40, 30, 2, "#f9e79f")]),
              obj("pic", [-305, 0, 0], [{"type": "UITexture", "settings": {"mainTexture": "avatar_default", "width": 34,
                                                                           "height": 34, "depth": 2}}]),
              obj("name", [-280, 0, 0], [left("", 20, 240, 30, 2)]),
              obj("vip", [60, 0, 0], [label("", 20, 180, 30, 2, "#f9e79f")]),
              obj("coins", [60, 0, 0], [label("", 20, 180, 30, 2, "#f9e79f")]),
              obj("reward", [260, 0, 0], [label("", 20, 160, 30, 2, "#82e0aa")])])
    heads = obj("heads", [0, 150, 0], None,
                [obj("rank", [-350, 0, 0], [label("#", 18, 40, 26, 2, "#aab7b8")]),
                 obj("player", [-280, 0, 0], [left("Player", 18, 240, 26, 2, "#aab7b8")]),
                 obj("colTitle", [60, 0, 0], [label("VIP Points", 18, 180, 26, 2, "#aab7b8")]),
                 obj("rewardTitle", [260, 0, 0], [label("Reward", 18, 160, 26, 2, "#aab7b8")])])
    children = [obj("tabs", None, None, tabs), heads, obj("items", None, None, rows), me,
                obj("loading", [0, 0, 0], [label("Loading...", 26, 300, 40, 6)]),
                button("btnClose", [390, 230, 0], "btn_close", 60, 60, None, 7, "Close")]
    tree = dialog("boardUI", "LeaderBoardUI", 820, 520, children)
    return tree


def invite():
    dlg = obj("Dlg", None, None,
              [obj("title", [0, 130, 0], [label("INVITE FRIENDS", 32, 500, 44, 2)]),
               obj("hint", [0, 70, 0], [label("Your invitation code", 22, 460, 30, 2, "#aab7b8")]),
               obj("inviteCodeLabel", [0, 25, 0], [sprite("bar_bg", 260, 50, 2, "Sliced")],
                   [obj("codeLabel", None, [label("", 30, 240, 44, 3, "#f9e79f")])]),
               button("inviteBtn", [-120, -80, 0], "btn_blue", 220, 60, "INVITE", 3, "OnInviteFriends"),
               button("activeCodeBtn", [120, -80, 0], "btn_green", 220, 60, "ENTER A CODE", 3, "OnInputInvititionCode")])
    close = button("btnClose", [250, 140, 0], "btn_close", 60, 60, None, 5, "OnClose")
    return dialog("inviteFriends", "InviteFriends", 560, 340, [dlg, close])


if __name__ == "__main__":
    write_json(os.path.join(DATA, "MyDetailInfoSelf.json"), details())
    write_json(os.path.join(DATA, "settingUI.json"), settings())
    write_json(os.path.join(DATA, "setUserProfileUI.json"), profile())
    write_json(os.path.join(DATA, "boardUI.json"), board())
    write_json(os.path.join(DATA, "inviteFriends.json"), invite())
