#pragma once
// Built-in content read by path under "data/resources/": texts and JSON object templates.
// Paths are relative, '/'-separated and given without extension ("Prefabs/AlertTextMsg",
// "Data/level"); the file may be stored as <path> or with one of the extensions .json, .txt,
// .bytes, .png, .jpg, .wav, .ogg, .mp3 (pictures and sounds come back as their bytes).
// Loaded resources are cached for the process.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Engine {

class GameObject;

class Resource {
  public:
    const std::string& path() const { return path_; }
    // The file's bytes as they are stored.
    const std::string& text() const { return text_; }
    // The parsed JSON when the file holds JSON, else null.
    const nlohmann::ordered_json* json() const { return json_ ? &*json_ : nullptr; }
    // An object template: a JSON object with "name" or "components" or "children".
    bool IsTemplate() const;

  private:
    friend class Resources;
    std::string path_;
    std::string text_;
    std::optional<nlohmann::ordered_json> json_;
};

class Resources {
  public:
    // Null when there is no such resource or the path is not a plain relative one (absolute,
    // "..", empty segments or a backslash are refused with a warning).
    static std::shared_ptr<const Resource> Load(std::string_view path);
    static std::optional<std::string> LoadText(std::string_view path);
    // Loads a template and instantiates it under `parent`; null when it is no template.
    static GameObject* Instantiate(std::string_view path, GameObject* parent = nullptr);
    static void ClearCache();
    // A resource made from JSON content (a text value becomes the resource's text).
    static std::shared_ptr<const Resource> FromJson(std::string path, const nlohmann::ordered_json& content);
};

}  // namespace Engine
