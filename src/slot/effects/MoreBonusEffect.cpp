/*
 * Shows the celebration for a big result: a banner, a sound, an optional effect object and, for a
 * jackpot, a counting amount. A show message arrives with bet, multiple and jackpot flag;
 * ChooseMoreBonus turns them into a type, and the second OnMoreBonusEffect plays it. Two
 * coroutines then run on timers, one hiding the banner and one announcing the win for sharing. A
 * new celebration stops both timers before starting its own, and the cancel message stops both and
 * hides the banner.
 */
#include "slot/effects/MoreBonusEffect.h"

#include <string>

#include "core/store/StatGameData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "presentation/tweens/TweenExt.h"

namespace Zeph::Slot {

namespace {

// Groups thousands and shows no decimals: 12500 becomes "12,500" and zero stays "0".
constexpr const char* kAmountFormat = "#,##0";

}  // namespace

// Ranks the multiple against the configured thresholds, highest first. The jackpot flag counts
// here once m has reached _jackpot; below that the usual ranking applies even with the flag set.
// For example, with _big 20, _mega 100 and _jackpot 500, m = 60 is a BIGWIN and m = 100 a MEGAWIN.
// Under _big and _huge, a bet of 0 marks free spins and any other bet five of a kind.
MoreBonusData ChooseMoreBonus(const Data::ConfigDataWins& wins, std::int32_t betPerLines, std::int32_t m,
                              bool jackpot) {
    MoreBonusData data;
    data.betPerLine = betPerLines;
    data.duration = MoreBonusEffect::kDuration;
    if (m < wins._jackpot) {
        if (m >= wins._mega)
            data.type = MoreBonusEffectType::MEGAWIN;
        else if (m >= wins._huge || m >= wins._big)
            data.type = MoreBonusEffectType::BIGWIN;
        else
            data.type = betPerLines == 0 ? MoreBonusEffectType::FREESPINS : MoreBonusEffectType::FIVEOFAKIND;
    } else if (jackpot) {
        // The counted amount is the threshold's, not the spin's multiple.
        data.type = MoreBonusEffectType::JACKPOT;
        data.multiple = wins._jackpot;
        data.duration = MoreBonusEffect::kDuration;
    }
    return data;
}

const char* MoreBonusSound(MoreBonusEffectType type) {
    switch (type) {
        case MoreBonusEffectType::FIVEOFAKIND:
            return "5OfAKind";
        case MoreBonusEffectType::BIGWIN:
            return "BigWin";
        case MoreBonusEffectType::MEGAWIN:
            return "MegaWin";
        case MoreBonusEffectType::JACKPOT:
            return "Jackpot";
        case MoreBonusEffectType::FREESPINS:
            return "FreeSpinFx";
    }
    // Reached by a number cast to the enum that names no member. With no default in the switch, a
    // compiler can warn when a new type is left out.
    return "";
}

// An empty key means the type is not counted; the caller tests for that before it touches the
// statistics.
const char* MoreBonusStatKey(MoreBonusEffectType type) {
    switch (type) {
        case MoreBonusEffectType::MEGAWIN:
            return "numberOfMegawin";
        case MoreBonusEffectType::JACKPOT:
            return "numberOfJackpot";
        default:
            return "";
    }
}

const Engine::FieldTable& MoreBonusEffect::Fields() {
    // Built on the first call and shared by all instances afterwards. The strings are the names
    // the fields are known by outside the class, so they have to stay in step with stored scene
    // data. The fields marked Template hold a template's name, not an object.
    static const auto table = Engine::FieldTable::Make<MoreBonusEffect>({
        Engine::Member("_jackpotObject", &MoreBonusEffect::_jackpotObject),
        Engine::Member("_jackpotBonusLabel", &MoreBonusEffect::_jackpotBonusLabel),
        Engine::Member("_bigWinObject", &MoreBonusEffect::_bigWinObject),
        Engine::Member("_5OfAKindObject", &MoreBonusEffect::_5OfAKindObject),
        Engine::Member("_megaWinObject", &MoreBonusEffect::_megaWinObject),
        Engine::Member("_freeSpins", &MoreBonusEffect::_freeSpins),
        Engine::Member("_fxBigWinPrefab", &MoreBonusEffect::_fxBigWinPrefab, Engine::FieldType::Template),
        Engine::Member("_fx5OfAKindPrefab", &MoreBonusEffect::_fx5OfAKindPrefab, Engine::FieldType::Template),
        Engine::Member("_fxMegaWinPrefab", &MoreBonusEffect::_fxMegaWinPrefab, Engine::FieldType::Template),
        Engine::Member("_fxFreeSpinsPrefab", &MoreBonusEffect::_fxFreeSpinsPrefab,
                       Engine::FieldType::Template),
        Engine::Member("_fxJackpotPrefab", &MoreBonusEffect::_fxJackpotPrefab, Engine::FieldType::Template),
    });
    return table;
}

// Until other functions are assigned, thresholds are those of a default ConfigDataWins, and each
// counted win adds 1 to its statistic, or nothing when there is no StatGameData.
MoreBonusEffect::MoreBonusEffect()
    : wins_([] { return Data::ConfigDataWins{}; }), stats_([](const std::string& key) {
          if (StatGameData* stats = StatGameData::Instance()) stats->IncreaseData(key, 1);
      }) {}

// A copy is a new celebration with the same scene settings: no listeners, nothing shown.
MoreBonusEffect::MoreBonusEffect(const MoreBonusEffect& other)
    : Engine::Component(other),
      _jackpotObject(other._jackpotObject),
      _jackpotBonusLabel(other._jackpotBonusLabel),
      _bigWinObject(other._bigWinObject),
      _5OfAKindObject(other._5OfAKindObject),
      _megaWinObject(other._megaWinObject),
      _freeSpins(other._freeSpins),
      _fxBigWinPrefab(other._fxBigWinPrefab),
      _fx5OfAKindPrefab(other._fx5OfAKindPrefab),
      _fxMegaWinPrefab(other._fxMegaWinPrefab),
      _fxFreeSpinsPrefab(other._fxFreeSpinsPrefab),
      _fxJackpotPrefab(other._fxJackpotPrefab),
      wins_(other.wins_),
      stats_(other.stats_) {}

void MoreBonusEffect::Awake() {
    // The listeners hold a reference that can turn null, not a bare this, so a message that comes
    // after the component is gone does nothing.
    Engine::Ref<MoreBonusEffect> self(this);
    showListener_ = Events::Messenger::AddListener<std::int32_t, std::int32_t, bool>(
        kShowEvent, [self](std::int32_t bet, std::int32_t multiple, bool jackpot) {
            if (MoreBonusEffect* effect = self.get()) effect->OnMoreBonusEffect(bet, multiple, jackpot);
        });
    cancelListener_ = Events::Messenger::AddListener<>(kCancelEvent, [self] {
        if (MoreBonusEffect* effect = self.get()) effect->OnCancelEffect();
    });
}

// The tween is ended along with the listeners, so it does not go on writing to the label after
// this component has gone.
void MoreBonusEffect::OnDestroy() {
    Events::Messenger::RemoveListener(kShowEvent, showListener_);
    Events::Messenger::RemoveListener(kCancelEvent, cancelListener_);
    _bonusTweener.Kill();
}

void MoreBonusEffect::OnMoreBonusEffect(std::int32_t betPerLines, std::int32_t totalMultiple, bool jackpot) {
    _hasJackpot = jackpot;
    // Widened before multiplying: a bet of 50000 at 100000 times is 5,000,000,000, too large for
    // 32 bits. This is the spin's real win, which the share message carries, while a jackpot's
    // counter uses the threshold. It and _hasJackpot are set first because the call below reads
    // both.
    lastWin_ = static_cast<std::int64_t>(betPerLines) * totalMultiple;
    OnMoreBonusEffect(
        ChooseMoreBonus(wins_ ? wins_() : Data::ConfigDataWins{}, betPerLines, totalMultiple, jackpot));
}

// Null when the scene has no object for the type; the caller then logs it and shows nothing.
Engine::GameObject* MoreBonusEffect::BannerOf(MoreBonusEffectType type) const {
    switch (type) {
        case MoreBonusEffectType::FIVEOFAKIND:
            return _5OfAKindObject.get();
        case MoreBonusEffectType::BIGWIN:
            return _bigWinObject.get();
        case MoreBonusEffectType::MEGAWIN:
            return _megaWinObject.get();
        case MoreBonusEffectType::JACKPOT:
            return _jackpotObject.get();
        case MoreBonusEffectType::FREESPINS:
            return _freeSpins.get();
    }
    return nullptr;
}

// Returns a reference to a member, so it is good for as long as this component lives. An empty
// name means the banner appears without an effect object.
const std::string& MoreBonusEffect::TemplateOf(MoreBonusEffectType type) const {
    switch (type) {
        case MoreBonusEffectType::FIVEOFAKIND:
            return _fx5OfAKindPrefab;
        case MoreBonusEffectType::BIGWIN:
            return _fxBigWinPrefab;
        case MoreBonusEffectType::MEGAWIN:
            return _fxMegaWinPrefab;
        case MoreBonusEffectType::JACKPOT:
            return _fxJackpotPrefab;
        case MoreBonusEffectType::FREESPINS:
            break;
    }
    return _fxFreeSpinsPrefab;
}

void MoreBonusEffect::OnMoreBonusEffect(const MoreBonusData& data) {
    const auto type = static_cast<std::int32_t>(data.type);
    // The type may come from a cast number, so it is checked before anything on screen changes.
    // FREESPINS has to stay the last enumerator for this range to cover them all.
    if (type < 0 || type > static_cast<std::int32_t>(MoreBonusEffectType::FREESPINS)) {
        Engine::Log::Error("no bonus type : " + std::to_string(type));
        return;
    }
    // Removes the effect of the celebration before. After a cancel it is still there, since
    // OnCancelEffect hides the banner but leaves the effect under it.
    if (Engine::GameObject* fx = _fxWinEffect.get()) Engine::Destroy(fx);
    _fxWinEffect.Reset();

    Engine::GameObject* banner = BannerOf(data.type);
    if (!banner) {
        Engine::Log::Error("MoreBonusEffect: no banner for type " + std::to_string(type));
        return;
    }
    Events::Messenger::Broadcast<std::string, bool>("GAME_MSG_PLAY_SOUND", MoreBonusSound(data.type), false);
    const std::string stat = MoreBonusStatKey(data.type);
    if (!stat.empty() && stats_) stats_(stat);
    // OnBonusJackpot switches its banner on itself, as it also has to start the amount.
    if (data.type == MoreBonusEffectType::JACKPOT)
        OnBonusJackpot(data.multiple, data.betPerLine, data.duration);
    else
        banner->SetActive(true);
    // Remembered so that HideShown knows which banner to switch off.
    _winEffectObject = banner;

    const std::string& fxTemplate = TemplateOf(data.type);
    if (!fxTemplate.empty()) {
        if (Engine::GameObject* fx = Engine::Resources::Instantiate(fxTemplate, nullptr)) {
            // Under the banner, keeping its world placement; then centred on it, scaled down.
            const Engine::Vector3 worldScale = fx->transform().lossyScale();
            const Engine::Vector3 parentScale = banner->transform().lossyScale();
            // Both world scales are read before this line, because the effect's own depends on its
            // parent.
            fx->SetParent(banner);
            // Gives the local scale that keeps the world size: 2 under a banner of scale 4 becomes
            // 0.5. A parent scale of 0 would divide by zero, so the value is then taken as it is.
            auto ratio = [](float a, float b) { return b != 0 ? a / b : a; };
            const Engine::Vector3 kept{ratio(worldScale.x, parentScale.x), ratio(worldScale.y, parentScale.y),
                                       ratio(worldScale.z, parentScale.z)};
            fx->transform().SetLocalPosition({0, 0, 0});
            fx->transform().SetLocalScale(kept * kEffectScale);
            fx->SetActive(true);
            _fxWinEffect = fx;
        } else {
            Engine::Log::Warning("MoreBonusEffect: no effect template '" + fxTemplate + "'");
        }
    }

    // Without this, the timer of an earlier celebration could hide the new banner too soon.
    hide_.Stop();
    // With the jackpot flag set no hide timer is started; the cancel message takes the banner
    // down. This follows the flag, not the type chosen, so it also holds for a flagged win below
    // the jackpot threshold.
    if (!_hasJackpot) hide_ = StartCoroutine(HideLater(kHideAfter));
    // Once a big win's banner has had its time, the share panel may offer to tell friends; a
    // jackpot offers the feed post.
    share_.Stop();
    if (data.type == MoreBonusEffectType::BIGWIN || data.type == MoreBonusEffectType::MEGAWIN ||
        data.type == MoreBonusEffectType::JACKPOT)
        share_ =
            StartCoroutine(ShareLater(data.type == MoreBonusEffectType::JACKPOT ? data.duration : kHideAfter,
                                      lastWin_, data.type == MoreBonusEffectType::JACKPOT));
}

// The win is passed by value, so the message carries the amount known when the wait began,
// whatever lastWin_ holds by then.
Engine::Routine MoreBonusEffect::ShareLater(float seconds, std::int64_t win, bool toFeed) {
    co_await Engine::WaitForSeconds(seconds);
    Events::Messenger::Broadcast<std::int64_t, bool>(kShareEvent, win, toFeed);
}

Engine::Routine MoreBonusEffect::HideLater(float seconds) {
    co_await Engine::WaitForSeconds(seconds);
    // The effect is a child of the banner; switching the banner off would merely hide it, and it
    // would come back with the banner.
    if (Engine::GameObject* fx = _fxWinEffect.get()) Engine::Destroy(fx);
    _fxWinEffect.Reset();
    HideShown();
}

void MoreBonusEffect::OnBonusJackpot(std::int32_t mul, std::int32_t betPerLine, float duration) {
    if (Engine::GameObject* banner = _jackpotObject.get()) banner->SetActive(true);
    UI::UILabel* label = _jackpotBonusLabel ? _jackpotBonusLabel->GetComponent<UI::UILabel>() : nullptr;
    // Blanked so that the amount of an earlier jackpot is not seen before the count starts.
    if (label) label->SetText("");
    _multiple = mul;
    _baseBet = betPerLine;
    // 32-bit arithmetic, wrapping as the counters do; the start is half, truncated.
    const auto total =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(mul) * static_cast<std::uint32_t>(betPerLine));
    // Two tweens running at once would both write to the label.
    _bonusTweener.Kill();
    if (label) {
        // With mul 1000 and a bet of 50, the label counts from 25,000 to 50,000. The count takes
        // the duration less kCountShorter, while the share message waits for the full duration.
        _bonusTweener = TweenExt::TweenLabelNumber(label, total / 2, total, duration - kCountShorter,
                                                   Tween::Ease::Linear, kAmountFormat);
        _startTweenMoney = true;
    }
}

