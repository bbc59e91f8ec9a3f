#pragma once
// The players of the local server, kept in one SQLite file so that a restart loses nothing:
// identity, session key, chips, experience, extra configuration, VIP points, reward timers and
// the ids of the update lines already applied. One connection in WAL mode, its statements prepared
// once; every operation is one transaction (a spin a single update) under one short lock, so HTTP
// workers and socket sessions can change the same player safely.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "devserver/GameRules.h"
#include "devserver/Sqlite.h"
#include "devserver/UpdateLine.h"
#include "devserver/WalCheckpointer.h"

namespace Devserver {

struct Player {
    int64_t uid = 0;
    std::string nick;
    std::string gender;
    int age = 0;
    int picId = 0;
    std::string mail;
    std::string fbId;
    int64_t chips = 0;
    int64_t exp = 0;
    std::string extraConf;  // JSON object text, empty when none was ever sent
    int vipPoints = 0;
    std::string sessionKey;
    int64_t lastClaimFree = 0;  // UTC seconds
    int64_t idleSince = 0;      // UTC seconds: start of the online bonus' gathering time
    int64_t dailyWin = 0;
    int64_t dailyWinDay = -1;
    std::string uidText() const { return std::to_string(uid); }
};

struct LoginOutcome {
    Player player;
    bool isNewUser = false;
    std::optional<int> loginStreakDay;  // only on the first login of a UTC day
};

// Replayed: the very line was applied before; nothing changes and the client gets the balance
// (it resends a line whose reply it lost). RepeatedLine: another line under a used id.
// OverLimit: the line credits more than the server granted and no line carried yet, or reports
// more experience than the spins stored; nothing is applied.
enum class UpdateStatus { Applied, Replayed, RepeatedLine, OverLimit, UnknownPlayer, StorageError };

// What the store keeps of a purchase whose receipt the server verified.
struct VerifiedPack {
    int64_t chips = 0;     // the pack with the VIP extra of the buyer's level
    int64_t vipExtra = 0;  // the VIP extra's part of chips
    int vipPoints = 0;     // the points the pack gives
    int64_t cents = 0;     // its price, counted by the seven-day purchase promotion
};

// A day's reward of the seven-day purchase promotion, paid once. NotReached: the player's verified
// purchases have not reached the day.
enum class TaskClaimStatus { Paid, AlreadyClaimed, NotReached, UnknownPlayer, StorageError };
struct TaskClaimOutcome {
    TaskClaimStatus status = TaskClaimStatus::StorageError;
    int64_t bonus = 0;
    int64_t chips = 0;  // the stored balance after it
};

// A verified purchase paid once per store transaction. AlreadyPaid: the transaction was paid
// before (nothing changes; the balance is told). OtherPlayer: another player's transaction.
// OverLimit: the purchase names an offer the player has bought its most times; nothing is paid.
enum class PurchaseStatus { Paid, AlreadyPaid, OtherPlayer, OverLimit, UnknownPlayer, StorageError };
// An offer a purchase is of: the purchases of each ref are counted per player, at most maxBuy paid.
struct OfferLimit {
    std::string ref;
    int maxBuy = 1;
};
struct PurchaseOutcome {
    PurchaseStatus status = PurchaseStatus::StorageError;
    int64_t packChips = 0;  // the pack without the VIP extra
    int64_t vipExtra = 0;
    int64_t chips = 0;  // the stored balance after it
    int vipPoints = 0;  // the stored VIP points after it
};

// A lobby wheel turn: the cost taken and the prize paid in one transaction.
enum class WheelTurnStatus { Turned, ShortOfChips, UnknownPlayer, StorageError };
struct WheelTurnOutcome {
    WheelTurnStatus status = WheelTurnStatus::StorageError;
    int64_t paid = 0;
    int64_t chips = 0;  // the stored balance after the turn (before it when refused)
};

// A bonus game the server dealt and the player plays out on the phone (the briefcase game).
enum class DealtGameStatus { Paid, NoGame, Refused, UnknownPlayer, StorageError };
struct DealtGameOutcome {
    DealtGameStatus status = DealtGameStatus::StorageError;
    int64_t paid = 0;
    int64_t chips = 0;
};

// Records a player keeps (usage lines, reports, purchase proofs). AlreadyStored: the very proof was
// received before. OverLimit: the day's count or size for the player is used up.
enum class GiftCodeStatus { Paid, AlreadyUsed, UnknownPlayer, StorageError };

enum class RecordStatus { Stored, AlreadyStored, OverLimit, UnknownPlayer, StorageError };

struct UpdateOutcome {
    UpdateStatus status = UpdateStatus::StorageError;
    int64_t chips = 0;
    int64_t exp = 0;
};

// What a decided spin does to the stored player.
struct SpinCharge {
    int64_t cost = 0;  // chips taken (0 for a free spin)
    int64_t win = 0;   // chips paid
    int64_t expGain = 0;
};

// The player's state on a machine as a spin left it (owed free spins, pots, counters), stored in
// the spin's own transaction.
struct MachineStateWrite {
    std::string machine;
    std::string data;  // a JSON object text
};

enum class SpinStatus { Stored, ShortOfChips, UnknownPlayer, StorageError };

struct SpinSettlement {
    SpinStatus status = SpinStatus::StorageError;
    int64_t chipsBefore = 0;  // balance before this spin's cost and payout
    int64_t chipsAfter = 0;   // the stored balance
};

// One achievement's progress as the client and the server exchange it; status 1: the reward of
// the current star has been claimed.
struct AchieveRecord {
    int32_t achid = 0;
    int32_t status = 0;
    int32_t star = 0;
    int64_t value = 0;
};
// A star whose reward a stored upload paid.
struct AchieveClaim {
    int32_t achid = 0;
    int32_t star = 0;
    int64_t coins = 0;
    int64_t free = 0;
};

// An inbox message: rewards_type 1 pays `amount` coins, 2 is a kind that pays nothing.
struct InboxMessage {
    std::string id;
    std::string message;
    int rewardsType = 0;
    int64_t amount = 0;
    int64_t at = 0;  // UTC seconds
};
enum class InboxClaimStatus { Paid, AlreadyClaimed, NoMessage, UnknownPlayer, StorageError };
struct InboxClaimOutcome {
    InboxClaimStatus status = InboxClaimStatus::StorageError;
    InboxMessage message;
    int64_t paid = 0;
};

// An invitation code entered by a player: Paid once per player for a code of another player.
enum class InviteStatus { Paid, AlreadyChecked, Refused, UnknownPlayer, StorageError };
// The reward of an invitation sent to friends. NoBigWin: the invitation was to follow a big win
// and none of that amount, settled for the player lately, is still unshared. QuotaUsed: every friend
// named was paid for today, or the day pays for no more friends. Neither pays anything.
enum class InviteRewardStatus { Paid, NoBigWin, QuotaUsed, UnknownPlayer, StorageError };
struct InviteRewardOutcome {
    InviteRewardStatus status = InviteRewardStatus::StorageError;
    int64_t paid = 0;  // chips granted to the change log
    int rewarded = 0;  // friends paid for
    int left = 0;      // friends the day still pays for
};
// What an invitation of one kind pays.
struct InviteRewardRule {
    std::string kind;  // the grants' kind and the day's count of friends paid for
    int64_t perFriend = 0;
    int perDay = 0;
    int most = 0;  // friends this invitation may be paid for at most
};
enum class FriendStatus {
    Done,
    UnknownPlayer,
    Self,
    AlreadyFriends,
    AlreadyInvited,
    NotInvited,
    NotFriends,
    Full,
    StorageError
};

// The calendar periods whose spin winnings the leader boards rank, by the server's clock (UTC).
enum class WinPeriod { Week, Month };

struct RankRow {
    std::string uid;
    std::string nick;
    int64_t value = 0;
    int picId = 0;
};

class PlayerStore {
  public:
    using Clock = std::function<int64_t()>;  // UTC seconds

