/*
 * Turns JSON authoring text into a ConfigData. ReadConfigJson parses the bytes and passes the root
 * object to ReadConfigData, whose Fill takes the keys one after another through small readers for
 * numbers, rows, reels and bonus blocks. A reader that meets a malformed value throws an
 * AuthoringError carrying the key path, and ReadConfigData turns it into false plus an error text.
 * The new configuration is built aside and stored only when complete, so a failed read leaves the
 * previous one in place. Only the shape of the values is checked here, not whether the machine
 * makes sense.
 */
#include "slotmath/config/SLotDataFile.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>
#include <string_view>

#include <nlohmann/json.hpp>

#include "slotmath/config/ConfigDataTag.h"

namespace Zeph::Data {
namespace {

using json = nlohmann::ordered_json;
namespace Tag = ConfigDataTag;

// A malformed authoring value; the text names the key path. Caught inside this file only.
struct AuthoringError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The lambda takes unsigned char because std::tolower is undefined for negative values, which
// bytes above 127 would become where char is signed.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The value's text form: a text as it is, True/False for booleans, numbers as written.
std::string TextForm(const json& value) {
    // dump() would put quotes around a string, and ParseInt32 would then reject "3".
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
    if (value.is_number_float()) return value.dump();  // "3.5", "3.0": never an integer
    if (value.is_number()) return value.dump();
    return value.dump();
}

// Succeeds only when the whole text is one integer in range. std::from_chars accepts a minus sign
// but no plus sign, so a leading plus is removed first: "+5" gives 5. "3.5" stops at the point, "5
// " leaves a space over and "2147483648" overflows, so all three give nullopt.
std::optional<int32_t> ParseInt32(std::string_view text) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int32_t out = 0;
    const auto* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    if (text.empty() || ec != std::errc{} || ptr != end) return std::nullopt;
    return out;
}

// Every number of the file is read through its text form as a 32-bit integer: 3 and "3" agree.
int32_t ReadInt(const json& value, const std::string& path) {
    // Booleans, nulls, arrays and objects fall through to the error. So does 3.0, because its text
    // form keeps the ".0".
    if (value.is_number() || value.is_string()) {
        if (auto parsed = ParseInt32(TextForm(value))) return *parsed;
    }
    throw AuthoringError(path + ": " + value.dump() + " is not a 32-bit integer");
}

// The index joins the path, so an error in the third number of a row ends in "[2]". The row's
// length is not checked.
IntList ReadIntRow(const json& value, const std::string& path) {
    if (!value.is_array()) throw AuthoringError(path + ": expected an array of numbers");
    IntList row;
    row.reserve(value.size());
    for (size_t i = 0; i < value.size(); ++i)
        row.push_back(ReadInt(value[i], path + "[" + std::to_string(i) + "]"));
    return row;
}

IntListList ReadListList(const json& root, std::string_view key) {
    const auto it = root.find(key);
    // A missing or null key counts as an empty list, whereas a value of another type is an error.
    // Callers therefore can't tell an absent list from an empty one.
    if (it == root.end() || it->is_null()) return {};
    const std::string path(key);
    if (!it->is_array()) throw AuthoringError(path + ": expected an array of arrays");
    IntListList rows;
    for (size_t i = 0; i < it->size(); ++i)
        rows.push_back(ReadIntRow((*it)[i], path + "[" + std::to_string(i) + "]"));
    return rows;
}

// Works like ReadListList with one more level: reel, item, number. A bad second number in the
// first item of the third reel is reported as the key followed by "[2][0][1]". The message names
// [symbol, weight] items, but an item's length is not checked here.
IntListListList ReadReels(const json& root, std::string_view key) {
    const auto it = root.find(key);
    if (it == root.end() || it->is_null()) return {};
    const std::string path(key);
    if (!it->is_array()) throw AuthoringError(path + ": expected an array of reels");
    IntListListList reels;
    for (size_t r = 0; r < it->size(); ++r) {
        const json& reel = (*it)[r];
        const std::string reelPath = path + "[" + std::to_string(r) + "]";
        if (!reel.is_array())
            throw AuthoringError(reelPath + ": expected an array of [symbol, weight] items");
        IntListList items;
        for (size_t i = 0; i < reel.size(); ++i)
            items.push_back(ReadIntRow(reel[i], reelPath + "[" + std::to_string(i) + "]"));
        reels.push_back(std::move(items));
    }
    return reels;
}

void ReadWins(const json& root, ConfigDataWins& wins) {
    const auto it = root.find(Tag::WINS);
    // A block that isn't an object is skipped, leaving the defaults in wins. Inside an object, a
    // missing key keeps its default, but a present one that is not an integer fails the whole
    // read.
    if (it == root.end() || !it->is_object()) return;
    const auto set = [&](std::string_view key, int32_t& field) {
        if (const auto v = it->find(key); v != it->end())
            field = ReadInt(*v, std::string(Tag::WINS) + "." + std::string(key));
    };
    set(Tag::WINS_MEGA, wins._mega);
    set(Tag::WINS_HUGE, wins._huge);
    set(Tag::WINS_BIG, wins._big);
}

// One bonus-trigger block; nullopt when the block is absent or incomplete (the rest of the file loads).
std::optional<ConfigDataMiniGame> ReadBlock(const json& root, std::string_view key, MiniGameType type) {
    // Needs the whole root, not just the block, because the block only names its data list, which
    // sits under the separate MINIGAME object. Unlike the lists, a block that is present but null
    // is an error, not an absence.
    const auto block = root.find(key);
    if (block == root.end()) return std::nullopt;
    const std::string path(key);
    if (!block->is_object()) throw AuthoringError(path + ": expected a block object");

    ConfigDataMiniGame game;
    game._type = static_cast<int32_t>(type);
    game._typeName = Lower(path);
    game._countType = 1;
    // The first key found decides, in the order COUNT, COLLECT, PERCENT, and the later ones are
    // not read. Count type 1 stays only for COUNT. With none of the three the block is dropped
    // without an error.
    if (const auto v = block->find(Tag::COUNT); v != block->end()) {
        game._count = ReadInt(*v, path + "." + std::string(Tag::COUNT));
    } else if (const auto c = block->find(Tag::COLLECT); c != block->end()) {
        game._count = ReadInt(*c, path + "." + std::string(Tag::COLLECT));
        game._countType = 2;
    } else if (const auto p = block->find(Tag::PERCENT); p != block->end()) {
        game._count = ReadInt(*p, path + "." + std::string(Tag::PERCENT));
        game._countType = 2;
    } else {
        return std::nullopt;
    }
    // Any value except false, as a boolean or as text in any letter case, turns the flag on, so
    // even the number 0 does. An absent key keeps the default.
    if (const auto m = block->find(Tag::MUSTONACTIVEPAYLINE); m != block->end())
        game._mustOnActivePayLine = Lower(TextForm(*m)) != "false";

    const auto trigger = block->find(Tag::TRIGGER);
    if (trigger == block->end() || !trigger->is_string()) return std::nullopt;
    game._miniGameName = trigger->get<std::string>();

    const auto games = root.find(Tag::MINIGAME);
    if (games == root.end()) return std::nullopt;
    if (!games->is_object()) throw AuthoringError(std::string(Tag::MINIGAME) + ": expected an object");
    const auto list = games->find(game._miniGameName);
    // A trigger that names no list drops this block only, while a list of the wrong type fails the
    // file.
    if (list == games->end() || list->is_null()) return std::nullopt;
    const std::string listPath = std::string(Tag::MINIGAME) + "." + game._miniGameName;
    if (!list->is_array()) throw AuthoringError(listPath + ": expected an array");
    // Flattens the list into one run of integers and notes how many belong to an item. [[3, 10],
    // [5, 20]] becomes 3, 10, 5, 20 with item count 2, and [3, 5] stays 3, 5 with item count 1.
    // The first element sets the item count, and later ones leave it alone.
    for (size_t i = 0; i < list->size(); ++i) {
        const json& element = (*list)[i];
        const std::string at = listPath + "[" + std::to_string(i) + "]";
        if (element.is_array()) {
            for (int32_t v : ReadIntRow(element, at))
                game._listTypeData.push_back(v);
            if (game._typeItemCount == 0) game._typeItemCount = 2;
        } else {
            game._listTypeData.push_back(ReadInt(element, at));
            if (game._typeItemCount == 0) game._typeItemCount = 1;
        }
    }
    if (game._listTypeData.empty()) return std::nullopt;
    return game;
}

// An id or name that is not a string is skipped and keeps its default, but a bad level or scatter
// value throws. The caller must discard config after a throw, since the earlier fields are already
// filled.
void Fill(const json& root, ConfigData& config) {
    if (const auto v = root.find(Tag::ID); v != root.end() && v->is_string())
        config._id = v->get<std::string>();
    if (const auto v = root.find(Tag::NAME); v != root.end() && v->is_string())
        config._name = v->get<std::string>();
    if (const auto v = root.find(Tag::LEVEL); v != root.end())
        config._level = ReadInt(*v, std::string(Tag::LEVEL));
    if (const auto v = root.find(Tag::SCATTERTOBOX); v != root.end())
        config._scatterToBox = ReadInt(*v, std::string(Tag::SCATTERTOBOX));
    config._betsUnit = ReadListList(root, Tag::BETSPERLINE);
    config._auto = ReadListList(root, Tag::AUTO);
    config._payLines = ReadListList(root, Tag::PAYLINES);
    config._payTables = ReadListList(root, Tag::PAYTABLE);
    config._reels = ReadReels(root, Tag::REELS);
    config._alternateReels = ReadReels(root, Tag::FREESPINREELS);
    ReadWins(root, config._wins);
    // The reverse of the pay-line flag: only true, as a boolean or as text in any letter case,
    // switches this on, so the number 1 leaves it off.
    if (const auto v = root.find(Tag::DONTSHUFFLE); v != root.end())
        config._dontShuffle = Lower(TextForm(*v)) == "true";

    // This table fixes the order of _listMiniGame, whatever order the blocks have in the file.
    const std::pair<std::string_view, MiniGameType> blocks[] = {{Tag::SCATTER, MiniGameType::SCATTER},
                                                                {Tag::BONUS, MiniGameType::BONUS},
                                                                {Tag::GIFT, MiniGameType::GIFT},
                                                                {Tag::BOX, MiniGameType::BOX},
                                                                {Tag::PRIZEPOT, MiniGameType::PRIZEPOT}};
    for (const auto& [key, type] : blocks)
        if (auto block = ReadBlock(root, key, type)) config._listMiniGame.push_back(std::move(*block));
}

}  // namespace

