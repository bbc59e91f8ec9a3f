/*
 * Plays a fixed script of spins in place of a random engine, so that outcomes are known in
 * advance. The factory hands each spinner its own copy of the script and the limits; the spinner
 * steps through it in a circle and works out payouts from the bet. Free spins and the pot carry
 * over from spin to spin and pass through Persist and LoadPersist, but the place in the script
 * does not.
 */
#include "devserver/FixedSpinner.h"

#include <nlohmann/json.hpp>

#include "devserver/GameRules.h"
#include "devserver/GameTables.h"

namespace Devserver {
namespace {

class FixedSpinner : public MachineSpinner {
  public:
    FixedSpinner(const std::vector<ScriptedSpin>& script, BetLimits limits)
        : script_(script), limits_(limits) {}

    BetLimits Limits() const override { return limits_; }
    bool NextSpinIsFree() const override { return freeSpins_ > 0; }
    int FreeSpinsOwed() const override { return freeSpins_; }
    std::vector<std::vector<int>> RestingMatrix() const override {
        return {{1, 2, 3, 4, 5}, {6, 7, 8, 1, 2}, {3, 4, 5, 6, 7}};
    }
    int BigWinMultiple() const override { return Rules::kBigWinMultiple; }

    SpinOutcome Spin(const Zeph::Data::Bet& bet) override {
        // Wraps round at the end: with 3 entries the fourth spin plays the first again. The
        // factory keeps the script from being empty, which the modulo needs.
        const ScriptedSpin& s = script_[next_++ % script_.size()];
        SpinOutcome out;
        // The script has moved on by now, but free spins and pot stay as they were.
        if (s.noResult) return out;
        out.isFreeSpin = freeSpins_ > 0;
        // The spin being played is taken off before new ones are added: with 1 owed and 3 awarded,
        // 3 remain.
        if (out.isFreeSpin) --freeSpins_;
        freeSpins_ += s.freeSpinsAwarded;
        out.freeSpinRemaining = freeSpins_;
        out.matrix = RestingMatrix();
        out.lineWins.assign(static_cast<size_t>(bet.lines), 0);
        if (s.lineMultiple > 0) {
            out.matrix[1] = {1, 1, 1, 1, 1};
            out.lineWins[0] = PackLineWin(s.lineMultiple, 4, 0);
            // Only the first line wins: a multiple of 5 at 10 per line pays 50, however many lines
            // are bet.
            out.totalLinePayout = s.lineMultiple * bet.perLine;
        }
        // The spin's own chips go in before the pot is paid. A pot of 100 with 50 added and 20
        // bonus chips pays 170, and the pot restarts at 0.
        pot_ += s.potChips;
        const int64_t bonusChips = s.bonusChips + (s.paysPot ? pot_ : 0);
        if (s.paysPot) pot_ = 0;
        if (bonusChips > 0) {
            BonusOutcome bonus;
            bonus.name = "token";
            bonus.resultType = "TOKEN";
            bonus.resultId = 2;
            bonus.totalPayout = bonusChips;
            out.bonusResults.push_back(bonus);
            out.totalMiniGamePayout = bonusChips;
        }
        return out;
    }

    void LoadPersist(const std::string& json) override {
        const auto persist = nlohmann::json::parse(json, nullptr, false);
        // Reset first, so that unreadable state or a missing key leaves 0 and not the values held
        // before.
        freeSpins_ = 0;
        pot_ = 0;
        if (!persist.is_object()) return;
        if (const auto v = persist.find("freeSpins"); v != persist.end() && v->is_number_integer())
            freeSpins_ = std::max(0, v->get<int>());
        if (const auto v = persist.find("pot"); v != persist.end() && v->is_number_integer())
            pot_ = std::max<int64_t>(0, v->get<int64_t>());
    }
    std::string Persist() const override {
        auto persist = nlohmann::json::object();
        // Zero values are left out; LoadPersist reads a missing key as 0, so nothing is lost.
        if (freeSpins_ > 0) persist["freeSpins"] = freeSpins_;
        if (pot_ > 0) persist["pot"] = pot_;
        return persist.dump();
    }

  private:
    std::vector<ScriptedSpin> script_;
    BetLimits limits_;
    size_t next_ = 0;
    int freeSpins_ = 0;
    int64_t pot_ = 0;
};

}  // namespace

// An empty script becomes a single default spin, so every spinner has an entry to play.
FixedSpinnerFactory::FixedSpinnerFactory(std::vector<ScriptedSpin> script, BetLimits limits)
    : script_(script.empty() ? std::vector<ScriptedSpin>{ScriptedSpin{}} : std::move(script)),
      limits_(limits) {}

std::unique_ptr<MachineSpinner> FixedSpinnerFactory::Open(const std::string& machineId) {
    if (!FindMachine(machineId)) return nullptr;
    return std::make_unique<FixedSpinner>(script_, limits_);
}

// Each known machine gets the same terms, with the limits given to the factory; no data file is
// read.
std::optional<MachineTerms> FixedSpinnerFactory::Terms(const std::string& machineId) {
    if (!FindMachine(machineId)) return std::nullopt;
    return MachineTerms{1, 1, limits_};
}

}  // namespace Devserver
