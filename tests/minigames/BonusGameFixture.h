#pragma once
// A bonus game played through the bonus-game controller on the test's fixed clock: the
// controller, the result it is handed, and how often the game has ended.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "minigames/framework/MiniGameController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "slotmath/result/MiniGameResult.h"
#include "support/EngineTest.h"

namespace MiniGameTests {

inline constexpr double kFrame = 1.0 / 30.0;

// Runs frames until `cond` holds; false when it never does within `seconds` of game time.
inline bool Until(const std::function<bool()>& cond, double seconds = 30) {
    const double end = Engine::Time::timeAsDouble() + seconds;
    while (!cond()) {
        if (Engine::Time::timeAsDouble() > end) return false;
        Engine::RunFrames(1, kFrame);
    }
    return true;
}

class BonusGameFixture : public TestSupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::GameObject::Create("MiniGameController")->AddComponent<Zeph::MiniGame::MiniGameController>();
    }
    // Hands the controller a result for game `id`; each end of the game counts in `done_`.
    void Play(std::int32_t id, std::vector<std::int32_t> values, std::int32_t bonus, std::int32_t total) {
        result_ = std::make_shared<Zeph::Data::MiniGameResult>("bonus", id);
        result_->ResultType(Zeph::Data::MiniGameResultType::DELAYTOKENTRUSTC);
        result_->ListData(std::move(values));
        result_->BonusPayout(bonus);
        result_->TotalPayout(total);
        Zeph::MiniGame::MiniGameController::Instance()->ProcessMiniGame({result_}, [this] { ++done_; });
    }

    std::shared_ptr<Zeph::Data::MiniGameResult> result_;
    int done_ = 0;
};

}  // namespace MiniGameTests
