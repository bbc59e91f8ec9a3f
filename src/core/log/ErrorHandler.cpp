/*
 * Shows the network error pop-up for two accepted error codes. Both entry points filter through
 * Handled and end in ShowPopup; OnError also records the player's chips and sends them to the
 * analysis service first. The pop-up hangs under the current UI root, so nothing appears while
 * there is none.
 */
#include "core/log/ErrorHandler.h"

#include "core/store/DataStoreAgent.h"
#include "core/ui/DrawOrder.h"
#include "core/web/WebServiceClient.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/ui/UIRoot.h"

namespace {
bool Handled(std::int32_t code) {
    return code == ErrorHandler::OUT_TIME_ERROR || code == ErrorHandler::NEED_MORE_MONEY;
}
}  // namespace

void ErrorHandler::OnError(std::int32_t errorCode) {
    if (!Handled(errorCode)) return;
    DataStoreAgent* agent = DataStoreAgent::Instance();
    // Without a data agent the balance is recorded and reported as 0, replacing the previous one.
    _lastMyCash = agent ? agent->getUserChip() : 0;
    if (WebServiceClient* web = WebServiceClient::Instance())
        web->SendUserAnalysisToServer("spin_outTime, chip " + std::to_string(_lastMyCash));
    ShowPopup(OUT_TIME_ERROR_INTERVAL);
}

void ErrorHandler::OnErrorWithMsg(std::int32_t errorCode, const std::string& /*msg: not shown*/) {
    if (!Handled(errorCode)) return;
    // A lifetime of 0 schedules no timed removal.
    ShowPopup(0);
}

void ErrorHandler::ShowPopup(float lifetime) {
    const auto resource = Engine::Resources::Load(_errorPrefebPath);
    UI::UIRoot* root = UI::UIRoot::Current();
    // A missing template or scene root ends quietly; a template that loads but yields no object is
    // logged below.
    if (!resource || !root || !root->gameObject()) return;
    Engine::GameObject* popup = Engine::Resources::Instantiate(_errorPrefebPath, root->gameObject());
    if (!popup) {
        Engine::Log::Error(std::string("network error pop-up template unusable: ") + _errorPrefebPath);
        return;
    }
    DrawOrder::RaiseTo(popup, DrawOrder::kAlert);
    popup->transform().SetLocalScale({3.1f, 3.1f, 1.0f});
    if (lifetime > 0) Engine::Destroy(popup, lifetime);
}
