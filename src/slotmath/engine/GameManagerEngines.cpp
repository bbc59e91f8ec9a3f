// The engine factory of GameManager: one engine per machine, made on first request and cached.
#include <memory>
#include <string>

#include "platform/engine/Log.h"
#include "slotmath/data/GameManager.h"
#include "slotmath/engine/MachineEngines.h"

namespace Zeph::Data {
namespace {

std::shared_ptr<SlotEngine> MakeEngine(SlotGameName name) {
    switch (name) {
        case SlotGameName::RUZAVEZIRUD:
            return std::make_shared<RuzavEzirudSlotEngine>();
        case SlotGameName::LUCKYVEGAS:
            return std::make_shared<LuckyVegasSlotEngine>();
        case SlotGameName::PIRATE:
            return std::make_shared<PirateSlotEngine>();
        case SlotGameName::CANDYMAGIC:
            return std::make_shared<CandyMagicSlotEngine>();
        case SlotGameName::FORESTADVENTURE:
            return std::make_shared<ForestAdventureSlotEngine>();
        case SlotGameName::CLASSIC7:
            return std::make_shared<Classic7SlotEngine>();
        case SlotGameName::ZERIREV:
            return std::make_shared<ZerirevSlotEngine>();
        case SlotGameName::MYTHSOFGREECE:
            return std::make_shared<MythsOfGreeceSlotEngine>();
        case SlotGameName::ICEFIRE:
            return std::make_shared<IceFireSlotEngine>();
        case SlotGameName::WITCH:
            return std::make_shared<WitchSlotEngine>();
        case SlotGameName::VAMPIRE:
        case SlotGameName::EGYPT:
        case SlotGameName::s10:
            break;
    }
    return nullptr;
}

}  // namespace

SlotEngine* GameManager::GetSlotEngine(SlotGameName name) {
    auto& cache = SlotEngineDic();
    if (const auto found = cache.find(name); found != cache.end()) return found->second.get();

    std::shared_ptr<SlotEngine> engine = MakeEngine(name);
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
