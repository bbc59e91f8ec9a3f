// Stored and received texts that the data layer decodes: Base64 files, log lines, player
// records, date texts, packed machine data. None of them may crash, whatever their bytes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/lobby/SmallRecords.h"
#include "core/lobby/UserData.h"
#include "core/util/DateTime.h"
#include "core/util/JsonHelper.h"
#include "core/util/Utilities.h"
#include "platform/engine/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (Engine::Log::SetSink([](Engine::Log::Channel, std::string_view) {}), true);
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    if (const auto decoded = Utilities::Decrypt(text)) (void)Utilities::Encrypt(*decoded);
    if (const auto date = DateTime::Parse(text)) {
        // Whatever is read writes back and reads again as the same value.
        if (DateTime::Parse(date->ToRoundTripString()) != date) __builtin_trap();
        (void)date->Format(text.substr(0, std::min<std::size_t>(text.size(), 64)));
    }
    (void)JsonHelper::FormatJson(text);

    const Json parsed = JsonText::Parse(text);
    if (!parsed.is_discarded()) {
        UserData user;
        if (user.LoadFromJSONObj(parsed)) (void)JsonText::Dump(user.ToJSONObj());
        AvailablePromos promos;
        if (promos.LoadFromJSONObj(parsed)) (void)JsonText::Dump(promos.ToJSONObj());
        for (const char* key : {"chips", "id", "v"}) {
            (void)Utilities::parseIntFromJsonDict(parsed, key);
            (void)Utilities::parseInt64FromJsonDict(parsed, key);
            (void)Utilities::parseFloatFromJsonDict(parsed, key);
            (void)Utilities::parseBoolFromJsonDict(parsed, key);
        }
        (void)Utilities::parseInt64List(parsed);
    }

    Bytes packed(data, data + size);
    (void)Utilities::gdUnpack(&packed);
    return 0;
}
