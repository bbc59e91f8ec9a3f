#pragma once
// The base of every lobby tile: its LobbyItemType, set by each tile when it wakes, and the
// screen that holds it (the tile's owner), through which a tap reaches the lobby.
#include <cstdint>
#include <string>
#include <type_traits>

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Ref.h"

// What a tile asks of the screen that holds it. The lobby hands itself to every tile it holds,
// so a tile never reaches for the lobby by name.
class ILobbyTileOwner {
  public:
    // The tiles are built again from the lobby data.
    virtual void UpdateLobby() = 0;
    // The machine is entered.
    virtual void TriggerGame(const std::string& slotMachineId) = 0;
    virtual void ShowOrHideFreeBonusOnline(bool show) = 0;
    // A line shown for `duration` seconds.
    virtual void SetPromptLabel(const std::string& content, float duration) = 0;

  protected:
    ~ILobbyTileOwner() = default;
};

class LobbyItemBase : public Engine::Component {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
    std::int32_t type() const { return type_; }
    void SetType(std::int32_t type) { type_ = type; }

    // The owner, or null once it is gone (or when none was set): a tap then does nothing more.
    ILobbyTileOwner* owner() const { return ownerAlive_ ? owner_ : nullptr; }
    template <class Owner>
    requires std::is_base_of_v<Engine::Component, Owner> && std::is_base_of_v<ILobbyTileOwner, Owner>
    void SetOwner(Owner* owner) {
        owner_ = owner;
        ownerAlive_ = Engine::Ref<Engine::Component>(owner);
    }

    void Awake() override { OnTileAwake(); }

  protected:
    // Sets the tile's type, its first status and finds its widgets; the base is type 0.
    virtual void OnTileAwake() { type_ = 0; }

  private:
    std::int32_t type_ = 0;
    ILobbyTileOwner* owner_ = nullptr;
    Engine::Ref<Engine::Component> ownerAlive_;
};
