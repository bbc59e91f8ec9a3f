/*
 * Shows one symbol picture with an optional overlay, moves the tile between cells and plays its
 * win highlight. Awake() finds the two child renderers and saves their colours and materials,
 * which the Resume methods put back; Start() measures the picture for the outline path. Position
 * moves of the tile share one tween handle, and a new move kills the one before it. SetChoice()
 * likewise removes the old outline before making a new one, and the timed ShowChoice routines end
 * by removing it.
 */
#include "slot/reels/ReelItem.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/tween/ObjectTweens.h"
#include "slot/CorvaneConst.h"
#include "slot/reels/MaterialMan.h"
#include "slot/screen/LineParam.h"

namespace Zeph::Slot {

namespace {

constexpr const char* kShapeChild = "Shape";
constexpr const char* kTextChild = "textAnim";
constexpr const char* kOutlineName = "FX";
constexpr const char* kOutlineBody = "body";
constexpr float kOutlineDepth = -1;
constexpr float kOutlinePathEarlier = 0.05f;  // the run ends just before the outline goes
constexpr float kOutlineLinger = 1;           // the effect is destroyed this much after its time
constexpr float kChoice2Delay = 1;

Engine::Vector3 Up(float units) {
    return {0, units, 0};
}

// The overlay of a picture, -1 for none.
int OverlayOf(int picture) {
    // Picture 10 has no overlay, so the distance to the overlay is not fixed: 9 gives 14, but 11
    // gives 15.
    switch (picture) {
        case 7:
            return ReelItem::kOverlayBase;
        case 8:
            return ReelItem::kOverlayBase + 1;
        case 9:
            return ReelItem::kOverlayBase + 2;
        case 11:
            return ReelItem::kOverlayBase + 3;
        default:
            return -1;
    }
}

}  // namespace

const Engine::FieldTable& ReelItem::Fields() {
    static const auto table = Engine::FieldTable::Make<ReelItem>(
        {
            Engine::Member("_RoundPrefab", &ReelItem::_RoundPrefab, Engine::FieldType::Template),
            Engine::Member("_userFlowRay", &ReelItem::_userFlowRay),
            Engine::Member("idx", &ReelItem::idx),
            Engine::Member("height", &ReelItem::height),
            Engine::Member("_type", &ReelItem::_type),
            Engine::Property<ReelItem, std::string>(
                "spriteSet", [](const ReelItem& t) { return t.spriteSet; },
                [](ReelItem& t, std::string set) {
                    // Both setters rebuild the names, so the two fields may arrive in either
                    // order; while spriteCount is still 0 the list is just empty.
                    t.spriteSet = std::move(set);
                    t.NameSprites();
                }),
            Engine::Property<ReelItem, int>(
                "spriteCount", [](const ReelItem& t) { return t.spriteCount; },
                [](ReelItem& t, int count) {
                    t.spriteCount = count < 0 ? 0 : count;
                    t.NameSprites();
                }),
        },
        nullptr, {kShapeChild, kTextChild});
    return table;
}

void ReelItem::NameSprites() {
    sprites.clear();
    // The names stop at 100 pictures, the most that two digits can number (00 to 99).
    for (int i = 0; i < spriteCount && i < 100; ++i)
        sprites.push_back(spriteSet + (i < 10 ? "0" : "") + std::to_string(i));
}

// A missing child or component leaves a null reference, which the methods using it test for.
void ReelItem::FindParts() {
    Engine::GameObject* shape = gameObject()->FindChild(kShapeChild);
    Engine::GameObject* text = gameObject()->FindChild(kTextChild);
    shapeRenderer_ = shape ? shape->GetComponent<Render::SpriteRenderer>() : nullptr;
    textRenderer_ = text ? text->GetComponent<Render::SpriteRenderer>() : nullptr;
    iconAnim_ = shape ? shape->GetComponent<Anim::Animation>() : nullptr;
    textAnim_ = text ? text->GetComponent<Anim::Animation>() : nullptr;
}

void ReelItem::Awake() {
    FindParts();
    // UnSetChoice() also searches the children by name, so an outline the tile was created with
    // goes too.
    UnSetChoice(0);
    if (shapeRenderer_) {
        // Saved before any darkening or highlight is applied, because these values are what the
        // Resume methods restore.
        oldColor = shapeRenderer_->color;
        shapeMat = shapeRenderer_->material();
    }
    if (textRenderer_) {
        oldTextColor = textRenderer_->color;
        textMat = textRenderer_->material();
    }
    const auto& shared = Data::MaterialMan::Instance();
    whiteShader = shared.WhiteShader();
    redShader = shared.RredShader();
    yellowShader = shared.YellowShader();
}

void ReelItem::Start() {
    // The outline runs twice around the picture and closes; taken once, in the starting cell.
    _listChoiceData.clear();
    // Without a picture there is nothing to measure; the path stays empty and DrawSilhouette()
    // shows the effect without a run.
    if (!shapeRenderer_) return;
    const Render::Rect box = shapeRenderer_->bounds();
    const Engine::Vector3 bl{box.xMin, box.yMin, kOutlineDepth}, tl{box.xMin, box.yMax, kOutlineDepth},
        tr{box.xMax, box.yMax, kOutlineDepth}, br{box.xMax, box.yMin, kOutlineDepth};
    // From the bottom left up, right, down and back, twice: eight edges need nine points, the
    // count DrawSilhouette() compares with kPathPoints.
    _listChoiceData = {bl, tl, tr, br, bl, tl, tr, br, bl};
}

// --- pictures and draw order -----------------------------------------------------------------

void ReelItem::SetTileType(int type) {
    // The errors thrown below are caught in this method and logged, so the caller goes on. _type
    // is assigned before the checks, so GetTileType() returns the new number even when it was
    // rejected.
    try {
        _type = type;
        const int count = static_cast<int>(sprites.size());
        // With 20 pictures, 0 to 19 are picture numbers and are used as they are, while 20 and
        // above are looked up as symbol codes. A negative number skips the lookup and is rejected
        // by the range check.
        if (type >= count) {
            // Taken for a symbol code less 1: a bonus shows picture 7, anything else picture 0.
            const int id = Data::CorvaneConst::CORVANE_ICON_GET_ID(static_cast<std::int16_t>(type));
            _type = id == Data::CorvaneConst::CORVANE_ICON_BONUS ? 7 : 0;
        }
        if (_type < 0 || _type >= count)
            throw std::out_of_range("picture " + std::to_string(_type) + " of " + std::to_string(count));
        if (textRenderer_) {
            const int overlay = OverlayOf(_type);
            if (overlay >= 0) {
                // A picture can exist without its overlay: in a set of 12, picture 11 is valid but
                // needs overlay 15.
                if (overlay >= count)
                    throw std::out_of_range("overlay " + std::to_string(overlay) + " of " +
                                            std::to_string(count));
                textRenderer_->SetEnabled(true);
                textRenderer_->picture = sprites[static_cast<std::size_t>(overlay)];
            } else {
                // The renderer is disabled and its picture cleared; TweenMove2Back() tests both
                // before it plays the overlay clip.
                textRenderer_->SetEnabled(false);
                textRenderer_->picture.clear();
            }
        }
        if (!shapeRenderer_) throw std::runtime_error("no picture renderer on \"Shape\"");
        shapeRenderer_->picture = sprites[static_cast<std::size_t>(_type)];
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("ReelItem.SetTileType(") + std::to_string(type) + "): " + e.what());
    }
}

