/*
 * Draws pay lines one at a time, as a timed show of the winning lines, or as the line count steps
 * up or down. InitialVecMatrix3X5 has to run before getLinePositionData, which turns the grid into
 * the point lists that drawing reads. New lines go through CreateLine into the line library, and
 * DoIncLine and DoDecLine compare the library's count with the caller's to decide on a full
 * redraw. The drawing paths share one colour index, so colours follow the order of drawing, not
 * the pay line's number.
 */
#include "slot/lines/SlotLineManager.h"

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/events/Messenger.h"
#include "platform/lines/LineLibrary.h"
#include "platform/render/RenderContext.h"
#include "platform/tween/ObjectTweens.h"
#include "platform/ui/UIRoot.h"
#include "slot/lines/LineUtils.h"

namespace Zeph::Slot {

namespace {

// Waited twice: before the highlights, and again before the colours are resumed.
constexpr float kWinLinesLead = 0.5f;  // seconds
constexpr float kAfterWinLine = 0.1f;
constexpr float kWinLinesTail = 1.0f;
constexpr float kTrailLinger = 0.1f;
constexpr float kIncTrailLinger = 0.5f;

Engine::GameObject* UiRootObject() {
    UI::UIRoot* root = UI::UIRoot::Current();
    return root ? root->gameObject() : nullptr;
}

}  // namespace

void SlotLineManager::Awake() {
    _colorLineIdx = 0;
    auto& context = Render::RenderContext::Current();
    for (int i = 0; i < kColors; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const std::string cap = std::string(kCapFolder) + kCapNames[at];
        // A missing picture leaves the name empty, so lines of this colour get no caps; a missing
        // material is kept as null.
        _tex2d[at] = context.pictures.Has(cap) ? cap : std::string();
        const std::string material = std::string(kMaterialFolder) + kMaterialNames[at];
        _material[at] = Engine::Resources::Load(material) ? context.materials.Load(material) : nullptr;
    }
    // Under the UI root; a scene without one keeps them at its top.
    Engine::GameObject* root = UiRootObject();
    // A reference that is already set is kept; the search by name only fills an empty one.
    if (!lineRoot) lineRoot = root ? root->FindChild(kLineRootPath) : Engine::GameObject::Find(kLineRootPath);
    if (!_fxCamera)
        _fxCamera = root ? root->FindChild(kEffectCameraName) : Engine::GameObject::Find(kEffectCameraName);
    if (!lineRoot) Engine::Log::Warning("SlotLineManager: no line root '" + std::string(kLineRootPath) + "'");
}

void SlotLineManager::InitialVecMatrix3X5(Engine::Vector2 size) {
    _vecMatrix = LineGeometry::MakeGrid(size.x, size.y);
}

void SlotLineManager::getLinePositionData(Engine::GameObject* first,
                                          const std::vector<std::vector<std::int32_t>>& paylines) {
    const Engine::Vector3 origin = first ? first->transform().localPosition() : Engine::Vector3{};
    // Both lists are indexed by pay line and have to be rebuilt together. A line with too few rows
    // has an empty entry in each, so the numbers of the lines after it do not shift.
    _listLineData = LineGeometry::FullLines(_vecMatrix, origin, paylines);
    _listAdjustLineData.clear();
    for (std::size_t l = 0; l < paylines.size(); ++l)
        _listAdjustLineData.push_back(LineGeometry::DrawnPoints(_listLineData[l], paylines[l]));
}

// The range test has to come before the list is indexed. An empty point list marks a pay line with
// fewer than five rows, which is refused just like a number out of range.
bool SlotLineManager::ValidLine(int lineIdx, const char* caller) const {
    if (lineIdx >= 0 && lineIdx < lineCount() &&
        !_listAdjustLineData[static_cast<std::size_t>(lineIdx)].empty())
        return true;
    Engine::Log::Error(std::string("SlotLineManager.") + caller + ": no pay line " + std::to_string(lineIdx) +
                       " of " + std::to_string(lineCount()));
    return false;
}

// Indexes the point list unchecked, so callers run ValidLine first.
void SlotLineManager::CreateLine(int lineIdx) {
    const auto color = static_cast<std::size_t>(_colorLineIdx % kColors);
    Engine::GameObject* parent = lineRoot.get();
    if (!parent) {
        Engine::Log::Error("SlotLineManager: no line root; line " + std::to_string(lineIdx) + " not drawn");
    } else if (Lines::PolyLine* line = LineUtils::CreateChildLine(
                   parent, _listAdjustLineData[static_cast<std::size_t>(lineIdx)], kLineWidth,
                   Engine::Color::White(), _material[color], _tex2d[color])) {
        Lines::LineLibrary::Current().Add(line);
    }
    // Moves on even when nothing could be drawn, so a failed line still uses up its colour.
    _colorLineIdx += 1;
}

void SlotLineManager::RunTrail(const LineGeometry::PointList& points, float seconds, float linger) {
    Engine::GameObject* camera = _fxCamera.get();
    // The trail is optional: without a template, a camera or points, the line simply appears
    // without one.
    if (_fxLineTrail.empty() || !camera || points.empty()) return;
    Engine::GameObject* trail = Engine::Resources::Instantiate(_fxLineTrail, camera);
    if (!trail) return;
    if (!trail->FindChild("body")) {
        Engine::Log::Warning("SlotLineManager: trail template has no \"body\"");
        Engine::Destroy(trail);
        return;
    }
    trail->SetActive(true);
    trail->transform().SetLocalPosition(points.front());
    Tween::LocalPath(trail, points, seconds).SetEase(Tween::Ease::Linear);
    // The linger keeps the trail alive past the end of its path: with 0.1 it goes a tenth of a
    // second after arriving.
    Engine::Destroy(trail, seconds + linger);
}

void SlotLineManager::DrawLine(int lineIdx, bool drawPointFx) {
    if (!ValidLine(lineIdx, "DrawLine")) return;
    // The number is checked now, but the line is created after the end-of-frame wait. Callers that
    // need it in the library at once use DrawLineNoDelay.
    StartCoroutine(DrawLineRoutine(lineIdx, drawPointFx));
}

Engine::Routine SlotLineManager::DrawLineRoutine(int lineIdx, bool drawPointFx) {
    co_await Engine::WaitForEndOfFrame();
    Events::Messenger::Broadcast<std::string, bool>("GAME_MSG_PLAY_SOUND", "ShowLine", false);
    CreateLine(lineIdx);
    if (drawPointFx)
        RunTrail(_listAdjustLineData[static_cast<std::size_t>(lineIdx)], kTrailSeconds, kTrailLinger);
}

void SlotLineManager::DrawLineNoDelay(int lineIdx) {
    if (!ValidLine(lineIdx, "DrawLineNoDelay")) return;
    CreateLine(lineIdx);
}

void SlotLineManager::DrawLines(LineWins lineWins, LineAction callHighLightAndDrawLine,
                                Action callResumeColor, LineAction callLineNum, Action callDrawLineOver) {
    // Line wins come from the server: never past this machine's pay lines.
    if (lineWins.size() > _listLineData.size()) {
        Engine::Log::Warning("SlotLineManager.DrawLines: " + std::to_string(lineWins.size()) +
                             " line wins for " + std::to_string(_listLineData.size()) +
                             " pay lines; the rest are ignored");
        // A win's position is its pay line number, so cutting the tail leaves the remaining wins
        // matched to their lines.
        lineWins.resize(_listLineData.size());
    }
    StartCoroutine(DrawLinesRoutine(std::move(lineWins), std::move(callHighLightAndDrawLine),
                                    std::move(callResumeColor), std::move(callLineNum),
                                    std::move(callDrawLineOver)));
}

Engine::Routine SlotLineManager::DrawLinesRoutine(LineWins lineWins, LineAction callHighLightAndDrawLine,
                                                  Action callResumeColor, LineAction callLineNum,
                                                  Action callDrawLineOver) {
    co_await Engine::WaitForSeconds(kWinLinesLead);
    int count = 0;
    for (std::size_t i = 0; i < lineWins.size(); ++i) {
        if (lineWins[i] == 0) continue;
        if (callHighLightAndDrawLine) callHighLightAndDrawLine(static_cast<int>(i));
        ++count;
    }
    if (callLineNum) callLineNum(count);
    co_await Engine::WaitForSeconds(kWinLinesLead);
    if (callResumeColor) callResumeColor();
    for (std::size_t i = 0; i < lineWins.size(); ++i) {
        if (lineWins[i] == 0) continue;
        const int lineIdx = static_cast<int>(i);
        // A winning line without points is logged and left out, but its pause is still taken.
        if (ValidLine(lineIdx, "DrawLines")) {
            auto draw = DrawLineRoutine(lineIdx, true);
            // This waits for the line, not for its trail, which may still be running when the next
            // line starts.
            co_await draw;
        }
        co_await Engine::WaitForSeconds(kAfterWinLine);
    }
    co_await Engine::WaitForSeconds(kWinLinesTail);
    if (callDrawLineOver) callDrawLineOver();
}

void SlotLineManager::DoIncLine(int curLineCount, int willLineCount, Action callBack) {
    Lines::LineLibrary& library = Lines::LineLibrary::Current();
    // A different count means the lines on show are not the caller's current set, so the first
    // curLineCount lines are drawn afresh.
    if (library.count() != curLineCount) {
        if (callBack) callBack();
        library.Clear();
        for (int i = 0; i < curLineCount; ++i)
            DrawLine(i, false);
    }
    if (willLineCount != curLineCount && ValidLine(curLineCount, "DoIncLine")) {
        DrawLine(curLineCount, false);
        RunTrail(_listAdjustLineData[static_cast<std::size_t>(curLineCount)], kIncTrailSeconds,
                 kIncTrailLinger);
    }
}

void SlotLineManager::DoDecLine(int curLineCount, int willLineCount, Action callBack) {
    Lines::LineLibrary& library = Lines::LineLibrary::Current();
    if (library.count() != curLineCount) {
        if (callBack) callBack();
        library.Clear();
        for (int i = 0; i < curLineCount; ++i)
            DrawLineNoDelay(i);
    }
    if (willLineCount != curLineCount) library.RemoveLast();
}

}  // namespace Zeph::Slot
