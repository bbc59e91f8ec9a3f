#pragma once
// One reel ("Reel01".."Reel05"): its tiles in position order, position 0 at the bottom, moved
// one cell per roll step. The machine screen reaches it by the messages "RollItems" and
// "UpAllItems" with a LineParam.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Ref.h"
#include "slot/screen/LineParam.h"

namespace Zeph::Slot {

class ReelItem;

class Reel : public Engine::Component {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
    int idx = 0;
    // Element e stands at position e.
    std::vector<Engine::Ref<ReelItem>> items;

    Reel();

    // One step: every tile one cell down, the bottom one wrapped to the top.
    void RollItems(LineParam param);
    // On the next frame, tiles below param.rollCount run their move of param.moveType.
    void UpAllItems(LineParam param);

    ReelItem* item(int position) const;

  private:
    Engine::Routine UpNextFrame(LineParam param);
};
REGISTER_COMPONENT(Reel);

}  // namespace Zeph::Slot
