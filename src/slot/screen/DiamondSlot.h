#pragma once
// The arena shared by the Zerirev and Witch screens: five reels of 3, 4, 5, 4 and 3 visible
// rows offset into a diamond, ten tiles a reel, wins shown by lighting cells (no pay lines). The
// screens differ in roll speed, the column replacement and the highlight.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/ui/Geometry.h"
#include "slot/screen/SlotBase.h"
#include "slotmath/engine/MachineEngines.h"

namespace Zeph::Slot {

class DiamondSlot : public SlotBase {
  public:
    static constexpr std::int32_t kTiles = 10;
    // The rows the server deals each reel, top-aligned in a 5-row matrix.
    static constexpr std::array<std::int32_t, 5> kRows = Data::DiamondSlotEngine::REEL_ROWS;
    static constexpr std::array<float, 5> kOffsets{1.0f, 0.5f, 0.0f, 0.5f, 1.0f};
    static constexpr float kCellX = 0.488f;
    static constexpr float kCellY = 0.276f;
    // Initial symbol ids, tile n (1 to 10) shows entry n less 1.
    static const std::int16_t reelsConfig[5][11][2];
    static constexpr std::int16_t SIGN_WILD = 19;
    static constexpr std::int16_t WILD = 12;
    // A tall wild picture covers this many cells, from its tile downwards.
    static constexpr std::int32_t kWildBlock = 4;

    DiamondSlot();

    void InitArena() override;
    void ResumeLineTilesColor() override;
    void DoRollOnNetWork() override;
    float getDrawLineDelayTime() override;
    Engine::Routine AnimationLineIcons() override;
    void ExitFreeSpinGame() override;
    const std::vector<std::vector<Engine::Vector3>>& ListLineData() const override { return _listLineData; }

    // What a tile shows (its type, the picture index) and its draw order; tiles 1 to 10.
    std::int16_t TileType(std::int32_t reel, std::int32_t tile) const;
    std::int32_t TileOrder(std::int32_t reel, std::int32_t tile) const;
    bool TileHidden(std::int32_t reel, std::int32_t tile) const;
    // Whether the last highlight lit (1) or darkened (0) a tile; -1 untouched.
    std::int32_t TileLit(std::int32_t reel, std::int32_t tile) const;
    // A reel's window in the reel's own space: its column, from the bottom of tile 3 to the top
    // of its top tile. Each reel clips its tiles to it, so the window reads as a diamond.
    static UI::Rect WindowRect(std::int32_t reel);

  protected:
    static std::int32_t TopTile(std::int32_t reel) { return kRows[static_cast<std::size_t>(reel)] + 2; }
    static void ClipToWindow(Engine::GameObject& reel, std::int32_t r);
    void SetTile(std::int32_t reel, std::int32_t tile, std::int16_t type, std::int32_t order);
    void HideTile(std::int32_t reel, std::int32_t tile, bool hidden);
    enum class Glow { NoFx, Choice2 };
    void Light(std::int32_t reel, std::int32_t tile, bool lit, Glow glow);
    // The matrix cell [row, reel], 0 outside the result.
    std::int16_t Cell(std::int32_t row, std::int32_t reel) const;
    // Marks the cells of the winning lines in _matrixLineData (-1 outside a reel's window).
    void MarkWinningCells(bool markWildColumn);

    // Roll figures of the screen.
    virtual double StepSeconds() const = 0;
    // The step count a reel starts with; 0 leaves the reel still.
    virtual std::int32_t FirstCount(std::int32_t reel, std::int32_t& running) const = 0;
    virtual void ReplaceIcon(std::int32_t reel, std::int32_t count) = 0;
    virtual void BeforeLastStep(std::int32_t reel);
    virtual Engine::Routine HighLightItems() = 0;

    std::array<std::array<std::int16_t, 5>, 5> _matrixLineData{};
    std::vector<std::vector<Engine::Vector3>> _listLineData;
    std::vector<Engine::GameObject*> _listFreeWildItem;

  private:
    struct TileState {
        std::int16_t type = 0;
        std::int32_t order = 2;
        bool hidden = false;
        std::int32_t lit = -1;
    };
    std::array<std::array<TileState, kTiles + 1>, 5> tiles_{};
};

}  // namespace Zeph::Slot
