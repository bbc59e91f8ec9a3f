#pragma once
// A configuration table read from a built-in JSON resource: a copy of one JSON object whose
// values may be lists indexed by level.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

class ConfigDict {
  public:
    ConfigDict() = default;
    explicit ConfigDict(nlohmann::ordered_json object);

    // The value under `key`, or element `level` of a list value; none (logged) for an empty
    // table, a missing key or a level past the list's end.
    std::optional<nlohmann::ordered_json> getConfig(const std::string& key, int level) const;

    const nlohmann::ordered_json& values() const { return values_; }
    bool empty() const { return values_.empty(); }

  private:
    nlohmann::ordered_json values_ = nlohmann::ordered_json::object();
};

class ConfigHelper {
  public:
    // The built-in text resource at `path` parsed as a JSON object (key order kept); none
    // (logged) when it is missing or holds no JSON object.
    static std::optional<ConfigDict> ParseJsonByResourcePath(std::string_view path);
};
