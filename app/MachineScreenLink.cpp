#include "MachineScreenLink.h"

#include <memory>
#include <string>

#include "core/ui/DrawOrder.h"
#include "lobby/rewards/ComePlayNewSlot.h"
#include "lobby/rewards/RateDlg.h"
#include "lobby/rewards/RewardHooks.h"
#include "minigames/framework/MiniGameController.h"
#include "minigames/reels/MachineReels.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "presentation/flights/PayoutCoinsController.h"
#include "slot/effects/MoreBonusEffect.h"
#include "slot/reels/ReelItem.h"
#include "slot/screen/SlotBase.h"
#include "slot/screen/SlotServices.h"

namespace App {
namespace {

using Zeph::Slot::SlotBase;
constexpr std::int32_t kMiniShopPack = 4;

// Plays a batch through the scene's controller; a scene without one has no bonus games, so the
// batch is over at once.
class ControllerChain final : public Zeph::Slot::IMiniGameChain {
  public:
    void ProcessMiniGame(const Zeph::Data::MiniGameResultList& results, std::function<void()> done) override {
        if (auto* controller = Zeph::MiniGame::MiniGameController::Instance()) {
            controller->ProcessMiniGame(results, std::move(done));
        } else if (done) {
            done();
        }
    }
};

// The machine screen as the bonus games see it. The screen belongs to the scene and the
// controller holding this adapter to the same scene; every call still checks that the screen
// is the live one, so a game finishing during a scene change touches nothing.
class SlotScreenAdapter final : public Zeph::MiniGame::IMachineScreen, public Zeph::MiniGame::IMachineReels {
  public:
    explicit SlotScreenAdapter(SlotBase* screen) : screen_(screen) {}

    void DisEnableBottomBts() override {
        if (auto* s = Live()) s->DisEnableBottomBts();
    }
    void EnableBottomBts() override {
        if (auto* s = Live()) s->EnableBottomBts();
    }
    void SetFreePlay(std::int32_t freeCount) override {
        if (auto* s = Live()) s->SetFreePlay(freeCount);
    }
    void OnFreePlay(std::int32_t freeCount) override {
        if (auto* s = Live()) s->OnFreePlay(freeCount);
    }
    std::shared_ptr<Zeph::Data::SymbolMatrix> ResultMatrix() const override {
        const auto* s = Live();
        return s ? s->ResultMatrix() : nullptr;
    }

    Engine::GameObject* Tile(std::int32_t reel, std::int32_t position) const override {
        const auto* s = Live();
        // Tile names count from 01 at array position 0.
        return s ? s->Tile(reel, position + 1) : nullptr;
    }
    std::int32_t GetTileType(Engine::GameObject* tile) const override {
        const auto* item = ItemOf(tile);
        return item ? item->GetTileType() : -1;
    }
    void SetTileType(Engine::GameObject* tile, std::int32_t type) override {
        if (auto* item = ItemOf(tile)) item->SetTileType(type);
    }
    void SetVisible(Engine::GameObject* tile) override {
        if (auto* item = ItemOf(tile)) item->SetVisible();
    }
    void ShowChoice(Engine::GameObject* tile, float seconds) override {
        if (auto* item = ItemOf(tile)) item->ShowChoice(seconds, nullptr);
    }
    // One inactive tile of the screen's template and pictures under the play area, made when
    // first asked for: the games copy it for their own tiles.
    const Engine::GameObject* ReelItemPrefab() const override {
        auto* s = Live();
        if (!s) return nullptr;
        if (!prefab_ && s->GameRoot()) {
            prefab_ = s->NewTile(s->GameRoot());
            if (prefab_) prefab_->SetActive(false);
        }
        return prefab_;
    }
    Engine::GameObject* GameRoot() const override {
        const auto* s = Live();
        return s ? s->GameRoot() : nullptr;
    }
    const std::vector<std::vector<Engine::Vector3>>& ListLineData() const override {
        static const std::vector<std::vector<Engine::Vector3>> kNone;
        const auto* s = Live();
        return s ? s->ListLineData() : kNone;
    }

  private:
    SlotBase* Live() const { return SlotBase::Inst() == screen_ ? screen_ : nullptr; }
    static Zeph::Slot::ReelItem* ItemOf(Engine::GameObject* tile) {
        return tile ? tile->GetComponent<Zeph::Slot::ReelItem>() : nullptr;
    }

    SlotBase* screen_;
    mutable Engine::GameObject* prefab_ = nullptr;
};

Zeph::Data::ConfigDataWins CurrentWins() {
    const SlotBase* screen = SlotBase::Inst();
    return screen ? screen->Wins() : Zeph::Data::ConfigDataWins{};
}

void JoinScene() {
    SlotBase* screen = SlotBase::Inst();
    if (!screen) return;
    auto* controller = Zeph::MiniGame::MiniGameController::Instance();
    if (controller) controller->SetScreen(std::make_shared<SlotScreenAdapter>(screen));
    Engine::Log::Info("machine screen " + screen->machineId +
                      (controller ? " joined to its bonus games" : " has no bonus games"));
    for (Engine::GameObject* root : Engine::GameObject::Roots())
        for (auto* effect : root->GetComponentsInChildren<Zeph::Slot::MoreBonusEffect>(true))
            effect->SetWinsSource(CurrentWins);
}

}  // namespace

void WireMachineScreen() {
    Zeph::Slot::SetDefaultMiniGameChain(std::make_shared<ControllerChain>());
    // The mini shop offers its fifth pack when the cash does not cover a spin.
    Zeph::Slot::SetDefaultMiniShop([] {
        if (const auto& open = RewardHooks::Get().openMiniShop) open(kMiniShopPack, [] {});
    });
    Zeph::Slot::SetDefaultMachineOffer(
        [](Engine::GameObject* parent, const std::string& id, std::int32_t level) {
            if (!ComePlayNewSlot::Open(parent, id, level))
                Engine::Log::Warning("machine screen: cannot offer the new machine " + id);
        });
    // A jackpot or a mega win asks for a rating over the machine's play area.
    Zeph::Slot::SetDefaultRateDialog([](Engine::GameObject* parent) {
        if (parent) DrawOrder::RaiseTo(RateDlg::RateDialogPopup(false, parent), DrawOrder::kDialog);
    });
    MachineWinThresholds::Of()->current = CurrentWins;
    Engine::SceneManager::AddSceneLoadedListener([](const std::string&) { JoinScene(); });
}

}  // namespace App
