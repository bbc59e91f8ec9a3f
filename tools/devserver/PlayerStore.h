#pragma once
// The players of the local server, kept in one SQLite file so that a restart loses nothing:
// identity, session key, chips, experience, extra configuration, VIP points, reward timers and
// the ids of the update lines already applied. Every operation is one transaction under one lock,
// so HTTP workers and socket sessions can change the same player safely.
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "devserver/Sqlite.h"
#include "devserver/UpdateLine.h"

namespace Devserver {

struct Player {
    int64_t uid = 0;
    std::string nick;
    std::string gender;
    int age = 0;
    int picId = 0;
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
enum class UpdateStatus { Applied, Replayed, RepeatedLine, UnknownPlayer, StorageError };

struct UpdateOutcome {
    UpdateStatus status = UpdateStatus::StorageError;
    int64_t chips = 0;
    int64_t exp = 0;
};

// What a spin does to the stored player, decided while the player's balance is held.
struct SpinCharge {
    bool played = false;  // false: nothing is stored
    int64_t cost = 0;     // chips taken (0 for a free spin)
    int64_t win = 0;      // chips paid
    int64_t expGain = 0;
};

struct SpinSettlement {
    bool found = false;  // the player exists
    bool shortOfChips = false;
    int64_t chipsBefore = 0;  // balance before this spin's cost and payout
    int64_t chipsAfter = 0;
    SpinCharge charge;
};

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
    bool ok() const { return ok_; }
    // The store's clock: UTC seconds now.
    int64_t Now() const { return clock_(); }

    // Guest login by device id; a device whose player is bound to Facebook gets nullopt with
    // *facebookBound set, so the caller can ask for the Facebook login.
    std::optional<LoginOutcome> LoginGuest(const std::string& deviceId, bool* facebookBound);
    std::optional<LoginOutcome> LoginSocial(const std::string& fbId, const std::string& deviceId);

    std::optional<Player> Find(int64_t uid);
    // The player when uid names one and key equals its current session key.
    std::optional<Player> CheckSession(const std::string& uid, const std::string& key);

    // Applies a merged update line once per line id: chips += delta (held at 0), experience never
    // goes down, the extra configuration is replaced when given. text is the line as received.
    UpdateOutcome ApplyUpdateLine(int64_t uid, const UpdateLine& line, const std::string& text);

    // Holds the balance while decide(chips) runs: decide returns what the spin costs and pays;
    // the result is refused (shortOfChips) when the cost exceeds the balance.
    SpinSettlement SettleSpin(int64_t uid, const std::function<SpinCharge(int64_t chips)>& decide);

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
    bool SetVipPoints(int64_t uid, int points);
    bool SetProfile(int64_t uid, const std::string& nick, int picId, int age, const std::string& gender,
                    const std::string& mail);
    bool SetPushId(int64_t uid, const std::string& pushId);

    std::string MachineData(int64_t uid, const std::string& machine);
    bool SetMachineData(int64_t uid, const std::string& machine, const std::string& json);

    void AddUsageLine(int64_t uid, const std::string& line);
    void AddReport(int64_t uid, const std::string& kind, const std::string& data);
    int CountUsageLines(int64_t uid);
    int CountReports();

    std::vector<RankRow> TopByChips(int rows);
    std::vector<RankRow> TopByVipPoints(int rows);
    std::vector<RankRow> TopDailyWins(int rows);

  private:
    std::optional<Player> FindLocked(int64_t uid);
    std::optional<LoginOutcome> StartSession(int64_t uid, bool isNew);
    std::string NewSessionKey();
    int64_t Today() const { return clock_() / 86400; }

    std::mutex mutex_;
    SqliteDb db_;
    Clock clock_;
    bool ok_ = false;
};

}  // namespace Devserver
