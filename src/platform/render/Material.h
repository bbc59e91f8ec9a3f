#pragma once
// A material is data: the shader it names and a colour transform that the backend applies to
// what it draws (so a tile can be tinted, flashed, darkened or outlined without a shader
// program). Loaded by resource path ("Materials/whiteShaderMat", a JSON file under
// data/resources/) or made over a named shader ("Sprites/Default").
//
// Material file: {"shader": "Sprites/Default", "tint": "ffffff", "flash": "ffffff",
//                 "flashAmount": 0.6, "darken": 0, "outline": "ffcc00", "outlineWidth": 2}
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/engine/Color.h"

namespace Render {

struct Material {
    std::string name;  // the resource path, or the shader for a made one
    std::string shader = "Sprites/Default";
    Engine::Color tint = Engine::Color::White();   // multiplies colour and alpha
    Engine::Color flash = Engine::Color::White();  // blended in by flashAmount (0..1)
    float flashAmount = 0;
    float darken = 0;  // 0 leaves the colour, 1 makes it black
    Engine::Color outline = Engine::Color::Clear();
    float outlineWidth = 0;  // pixels; 0 draws no outline

    // A drawn colour after this material.
    Engine::Color Apply(Engine::Color c) const;
};

using MaterialPtr = std::shared_ptr<Material>;

// The shaders a material may name.
bool IsKnownShader(std::string_view shader);

class MaterialLibrary {
  public:
    // The shared material of that resource path (loaded once); null (logged) when there is no
    // such resource or it is not a material.
    MaterialPtr Load(std::string_view path);
    // A new material of its own over the shader; null (logged) for an unknown shader.
    static MaterialPtr Create(std::string_view shader);
    // Reads a material from its JSON; problems are logged under `file` and defaults kept.
    static Material FromJson(const nlohmann::ordered_json& data, std::string_view file);
    void Clear() { loaded_.clear(); }

  private:
    std::map<std::string, MaterialPtr, std::less<>> loaded_;
};

}  // namespace Render
