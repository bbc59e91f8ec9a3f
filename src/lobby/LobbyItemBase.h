#pragma once
// The base of every lobby tile: its LobbyItemType, set by each tile when it wakes.
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"

class LobbyItemBase : public Engine::Component {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
    std::int32_t type() const { return type_; }
    void SetType(std::int32_t type) { type_ = type; }

    void Awake() override { OnTileAwake(); }

  protected:
    // Sets the tile's type, its first status and finds its widgets; the base is type 0.
    virtual void OnTileAwake() { type_ = 0; }

  private:
    std::int32_t type_ = 0;
};
