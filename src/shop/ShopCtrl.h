#pragma once
// The coin shop (template "ShopPrefab"): up to six packs of the shop data with their prices and
// VIP extras, bought through the purchase flow. What a purchase credits is the server's answer:
// the pack and the VIP extra of the buyer's level, already in the balance when the row hears it.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/web/WebServiceClientApiRecords.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"

namespace UI {
class UILabel;
class UISprite;
class UIButton;
}  // namespace UI

class ShopItemLogic : public Engine::Component {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
    void Awake() override;
    void Update() override;
    void SetData(const SkuItemData& sku);
    void UpdateData() { dirty = true; }
    void SetButtonStatus(bool enabled);
    void VipBonusAnim(std::int32_t level, float coinMul);
    void buy();
    const SkuItemData& skuItemData() const { return sku_; }
    // "$#,##0.#0" of a server cost, else the store's price text.
    static std::string PriceText(const SkuItemData& sku);

  private:
    void Redraw();
    SkuItemData sku_;
    bool dirty = false;
    float coinMul = 0;
};
REGISTER_COMPONENT(ShopItemLogic);

class ShopCtrl : public Engine::Component {
  public:
    static const Engine::FieldTable& Fields();
    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    static constexpr int ITEM_CNT = 6;
    static constexpr int MAX_VIP_LEVEL = 5;
    static constexpr float DELAY_TIME = 3;
    static constexpr const char* kTemplate = "ShopPrefab";

    static ShopCtrl* Instance();
    static bool hasInstance();
    void Show(std::function<void()> onClose, const std::string& from);
    void Close();
    bool IsShowing();
    void SetBuyButtonsStatus(bool enabled);
    void UpdateAfterBuying();
    std::int32_t GetCurrVipLevel() const { return _nextVipLevel; }
    void ShowMyVipBonusAnim(std::int32_t level);
    void ShowVipBonusAnim();
    bool Filled() const { return filled_; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    float showAnimInterval = 0.1f;

  private:
    void FillRows();
    std::array<ShopItemLogic*, ITEM_CNT> items{};
    const ShopData* shopData = nullptr;
    bool dirty = false;
    bool isInit = false;
    bool filled_ = false;
    float initAt_ = 0;
    std::int32_t _nextVipLevel = 1;
    float startShowTime = 0;
    std::vector<std::function<void()>> _onClose;
};
REGISTER_COMPONENT(ShopCtrl);

class ShopClose : public Engine::Component {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
    void Awake() override;
    void Close();
};
REGISTER_COMPONENT(ShopClose);

// What a shop does after the server credited a purchase: the purchase total "VDK" and the
// balance shown (the lobby counts up, a machine screen adds the amount).
namespace ShopBooking {
// `flyFrom`: in the lobby, where the purchased coins start their flight to the balance (none: the
// balance counts up at once).
void AfterPurchase(const std::string& skuId, std::int64_t amount, Engine::GameObject* flyFrom = nullptr);
}  // namespace ShopBooking
