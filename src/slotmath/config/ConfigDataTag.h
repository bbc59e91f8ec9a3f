/*
 * Holds the key texts as compile-time views of string literals, which need no start-up code and
 * stay valid for the whole run. Each is an inline constant, so every source file that includes
 * them shares one definition. A key is matched by its text and not by its constant's name, so
 * changing a text cuts off the data already stored under it.
 */
#pragma once
// Key texts of the machine authoring file and of the per-user and inter-scene values the slot math reads.
#include <string_view>

namespace Zeph::Data::ConfigDataTag {

inline constexpr std::string_view ID = "id";
inline constexpr std::string_view NAME = "name";
inline constexpr std::string_view LEVEL = "level";
// The constant names drop the capitals inside a key, but the texts keep them, and comparing string
// views is case sensitive.
inline constexpr std::string_view BETSPERLINE = "betsPerLine";
inline constexpr std::string_view AUTO = "auto";
inline constexpr std::string_view WINS = "wins";
inline constexpr std::string_view WINS_MEGA = "meta";
inline constexpr std::string_view WINS_HUGE = "huge";
inline constexpr std::string_view WINS_BIG = "big";
inline constexpr std::string_view PAYTABLE = "payTable";
inline constexpr std::string_view PAYLINES = "payLines";
inline constexpr std::string_view REELS = "reels";
inline constexpr std::string_view FREESPINREELS = "freeSpinReels";
inline constexpr std::string_view DONTSHUFFLE = "dontShuffle";
inline constexpr std::string_view SCATTERTOBOX = "scatterToBox";
inline constexpr std::string_view SCATTER = "scatter";
inline constexpr std::string_view BONUS = "bonus";
inline constexpr std::string_view GIFT = "gift";
inline constexpr std::string_view BOX = "box";
inline constexpr std::string_view MUSTONACTIVEPAYLINE = "mustOnActivePayLine";
inline constexpr std::string_view TRIGGER = "trigger";
inline constexpr std::string_view MINIGAME = "miniGame";
inline constexpr std::string_view COUNT = "count";
inline constexpr std::string_view COLLECT = "collect";
inline constexpr std::string_view PERCENT = "percent";
inline constexpr std::string_view PRIZE = "prize";
inline constexpr std::string_view WHEEL = "wheel";
inline constexpr std::string_view GIFTBOX = "giftBox";
inline constexpr std::string_view PEXA = "pexa";
inline constexpr std::string_view FREEPLAY = "freePlay";
inline constexpr std::string_view FINDGHOST = "findGhost";
// Mixed case matters here: a key turned to lower case, "prizepot", does not equal this text.
inline constexpr std::string_view PRIZEPOT = "prizePot";
inline constexpr std::string_view NEWUSERFREECOUNT = "new_user_free_cnt";
inline constexpr std::string_view PRESENTUSERFREECOUNT = "present_user_free_cnt";
// Here the constant's name and its text are spelled alike, capitals and underscores included.
inline constexpr std::string_view L_max_Multiple = "L_max_Multiple";
inline constexpr std::string_view L_free_spins = "L_free_spins";
inline constexpr std::string_view FREESPININFODATA = "free_spin_info_data";

}  // namespace Zeph::Data::ConfigDataTag
