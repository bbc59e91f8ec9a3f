#pragma once
// The two small dialogs of a purchase that did not complete: failed (template "Failure") and
// pending (template "PurchasePending"). One instance each, made under the UI root on demand; the
// close actions queued by Show run once, in order, when the dialog closes.
#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"

namespace UI {
class UILabel;
}

class PurchaseDialogBase : public Engine::Component {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
    bool IsShowing();
    void Show(std::function<void()> onClose);
    void Close();
    void Awake() override;

  protected:
    virtual std::string CloseLine() const = 0;
    virtual void Forget() = 0;
    std::vector<std::function<void()>> closeActions_;
};

class PurchaseFailedLogic : public PurchaseDialogBase {
  public:
    static constexpr const char* kTemplate = "Failure";
    static PurchaseFailedLogic* Instance();
    void OnDestroy() override;

  protected:
    std::string CloseLine() const override;
    void Forget() override;
};
REGISTER_COMPONENT(PurchaseFailedLogic);

class PurchasePendingLogic : public PurchaseDialogBase {
  public:
    static constexpr const char* kTemplate = "PurchasePending";
    static PurchasePendingLogic* Instance();
    void SetChecking(bool st);
    void Awake() override;
    void OnDestroy() override;

  protected:
    std::string CloseLine() const override;
    void Forget() override;

  private:
    Engine::GameObject* yes_ = nullptr;
    UI::UILabel* text_ = nullptr;
};
REGISTER_COMPONENT(PurchasePendingLogic);
