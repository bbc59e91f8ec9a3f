/*
 * Shows and hides the help window on messenger events, scales it to the UI and fills its
 * background. HelpWindowController listens from Awake to OnDestroy and sets its scale in Start,
 * HelpAdaptor resets the scroll list in its first LateUpdate, and HelpBGTexture stacks copies of a
 * tile in Start. The scale and the tile count are worked out once and not again when the UI size
 * changes.
 */
#include "presentation/widgets/HelpWindow.h"

#include <algorithm>
#include <cmath>

#include "core/runtime/GameMessageType.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIScrollView.h"
#include "presentation/adaptors/HUD.h"

const Engine::FieldTable& HelpWindowController::Fields() {
    static const auto table = Engine::FieldTable::Make<HelpWindowController>({
        Engine::Member("_miniGameBG", &HelpWindowController::_miniGameBG),
        Engine::Member("_helpWindowRoot", &HelpWindowController::_helpWindowRoot),
        Engine::Member("acceptableUIAspectMin", &HelpWindowController::acceptableUIAspectMin),
    });
    return table;
}

void HelpWindowController::Awake() {
    helpListener_ = Events::Messenger::AddListener<>(GameMessageType::GAME_MSG_ON_HELP, [this] { OnHelp(); });
    closeListener_ =
        Events::Messenger::AddListener<>(GameMessageType::GAME_MSG_CLOSE_HELP, [this] { OnCloseHelp(); });
}

void HelpWindowController::OnDestroy() {
    Events::Messenger::RemoveListener(GameMessageType::GAME_MSG_ON_HELP, helpListener_);
    Events::Messenger::RemoveListener(GameMessageType::GAME_MSG_CLOSE_HELP, closeListener_);
}

void HelpWindowController::Start() {
    const int h = HUD::getActiveUIHeight();
    // Keeps the scale from the layout when either value is unusable, and keeps both divisions
    // below from dividing by 0.
    if (h <= 0 || acceptableUIAspectMin <= 0) return;
    const float aspect = static_cast<float>(HUD::getActiveUIWidth()) / static_cast<float>(h);
    // Only ever shrinks: an aspect of 1.5 against a minimum of 2 gives 0.75 on all axes, while an
    // aspect of 3 is held at 1.
    const float a = std::min(aspect / acceptableUIAspectMin, 1.f);
    gameObject()->transform().SetLocalScale({a, a, a});
}

void HelpWindowController::OnHelp() {
    if (Engine::GameObject* bg = _miniGameBG.get()) bg->SetActive(true);
    if (Engine::GameObject* root = _helpWindowRoot.get()) root->SetActive(true);
}

void HelpWindowController::OnCloseHelp() {
    if (Engine::GameObject* root = _helpWindowRoot.get()) root->SetActive(false);
    if (Engine::GameObject* bg = _miniGameBG.get()) bg->SetActive(false);
}

void HelpAdaptor::LateUpdate() {
    if (inited) return;
    // Set before the search, so a list that is not found is not looked for again each frame.
    inited = true;
    if (Engine::GameObject* list = gameObject()->FindChild(kScrollViewName)) {
        if (auto* view = list->GetComponent<UI::UIScrollView>()) view->ResetPosition();
    }
}

const Engine::FieldTable& HelpBGTexture::Fields() {
    static const auto table = Engine::FieldTable::Make<HelpBGTexture>({
        Engine::Member("textureHeight", &HelpBGTexture::textureHeight),
        Engine::Member("textureGO", &HelpBGTexture::textureGO),
    });
    return table;
}

void HelpBGTexture::Start() {
    Engine::GameObject* tile = textureGO.get();
    if (!tile || textureHeight <= 0) return;
    // The panel's window: its clip region when it clips, else the UI area.
    const UI::UIPanel* panel = gameObject()->GetComponentInParent<UI::UIPanel>();
    const float window =
        panel && panel->clips() ? panel->baseClipRegionSize.y : static_cast<float>(HUD::getActiveUIHeight());
    // The count includes the original tile. A window of 1000 with tiles of 300 needs 4 to cover
    // it, plus one, so 5 in all and 4 copies.
    textureMount = static_cast<int>(std::ceil(window / textureHeight)) + 1;
    const float y0 = tile->transform().localPosition().y;
    for (int i = 1; i < textureMount; ++i) {
        // Copies share the tile's parent, so y0 means the same for them: with y0 at 100 and a
        // height of 300 they sit at -200, -500 and so on down.
        Engine::GameObject* copy = Engine::Instantiate(tile, tile->parent());
        if (!copy) break;
        copy->transform().SetLocalScale({1, 1, 1});
        copy->transform().SetLocalPosition({0, y0 - static_cast<float>(i) * textureHeight, 0});
    }
}
