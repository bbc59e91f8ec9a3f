#pragma once
// The offer of a newly unlocked machine at a level-up: its picture, 5 s on screen, and a tap
// that takes the player there ("LoadNewSlotInGame").
#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"

namespace Engine {
class GameObject;
}
namespace UI {
class UISprite;
}

class ComePlayNewSlot : public Engine::Component {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
    static constexpr const char* kTemplate = "Prefabs/Newslots";
    static constexpr float kShowSeconds = 5.0f;
    static constexpr float kPlayCloseDelay = 0.5f;

    std::string SlotMachineId;
    std::int32_t UnlockLevel = 0;

    // "00" + the id without its leading "s" + "_x" ("s7" -> "007_x"); none for other ids.
    static std::optional<std::string> PictureOf(const std::string& slotId);

    // Creates the offer under the machine screen's object and shows it; null when the template
    // cannot be made.
    static ComePlayNewSlot* Open(Engine::GameObject* parent, std::string slotId, std::int32_t unlockLevel);
    void Awake() override;
    void Start() override;
    void Show();
    void OnPlayNewSlot();
    void OnClose();

  private:
    UI::UISprite* slotSprite_ = nullptr;
};
REGISTER_COMPONENT(ComePlayNewSlot);
