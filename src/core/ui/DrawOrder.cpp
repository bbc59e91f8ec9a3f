/*
 * Gives an object a sorting panel of its own, adding one if needed; RaiseDialog builds on RaiseTo
 * and then marks that same panel modal.
 */
#include "core/ui/DrawOrder.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/UIPanel.h"

namespace DrawOrder {

void RaiseTo(Engine::GameObject* root, int order) {
    if (!root) return;
    auto* panel = root->GetComponent<UI::UIPanel>();
    if (!panel) panel = root->AddComponent<UI::UIPanel>();
    panel->overrideSorting = true;
    panel->sortingOrder = order;
}

void RaiseDialog(Engine::GameObject* root) {
    RaiseTo(root, kDialog);
    if (auto* panel = root ? root->GetComponent<UI::UIPanel>() : nullptr) panel->modal = true;
}

}  // namespace DrawOrder
