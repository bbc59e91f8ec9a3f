#pragma once
// The engine of each machine: its id, and the few rules in which it differs from the base engine
// (own free-spin reels or not, bonus symbols bound to pay lines, matrix height, free-spin payout).
#include <array>
#include <string>

#include "slotmath/data/SlotGameName.h"
#include "slotmath/engine/SlotEngine.h"

namespace Zeph::Data {

// Bonus symbols count on pay lines when the machine's "wheel" block says so.
class RuzavEzirudSlotEngine : public SlotEngine {
  public:
    RuzavEzirudSlotEngine() : SlotEngine("s1") {}
    std::string MachineName() const override { return "RuzavEzirud"; }
    std::string Version() const override { return "1"; }
    bool BonusOnActivePayLine() const override;
};

class LuckyVegasSlotEngine : public SlotEngine {
  public:
    LuckyVegasSlotEngine() : SlotEngine("s2") {}
    std::string MachineName() const override { return "LuckyVegas"; }
    std::string Version() const override { return "1"; }
    bool HasFreeReel() const override { return false; }
};

class PirateSlotEngine : public SlotEngine {
  public:
    PirateSlotEngine() : SlotEngine("s3") {}
    std::string MachineName() const override { return "Pirate"; }
    std::string Version() const override { return "2"; }
};

// Free spins pay double: the line payout and the total (bonus chips included), not the multiple.
class CandyMagicSlotEngine : public SlotEngine {
  public:
    CandyMagicSlotEngine() : SlotEngine("s4") {}
    std::string MachineName() const override { return "CandyMagic"; }
    std::string Version() const override { return "1"; }
    void CalculatePayout(ISpinResult& result) override;
};

class ForestAdventureSlotEngine : public SlotEngine {
  public:
    ForestAdventureSlotEngine() : SlotEngine("s5") {}
    std::string MachineName() const override { return "ForestAdventure"; }
    std::string Version() const override { return "1"; }
    bool HasFreeReel() const override { return false; }
};

class Classic7SlotEngine : public SlotEngine {
  public:
    Classic7SlotEngine() : SlotEngine("s6") {}
    std::string MachineName() const override { return "Classic7"; }
    std::string Version() const override { return "1"; }
    bool HasFreeReel() const override { return false; }
    bool BonusOnActivePayLine() const override;
};

// The machines whose window is a diamond: five reels of 3, 4, 5, 4 and 3 rows in a 5-row matrix,
// each reel's rows counted from the top of the matrix, the cells below them 0. Pay lines name rows
// of each reel's own.
class DiamondSlotEngine : public SlotEngine {
  public:
    static constexpr std::int32_t ROWS = 5;
    static constexpr std::array<std::int32_t, DEFAULT_COLS> REEL_ROWS{3, 4, 5, 4, 3};
    using SlotEngine::Initialize;
    bool Initialize(std::shared_ptr<ConfigData> config) override;

  protected:
    explicit DiamondSlotEngine(std::string id) : SlotEngine(std::move(id)) {}
};

class ZerirevSlotEngine : public DiamondSlotEngine {
  public:
    ZerirevSlotEngine() : DiamondSlotEngine("s8") {}
    std::string MachineName() const override { return "Zerirev"; }
    std::string Version() const override { return "1"; }
};

class MythsOfGreeceSlotEngine : public SlotEngine {
  public:
    MythsOfGreeceSlotEngine() : SlotEngine("s7") {}
    std::string MachineName() const override { return "MythsOfGreece"; }
    std::string Version() const override { return "1"; }
    bool BonusOnActivePayLine() const override;
};

// The one machine with four rows.
class IceFireSlotEngine : public SlotEngine {
  public:
    static constexpr std::int32_t ROWS = 4;
    IceFireSlotEngine() : SlotEngine("s10") {}
    std::string MachineName() const override { return "IceFire"; }
    std::string Version() const override { return "1"; }
    using SlotEngine::Initialize;
    bool Initialize(std::shared_ptr<ConfigData> config) override;
    void ProcessMiniGame(ISpinResult&) override {}
    bool ProcessPrizePot(ISpinResult&) override { return false; }
};

class WitchSlotEngine : public DiamondSlotEngine {
  public:
    WitchSlotEngine() : DiamondSlotEngine("s9") {}
    std::string MachineName() const override { return "WitchSlotEngine"; }
    std::string Version() const override { return "1"; }
};

// A new, uninitialised engine of the machine a name stands for; nullptr for a name without an
// engine. GameManager::GetSlotEngine is the cached way; this one serves tools that need their own.
std::shared_ptr<SlotEngine> MakeSlotEngine(SlotGameName name);

}  // namespace Zeph::Data
