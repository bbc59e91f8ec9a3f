#pragma once
// Where the table view sits: the machine screen's play area. The machine screen lives in a
// later layer, so it hands its play-area object here when it wakes; the table view puts its seat
// panels beside it, under the same parent. The last screen's object is kept until the next one
// wakes, and answers none once it is destroyed.
#include "platform/engine/GameObject.h"

namespace Zeph::Net {

class TableAnchor {
  public:
    // The play area of the machine screen that woke last (null when it has none).
    static void SetGameRoot(Engine::GameObject* gameRoot);
    static Engine::GameObject* GameRoot();
};

}  // namespace Zeph::Net
