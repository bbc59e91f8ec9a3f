/*
 * Collects a name, a mail address and a message, and sends them to the server. Instance keeps one
 * dialog under the UI root, creating it when none is alive. SendFeedback checks the message length
 * first, and the reply, or the lack of a web client, ends in OnSent, which shows a toast and
 * leaves the dialog open.
 */
#include "lobby/rewards/FeedbackUI.h"

#include "core/store/DataStoreAgent.h"
#include "core/ui/UiUtils.h"
#include "core/util/Utilities.h"
#include "core/web/WebServiceClient.h"
#include "lobby/rewards/WidgetLookup.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/host/Keyboard.h"
#include "platform/ui/UIInput.h"
#include "platform/ui/UILabel.h"

namespace {
void Toast(const char* text) {
    UiUtils::CreateTextLabel({0, 0, 0}, text, FeedbackUI::kToastSeconds, "LabelGO", 1);
}
// What the player typed into the field of the label (the label shows a placeholder or a caret
// besides), or the label's text where the field has no input.
std::string TextOf(const UI::UILabel* label) {
    if (!label) return {};
    if (const auto* input = label->gameObject()->GetComponent<UI::UIInput>()) return input->value();
    return label->text();
}
}  // namespace

std::size_t FeedbackUI::CharacterCount(const std::string& utf8) {
    std::size_t count = 0;
    for (const char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

FeedbackUI* FeedbackUI::Instance() {
    if (FeedbackUI* dlg = instance_.get()) return dlg;
    Engine::Transform* root = Utilities::GetUIRootTransform();
    if (root == nullptr) return nullptr;
    Engine::GameObject* go = Engine::Resources::Instantiate(kTemplate, &root->gameObject());
    if (go == nullptr) return nullptr;
    instance_ = Engine::ComponentRef<FeedbackUI>(go->GetComponent<FeedbackUI>());
    return instance_.get();
}

void FeedbackUI::Awake() {
    RegisterMessage("SendFeedback", &FeedbackUI::SendFeedback);
    RegisterMessage("OnBtnFacebookPage", &FeedbackUI::OnBtnFacebookPage);
    RegisterMessage("OnBtnClose", &FeedbackUI::OnBtnClose);
    msgBoxUI_ = gameObject()->FindChild("MsgBox");
    labelName_ = Widget<UI::UILabel>(gameObject(), "MsgBox/name");
    labelMail_ = Widget<UI::UILabel>(gameObject(), "MsgBox/mail");
    labelContent_ = Widget<UI::UILabel>(gameObject(), "MsgBox/content");
}

void FeedbackUI::OnDestroy() {
    // The comparison keeps a dialog that is not the registered one from clearing the reference to
    // the one in use.
    if (instance_.get() == this) instance_ = {};
}

void FeedbackUI::Show() {
    gameObject()->SetActive(true);
    if (msgBoxUI_) msgBoxUI_->SetActive(true);
}

void FeedbackUI::SendFeedback() {
    const std::string content = TextOf(labelContent_);
    // The minimum is measured in characters, so text in a multi-byte script does not pass with
    // fewer letters. Spaces count too, as nothing is trimmed.
    if (CharacterCount(content) < kMinContent) {
        Toast(kTellMore);
        return;
    }
    WebServiceClient* web = WebServiceClient::Instance();
    if (web == nullptr) {
        OnSent(false);
        return;
    }
    web->SendFeedback(TextOf(labelName_), TextOf(labelMail_), content,
                      [self = Engine::ComponentRef<FeedbackUI>(this)](bool ok) {
                          // The player may close the dialog before the reply comes; the reference
                          // then gives null and no toast appears.
                          if (FeedbackUI* dlg = self.get()) dlg->OnSent(ok);
                      });
}

void FeedbackUI::OnSent(bool ok) {
    Toast(ok ? kThanks : kNetworkError);
}

void FeedbackUI::OnBtnFacebookPage() {
    DataStoreAgent* agent = DataStoreAgent::Instance();
    SendUsage("loadingContectUS coin " + std::to_string(agent ? agent->getUserChip() : 0));
    Host::OpenUrl(socialPageUrl);
}

void FeedbackUI::OnBtnClose() {
    Engine::Destroy(gameObject());
}
