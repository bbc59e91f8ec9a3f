/*
 * Pays a fixed number of chips per collect while a locally stored counter lasts. Inst creates the
 * dialog or returns the living one, and Awake shows the remaining count. IsShowing and
 * OnBtnCollect read the counter from storage again, so the label plays no part in the decision.
 */
#include "lobby/rewards/DailyFreeCoinsDlg.h"

#include "core/runtime/GameMessageType.h"
#include "core/store/DataStoreAgent.h"
#include "core/store/LocalStorageHelper.h"
#include "core/util/Utilities.h"
#include "lobby/rewards/DailyBonusRules.h"
#include "lobby/rewards/WidgetLookup.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/events/Messenger.h"
#include "platform/ui/UILabel.h"

DailyFreeCoinsDlg* DailyFreeCoinsDlg::Inst() {
    if (DailyFreeCoinsDlg* dlg = inst_.get()) return dlg;
    Engine::Transform* root = Utilities::GetUIRootTransform();
    if (root == nullptr) return nullptr;
    Engine::GameObject* go = Engine::Resources::Instantiate(kTemplate, &root->gameObject());
    if (go == nullptr) return nullptr;
    go->transform().SetLocalScale({3, 3, 3});
    inst_ = Engine::ComponentRef<DailyFreeCoinsDlg>(go->GetComponent<DailyFreeCoinsDlg>());
    return inst_.get();
}

void DailyFreeCoinsDlg::Awake() {
    RegisterMessage("OnBtnCollect", &DailyFreeCoinsDlg::OnBtnCollect);
    remainTimes_ = Widget<UI::UILabel>(gameObject(), "NewUserBonusDlg/text2");
    if (remainTimes_)
        remainTimes_->SetText(std::to_string(LocalStorageHelper::GetMiscIntConf(kCountKey).value_or(0)));
}

void DailyFreeCoinsDlg::OnDestroy() {
    // Only the registered dialog clears the shared reference, so the end of another instance does
    // not drop the current one.
    if (inst_.get() == this) inst_ = {};
}

bool DailyFreeCoinsDlg::IsShowing() {
    // Answers whether collects remain, not whether the dialog is visible. With none left it also
    // schedules the dialog's destruction, so this is not a plain query.
    if (LocalStorageHelper::GetMiscIntConf(kCountKey).value_or(0) > 0) return true;
    Engine::Destroy(gameObject(), kCloseDelay);
    return false;
}

void DailyFreeCoinsDlg::Show() {
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
}

void DailyFreeCoinsDlg::OnBtnCollect() {
    const std::int32_t left = LocalStorageHelper::GetMiscIntConf(kCountKey).value_or(0);
    if (left > 0) {
        // With 3 left this stores 2, pays 2000 chips and closes; with 0 left, or no stored
        // counter, the dialog just closes.
        LocalStorageHelper::UpdateMiscIntConf(kCountKey, left - 1);
        if (DataStoreAgent* agent = DataStoreAgent::Instance())
            agent->modifyUserChip(Daily::kFreeChipsAmount, true);
        Events::Messenger::Broadcast<std::int64_t>(GameMessageType::PLUS_MYCASH_ANIMATION,
                                                   std::int64_t{Daily::kFreeChipsAmount});
    }
    Engine::Destroy(gameObject(), kCloseDelay);
}
