// Built-in machine files written by other writers: the runtime's own serializer (classes and a value-type
// header), and our converter's earlier inline form. Each must read to the configuration of its authoring
// file; ours must have the same object graph as the runtime's.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/serialization/Nrbf.h"
#include "slotmath/config/ConfigDataBinary.h"
#include "slotmath/config/FileIOHelper.h"
#include "slotmath/config/SLotDataFile.h"

namespace {

using namespace Zeph::Data;

// A value-returning helper cannot use ASSERT, so a missing fixture is recorded as a failure and
// the test goes on with an empty vector.
std::vector<uint8_t> Fixture(const std::string& name) {
    const auto bytes = FileIOHelper::ReadBytes((std::filesystem::path(NRBF_FIXTURES_DIR) / name).string());
    EXPECT_TRUE(bytes) << name;
    return bytes ? *bytes : std::vector<uint8_t>{};
}

// Falls back to a default ConfigData when the JSON is refused, so the failed expectation here,
// with the reader's reason, comes before any mismatch the caller reports.
ConfigData Authored(const std::string& json) {
    std::string error;
    const auto config = ReadConfigJson(Fixture(json), &error);
    EXPECT_TRUE(config) << error;
    return config ? *config : ConfigData{};
}

TEST(ConfigDataStandardForm, EveryWritersFileReadsToItsAuthoringFile) {
    struct Case {
        const char* file;
        const char* json;
    };
    const Case cases[] = {
        {"sample_mono_9", "sample.json"},         // the runtime's serializer
        {"sample_mono_struct_9", "sample.json"},  // the same with FileHeader as a value type, inline
        {"minimal_mono_9", "minimal.json"},       // empty lists sharing one empty item array
        {"sample_inline_9", "sample.json"},       // our converter's earlier inline form
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.file);
        std::string error;
        const auto config = DecodeConfigData(Fixture(tc.file), &error);
        // ASSERT ends the whole test at the first file that does not decode, since the next line
        // dereferences the result.
        ASSERT_TRUE(config) << error;
        EXPECT_EQ(*config, Authored(tc.json));
    }
}

// The graph with list capacities and change counters taken out: what any reader of the classes sees.
std::string Shape(const Nrbf::Value& v) {
    if (const auto* o = std::get_if<Nrbf::Object>(&v.v)) {
        std::string s = o->className + "@" + o->libraryName + "{";
        // The largest size_t marks an object without a _size member; its _items, if it has one, is
        // then printed like any other member.
        size_t size = ~size_t{0};
        // _size is looked up in a pass of its own because _items may come before it in the member
        // order.
        for (const auto& m : o->members)
            if (m.name == "_size") size = static_cast<size_t>(std::get<Nrbf::Primitive>(m.value->v).value);
        for (const auto& m : o->members) {
            if (m.name == "_version") continue;
            s += m.name + "=";
            // Only the first _size entries are printed, so an item array with room for 4 and a
            // _size of 3 gives the same text as one of exactly 3. Relies on _size not exceeding
            // the stored items.
            if (m.name == "_items" && size != ~size_t{0}) {
                if (const auto* a = std::get_if<Nrbf::PrimitiveArray>(&m.value->v)) {
                    for (size_t i = 0; i < size; ++i)
                        s += std::to_string(a->values[i]) + ",";
                } else if (const auto* arr = std::get_if<Nrbf::Array>(&m.value->v)) {
                    // The element class goes into the text so that two empty lists of different
                    // element types still differ.
                    s += arr->elementType.className + "[";
                    for (size_t i = 0; i < size; ++i)
                        s += Shape(*arr->elements[i]) + ",";
                    s += "]";
                }
            } else {
                s += Shape(*m.value) + ";";
            }
        }
        return s + "}";
    }
    // The type number comes before the value, so the same number stored as two different primitive
    // types does not compare equal.
    if (const auto* p = std::get_if<Nrbf::Primitive>(&v.v))
        return std::to_string(static_cast<int>(p->type)) + ":" + std::to_string(p->value);
    if (const auto* t = std::get_if<Nrbf::String>(&v.v)) return "'" + t->text + "'";
    // Reached for a primitive array that is not the _items of a sized list; here the full length
    // counts.
    if (const auto* a = std::get_if<Nrbf::PrimitiveArray>(&v.v)) {
        std::string s = "prim" + std::to_string(static_cast<int>(a->type)) + "[";
        for (auto x : a->values)
            s += std::to_string(x) + ",";
        return s + "]";
    }
    if (std::holds_alternative<Nrbf::Null>(v.v)) return "null";
    // Any other kind, such as an Array outside a list, is reduced to this mark; its contents take
    // part in the comparison only once it has a branch of its own.
    return "?";
}

