/*
 * Builds a machine's reel sets from its configuration and plays local spins on them, from the draw
 * to the credited win. Initialize has to succeed before Spin does anything; Spin then settles the
 * bet, draws through CorvaneSpin, runs the bonus step, and works out the payout and the prize pot.
 * The matrix and line wins are single arrays that the engine lends to its results, so each spin
 * overwrites what the previous result shows. Free spins won in CalculatePayout are kept in the
 * engine and used up by later Spin calls. The other methods answer level-dependent bets, win
 * thresholds and grants from the configuration and the data facade.
 */
#include "slotmath/engine/SlotEngine.h"

#include <algorithm>
#include <limits>
#include <typeinfo>

#include "platform/engine/Log.h"
#include "slotmath/config/ConfigDataTag.h"
#include "slotmath/result/SpinResult.h"

namespace Zeph::Data {
namespace {

// Static, because PayoutTable and Paylines return references that must outlive the call.
const IntListList& EmptyLists() {
    static const IntListList empty;
    return empty;
}

const std::string& MaxMultipleKey() {
    static const std::string key(ConfigDataTag::L_max_Multiple);
    return key;
}

const std::string& NewUserKey() {
    static const std::string key(ConfigDataTag::NEWUSERFREECOUNT);
    return key;
}

const std::string& StockKey() {
    static const std::string key(ConfigDataTag::PRESENTUSERFREECOUNT);
    return key;
}

const std::string& SpinCreditComment() {
    static const std::string comment("slot spin");
    return comment;
}

// Column c of a level row, or fallback when the row is missing or shorter.
std::int64_t LevelColumn(const std::optional<LevelRow>& row, std::size_t c, std::int64_t fallback) {
    // Columns count from 0: a row of seven entries answers column 6, but column 7 gives the
    // fallback.
    return row && row->size() > c ? (*row)[c] : fallback;
}

constexpr std::size_t kMaxBetColumn = 6;
constexpr std::size_t kMaxAutoColumn = 7;
// A debug-mode grant of present spins in test mode.
constexpr std::int32_t kTestModeGrant = 5;

}  // namespace

SlotEngine::SlotEngine(std::string id) : _id(std::move(id)), _data(DataManager::Shared()) {}

const IntListList& SlotEngine::PayoutTable() const {
    // Also empty after a failed Initialize: the configuration is already replaced by then, but the
    // reel set is gone.
    return IsInitialized() ? _configData->_payTables : EmptyLists();
}

const IntListList& SlotEngine::Paylines() const {
    return IsInitialized() ? _configData->_payLines : EmptyLists();
}

bool SlotEngine::Initialize() {
    // The call is virtual, so a machine that overrides the other overload still gets its own
    // preparation here.
    return Initialize(_data->getSlotData(_id));
}

bool SlotEngine::Initialize(std::shared_ptr<ConfigData> config) {
    // A null configuration leaves the engine as it was; the later failures leave it uninitialised.
    if (!config) return false;
    DataManager& data = *_data;
    _configData = std::move(config);
    _wins = _configData->_wins;
    // Set, like _configData, before the reel sets are built: a machine may answer
    // BonusOnActivePayLine through BonusRuleOfTrigger, which reads both.
    _debugMode = data.DebugMode();

    // Drops both reel sets and both arrays, so IsInitialized turns false and a failed second
    // Initialize cannot leave the previous machine playable.
    const auto fail = [this](const std::string& what) {
        Engine::Log::Error("machine " + _id + ": " + what);
        _pslpGame.reset();
        _pslpFreePlay.reset();
        _matrix.reset();
        _lineWins.reset();
        return false;
    };
    const auto reels = _configData->getReels();
    const auto payTable = _configData->getPayTables();
    const auto payLines = _configData->getPayLines();
    if (!reels) return fail("reels is empty");
    if (!payTable) return fail("payTable is empty");
    if (!payLines) return fail("payLines is empty");

    std::string error;
    // Both reel sets take the same generator, this one first. Where strips are shuffled, swapping
    // the two creations would change what a given seed produces.
    _pslpGame = CorvaneSlotLinePlay::Create(*reels, *payTable, *payLines, _configData->_dontShuffle,
                                            BonusOnActivePayLine(), CorvaneSlotLinePlay::DEFAULT_BONUS_MIN,
                                            _matrixRow, &error, *_random);
    if (!_pslpGame) return fail(error);
    if (_reelRows && !_pslpGame->SetReelRows(*_reelRows, &error)) return fail(error);
    if (HasFreeReel()) {
        const auto freeReels = _configData->getFreeReels();
        if (!freeReels) return fail("freeSpinReels is empty");
        _pslpFreePlay = CorvaneSlotLinePlay::Create(
            *freeReels, *payTable, *payLines, _configData->_dontShuffle, BonusOnActivePayLine(),
            CorvaneSlotLinePlay::DEFAULT_BONUS_MIN, _matrixRow, &error, *_random);
        if (!_pslpFreePlay) return fail("freeSpinReels: " + error);
        if (_reelRows && !_pslpFreePlay->SetReelRows(*_reelRows, &error))
            return fail("freeSpinReels: " + error);
    } else {
        // An alias rather than null, because CorvaneSpinOn dereferences the free-spin set without
        // a check.
        _pslpFreePlay = _pslpGame;
    }

    _betLimitMaxPaylines = static_cast<std::int32_t>(_configData->_payLines.size());
    // Starting from 0 makes an empty pay table give 0; rows {0, 5, 20} and {0, 50, 200} give 200.
    std::int32_t jackpot = 0;
    for (const auto& row : _configData->_payTables) {
        for (const std::int32_t v : row)
            jackpot = std::max(jackpot, v);
    }
    _wins._jackpot = jackpot;

    _matrix = std::make_shared<SymbolMatrix>(_matrixRow, _matrixCol);
    _lineWins = std::make_shared<LineWinArray>(static_cast<std::size_t>(_betLimitMaxPaylines), 0);
    _lineWinsEnd = 0;
    _checkDataLogic = data.GetCheckDataLogic();
    _activityEngine = std::make_unique<ActivityEngine>(_data);
    _activityEngine->Initialize(_checkDataLogic ? false : _debugMode);
    // Without a cap handed over, _maxMul keeps its value, DEFAULT_MAX_MULTIPLE on a new engine.
    if (const auto cap = data.GetInterSceneParamInt(MaxMultipleKey())) {
        // Below 1 every charge-free draw would be refused and redrawn for ever.
        _maxMul = std::max(*cap, 1);
    }
    return true;
}

std::array<std::int32_t, SlotEngine::DEFAULT_COLS> SlotEngine::ReelRows() const {
    if (_reelRows) return *_reelRows;
    std::array<std::int32_t, DEFAULT_COLS> rows{};
    rows.fill(_matrixRow);
    return rows;
}

bool SlotEngine::BonusRuleOfTrigger(std::string_view trigger) const {
    if (_debugMode || !_configData) return false;
    const ConfigDataMiniGame* block = _configData->getMiniGame(trigger);
    return block != nullptr && block->_mustOnActivePayLine;
}

void SlotEngine::SeedGenerator(std::uint64_t seed) {
    _ownRandom.SetSeed(seed);
    _random = &_ownRandom;
}

// The full wipe, arrays included. Results that share the arrays are zeroed with them; the null
// checks allow a call before Initialize.
void SlotEngine::ResetSlotLineData() {
    ResetSpinFlags();
    if (_lineWins) std::fill(_lineWins->begin(), _lineWins->end(), 0);
    _lineWinsEnd = 0;
    if (_matrix) _matrix->Fill(0);
}

// The spin's small steps are inline: the library is built position-independent, where the
// compiler inlines no other function of external linkage into its callers.
inline void SlotEngine::ResetSpinFlags() {
    _hasDelayTokenTrustC = false;
    _cw = false;
    _calcPayoutLine = false;
}

std::unique_ptr<ISpinResult> SlotEngine::Spin(std::int32_t betUnit, std::int32_t betLines, bool freeSpin) {
    if (!IsInitialized()) return nullptr;
    // The zeros are placeholders; Spin resets the record with the real spin number and bet.
    auto result = std::make_unique<SpinResult>(0, 0, 0);
    Spin(betUnit, betLines, freeSpin, *result);
    return result;
}

bool SlotEngine::Spin(std::int32_t betUnit, std::int32_t betLines, bool freeSpin, SpinResult& result) {
    if (!IsInitialized()) return false;
    // Asking for a free spin when none is owed plays a paid spin at the caller's bet. With one
    // owed, the first request takes it and a second is treated as paid.
    if (freeSpin && _freeSpinsRemaining > 0) {
        // A free spin replays the bet of the last paid spin.
        _isFreeSpin = true;
        --_freeSpinsRemaining;
    } else {
        _isFreeSpin = false;
        // With 20 pay lines, a request for 50 becomes 20 and one for -3 becomes 0.
        _betPaylines = std::clamp(betLines, 0, _betLimitMaxPaylines);
        _betUnit = betUnit;
    }
    ResetSpinFlags();
    ++_spinNumber;

    result.Reset(_spinNumber, _betUnit, _betPaylines);
    // Shared, not copied: a result of the local engine reads the engine's arrays.
    if (result.Matrix() != _matrix) result.Matrix(_matrix);
    // A reused record normally holds these arrays already; after another Initialize they are new
    // objects and must be handed over again.
    if (result.LineWins() != _lineWins) result.LineWins(_lineWins);
    result.FreeSpin(_isFreeSpin);
    result.FreeSpinRemaining(_freeSpinsRemaining);
    if (_isFreeSpin) {
        result.PayToken(0);
    } else if (_activityEngine) {
        // Must run before the draw, because CorvaneSpin looks at PayToken to decide whether the
        // draw stands or falls under the cap.
        _activityEngine->ProcessPaidSpin(result);
    }

    CorvaneSpin(result);
    // Only the line play writes the kept line wins; past its end they are all 0.
    result.LineWinsEnd(_lineWinsEnd);
    result.KnownLineTotal(_lineTotal);
    if (_debugMode) {
        DebugMiniGame(result);
    } else {
        ProcessMiniGame(result);
    }
    // Follows the bonus step, so what that step wrote into the record is there when the totals are
    // worked out.
    CalculatePayout(result);
    ProcessPrizePot(result);
    if (!_checkDataLogic && !_debugMode) {
        // The bet is the caller's to charge; the engine credits only the win.
        _data->ModifyUserChip(result.TotalPayout(), SpinCreditComment());
    }
    return true;
}

inline void SlotEngine::DrawAndEvaluate(const CorvaneSlotLinePlay& play, std::int32_t betLines,
                                        std::int32_t& scatters, std::int32_t& bonuses,
                                        std::int32_t& bonusLine) {
    // _lineWinsEnd goes in as the extent of the last draw's wins, which the play clears, and comes
    // out as this draw's. It must therefore stay paired with _lineWins, across redraws too.
    play.SpinKeptWins(*_random, betLines, *_matrix, *_lineWins, _lineWinsEnd, scatters, bonuses, bonusLine,
                      _lineTotal);
}

void SlotEngine::CorvaneSpin(ISpinResult& result) {
    // The engine's own record is final: its fields are then read and written without a call.
    if (typeid(result) == typeid(SpinResult)) {
        CorvaneSpinOn(static_cast<SpinResult&>(result));
    } else {
        CorvaneSpinOn(result);
    }
}

// Free spins are tested first because their PayToken is 0 as well; otherwise they would draw from
// the normal reels under the cap.
template <class Result>
void SlotEngine::CorvaneSpinOn(Result& result) {
    std::int32_t scatters = 0;
    std::int32_t bonuses = 0;
    std::int32_t bonusLine = 0;
    if (result.FreeSpin()) {
        DrawAndEvaluate(*_pslpFreePlay, result.BetLines(), scatters, bonuses, bonusLine);
    } else if (result.PayToken() > 0) {
        // A paid spin stands as drawn.
        DrawAndEvaluate(*_pslpGame, result.BetLines(), scatters, bonuses, bonusLine);
    } else {
        DrawUnderCap(result, scatters, bonuses, bonusLine);
    }
    // Needed even after DrawUnderCap, which fills these fields only for draws below the cap; a
    // draw that stands for another reason gets its counts here.
    result.Scatter(scatters);
    result.Bonus(bonuses);
    result.BonusPayout(bonusLine);
}

void SlotEngine::DrawUnderCap(ISpinResult& result, std::int32_t& scatters, std::int32_t& bonuses,
                              std::int32_t& bonusLine) {
    for (std::int32_t draw = 0;; ++draw) {
        DrawAndEvaluate(*_pslpGame, result.BetLines(), scatters, bonuses, bonusLine);
        // A bonus game that refused the draw may have made the spin a paid one: it stands as drawn.
        if (result.PayToken() > 0) break;
        // Strictly below: with a cap of 100, totals of 140 and 100 are redrawn, and 35 goes on to
        // TryMiniGame. The counts are stored first so that the bonus game can read them from the
        // record.
        if (result.TryGetTotalLines() < _maxMul) {
            result.Scatter(scatters);
            result.Bonus(bonuses);
            result.BonusPayout(bonusLine);
            if (TryMiniGame(result)) break;
        }
        // draw counts from 0, so this gives up after exactly MAX_PRESENT_REDRAWS draws, and the
        // last one stands.
        if (draw + 1 >= MAX_PRESENT_REDRAWS) {
            Engine::Log::Warning("machine " + _id + ": no draw under the present-spin cap of " +
                                 std::to_string(_maxMul) + " after " + std::to_string(MAX_PRESENT_REDRAWS) +
                                 " draws");
            break;
        }
    }
}

// The base engine takes any draw; a machine that returns false here forces a redraw.
bool SlotEngine::TryMiniGame(ISpinResult&) {
    return true;
}
void SlotEngine::ProcessMiniGame(ISpinResult&) {}
void SlotEngine::DebugMiniGame(ISpinResult&) {}
bool SlotEngine::ProcessPrizePot(ISpinResult&) {
    return false;
}

void SlotEngine::CalculatePayout(ISpinResult& result) {
    if (typeid(result) == typeid(SpinResult)) {
        CalculatePayoutOn(static_cast<SpinResult&>(result));
    } else {
        CalculatePayoutOn(result);
    }
}

template <class Result>
void SlotEngine::CalculatePayoutOn(Result& result) {
    result.CalculatePayout();
    // Kept for PlusMyTokens, which refuses a delayed bonus when this spin's result did not set it.
    _hasDelayTokenTrustC = result.TrustC();
    if (result.FreeCount() > 0) {
        // Adds to what is still owed: 3 left and 10 won make 13. The sum is taken in 64 bits and
        // stops at the 32-bit maximum.
        _freeSpinsRemaining = static_cast<std::int32_t>(
            std::min<std::int64_t>(static_cast<std::int64_t>(_freeSpinsRemaining) + result.FreeCount(),
                                   std::numeric_limits<std::int32_t>::max()));
        // Replaces the count Spin wrote before the draw, which lacks the spins just won.
        result.FreeSpinRemaining(_freeSpinsRemaining);
    }
}

void SlotEngine::AddFreeSpins(std::int32_t count) {
    if (count <= 0) return;
    _freeSpinsRemaining = static_cast<std::int32_t>(std::min<std::int64_t>(
        static_cast<std::int64_t>(_freeSpinsRemaining) + count, std::numeric_limits<std::int32_t>::max()));
}

// Replaces the owed count instead of adding to it. Call it after Initialize: until then the line
// limit is 0 and the bet would be clamped to no lines.
void SlotEngine::ResumeFreeSpins(std::int32_t count, const Bet& bet) {
    _freeSpinsRemaining = std::max(0, count);
    _betUnit = std::max(0, bet.perLine);
    _betPaylines = std::clamp(bet.lines, 0, _betLimitMaxPaylines);
}

void SlotEngine::ResetLevelData() {
    DataManager& data = *_data;
    // Looked up from the player's current experience on each call, so AllowedBets and
    // AllowedAutoTimes follow a level change.
    _levelData = data.GetLevelData(data.GetUserExp());
    if (!_configData) {
        _betUnitsAllowed.clear();
        _autoTimesAllowed.clear();
        return;
    }
    // Without a level row the player is offered the machine's first bet and no auto-spin count.
    _betUnitsAllowed = _configData->getBetUnits(LevelColumn(_levelData, kMaxBetColumn, 0));
    _autoTimesAllowed = _configData->getAutos(LevelColumn(_levelData, kMaxAutoColumn, 0));
}

IntList SlotEngine::AllowedBets() {
    ResetLevelData();
    return _betUnitsAllowed;
}

IntList SlotEngine::AllowedAutoTimes() {
    ResetLevelData();
    return _autoTimesAllowed;
}

const ConfigDataWins& SlotEngine::Wins() const {
    static const ConfigDataWins defaults;
    return _configData ? _wins : defaults;
}

std::int32_t SlotEngine::ShareBigWin() const {
    return ConfigDataWinsExt::Instance().ShareBigWin();
}

bool SlotEngine::PlusMyTokens(std::int32_t spinNumber, std::int32_t detaTokens) {
    if (spinNumber != _spinNumber) return false;
    // The most one delayed bonus may bring, compared in 64 bits: with a jackpot of 200 and a bet
    // unit of 10, 2000 passes and 2001 is refused.
    if (static_cast<std::int64_t>(detaTokens) > static_cast<std::int64_t>(Wins()._jackpot) * _betUnit)
        return false;
    if (!_hasDelayTokenTrustC) return false;
    // In check or debug mode the answer is still true, but no chips move.
    if (!_checkDataLogic && !_debugMode) _data->ModifyUserChip(detaTokens, "delayed bonus");
    return true;
}

std::int32_t SlotEngine::PresentSpin() {
    return _activityEngine ? _activityEngine->PresentSpin() : 0;
}

std::int64_t SlotEngine::MyTokens() const {
    return _data->GetUserChip();
}

std::int32_t SlotEngine::BonusActivity(bool testMode) {
    DataManager& data = *_data;
    if (data.GetCheckDataLogic()) return 0;
    std::int32_t granted = 0;
    if (testMode && data.DebugMode()) {
        granted = kTestModeGrant;
    } else {
        const auto value = data.GetInterSceneParamInt(NewUserKey());
        if (!value) return 0;
        // Zero or a negative value is handed back as it is, with the parameter and the stock
        // untouched.
        if (*value <= 0) return *value;
        granted = *value;
    }
    // Cleared so that the same grant is not added again by the next call.
    data.ClearInterSceneParamInt(NewUserKey());
    const std::int64_t stock = data.GetGameDataLong(StockKey());
    std::int64_t total = granted;
    // A stock of 5 and a grant of 10 make 15; a negative stock counts as 0.
    if (stock > 0) total += stock;
    const auto stored =
        static_cast<std::int32_t>(std::min<std::int64_t>(total, std::numeric_limits<std::int32_t>::max()));
    data.SetGameDataLong(StockKey(), stored);
    return stored;
}

// Makes the engine uninitialised but keeps the configuration and the free spins owed; Initialize
// makes it playable again.
void SlotEngine::Destroy() {
    _pslpGame.reset();
    _pslpFreePlay.reset();
    _matrix.reset();
    _lineWins.reset();
    _lineWinsEnd = 0;
    _betLimitMaxPaylines = 0;
}

}  // namespace Zeph::Data
