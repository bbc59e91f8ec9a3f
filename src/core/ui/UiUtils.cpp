/*
 * Builds toasts by copying a template under the current UI root, raising the copy to the alert
 * order and writing the text into its child label. Both public calls go through MakeToast and
 * differ in how the toast ends: a duration of 0 or more schedules its removal, a negative one
 * leaves it to the caller.
 */
#include "core/ui/UiUtils.h"

#include <memory>

#include "core/ui/DrawOrder.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIPanel.h"  // the template names these widgets: keep them registered
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISprite.h"

namespace {

// Loaded on first use and kept for the process.
std::shared_ptr<const Engine::Resource>& MessageItemPrefab() {
    static std::shared_ptr<const Engine::Resource> prefab;
    return prefab;
}

}  // namespace

UI::UILabel* UiUtils::MakeToast(Engine::Vector3 position, std::string_view text, std::string_view objectName,
                                float scale, float during) {
    UI::UIRoot* root = UI::UIRoot::Current();
    if (!root) {
        Engine::Log::Warning("no UI root for the message: " + std::string(text));
        return nullptr;
    }
    auto& prefab = MessageItemPrefab();
    // A load that gives null is tried again on the next call; a loaded template is reused.
    if (!prefab) prefab = Engine::Resources::Load(kTemplatePath);
    if (!prefab || !prefab->json() || !prefab->IsTemplate()) {
        Engine::Log::Error(std::string("missing UI template ") + kTemplatePath);
        return nullptr;
    }
    Engine::GameObject* toast = Engine::Instantiate(*prefab->json(), root->gameObject());
    if (!toast) return nullptr;
    toast->SetName(std::string(objectName));
    DrawOrder::RaiseTo(toast, DrawOrder::kAlert);
    toast->transform().SetLocalPosition(position);
    toast->transform().SetLocalScale({scale, scale, scale});
    UI::UILabel* label = nullptr;
    if (Engine::GameObject* msg = toast->FindChild(kLabelChild)) label = msg->GetComponent<UI::UILabel>();
    // Without a label the toast still exists and its timed removal is still scheduled, but the
    // caller gets null.
    if (label) {
        label->SetText(std::string(text));
        label->depth = kLabelDepth;
    }
    if (during >= 0) Engine::Destroy(toast, during);
    return label;
}

void UiUtils::CreateTextLabel(Engine::Vector3 position, std::string_view text, float during,
                              std::string_view objectName, float scale) {
    // Raised to 0 because MakeToast reads a negative time as no removal, and this caller gets no
    // label back to remove the toast with.
    MakeToast(position, text, objectName, scale, during < 0 ? 0 : during);
}

UI::UILabel* UiUtils::CreateTipsLabel(Engine::Vector3 position, std::string_view text, float scale) {
    return MakeToast(position, text, "tips", scale, -1);
}
