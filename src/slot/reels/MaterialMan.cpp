/*
 * Gives the tiles their shared materials: Instance() takes the service of the current engine
 * context and runs Init() on its first use, so later callers find the materials ready.
 */
#include "slot/reels/MaterialMan.h"

#include <string>

#include "platform/engine/Context.h"
#include "platform/render/RenderContext.h"

namespace Zeph::Data {

MaterialMan& MaterialMan::Instance() {
    MaterialMan& man = *Engine::Context::Current().Service<MaterialMan>();
    if (!man.loaded_) man.Init();
    return man;
}

Render::MaterialPtr MaterialMan::CreateDefaultMaterial() {
    return Render::MaterialLibrary::Create("Sprites/Default");
}

void MaterialMan::Init() {
    // Set before the loads, so Init() is not run again even if one of them fails.
    loaded_ = true;
    auto& library = Render::RenderContext::Current().materials;
    const std::string folder = _materialPath;
    _whiteShader = library.Load(folder + "whiteShaderMat");
    _redShader = library.Load(folder + "redShaderMat");
    _yellowShader = library.Load(folder + "yellowShaderMat");
    _defalutMat = CreateDefaultMaterial();
}

}  // namespace Zeph::Data
