#pragma once
// The house rules of the local server, in one place.
#include <cstddef>
#include <cstdint>

namespace Devserver::Rules {

inline constexpr int64_t kStartChips = 100000;              // chips of a new player
inline constexpr int kFreeChipsIntervalMin = 240;           // minutes between two free-chips claims
inline constexpr int kFreeChipsAmount = 1000;               // chips of one claim
inline constexpr int kSocialConnectReward = 5000;           // chips for connecting a Facebook account
inline constexpr int kSeatsPerTable = 6;                    // players at one machine table
inline constexpr int kBigWinMultiple = 80;                  // a win of this many bets per line is announced
inline constexpr int64_t kIdleBonusMaxSeconds = 12 * 3600;  // the online bonus stops growing after 12 h
inline constexpr int kLoginStreakDays = 7;                  // the seven-day bonus cycles after day 7
inline constexpr int kRankRows = 10;                        // rows of every leader board
inline constexpr int kMaxUsageLineBytes = 4096;             // longer usage lines and reports are cut
inline constexpr int kMaxBetLines = 100;         // upper bound of bet lines when a machine gives none
inline constexpr int kMaxBetPerLine = 10000000;  // upper bound of the bet per line
inline constexpr int kMaxRecordsPerDay = 2000;   // usage lines, reports and proofs of a player
inline constexpr int kMaxRecordBytesPerDay = 2 * 1024 * 1024;  // their bytes per player and UTC day
inline constexpr int kGuestsPerAddressHour = 30;     // new guest accounts of one client address an hour
inline constexpr int kRecordsPerAddressHour = 4000;  // usage lines and reports of one address
inline constexpr int kRecordBytesPerAddressHour = 4 * 1024 * 1024;  // and their bytes, an hour
inline constexpr const char* kDefaultGiftCode = "MARZELLE30K";      // the gift code unless --gift-code says
inline constexpr int64_t kGiftCodeChips = 30000;  // what a gift code lets the change log credit, once
inline constexpr size_t kMaxGiftCodeBytes = 64;

// Invitations of friends: the chips per friend and the friends a player is paid for in a UTC day,
// for the share panel after a big win and for the friends dialog. A friend is paid for once a day.
inline constexpr int64_t kShareInviteChips = 1000;
inline constexpr int kShareInvitesPerDay = 30;
inline constexpr int64_t kFriendInviteChips = 500;
inline constexpr int kFriendInvitesPerDay = 20;
inline constexpr int kMaxInviteRecipients = 100;       // friends one invitation names at most
inline constexpr int64_t kBigWinShareSeconds = 86400;  // a big win may be shared this long after it
// A feed post of a big win pays a draw of 5 to 50 steps of 100 chips, once per big win.
inline constexpr int kFeedRewardMinSteps = 5;
inline constexpr int kFeedRewardMaxSteps = 50;
inline constexpr int64_t kFeedRewardStep = 100;

}  // namespace Devserver::Rules
