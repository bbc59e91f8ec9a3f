/*
 * Sorts a spin's bonus results into two play orders by type, adding up chips and free spins as it
 * goes. The insert positions, not a later sort, fix the order, so the order of arrival matters
 * within a type. IsShowTop and AfterLinesTotals then read such lists without changing them.
 */
#include "slot/screen/MiniGameRouting.h"

#include <algorithm>

namespace Zeph::Slot {

namespace {
using Data::MiniGameResultType;
using Type = MiniGameResultType;

bool Is(const std::shared_ptr<Data::IMiniGameResult>& r, Type t) {
    return r && r->ResultType() == t;
}
}  // namespace

MiniGameRoute RouteMiniGameResults(const Data::MiniGameResultList& results) {
    MiniGameRoute route;
    auto& before = route.before;
    auto& after = route.after;
    for (const auto& r : results) {
        if (!r) continue;
        switch (r->ResultType()) {
            case Type::BONUS: {
                // Bonuses stay in front in the order they arrive: each goes in before the first
                // result that is not a bonus.
                const auto firstOther = std::find_if(before.begin(), before.end(),
                                                     [](const auto& b) { return !Is(b, Type::BONUS); });
                before.insert(firstOther, r);
                route.tokens += r->TotalPayout();
                break;
            }
            case Type::TOKEN:
                before.push_back(r);
                route.tokens += r->TotalPayout();
                break;
            case Type::PRIZEPOT:
            case Type::PRIOR_PRIZEPOT: {
                // Pots go behind the leading run of bonuses and prior pots but ahead of tokens.
                // TOKEN, BONUS, PRIOR_PRIZEPOT, PRIZEPOT comes out as BONUS, PRIOR_PRIZEPOT,
                // PRIZEPOT, TOKEN.
                const auto endOfRun = std::find_if(before.begin(), before.end(), [](const auto& b) {
                    return !Is(b, Type::BONUS) && !Is(b, Type::PRIOR_PRIZEPOT);
                });
                before.insert(endOfRun, r);
                break;
            }
            case Type::STAR:
            case Type::DELAYTOKENTRUSTC:
                // Each goes to the very front, so two of these play in reverse order of arrival.
                after.insert(after.begin(), r);
                break;
            case Type::FREEPLAY:
            case Type::DELAYFREEPLAY:
                after.push_back(r);
                // The payout of a free-play result counts spins, not chips, so it stays out of
                // tokens.
                route.freeCount += r->TotalPayout();
                break;
            case Type::DELAYTOKEN:
            case Type::NEWMINIGAME:
                after.push_back(r);
                break;
            default:  // manual free play is never played
                break;
        }
    }
    return route;
}

bool IsShowTop(const Data::MiniGameResultList& results) {
    // An empty list gives true.
    return std::all_of(results.begin(), results.end(),
                       [](const auto& r) { return Is(r, Type::PRIZEPOT) || Is(r, Type::PRIOR_PRIZEPOT); });
}

AfterLinesCredit AfterLinesTotals(const Data::MiniGameResultList& after) {
    AfterLinesCredit out;
    for (const auto& r : after) {
        if (Is(r, Type::DELAYTOKENTRUSTC)) {
            // A trusted 500 and a delayed 200 give credit 500 and shown 700.
            out.credit += r->TotalPayout();
            out.shown += r->TotalPayout();
        } else if (Is(r, Type::DELAYTOKEN)) {
            out.shown += r->TotalPayout();
        }
    }
    return out;
}

}  // namespace Zeph::Slot
