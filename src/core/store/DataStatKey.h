/*
 * Supplies compile-time string constants with no behaviour of their own. Lookups go by the text,
 * whose case and spelling follow no single pattern and can differ from the constant's name, so use
 * the constant rather than retyping its text.
 */
#pragma once
// Keys of the play statistics and other values kept in the player's extra configuration.

class DataStatKey {
  public:
    static constexpr const char* DATA_KEY_NUMBER_OF_JACKPOT = "numberOfJackpot";
    static constexpr const char* DATA_KEY_NUMBER_OF_MEGAWIN = "numberOfMegawin";
    static constexpr const char* DATA_KEY_BIGGERESTWIN = "numberOfBiggestWin";
    static constexpr const char* DATA_KEY_TOTALWIN_OF_THIS_WEEK = "numberOfTotalwinOfThisWeek";
    static constexpr const char* DATA_KEY_ZEPH_WEEK_DAY = "ZephWeekDay";
    static constexpr const char* DATA_KEY_CLAIMED_IDS = "Claimed_IDs";
    static constexpr const char* DATA_KEY_INIVITED_BY = "Invited_by";
    static constexpr const char* DATA_KEY_GIFT_CODE = "Gift_code";
    static constexpr const char* DATA_KEY_GIFT_CODE_MESSAGE = "Gift_Message";
};
