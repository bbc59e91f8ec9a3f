#include "slotmath/data/GameManager.h"

#include "slotmath/config/FileIOHelper.h"

namespace Zeph::Data {

std::map<SlotGameName, std::shared_ptr<SlotEngine>> GameManager::_slotEngineDic;

GameManager& GameManager::Instance() {
    static GameManager* instance = [] {
        static GameManager manager;
        manager.Initialize();
        return &manager;
    }();
    return *instance;
}

void GameManager::Initialize() {
    BindDataManager(DataManager::Instance());
    _slotEngineDic.clear();
}

void GameManager::BytesXor(std::span<uint8_t> buffer) {
    FileIOHelper::BytesXor(buffer);
}

}  // namespace Zeph::Data
