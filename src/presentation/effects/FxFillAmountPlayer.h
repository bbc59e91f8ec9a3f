#pragma once
// A stepped fill bar on a filled UI sprite: `shutAmout` steps make a full bar, the fill runs
// towards the current step's level at `speed` per second, and the glow objects show once the
// fill passes `fxOnFillAmout` and hide once it falls to `fxOffFillAmount`. Requests may be set
// from outside (fillAdd, fillLess, resetFill) and are served on the next frame.
// In data the glow objects are child paths below the bar: "goFx": ["Glow", "Frame/Glow2"].
#include <string>
#include <vector>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

class FxFillAmountPlayer : public Engine::Component {
  public:
    float speed = 1;
    std::vector<Engine::ObjectRef> goFx;
    float fxOnFillAmout = 0;
    float fxOffFillAmount = 0;
    float wantFillAmount = 0;
    float fillFullAmount = 1;
    int shutAmout = 1;
    bool fxActive = false;  // animating
    bool fillAdd = false;
    bool fillLess = false;
    bool shootFx = false;
    bool resetFill = false;
    int CurrentAmount = 0;
    float fillTemp = 0;

    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    void Start() override;
    void Update() override;

    void initFill();
    void NumberAdd();
    void NumberLess();
    void ShootingFx();
    void OnFinished() {}

    float fill() const;

    // The glow list is data as "goFx" (child paths).
    static const Engine::FieldTable& Fields();

  private:
    void Recompute();
    void SetFill(float f);
    void ShowGlow(bool show);
    std::vector<std::string> glow_paths_;  // from data, found on the first frame
};
REGISTER_COMPONENT(FxFillAmountPlayer);
