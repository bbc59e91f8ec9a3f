#pragma once
// The achievements service: the player's achievement progress, created on first use through
// the service registry under "GameAchievement". This is the part the login needs; the board,
// the counting and the upload build on it.
#include <cstdint>
#include <map>

#include "core/lobby/LoginServices.h"
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"

class GameAchievement : public Engine::Component, public ILoginAchievements {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
    struct UserAchieve {
        std::int32_t status = 0;
        std::int32_t star = 0;
        std::int64_t value = 0;
    };

    static GameAchievement* Instance();

    // Rebuilds the progress from the login's list of {"achid", "status", "star", "value"}
    // (texts or numbers); the first entry of an id wins; null counts as empty.
    void InitUserAchieves(const Json* achieves) override;

    const std::map<std::int32_t, UserAchieve>& UserAchieves() const { return userAchieves_; }

  private:
    std::map<std::int32_t, UserAchieve> userAchieves_;
};
