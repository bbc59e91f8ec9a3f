/*
 * Turns raw JSON replies into plain strings, maps and profile records, and builds the picture
 * request path. Each raw-text reader first passes its input through one tolerant parse step, then
 * looks up members with type checks, so a malformed reply ends as an empty result instead of an
 * exception. No state is kept between calls, and the two logging methods simply forward to the
 * engine's log.
 */
#include "core/facades/FBUtil.h"

#include "core/util/Json.h"
#include "platform/engine/Log.h"

namespace {

// Passing false as the third argument makes a syntax error yield a discarded value instead of
// throwing. That value is no object, so broken text, arrays and bare numbers all become an empty
// object, and callers can search the result without checking its type.
Json ParseObject(std::string_view raw) {
    Json parsed = Json::parse(raw, nullptr, false);
    return parsed.is_object() ? parsed : Json::object();
}

std::optional<std::string> Text(const Json& object, const char* key) {
    if (!object.is_object()) return std::nullopt;
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

// Appends to `out` without clearing it or removing duplicates, so the order of the calls decides
// the order of the list. A missing or wrongly typed section adds nothing.
void ReadFriends(const Json& root, const char* member, std::vector<ZephSocialKitPlayerProfile>& out) {
    const auto part = root.find(member);
    if (part == root.end() || !part->is_object()) return;
    const auto data = part->find("data");
    if (data == part->end() || !data->is_array()) return;
    for (const Json& entry : *data) {
        if (!entry.is_object()) continue;
        ZephSocialKitPlayerProfile p;
        if (auto v = Text(entry, "name")) p.userName = *v;
        if (auto v = Text(entry, "id")) p.userId = *v;
        // A missing or malformed picture only leaves picUrl empty; the friend is still added.
        if (const auto picture = entry.find("picture"); picture != entry.end())
            if (auto v = FBUtil::DeserializePictureURLObject(*picture)) p.picUrl = *v;
        out.push_back(std::move(p));
    }
}

}  // namespace

std::optional<std::string> FBUtil::DeserializeJSONFeedId(std::string_view raw) {
    return Text(ParseObject(raw), "id");
}

std::vector<ZephSocialKitPlayerProfile> FBUtil::DeserializeJSONFriends(std::string_view raw) {
    const Json root = ParseObject(raw);
    std::vector<ZephSocialKitPlayerProfile> out;
    ReadFriends(root, "invitable_friends", out);
    ReadFriends(root, "friends", out);
    return out;
}

std::map<std::string, std::string> FBUtil::DeserializeJSONProfile(std::string_view raw) {
    const Json root = ParseObject(raw);
    std::map<std::string, std::string> out;
    for (const char* key : {"first_name", "name"})
        if (auto v = Text(root, key)) out[key] = *v;
    return out;
}

std::vector<std::string> FBUtil::DeserializeJSONGameFriends(std::string_view raw) {
    const Json root = ParseObject(raw);
    std::vector<std::string> out;
    const auto part = root.find("friends");
    if (part == root.end() || !part->is_object()) return out;
    const auto data = part->find("data");
    if (data == part->end() || !data->is_array()) return out;
    // Pushes one string per array element, even for an element that is no object, so positions in
    // the result match those in the reply.
    for (const Json& entry : *data)
        out.push_back(Text(entry, "name").value_or(""));
    return out;
}

std::optional<std::string> FBUtil::DeserializePictureURLObject(const Json& picture) {
    if (!picture.is_object()) return std::nullopt;
    const auto data = picture.find("data");
    if (data == picture.end()) return std::nullopt;
    return Text(*data, "url");
}

std::optional<std::string> FBUtil::DeserializePictureURLString(std::string_view raw) {
    return DeserializePictureURLObject(ParseObject(raw));
}

void FBUtil::Log(const std::string& text) {
    Engine::Log::Info(text);
}

void FBUtil::LogError(const std::string& text) {
    Engine::Log::Error(text);
}

std::vector<std::string> FBUtil::DeserializeRequestToID(std::string_view raw) {
    const Json root = ParseObject(raw);
    std::vector<std::string> out;
    const auto to = root.find("to");
    if (to == root.end() || !to->is_array()) return out;
    for (const Json& id : *to) {
        // Ids may arrive as text or as integers: "42" and 42 both give "42". Other types are
        // dropped.
        if (id.is_string())
            out.push_back(id.get<std::string>());
        else if (id.is_number_integer())
            out.push_back(std::to_string(id.get<std::int64_t>()));
    }
    return out;
}

std::string FBUtil::GetPictureURL(std::string_view facebookID, std::optional<int> width,
                                  std::optional<int> height, std::optional<std::string> type) {
    // The bare "g" opens the query, so every optional part can start with "&". Id "42" with width
    // 100 and nothing else gives "/42/picture?g&width=100&redirect=false".
    std::string url = "/" + std::string(facebookID) + "/picture?g";
    if (width) url += "&width=" + std::to_string(*width);
    if (height) url += "&height=" + std::to_string(*height);
    if (type) url += "&type=" + *type;
    return url + "&redirect=false";
}