    PlayerStore(const std::string& path, Clock clock);
    ~PlayerStore();
    bool ok() const { return ok_; }
    // The store's clock: UTC seconds now.
    int64_t Now() const { return clock_(); }

    // Asked before a login makes a new player; false refuses the login (nullopt), nothing made.
    using MayCreate = std::function<bool()>;
    // Guest login by device id; a device whose player is bound to Facebook gets nullopt with
    // *facebookBound set, so the caller can ask for the Facebook login.
    std::optional<LoginOutcome> LoginGuest(const std::string& deviceId, bool* facebookBound,
                                           const MayCreate& mayCreate = {});
    std::optional<LoginOutcome> LoginSocial(const std::string& fbId, const std::string& deviceId,
                                            const MayCreate& mayCreate = {});

    std::optional<Player> Find(int64_t uid);
    // The player when uid names one and key equals its current session key.
    std::optional<Player> CheckSession(const std::string& uid, const std::string& key);

    // Applies a merged update line once per line id: chips += delta (held at 0), the extra
    // configuration is replaced when given; text is the line as received. Experience is the
    // stored one (only settled spins raise it): a line reporting more is OverLimit. A positive
    // delta must be covered by credits granted and not yet carried (GrantCredit, the level-up
    // bonuses of the levels the stored experience reached, once a month the VIP bonus of last
    // month's verified purchases); a line beyond them is OverLimit.
    UpdateOutcome ApplyUpdateLine(int64_t uid, const UpdateLine& line, const std::string& text);
    // Grants chips that a change line may then carry, once per (kind, ref): the event that gave
    // them. False for an unknown player or a failed write; a grant already made stays as it was.
    bool GrantCredit(int64_t uid, const std::string& kind, const std::string& ref, int64_t amount);
    // Granted chips no line has carried yet, the level-ups the stored experience reached included.
    std::optional<int64_t> UnclaimedCredit(int64_t uid);
    // What a player created from now on starts with.
    void SetNewPlayer(int64_t chips, int64_t exp) {
        newChips_ = chips;
        newExp_ = exp;
    }

