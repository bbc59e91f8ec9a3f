#pragma once
// The present-spin badge on the spin button: how many free-of-charge spins are left.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "slotmath/activity/ActivityEngine.h"
#include "slotmath/result/ISpinResult.h"

namespace UI {
class UILabel;
class UISprite;
}  // namespace UI

namespace Zeph::Slot {

class ActivityProcessor : public Engine::Component {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
    void Awake() override;
    void OnDestroy() override;

    void OnSpinResult(std::shared_ptr<Data::ISpinResult> result, Data::ActivityType type, std::int32_t count);
    void OnSetPresentSpinState(bool state);

    // The badge's number, or -1 when none shows.
    std::int32_t BadgeNumber() const;

  private:
    void CreateBadge(std::int32_t count);
    void DestroyBadge();

    Engine::GameObject* _transPresentSpin = nullptr;
    UI::UILabel* _labelNumber = nullptr;
    std::int32_t number_ = -1;
    std::vector<std::uint64_t> listeners_;
};

REGISTER_COMPONENT(ActivityProcessor);

}  // namespace Zeph::Slot