void MoreBonusEffect::HideShown() {
    if (Engine::GameObject* banner = _winEffectObject.get()) banner->SetActive(false);
    // Forgetting the banner makes a second call harmless, such as a cancel after the timer has
    // already hidden it.
    _winEffectObject.Reset();
}

// Stopping both timers first means a cancelled celebration sends no share message, and its hide
// timer cannot reach a later banner.
void MoreBonusEffect::OnCancelEffect() {
    hide_.Stop();
    share_.Stop();
    HideShown();
}

// Each key sends the same message a spin would, so the whole path from ChooseMoreBonus on is
// exercised. The jackpot flag is true for all four: multiples below the configured jackpot
// threshold show their usual banner, and none of them hides by itself.
void MoreBonusEffectTest::Update() {
    static constexpr std::pair<Engine::KeyCode, std::int32_t> kKeys[] = {{Engine::KeyCode::Z, 80},
                                                                         {Engine::KeyCode::X, 150},
                                                                         {Engine::KeyCode::C, 400},
                                                                         {Engine::KeyCode::V, 1000}};
    for (const auto& [key, multiple] : kKeys) {
        if (Engine::Input::GetKeyDown(key))
            Events::Messenger::Broadcast<std::int32_t, std::int32_t, bool>(MoreBonusEffect::kShowEvent, kBet,
                                                                           multiple, true);
    }
}

}  // namespace Zeph::Slot