    // The stored balance; nullopt for an unknown player or a failed read.
    std::optional<int64_t> Chips(int64_t uid);
    // Stores a decided spin in one transaction: the cost is taken only while the balance holds
    // it (else ShortOfChips, nothing stored), the win is added, and the machine state it carries
    // is written with it, or neither is; balance, experience and the day's wins are held at the
    // largest value rather than wrapping. Spins of other threads that arrive
    // while a commit runs are committed together. done gets the result once the spin is committed
    // (or refused): at once on the calling thread when the store was idle, else later on the
    // store's own thread; it must not call back into the store's spin settlement.
    using SpinDone = std::function<void(const SpinSettlement&)>;
    void SettleSpinAsync(int64_t uid, const SpinCharge& charge, SpinDone done,
                         std::optional<MachineStateWrite> state = std::nullopt);
    // The same, returning once the spin is committed (a storage error when that takes too long).
    SpinSettlement SettleSpin(int64_t uid, const SpinCharge& charge,
                              std::optional<MachineStateWrite> state = std::nullopt);
    // Returns once every spin handed to the store has been committed and told, or false when that
    // takes longer than the deadline (a stalled commit).
    bool WaitForSpins(std::chrono::milliseconds deadline = std::chrono::seconds(30));

    // Free chips: nullopt for an unknown player; *tooEarly when the interval has not passed.
    std::optional<int64_t> ClaimFree(int64_t uid, int64_t amount, int intervalMin, bool* tooEarly);
    // Credits chips (social connect reward, online bonus); returns the new balance.
    std::optional<int64_t> Credit(int64_t uid, int64_t amount);
    // Binds a Facebook id to a player once; false when the id belongs to another player.
    bool BindFacebook(int64_t uid, const std::string& fbId, bool* alreadyBound);
    // The online bonus: bonus(player) is worked out and paid, and the gathering time restarts, in
    // one step, so two claims cannot both be paid. Returns {bonus, new balance}.
    std::optional<std::pair<int64_t, int64_t>> ClaimIdleBonus(
        int64_t uid, const std::function<int64_t(const Player&)>& bonus);
    // Sets the VIP points outright (tests and tools; players earn them by verified purchases).
    bool SetVipPoints(int64_t uid, int points);
    bool SetProfile(int64_t uid, const std::string& nick, int picId, int age, const std::string& gender,
                    const std::string& mail);
    bool SetPushId(int64_t uid, const std::string& pushId);

