/*
 * Fits a bottom bar and its children to the width available, judged by the bar's width over its
 * height. Both adaptors collect child names with their laid-out x in Awake, and Rearrange later
 * works from that list: unchanged above aspectMax, children pulled inwards below it, and the bar
 * itself scaled down below aspectMin. BottomAdaptor also anchors the bar to the UI root, while the
 * lobby version uses the size the bar already has.
 */
#include "presentation/adaptors/BottomAdaptors.h"

#include <cmath>

#include "platform/engine/GameObject.h"

// Missing or non-numeric values leave the current field as it is. The child list is replaced as a
// whole, but only when the setting is an array; entries without a string objName are dropped, and
// a missing localX counts as 0.
void BottomAdaptorBase::ApplySettings(const nlohmann::ordered_json& settings) {
    auto number = [&](const char* key, float& out) {
        if (const auto it = settings.find(key); it != settings.end() && it->is_number())
            out = it->get<float>();
    };
    number("topRelative", topRelative);
    number("aspectMax", aspectMax);
    number("aspectMin", aspectMin);
    if (const auto it = settings.find("childsToArrange"); it != settings.end() && it->is_array()) {
        childsToArrange.clear();
        for (const auto& c : *it) {
            if (!c.is_object() || !c.contains("objName") || !c["objName"].is_string()) continue;
            childsToArrange.push_back({c["objName"].get<std::string>(), c.value("localX", 0)});
        }
    }
}

const Engine::FieldTable& BottomAdaptorBase::Fields() {
    using C = BottomAdaptorBase;
    static const auto table = Engine::FieldTable::Make<C>({
        Engine::Member("topRelative", &C::topRelative),
        Engine::Member("aspectMax", &C::aspectMax),
        Engine::Member("aspectMin", &C::aspectMin),
        Engine::JsonSetting("childsToArrange", &C::settings_data_, &C::ApplySettings),
    });
    return table;
}

void BottomAdaptorBase::BuildChildren() {
    childsToArrange.clear();
    for (int i = 0; i < gameObject()->childCount(); ++i) {
        const Engine::GameObject* child = gameObject()->GetChild(i);
        // Truncation goes towards zero, so 120.7 becomes 120 and -120.7 becomes -120.
        childsToArrange.push_back(
            {child->name(), static_cast<int>(std::trunc(child->transform().localPosition().x))});
    }
}

void BottomAdaptorBase::TakeWidgets() {
    childWidgets.clear();
    for (const ChildProperty& c : childsToArrange) {
        Engine::GameObject* child = gameObject()->FindChild(c.objName);
        // A child that is missing or has no widget still gets an entry, holding null.
        childWidgets[c.objName] = child ? child->GetComponent<UI::UIWidget>() : nullptr;
    }
    selfWidget = gameObject()->GetComponent<UI::UIWidget>();
}

UI::UIRoot* BottomAdaptorBase::Root() {
    // Looked up again on later calls for as long as no root has been found.
    if (!uiRoot) uiRoot = UI::UIRoot::Current();
    return uiRoot.get();
}

template <class F>
void BottomAdaptorBase::PlaceChildren(F x) {
    for (const ChildProperty& c : childsToArrange) {
        Engine::GameObject* child = gameObject()->FindChild(c.objName);
        if (!child) continue;
        Engine::Vector3 p = child->transform().localPosition();
        // Computed from the recorded x, not the current one, so repeated calls don't add up; y and
        // z are kept.
        p.x = x(static_cast<float>(c.localX));
        child->transform().SetLocalPosition(p);
    }
}

void BottomAdaptor::Awake() {
    // A list that came from the settings wins over the children's current positions.
    if (childsToArrange.empty()) BuildChildren();
    TakeWidgets();
}

void BottomAdaptor::Start() {
    // Has to be read before Rearrange, which may move the bar and uses this value as its base
    // height.
    startPosY = gameObject()->transform().localPosition().y;
    Rearrange();
}

void BottomAdaptor::Rearrange() {
    UI::UIRoot* root = Root();
    UI::UIWidget* bar = selfWidget.get();
    if (!root || !bar || aspectMin <= 0 || aspectMax <= 0) return;
    Engine::GameObject* rootObject = root->gameObject();
    bar->leftAnchor = {Engine::ObjectRef(rootObject), 0, 0};
    bar->rightAnchor = {Engine::ObjectRef(rootObject), 1, 0};
    // The width read below depends on these side anchors, so they are applied first.
    bar->UpdateAnchors();
    if (bar->height <= 0) return;
    const float b = static_cast<float>(bar->width) / static_cast<float>(bar->height);
    if (b < aspectMin) {
        bar->topAnchor = {};
        bar->bottomAnchor = {};
        const float r = b / aspectMin;
        gameObject()->transform().SetLocalScale({r, r, r});
        gameObject()->transform().SetLocalPosition({0, r * originH * 0.5f + (startPosY - 57), 0});
        // The bar's own scale r also shrinks the child offsets, so k stops at aspectMin. With
        // limits 10 and 12 and b at 8, x 120 becomes 100, and r of 0.8 makes it 80 in the parent,
        // which equals 120 * 8 / 12.
        const float k = aspectMin / aspectMax;
        PlaceChildren([k](float x) { return x * k; });
    } else {
        bar->topAnchor = {Engine::ObjectRef(rootObject), topRelative, 0};
        bar->bottomAnchor = {Engine::ObjectRef(rootObject), 0, 0};
        if (b < aspectMax) {
            const float k = b / aspectMax;
            PlaceChildren([k](float x) { return k * x; });
        } else {
            PlaceChildren([](float x) { return x; });
        }
    }
}

void BottomAdaptorLobby::Awake() {
    // Always rebuilt from the children, so a list from the settings is not used here.
    BuildChildren();
    TakeWidgets();
}

void BottomAdaptorLobby::Update() {
    if (isInit) return;
    // Set before the call, so Update makes one attempt even if Rearrange returns early.
    isInit = true;
    Rearrange();
}

void BottomAdaptorLobby::Rearrange() {
    Root();
    UI::UIWidget* bar = selfWidget.get();
    if (!bar || bar->height <= 0 || aspectMin <= 0 || aspectMax <= 0) return;
    const float b = static_cast<float>(bar->width) / static_cast<float>(bar->height);
    const float s = static_cast<float>(bar->width) / kLayoutWidth;
    if (b < aspectMin) {
        const float r = b / aspectMin;
        gameObject()->transform().SetLocalScale({1, r, 0});
        gameObject()->transform().SetLocalPosition({0, r * originH * 0.5f - 47, 0});
        for (const ChildProperty& c : childsToArrange) {
            if (Engine::GameObject* child = gameObject()->FindChild(c.objName))
                child->transform().SetLocalScale({s, s, 0});
        }
        // The bar's x scale stays 1 here, so r has to be part of the factor: r * aspectMin /
        // aspectMax equals b / aspectMax, the same factor as in the branch below.
        const float k = r * aspectMin / aspectMax;
        PlaceChildren([k](float x) { return k * x; });
    } else if (b < aspectMax) {
        const float k = b / aspectMax;
        PlaceChildren([k](float x) { return k * x; });
    }
}
