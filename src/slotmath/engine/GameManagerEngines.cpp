// The engine factory of GameManager: one engine per machine, made on first request and cached.
#include <memory>
#include <string>

#include "platform/engine/Log.h"
#include "slotmath/data/GameManager.h"
#include "slotmath/engine/MachineEngines.h"

namespace Zeph::Data {
// Serves an engine from the cache, or makes and initialises one on a miss. It is cached only after
// Initialize succeeds, so a failed request returns nullptr and the next one starts afresh. The
// cache keeps shared ownership; callers get a raw pointer they must not delete.
SlotEngine* GameManager::GetSlotEngine(SlotGameName name) {
    auto& cache = SlotEngineDic();
    if (const auto found = cache.find(name); found != cache.end()) return found->second.get();

    std::shared_ptr<SlotEngine> engine = MakeSlotEngine(name);
    if (!engine) {
        Engine::Log::Error("Error : slotGameEngine is null : " + std::string(SlotGameNameText(name)));
        return nullptr;
    }
    if (!engine->Initialize()) {
        Engine::Log::Error("Error : slotGameEngine initialize failed : " +
                           std::string(SlotGameNameText(name)));
        return nullptr;
    }
    cache.emplace(name, engine);
    return engine.get();
}

}  // namespace Zeph::Data
