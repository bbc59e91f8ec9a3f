#pragma once
// The request to rate the app ("5xing"): announced while "rate_times" is above 0, which counts
// down with each refusal and ends at 0 once the player rates.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"

namespace Engine {
class GameObject;
}

class RateDlg : public Engine::Component {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
    static constexpr const char* kTemplate = "5xing";
    static constexpr const char* kTimesKey = "rate_times";
    static constexpr int kFirstTimes = 3;
    static constexpr const char* kStorePage = "market://details?id=com.quillon.marzelleslots";
    // The app's store page the rate button opens (a setting of the build), handed to the host's
    // address opener, which passes on only the kinds of address it knows.
    static inline std::string storePageUrl = kStorePage;
    static constexpr float kCloseDelay = 1.0f;

    static Engine::GameObject* RateDialogPopup(bool isLobby, Engine::GameObject* parent);
    void Awake() override;
    void OnRate();
    void OnClose();
};
REGISTER_COMPONENT(RateDlg);
