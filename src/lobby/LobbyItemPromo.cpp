/*
 * Shows the time left on an offer and clears the offer once a purchase has ended. SetData supplies
 * the offer; until then Update and OnClick do nothing.
 */
#include "lobby/LobbyItemPromo.h"

#include <cstdio>

#include "core/lobby/LobbyData.h"
#include "core/store/DataStoreAgent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/UILabel.h"

// 3725 seconds gives "01:02:05". Exactly 360000 still gives "100:00:00"; one second more gives the
// capped text.
std::optional<std::string> LobbyItemPromo::FormatRemaining(std::int64_t seconds) {
    if (seconds < 0) return std::nullopt;
    if (seconds > MAX_SHOWN_SECONDS) return std::string("99+:59:59");
    // Wide enough for three 64-bit fields, so the release build's truncation check passes.
    char text[72];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return std::string(text);
}

void LobbyItemPromo::OnTileAwake() {
    SetType(LobbyItemType::Promo);
}

void LobbyItemPromo::SetData(const PromoItemData& offer) {
    data_ = offer;
    endTime_ = offer.expireTime;
}

void LobbyItemPromo::Update() {
    if (!data_) return;
    const std::int64_t left = endTime_.ToUniversalTime().ToUnixSeconds() - DateTime::UtcNow().ToUnixSeconds();
    const auto text = FormatRemaining(left);
    // After the end the label keeps its last text.
    if (!text) return;
    Engine::GameObject* child = gameObject() ? gameObject()->FindChild("downCountLabel") : nullptr;
    if (UI::UILabel* label = child ? child->GetComponent<UI::UILabel>() : nullptr) label->SetText(*text);
}

void LobbyItemPromo::OnClick() {
    if (!data_ || pending_) return;
    Engine::Log::Warning("no store in this build: the offer " + data_->skuId + " cannot be bought");
}

void LobbyItemPromo::OnPurchaseFinished(std::int64_t granted) {
    pending_ = false;
    // A negative amount means nothing was bought, so the offer stays; 0 counts as finished.
    if (granted < 0) return;
    // Cleared before UpdateLobby, which builds the tiles again from the stored data and would
    // otherwise bring the offer back.
    if (DataStoreAgent* agent = DataStoreAgent::Instance()) agent->ClearPromoData();
    if (ILobbyTileOwner* lobby = owner()) lobby->UpdateLobby();
}
