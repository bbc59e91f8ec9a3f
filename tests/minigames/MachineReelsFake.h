#pragma once
// A machine screen for the machines' bonus games: five reels of tiles that keep a tile type, the
// tile template, the play area, pay-line point lists and a result matrix; it records what the
// games call on the screen.
#include <cstdint>
#include <memory>
#include <vector>

#include "minigames/framework/MachineScreen.h"
#include "minigames/reels/MachineReels.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"

namespace TestSupport {

struct FakeTile : Engine::Component {
    std::int32_t type = 0;
    int visibleCalls = 0;
    float choiceSeconds = 0;
};
REGISTER_COMPONENT(FakeTile);

class FakeMachine : public Zeph::MiniGame::IMachineScreen, public Zeph::MiniGame::IMachineReels {
  public:
    // Reel r gets `tilesPerReel` tiles at world (100 r, 50 p, 0), each with a child "Shape".
    explicit FakeMachine(std::int32_t tilesPerReel);

    // --- IMachineScreen
    void DisEnableBottomBts() override { ++bottomHidden; }
    void EnableBottomBts() override {}
    void SetFreePlay(std::int32_t n) override { setFreePlay.push_back(n); }
    void OnFreePlay(std::int32_t n) override { onFreePlay.push_back(n); }
    std::shared_ptr<Zeph::Data::SymbolMatrix> ResultMatrix() const override { return matrix; }

    // --- IMachineReels
    Engine::GameObject* Tile(std::int32_t reel, std::int32_t position) const override;
    std::int32_t GetTileType(Engine::GameObject* tile) const override;
    void SetTileType(Engine::GameObject* tile, std::int32_t type) override;
    void SetVisible(Engine::GameObject* tile) override;
    void ShowChoice(Engine::GameObject* tile, float seconds) override;
    const Engine::GameObject* ReelItemPrefab() const override { return prefab; }
    Engine::GameObject* GameRoot() const override { return gameRoot; }
    const std::vector<std::vector<Engine::Vector3>>& ListLineData() const override { return lines; }

    void Set(std::int32_t reel, std::int32_t position, std::int32_t type);
    std::int32_t TypeAt(std::int32_t reel, std::int32_t position) const;

    std::vector<std::vector<Engine::GameObject*>> reels;
    Engine::GameObject* prefab = nullptr;
    Engine::GameObject* gameRoot = nullptr;
    std::vector<std::vector<Engine::Vector3>> lines;
    std::shared_ptr<Zeph::Data::SymbolMatrix> matrix;

    int bottomHidden = 0;
    std::vector<std::int32_t> setFreePlay, onFreePlay;
};

// Holds a machine data record whose persistData is `json` (as the table protocol does).
void HoldPersistData(const std::string& json);

}  // namespace TestSupport
