#pragma once
// The envelope of the RuzavEzirud machine and of machine s10: the envelope turns upright in the
// middle of the play area, a tip shows, the player taps it, it opens and the prize label counts
// from half the result's TotalPayout up to it; 2 s after the reveal the game closes. The screen
// has credited the prize; the game only shows it. On RuzavEzirud the envelope also empties the
// gift-box row as soon as its result is accepted.
//
// _gameRoot holds "envelopBtn" (its opening clip raises the end event), "envelopTipsLabel" and
// "envelopTokenLabel".
#include <cstdint>
#include <string>

#include "minigames/framework/MiniGame.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Math.h"

namespace Zeph::MiniGame {

class FruistFiestaEnvelopeGame : public MiniGame {
  public:
    // Layout fields.
    const Engine::GameObject* _pfxClick = nullptr;

    Engine::GameObject* envelopBtn = nullptr;
    Engine::GameObject* envelopTipsLabel = nullptr;
    Engine::Vector3 oldEnvelopBoxScale{1, 1, 1};
    Engine::Vector3 oldEnvelopBoxRotate{};
    bool tapped = false;  // the envelope has been tapped for the current result
    bool revealed = false;

    void Awake() override;
    // The layout fields a scene file sets.
    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    static const Engine::FieldTable& Fields();
    bool OnMiniGameResult(std::shared_ptr<Data::IMiniGameResult> result, std::function<void()> next) override;

    void EnvelopAnimFinishCallback();
    void EnvelopBtnsClick(Engine::GameObject* envelope);
    void EnvelopBtnAnimEndCallback(Engine::GameObject* envelope);

  protected:
    // What sets the machines apart: the box row emptied, and the coin sound at the reveal.
    bool emptiesBoxes_ = true;
    bool coinSound_ = true;

  private:
    Engine::Routine CloseLater();
    Engine::Routine OpenWithoutClip(Engine::GameObject* envelope);
};

class S10EnvelopeGame : public FruistFiestaEnvelopeGame {
  public:
    void Awake() override;
};

}  // namespace Zeph::MiniGame
