/*
 * Gathers the fixed texts under which the game stores and finds its data, together with share
 * texts and a few values that change at run time. The constants are compile-time pointers to
 * literals, used without creating an object. A changed key does not move what was stored under the
 * old one: the old data stays behind and reads under the new key find nothing. The non-const
 * members at the end are single variables shared by the whole process. Some keys live beside their
 * users instead, such as the avatar's "head" in PictureCache.
 */
#pragma once
// Keys of the local file store, share texts and links: fixed texts that bind stored files, the
// server's data and every subsystem's code. Refer to these constants, never to ad-hoc texts.
#include <string>

class StoreKeys {
  public:
    // Confs: configuration records.
    static constexpr const char* LOBBY = "lb";
    // The player record, whose values PlayerValues caches; code that writes this record must also
    // update or clear those cached values.
    static constexpr const char* USER = "usr";
    static constexpr const char* SHOP = "sp";
    static constexpr const char* PROMO = "prm";
    static constexpr const char* LEVEL_CFG = "slotLevelCfg";
    static constexpr const char* ONLINE_BONUS_CFG = "onlineBonusCfg";
    static constexpr const char* WHEEL_CFG_FILE_NAME = "wheelCfg";
    // The three rank keys are upper case, unlike most others; the spelling is part of the key and
    // must be kept exactly.
    static constexpr const char* MISC_KEY_MONTHLY_RANK = "MONTHLY_RANK";
    static constexpr const char* MISC_KEY_WEEKLY_RANK = "WEEKLY_RANK";
    static constexpr const char* MISC_KEY_VIP_POINTS_RANK = "VIP_POINTS_RANK";

    // Logs.
    static constexpr const char* LOG_KEY_VERIFY = "verify";
    static constexpr const char* LOG_KEY_CHIP_EXP = "chip_exp";
    static constexpr const char* LOG_KEY_EXTRA_CONF = "extra_conf";
    static constexpr const char* LOG_KEY_MERGED = "merged";

    // Misc values (integers or texts).
    static constexpr const char* LAST_USER_FB_ID = "last_user_fbid";
    static constexpr const char* LAST_USER_FB_TOKEN = "last_user_fbtoken";
    static constexpr const char* LAST_USER_USE_FB = "last_user_use_fb";
    static constexpr const char* MISC_KEY_FIRST_LAUNCH = "first_launch";
    static constexpr const char* MISC_KEY_LOGIN_DAY = "login_day";
    static constexpr const char* MISC_KEY_LAST_LOGIN_TIME = "last_login_time";
    // Utilities::getGuestName stores the drawn name under this key and returns it from then on, so
    // a changed key would give an existing guest a new name.
    static constexpr const char* MISC_KEY_GUEST_NAME = "guest_name";
    static constexpr const char* MISC_KEY_FIRST_KEEP_LOGIN_TIME = "first_keep_login_time";
    static constexpr const char* MISC_KEY_CONTINUE_LOGIN_DAYS = "continue_login_days";
    static constexpr const char* MISC_KEY_EXCEPTION = "exception";
    static constexpr const char* MISC_KEY_INVITE_TIMES_IN_MINISHOP = "invite_times_in_minishop";
    // Constant and text do not always match: this one is "max_invite_times" and the next
    // "per_invite_spins". Search for both forms when tracing a stored value.
    static constexpr const char* MISC_KEY_INVITE_TIMES = "max_invite_times";
    static constexpr const char* MISC_KEY_INVITE_SPINS_PER = "per_invite_spins";
    static constexpr const char* MISC_KEY_INVITE_BONUS_TIMES = "invite_bonus_times";
    // Also the beginning of several neighbouring keys, such as "invite_bonus_times", so a search
    // by prefix would mix them up; compare whole keys.
    static constexpr const char* MISC_KEY_INVITE_BONUS = "invite_bonus";
    static constexpr const char* MISC_KEY_INVITE_BONUS_TIMES_IN_GAME = "invite_bonus_times_in_game";
    static constexpr const char* MISC_KEY_INVITE_BONUS_IN_GAME = "invite_bonus_in_game";
    static constexpr const char* MISC_KEY_RATE_TIMES = "rate_times";
    static constexpr const char* MISC_KEY_IS_RATE_POPUP = "is_rate_popup";
    static constexpr const char* MISC_KEY_NEW_USER_COINS = "new_user_coins";
    static constexpr const char* MISC_KEY_INVITE_CODE = "user_invite_code";
    static constexpr const char* MISC_KEY_GIFT_CODE_DAILY_COUNT = "gift_code_daily_count";
    static constexpr const char* MISC_KEY_DAILY_FREE_COINS_COUNT = "daily_free_coins_count";
    static constexpr const char* MISC_KEY_INVITE_ALL = "invite_all";
    static constexpr const char* MISC_KEY_JACKPOT_VALUE = "jackpot_value";
    static constexpr const char* MISC_KEY_IS_SHOW_WELCOME = "isShowWelcome";
    static constexpr const char* MISC_KEY_IS_SHOW_PROFILE = "isShowProfile";
    static constexpr const char* MISC_KEY_PROMO_EXP_TIME = "PROMO_EXP_TIME";
    static constexpr const char* MISC_KEY_DAILY_WIN = "DAILY_WIN";

    // Inter-scene parameters, keys of the extra configuration and other fixed keys.
    static constexpr const char* KEY_NEW_USER_FREE_CNT = "new_user_free_cnt";
    static constexpr const char* KEY_NEW_USER_FLAG = "new_user_flag";
    static constexpr const char* MISC_KEY_GIFT_CODE_ACTIVE_TIME = "gift_code_active_time";
    // The text is singular although the constant's name is plural.
    static constexpr const char* MISC_KEY_PLAYED_SLOTS = "played_slot";
    static constexpr const char* SLOT_TYPE = "slot";
    static constexpr const char* prefixBuiltInPic = "pic";
    // Begins with a hyphen because it reads as the tail of a longer title: 5 in front gives
    // "5-Minutes Tournament".
    static constexpr const char* tournamentTitle = "-Minutes Tournament";

    // Share texts and links.
    static constexpr const char* linkName =
        "I just won super prize in Marzelle Casino, let my friends come and share my luck.";
    static constexpr const char* linkCaption = "Marzelle Casino Slots";
    // The 10000 is plain text, tied to no value in the code, so it must be edited by hand if the
    // bonus changes.
    static constexpr const char* linkDescription =
        "Join Marzelle Casino by Facebook Connect and claim 10000 free coins now.";
    // The # is a literal character of the constant; the text holds no rank by itself.
    static constexpr const char* rankLinkName = "I got over rank #, can you beat me?";
    static constexpr const char* rankLinkName2 = "It's so hard to get over a rank, wanna have a try?!";
    // The market scheme is opened by the store app on Android, so this link is of no use on iOS.
    static constexpr const char* appURL = "market://details?id=com.quillon.marzelleslots";
    // Settings of the installation (no host is built in): the feed picture's address on the game's
    // web host, the game's Facebook page and its iOS app-store id.
    static inline std::string picUrl;
    // Assigned at run time, unlike the constants above; being inline, each of these strings is one
    // object for all sources that include the header, and it is empty until set.
    static inline std::string contectUS_Url;
    static inline std::string iosAppId;

    // Run-wide flags: false when the process starts, never stored.
    static inline bool isVipPrivPopup = false;
    // Once set, such a flag holds across scenes until code resets it or the process ends. These
    // are plain bools without a lock, so they must not be written from one thread while another
    // uses them.
    static inline bool isNotShowPromo = false;
    static inline bool isNotShowProfileUI = false;
};
