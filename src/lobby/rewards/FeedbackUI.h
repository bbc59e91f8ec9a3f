#pragma once
// The feedback form: name, mail and at least 10 characters of advice, sent to "/api/feedback".
// Children: "MsgBox" (the form) with "name", "mail", "content" (input labels).
#include <cstddef>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"

namespace UI {
class UILabel;
}

class FeedbackUI : public Engine::Component {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
    static constexpr const char* kTemplate = "FeedbackUI";
    static constexpr std::size_t kMinContent = 10;
    static constexpr float kToastSeconds = 3.0f;
    static constexpr const char* kTellMore = "Thanke you, can you tell us more?";
    static constexpr const char* kThanks = "Thanke you, we will check YOUR ADVICE as soon as we can!";
    static constexpr const char* kNetworkError = "Opps, something wrong with Network!";
    // The app's page on the social network (a setting of the build).
    static inline std::string socialPageUrl = "https://www.facebook.com/marzelleslots";

    // Created under the UI root on first use; null without a UI root.
    static FeedbackUI* Instance();
    void Awake() override;
    void OnDestroy() override;
    void Show();
    void SendFeedback();
    void OnBtnFacebookPage();
    void OnBtnClose();
    // Characters of a UTF-8 text (not bytes).
    static std::size_t CharacterCount(const std::string& utf8);
    // Shown after a send (also the request's callback).
    void OnSent(bool ok);

  private:
    UI::UILabel* labelName_ = nullptr;
    UI::UILabel* labelMail_ = nullptr;
    UI::UILabel* labelContent_ = nullptr;
    Engine::GameObject* msgBoxUI_ = nullptr;
    static inline Engine::ComponentRef<FeedbackUI> instance_;
};
REGISTER_COMPONENT(FeedbackUI);
