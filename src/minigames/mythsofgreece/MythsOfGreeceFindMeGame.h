#pragma once
// The find-me pick game of the Myths of Greece machine. The bonus tiles in view fly to the middle,
// the machine view slides away and a panel of five closed items opens; the player has three
// picks, each revealing the next value of the result's ListData. The pick whose value is the
// list's largest finds the Aphrodite: every value then grows by the result's Multiplier. When the
// picking ends the closed items show the values left, a dialog shows TotalPayout and the verdict,
// and its return button slides the machine back and ends the game. The server decided the values
// and the win; the game credits nothing.
//
// The panel (m_entity) holds "Item1" to "Item5", each a sprite with the labels "money" and
// "Bonus", and "Under/leftNum"; its animator has the bool "SelectFinish" and the state
// "PreFindMe", and its closing raises the middle and end events. What the game shows is also
// kept in `view`.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "minigames/framework/MiniGame.h"
#include "platform/engine/Color.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Math.h"

namespace Zeph::MiniGame {

struct FindMeView {
    bool picking = false;              // the items take picks
    bool dialogShown = false;          // the result dialog is open
    std::string leftNum;               // "Under/leftNum"
    std::array<std::string, 5> money;  // each item's value text, item order
    std::array<bool, 5> bonus{};       // its "Bonus" label shown
    std::array<bool, 5> dimmed{};      // its value in the dim colour
    std::int32_t meOn = -1;            // the item the figure stands on
    std::string winMoney, resultDescribe;
};

class MythsOfGreeceFindMeGame : public MiniGame {
  public:
    static constexpr std::int32_t TOTAL_SEL_NUM = 3;
    static constexpr std::int32_t kItems = 5;
    static constexpr std::int32_t kBonusType = 10;  // the bonus symbol's tile picture
    static constexpr std::int32_t kAchievementFound = 17;
    std::string find_DESC = "CONGRATULATIONS! YOU FOUND THE APHRODITE";
    std::string unfind_DESC = "YOU DIDN'T FIND THE APHRODITE";
    const Engine::Color alphaColor{0.5f, 0.5f, 0.5f, 0.8f};
    const Engine::Color unAlphaColor{1, 1, 1, 1};

    // Layout fields.
    const Engine::GameObject* _bonusPrefeb = nullptr;
    Engine::GameObject* _gameMain = nullptr;
    Engine::GameObject* _bottom = nullptr;
    Engine::GameObject* m_entity = nullptr;
    Engine::GameObject* m_resultDlg = nullptr;
    Engine::GameObject* m_Me = nullptr;
    const Engine::GameObject* m_clickEff = nullptr;
    const Engine::GameObject* m_fallWaterEff = nullptr;
    Engine::GameObject* m_effCamera = nullptr;

    // --- state ---------------------------------------------------------------------------------
    std::int32_t m_leftNum = TOTAL_SEL_NUM;
    std::vector<std::int32_t> m_eachDatas;
    std::vector<Engine::GameObject*> m_items;  // the items still closed, item order
    std::vector<Engine::GameObject*> _listClickedButtons;
    bool m_hasFoundMe = false;
    FindMeView view;

    void Awake() override;
    // The layout fields a scene file sets.
    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    static const Engine::FieldTable& Fields();
    bool OnMiniGameResult(std::shared_ptr<Data::IMiniGameResult> result, std::function<void()> next) override;

    // A tap on an item of the panel, and on the dialog's "returnGameBtn".
    virtual void buttonClick(Engine::GameObject* item);
    void backGame();
    // The panel's closing events and the machine view's show-out event.
    void fallWater();
    void endAnim();
    void slotEnd();

    // Inserts each value at a random place of the list made so far (never at its end).
    static std::vector<std::int32_t> shulffList(const std::vector<std::int32_t>& in);
    // "1,234,567".
    static std::string convNum(std::int64_t value);

  protected:
    // Where the machines' find-me games differ; the Myths of Greece game's by default.
    struct Variant {
        std::size_t maxClones = 0;  // bonus tiles copied to fly (0: every one in view)
        bool multiplies = true;     // a find multiplies the values and counts the picks up
        bool resetAtStart = false;  // the state starts afresh at acceptance, not with the panel
        bool logs = true;           // the pick and data log lines
        bool barBackLater = false;  // the bottom bar comes back as the background goes, not at once
        double backgroundOffSeconds = 0.5;
        std::int32_t achievement = kAchievementFound;
        double achievementSeconds = 2.0;   // after the return button
        std::string itemPicture = "Item";  // the items' pictures: this name and 1 to 5
    };
    Variant variant_;
    // Hooks of a machine's own game: the state starts afresh, an item was picked, the panel's
    // items are ready (a second after the background shows).
    virtual void ResetGame() {}
    virtual void Picked(Engine::GameObject* /*item*/) {}
    virtual void ItemsReady() {}
    virtual void Dealt(Engine::GameObject* /*item*/) {}
    // What a find multiplies the values by.
    std::int64_t Factor() const { return variant_.multiplies ? _result->Multiplier() : 1; }

    Engine::GameObject* Item(std::int32_t number) const;  // "Item1" to "Item5"
    std::int32_t IndexOf(const Engine::GameObject* item) const;
    std::vector<std::int32_t> countLeftData() const;
    void replaceIcon(Engine::GameObject* item, std::int32_t id);
    void showOneMoney(Engine::GameObject* item, std::int64_t value);
    void showLeftMoney();
    void moneyScale(Engine::GameObject* item, std::int64_t value, bool bonus, bool dim);
    void showPreOpenButtons();
    void showMeNotFound();
    void changeBar(bool show);
    void addListener();
    Engine::Routine delayDown();
    Engine::Routine Flight(std::size_t index);
    Engine::Routine showMe(Engine::GameObject* item, std::int64_t value, double delay);
    Engine::Routine revBlack(bool found);
    Engine::Routine CloseWithoutClip();
    Engine::Routine ExitWithoutClip();
    void ResetState();
    Engine::Routine Achieve();

    bool playing_ = false;
    bool exited_ = false;
    bool closing_ = false;  // "SelectFinish" set: the panel closes
};

}  // namespace Zeph::MiniGame
