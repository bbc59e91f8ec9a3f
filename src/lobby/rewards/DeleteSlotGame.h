#pragma once
// The confirmation to delete a downloaded machine; the tile that opens it sets the machine and
// what to do once the files are gone (show its download badge again).
#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"

class DeleteSlotGame : public Engine::Component {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
    static constexpr const char* kTemplate = "Prefabs/delSlotUI";
    static constexpr float kCloseDelay = 0.5f;

    std::string _slotName;
    std::string _slotId;
    std::int32_t _ver = 0;
    // The tile's badge (LobbyItemSlot.SetDownloadFlagState with true).
    std::function<void()> onDeleted;

    // Creates the dialog under the UI root for a downloaded machine; null without a UI root.
    static DeleteSlotGame* Open(std::string slotName, std::string slotId, std::int32_t ver,
                                std::function<void()> onDeleted);
    void Awake() override;
    void Start() override;
    void OnDeleteSlotGame();
    void OnClose();
};
REGISTER_COMPONENT(DeleteSlotGame);
