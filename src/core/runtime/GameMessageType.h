/*
 * Gathers the event names as compile-time C strings, so that a sender and a listener using the
 * same constant agree on the text and a misspelled constant fails to compile.
 */
#pragma once
// Names of the events of the in-process event bus.

class GameMessageType {
  public:
    // The constants are plain pointers: == between two of them compares addresses, and equal
    // literals need not share one, so a name has to be matched by its characters, as
    // std::string_view or strcmp do.
    static constexpr const char* GAME_MSG_ON_FB_TIMELINE_SHARE = "GAME_MSG_ON_FB_TIMELINE_SHARE";
    static constexpr const char* GAME_MSG_ON_MORE_THAN_BIGWIN = "GAME_MSG_ON_MORE_THAN_BIGWIN";
    static constexpr const char* GAME_MSG_ON_WINS = "GAME_MSG_ON_WINS";
    // The share panel sent an invitation (the machine screen counts them for its exit line).
    static constexpr const char* GAME_MSG_SHARE_SENT = "GAME_MSG_SHARE_SENT";
    static constexpr const char* GAME_MSG_ON_SPIN_RESULT = "GAME_MSG_ON_SPIN_RESULT";
    static constexpr const char* GAME_MSG_SET_PRESENT_SPIN_STATE = "GAME_MSG_SET_PRESENT_SPIN_STATE";
    static constexpr const char* GAME_MSG_PLAY_EXP_EFFECT = "GAME_MSG_PLAY_EXP_EFFECT";
    static constexpr const char* GAME_MSG_BONUS_PAYOUT_COIN = "GAME_MSG_BONUS_PAYOUT_COIN";
    // The text opens with GAME_MSG_ although the constant does not; a literal typed after the
    // constant's name would not match it.
    static constexpr const char* MSG_MORE_BONUS_EFFECT = "GAME_MSG_MORE_BONUS_EFFECT";
    static constexpr const char* GAME_MSG_CANCEL_EFFECT = "GAME_MSG_CANCEL_EFFECT";
    static constexpr const char* GAME_MSG_BUTTON_STATE_SPIN = "GAME_MSG_BUTTON_STATE_SPIN";
    static constexpr const char* GAME_MSG_BUTTON_HIDE_BUTTON = "GAME_MSG_BUTTON_HIDE_BUTTON";
    static constexpr const char* GAME_MSG_HIDE_AUTO_SPIN_TIMES_BUTTON =
        "GAME_MSG_HIDE_AUTO_SPIN_TIMES_BUTTON";
    static constexpr const char* GAME_MSG_WHEEL_SPIN_BUTTON_STATE = "GAME_MSG_WHEEL_SPIN_BUTTON_STATE";
    static constexpr const char* GAME_MSG_PLAY_SOUND = "GAME_MSG_PLAY_SOUND";
    static constexpr const char* GAME_MSG_PLAY_WHEEL_GAME_SOUND = "GAME_MSG_PLAY_WHEEL_GAME_SOUND";
    static constexpr const char* GAME_MSG_INIT_MINIGAME = "GAME_MSG_INIT_MINIGAME";
    static constexpr const char* GAME_MSG_CONTROLLER_INIT_MINIGAME = "GAME_MSG_CONTROLLER_INIT_MINIGAME";
    static constexpr const char* GAME_MSG_CONTROLLER_MINIGAME_RESULT = "GAME_MSG_CONTROLLER_MINIGAME_RESULT";
    static constexpr const char* GAME_MSG_WHEEL_INITIALIZE = "GAME_MSG_WHEEL_INITIALIZE";
    static constexpr const char* GAME_MSG_DO_SPIN = "GAME_MSG_DO_SPIN";
    static constexpr const char* GAME_MSG_END_SPIN_WHEEL = "GAME_MSG_END_SPIN_WHEEL";
    static constexpr const char* GAME_MSG_DISPLAY_WHEEL_RESULT = "GAME_MSG_DISPLAY_WHEEL_RESULT";
    static constexpr const char* GAME_MSG_ON_HELP = "GAME_MSG_ON_HELP";
    static constexpr const char* GAME_MSG_CLOSE_HELP = "GAME_MSG_CLOSE_HELP";
    // The five animation names from here on carry no GAME_MSG_ prefix, so that prefix cannot serve
    // to recognise an event.
    static constexpr const char* PLUS_MYCASH_ANIMATION = "PLUS_MYCASH_ANIMATION";
    // The name above is the beginning of this one, so a comparison has to cover the whole text and
    // not just a prefix.
    static constexpr const char* PLUS_MYCASH_ANIMATION_WITH_TIME = "PLUS_MYCASH_ANIMATION_WITH_TIME";
    static constexpr const char* REFRESH_MYCASH_ANIMATION = "REFRESH_MYCASH_ANIMATION";
    static constexpr const char* REFRESH_MYEXP_ANIMATION = "REFRESH_MYEXP_ANIMATION";
    static constexpr const char* REFRESH_MYENERGY_ANIMATION = "REFRESH_MYENERGY_ANIMATION";
    static constexpr const char* GAME_MSG_END_BONUS_WHEEL = "GAME_MSG_END_BONUS_WHEEL";
    // Here the text lacks the prefix that the constant has: the value is END_WHEEL_GAME.
    static constexpr const char* GAME_MSG_END_WHEEL_GAME = "END_WHEEL_GAME";
    static constexpr const char* GAME_MSG_ON_RATE_DLG_POPUP = "GAME_MSG_ON_RATE_DLG_POPUP";
    static constexpr const char* GAME_MSG_UpdateAchStarCount = "UpdateAchStarCount";
    // Also the beginning of the rate dialog event's text, so again only a full comparison tells
    // the two apart.
    static constexpr const char* GAME_MSG_ON_RATE = "GAME_MSG_ON_RATE";
    static constexpr const char* MSG_ON_ERROR = "MSG_ON_ERROR";
    // The text differs from the constant in both wording and case; code that needs the event has
    // to use the constant or this exact spelling.
    static constexpr const char* MSG_REFRESH_MY_CASH = "RefreshMyCash";
    static constexpr const char* UpdateNetNTF = "UpdateNetNTF";
    static constexpr const char* JoinTableAck = "JoinTableAck";
    static constexpr const char* FreeBonusOnline = "FreeBonusOnline";
    static constexpr const char* ShowOrHideTips = "ShowOrHideTips";
    static constexpr const char* HideOrShowWheel = "HideOrShowWheel";
    static constexpr const char* MSG_CLOSE_DIALOG = "MSG_CLOSE_DIALOG";
};