    std::string MachineData(int64_t uid, const std::string& machine);
    bool SetMachineData(int64_t uid, const std::string& machine, const std::string& json);

    RecordStatus AddUsageLine(int64_t uid, const std::string& line);
    RecordStatus AddReport(int64_t uid, const std::string& kind, const std::string& data);
    // Kept once per proof (its text is its identity). A verified one grants its pack's chips to
    // the change log and adds its VIP points; an unverified one (pack null) grants nothing.
    RecordStatus AddPurchaseProof(int64_t uid, const std::string& proof, const VerifiedPack* pack);
    // Pays a purchase whose receipt was verified, once per store transaction, in one transaction:
    // the pack (pack(player): the server's own table, the VIP extra of the buyer's level) onto
    // the balance, its VIP points, and its part of the month's purchases behind next month's VIP
    // bonus. The credit ledger records it as granted and carried, so no change line carries it.
    // With an offer, a purchase past its maxBuy is OverLimit and pays nothing.
    PurchaseOutcome PayVerifiedPurchase(int64_t uid, const std::string& transactionId,
                                        const std::function<VerifiedPack(const Player&)>& pack,
                                        const OfferLimit* offer = nullptr);
    // The paid purchases of an offer by the player.
    int OfferPurchases(int64_t uid, const std::string& ref);
    // The cents of the player's verified purchases on each of `days` days from `firstDay` (days
    // since the epoch, UTC).
    std::vector<int64_t> PurchaseCentsByDay(int64_t uid, int64_t firstDay, int days);
    // The refs of the grants of this kind the player was paid.
    std::vector<std::string> GrantRefs(int64_t uid, const std::string& kind);
    // Pays bonus(cents by day from firstDay) onto the balance once per (kind, ref), in one
    // transaction; a bonus of 0 or less is NotReached and pays nothing.
    TaskClaimOutcome PayTaskReward(int64_t uid, const std::string& kind, const std::string& ref,
                                   int64_t firstDay, int days,
                                   const std::function<int64_t(const std::vector<int64_t>&)>& bonus);
    // A gift code entered by the player (already checked against the server's code): the first
    // redemption of a code by an account grants `chips` to the change log.
    GiftCodeStatus RedeemGiftCode(int64_t uid, const std::string& code, int64_t chips);

    // One lobby wheel turn: when the balance holds `cost`, it is taken and prize(player) paid in
    // the same transaction.
    WheelTurnOutcome TurnWheel(int64_t uid, int64_t cost, const std::function<int64_t(const Player&)>& prize);
    // A game dealt to the player on `machine` (its state a JSON text), kept until it is paid.
    bool DealGame(int64_t uid, const std::string& machine, const std::string& kind, const std::string& state);
    // Pays the oldest open game of `kind` on `machine`: payout(state) gives the chips, or nullopt
    // when the player's report does not fit the game (Refused, the game stays open). Paid games
    // are gone: each pays once.
    DealtGameOutcome SettleDealtGame(int64_t uid, const std::string& machine, const std::string& kind,
                                     const std::function<std::optional<int64_t>(const std::string&)>& payout);
    int CountUsageLines(int64_t uid);
    int CountReports();

