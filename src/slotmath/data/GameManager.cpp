/*
 * Keeps one manager and one engine cache per engine context, both inside a PerContext service, and
 * binds the data facade the first time Instance is called there.
 */
#include "slotmath/data/GameManager.h"

#include <mutex>

#include "platform/engine/Context.h"
#include "slotmath/config/FileIOHelper.h"

namespace Zeph::Data {

// The manager of one engine context, bound to that context's data facade on first use.
struct GameManager::PerContext {
    GameManager manager;
    std::once_flag bound;
    std::map<SlotGameName, std::shared_ptr<SlotEngine>> engines;
};

GameManager& GameManager::Instance() {
    const auto state = Engine::Context::Current().Service<PerContext>();
    // Concurrent first callers wait until the binding is finished. If Initialize throws, the flag
    // stays unset and the next call tries again.
    std::call_once(state->bound, [&] { state->manager.Initialize(); });
    return state->manager;
}

void GameManager::Initialize() {
    BindDataManager(DataManager::Instance());
}

std::map<SlotGameName, std::shared_ptr<SlotEngine>>& GameManager::SlotEngineDic() {
    // Reaches the cache without going through Instance, so this call alone binds no slots.
    return Engine::Context::Current().Service<PerContext>()->engines;
}

void GameManager::BytesXor(std::span<uint8_t> buffer) {
    FileIOHelper::BytesXor(buffer);
}

}  // namespace Zeph::Data
