// Loading and caching machine configurations.
#include <utility>

#include "platform/engine/Log.h"
#include "slotmath/config/ConfigDataBinary.h"
#include "slotmath/data/DataManager.h"

namespace Zeph::Data {

std::shared_ptr<ConfigData> DataManager::getSlotData(const std::string& id) {
    {
        // The lookup takes the lock too: a cache read concurrent with an insertion is a data race.
        std::lock_guard lock(_lock);
        if (const auto it = _dicDataFile.find(id);
            it != _dicDataFile.end() && it->second._configData && it->second._configData->_id == id)
            return it->second._configData;
    }

    std::vector<uint8_t> bytes;
    if (!ReadDataFile(id, bytes)) return nullptr;

    SLotDataFile file;
    std::string error;
    if (_webConfigMode) {
        file.processData(bytes, &error);
    } else {
        file._configData = DecodeConfigData(bytes, &error);
    }
    if (file._configData) {
        // Refuse at load time what no reel engine can spin, rather than divide by zero or index out of
        // range later; the engine checks its own matrix height again when it initialises.
        const std::string fault =
            file._configData->Validate(ConfigData::kMaxMatrixRows, ConfigData::kMatrixCols, false);
        if (!fault.empty()) {
            Engine::Log::Error("Error : invalid machine data " + id + " : " + fault);
            file._configData.reset();
        }
    } else if (!error.empty()) {
        Engine::Log::Error("Error : machine data " + id + " does not decode : " + error);
    }
    if (!file._configData) {
        OutputLog("dataFile._configData is null");
        return nullptr;
    }

    auto config = file._configData;
    {
        std::lock_guard lock(_lock);
        _dicDataFile.try_emplace(id, std::move(file));
    }
    return config->_id == id ? config : nullptr;
}

std::shared_ptr<ConfigData> DataManager::getSlotGameSlotData(const std::string& name) {
    std::lock_guard lock(_lock);
    for (const auto& [id, file] : _dicDataFile)
        if (file._configData && file._configData->_name == name) return file._configData;
    return nullptr;
}

void DataManager::CreateSlotDataFile(const std::string& path, const std::string& fileName,
                                     EnumDataType dataType) {
    SLotDataFile file;
    switch (dataType) {
        case EnumDataType::JSON_TYPE:
            file.processWebData(path, fileName, "1");
            break;
        case EnumDataType::NORMAL_TYPE:
            file.processNormalData(path, fileName, "1");
            break;
    }
}

}  // namespace Zeph::Data