    // The player's achievement progress, in id order; nullopt for a failed read.
    std::optional<std::vector<AchieveRecord>> Achievements(int64_t uid);
    // Stores uploaded progress in one transaction. Stars follow the highest value stored against
    // the server's table and never go down; a record with status 1 claims its star, paid once
    // through the credit ledger when the stored progress reached it. Records of achievements the
    // table lacks are skipped. Returns the stars paid; nullopt for an unknown player or a failed
    // write (nothing stored).
    std::optional<std::vector<AchieveClaim>> StoreAchievements(int64_t uid,
                                                               const std::vector<AchieveRecord>& records);
    // The player's unclaimed messages: those sent to everyone (`everyone`), then the player's own.
    std::optional<std::vector<InboxMessage>> Inbox(int64_t uid, const std::vector<InboxMessage>& everyone);
    // Puts a message in the player's inbox once (by id); its claim grants `amount` as (kind, ref).
    bool AddInboxMessage(int64_t uid, const InboxMessage& message, const std::string& grantKind,
                         const std::string& grantRef);
    // Claims a listed message once: a coin reward is granted to the change log.
    InboxClaimOutcome ClaimInbox(int64_t uid, const std::string& id,
                                 const std::vector<InboxMessage>& everyone);
    // An invitation code: the inviter's player must exist and differ from the player; a player's
    // first accepted code grants `chips`, any later one pays nothing.
    InviteStatus CheckInvite(int64_t uid, int64_t inviter, int64_t chips);
    // A big win settled for the player (its total win and its line payout), which a share may
    // follow once; those older than the share window are forgotten.
    bool RecordBigWin(int64_t uid, const std::string& machine, int64_t win, int64_t lineWin);
    // Pays an invitation in one transaction: each friend (distinct ids) not yet paid for today
    // under rule.kind, at most rule.most and what the day's rule.perDay leaves, rule.perFriend
    // each, granted to the change log. With bigWin the invitation follows that big win: one of
    // that amount (total or line payout) the server settled for the player within the share window
    // and not yet shared; the share uses it up, whatever it pays.
    InviteRewardOutcome PayInviteReward(int64_t uid, const InviteRewardRule& rule,
                                        const std::vector<std::string>& friends,
                                        std::optional<int64_t> bigWin);
    // The feed post of a big win this player's spins settled within the share window (its total or
    // line payout equal to `bigWin`): grants `chips` once per big win; NoBigWin otherwise.
    InviteRewardOutcome PayFeedReward(int64_t uid, int64_t bigWin, int64_t chips);

    // In-game friends, kept per player. `uid` is always the acting player: an invitation is
    // stored for `other` from `uid`; accepting or refusing answers the one `other` sent `uid`;
    // friendships hold both ways and end both ways.
    static constexpr int kMaxFriends = 200;
    static constexpr int kMaxPendingInvites = 100;
    FriendStatus InviteFriend(int64_t uid, int64_t other);
    FriendStatus AcceptFriend(int64_t uid, int64_t other);
    FriendStatus RefuseFriend(int64_t uid, int64_t other);
    FriendStatus RemoveFriend(int64_t uid, int64_t other);
    // The player's friends in the order they became friends; none when the store fails.
    std::optional<std::vector<Player>> Friends(int64_t uid);

    std::vector<RankRow> TopByVipPoints(int rows);
    std::vector<RankRow> TopDailyWins(int rows);
    // The players' spin winnings in the week or month `back` periods before the current one (0:
    // the current one, 1: the one before), best first; a new period starts every tally at 0.
    std::vector<RankRow> TopPeriodWins(WinPeriod period, int back, int rows);

