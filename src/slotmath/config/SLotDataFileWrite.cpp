// Writing the built-in and web data forms of an authoring file (the authoring converter's work).
#include <filesystem>

#include "slotmath/config/ConfigDataBinary.h"
#include "slotmath/config/FileIOHelper.h"
#include "slotmath/config/SLotDataFile.h"
#include "slotmath/config/WebDataFile.h"

namespace Zeph::Data {
namespace {

// Reads and parses one authoring file into file, and returns the raw bytes because the web form
// packs the text itself. _fileName is set before the read, so it names the attempted file even on
// failure. When parsing fails, the error text comes from processData.
std::optional<std::vector<uint8_t>> ReadAuthoring(SLotDataFile& file, const std::string& dataPath,
                                                  const std::string& name, std::string* error) {
    file._fileName = dataPath + "/Editor/Config/" + name;
    auto bytes = FileIOHelper::ReadBytes(file._fileName);
    if (!bytes) {
        if (error) *error = "cannot read " + file._fileName;
        return std::nullopt;
    }
    if (!file.processData(*bytes, error)) return std::nullopt;
    return bytes;
}

}  // namespace

// Parsing must come first: it sets the _configData that WriteConfig2DataFile encodes, and makes it
// non-null for the error message.
bool SLotDataFile::processNormalData(const std::string& dataPath, const std::string& file,
                                     const std::string& version, std::string* error) {
    if (!ReadAuthoring(*this, dataPath, file, error)) return false;
    if (!WriteConfig2DataFile(dataPath, version)) {
        if (error) *error = "cannot write the built-in data file of " + _configData->_id;
        return false;
    }
    return true;
}

// Writes whatever configuration is currently loaded, and returns false if there is none. Id "m7"
// with version "3" ends up in Data/m7_3.
bool SLotDataFile::WriteConfig2DataFile(const std::string& dataPath, const std::string& version) {
    if (!_configData) return false;
    const std::string dir = dataPath + "/Editor/Config/Data";
    std::error_code ec;
    // The error_code overload doesn't throw on a file system error. ec is not consulted: the
    // result rests on the encoding and the write below.
    std::filesystem::create_directories(dir, ec);
    const auto bytes = EncodeConfigData(*_configData);
    if (bytes.empty()) return false;
    return FileIOHelper::WriteAll(dir + "/" + _configData->_id + "_" + version, bytes);
}

bool SLotDataFile::processWebData(const std::string& dataPath, const std::string& file,
                                  const std::string& version, std::string* error) {
    // The parsed configuration supplies only the id for the file name. What gets packed is the
    // authoring text byte for byte, so its layout and any unknown keys are kept.
    const auto text = ReadAuthoring(*this, dataPath, file, error);
    if (!text) return false;
    const std::string dir = dataPath + "/Editor/Config/WebData";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    const auto bytes =
        EncodeWebData(std::string_view(reinterpret_cast<const char*>(text->data()), text->size()));
    // An empty encoding counts as a failure and is tested first, so no empty file is written.
    if (bytes.empty() || !FileIOHelper::WriteAll(dir + "/" + _configData->_id + "_" + version, bytes)) {
        if (error) *error = "cannot write the web data file of " + _configData->_id;
        return false;
    }
    return true;
}

}  // namespace Zeph::Data
