// Server replies and downloaded bytes are outside input: the lobby reply reader and the bundle
// reader must refuse anything malformed without crashing, and whatever they accept must hold
// only machine ids and plain names.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/lobby/LobbyData.h"
#include "core/web/WebServiceClient.h"
#include "platform/engine/AssetBundle.h"
#include "platform/engine/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        Engine::Log::SetSink([](Engine::Log::Channel, std::string_view) {});
        return true;
    }();
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto lobby = WebServiceClient::parseLobbyData(text)) {
        for (const LobbyItemData& item : *lobby->items)
            if (item.type == LobbyItemType::Slot && (!item.gameId || !IsMachineId(*item.gameId)))
                __builtin_trap();
        LobbyData back;
        if (!back.LoadFromJSONObj(lobby->ToJSONObj())) __builtin_trap();
    }
    const Bytes bytes(data, data + size);
    if (const auto bundle = Engine::AssetBundle::Read(bytes)) (void)bundle->LoadAsset("Data/x");
    return 0;
}
