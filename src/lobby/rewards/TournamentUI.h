#pragma once
// The lobby's tournament view: a row per tournament sliding in from the right, each with its
// countdown; a tap on a row's machine enters that machine.
//
// Children: "View" (scaled to the screen), "View/Scroll" (the rows' parent). The row template is
// `itemTemplate`; a row has "slotIcon", "prizePool", "entryFee", "time", "players".
#include <cstdint>
#include <string>
#include <vector>

#include "lobby/rewards/ToutnamentModel.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Math.h"

namespace UI {
class UILabel;
class UISprite;
}  // namespace UI

// One row (the layout the view uses).
class TournamentUIItem2 : public Engine::Component {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
    std::string _slotId;
    void Awake() override;
    void OnSlotClick();
    UI::UISprite* _slotIcon = nullptr;
    UI::UILabel* _prizePoolLabel = nullptr;
    UI::UILabel* _entryFeeLabel = nullptr;
    UI::UILabel* _timeLabel = nullptr;
    UI::UILabel* _playersLebal = nullptr;
};
REGISTER_COMPONENT(TournamentUIItem2);

// The second row layout: same tap behaviour.
class TournamentUIItem : public Engine::Component {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
    std::string _slotId;
    void Awake() override;
    void OnSlotClick();
};
REGISTER_COMPONENT(TournamentUIItem);

class TournamentUI : public Engine::Component {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
    static inline TournamentUI* Inst = nullptr;
    std::string itemTemplate = "Prefabs/TournamentItem";
    Engine::Vector3 _pos{700, 0, 0};
    float _startX = -360;
    float _itemWidth = 220;
    static constexpr float kMoveSeconds = 0.3f;
    static constexpr float kStagger = 0.2f;
    static constexpr float kNarrowAspect = 1.77f;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;
    void Show();
    void OnCloseClick();
    const std::vector<Engine::GameObject*>& rows() const { return _items; }

  private:
    void MoveIn(Engine::GameObject* row, std::size_t i);
    Engine::GameObject* viewGO_ = nullptr;
    Engine::GameObject* scrollViewRoot_ = nullptr;
    std::vector<Engine::GameObject*> _items;
};
REGISTER_COMPONENT(TournamentUI);

// The history panel: five rows of its template, shown as they are.
class TournamentHistoryUI : public Engine::Component {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
    static constexpr int ITEM_COUNT = 5;
    std::string itemTemplate = "Prefabs/TournamentHistoryItem";
    void Awake() override;
};
REGISTER_COMPONENT(TournamentHistoryUI);

class TournamentHistoryItem : public Engine::Component {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
};
REGISTER_COMPONENT(TournamentHistoryItem);
