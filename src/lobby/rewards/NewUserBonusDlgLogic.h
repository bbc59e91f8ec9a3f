#pragma once
// The new-user welcome of the lobby scene: the starting chips and free spins, and the
// free-chips interval. Children: "NewUserBonusDlg/yes", "/no", "/money", "/text2", "/Collect".
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

class NewUserBonusDlgLogic : public Engine::Component {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
    static constexpr const char* strFreeSpin1 = "coins & ";
    static constexpr const char* strFreeSpin2 = " free spins!";
    static constexpr const char* strCollectCoinTime1 = "Collect Free Coin Bonus every ";
    static constexpr const char* strCollectCoinTime2 = " minutes!";

    void Awake() override;
    void Start() override;
    void Yes();
    void No();
    void SetStatus(bool shown) { gameObject()->SetActive(shown); }
    bool GetStatus() const { return gameObject()->activeSelf(); }
};
REGISTER_COMPONENT(NewUserBonusDlgLogic);
