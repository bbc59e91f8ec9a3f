#pragma once
// Turns the server's spin acknowledgement into the machine screen's SpinResult and its bonus
// results. The reply's texts carry JSON: the symbol matrix, the packed line wins and each bonus
// result's kind and list.
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "net/protocol/slot.pb.h"
#include "slotmath/result/Bet.h"
#include "slotmath/result/SpinResult.h"

namespace Zeph::Net {

// None when the reply has no matrix, or when its matrix or line wins are malformed (not a JSON
// array of integers in range, rows of unequal length): the spin then fails like one without a
// reply, rather than playing a result that differs from the server's. A bonus result of an
// unknown kind or with an unreadable list is skipped and the rest kept. Logged. The result holds
// `bet`, the one the request carried.
std::shared_ptr<Data::SpinResult> SpinResultFromAck(const Protocol::slot::SlotSpinAck& ack,
                                                    const Data::Bet& bet);

// The pieces, for the screen and tests.
std::optional<Data::SymbolMatrix> ParseMatrix(std::string_view text);
// Empty text gives an empty list.
std::optional<Data::LineWinArray> ParseLineWins(std::string_view text);
// "null" and empty text give none-as-empty; [5,null,12] gives 5, 12.
std::optional<std::vector<std::int32_t>> ParseListData(std::string_view text);
// A kind by its exact name or its decimal value.
std::optional<Data::MiniGameResultType> ParseResultType(std::string_view text);
// The sum of the multiples (bits 0 to 31) of the non-zero line wins.
std::int64_t SumLineMultiples(const Data::LineWinArray& lineWins);

}  // namespace Zeph::Net
