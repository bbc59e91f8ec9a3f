#pragma once
// A polyline drawn in screen space: its points are in the object's local space, its width in
// pixels of the line camera (object scale does not widen it). Drawn as Mesh commands of world
// vertices: the body with `texture` (or plain colour) through `material`, then an end cap at
// either end when `endCap` names a registered cap (LineLibrary).
//
// Data: {"type": "PolyLine", "settings": {"width": 20, "color": "ffffff", "material":
//        "Games/RuzavEzirud/Materials/redLine", "weld": true, "endCap": "red",
//        "sortingLayerName": "Default", "sortingOrder": 1, "layer": 1, "textureScale": 0,
//        "points": [[0, 0], [100, 40], [200, 40]]}}
// Points in data are lists of 2 or 3 numbers; the older text form "0,0 100,40 200,40,1" is
// read too.
#include <string>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

namespace Lines {

class PolyLine : public Engine::Component, public Render::Renderer {
  public:
    std::vector<Engine::Vector3> points;  // local space
    float width = 1;                      // pixels
    Engine::Color color = Engine::Color::White();
    bool weld = true;
    std::string endCap;      // "" draws no caps
    std::string texture;     // picture along the body; "" is plain colour
    float textureScale = 0;  // 0 stretches the texture over the line
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    int layer = 0;  // the object layer the line belongs to

    const Render::MaterialPtr& material() const { return material_; }
    void SetMaterial(Render::MaterialPtr material, std::string path = {}) {
        material_ = std::move(material);
        material_path_ = std::move(path);
    }
    // Loads by resource path; false (material unchanged) when it does not load.
    bool SetMaterialPath(std::string_view path);
    const std::string& materialPath() const { return material_path_; }

    // The points in world space.
    std::vector<Engine::Vector2> WorldPoints() const;

    // Reads "x,y[,z] ..." ; false (points kept) when the text is not a list of points.
    bool SetPointsText(std::string_view text);
    std::string PointsText() const;

    void Collect(Render::Collector& out) const override;
    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    static const Engine::FieldTable& Fields();

  private:
    Render::MaterialPtr material_;
    std::string material_path_;
};
REGISTER_COMPONENT(PolyLine);

}  // namespace Lines
