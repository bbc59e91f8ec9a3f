#pragma once
// The mini shop (template "minishop"): one pack of the shop data, offered when the chips do not
// cover a spin (the machine screen's 208 reply or its own check) or a lobby wheel turn. Its more
// button opens the coin shop.
#include <functional>
#include <optional>
#include <vector>

#include "core/web/WebServiceClientApiRecords.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"

class MiniShopLogic : public Engine::Component {
  public:
    static const Engine::FieldTable& Fields();
    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    static constexpr const char* kTemplate = "minishop";

    static MiniShopLogic* Instance();
    static bool hasInstance();
    void SetData(std::int32_t idx);
    void Show(std::function<void()> onClose, float scaleTo);
    void Close();
    bool IsShowing();
    void SetButtonsStatus(bool shown);
    void SetLoadingStatus(bool shown);
    void Buy();
    void More();
    const std::optional<SkuItemData>& data() const { return data_; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    std::optional<SkuItemData> data_;
    bool ignoreClick = false;
    bool isGetFreeCoins = false;
    std::vector<std::function<void()>> _onClose;
};
REGISTER_COMPONENT(MiniShopLogic);
