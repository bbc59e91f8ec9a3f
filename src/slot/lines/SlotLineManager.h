#pragma once
// Pay lines of a three-row machine: the point lists of every pay line, computed once, and their
// drawing through the line layer: one line, the winning lines of a spin, and the line set while
// the player adds or removes lines. Colours cycle yellow, red, pink, green, blue.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/render/Material.h"
#include "slot/lines/LineGeometry.h"

namespace Zeph::Slot {

class SlotLineManager : public Engine::Component {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
    static constexpr int kColors = 5;
    static constexpr float kLineWidth = 20;       // thousandths of the screen height
    static constexpr float kTrailSeconds = 1.3f;  // along a drawn winning line
    static constexpr float kIncTrailSeconds = 2.5f;
    static constexpr const char* kTrailTemplate = "Prefabs/roundTail";
    static constexpr const char* kLineRootPath = "mainCamera/GameMain/LineRoot";
    static constexpr const char* kEffectCameraName = "effectCamera";
    static constexpr const char* kCapFolder = "Games/RuzavEzirud/line/";
    static constexpr const char* kMaterialFolder = "Games/RuzavEzirud/Materials/";
    static constexpr std::array<const char*, kColors> kCapNames{
        "GFX_LineEnd_Yellow", "GFX_LineEnd_Red", "GFX_LineEnd_Pink", "GFX_LineEnd_Green", "GFX_LineEnd_Blue"};
    static constexpr std::array<const char*, kColors> kMaterialNames{"yellowLine", "redLine", "pinchLine",
                                                                     "greeLine", "blueLine"};

    using Action = std::function<void()>;
    using LineAction = std::function<void(int)>;
    using LineWins = std::vector<std::int64_t>;

    std::string _fxLineTrail = kTrailTemplate;
    Engine::Ref<Engine::GameObject> lineRoot;
    Engine::Ref<Engine::GameObject> _fxCamera;
    std::array<Render::MaterialPtr, kColors> _material;
    std::array<std::string, kColors> _tex2d;  // end-cap pictures, "" when missing
    int _colorLineIdx = 0;

    void Awake() override;

    void InitialVecMatrix3X5(Engine::Vector2 size);
    void getLinePositionData(Engine::GameObject* first,
                             const std::vector<std::vector<std::int32_t>>& paylines);
    const std::vector<LineGeometry::PointList>& ListLineData() const { return _listLineData; }
    const std::vector<LineGeometry::PointList>& ListAdjustLineData() const { return _listAdjustLineData; }
    const LineGeometry::Grid& vecMatrix() const { return _vecMatrix; }
    int lineCount() const { return static_cast<int>(_listLineData.size()); }

    // Routines on this component; each returns at once.
    void DrawLine(int lineIdx, bool drawPointFx);
    void DrawLineNoDelay(int lineIdx);
    // Line wins beyond the pay lines are ignored (logged).
    void DrawLines(LineWins lineWins, LineAction callHighLightAndDrawLine, Action callResumeColor,
                   LineAction callLineNum, Action callDrawLineOver);
    void DoIncLine(int curLineCount, int willLineCount, Action callBack);
    void DoDecLine(int curLineCount, int willLineCount, Action callBack);

  private:
    bool ValidLine(int lineIdx, const char* caller) const;
    void CreateLine(int lineIdx);
    void RunTrail(const LineGeometry::PointList& points, float seconds, float linger);
    Engine::Routine DrawLineRoutine(int lineIdx, bool drawPointFx);
    Engine::Routine DrawLinesRoutine(LineWins lineWins, LineAction callHighLightAndDrawLine,
                                     Action callResumeColor, LineAction callLineNum, Action callDrawLineOver);

    LineGeometry::Grid _vecMatrix{};
    std::vector<LineGeometry::PointList> _listLineData;
    std::vector<LineGeometry::PointList> _listAdjustLineData;
};
REGISTER_COMPONENT(SlotLineManager);

}  // namespace Zeph::Slot