bool SLotDataFile::ReadConfigData(const nlohmann::ordered_json& root, std::string* error) {
    auto config = std::make_shared<ConfigData>();
    try {
        // Catching std::exception also covers errors thrown by the JSON library and failed
        // allocations, so these are reported as a failed read too.
        Fill(root, *config);
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return false;
    }
    // Only the pointer is replaced. Holders of the previous configuration keep that object
    // unchanged.
    _configData = std::move(config);
    return true;
}

std::shared_ptr<ConfigData> ReadConfigJson(std::span<const uint8_t> bytes, std::string* error) {
    const auto fail = [&](std::string why) -> std::shared_ptr<ConfigData> {
        if (error) *error = std::move(why);
        return nullptr;
    };
    // With exceptions off, a syntax error yields a discarded value, which has to be tested before
    // root is used.
    const json root = json::parse(bytes.begin(), bytes.end(), nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded()) return fail("not valid JSON text");
    if (!root.is_object()) return fail("the authoring file must be one JSON object");
    // A temporary SLotDataFile does the filling; the returned shared pointer keeps the
    // configuration alive after it is gone.
    SLotDataFile file;
    if (!file.ReadConfigData(root, error)) return nullptr;
    return file._configData;
}

// Reads into a local pointer first, so a failure leaves _configData alone. _fileName is not
// touched; a caller that reads from disk sets it.
bool SLotDataFile::processData(std::span<const uint8_t> bytes, std::string* error) {
    auto config = ReadConfigJson(bytes, error);
    if (!config) return false;
    _configData = std::move(config);
    return true;
}

}  // namespace Zeph::Data