void ReelItem::SetSortingOrder(int sortingOrder) {
    if (shapeRenderer_) shapeRenderer_->sortingOrder = sortingOrder;
    // One more than the picture, so that the overlay is drawn over its own tile.
    if (textRenderer_) textRenderer_->sortingOrder = sortingOrder + 1;
}

int ReelItem::GetSortingOrder() const {
    return shapeRenderer_ ? shapeRenderer_->sortingOrder : 0;
}

void ReelItem::SetVisible() {
    if (shapeRenderer_) shapeRenderer_->sortingOrder = kRaisedOrder;
}

// --- win highlight ------------------------------------------------------------------------------

void ReelItem::PlayIconAnim() {
    Anim::Animation* anim = iconAnim_.get();
    if (!anim) return;
    if (anim->HasClip("iconAnim"))
        anim->Play("iconAnim");
    else
        anim->Play("LuckyVegasIconAnim");
}

void ReelItem::PlayOverlayClip(const char* clip) {
    if (Anim::Animation* anim = textAnim_.get()) anim->Play(clip);
}

void ReelItem::ShowChoice(float t, Action action) {
    SetChoice(t);
    // After t seconds the routine removes the outline and then calls the action, so the action
    // already finds the tile without one.
    StartCoroutine(ChoiceThen(t, std::move(action)));
    PlayIconAnim();
}

Engine::Routine ReelItem::ChoiceThen(float t, Action action) {
    co_await Engine::WaitForSeconds(t);
    UnSetChoice(0);
    if (action) action();
}

