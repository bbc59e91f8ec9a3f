/*
 * Asks the player to confirm the removal of a downloaded machine. Open creates the dialog and
 * hands it the machine and a callback; confirming deletes the files, runs the callback and closes
 * after a short delay, while closing changes nothing.
 */
#include "lobby/rewards/DeleteSlotGame.h"

#include "core/store/LocalStorageHelper.h"
#include "core/util/Utilities.h"
#include "lobby/rewards/WidgetLookup.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/ui/UILabel.h"

DeleteSlotGame* DeleteSlotGame::Open(std::string slotName, std::string slotId, std::int32_t ver,
                                     std::function<void()> onDeleted) {
    Engine::Transform* root = Utilities::GetUIRootTransform();
    if (root == nullptr) return nullptr;
    Engine::GameObject* go = Engine::Resources::Instantiate(kTemplate, &root->gameObject());
    DeleteSlotGame* dlg = go ? go->GetComponent<DeleteSlotGame>() : nullptr;
    if (dlg == nullptr) return nullptr;
    // These are filled in after creation, so Awake cannot count on them; Start, which builds the
    // label from the name, needs them set.
    dlg->_slotName = std::move(slotName);
    dlg->_slotId = std::move(slotId);
    dlg->_ver = ver;
    dlg->onDeleted = std::move(onDeleted);
    return dlg;
}

void DeleteSlotGame::Awake() {
    RegisterMessage("OnDeleteSlotGame", &DeleteSlotGame::OnDeleteSlotGame);
    RegisterMessage("OnClose", &DeleteSlotGame::OnClose);
}

void DeleteSlotGame::Start() {
    if (auto* label = Widget<UI::UILabel>(gameObject(), "slotNameLabel")) label->SetText(_slotName + " ?");
}

void DeleteSlotGame::OnDeleteSlotGame() {
    LocalStorageHelper::DeleteGameAssetBundle(_slotId, _ver);
    // Runs after the delete call because the callback is meant for a machine whose files are gone;
    // an empty callback is allowed.
    if (onDeleted) onDeleted();
    Engine::Destroy(gameObject(), kCloseDelay);
}

void DeleteSlotGame::OnClose() {
    Engine::Destroy(gameObject());
}