  private:
    std::optional<Player> FindLocked(int64_t uid);
    bool FriendsLocked(int64_t uid, int64_t other);
    int64_t CountLocked(const char* sql, int64_t uid);
    // Counts a record of this many bytes against the player's day; false when over the limits.
    bool TakeRecordQuota(int64_t uid, size_t bytes);
    struct Day {
        int64_t credited = 0;
        int64_t purchased = 0;
        int64_t startExp = 0;
    };
    // The monthly VIP bonus the player may still be credited this month: last month's verified
    // purchases times the level's percent, or 0 once this month's was granted.
    int64_t MonthlyVipShareLocked(int64_t uid, int vipPoints);
    // The credit ledger: chips granted and carried, and the level whose bonus was granted last.
    struct Ledger {
        int64_t granted = 0;
        int64_t credited = 0;
        int level = 1;
    };
    // The player's ledger, made at the level of `exp` when the player has none yet, with the
    // level-up bonuses of the levels `exp` reached since granted.
    std::optional<Ledger> LedgerLocked(int64_t uid, int64_t exp);
    bool GrantLocked(int64_t uid, const std::string& kind, const std::string& ref, int64_t amount);
    // The player's day (created with the given experience as its start).
    std::optional<Day> DayLocked(int64_t uid, int64_t exp);
    std::optional<LoginOutcome> StartSession(int64_t uid, bool isNew);
    std::string NewSessionKey();
    int64_t Today() const { return clock_() / 86400; }

    struct PendingSpin {
        int64_t uid = 0;
        SpinCharge charge;
        int64_t today = 0;
        SpinDone done;
        SpinSettlement result;
        std::optional<MachineStateWrite> state;
    };
    using SpinIt = std::vector<PendingSpin>::iterator;
    // Commits the batch, hands what queued meanwhile to the store's thread, then tells each spin
    // its result (with no lock held).
    void SettleAndTell(std::vector<PendingSpin>& batch);
    // One commit for every spin of the batch (a failure retries each alone), and the balances it
    // leaves noted. Takes mutex_.
    void SettleBatch(std::vector<PendingSpin>& batch);
    // The spins in one transaction; false (every result a storage error) when it is not committed.
    bool CommitLocked(SpinIt first, SpinIt last);
    SpinSettlement SettleLocked(const PendingSpin& spin);
    // The store's thread: commits the spins that queued up while a commit ran.
    void RunSpinWriter();
    // mutex_ for every operation but a spin's settlement and those that change no balance (reads,
    // bonus counters): the balances noted from settled spins are forgotten, since the operation
    // may change them.
    std::unique_lock<std::mutex> LockStore();

    // Spins waiting for the next commit. spinLeader_ while a thread commits: it, or the store's
    // thread that it hands over to (writerAsked_), commits every queued spin before clearing it.
    std::mutex spinQueueMutex_;
    std::condition_variable spinWork_;
    std::condition_variable spinIdle_;
    std::vector<PendingSpin> spinQueue_;
    bool spinLeader_ = false;
    bool writerAsked_ = false;
    bool writerStopping_ = false;
    int spinsBeingTold_ = 0;  // batches committed whose spins are still being told

    std::mutex mutex_;
    SqliteDb db_;
    SqliteStatementCache statements_{db_};
    Clock clock_;
    int64_t newChips_ = Rules::kStartChips;
    int64_t newExp_ = 0;
    bool ok_ = false;
    std::unique_ptr<WalCheckpointer> checkpointer_;
    // The balance each settled spin stored, so the check before a spin needs no read of the file.
    // Written under mutex_ and settledMutex_, read under settledMutex_; emptied by LockStore.
    std::mutex settledMutex_;
    std::unordered_map<int64_t, int64_t> settledChips_;
    // A second connection for the balance read of a spin whose balance is not noted (none when it
    // cannot be opened).
    std::mutex readMutex_;
    std::unique_ptr<SqliteDb> reader_;
    std::unique_ptr<SqliteStatementCache> readStatements_;
    std::thread spinWriter_;  // last: it starts once everything it reaches is made
};

}  // namespace Devserver
