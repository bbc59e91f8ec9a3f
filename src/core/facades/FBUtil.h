#pragma once
// Readers of the Facebook client's raw replies and the picture path builder.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

struct ZephSocialKitPlayerProfile {
    std::string userId;
    std::string userName;
    std::string picUrl;
    friend bool operator==(const ZephSocialKitPlayerProfile&, const ZephSocialKitPlayerProfile&) = default;
};

class FBUtil {
  public:
    // "id" of a feed-post reply; none when absent or the reply is no JSON object.
    static std::optional<std::string> DeserializeJSONFeedId(std::string_view raw);
    // "invitable_friends" then "friends" entries of a friends reply; an entry that is no JSON
    // object is skipped.
    static std::vector<ZephSocialKitPlayerProfile> DeserializeJSONFriends(std::string_view raw);
    // "name" of each "friends" entry (empty for an entry without one).
    static std::vector<std::string> DeserializeJSONGameFriends(std::string_view raw);
    // "first_name" and "name" of a profile reply, each when present as text.
    static std::map<std::string, std::string> DeserializeJSONProfile(std::string_view raw);
    // "data" -> "url" of a picture reply.
    static std::optional<std::string> DeserializePictureURLString(std::string_view raw);
    // "data" -> "url" of a parsed picture section; none when it has no such text.
    static std::optional<std::string> DeserializePictureURLObject(const nlohmann::ordered_json& picture);
    // Recipient ids ("to") of an app-request result; empty when none.
    static std::vector<std::string> DeserializeRequestToID(std::string_view raw);
    // "/" + id + "/picture?g" [+ "&width=" w] [+ "&height=" h] [+ "&type=" t] + "&redirect=false".
    static std::string GetPictureURL(std::string_view facebookID, std::optional<int> width = std::nullopt,
                                     std::optional<int> height = std::nullopt,
                                     std::optional<std::string> type = std::nullopt);
    static void Log(const std::string& text);
    static void LogError(const std::string& text);
};
