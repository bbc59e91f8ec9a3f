#pragma once
// The big-win celebration: a full-screen banner with its effect for a five of a kind, a big or
// mega win, a jackpot (with its amount counted up) or free spins, chosen from the machine's win
// thresholds. Driven only by "GAME_MSG_MORE_BONUS_EFFECT" and "GAME_MSG_CANCEL_EFFECT".
#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Ref.h"
#include "platform/events/Messenger.h"
#include "platform/particles/ParticleEmitter.h"  // the effect templates' class
#include "platform/tween/Tween.h"
#include "platform/ui/UILabel.h"
#include "slotmath/config/ConfigData.h"

namespace Zeph::Slot {

enum class MoreBonusEffectType : std::int32_t {
    FIVEOFAKIND = 0,
    BIGWIN = 1,
    MEGAWIN = 2,
    JACKPOT = 3,
    FREESPINS = 4,
};

struct MoreBonusData {
    MoreBonusEffectType type = MoreBonusEffectType::FIVEOFAKIND;
    std::int32_t multiple = 0;  // the jackpot multiple
    std::int32_t betPerLine = 0;
    float duration = 0;  // seconds
};

// The celebration for a bet per line, a spin's total line multiple and its jackpot flag.
MoreBonusData ChooseMoreBonus(const Data::ConfigDataWins& wins, std::int32_t betPerLines,
                              std::int32_t totalMultiple, bool jackpot);
// The banner's sound, and its play-statistics counter ("" for none).
const char* MoreBonusSound(MoreBonusEffectType type);
const char* MoreBonusStatKey(MoreBonusEffectType type);

class MoreBonusEffect : public Engine::Component {
  public:
    static constexpr const char* kShowEvent = "GAME_MSG_MORE_BONUS_EFFECT";
    static constexpr const char* kCancelEvent = "GAME_MSG_CANCEL_EFFECT";
    // (win, post-to-feed flag): a big win, mega win or jackpot was celebrated (the share panel).
    static constexpr const char* kShareEvent = "GAME_MSG_ON_MORE_THAN_BIGWIN";
    static constexpr float kDuration = 2.5f;      // seconds
    static constexpr float kCountShorter = 1.2f;  // the jackpot count ends this much earlier
    static constexpr float kHideAfter = 3.4f;
    static constexpr float kEffectScale = 0.013f;

    using WinsSource = std::function<Data::ConfigDataWins()>;
    // Adds one to a play-statistics counter; the player's statistics unless replaced.
    using StatSink = std::function<void(const std::string& key)>;

    // --- scene fields ----------------------------------------------------------------------
    Engine::Ref<Engine::GameObject> _jackpotObject;
    Engine::ObjectRef _jackpotBonusLabel;  // holds the amount's UILabel
    Engine::Ref<Engine::GameObject> _bigWinObject;
    Engine::Ref<Engine::GameObject> _5OfAKindObject;
    Engine::Ref<Engine::GameObject> _megaWinObject;
    Engine::Ref<Engine::GameObject> _freeSpins;
    std::string _fxBigWinPrefab;
    std::string _fx5OfAKindPrefab;
    std::string _fxMegaWinPrefab;
    std::string _fxFreeSpinsPrefab;
    std::string _fxJackpotPrefab;

    MoreBonusEffect();
    MoreBonusEffect(const MoreBonusEffect& other);

    void Awake() override;
    void OnDestroy() override;
    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    static const Engine::FieldTable& Fields();

    // The current machine's thresholds; the screen sets where they come from.
    void SetWinsSource(WinsSource source) { wins_ = std::move(source); }
    void SetStatSink(StatSink sink) { stats_ = std::move(sink); }

    void OnMoreBonusEffect(std::int32_t betPerLines, std::int32_t totalMultiple, bool jackpot);
    void OnMoreBonusEffect(const MoreBonusData& data);
    void OnBonusJackpot(std::int32_t mul, std::int32_t betPerLine, float duration);
    void OnCancelEffect();

    // The banner and effect instance shown now, or null.
    Engine::GameObject* shownBanner() const { return _winEffectObject.get(); }
    Engine::GameObject* shownEffect() const { return _fxWinEffect.get(); }
    bool hasJackpot() const { return _hasJackpot; }
    const Tween::Handle& bonusTweener() const { return _bonusTweener; }

  private:
    Engine::GameObject* BannerOf(MoreBonusEffectType type) const;
    const std::string& TemplateOf(MoreBonusEffectType type) const;
    void HideShown();
    Engine::Routine HideLater(float seconds);
    Engine::Routine ShareLater(float seconds, std::int64_t win, bool toFeed);

    WinsSource wins_;
    StatSink stats_;
    std::int32_t _multiple = 0;
    std::int32_t _baseBet = 0;
    Tween::Handle _bonusTweener;
    bool _startTweenMoney = false;
    bool _hasJackpot = false;
    Engine::Ref<Engine::GameObject> _winEffectObject;
    Engine::Ref<Engine::GameObject> _fxWinEffect;
    Engine::RoutineRef hide_;
    Engine::RoutineRef share_;
    std::int64_t lastWin_ = 0;
    Events::ListenerId showListener_ = 0;
    Events::ListenerId cancelListener_ = 0;
};
REGISTER_COMPONENT(MoreBonusEffect);

// Developer aid: keys Z, X, C and V raise a celebration with bet 100 and the multiple 80, 150,
// 400 or 1000, jackpot flag set. Only in developer builds' scenes.
class MoreBonusEffectTest : public Engine::Component {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
    static constexpr std::int32_t kBet = 100;
    void Update() override;
};
REGISTER_COMPONENT(MoreBonusEffectTest);

}  // namespace Zeph::Slot
