#pragma once
// One tile of a reel ("ReelItem01" upwards, numbered from the bottom): a symbol picture on its
// child "Shape" with an optional overlay on "textAnim" above it, the roll-step moves, the win
// outline that runs around the picture, and the darken, highlight-material and animation rules.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/anim/Animation.h"
#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/particles/ParticleEmitter.h"  // the outline template's class
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tween.h"

namespace Zeph::Slot {

class Reel;

class ReelItem : public Engine::Component {
  public:
    // Seconds of game time.
    static constexpr float kRollStepPeriod = 0.065f;
    static constexpr float kStopUndershoot = 0.4f;  // of a cell, below the target
    static constexpr int kPathPoints = 9;
    // Pictures 12 to 15 are the overlays of pictures 7, 8, 9 and 11.
    static constexpr int kOverlayBase = 12;
    static constexpr int kRaisedOrder = 30;
    static constexpr Engine::Color kDarken{0.68f, 0.68f, 0.68f, 1};
    static constexpr Engine::Color kDarken2{0.38f, 0.38f, 0.38f, 1};

    using Action = std::function<void()>;

    // --- scene fields ----------------------------------------------------------------------
    std::string _RoundPrefab;  // outline template; must have a child "body"
    bool _userFlowRay = false;
    int idx = 0;
    float height = 1.2f;
    int _type = 0;
    // Picture i shows symbol id i + 1; see kOverlayBase. In data: "spriteSet" ("s3/tile_") and
    // "spriteCount" (20) give spriteSet + "00" .. spriteSet + "19".
    std::vector<std::string> sprites;
    std::string spriteSet;
    int spriteCount = 0;
    Engine::Ref<Reel> lineScript;

    void Awake() override;
    void Start() override;
    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    static const Engine::FieldTable& Fields();

    // --- pictures and draw order -----------------------------------------------------------
    void SetTileType(int type);
    int GetTileType() const { return _type; }
    void SetSortingOrder(int sortingOrder);
    int GetSortingOrder() const;
    void SetVisible();

    // --- win highlight ---------------------------------------------------------------------
    void ShowChoice(float t, Action action);
    void ShowChoice2(float t, Action action);
    void ShowChoiceNoFx(float t, Action action);
    void SetChoice(float t);
    void DrawSilhouette(float t);
    void UnSetChoice(float t = 0);
    // The live outline effect, or null.
    Engine::GameObject* outline() const { return _fxPoint.get(); }
    const std::vector<Engine::Vector3>& outlinePath() const { return _listChoiceData; }

    // --- colours and materials -------------------------------------------------------------
    void SetSlotTileColorDarken();
    void SetSlotTileColorDarken2();
    void ResumeSlotTileColor();
    void SetSlotTileAnim(int iconIndex);
    void SetSlotTileFluxayShader(int iconIndex);
    void ResumeSlotTileFluxayShader();

    // --- moves -----------------------------------------------------------------------------
    void MoveTo(int seq);
    void TweenMoveTo(int seq, int moveType);
    void TweenMove(Engine::GameObject* tr, Engine::Vector3 desPos);
    void TweenMove2Back(Engine::GameObject* tr, Engine::Vector3 pos1, Engine::Vector3 pos2,
                        Engine::Vector3 pos3);
    void DoRollRoot2Back(Engine::GameObject* tr, Engine::Vector3 pos);
    void TweenScale();

    Render::SpriteRenderer* shapeRenderer() const { return shapeRenderer_.get(); }
    Render::SpriteRenderer* textRenderer() const { return textRenderer_.get(); }

  private:
    void FindParts();
    void NameSprites();
    void PlayIconAnim();
    void PlayOverlayClip(const char* clip);
    Engine::Routine ChoiceThen(float t, Action action);
    Engine::Routine ChoiceLater(float t, Action action);

    Engine::Ref<Render::SpriteRenderer> shapeRenderer_;
    Engine::Ref<Render::SpriteRenderer> textRenderer_;
    Engine::Ref<Anim::Animation> iconAnim_;
    Engine::Ref<Anim::Animation> textAnim_;
    Engine::Ref<Engine::GameObject> _fxPoint;
    std::vector<Engine::Vector3> _listChoiceData;
    Engine::Color oldColor;
    Engine::Color oldTextColor;
    Render::MaterialPtr shapeMat;
    Render::MaterialPtr textMat;
    Render::MaterialPtr whiteShader;
    Render::MaterialPtr redShader;
    Render::MaterialPtr yellowShader;
    Tween::Handle move_;
};
REGISTER_COMPONENT(ReelItem);

}  // namespace Zeph::Slot
