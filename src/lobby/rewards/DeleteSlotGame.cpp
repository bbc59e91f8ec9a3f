#include "lobby/rewards/DeleteSlotGame.h"

#include "core/store/LocalStorageHelper.h"
#include "lobby/rewards/WidgetLookup.h"
#include "platform/engine/Engine.h"
#include "platform/ui/UILabel.h"

void DeleteSlotGame::Awake() {
    RegisterMessage("OnDeleteSlotGame", &DeleteSlotGame::OnDeleteSlotGame);
    RegisterMessage("OnClose", &DeleteSlotGame::OnClose);
}

void DeleteSlotGame::Start() {
    if (auto* label = Widget<UI::UILabel>(gameObject(), "slotNameLabel")) label->SetText(_slotName + " ?");
}

void DeleteSlotGame::OnDeleteSlotGame() {
    LocalStorageHelper::DeleteGameAssetBundle(_slotId, _ver);
    if (onDeleted) onDeleted();
    Engine::Destroy(gameObject(), kCloseDelay);
}

void DeleteSlotGame::OnClose() {
    Engine::Destroy(gameObject());
}
