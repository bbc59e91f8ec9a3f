/*
 * Drives the widgets of one seat panel. Awake turns the child paths bound by the field table into
 * references, and the other methods skip whatever widget was not found. _oldCoins holds the seat's
 * logical balance, which a running count only catches up with on the label, so code must read the
 * balance there and not from the text.
 */
#include "net/SetOtherPlayerInfo.h"

#include <cmath>
#include <limits>

#include "core/store/StoreKeys.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Settings.h"

namespace Zeph::Net {
namespace {

void SetActive(Engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

Engine::GameObject* ObjectOf(const Engine::Component* component) {
    return component ? component->gameObject() : nullptr;
}

// The row is the parent of the label's object; null when the label or the parent is missing.
Engine::GameObject* RowOf(const Engine::Component* label) {
    Engine::GameObject* o = ObjectOf(label);
    return o ? o->parent() : nullptr;
}

// A sum overflows only when both operands have the same sign, so the sign of b tells which limit
// to return: the maximum plus 1 stays at the maximum.
std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

}  // namespace

// The template names bind to path strings, not to the widgets, so the paths must be filled in
// before Awake resolves them.
const Engine::FieldTable& SetOtherPlayerInfo::Fields() {
    static const auto table = Engine::FieldTable::Make<SetOtherPlayerInfo>({
        Engine::Member("nameLabel", &SetOtherPlayerInfo::namePath_),
        Engine::Member("coinLabel", &SetOtherPlayerInfo::coinPath_),
        Engine::Member("defaultAvatar", &SetOtherPlayerInfo::defaultAvatarPath_),
        Engine::Member("playerAvatar", &SetOtherPlayerInfo::playerAvatarPath_),
    });
    return table;
}

// A reference that is already set is kept, and an empty path leaves its widget unset.
void SetOtherPlayerInfo::Awake() {
    auto find = [this](const std::string& path) -> Engine::GameObject* {
        return path.empty() ? nullptr : gameObject()->FindChild(path);
    };
    if (auto* o = find(namePath_); o && !_nameLable) _nameLable = o->GetComponent<UI::UILabel>();
    if (auto* o = find(coinPath_); o && !_coinLable) _coinLable = o->GetComponent<UI::UILabel>();
    if (auto* o = find(defaultAvatarPath_); o && !_defaultAvatar) _defaultAvatar = o;
    if (auto* o = find(playerAvatarPath_); o && !_playerAvatar)
        _playerAvatar = o->GetComponent<UI::UITexture>();
}

void SetOtherPlayerInfo::SetPlayerName(const std::string* name) {
    if (!name || !_nameLable) return;
    _nameLable->SetText(*name);
}

std::string SetOtherPlayerInfo::GetPlayerName() const {
    return _nameLable ? _nameLable->text() : std::string();
}

void SetOtherPlayerInfo::InitPlayerInfo() {
    SetActive(ObjectOf(_nameLable.get()), true);
    SetActive(ObjectOf(_coinLable.get()), true);
    SetActive(ObjectOf(_playerAvatar.get()), true);
    SetActive(RowOf(_nameLable.get()), true);
    SetActive(RowOf(_coinLable.get()), true);
}

// Hides whole rows and leaves the label objects' own active flags alone. InitPlayerInfo shows the
// rows again but does not hide the default picture; SetPlayerAvatar does that.
void SetOtherPlayerInfo::DisablePlayerInfo() {
    SetActive(RowOf(_nameLable.get()), false);
    SetActive(RowOf(_coinLable.get()), false);
    SetActive(_defaultAvatar.get(), true);
    SetActive(ObjectOf(_playerAvatar.get()), false);
}

void SetOtherPlayerInfo::ShowCoins(std::int64_t coins) {
    if (_coinLable) _coinLable->SetText(Text::Thousands(coins));
}

void SetOtherPlayerInfo::SetPlayerCoin(std::int64_t coins, bool ifTween) {
    // A count still running would keep writing its own values over the new ones.
    count_.Kill();
    if (!ifTween) {
        _oldCoins = coins;
        ShowCoins(coins);
        return;
    }
    // The new total is stored before the count starts, so changes add up even when they overlap.
    // From 1000, a change of 500 stores 1500 at once; another 500 during the count runs from 1500
    // to 2000.
    const std::int64_t from = _oldCoins;
    const std::int64_t to = SaturatingAdd(from, coins);
    _oldCoins = to;
    UI::UILabel* label = _coinLable.get();
    if (!label) return;
    // The tween runs a 0..1 factor: a float cannot hold a 64-bit balance exactly, the factor
    // can, and the last step lands on `to` itself.
    const long double span = static_cast<long double>(to) - static_cast<long double>(from);
    // The callback holds a Ref and checks it at each step, so it writes nothing once the Ref
    // yields null.
    Engine::Ref<UI::UILabel> target = label;
    count_ = Tween::Float(0.f, 1.f, kCountSeconds, [target, from, to, span](float f) {
        UI::UILabel* l = target.get();
        if (!l) return;
        // From 1000 to 1500, a factor of 0.5 gives 1250, rounded to a whole chip.
        const std::int64_t value =
            f >= 1.f ? to
                     : from + static_cast<std::int64_t>(std::llround(span * static_cast<long double>(f)));
        l->SetText(Text::Thousands(value));
    });
    count_.SetEase(Tween::Ease::OutQuad).SetLink(*label);
    // If the count is not running at this point, the total is written directly, so the label does
    // not keep the old figure.
    if (!count_.IsActive()) ShowCoins(to);
}

// An id of zero or less leaves both pictures as they are.
void SetOtherPlayerInfo::SetPlayerAvatar(std::int32_t picId) {
    if (picId <= 0) return;
    if (UI::UITexture* avatar = _playerAvatar.get()) {
        avatar->SetTexture(std::string("Lobby/PersonInfo/") + StoreKeys::prefixBuiltInPic +
                           std::to_string(picId));
        avatar->gameObject()->SetActive(true);
    }
    SetActive(_defaultAvatar.get(), false);
}

}  // namespace Zeph::Net
