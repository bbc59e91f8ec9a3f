#pragma once
// The badge of chat lines waiting in the public-chat queue, refreshed once a second.
#include <cstdint>
#include <string>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Ref.h"
#include "platform/ui/UILabel.h"

namespace Zeph::Net {

class ChatMessageCount : public Engine::Component {
  public:
    static constexpr std::int32_t TIME_INTERVAL = 1;

    // The number's label; its parent object is the badge. From settings: "countLabel", a child
    // path from this object.
    Engine::Ref<UI::UILabel> _countLabel;
    std::int32_t _msgCount = 0;
    float _startTime = 0;

    static const Engine::FieldTable& Fields();
    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    void Awake() override;
    void Update() override;

  private:
    std::string countLabelPath_;
};
REGISTER_COMPONENT(ChatMessageCount);

}  // namespace Zeph::Net
