/*
 * Copies single values from a JSON object into typed fields. Each Read overload looks its key up
 * through Find and writes the output only when the value fits; a value that does not fit goes to
 * Bad, which logs the key, while a missing key is passed over in silence.
 */
#include "platform/ui/Settings.h"

#include "platform/engine/Log.h"

namespace UI::Settings {
namespace {

// A null value counts as missing, and settings that are not an object count as empty. The result
// points into `s`, so it lasts only as long as that value does.
const nlohmann::ordered_json* Find(const nlohmann::ordered_json& s, std::string_view key) {
    if (!s.is_object()) return nullptr;
    const auto it = s.find(key);
    return it == s.end() || it->is_null() ? nullptr : &*it;
}

void Bad(std::string_view key) {
    Engine::Log::Warning("UI setting \"" + std::string(key) + "\" has the wrong type; default kept");
}

}  // namespace

void Read(const nlohmann::ordered_json& s, std::string_view key, float& out) {
    if (const auto* v = Find(s, key)) v->is_number() ? void(out = v->get<float>()) : Bad(key);
}
void Read(const nlohmann::ordered_json& s, std::string_view key, int& out) {
    // A fractional number is accepted and loses its fraction: 2.7 is read as 2.
    if (const auto* v = Find(s, key)) v->is_number() ? void(out = v->get<int>()) : Bad(key);
}
void Read(const nlohmann::ordered_json& s, std::string_view key, bool& out) {
    if (const auto* v = Find(s, key)) v->is_boolean() ? void(out = v->get<bool>()) : Bad(key);
}
void Read(const nlohmann::ordered_json& s, std::string_view key, std::string& out) {
    if (const auto* v = Find(s, key)) v->is_string() ? void(out = v->get<std::string>()) : Bad(key);
}
void Read(const nlohmann::ordered_json& s, std::string_view key, Engine::Vector3& out) {
    const auto* v = Find(s, key);
    if (!v) return;
    if (!v->is_array() || v->size() < 2 || v->size() > 3) return Bad(key);
    // Every element is checked before `out` is written, so a bad array never leaves it half
    // changed. [1, 2] gives {1, 2, 0}: a missing z becomes 0, not the field's earlier z.
    for (const auto& c : *v) {
        if (!c.is_number()) return Bad(key);
    }
    out = {(*v)[0].get<float>(), (*v)[1].get<float>(), v->size() == 3 ? (*v)[2].get<float>() : 0.f};
}
void Read(const nlohmann::ordered_json& s, std::string_view key, Color& out) {
    const auto* v = Find(s, key);
    if (!v) return;
    if (v->is_string()) {
        if (const auto c = ParseHexColor(v->get<std::string>())) return void(out = *c);
        return Bad(key);
    }
    // Three channels give an opaque colour: [1, 0, 0] is read with alpha 1, whatever alpha the
    // field had.
    if (!v->is_array() || v->size() < 3 || v->size() > 4) return Bad(key);
    for (const auto& c : *v) {
        if (!c.is_number()) return Bad(key);
    }
    out = {(*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>(),
           v->size() == 4 ? (*v)[3].get<float>() : 1.f};
}
void Read(const nlohmann::ordered_json& s, std::string_view key, Pivot& out) {
    const auto* v = Find(s, key);
    if (!v) return;
    // A value that is not a string and an unknown name both end as nullopt, so both are logged.
    const auto p = v->is_string() ? PivotFromName(v->get<std::string>()) : std::nullopt;
    p ? void(out = *p) : Bad(key);
}

}  // namespace UI::Settings
