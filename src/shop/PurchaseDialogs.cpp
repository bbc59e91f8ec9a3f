/*
 * Builds the two purchase dialogs on demand and closes them, with one shared reference per kind at
 * file level. Instance() goes through Make, which reuses the live dialog or creates one from its
 * template; Show queues a close action, and Close runs the queue, clears the reference and
 * destroys the object. The derived classes supply the usage line and the reference to clear. After
 * Close a dialog pointer is spent, so callers fetch Instance() again.
 */
#include "shop/PurchaseDialogs.h"

#include "platform/ui/tweens/Tweens.h"

#include "core/store/DataStoreAgent.h"
#include "core/web/WebServiceClient.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/ui/UILabel.h"
#include "presentation/effects/PrefebFactory.h"

namespace {

std::string Balance() {
    DataStoreAgent* agent = DataStoreAgent::Instance();
    return std::to_string(agent ? agent->getUserChip() : 0);
}

void Usage(const std::string& line) {
    if (WebServiceClient* web = WebServiceClient::Instance()) web->SendUserAnalysisToServer(line);
}

Engine::ComponentRef<PurchaseFailedLogic> failed_;
Engine::ComponentRef<PurchasePendingLogic> pending_;

// Returns null when the template or its component cannot be had. The null reference is stored too,
// so the next call tries again.
template <class T>
T* Make(Engine::ComponentRef<T>& ref, const char* name) {
    if (T* dlg = ref.get()) return dlg;
    Engine::GameObject* go = PrefebFactory::CreateInRoot(name, 1);
    T* dlg = go ? go->GetComponent<T>() : nullptr;
    ref = Engine::ComponentRef<T>(dlg);
    return dlg;
}

}  // namespace

void PurchaseDialogBase::Awake() {
    RegisterMessage("Close", &PurchaseDialogBase::Close);
}

bool PurchaseDialogBase::IsShowing() {
    return gameObject()->activeInHierarchy();
}

// Each call adds its action, so two calls before one close run both actions.
void PurchaseDialogBase::Show(std::function<void()> onClose) {
    const float scale = Engine::SceneManager::activeSceneName() == "Lobby" ? 1.0f : 3.0f;
    if (Engine::GameObject* dlg = gameObject()->FindChild("Dlg")) {
        // The template's opening tween grows the dialog to this scene's size.
        if (auto* open = dlg->GetComponent<UI::TweenScale>()) {
            open->to = {scale, scale, scale};
            open->ResetToBeginning();
            open->PlayForward();
        } else {
            dlg->transform().SetLocalScale({scale, scale, scale});
        }
    }
    gameObject()->SetActive(true);
    closeActions_.push_back(std::move(onClose));
}

void PurchaseDialogBase::Close() {
    Usage(CloseLine());
    // Moved out first, so an action that calls Show adds to the member and does not disturb this
    // loop.
    auto actions = std::move(closeActions_);
    closeActions_.clear();
    for (auto& action : actions)
        if (action) action();
    gameObject()->SetActive(false);
    // Forgotten before the destroy, so the next Instance() builds a new dialog instead of
    // returning this one.
    Forget();
    Engine::Destroy(gameObject());
}

PurchaseFailedLogic* PurchaseFailedLogic::Instance() {
    return Make(failed_, kTemplate);
}
void PurchaseFailedLogic::OnDestroy() {
    Forget();
}
void PurchaseFailedLogic::Forget() {
    // Clears the reference only if it still points here, since a newer dialog may have taken it.
    if (failed_.get() == this) failed_ = {};
}
std::string PurchaseFailedLogic::CloseLine() const {
    return "buyFail " + Engine::SceneManager::activeSceneName() + " " + Balance();
}

PurchasePendingLogic* PurchasePendingLogic::Instance() {
    return Make(pending_, kTemplate);
}
void PurchasePendingLogic::Awake() {
    // The base call registers "Close"; leaving it out would cut the dialog off from that message.
    PurchaseDialogBase::Awake();
    yes_ = gameObject()->FindChild("Dlg/yes");
    Engine::GameObject* text = gameObject()->FindChild("Dlg/text");
    text_ = text ? text->GetComponent<UI::UILabel>() : nullptr;
}
void PurchasePendingLogic::OnDestroy() {
    Forget();
}
void PurchasePendingLogic::Forget() {
    if (pending_.get() == this) pending_ = {};
}
std::string PurchasePendingLogic::CloseLine() const {
    return "buyPendingClose " + Balance();
}
void PurchasePendingLogic::SetChecking(bool st) {
    if (st) {
        Usage("buyPendingClose Checking payment status" + Balance());
        if (text_) text_->SetText("Checking payment status...");
        if (yes_) yes_->SetActive(false);
        return;
    }
    if (text_) text_->SetText("Your order will be fulfilled when the payment is verified.");
    Usage("buyPendingClose SetChecking False" + Balance());
    if (yes_) yes_->SetActive(true);
}
