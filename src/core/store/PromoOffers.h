#pragma once
// The data agent's promotions: which gift offer of the lobby's list is shown next, where the
// special-offer fetch stands, and the built-in promotion items. It holds only its own state and
// is handed what it reads (the lobby's gifts, how often one was bought, the time), so a test
// builds it alone; the agent fetches, stores and shows.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/lobby/LobbyData.h"
#include "core/lobby/PromoItemData.h"
#include "core/util/DateTime.h"

class PromoOffers {
  public:
    bool hasPendingPromo = false;  // a fetched offer waits for the next check
    bool fetchingPromo = false;    // a fetch is under way
    std::int32_t _lastPopGiftId = 0;

    // What the check before showing an offer finds. FETCH: nothing is pending, fetching or
    // stored unexpired; the caller starts a fetch and reports PENDING.
    enum class Check { PROMPT, PENDING, NOTHING, FETCH };
    // `storedExpiry`: the expiry of the stored offer, if any. A pending offer is taken.
    Check CheckBeforeShowing(const std::optional<DateTime>& storedExpiry, const DateTime& utcNow);

    // The gift to show: the first entry of `gifts` that is not the one shown last (which becomes
    // the one shown last), else the first still under its buying limit. Entries without a name
    // and a sku are empty slots.
    std::optional<GiftItemData> NextGift(const std::vector<GiftItemData>& gifts,
                                         const std::function<std::int32_t(std::int32_t id)>& usedCount);

    // The built-in items (made on first use), all with `expiry`.
    std::vector<PromoItemData> BuiltInItems(const DateTime& expiry);

  private:
    std::optional<std::vector<PromoItemData>> builtIn_;
};
