/*
 * Builds a SpinResult from a reply whose matrix, line wins and bonus lists arrive as JSON text.
 * Those texts pass a nesting check, a parse that does not throw and a strict integer read, and a
 * failure travels back as an empty optional. The matrix and line wins are both parsed before the
 * result is created, so a bad one gives null and not a half-filled result. A bad bonus entry costs
 * only itself.
 */
#include "net/SpinResultFromAck.h"

#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

#include "core/util/JsonDepth.h"
#include "platform/engine/Log.h"
#include "slotmath/result/CorvaneCodes.h"
#include "slotmath/result/MiniGameResult.h"

namespace Zeph::Net {
namespace {

using json = nlohmann::ordered_json;

// An element read as a decimal integer: a JSON integer, or a text holding one.
std::optional<std::int64_t> ReadInteger(const json& value) {
    // The parser keeps non-negative integers as unsigned. One above the signed 64-bit maximum,
    // such as 9223372036854775808, would turn negative when read as int64, so it is refused.
    if (value.is_number_integer()) {
        if (value.is_number_unsigned() &&
            value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return std::nullopt;
        return value.get<std::int64_t>();
    }
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        std::int64_t out = 0;
        // from_chars stops at the first character it cannot use, so the end is checked too: "12"
        // gives 12, while "12a", " 12" and "+12" give none.
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
        if (ec == std::errc() && end == text.data() + text.size() && !text.empty()) return out;
    }
    return std::nullopt;
}

std::optional<json> ParseArray(std::string_view text) {
    // The server's text is refused beyond the nesting any reply of it has, before it is parsed.
    if (!JsonText::WithinDepth(text)) {
        Engine::Log::Warning(std::string("spin reply: ") + JsonText::kTooDeepMessage + "; refused");
        return std::nullopt;
    }
    // The last argument turns exceptions off: malformed text comes back as a discarded value.
    // Valid JSON of another kind, such as {}, is refused as well.
    auto parsed = json::parse(text.begin(), text.end(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_array()) return std::nullopt;
    return parsed;
}

bool InRange32(std::int64_t v) {
    return v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max();
}

// Clamps where a plain cast would wrap: 3000000000 becomes 2147483647, not -1294967296.
std::int32_t Saturate32(std::int64_t v) {
    if (v > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (v < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(v);
}

}  // namespace

std::optional<Data::SymbolMatrix> ParseMatrix(std::string_view text) {
    const auto rows = ParseArray(text);
    // The emptiness test has to come before the index, since element 0 of an empty array must not
    // be read. The first row then sets the column count for the rest: [[1,2],[3]] fails at its
    // second row.
    if (!rows || rows->empty() || !(*rows)[0].is_array()) return std::nullopt;
    const auto cols = (*rows)[0].size();
    Data::SymbolMatrix matrix(static_cast<std::int32_t>(rows->size()), static_cast<std::int32_t>(cols));
    for (std::size_t r = 0; r < rows->size(); ++r) {
        const auto& row = (*rows)[r];
        if (!row.is_array() || row.size() != cols) return std::nullopt;
        for (std::size_t c = 0; c < cols; ++c) {
            const auto v = ReadInteger(row[c]);
            // Cells are stored in 16 bits. A code of 32768 refuses the whole matrix, because a
            // cast would silently make it another symbol.
            if (!v || *v < std::numeric_limits<std::int16_t>::min() ||
                *v > std::numeric_limits<std::int16_t>::max())
                return std::nullopt;
            matrix(static_cast<std::int32_t>(r), static_cast<std::int32_t>(c)) =
                static_cast<std::int16_t>(*v);
        }
    }
    return matrix;
}

std::optional<Data::LineWinArray> ParseLineWins(std::string_view text) {
    // Empty text is not valid JSON, so without this branch the parser would refuse it and the
    // caller would drop the whole spin.
    if (text.empty()) return Data::LineWinArray{};
    const auto list = ParseArray(text);
    if (!list) return std::nullopt;
    Data::LineWinArray out;
    out.reserve(list->size());
    for (const auto& element : *list) {
        const auto v = ReadInteger(element);
        if (!v) return std::nullopt;
        out.push_back(*v);
    }
    return out;
}

std::optional<std::vector<std::int32_t>> ParseListData(std::string_view text) {
    // "null" parses as JSON but is not an array, so ParseArray would refuse it and the bonus entry
    // would be skipped.
    if (text.empty() || text == "null") return std::vector<std::int32_t>{};
    const auto list = ParseArray(text);
    if (!list) return std::nullopt;
    std::vector<std::int32_t> out;
    out.reserve(list->size());
    for (const auto& element : *list) {
        // Nulls leave no gap, so an index into the result can differ from the index in the reply's
        // list.
        if (element.is_null()) continue;
        const auto v = ReadInteger(element);
        if (!v || !InRange32(*v)) return std::nullopt;
        out.push_back(static_cast<std::int32_t>(*v));
    }
    return out;
}

// Tries the name first, then the number. The number is cast before it is checked, and the name
// lookup then refuses values that have no name, so callers get only named kinds.
std::optional<Data::MiniGameResultType> ParseResultType(std::string_view text) {
    if (auto named = Data::ParseMiniGameResultType(text)) return named;
    std::int32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    const auto type = static_cast<Data::MiniGameResultType>(value);
    if (Data::MiniGameResultTypeName(type).empty()) return std::nullopt;
    return type;
}

// The sum is kept in 64 bits, so multiples that each fit in 32 bits can add up past that range.
// Zero entries are skipped before unpacking.
std::int64_t SumLineMultiples(const Data::LineWinArray& lineWins) {
    std::int64_t total = 0;
    for (const auto w : lineWins)
        if (w != 0) total += Data::CorvaneCodes::CORVANE_LINE_GET_DATA(w);
    return total;
}

std::shared_ptr<Data::SpinResult> SpinResultFromAck(const Protocol::slot::SlotSpinAck& ack,
                                                    const Data::Bet& bet) {
    // An empty matrix returns null without a log line; only text that is present but malformed is
    // logged as an error.
    if (ack.matrix().empty()) return nullptr;
    auto matrix = ParseMatrix(ack.matrix());
    if (!matrix) {
        Engine::Log::Error("spin reply: matrix is not a JSON table of symbol codes: " + ack.matrix());
        return nullptr;
    }
    auto lineWins = ParseLineWins(ack.longwins());
    if (!lineWins) {
        Engine::Log::Error("spin reply: longWins is not a JSON list of integers: " + ack.longwins());
        return nullptr;
    }

    auto result = std::make_shared<Data::SpinResult>(0, bet);
    result->BonusPayout(ack.bonuspayout());
    result->FreeSpinRemaining(ack.freespinremaining());
    result->FreeSpin(ack.isfreespin());
    result->PayToken(Saturate32(ack.paytoken()));
    result->PresentSpinRemaining(ack.presentspinremaining());
    result->TotalLinePayout(ack.totallinepayout());
    result->TotalMiniGamePayout(ack.totalminigamepayout());
    // Derived from the two payouts set above: 500 from lines and 200 from bonus games give 700.
    result->TotalPayout(ack.totallinepayout() + ack.totalminigamepayout());
    // Has to run before the next line, which moves the line wins into the result and leaves the
    // local list unusable.
    result->TotalLine(SumLineMultiples(*lineWins));
    result->LineWins(std::make_shared<Data::LineWinArray>(std::move(*lineWins)));
    result->Matrix(std::make_shared<Data::SymbolMatrix>(std::move(*matrix)));

    // Without bonus entries the result keeps the list it was constructed with. If there are
    // entries and all are skipped, an empty list is set.
    if (ack.gameresults_size() > 0) {
        Data::MiniGameResultList minis;
        minis.reserve(static_cast<std::size_t>(ack.gameresults_size()));
        for (const auto& g : ack.gameresults()) {
            const auto type = ParseResultType(g.resulttype());
            const auto list = ParseListData(g.listdata());
            if (!type || !list) {
                // The payout is the server's and already counted in the reply's totals; only this
                // entry's presentation is lost, so the rest of the spin plays.
                Engine::Log::Error("spin reply: bonus result " + g.name() + " with resultType \"" +
                                   g.resulttype() + "\" and listData \"" + g.listdata() + "\" skipped");
                continue;
            }
            auto mini = std::make_shared<Data::MiniGameResult>();
            mini->BonusPayout(g.bonuspayout());
            mini->LineNum(g.linenum());
            mini->Multiplier(g.multiplier());
            mini->Name(g.name());
            mini->ResultId(g.resultid());
            mini->TotalPayout(Saturate32(g.totalpayout()));
            mini->ResultType(*type);
            mini->ListData(std::move(*list));
            minis.push_back(std::move(mini));
        }
        result->MiniGameResults(std::move(minis));
    }
    return result;
}

}  // namespace Zeph::Net
