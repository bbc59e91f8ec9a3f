#pragma once
// A machine's local model: loads its configuration, builds the weighted reel sets for normal and
// free spins, answers its pay lines, bets and auto-spin counts by level, win thresholds and present
// spins, and spins it locally (draw, line evaluation, free and present spins, payouts).
//
// Live spins come from the server; the local spin serves the spin simulator and the tests. A local
// result shares the engine's matrix and line wins, which the next spin overwrites.
// Not thread-safe: one engine, one thread.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "slotmath/activity/ActivityEngine.h"
#include "slotmath/config/ConfigData.h"
#include "slotmath/data/DataManager.h"
#include "slotmath/engine/CorvaneSlotLinePlay.h"
#include "slotmath/engine/ISlotEngine.h"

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
    virtual const ConfigDataWins& Wins() const;
    virtual std::int32_t ShareBigWin() const;
    // Credits the chips of a delayed trusted bonus result of the current local spin.
    virtual bool PlusMyTokens(std::int32_t spinNumber, std::int32_t detaTokens);

    const IntListList& Paylines() const;
    std::int32_t PresentSpin();
    std::int64_t MyTokens() const;
    void ResetSlotLineData();
    void ResetLevelData();

    bool IsInitialized() const { return _pslpGame != nullptr && _matrix != nullptr; }
    std::int32_t SpinNumber() const { return _spinNumber; }
    std::int32_t FreeSpinsRemaining() const { return _freeSpinsRemaining; }
    std::int32_t MaxMultiple() const { return _maxMul; }
    std::int32_t MatrixRows() const { return _matrixRow; }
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
    bool _calcPayoutLine = false;
    bool _debugMode = false;
    std::int32_t _maxMul = DEFAULT_MAX_MULTIPLE;
};

}  // namespace Zeph::Data
