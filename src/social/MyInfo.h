#pragma once
// The player's button on a machine's bottom bar: it opens the player's details over the machine
// and lights the VIP badge once the player reaches a VIP level.
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Ref.h"

class MyInfo : public Engine::Component {
  public:
    static constexpr const char* kVipBadge = "l_vip";

    // The badge sprite, set in the template.
    Engine::ObjectRef _vipSprite;

    MyInfo();
    void Update() override;
    void MyInfoOnClick();
    std::int32_t vipLevel() const { return _vipLevel; }

    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    static const Engine::FieldTable& Fields();

  private:
    std::int32_t _vipLevel = 0;  // the last VIP level seen
};
REGISTER_COMPONENT(MyInfo);