void ReelItem::ShowChoice2(float t, Action action) {
    // The icon clip starts at once and the outline a second later: with t = 2 the outline shows
    // from second 1 to second 3, and the action runs at 3.
    PlayIconAnim();
    StartCoroutine(ChoiceLater(t, std::move(action)));
}

Engine::Routine ReelItem::ChoiceLater(float t, Action action) {
    co_await Engine::WaitForSeconds(kChoice2Delay);
    SetChoice(t);
    co_await Engine::WaitForSeconds(t);
    UnSetChoice(0);
    if (action) action();
}

// Its callers pass no action and no time that matters.
void ReelItem::ShowChoiceNoFx(float /*t*/, Action /*action*/) {
    PlayIconAnim();
}

void ReelItem::SetChoice(float t) {
    UnSetChoice(0);
    DrawSilhouette(t);
}

void ReelItem::DrawSilhouette(float t) {
    if (_RoundPrefab.empty()) return;
    Engine::GameObject* fx = Engine::Resources::Instantiate(_RoundPrefab, gameObject());
    if (!fx) {
        Engine::Log::Warning("ReelItem: no outline template '" + _RoundPrefab + "'");
        return;
    }
    fx->SetName(kOutlineName);
    if (!fx->FindChild(kOutlineBody)) Engine::Log::Warning("ReelItem: outline template has no \"body\"");
    fx->SetActive(true);
    _fxPoint = fx;
    // A backstop for when UnSetChoice() is not called: with t = 2 the effect is destroyed after 3
    // seconds, though ShowChoice() removes it at 2.
    Engine::Destroy(fx, t + kOutlineLinger);
    // The path is there only once Start() has measured the picture. With t = 2 the run takes 1.95
    // seconds; for t below 0.05 its time is held at 0 rather than going negative.
    if (_listChoiceData.size() == static_cast<std::size_t>(kPathPoints)) {
        fx->transform().SetPosition(_listChoiceData.front());
        Tween::Path(fx, _listChoiceData, std::max(0.f, t - kOutlinePathEarlier));
    }
}

void ReelItem::UnSetChoice(float /*t*/) {
    if (Engine::GameObject* fx = _fxPoint.get()) {
        // Hidden first, so that the outline disappears now even if the object itself is destroyed
        // later.
        fx->SetActive(false);
        Engine::Destroy(fx);
    }
    _fxPoint.Reset();
    // Finds outlines that _fxPoint no longer refers to. A child already being destroyed can still
    // be in the list, so it is skipped.
    for (int i = 0; i < gameObject()->childCount(); ++i) {
        Engine::GameObject* child = gameObject()->GetChild(i);
        if (child->name() == kOutlineName && !child->IsDestroying()) Engine::Destroy(child);
    }
}

// --- colours and materials ---------------------------------------------------------------------

void ReelItem::SetSlotTileColorDarken() {
    // The colour is set, not multiplied, so repeated calls do not darken the tile further and
    // either shade can follow the other.
    if (shapeRenderer_) shapeRenderer_->color = kDarken;
    if (textRenderer_) textRenderer_->color = kDarken;
}

void ReelItem::SetSlotTileColorDarken2() {
    if (shapeRenderer_) shapeRenderer_->color = kDarken2;
    if (textRenderer_) textRenderer_->color = kDarken2;
}

void ReelItem::ResumeSlotTileColor() {
    if (shapeRenderer_) shapeRenderer_->color = oldColor;
    if (textRenderer_) textRenderer_->color = oldTextColor;
}

void ReelItem::SetSlotTileAnim(int iconIndex) {
    // iconIndex is a symbol id, one more than the picture number: 8, 9, 10 and 12 are pictures 7,
    // 8, 9 and 11, the ones with an overlay.
    if (iconIndex == 8 || iconIndex == 9 || iconIndex == 10 || iconIndex == 12) PlayOverlayClip("jpAnim");
    if (_userFlowRay) SetSlotTileFluxayShader(iconIndex);
}

void ReelItem::SetSlotTileFluxayShader(int iconIndex) {
    Render::SpriteRenderer* shape = shapeRenderer_.get();
    // Symbol 12 gets the light on its overlay instead of its picture, and numbers not listed, such
    // as 7 and 8, change nothing. The material stays until ResumeSlotTileFluxayShader() puts the
    // saved one back.
    switch (iconIndex) {
        case 1:
        case 4:
        case 5:
            if (shape) shape->SetMaterial(redShader);
            break;
        case 2:
        case 3:
        case 6:
        case 9:
            if (shape) shape->SetMaterial(yellowShader);
            break;
        case 10:
        case 11:
            if (shape) shape->SetMaterial(whiteShader);
            break;
        case 12:
            if (textRenderer_) textRenderer_->SetMaterial(whiteShader);
            break;
        default:
            break;
    }
}