TEST(ConfigDataStandardForm, OurFileHasTheRuntimesGraphAndReadsBack) {
    const auto authored = Authored("sample.json");
    const auto ours = EncodeConfigData(authored);
    ASSERT_FALSE(ours.empty());
    std::string error;
    const auto back = DecodeConfigData(ours, &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(*back, authored);

    const auto mine = Nrbf::Read(ours);
    const auto runtime = Nrbf::Read(Fixture("sample_mono_9"));
    // Both errors are printed because either read may be the one that failed.
    ASSERT_TRUE(mine.root && runtime.root) << mine.error << runtime.error;
    // The shapes are compared rather than the bytes, as capacities and counters may differ between
    // two writers of the same lists.
    EXPECT_EQ(Shape(*mine.root), Shape(*runtime.root));
}

TEST(ConfigDataStandardForm, DamagedFilesAreRefusedWithAReason) {
    const auto bytes = Fixture("sample_mono_9");
    // The prefixes run from an empty file to one that lacks just its last byte, so a cut at the
    // very end must be noticed too.
    for (size_t keep : {size_t{0}, size_t{17}, size_t{300}, bytes.size() / 2, bytes.size() - 1}) {
        SCOPED_TRACE(keep);
        std::string error;
        EXPECT_FALSE(DecodeConfigData(std::span(bytes).first(keep), &error));
        EXPECT_FALSE(error.empty());
    }
    // A list whose size claims more than its items hold.
    auto oversized = Fixture("minimal_mono_9");
    const std::vector<uint8_t> emptyList = {0x09, 0x0c, 0, 0, 0, 0, 0, 0, 0};  // _items -> 12, _size 0
    // The search stops at the first match, which belongs to _betsUnit, as the expected message
    // shows.
    auto at = std::search(oversized.begin(), oversized.end(), emptyList.begin(), emptyList.end());
    ASSERT_NE(at, oversized.end());
    // The reference takes five bytes, so index 5 is the lowest byte of the little-endian _size.
    // The list now claims 3 items while the item array it refers to stays empty.
    at[5] = 3;
    std::string error;
    EXPECT_FALSE(DecodeConfigData(oversized, &error));
    EXPECT_EQ(error, "_betsUnit: list size larger than its items");
}

// A few bytes that refer to one big list many times would decode to gigabytes; the decoder stops.
TEST(ConfigDataStandardForm, SharedListsCannotMultiplyWithoutBound) {
    const std::string intList = "System.Collections.Generic.List`1[[System.Int32]]";
    const std::string rowList = "System.Collections.Generic.List`1[[" + intList + "]]";
    // One row of 2000 values, built once and shared by all the elements below.
    const auto row = Nrbf::MakeObject(
        {intList,
         "",
         {{"_items", Nrbf::MakePrimitiveArray(Nrbf::PrimitiveType::Int32, std::vector<int64_t>(2000, 1))},
          {"_size", Nrbf::MakeInt32(2000)},
          {"_version", Nrbf::MakeInt32(0)}}});
    const Nrbf::ElementType rowType{
        Nrbf::ElementType::Kind::SystemClass, Nrbf::PrimitiveType::Int32, intList, {}};
    // The 3000 elements are the same row, so the graph stands for 3000 * 2000 = 6,000,000 values.
    const auto rows = Nrbf::MakeObject({rowList,
                                        "",
                                        {{"_items", Nrbf::MakeArray(rowType, std::vector(3000, row))},
                                         {"_size", Nrbf::MakeInt32(3000)},
                                         {"_version", Nrbf::MakeInt32(0)}}});
    // Encoding an empty configuration gives a graph with the class and member names the decoder
    // expects, so that only the replaced list can be the cause of the refusal.
    auto graph = Nrbf::Read(EncodeConfigData(ConfigData{}));
    ASSERT_TRUE(graph.root);
    // This is a copy of the root object; the new _betsUnit goes into the copy, which is then
    // written.
    auto root = std::get<Nrbf::Object>(graph.root->v);
    for (auto& m : root.members)
        if (m.name == "_betsUnit") m.value = rows;
    const auto bytes = Nrbf::Write(Nrbf::Value{root});
    ASSERT_FALSE(bytes.empty());
    // Shows that the row is stored once: 2000 values of 4 bytes and 3000 references of 5 bytes
    // make about 23,000 bytes, while repeated rows would take millions.
    EXPECT_LT(bytes.size(), 30000u);
    std::string error;
    EXPECT_FALSE(DecodeConfigData(bytes, &error));
    EXPECT_EQ(error, "_betsUnit: the lists hold more values than the limit");
}

}  // namespace
