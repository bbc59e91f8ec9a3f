#pragma once
// The shared highlight materials of the tiles (white, red and yellow flowing light) and the
// plain sprite material, loaded once for the process.
#include <string>

#include "platform/render/Material.h"

namespace Zeph::Data {

class MaterialMan {
  public:
    // Made and loaded on the first call of a run; a fresh run (Engine::Reset) makes it anew.
    static MaterialMan& Instance();

    const Render::MaterialPtr& WhiteShader() const { return _whiteShader; }
    const Render::MaterialPtr& RredShader() const { return _redShader; }
    const Render::MaterialPtr& YellowShader() const { return _yellowShader; }
    const Render::MaterialPtr& DefalutMaterial() const { return _defalutMat; }
    // A new material of its own over "Sprites/Default".
    static Render::MaterialPtr CreateDefaultMaterial();

    static constexpr const char* _materialPath = "Materials/";

    // Per run (an engine context service); use Instance().
    MaterialMan() = default;

  private:
    void Init();
    bool loaded_ = false;

    Render::MaterialPtr _defalutMat;
    Render::MaterialPtr _whiteShader;
    Render::MaterialPtr _redShader;
    Render::MaterialPtr _yellowShader;
};

}  // namespace Zeph::Data
