#pragma once
// The result dialog of the physics wheel: hidden until the wheel ends its spin, then it slides
// to `moveToY` and shows the win ("#,##0") and "line:" + bet per line + " x " + multiple. Its
// direct children "backMainGameBtn" and "continueWheelGameBtn" lead back to the machine or to
// the next wheel turn. A continue is offered only for a turn the server decided (the record's
// ListData holds the multiples of the turns still to play); without one the button is hidden, so
// nothing is ever shown or counted that the server did not pay.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"
#include "platform/events/Messenger.h"
#include "slotmath/result/IMiniGameResult.h"

namespace UI {
class UILabel;
}

namespace Zeph::MiniGame {

class WheelGameResult : public Engine::Component {
  public:
    UI::UILabel* _winInfoLabel = nullptr;
    UI::UILabel* _winResultLable = nullptr;
    float duration = 2;
    float delay = 0.5f;
    float moveToY = 288;
    Engine::JsonValue animCurve;

    std::int32_t _multiple = 0;
    std::int32_t _betPerLine = 0;
    std::function<void()> _callback;
    Engine::Vector3 oldPos{};
    Engine::Vector3 moveTo{};

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnEndSpinWheel(std::shared_ptr<Data::IMiniGameResult> result, std::function<void()> next);
    void OnBackMainGameClick();
    void OnContinueWheelGameClick();
    // A spin's result is shown and waits for the player.
    bool Showing() const { return result_ != nullptr; }

    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    static const Engine::FieldTable& Fields();

  private:
    Engine::Routine Slide(Engine::Vector3 to, bool hideAtEnd);
    Engine::Routine HideNextFrame();
    Events::ListenerId listener_ = 0;
    bool woke_ = false;
    std::shared_ptr<Data::IMiniGameResult> result_;
};

class S10WheelGameResult : public WheelGameResult {};

}  // namespace Zeph::MiniGame
