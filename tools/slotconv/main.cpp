// slotconv: the machine authoring converter.
//
//   slotconv [--web] [--rows N] INPUT.json OUTPUT
//       converts one authoring file into the built-in data file (default) or the web data file (--web),
//       after checking that a reel engine with an N-row matrix (default 3) can use it.
//   slotconv --editor [--web] DATA_PATH FILE
//       the authoring tool's layout: reads DATA_PATH/Editor/Config/FILE and writes
//       DATA_PATH/Editor/Config/Data/<id>_1 (or WebData/<id>_1 with --web).
//
// Exit status: 0 written, 1 the authoring file is malformed or unusable, 2 wrong arguments.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "slotmath/config/ConfigDataBinary.h"
#include "slotmath/config/FileIOHelper.h"
#include "slotmath/config/SLotDataFile.h"
#include "slotmath/config/WebDataFile.h"

namespace {

using namespace Zeph::Data;

int Usage() {
    std::fputs(
        "usage: slotconv [--web] [--rows N] INPUT.json OUTPUT\n"
        "       slotconv --editor [--web] DATA_PATH FILE\n",
        stderr);
    return 2;
}

int Fail(const std::string& input, const std::string& why) {
    std::fprintf(stderr, "slotconv: %s: %s\n", input.c_str(), why.c_str());
    return 1;
}

int Convert(const std::string& input, const std::string& output, bool web, int rows) {
    const auto bytes = FileIOHelper::ReadBytes(input);
    if (!bytes) return Fail(input, "cannot read the file");
    std::string error;
    const auto config = ReadConfigJson(*bytes, &error);
    if (!config) return Fail(input, error);
    if (const auto fault = config->Validate(rows, ConfigData::kMatrixCols, false); !fault.empty())
        return Fail(input, fault);

    std::vector<uint8_t> out;
    if (web) {
        out = EncodeWebData(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    } else {
        out = EncodeConfigData(*config);
        // The game reads this file back; refuse to ship one that does not read into the same record.
        const auto back = DecodeConfigData(out, &error);
        if (!back || !(*back == *config))
            return Fail(input, "the built-in form does not read back: " + error);
    }
    if (out.empty() || !FileIOHelper::WriteAll(output, out)) return Fail(output, "cannot write the file");
    return 0;
}

int Editor(const std::string& dataPath, const std::string& file, bool web) {
    SLotDataFile data;
    std::string error;
    const bool ok = web ? data.processWebData(dataPath, file, "1", &error)
                        : data.processNormalData(dataPath, file, "1", &error);
    return ok ? 0 : Fail(dataPath + "/Editor/Config/" + file, error);
}

}  // namespace

int main(int argc, char** argv) {
    bool web = false;
    bool editor = false;
    int rows = 3;
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--web") {
            web = true;
        } else if (arg == "--editor") {
            editor = true;
        } else if (arg == "--rows" && i + 1 < argc) {
            rows = std::atoi(argv[++i]);
            if (rows < 1 || rows > ConfigData::kMaxMatrixRows) return Usage();
        } else if (arg.starts_with("--")) {
            return Usage();
        } else {
            positional.emplace_back(arg);
        }
    }
    if (positional.size() != 2) return Usage();
    return editor ? Editor(positional[0], positional[1], web)
                  : Convert(positional[0], positional[1], web, rows);
}
