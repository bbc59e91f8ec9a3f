/*
 * Sends the wheel and briefcase requests and turns their replies into typed results. Both senders
 * post a form through WebServiceClient and hand the reply text to the matching parser, whose
 * result goes to the caller's callback. The parsers share ReplyData for the code and "data" check
 * and Int for single numbers. A result is built only when all its numbers are there, so no partly
 * filled figures reach the caller.
 */
#include "core/web/RewardRequests.h"

#include "core/util/JsonValue.h"
#include "core/web/WebServiceClient.h"
#include "platform/engine/Log.h"

namespace RewardRequests {
namespace {

// The reply's "data" when its code is 0; else none, logged with the server's message.
std::optional<Json> ReplyData(std::string_view text, const char* what) {
    // Starts as a non-zero code, so only a code actually read from the reply can count as success.
    std::int32_t code = -1;
    std::optional<std::string> message;
    std::optional<Json> data;
    if (!WebServiceClient::parseAPIResult(text, code, message, data)) {
        Engine::Log::Error(std::string(what) + ": unreadable reply");
        return std::nullopt;
    }
    // Code 0 without "data" is handled as a refusal as well, since there would be nothing to read.
    if (code != 0 || !data) {
        Engine::Log::Warning(std::string(what) + " refused, code " + std::to_string(code) + " " +
                             message.value_or(""));
        return std::nullopt;
    }
    return data;
}

// Absent and unconvertible members both give none; the parsers log one message for the whole
// reply.
std::optional<std::int64_t> Int(const Json& data, std::string_view key) {
    const Json* v = JsonValue::Member(data, key);
    return v ? JsonValue::ToInt64(*v) : std::nullopt;
}

}  // namespace

std::optional<WheelTurn> ParseWheelTurn(std::string_view text) {
    const auto data = ReplyData(text, "wheel turn");
    if (!data) return std::nullopt;
    const auto sector = Int(*data, "sector");
    const auto prize = Int(*data, "prize");
    const auto add = Int(*data, "addBonus");
    const auto vip = Int(*data, "vipBonus");
    const auto bonus = Int(*data, "bonus");
    const auto chips = Int(*data, "chips");
    // The range is tested on the 64-bit value, before the narrowing below. Sectors 0 and 255 pass;
    // -1 and 256 reject the whole reply.
    if (!sector || *sector < 0 || *sector > 255 || !prize || !add || !vip || !bonus || !chips) {
        Engine::Log::Error("wheel turn: reply without its sector, prize or balance");
        return std::nullopt;
    }
    // The values fill the struct by position, so this order must follow the order of its fields.
    return WheelTurn{static_cast<std::int32_t>(*sector), *prize, *add, *vip, *bonus, *chips};
}

std::optional<PexaDeal> ParsePexaDeal(std::string_view text) {
    const auto data = ReplyData(text, "briefcase deal");
    if (!data) return std::nullopt;
    const auto deal = Int(*data, "deal");
    const auto paid = Int(*data, "paid");
    const auto chips = Int(*data, "chips");
    if (!deal || !paid || !chips) {
        Engine::Log::Error("briefcase deal: reply without its deal or balance");
        return std::nullopt;
    }
    return PexaDeal{*deal, *paid, *chips};
}

void TurnWheel(WebServiceClient& web, std::int32_t option,
               std::function<void(std::optional<WheelTurn>)> done) {
    web.PostHttpRequest({{"option", std::to_string(option)}}, kSpinWheelPath,
                        [done = std::move(done)](bool ok, const std::optional<std::string>& text) {
                            // An empty callback is allowed: the request is still sent and its
                            // reply ignored. A failed transfer or a missing text skips the parser
                            // and reports none.
                            if (done) done(ok && text ? ParseWheelTurn(*text) : std::nullopt);
                        });
}

void ReportPexaGame(WebServiceClient& web, const std::string& machine,
                    const std::vector<std::int32_t>& removed, bool deal,
                    std::function<void(std::optional<PexaDeal>)> done) {
    // Joins the numbers in the order given: 3, 7 and 12 become "3,7,12", and no cards give an
    // empty field.
    std::string cards;
    for (const std::int32_t n : removed) {
        if (!cards.empty()) cards += ',';
        cards += std::to_string(n);
    }
    web.PostHttpRequest({{"machine", machine}, {"removed", cards}, {"deal", deal ? "1" : "0"}},
                        kPexaReportPath,
                        [done = std::move(done)](bool ok, const std::optional<std::string>& text) {
                            if (done) done(ok && text ? ParsePexaDeal(*text) : std::nullopt);
                        });
}

}  // namespace RewardRequests
