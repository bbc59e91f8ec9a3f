#pragma once
// The shop's offer dialogs as the data agent reaches them. The shop screens, built later,
// register the dialogs here; while none is registered an offer to show is logged and dropped.
#include <functional>

#include "core/lobby/LobbyData.h"
#include "core/lobby/PromoItemData.h"

class OfferDialogs {
  public:
    using CloseAction = std::function<void()>;
    // Shows the gift offer in the gift dialog (made on first use), with a close action.
    static inline std::function<void(const GiftItemData&, CloseAction)> showGift;
    // Gives the promotion to the promotion dialog and shows it, with a close action.
    static inline std::function<void(const PromoItemData&, CloseAction)> showPromo;
};
