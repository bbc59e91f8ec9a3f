#pragma once
// One machine file: reads the JSON authoring form and writes the built-in and web data forms.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "slotmath/config/ConfigData.h"

namespace Zeph::Data {

class SLotDataFile {
  public:
    std::string _fileName;                    // full path of the JSON file read
    std::shared_ptr<ConfigData> _configData;  // shared with the engine and every caller

    // Parses UTF-8 JSON authoring text; true and a new _configData when it is a well-formed machine
    // object. On failure _configData is left as it was and error (when given) says what is wrong.
    bool processData(std::span<const uint8_t> bytes, std::string* error = nullptr);
    // Fills a new _configData from the authoring object; false (and error) on a malformed value.
    bool ReadConfigData(const nlohmann::ordered_json& root, std::string* error = nullptr);

    // dataPath + "/Editor/Config/" + file -> dataPath + "/Editor/Config/Data/" + id + "_" + version.
    bool processNormalData(const std::string& dataPath, const std::string& file, const std::string& version,
                           std::string* error = nullptr);
    bool WriteConfig2DataFile(const std::string& dataPath, const std::string& version);
    // dataPath + "/Editor/Config/" + file -> dataPath + "/Editor/Config/WebData/" + id + "_" + version.
    bool processWebData(const std::string& dataPath, const std::string& file, const std::string& version,
                        std::string* error = nullptr);
};

// Reading the authoring text on its own (the converter and the tests use these directly).
// nullptr on failure, with the reason in error when given.
std::shared_ptr<ConfigData> ReadConfigJson(std::span<const uint8_t> bytes, std::string* error = nullptr);

}  // namespace Zeph::Data
