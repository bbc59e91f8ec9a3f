#pragma once
// A machine's local model: loads its configuration, builds the weighted reel sets for normal and
// free spins, answers its pay lines, bets and auto-spin counts by level, win thresholds and present
// spins, and spins it locally (draw, line evaluation, free and present spins, payouts).
//
// Live spins come from the server; the local spin serves the spin simulator, the local game server
// and the tests. A local result shares the engine's matrix and line wins, which the next spin
// overwrites.
//
// An engine draws from the process's shared generator (Random) until it is given a seed of its own;
// from then on everything a spin touches belongs to the engine (its generator, reel sets, matrix and
// line wins) or is only read (the configuration, the facade's bindings and modes), so seeded engines
// spin on separate threads at once. One engine is still used by one thread at a time.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "slotmath/activity/ActivityEngine.h"
#include "slotmath/config/ConfigData.h"
#include "slotmath/data/DataManager.h"
#include "slotmath/engine/CorvaneSlotLinePlay.h"
#include "slotmath/engine/ISlotEngine.h"
#include "slotmath/engine/Random.h"
#include "slotmath/result/Bet.h"
#include "slotmath/result/SpinResult.h"

namespace Zeph::Data {

class SlotEngine : public ISlotEngine {
  public:
    static constexpr std::int32_t DEFAULT_ROWS = 3;
    static constexpr std::int32_t DEFAULT_COLS = 5;
    // The data facade's own default cap, kept when no cap is handed over: a present spin is redrawn
    // until its total line multiple is below it, so it must stay at least 1.
    static constexpr std::int32_t DEFAULT_MAX_MULTIPLE = 100;
    // Draws of one charge-free spin before the cap gives way; only a machine that can never draw
    // under its cap gets that far, and it must not hang the caller.
    static constexpr std::int32_t MAX_PRESENT_REDRAWS = 100000;

    explicit SlotEngine(std::string id = {});
    ~SlotEngine() override = default;
    SlotEngine(const SlotEngine&) = delete;
    SlotEngine& operator=(const SlotEngine&) = delete;

    // ISlotEngine
    const IntListList& PayoutTable() const override;
    std::unique_ptr<ISpinResult> Spin(std::int32_t betUnit, std::int32_t betLines, bool freeSpin) override;
    // The same spin into a record the caller keeps: the record is reset and filled in place, so a
    // spin allocates nothing once the record has been used. False, with the record untouched, when
    // the engine is not initialised.
    bool Spin(std::int32_t betUnit, std::int32_t betLines, bool freeSpin, SpinResult& result);
    bool Spin(const Bet& bet, bool freeSpin, SpinResult& result) {
        return Spin(bet.perLine, bet.lines, freeSpin, result);
    }
    std::int32_t MaxPayLines() const override { return _betLimitMaxPaylines; }
    void Destroy() override;

    virtual std::string MachineName() const { return "base engine"; }
    virtual std::string Version() const { return "0"; }
    // Whether bonus symbols count only as runs on a bet pay line (else anywhere in the matrix).
    virtual bool BonusOnActivePayLine() const { return false; }
    // Whether the machine has a free-spin reel set of its own.
    virtual bool HasFreeReel() const { return true; }
    // Loads the configuration of Id() through the data facade and prepares the engine.
    virtual bool Initialize();
    // Prepares the engine from a configuration already at hand (Initialize's second half). False,
    // with the machine and the field logged, when the configuration cannot be played.
    virtual bool Initialize(std::shared_ptr<ConfigData> config);
    // Moves a new player's granted present spins into the stock; answers the new stock.
    virtual std::int32_t BonusActivity(bool testMode);
    virtual void CorvaneSpin(ISpinResult& result);
    virtual bool TryMiniGame(ISpinResult& result);
    virtual void ProcessMiniGame(ISpinResult& result);
    virtual void DebugMiniGame(ISpinResult& result);
    virtual bool ProcessPrizePot(ISpinResult& result);
    virtual void CalculatePayout(ISpinResult& result);
    virtual IntList AllowedBets();
    virtual IntList AllowedAutoTimes();
    virtual const std::string& Id() const { return _id; }
    // The machine's win thresholds, with the jackpot threshold (the largest pay-table entry) worked
    // out at initialisation; the configuration itself is left as loaded, since engines share it.
    virtual const ConfigDataWins& Wins() const;
    virtual std::int32_t ShareBigWin() const;
    // Credits the chips of a delayed trusted bonus result of the current local spin.
    virtual bool PlusMyTokens(std::int32_t spinNumber, std::int32_t detaTokens);

    // From now on the engine draws from a generator of its own, seeded so. Call it before
    // Initialize, which shuffles the strips with the engine's generator.
    void SeedGenerator(std::uint64_t seed);
    // From now on the engine reads and writes player values through this facade instead of the
    // context's (a tool's own records, never the player's). Call it before Initialize.
    void UseDataFacade(std::shared_ptr<DataManager> data) {
        if (data) _data = std::move(data);
    }
    // The generator the engine draws from: its own once seeded, else the shared one.
    RandomGenerator& Generator() { return *_random; }