void ReelItem::ResumeSlotTileFluxayShader() {
    if (shapeRenderer_) shapeRenderer_->SetMaterial(shapeMat);
    if (textRenderer_) textRenderer_->SetMaterial(textMat);
}

// --- moves ----------------------------------------------------------------------------------------

void ReelItem::MoveTo(int seq) {
    // A tween still running would go on writing the position and undo the jump.
    move_.Kill();
    transform().SetLocalPosition(Up(static_cast<float>(seq) * height));
}

void ReelItem::TweenMoveTo(int seq, int moveType) {
    Engine::GameObject* self = gameObject();
    const float target = static_cast<float>(seq) * height;
    switch (moveType) {
        case LineParam::kLift:
            // A lift is relative to where the tile stands now and ignores seq; the other two moves
            // end at cell seq.
            DoRollRoot2Back(self,
                            transform().localPosition() + Up(Data::CorvaneConst::REEL_ICON_UP_DISTANCE));
            break;
        case LineParam::kRollStep:
            TweenMove(self, Up(target));
            break;
        case LineParam::kStop:
            // The tile passes its cell by 0.4 of a height and comes back: for seq 2 and height 1.2
            // it goes down to 1.92 and settles at 2.4.
            TweenMove2Back(self, transform().localPosition(),
                           Up((static_cast<float>(seq) - kStopUndershoot) * height), Up(target));
            break;
        default:
            break;
    }
}

void ReelItem::TweenMove(Engine::GameObject* tr, Engine::Vector3 desPos) {
    if (!tr) return;
    // move_ belongs to the tile's own object; moving another object neither kills nor replaces the
    // tile's move.
    if (tr == gameObject()) move_.Kill();
    Tween::Handle h = Tween::LocalMove(tr, desPos, kRollStepPeriod).SetEase(Tween::Ease::Linear);
    if (tr == gameObject()) move_ = h;
}

void ReelItem::TweenMove2Back(Engine::GameObject* tr, Engine::Vector3 pos1, Engine::Vector3 pos2,
                              Engine::Vector3 pos3) {
    if (!tr) return;
    if (tr == gameObject()) move_.Kill();
    tr->transform().SetLocalPosition(pos1);
    Tween::Sequence seq;
    seq.Append(
        Tween::LocalMove(tr, pos2, Data::CorvaneConst::REEL_ICON_BACK_PERIOD_1).SetEase(Tween::Ease::Linear));
    seq.Append(Tween::LocalMove(tr, pos3, Data::CorvaneConst::REEL_ICON_BACK_PERIOD_2)
                   .SetEase(Tween::Ease::OutBack));
    seq.handle().SetLink(*tr);
    if (tr == gameObject()) move_ = seq;
    Render::SpriteRenderer* overlay = textRenderer_.get();
    // Reached on a stop, so the overlay clip starts together with the stopping move, provided
    // SetTileType() left an overlay showing.
    if (overlay && overlay->enabled() && !overlay->picture.empty()) PlayOverlayClip("jpUpAnim");
}

void ReelItem::DoRollRoot2Back(Engine::GameObject* tr, Engine::Vector3 pos) {
    if (!tr) return;
    if (tr == gameObject()) move_.Kill();
    Tween::Handle h =
        Tween::LocalMove(tr, pos, Data::CorvaneConst::REEL_ICON_UP_PERIOD).SetEase(Tween::Ease::InSine);
    if (tr == gameObject()) move_ = h;
}

void ReelItem::TweenScale() {
    Engine::GameObject* self = gameObject();
    const Engine::Vector3 before = transform().localScale();
    // Takes 0.8 seconds to the new scale and 0.01 back to the one found on entry. The sequence is
    // not kept in move_, so a roll step does not kill it.
    Tween::Sequence seq;
    seq.Append(Tween::Scale(self, Engine::Vector3{1, 1, 0}, 0.8f).SetEase(Tween::Ease::Linear));
    seq.Append(Tween::Scale(self, before, 0.01f).SetEase(Tween::Ease::Linear));
    seq.handle().SetLink(*self);
}

}  // namespace Zeph::Slot
