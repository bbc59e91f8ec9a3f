/*
 * Finds the lobby's coin target service in the current context, and starts the balance label's
 * count-up towards the stored chip total.
 */
#include "presentation/countup/CoinCountUp.h"

#include "core/store/DataStoreAgent.h"
#include "platform/engine/Context.h"
#include "presentation/countup/TweenLabelNumber.h"
#include "presentation/flights/CoinFlightTargets.h"
#include "presentation/tweens/TweenExt.h"

std::shared_ptr<LobbyCoinTargets> LobbyCoinTargets::Of() {
    return Engine::Context::Current().Service<LobbyCoinTargets>();
}

namespace CoinCountUp {

void TweenMyChip(UI::UILabel* label, std::int64_t lastCash) {
    if (!label) return;
    DataStoreAgent* agent = DataStoreAgent::Instance();
    if (!agent) return;
    // Read once, so chips that change while the label counts do not move the end of this count-up.
    const std::int64_t chips = agent->getUserChip();
    label->SetText(CountUpFinalText(chips, "#,##0"));
    TweenExt::TweenLabelLongNumber(label, lastCash, chips, kSeconds, Tween::Ease::OutQuad, "#,##0");
}

}  // namespace CoinCountUp