    const IntListList& Paylines() const;
    std::int32_t PresentSpin();
    std::int64_t MyTokens() const;
    void ResetSlotLineData();
    void ResetLevelData();

    bool IsInitialized() const { return _pslpGame != nullptr && _matrix != nullptr; }
    std::int32_t SpinNumber() const { return _spinNumber; }
    std::int32_t FreeSpinsRemaining() const { return _freeSpinsRemaining; }
    // Free spins owed from outside the local draw (a server's scatter rule); saturates.
    void AddFreeSpins(std::int32_t count);
    // Owed free spins taken up again at the bet they were won with (a player back at the machine).
    void ResumeFreeSpins(std::int32_t count, const Bet& bet);
    // The bet of the last paid spin, which free spins replay.
    Bet PaidBet() const { return {.lines = _betPaylines, .perLine = _betUnit}; }
    std::int32_t MaxMultiple() const { return _maxMul; }
    std::int32_t MatrixRows() const { return _matrixRow; }
    // The rows each reel shows, from the top of the matrix; cells below a reel's rows hold 0.
    std::array<std::int32_t, DEFAULT_COLS> ReelRows() const;
    const std::shared_ptr<ConfigData>& Config() const { return _configData; }
    const CorvaneSlotLinePlay* GamePlay() const { return _pslpGame.get(); }
    const CorvaneSlotLinePlay* FreePlay() const { return _pslpFreePlay.get(); }
    ActivityEngine* Activity() { return _activityEngine.get(); }

  protected:
    // For machines whose bonus rule follows a trigger block: that block's flag, false in debug mode
    // or when the machine has no such block (bonus symbols then count anywhere).
    bool BonusRuleOfTrigger(std::string_view trigger) const;

    std::int32_t _betPaylines = 0;
    std::int32_t _betUnit = 0;
    std::string _id;
    // The facade of the context the engine was made in, kept so a spin never looks it up.
    std::shared_ptr<DataManager> _data;
    std::shared_ptr<ConfigData> _configData;
    std::shared_ptr<LineWinArray> _lineWins;
    std::shared_ptr<SymbolMatrix> _matrix;
    IntList _betUnitsAllowed;
    IntList _autoTimesAllowed;
    std::int32_t _betLimitMaxPaylines = 0;
    std::int32_t _spinNumber = 0;
    bool _hasDelayTokenTrustC = false;
    bool _isFreeSpin = false;
    std::int32_t _freeSpinsRemaining = 0;
    std::shared_ptr<CorvaneSlotLinePlay> _pslpGame;
    std::shared_ptr<CorvaneSlotLinePlay> _pslpFreePlay;
    bool _cw = false;
    std::optional<LevelRow> _levelData;
    std::unique_ptr<ActivityEngine> _activityEngine;
    bool _checkDataLogic = false;
    std::int32_t _matrixRow = DEFAULT_ROWS;
    std::int32_t _matrixCol = DEFAULT_COLS;
    // Set by a machine whose reels show different numbers of rows; else every reel shows _matrixRow.
    std::optional<std::array<std::int32_t, DEFAULT_COLS>> _reelRows;
    bool _calcPayoutLine = false;
    bool _debugMode = false;
    std::int32_t _maxMul = DEFAULT_MAX_MULTIPLE;

  private:
    // ResetSlotLineData as a spin needs it: the draw writes every matrix cell and the reel set clears
    // the line wins the last spin won, so neither array is walked here.
    void ResetSpinFlags();
    // CorvaneSpin and CalculatePayout on a record of a type known here or through the interface.
    template <class Result>
    void CorvaneSpinOn(Result& result);
    template <class Result>
    void CalculatePayoutOn(Result& result);
    // The draw of a charge-free spin: redrawn until its total line multiple is under the cap and
    // the machine takes its bonus games (or a bounded number of draws has failed).
    void DrawUnderCap(ISpinResult& result, std::int32_t& scatters, std::int32_t& bonuses,
                      std::int32_t& bonusLine);
    void DrawAndEvaluate(const CorvaneSlotLinePlay& play, std::int32_t betLines, std::int32_t& scatters,
                         std::int32_t& bonuses, std::int32_t& bonusLine);

    RandomGenerator _ownRandom;
    RandomGenerator* _random = &Random::Shared();
    ConfigDataWins _wins;
    // One past the last line win that may be non-zero; every entry from here up is 0.
    std::int32_t _lineWinsEnd = 0;
    // The last draw's sum of line multiples; negative when the reel set did not work it out.
    std::int64_t _lineTotal = -1;
};

}  // namespace Zeph::Data
