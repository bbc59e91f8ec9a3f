#pragma once
// A developer component placed in a machine scene beside the slot screen: it finds where a reel
// tile lies in the effect camera's space, logs the positions involved, puts a copy of the tile
// there and flies it to a destination box with a scale pulse, the way a bonus symbol is carried
// to a bonus game. Its two buttons are drawn by the scene's debug GUI; the positions go to the
// log at error level (the developer log).
#include <cstdint>
#include <vector>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace DevTools {

class SlotItemPosTest : public Engine::Component {
  public:
    static constexpr const char* kIconItemPos = "Get Icon Item Pos";
    static constexpr const char* kDestPos = "Get Dest Pos";
    static constexpr std::int32_t kCopyType = 17;
    static constexpr float kFlightSeconds = 1;

    std::int32_t x = 0;  // the visible row, 0 at the top
    std::int32_t y = 0;  // the reel, 0 at the left

    Engine::Ref<Engine::GameObject> fxCamera, _renderCamera, _mainCamera, _projectRectGO, dest;
    Engine::Ref<Engine::GameObject> copy;  // the last tile copy made
    std::vector<Engine::Vector3> path;     // the last flight path

    void Awake() override;
    void Update() override;
    void GetIconItemPos();
    void GetDestPos() const;

    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    static const Engine::FieldTable& Fields();

  private:
    Engine::Routine Fly(Engine::Ref<Engine::GameObject> flying, Engine::Vector3 from);
    Engine::Vector3 DestinationPoint() const;
};

}  // namespace DevTools
