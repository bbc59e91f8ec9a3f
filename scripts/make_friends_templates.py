#!/usr/bin/env python3
"""Writes the friends' dialogs as UI templates under data/resources/Prefabs/:

- friendsUI: the friends dialog: title, the reward line, the clipped, scrolling list whose rows
  the dialog places under "list/viewRoot", the loading text, INVITE ALL and the close button;
- fbFriendInfo: one friend's row: the picture in its frame, the name and the invite button;
- SharePanel: the share panel over a machine after a big win, with its three offers (the feed
  post, the invitation with the win, the free-spin gift) and the close button.

Change the layout here and re-run:
    python3 scripts/make_friends_templates.py
"""
import os

from scene_parts import label, obj, sprite, write_json

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "resources", "Prefabs")


def left(text, size, w, h, depth):
    comp = label(text, size, w, h, depth)
    comp["settings"]["pivot"] = "Left"
    return comp


def button(name, pos, picture, w, h, caption, depth, size=24, message=None):
    click = {"type": "UIButton", "settings": {"onClick": message}} if message else {"type": "UIButton"}
    children = [obj("label", [0, 0, 0], [label(caption, size, w - 8 if size < 24 else w - 16, 36 if size < 24 else 44, depth + 1)])] if caption else None
    return obj(name, pos, [sprite(picture, w, h, depth), click], children)


def friends_dialog():
    return obj("friendsUI", None,
               [{"type": "UIPanel", "settings": {"depth": 500, "modal": True}}, sprite("dialog_bg", 920, 580, 0, "Sliced"),
                {"type": "FriendsUI"}],
               [obj("title", [0, 248, 0], [label("FRIENDS", 32, 500, 44, 2)]),
                obj("hint", [0, 206, 0], [label("Each friend you invite earns you 500 coins", 20, 700, 28, 2, "aab7b8")]),
                # Two columns of rows, 105 apart downwards from the top of the clip.
                obj("list", [0, -10, 0],
                    [{"type": "UIPanel", "settings": {"depth": 510, "clipping": "SoftClip", "clipSize": [880, 360, 0]}},
                     {"type": "UIScrollView", "settings": {"movement": "Vertical"}}],
                    [obj("viewRoot", [0, 125, 0])]),
                obj("loading", [0, -10, 0], [label("Loading...", 26, 300, 40, 6)]),
                button("btnInviteAll", [0, -238, 0], "btn_green", 280, 60, "INVITE ALL", 3, message="OnClickBtnInviteAll"),
                button("btnClose", [430, 258, 0], "btn_close", 60, 60, None, 7, message="Close")])


def friend_row():
    # Dragging a row drags the list.
    return obj("fbFriendInfo", None,
               [sprite("friends_row", 400, 96, 1, "Sliced"), {"type": "UIDragScrollView"}, {"type": "FriendsItemUI"}],
               [obj("head", [-150, 0, 0],
                    [{"type": "UITexture", "settings": {"mainTexture": "avatar_default", "width": 76, "height": 76, "depth": 2}}],
                    [obj("frame", None, [sprite("friends_frame", 80, 80, 3)])]),
                obj("name", [-100, 0, 0], [left("", 22, 170, 32, 2)]),
                button("btnInvite", [138, 0, 0], "btn_blue", 104, 50, "INVITE", 3, size=20, message="OnBtnInviteClick")])


def share_panel():
    def offer(name, title, lines, btn, picture, caption):
        kids = [obj("title", [0, 150, 0], [label(title, 32, 560, 44, 92)])]
        for part, (y, text, size, color) in lines:
            kids.append(obj(part, [0, y, 0], [label(text, size, 560, size + 10, 92, color)]))
        kids.append(button(btn, [0, -110, 0], picture, 240, 64, caption, 93))
        return obj(name, None, None, kids, active=False)

    grey, gold = "aab7b8", "f9e79f"
    # The buttons' clicks are set by the panel for the offer it shows.
    return obj("SharePanel", None,
               [{"type": "UIPanel", "settings": {"modal": True}}, sprite("dialog_bg", 620, 400, 90, "Sliced"),
                {"type": "SNSShareView"}],
               [offer("timelineShare", "WHAT A WIN!", [("text", (40, "Tell your Facebook friends about it", 24, grey))],
                      "postTimelineBtn", "btn_blue", "POST"),
                offer("inviteFriendsRoot", "YOU WON",
                      [("winLabel", (80, "", 44, gold)), ("text", (10, "Invite friends who do not play yet", 24, grey)),
                       ("text2", (-30, "and earn coins for each of them", 24, grey))],
                      "inviteFriendsBtn", "btn_green", "INVITE"),
                offer("sendGiftRoot", "SHARE THE LUCK",
                      [("text", (50, "Send 2 free spins", 26, gold)), ("text2", (5, "to your friends who play", 24, grey))],
                      "sendGiftBtn", "btn_orange", "SEND"),
                button("closeBtn", [290, 180, 0], "btn_close", 60, 60, None, 95)])


if __name__ == "__main__":
    write_json(os.path.join(DATA, "friendsUI.json"), friends_dialog())
    write_json(os.path.join(DATA, "fbFriendInfo.json"), friend_row())
    write_json(os.path.join(DATA, "SharePanel.json"), share_panel())
